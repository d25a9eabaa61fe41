#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QVariant>

// Writes a minimal .xls (BIFF8 in an OLE compound file) with one sheet of
// text, number and boolean cells; a null QVariant leaves the cell empty. The sheet
// declares the range of the cells unless `declaredRows` and `declaredColumns`
// say otherwise (as a hostile file may).
namespace XlsBiff {

bool write(const QString &path, const QString &sheetName, const QVector<QVector<QVariant>> &rows,
           quint32 declaredRows = 0, quint16 declaredColumns = 0);

} // namespace XlsBiff
