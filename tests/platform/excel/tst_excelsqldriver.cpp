/*
 * Tests the Excel driver through Qt's own SQL classes, as an application would use it. The driver
 * is registered once and one named connection is shared by the tests. Each test writes a workbook
 * into the temporary folder, points the connection at it and runs queries, and the connection is
 * closed after each test.
 */
#include "excelsqldriver.h"
#include "xlsxparts.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// DBQ= stands last so that a test only has to append the file path.
const QString prefix = QStringLiteral("DRIVER={Microsoft Excel Driver (*.xls, *.xlsx, *.xlsm, *.xlsb)};DBQ=");
}

class TestExcelSqlDriver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registration must come before addDatabase, which otherwise finds no driver of that name.
        ExcelSqlDriver::registerDriver();
        QVERIFY(m_dir.isValid());
        m_db = QSqlDatabase::addDatabase(QLatin1String(ExcelSqlDriver::driverName()), QStringLiteral("xlsx"));
    }
    // Runs after a failed test too, so the next one can set another file and open it.
    void cleanup() { m_db.close(); }

    void test_sheetQueryGivesRowsAfterTheHeader();
    void test_failuresAsTheCallerSeesThem();

private:
    QTemporaryDir m_dir;
    QSqlDatabase m_db;
};

void TestExcelSqlDriver::test_sheetQueryGivesRowsAfterTheHeader()
{
    // A path with the connection string's own separator in it still opens.
    const QString file = m_dir.filePath(QStringLiteral("q;a.xlsx"));
    // The gaps are deliberate: row 3 is missing, and so is B4.
    QVERIFY(XlsxParts::write(file, XlsxParts::workbook(
        "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>rules</t></is></c></row>"
        "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Name</t></is></c></row>"
        "<row r=\"4\"><c r=\"A4\" t=\"inlineStr\"><is><t>Hello</t></is></c><c r=\"C4\"><v>12</v></c></row></sheetData>")));
    QVERIFY(QSqlDatabase::isDriverAvailable(QLatin1String(ExcelSqlDriver::driverName())));
    m_db.setDatabaseName(prefix + file);
    QVERIFY2(m_db.open(), qPrintable(m_db.lastError().text()));

    QSqlQuery query(m_db);
    QVERIFY(query.prepare(QStringLiteral("select * from [sheet1$]")));
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    // C4 alone makes the sheet three columns wide, although the header row has only one cell.
    QCOMPARE(query.record().count(), 3);
    QCOMPARE(query.record().fieldName(0), QStringLiteral("rules"));
    QStringList seen;
    // The suffix tells a null in the second column from an empty text, as both give an empty
    // string.
    while (query.next())
        seen << query.value(0).toString() + QLatin1Char('|') + query.value(1).toString() + QLatin1Char('|')
                    + query.value(2).toString() + (query.isNull(1) ? QStringLiteral("|null") : QString());
    // The missing row 3 still comes back, as a row of empty values, and row 1 is not among the
    // rows because it gave the field names.
    QCOMPARE(seen, (QStringList{"Name|||null", "|||null", "Hello||12|null"}));
}

void TestExcelSqlDriver::test_failuresAsTheCallerSeesThem()
{
    m_db.setDatabaseName(prefix + m_dir.filePath(QStringLiteral("missing.xlsx")));
    QVERIFY(!m_db.open());

    const QString file = m_dir.filePath(QStringLiteral("other.xlsx"));
    // The sheet is called Data and has no cells, so one file serves the three queries below.
    QVERIFY(XlsxParts::write(file, XlsxParts::workbook("<sheetData/>", QByteArray(), "Data")));
    m_db.setDatabaseName(prefix + file);
    QVERIFY(m_db.open());
    QSqlQuery query(m_db);
    // The file opens, so the missing sheet shows only when the query runs.
    QVERIFY(!query.exec(QStringLiteral("select * from [sheet1$]")));
    // The sheet exists here; what is refused is a column name in place of the star.
    QVERIFY(!query.exec(QStringLiteral("select name from [Data$]")));
    // Neither the keywords nor the sheet name depend on case, and an empty sheet is a valid result
    // without rows.
    QVERIFY(query.exec(QStringLiteral("SELECT * FROM [data$]")));
    QVERIFY(!query.next());
}

QTEST_GUILESS_MAIN(TestExcelSqlDriver)
#include "tst_excelsqldriver.moc"
