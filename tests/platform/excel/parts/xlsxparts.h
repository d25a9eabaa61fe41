#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace XlsxParts {

using Parts = QMap<QString, QByteArray>;

// A one-sheet workbook around the given sheet XML (the <sheetData> and what
// follows it) and, when not empty, shared-string items (<si> elements).
Parts workbook(const QByteArray &sheetBody, const QByteArray &sharedItems = QByteArray(),
               const QByteArray &sheetName = "sheet1");

// Adds a styles part whose cell style 1 (s="1") shows numbers under `code`.
void addNumberFormat(Parts *parts, const QByteArray &code);

// Writes the parts as a deflated zip; false when libzip refuses.
bool write(const QString &path, const Parts &parts);

} // namespace XlsxParts
