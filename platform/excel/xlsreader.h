#pragma once

#include "excelnumberformat.h"
#include "excelworkbook.h"

#include <QHash>
#include <QPair>
#include <QVector>

// .xls (BIFF in an OLE container) through FreeXL, and what FreeXL skips read
// from the workbook stream itself: formula results, booleans, rich strings
// and the number formats that show them.
class XlsReader : public ExcelReader
{
public:
    explicit XlsReader(const ExcelLimits &limits);
    ~XlsReader() override;

    bool open(const QString &path, QString *error) override;
    QStringList sheetNames() const override;
    bool readSheet(int index, ExcelSheet *sheet, QString *error) override;

private:
    bool readGlobals(QString *error);
    bool shownCells(int index, QHash<quint32, QString> *cells, ExcelSheetBuilder &builder, QString *error) const;

    ExcelLimits  m_limits;
    const void  *m_handle = nullptr;
    QStringList  m_sheetNames;
    QByteArray   m_stream;                         // the workbook stream, FreeXL holds the file as well
    QVector<QPair<QString, qint64>> m_sheetOffsets;  // each sheet's name and where its records begin
    QVector<ExcelNumberFormat::Format> m_styleFormats;  // number format of each cell style (XF), parsed once
    bool         m_date1904 = false;
};
