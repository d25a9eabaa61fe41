/*
 * Holds a worksheet as sparse rows sorted by column, and fills it under limits. The builder first
 * checks that a cell's position keeps the used range within bounds, then charges its memory to a
 * counter that the caller owns, and only then stores it. Lookups and insertions both rely on the
 * column order for their binary search. Once all cells are placed, finish brings the row list to
 * the size of the used range.
 */
#include "excelsheet.h"

#include <algorithm>

namespace {
const auto byColumn = [](const ExcelCell &cell, int column) { return cell.column < column; };
}

QString ExcelSheet::cell(int row, int column) const
{
    if (row < 0 || row >= rows.size())
        return QString();
    const QVector<ExcelCell> &cells = rows.at(row);
    const auto it = std::lower_bound(cells.cbegin(), cells.cend(), column, byColumn);
    return it != cells.cend() && it->column == column ? it->text : QString();
}

// limits, sheet and counter are kept by reference or pointer and must outlive the builder. The
// sheet is emptied, but the counter keeps what was charged before.
ExcelSheetBuilder::ExcelSheetBuilder(const ExcelLimits &limits, ExcelSheet *sheet, qint64 *textBytes)
    : m_limits(limits)
    , m_sheet(sheet)
    , m_textBytes(textBytes)
{
    *m_sheet = ExcelSheet();
}

qint64 ExcelSheetBuilder::stringCost(const QString &text)
{
    // UTF-16 data and terminator, Qt's header, the allocator's rounding and
    // the list slot with room for growth.
    return 2 * qint64(text.size()) + 64;
}

// The bytes are added before the check and stay added on failure, so once the budget is passed
// later charges fail too.
bool ExcelSheetBuilder::charge(qint64 bytes, QString *error)
{
    *m_textBytes += bytes;
    if (*m_textBytes <= m_limits.maxTextBytes)
        return true;
    *error = QStringLiteral("workbook texts exceed the memory bound");
    return false;
}

bool ExcelSheetBuilder::withinBounds(int row, int column, QString *error) const
{
    if (row < m_limits.maxRows && column < m_limits.maxColumns)
        return true;
    *error = QStringLiteral("sheet exceeds the row or column bound");
    return false;
}

bool ExcelSheetBuilder::widen(int row, int column, QString *error)
{
    if (!withinBounds(row, column, error))
        return false;
    const int rows = qMax(m_usedRows, row + 1);
    const int columns = qMax(m_sheet->columnCount, column + 1);
    // The whole rectangle counts, not the stored cells: one cell in row 9999 and one in column 500
    // span 10000 x 501, over the default 4000000. The 64-bit product cannot overflow, and a
    // refusal leaves the range as it was.
    if (qint64(rows) * columns > m_limits.maxCells) {
        *error = QStringLiteral("sheet exceeds the cell bound");
        return false;
    }
    m_usedRows = rows;
    m_sheet->columnCount = columns;
    return true;
}

bool ExcelSheetBuilder::place(int row, int column, const QString &text, bool sharedText, QString *error)
{
    // An empty cell (only a style) does not widen the used range.
    if (text.isEmpty())
        return withinBounds(row, column, error);
    if (!widen(row, column, error))
        return false;
    // A cell slot, with room for the row's growth, and the text unless shared.
    if (!charge(2 * qint64(sizeof(ExcelCell)) + (sharedText ? 0 : stringCost(text)), error))
        return false;
    if (m_sheet->rows.size() <= row)
        m_sheet->rows.resize(row + 1);
    QVector<ExcelCell> &cells = m_sheet->rows[row];
    // Cells that arrive in column order are appended without a search.
    if (cells.isEmpty() || cells.constLast().column < column) {
        cells.append(ExcelCell{column, text});
        return true;
    }
    // The last column is at least the one sought here, so the search always finds an element to
    // dereference. A cell placed twice keeps the later text.
    const auto it = std::lower_bound(cells.begin(), cells.end(), column, byColumn);
    if (it->column == column)
        it->text = text;
    else
        cells.insert(it, ExcelCell{column, text});
    return true;
}

void ExcelSheetBuilder::finish()
{
    // widen may have reached past the last row with a cell; those rows are added empty.
    m_sheet->rows.resize(m_usedRows);
}
