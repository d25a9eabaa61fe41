/*
 * Tests how the database service finds, opens and reads the pages' SQLite file. The service is one
 * shared instance that looks below the data root set by DataRoot::setLocation(), so the tests
 * steer it through the files there. The slots depend on their order: the first-start check needs a
 * root without a database, openLooksUpFileCreatedAfterService() then creates one and stores its
 * path in m_databaseFile, and the last two tests fill that file through execute() and use it
 * through the service.
 */
#include "movradbadm.h"
#include "dataroot.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>

namespace {
const char version[] = "1.0.6";

QString databasesDir(const QString &root)
{
    return root + QStringLiteral("/Databases/");
}

// The pair of files that the QML local storage leaves for one database.
void writeDatabase(const QString &root, const QString &base, const QString &iniVersion, bool withSqlite)
{
    QDir().mkpath(databasesDir(root));
    QSettings ini(databasesDir(root) + base + QStringLiteral(".ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Version"), iniVersion);
    ini.sync();
    if (withSqlite) {
        QFile file(databasesDir(root) + base + QStringLiteral(".sqlite"));
        // Opening for writing is enough to create the file; SQLite takes a file of zero bytes for
        // an empty database.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

// Warnings and criticals, which the log file keeps for support.
QStringList s_serious;
// The handler that was installed before. catchSerious() passes each message on to it, so it must
// be set before a message arrives.
QtMessageHandler s_testLog = nullptr;

void catchSerious(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        s_serious.append(message);
    s_testLog(type, context, message);
}
}

class TestMovraDBAdm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void getDatabaseName_data();
    void getDatabaseName();
    void firstStartLanguageIsNoError();
    void openLooksUpFileCreatedAfterService();
    void getAppLanguage_data();
    void getAppLanguage();
    void workerThreadUsesItsOwnConnection();

private:
    // Runs statements on the database file through a connection of the test.
    void execute(const QStringList &statements);

    QTemporaryDir m_firstStartRoot;
    // Empty until openLooksUpFileCreatedAfterService() has run. The tests after it check this
    // first, so that one of them run alone fails with a clear cause.
    QString       m_databaseFile;
};

void TestMovraDBAdm::initTestCase()
{
    QVERIFY(m_firstStartRoot.isValid());
    // Set before the first getInstance(), so that the service starts on this root.
    DataRoot::setLocation(m_firstStartRoot.path());
    QVERIFY(QDir().mkpath(databasesDir(g_writableLocation)));
    // As on a first start: the service exists before the pages' database does.
    QVERIFY(MovraDBAdm::getInstance()->localDatabase().databaseName().isEmpty());
}

void TestMovraDBAdm::cleanup()
{
    // getDatabaseName() moves the root to a temporary directory that is gone when the row ends.
    // cleanup() runs after a failed row too, so the next test finds the shared root again.
    DataRoot::setLocation(m_firstStartRoot.path());
}

void TestMovraDBAdm::getDatabaseName_data()
{
    QTest::addColumn<QStringList>("files");   // "base=version" or "base=version,nosqlite"
    QTest::addColumn<bool>("emptyRoot");
    QTest::addColumn<QString>("expected");

    // B is written first and also comes first by byte value (0x42 before 0x61); "a" is expected
    // because the order ignores case.
    QTest::newRow("two matches: first ignoring case") << QStringList{"B=1.0.6", "a=1.0.6"} << false << "a";
    QTest::newRow("other version skipped") << QStringList{"a=1.0.5", "b=1.0.6"} << false << "b";
    QTest::newRow("no sqlite beside the ini") << QStringList{"a=1.0.6,nosqlite"} << false << "";
    // The version has to match as a whole: 1.0.6x begins with 1.0.6 but does not count.
    QTest::newRow("version with a suffix") << QStringList{"a=1.0.6x"} << false << "";
    QTest::newRow("no Databases directory") << QStringList{} << false << "";
    QTest::newRow("empty data root") << QStringList{"a=1.0.6"} << true << "";
}

void TestMovraDBAdm::getDatabaseName()
{
    QFETCH(QStringList, files);
    QFETCH(bool, emptyRoot);
    QFETCH(QString, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString &file : files) {
        const QStringList parts = file.split(QLatin1Char('='));
        const QStringList value = parts.at(1).split(QLatin1Char(','));
        // "a=1.0.6,nosqlite" gives the base "a" and the values "1.0.6" and "nosqlite"; with two
        // values instead of one the .sqlite file is left out.
        writeDatabase(root.path(), parts.at(0), value.at(0), value.size() == 1);
    }
    DataRoot::setLocation(emptyRoot ? QString() : root.path());

    const QString name = MovraDBAdm::getInstance()->getDatabaseName(QString::fromLatin1(version));

    QCOMPARE(name, expected.isEmpty() ? QString() : databasesDir(root.path()) + expected + ".sqlite");
}

// The language is read before the pages create the database: on a first
// start there is none, which is nothing to report.
void TestMovraDBAdm::firstStartLanguageIsNoError()
{
    s_testLog = qInstallMessageHandler(catchSerious);
    const QString language = MovraDBAdm::getInstance()->getAppLanguage();
    // Put back before the comparisons: a failing QCOMPARE returns at once and would leave
    // catchSerious() installed.
    qInstallMessageHandler(s_testLog);
    QCOMPARE(language, QLocale::system().name());
    QCOMPARE(s_serious, QStringList());
}

void TestMovraDBAdm::openLooksUpFileCreatedAfterService()
{
    MovraDBAdm *db = MovraDBAdm::getInstance();
    // An announced message that does not come fails the test, so this also proves that the failure
    // to open is logged.
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression(QStringLiteral("^openLocalDatabase: Failed to open data base")));
    QVERIFY(!db->openLocalDatabase());

