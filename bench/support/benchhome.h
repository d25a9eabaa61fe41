#pragma once

#include <QMap>
#include <QString>

class QTemporaryDir;

// A data home and installation settings of one benchmark run, before the
// application object reads them: XDG folders inside `home`, loopback
// messaging, fresh media credentials, and `extra` settings on top
// ("group/key" -> value). Sets the environment that points the application
// there; false when the home cannot be made.
bool prepareBenchHome(const QTemporaryDir &home, const QMap<QString, QString> &extra = {});
