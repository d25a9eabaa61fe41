#pragma once

#include "excelworkbook.h"

// .xls (BIFF in an OLE container) through FreeXL.
class XlsReader : public ExcelReader
{
public:
    explicit XlsReader(const ExcelLimits &limits);
    ~XlsReader() override;

    bool open(const QString &path, QString *error) override;
    QStringList sheetNames() const override;
    bool readSheet(int index, ExcelSheet *sheet, QString *error) override;

private:
    ExcelLimits  m_limits;
    const void  *m_handle = nullptr;
    QStringList  m_sheetNames;
};
