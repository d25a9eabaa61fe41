/*
 * Locates the SQLite file whose ini carries the expected version, and hands out named connections
 * to it and to workbooks. The open, close and name helpers reach their connection through
 * threadConnection(), which looks up or creates the one for the calling thread. The path found by
 * databaseFile() is shared between threads under m_nameLock. A connection made before the file
 * exists has no name yet, and openLocalDatabase() supplies it later.
 */
#include "movradbadm.h"

#include "dataroot.h"
#include "excelsqldriver.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

Q_LOGGING_CATEGORY(lcDb, "movra.db")

namespace {
// Compared as exact text with the ini's Version value, so changing it makes getDatabaseName() pass
// over files that carry the old one.
const char dbVersion[] = "1.0.6";
const char versionKey[] = "Version";
const char localDriver[] = "QSQLITE";
const char excelConnection[] = "xlsx_connection";

// The handle is passed by value but shares its connection, so opening the copy opens the caller's
// too. An already open connection counts as success.
bool openConnection(QSqlDatabase db, const char *function)
{
    if (db.isOpen() || db.open())
        return true;
    qCCritical(lcDb).noquote() << function << "Failed to open data base" << db.lastError().text();
    return false;
}

// The connection stays registered under its name, so a later open reuses it.
bool closeConnection(QSqlDatabase db)
{
    if (db.isOpen())
        db.close();
    return true;
}
}

MovraDBAdm::MovraDBAdm()
    : m_ownerThread(QThread::currentThread())
{
    // No ODBC driver for Excel exists here; our own reader takes its place.
    ExcelSqlDriver::registerDriver();
    // Needs m_ownerThread already set, because threadConnection() compares against it to choose
    // the unsuffixed names.
    localDatabase();
    excelDatabase();
}

QString MovraDBAdm::databaseVersion() const
{
    return QString::fromLatin1(dbVersion);
}

QString MovraDBAdm::getAppLanguage()
{
    QString language = QLocale::system().name();
    // A first start: the pages make the database later.
    if (databaseFile().isEmpty()) {
        qCDebug(lcDb) << "getAppLanguage: no database yet, taking the system's language";
        return language;
    }
    if (!openLocalDatabase())
        return language;
    {
        // The inner block destroys the query before the connection is closed below it.
        QSqlQuery query(localDatabase());
        if (!query.exec(QStringLiteral("SELECT language FROM appdata"))) {
            const QSqlError error = query.lastError();
            qCDebug(lcDb).noquote()
                << QStringLiteral("getAppLanguage: SQl Error Type:%1, driverText: %2, database Text:%3")
                       .arg(error.type())
                       .arg(error.driverText(), error.databaseText());
        }
        // After a failed exec next() returns false, so the system's language stands; otherwise the
        // first non-empty row wins.
        while (query.next()) {
            const QString stored = query.value(0).toString();
            if (!stored.isEmpty()) {
                language = stored;
                break;
            }
        }
    }
    closeLocalDatabase();
    return language;
}

QString MovraDBAdm::getDatabaseName(const QString &version) const
{
    if (DataRoot::databases().isEmpty())
        return QString();
    const QString dirPath = QDir::toNativeSeparators(DataRoot::databases() + QLatin1Char('/'));
    const QDir dir(dirPath);
    if (!dir.exists())
        return QString();

    const QFileInfoList inis = dir.entryInfoList({QStringLiteral("*.ini")}, QDir::Files,
                                                 QDir::Name | QDir::IgnoreCase);
    // The first ini in name order with the right version decides: "abc.ini" leads to "abc.sqlite",
    // and if that file is absent the result is empty without trying later inis.
    for (const QFileInfo &ini : inis) {
        const QSettings settings(ini.absoluteFilePath(), QSettings::IniFormat);
        if (settings.value(QLatin1String(versionKey)).toString() != version)
            continue;
        const QString candidate = QStringLiteral("%1%2.sqlite").arg(dirPath, ini.completeBaseName());
        return QFileInfo::exists(candidate) ? candidate : QString();
    }
    return QString();
}

bool MovraDBAdm::openLocalDatabase()
{
    QSqlDatabase db = localDatabase();
    // On a first start the pages create the file only after this service exists.
    if (db.databaseName().isEmpty())
        db.setDatabaseName(databaseFile());
    if (db.databaseName().isEmpty()) {
        // Opening SQLite without a name would write into a throw-away database.
        qCCritical(lcDb) << "openLocalDatabase: Failed to open data base: no database file";
        return false;
    }
    return openConnection(db, "openLocalDatabase:");
}

bool MovraDBAdm::closeLocalDatabase()
{
    return closeConnection(localDatabase());
}

QSqlDatabase MovraDBAdm::localDatabase()
{
    return threadConnection(QLatin1String(QSqlDatabase::defaultConnection),
                            QLatin1String(localDriver));
}

bool MovraDBAdm::excelDatabaseDriverValid()
{
    if (excelDatabase().isValid())
        return true;
    qCDebug(lcDb) << "excelDatabaseDriverValid: database driver invalid";
    return false;
}

// Call it before openExcelDatabase() and in the same thread; Qt applies a name only when the
// connection is next opened.
void MovraDBAdm::setExcelDatabaseName(const QString &name)
{
    excelDatabase().setDatabaseName(name);
}

bool MovraDBAdm::openExcelDatabase()
{
    return openConnection(excelDatabase(), "openExcelDatabase:");
}

bool MovraDBAdm::closeExcelDatabase()
{
    return closeConnection(excelDatabase());
}

QSqlDatabase MovraDBAdm::excelDatabase()
{
    return threadConnection(QLatin1String(excelConnection), QLatin1String(ExcelSqlDriver::driverName()));
}

// A thread object at 0x7f10 gets "xlsx_connection_7f10", while the owner thread gets plain
// "xlsx_connection".
QSqlDatabase MovraDBAdm::threadConnection(const QString &baseName, const QString &driver)
{
    QThread *thread = QThread::currentThread();
    const bool owner = thread == m_ownerThread;
    const QString name = owner ? baseName
                               : baseName + QLatin1Char('_')
                                     + QString::number(reinterpret_cast<quintptr>(thread), 16);
    // The false keeps Qt from opening the connection here, which leaves opening and its error log
    // to openConnection().
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name, false);

    // Reached once per registered name, so the clean-up below is hooked to the thread once per
    // connection.
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, name);
    if (driver == QLatin1String(localDriver))
        db.setDatabaseName(databaseFile());
    // Runs in the finishing thread, after its jobs have dropped their handles;
    // a later thread at the same address then starts afresh.
    if (!owner)
        connect(thread, &QThread::finished, [name] { QSqlDatabase::removeDatabase(name); });
    return db;
}

QString MovraDBAdm::databaseFile()
{
    QMutexLocker lock(&m_nameLock);
    // Only a found path is kept; an empty result is searched for again on the next call.
    if (m_localDatabaseName.isEmpty())
        m_localDatabaseName = getDatabaseName(QString::fromLatin1(dbVersion));
    return m_localDatabaseName;
}
