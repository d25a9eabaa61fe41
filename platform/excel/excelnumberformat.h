#pragma once

#include <QString>
#include <QVector>

struct ExcelLimits;

// How a spreadsheet shows a number under its cell's number format, as far as
// a cell's text needs it: a date or time in ISO form ("2024-05-01",
// "2024-05-01 13:30:00", "13:30:00", as FreeXL gives the dates of .xls
// cells), a format whose section for the number is quoted text only as that
// text (LibreOffice and Gnumeric write booleans as 1 and 0 under
// "TRUE";"TRUE";"FALSE"), anything else as ExcelReader::numberText.
// A reader parses each code once and shows every cell through the result.
namespace ExcelNumberFormat {

// What one section (positive, negative, zero) of a code makes of a number.
struct Section
{
    enum Kind { Number, Text, Date, Time, DateTime };
    Kind    kind = Number;
    QString text;   // the quoted text a Text section shows
};

// A parsed code; empty (General) by default.
using Format = QVector<Section>;

// The code of a built-in format that shows a date or time; empty for the others.
QString builtin(int id);
// False, with the reason, for a code past ExcelLimits::maxFormatChars.
bool withinBound(const QString &code, const ExcelLimits &limits, QString *error);
Format parse(const QString &code);
QString shown(double value, const Format &format, bool date1904);

}
