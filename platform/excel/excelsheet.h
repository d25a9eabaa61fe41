#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// A cell that holds a value; empty cells are never stored.
struct ExcelCell
{
    int     column = 0;
    QString text;
};

// One worksheet, sparse: rows[0] is the sheet's first row, and each row holds
// only its cells with a value, in column order. The used range is
// rows.size() x columnCount.
struct ExcelSheet
{
    int                       columnCount = 0;
    QVector<QVector<ExcelCell>> rows;

    // The text of a cell; empty outside the stored cells.
    QString cell(int row, int column) const;
};

// Bounds against hostile files, checked before and while a part is read.
struct ExcelLimits
{
    qint64 maxPartBytes  = 64 * 1024 * 1024;   // one uncompressed XML part
    qint64 maxTotalBytes = 128 * 1024 * 1024;  // all parts read from one workbook
    qint64 ratioFloor    = 1024 * 1024;        // smaller parts may compress well
    int    maxRatio      = 100;                // uncompressed / compressed
    int    maxParts      = 10000;              // entries of an .xlsx archive
    int    maxRows       = 200000;
    int    maxColumns    = 1024;
    qint64 maxCells      = 4 * 1000 * 1000;    // rows x columns of the used range (of all sheets in an .xls)
    qint64 maxTextBytes  = 48 * 1024 * 1024;   // shared strings and cell texts held, with their bookkeeping
    int    maxFormatChars = 255;               // a number format code: Excel refuses longer ones, so no real workbook has one
};

// Fills a sheet within the limits: the used range is checked before a cell
// or merged range widens it, so a far cell is refused before anything is
// allocated for it, and every text held is charged to the reader's budget.
class ExcelSheetBuilder
{
public:
    ExcelSheetBuilder(const ExcelLimits &limits, ExcelSheet *sheet, qint64 *textBytes);

    // The used range reaches (row, column), zero-based.
    bool widen(int row, int column, QString *error);
    // `sharedText` when the text is already held (and charged) elsewhere.
    bool place(int row, int column, const QString &text, bool sharedText, QString *error);
    // Sizes the row list to the used range.
    void finish();

    // What holding a string costs: its UTF-16 data and its allocation.
    static qint64 stringCost(const QString &text);
    bool charge(qint64 bytes, QString *error);

private:
    bool withinBounds(int row, int column, QString *error) const;

    const ExcelLimits &m_limits;
    ExcelSheet        *m_sheet;
    qint64            *m_textBytes;
    int                m_usedRows = 0;
};
