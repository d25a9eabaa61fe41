#pragma once

#include "excelnumberformat.h"
#include "excelworkbook.h"

#include <QHash>

struct zip;

// .xlsx and .xlsm: a zip of XML parts. Every part is size- and ratio-checked
// before it is inflated and is parsed as it inflates, never held whole; any
// DTD is refused, so entity tricks never reach the XML reader. .xlsb (binary
// parts) is refused.
class XlsxReader : public ExcelReader
{
public:
    explicit XlsxReader(const ExcelLimits &limits);
    ~XlsxReader() override;

    bool open(const QString &path, QString *error) override;
    QStringList sheetNames() const override;
    bool readSheet(int index, ExcelSheet *sheet, QString *error) override;

private:
    template<typename OnToken>
    bool walkPart(const QString &name, QString *error, OnToken onToken);
    bool hasPart(const QString &name) const;
    bool readStyles(const QString &part, ExcelSheetBuilder &budget, QString *error);

    ExcelLimits m_limits;
    zip        *m_zip = nullptr;
    qint64      m_bytesRead = 0;
    QStringList m_sheetNames;
    QStringList m_sheetParts;
    QStringList m_sharedStrings;
    QVector<ExcelNumberFormat::Format> m_cellFormats;  // number format of each cell style (s="n"), parsed once
    bool        m_date1904 = false;
    qint64      m_sharedBytes = 0;  // the shared strings' and formats' share of ExcelLimits::maxTextBytes
};
