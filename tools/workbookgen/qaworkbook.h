#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Writes a question-and-answer workbook in the template's layout: "sheet1"
// (the sheet that is imported) and the example sheet, each with the merged
// rules row, the column titles, the lookup lists of movements and faces and
// the data validations. `rows` (up to 32 cells each: name, face, movements,
// questions, answers) go into sheet1 from row 3; empty for the template.
namespace QaWorkbook {

// "en", "zh_CN" or "zh_TW"; any other language writes the English workbook.
bool write(const QString &path, const QString &language, const QVector<QStringList> &rows = {});

// A data row: name, face, then movements, questions and answers, each list
// padded to ten cells.
QStringList dataRow(const QString &name, const QString &face, const QStringList &movements,
                    const QStringList &questions, const QStringList &answers);

// Filled rows of a language that the import takes whole: the template's
// example and a few more questions and answers, to try the import with.
QVector<QStringList> sampleRows(const QString &language);

// The file name of the shipped template of a language ("localTalk_en.xlsx").
QString templateFileName(const QString &language);

} // namespace QaWorkbook
