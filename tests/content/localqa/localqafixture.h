#pragma once

#include <QString>
#include <QStringList>

// A private data root with the pages' database and the question-and-answer
// tables of "en" and "zh_CN", reached by the tests through a connection of
// their own.
namespace LocalQaFixture {

bool setUp(const QString &root);
bool execute(const QString &statement);
// "name|face_image|command1" of every stored row of the language, in name order.
QStringList stored(const QString &language);

// A sheet row: name, face, movements, questions, answers, each list padded to ten.
QStringList row(const QString &name, const QString &face, const QStringList &movements,
                const QStringList &commands, const QStringList &answers);

// The same as a source row: the picture path goes after the face.
QStringList sourceRow(const QStringList &sheetRow, const QString &picture = QString());

} // namespace LocalQaFixture
