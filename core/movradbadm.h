#pragma once

#include <QMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

class QThread;

// Native access to the pages' SQLite database (the file that the QML local
// storage creates under the data root) and to Excel workbooks through the
// workbook driver of platform/excel.
// Published to QML as movraDBAdm.
//
// Qt lets a connection be used only in the thread that created it, so each
// thread gets its own pair of connections, created on first use: the thread
// that created the service uses the default connection and "xlsx_connection",
// every other thread the same names suffixed by its thread.
class MovraDBAdm : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE static MovraDBAdm *getInstance()
    {
        static MovraDBAdm *instance = new MovraDBAdm;
        return instance;
    }

    // Version and language for the pages and the entry point
    Q_INVOKABLE QString databaseVersion() const;
    Q_INVOKABLE QString getAppLanguage();
    QString getDatabaseName(const QString &version) const;

    // Local database: the connection of the calling thread
    bool openLocalDatabase();
    bool closeLocalDatabase();
    QSqlDatabase localDatabase();

    // Excel workbooks: the connection of the calling thread
    bool excelDatabaseDriverValid();
    void setExcelDatabaseName(const QString &name);
    bool openExcelDatabase();
    bool closeExcelDatabase();
    QSqlDatabase excelDatabase();

private:
    MovraDBAdm();

    QSqlDatabase threadConnection(const QString &baseName, const QString &driver);
    QString databaseFile();

    QThread      *m_ownerThread = nullptr;
    // Path of the pages' database file; empty until it has been found.
    QMutex        m_nameLock;
    QString       m_localDatabaseName;
};
