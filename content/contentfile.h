#pragma once

#include <QString>

class QLoggingCategory;

// File access shared by the content services: which built-in file serves the
// current content language, and how user files are read and written.
namespace ContentFile {

// The variant of a built-in file for the content language of the installed UI
// language: simplified Chinese, else traditional Chinese (also for zh_HK),
// else English. Chosen at every call, so a language change shows at the next read.
QString languagePath(const QString &zhCN, const QString &zhTW, const QString &en);

// The file's text as UTF-8 without a leading byte-order mark; "" (and a log
// line) when it cannot be opened.
QString readText(const QString &path, const QLoggingCategory &category);

// Replaces the file's content atomically, owner-only. A file that cannot be
// written keeps its old content; the failure is logged only.
void writeText(const QString &path, const QString &text, const QLoggingCategory &category);

// Path of a user file in the data root's editor directory; "" while no data
// root is set, so that nothing is read or written outside it.
QString userFilePath(const QString &fileName);

}
