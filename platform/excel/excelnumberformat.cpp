#include "excelnumberformat.h"

#include "excelworkbook.h"

#include <QDateTime>
#include <QStringList>

#include <cmath>

namespace {

// The last day a serial number can name: 9999-12-31.
const double lastSerial = 2958465.0;

struct Section
{
    QString literal;   // its quoted and escaped text
    QString tokens;    // the rest, lower case, without colours, locales and fill or padding characters
};

Section section(const QString &code, double value)
{
    // Sections split at ";" outside quotes: positive, negative, zero, text.
    QStringList parts;
    QString current;
    bool quoted = false;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (c == QLatin1Char('\\') && !quoted && i + 1 < code.size()) {
            current += c;
            current += code.at(++i);
            continue;
        }
        if (c == QLatin1Char(';') && !quoted) {
            parts << current;
            current.clear();
            continue;
        }
        current += c;
    }
    parts << current;
    QString chosen = parts.constFirst();
    if (value < 0 && parts.size() > 1)
        chosen = parts.at(1);
    else if (value == 0 && parts.size() > 2)
        chosen = parts.at(2);

    Section s;
    for (int i = 0; i < chosen.size(); ++i) {
        const QChar c = chosen.at(i);
        if (c == QLatin1Char('"')) {
            const int end = chosen.indexOf(QLatin1Char('"'), i + 1);
            s.literal += chosen.mid(i + 1, (end < 0 ? chosen.size() : end) - i - 1);
            i = end < 0 ? chosen.size() : end;
        } else if (c == QLatin1Char('\\') && i + 1 < chosen.size()) {
            s.literal += chosen.at(++i);
        } else if ((c == QLatin1Char('_') || c == QLatin1Char('*')) && i + 1 < chosen.size()) {
            ++i;
        } else if (c == QLatin1Char('[')) {
            const int end = chosen.indexOf(QLatin1Char(']'), i + 1);
            // [h], [mm], [ss]: elapsed time, still a time.
            const QString inside = chosen.mid(i + 1, (end < 0 ? chosen.size() : end) - i - 1).toLower();
            if (!inside.isEmpty() && (inside.at(0) == QLatin1Char('h') || inside.at(0) == QLatin1Char('m')
                                      || inside.at(0) == QLatin1Char('s')))
                s.tokens += inside;
            i = end < 0 ? chosen.size() : end;
        } else if (!c.isSpace()) {
            s.tokens += c.toLower();
        }
    }
    return s;
}

} // namespace

namespace ExcelNumberFormat {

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

QString shown(double value, const QString &code, bool date1904)
{
    if (code.isEmpty() || !std::isfinite(value))
        return ExcelReader::numberText(value);
    const Section s = section(code, value);
    if (s.tokens == QLatin1String("general") || s.tokens.contains(QLatin1Char('@')))
        return ExcelReader::numberText(value);
    // Quoted text and nothing that shows the number.
    if (s.tokens.isEmpty() && !s.literal.isEmpty())
        return s.literal;
    const bool time = s.tokens.contains(QLatin1Char('h')) || s.tokens.contains(QLatin1Char('s'));
    const bool date = s.tokens.contains(QLatin1Char('y')) || s.tokens.contains(QLatin1Char('d'))
                      || (!time && s.tokens.contains(QLatin1Char('m')));
    if ((!date && !time) || value < 0 || value > lastSerial + 1)
        return ExcelReader::numberText(value);

    // Serial days since 1904-01-01, or since 1900-01-00 counting the
    // 29 February 1900 that never was.
    qint64 seconds = qint64(std::llround(value * 86400.0));
    qint64 days = seconds / 86400;
    seconds %= 86400;
    QDate day;
    if (date1904)
        day = QDate(1904, 1, 1).addDays(days);
    else
        day = QDate(1899, 12, days >= 61 ? 30 : 31).addDays(days);
    const QTime clock = QTime(0, 0).addSecs(int(seconds));
    if (date && time)
        return day.toString(QStringLiteral("yyyy-MM-dd ")) + clock.toString(QStringLiteral("HH:mm:ss"));
    if (date)
        return day.toString(QStringLiteral("yyyy-MM-dd"));
    return clock.toString(QStringLiteral("HH:mm:ss"));
}

}
