#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QVariant>

// Writes a minimal .xls (BIFF8 in an OLE compound file) with one sheet of
// text and number cells; a null QVariant leaves the cell empty.
namespace XlsBiff {

bool write(const QString &path, const QString &sheetName, const QVector<QVector<QVariant>> &rows);

} // namespace XlsBiff
