#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One worksheet as a grid of cell texts. Every row has columnCount entries;
// rows[0] is the sheet's first row.
struct ExcelSheet
{
    int                  columnCount = 0;
    QVector<QStringList> rows;
};

// Bounds against hostile files, checked before and while a part is read.
struct ExcelLimits
{
    qint64 maxPartBytes  = 64 * 1024 * 1024;   // one uncompressed XML part
    qint64 maxTotalBytes = 128 * 1024 * 1024;  // all parts read from one workbook
    qint64 ratioFloor    = 1024 * 1024;        // smaller parts may compress well
    int    maxRatio      = 100;                // uncompressed / compressed
    int    maxRows       = 200000;
    int    maxColumns    = 1024;
    qint64 maxCells      = 4 * 1000 * 1000;    // rows x columns of the used range
};