    writeDatabase(g_writableLocation, QStringLiteral("3f2a"), QString::fromLatin1(version), true);
    m_databaseFile = databasesDir(g_writableLocation) + QStringLiteral("3f2a.sqlite");

    // The first attempt found no file; this one succeeds only if the service looks again instead
    // of keeping that result.
    QVERIFY(db->openLocalDatabase());
    QCOMPARE(db->localDatabase().databaseName(), m_databaseFile);
    QVERIFY(db->closeLocalDatabase());
    QVERIFY(!db->localDatabase().isOpen());
}

void TestMovraDBAdm::execute(const QStringList &statements)
{
    {
        // A connection name of its own leaves the service's connections alone. The inner block
        // destroys fixture and query before removeDatabase() is called; otherwise Qt warns that
        // the connection is still in use.
        QSqlDatabase fixture = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        fixture.setDatabaseName(m_databaseFile);
        QVERIFY(fixture.open());
        QSqlQuery query(fixture);
        for (const QString &statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
        fixture.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

void TestMovraDBAdm::getAppLanguage_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("expected");   // empty: the system locale's name

    const QString create = QStringLiteral(
        "CREATE TABLE appdata (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,"
        " play_mode TEXT, language TEXT, movra_sn TEXT)");
    // The empty string and the NULL are passed over, and 'en' wins over the later 'zh_TW'.
    QTest::newRow("first non-empty row")
        << QStringList{create, "INSERT INTO appdata (language) VALUES ('')",
                       "INSERT INTO appdata (language) VALUES (NULL)",
                       "INSERT INTO appdata (language) VALUES ('en')",
                       "INSERT INTO appdata (language) VALUES ('zh_TW')"}
        << "en";
    QTest::newRow("only empty rows")
        << QStringList{create, "INSERT INTO appdata (language) VALUES ('')"} << "";
    QTest::newRow("no table") << QStringList{} << "";
}

void TestMovraDBAdm::getAppLanguage()
{
    QFETCH(QStringList, statements);
    QFETCH(QString, expected);
    QVERIFY(!m_databaseFile.isEmpty());
    // The rows share one database file, so the table left by the row before has to go first.
    execute(QStringList{"DROP TABLE IF EXISTS appdata"} + statements);
    if (statements.isEmpty())
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral(
                                 "^getAppLanguage: SQl Error Type:\\d+, driverText: .*, database Text:.*appdata")));

    const QString language = MovraDBAdm::getInstance()->getAppLanguage();

    QCOMPARE(language, expected.isEmpty() ? QLocale::system().name() : expected);
    QVERIFY(!MovraDBAdm::getInstance()->localDatabase().isOpen());
}

void TestMovraDBAdm::workerThreadUsesItsOwnConnection()
{
    QVERIFY(!m_databaseFile.isEmpty());
    execute({"DROP TABLE IF EXISTS robot", "CREATE TABLE robot (sn TEXT)"});
    MovraDBAdm *db = MovraDBAdm::getInstance();
    db->setExcelDatabaseName(QStringLiteral("DBQ=main.xlsx"));

    QString connectionName;
    QString databaseName;
    QString excelName;
    bool inserted = false;
    // The lambda writes to the locals by reference, so they may be read only after wait() has
    // returned. When the database does not open, inserted stays false and the check below fails.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        if (!db->openLocalDatabase())
            return;
        QSqlDatabase local = db->localDatabase();
        connectionName = local.connectionName();
        databaseName = local.databaseName();
        QSqlQuery query(local);
        inserted = query.exec(QStringLiteral("INSERT INTO robot (sn) VALUES ('SN-W1')"));
        query.finish();
        db->closeLocalDatabase();
        db->setExcelDatabaseName(QStringLiteral("DBQ=worker.xlsx"));
        excelName = db->excelDatabase().databaseName();
    }));
    worker->start();
    QVERIFY(worker->wait(10000));

    QVERIFY(inserted);
    // Qt lets a connection be used only in the thread that made it, so the worker must not be
    // given the default one.
    QVERIFY(connectionName != QLatin1String(QSqlDatabase::defaultConnection));
    QCOMPARE(databaseName, m_databaseFile);
    QCOMPARE(excelName, QStringLiteral("DBQ=worker.xlsx"));
    // The worker's name did not replace the one set by this thread: the Excel connection is kept
    // per thread as well.
    QCOMPARE(db->excelDatabase().databaseName(), QStringLiteral("DBQ=main.xlsx"));
    // A finished thread leaves no connection behind.
    QVERIFY(!QSqlDatabase::connectionNames().contains(connectionName));

    // Reads the worker's row back through this thread's connection, which shows that both work on
    // the same file.
    QVERIFY(db->openLocalDatabase());
    QSqlQuery query(db->localDatabase());
    QVERIFY(query.exec(QStringLiteral("SELECT sn FROM robot")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("SN-W1"));
    query.finish();
    db->closeLocalDatabase();
}

QTEST_GUILESS_MAIN(TestMovraDBAdm)
#include "tst_movradbadm.moc"
