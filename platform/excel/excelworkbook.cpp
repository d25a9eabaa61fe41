/*
 * Identifies a workbook by its first eight bytes, hands it to a zip or OLE reader and looks sheets
 * up by name. A reader moves into m_reader only once its own open has succeeded, so a non-null
 * m_reader means a usable workbook. Failures return false and leave the reason in m_error, which a
 * successful open clears. The static helpers at the end give the readers their plain number text
 * and their stop check.
 */
#include "excelworkbook.h"

#include "xlsreader.h"
#include "xlsxreader.h"

#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <cmath>

namespace {
const QByteArray zipMagic("PK\x03\x04", 4);
const QByteArray oleMagic("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
}

ExcelWorkbook::ExcelWorkbook(const ExcelLimits &limits)
    : m_limits(limits)
{
}

ExcelWorkbook::~ExcelWorkbook() = default;

bool ExcelWorkbook::open(const QString &path)
{
    close();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot open the file");
        return false;
    }
    const QByteArray head = file.read(8);
    file.close();

    // Kept local until it has opened the file: a failure destroys it here and leaves the workbook
    // closed, since close() has already dropped the previous one.
    std::unique_ptr<ExcelReader> reader;
    if (head.startsWith(zipMagic))
        reader = std::make_unique<XlsxReader>(m_limits);
    else if (head == oleMagic)
        reader = std::make_unique<XlsReader>(m_limits);
    if (!reader) {
        m_error = QStringLiteral("not a workbook");
        return false;
    }
    if (!reader->open(path, &m_error))
        return false;
    m_reader = std::move(reader);
    m_error.clear();
    return true;
}

void ExcelWorkbook::close()
{
    m_reader.reset();
}

bool ExcelWorkbook::isOpen() const
{
    return m_reader != nullptr;
}

bool ExcelWorkbook::readSheet(const QString &name, ExcelSheet *sheet)
{
    if (!m_reader) {
        m_error = QStringLiteral("workbook not open");
        return false;
    }
    const QStringList names = m_reader->sheetNames();
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return m_reader->readSheet(i, sheet, &m_error);
    }
    // LibreOffice saves a workbook it opened with the sheet "sheet1" renamed
    // "sheet1 -1" (.xlsx and .xls alike): that sheet stands for the name,
    // unless two could.
    const QRegularExpression renamed(QStringLiteral("^%1 -\\d+$").arg(QRegularExpression::escape(name)),
                                     QRegularExpression::CaseInsensitiveOption);
    // "sheet1 -1" alone stands for "sheet1"; with "sheet1 -2" beside it the lookup fails.
    const QStringList candidates = names.filter(renamed);
    if (candidates.size() == 1)
        return m_reader->readSheet(names.indexOf(candidates.constFirst()), sheet, &m_error);
    m_error = QStringLiteral("no sheet of that name");
    return false;
}

QString ExcelWorkbook::errorString() const
{
    return m_error;
}

QString ExcelReader::numberText(double value)
{
    // Below 1e15 the cast to qint64 is exact, so 42.0 gives "42"; NaN and infinity skip the cast.
    // Others get 15 significant digits: 0.1 + 0.2 gives "0.3", and 1e15 gives "1e+15".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

bool ExcelReader::stopRequested(QString *error)
{
    if (!QThread::currentThread()->isInterruptionRequested())
        return false;
    *error = QStringLiteral("reading stopped");
    return true;
}
