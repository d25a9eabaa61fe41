/*
 * Turns a number format code into the text that a cell's number is shown as. The code is split
 * into sections, each reduced to a kind: plain number, fixed text, date, time or both. Showing a
 * value then picks the section by the value's sign and either returns its text or converts the
 * serial number to a calendar day and clock time. Whatever fits no date or text section falls back
 * to ExcelReader::numberText. Nothing is kept between calls, so a parsed Format can serve many
 * cells.
 */
#include "excelnumberformat.h"

#include "excelworkbook.h"

#include <QDateTime>

#include <cmath>

namespace {

// The last day a serial number can name: 9999-12-31.
const double lastSerial = 2958465.0;

// A section split from a code: its quoted and escaped text, and the rest,
// lower case, without colours, locales and fill or padding characters.
ExcelNumberFormat::Section section(const QString &chosen)
{
    QString literal;
    QString tokens;
    for (int i = 0; i < chosen.size(); ++i) {
        const QChar c = chosen.at(i);
        if (c == QLatin1Char('"')) {
            const int end = chosen.indexOf(QLatin1Char('"'), i + 1);
            literal += chosen.mid(i + 1, (end < 0 ? chosen.size() : end) - i - 1);
            i = end < 0 ? chosen.size() : end;
        } else if (c == QLatin1Char('\\') && i + 1 < chosen.size()) {
            literal += chosen.at(++i);
        } else if ((c == QLatin1Char('_') || c == QLatin1Char('*')) && i + 1 < chosen.size()) {
            ++i;
        } else if (c == QLatin1Char('[')) {
            const int end = chosen.indexOf(QLatin1Char(']'), i + 1);
            // [h], [mm], [ss]: elapsed time, still a time.
            const QString inside = chosen.mid(i + 1, (end < 0 ? chosen.size() : end) - i - 1).toLower();
            // Brackets that open with another letter or sign are dropped: "[h]:mm" leaves "h:mm",
            // while "[Red]0" leaves "0", so the "d" of the colour is not taken for a day.
            if (!inside.isEmpty() && (inside.at(0) == QLatin1Char('h') || inside.at(0) == QLatin1Char('m')
                                      || inside.at(0) == QLatin1Char('s')))
                tokens += inside;
            i = end < 0 ? chosen.size() : end;
        } else if (!c.isSpace()) {
            tokens += c.toLower();
        }
    }

    using Section = ExcelNumberFormat::Section;
    if (tokens == QLatin1String("general") || tokens.contains(QLatin1Char('@')))
        return Section();
    // Quoted text and nothing that shows the number.
    if (tokens.isEmpty() && !literal.isEmpty())
        return Section{Section::Text, literal};
    const bool time = tokens.contains(QLatin1Char('h')) || tokens.contains(QLatin1Char('s'));
    // An "m" alone is ambiguous: beside "h" or "s" it means minutes, otherwise months. So "mm:ss"
    // is a time, "mmm-yy" a date, and "m/d/yyyy h:mm" both, through its "d" and "y".
    const bool date = tokens.contains(QLatin1Char('y')) || tokens.contains(QLatin1Char('d'))
                      || (!time && tokens.contains(QLatin1Char('m')));
    if (date && time)
        return Section{Section::DateTime, QString()};
    if (date || time)
        return Section{date ? Section::Date : Section::Time, QString()};
    return Section();
}

} // namespace

namespace ExcelNumberFormat {

// Gives codes in the same notation as a workbook's own, so both go through parse. For an id
// without a code here the empty string parses to an empty Format, which shows plain numbers.
QString builtin(int id)
{
    switch (id) {
    case 14: return QStringLiteral("m/d/yyyy");
    case 15: return QStringLiteral("d-mmm-yy");
    case 16: return QStringLiteral("d-mmm");
    case 17: return QStringLiteral("mmm-yy");
    case 18: return QStringLiteral("h:mm AM/PM");
    case 19: return QStringLiteral("h:mm:ss AM/PM");
    case 20: return QStringLiteral("h:mm");
    case 21: return QStringLiteral("h:mm:ss");
    case 22: return QStringLiteral("m/d/yyyy h:mm");
    case 45: return QStringLiteral("mm:ss");
    case 46: return QStringLiteral("[h]:mm:ss");
    case 47: return QStringLiteral("mm:ss.0");
    default:
        break;
    }
    // The East Asian date formats.
    if ((id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return QStringLiteral("yyyy-mm-dd");
    return QString();
}

// parse does not check the length itself, so this has to come before it. error is written only on
// failure.
bool withinBound(const QString &code, const ExcelLimits &limits, QString *error)
{
    if (code.size() <= limits.maxFormatChars)
        return true;
    *error = QStringLiteral("number format code exceeds the length bound");
    return false;
}

Format parse(const QString &code)
{
    // Sections split at ";" outside quotes: positive, negative, zero, text.
    Format format;
    if (code.isEmpty())
        return format;
    QString current;
    bool quoted = false;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        // Backslash and escaped character are both kept, for section() to resolve. Taking them as
        // a pair stops an escaped ";" from splitting the code and an escaped quote from opening
        // quoted text.
        if (c == QLatin1Char('\\') && !quoted && i + 1 < code.size()) {
            current += c;
            current += code.at(++i);
            continue;
        }
        if (c == QLatin1Char(';') && !quoted) {
            format.append(section(current));
            current.clear();
            continue;
        }
        current += c;
    }
    // The last section has no ";" after it. Appending it here gives every non-empty code at least
    // one section, which shown relies on for constFirst.
    format.append(section(current));
    return format;
}

QString shown(double value, const Format &format, bool date1904)
{
    if (format.isEmpty() || !std::isfinite(value))
        return ExcelReader::numberText(value);
    // Under "TRUE";"TRUE";"FALSE" the value 1 takes the first section and 0 the third. With fewer
    // than three sections zero uses the first, and with only one so do negatives.
    const Section &s = value < 0 && format.size() > 1   ? format.at(1)
                       : value == 0 && format.size() > 2 ? format.at(2)
                                                         : format.constFirst();
    if (s.kind == Section::Text)
        return s.text;
    // Also keeps huge values away from the rounding below, whose result has to fit 64 bits.
    if (s.kind == Section::Number || value < 0 || value > lastSerial + 1)
        return ExcelReader::numberText(value);

    // Serial days since 1904-01-01, or since 1900-01-00 counting the
    // 29 February 1900 that never was.
    qint64 seconds = qint64(std::llround(value * 86400.0));
    // Rounding to whole seconds before the split lets a time just short of midnight carry into the
    // next day: 0.999999 becomes 86400 seconds, thus day 1 at 00:00:00. 45413.5625 gives day 45413
    // and 48600 seconds, 2024-05-01 13:30:00.
    qint64 days = seconds / 86400;
    seconds %= 86400;
    QDate day;
    // From serial 61 on, the base moves back a day to absorb the day that never was: 59 is
    // 1900-02-28 and 61 is 1900-03-01. The 1904 system needs no such shift.
    if (date1904)
        day = QDate(1904, 1, 1).addDays(days);
    else
        day = QDate(1899, 12, days >= 61 ? 30 : 31).addDays(days);
    const QTime clock = QTime(0, 0).addSecs(int(seconds));
    if (s.kind == Section::DateTime)
        return day.toString(QStringLiteral("yyyy-MM-dd ")) + clock.toString(QStringLiteral("HH:mm:ss"));
    if (s.kind == Section::Date)
        return day.toString(QStringLiteral("yyyy-MM-dd"));
    return clock.toString(QStringLiteral("HH:mm:ss"));
}

}
