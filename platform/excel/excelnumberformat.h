#pragma once

#include <QString>

// How a spreadsheet shows a number under its cell's number format, as far as
// a cell's text needs it: a date or time in ISO form ("2024-05-01",
// "2024-05-01 13:30:00", "13:30:00", as FreeXL gives the dates of .xls
// cells), a format whose section for the number is quoted text only as that
// text (LibreOffice and Gnumeric write booleans as 1 and 0 under
// "TRUE";"TRUE";"FALSE"), anything else as ExcelReader::numberText.
namespace ExcelNumberFormat {

// The code of a built-in format that shows a date or time; empty for the others.
QString builtin(int id);
QString shown(double value, const QString &code, bool date1904);

}
