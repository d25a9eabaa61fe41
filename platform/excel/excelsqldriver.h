#pragma once

#include "excelworkbook.h"

#include <QSqlDriver>

// A Qt SQL driver over ExcelWorkbook that answers what spreadsheet ODBC
// drivers answer: the database name is a connection string ending in
// "DBQ=<path>", and "select * from [<sheet>$]" gives the sheet's rows after
// the first, which names the fields. Cell texts come as strings; empty cells
// as nulls.
class ExcelSqlDriver : public QSqlDriver
{
    Q_OBJECT

public:
    // The name under which registerDriver() makes the driver known to QSqlDatabase.
    static const char *driverName();
    static void registerDriver();

    explicit ExcelSqlDriver(QObject *parent = nullptr);

    bool hasFeature(DriverFeature feature) const override;
    bool open(const QString &db, const QString &user, const QString &password, const QString &host,
              int port, const QString &options) override;
    void close() override;
    QSqlResult *createResult() const override;

    ExcelWorkbook *workbook();

private:
    ExcelWorkbook m_workbook;
};
