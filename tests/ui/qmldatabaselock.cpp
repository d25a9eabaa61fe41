/*
 * Keeps a SQLite lock on a database so that QML tests can meet a busy one. hold() starts either a
 * python3 child or a thread of this process, and release() tells whichever runs to roll back. Both
 * report through setHeld() on this object's thread, so a test has to wait for held to change
 * rather than for hold() or release() to return. One lock is held at a time.
 */
#include "qmldatabaselock.h"

#include "movradbadm.h"

#include <QCryptographicHash>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QSqlQuery>
#include <QThread>

namespace {
// Says "held" once the lock is taken, keeps it until its input closes. A
// reader's transaction holds its lock (its snapshot, with a write-ahead log)
// from its first read on.
const char holder[] = "import sqlite3, sys\n"
                      "db = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                      "if sys.argv[2] == 'read':\n"
                      "    db.execute('BEGIN')\n"
                      "    db.execute('SELECT count(*) FROM sqlite_master').fetchall()\n"
                      "else:\n"
                      "    db.execute('BEGIN EXCLUSIVE')\n"
                      "print('held', flush=True)\n"
                      "sys.stdin.read()\n"
                      "db.execute('ROLLBACK')\n";
}

QmlDatabaseLock::QmlDatabaseLock(QObject *parent)
    : QObject(parent)
{
    connect(&m_child, &QProcess::readyReadStandardOutput, this, [this] {
        if (m_child.readAllStandardOutput().contains("held"))
            setHeld(true);
    });
    connect(&m_child, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this] { setHeld(false); });
    // Python's errors reach the test's own stderr, while stdout stays readable for "held".
    m_child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

QmlDatabaseLock::~QmlDatabaseLock()
{
    // Release comes first: the child and the thread both block until told to let go, and the
    // thread's wait() has no timeout. A QThread must have finished before it is deleted.
    release();
    m_child.waitForFinished(5000);
    if (m_ownWriter) {
        m_ownWriter->wait();
        delete m_ownWriter;
    }
}

// The content task thread's way to the pages' database: the service's
// connection of that thread, write lock taken up front.
void QmlDatabaseLock::holdAsOwnImport()
{
    m_ownWriter = QThread::create([this] {
        MovraDBAdm *db = MovraDBAdm::getInstance();
        if (db->openLocalDatabase()) {
            QSqlQuery query(db->localDatabase());
            if (query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
                // Queued, because this runs on the worker thread and heldChanged has to be emitted
                // on the object's own.
                QMetaObject::invokeMethod(this, [this] { setHeld(true); }, Qt::QueuedConnection);
                // Keeps the transaction open until release() adds a permit; one added earlier is
                // counted, not lost.
                m_ownRelease.acquire();
                query.exec(QStringLiteral("ROLLBACK"));
            }
        }
        db->closeLocalDatabase();
    });
    // Also runs when opening or BEGIN failed; held is then still false and setHeld() emits
    // nothing.
    connect(m_ownWriter, &QThread::finished, this, [this] {
        m_ownWriter->deleteLater();
        m_ownWriter = nullptr;
        setHeld(false);
    });
    m_ownWriter->start();
}

void QmlDatabaseLock::hold(const QString &databaseName, const QString &kind)
{
    const QQmlEngine *engine = qmlEngine(this);
    // m_ownWriter stays set until its finished handler has run, so a hold() straight after
    // release() can still be refused.
    if (!engine || m_child.state() != QProcess::NotRunning || m_ownWriter) {
        qmlWarning(this) << "hold: no engine, or a lock is held already";
        return;
    }
    if (kind == QLatin1String("own")) {
        holdAsOwnImport();
        return;
    }
    // The script takes the exclusive lock for anything but "read", so a misspelt kind must stop
    // here.
    if (kind != QLatin1String("read") && kind != QLatin1String("write")) {
        qmlWarning(this) << "hold: the kind is \"read\", \"write\" or \"own\"";
        return;
    }
    // Where QtQuick.LocalStorage keeps a database of that name.
    const QString file = engine->offlineStoragePath() + QStringLiteral("/Databases/")
                         + QString::fromLatin1(QCryptographicHash::hash(databaseName.toUtf8(),
                                                                        QCryptographicHash::Md5).toHex())
                         + QStringLiteral(".sqlite");
    m_child.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(holder), file, kind});
}

void QmlDatabaseLock::release()
{
    if (m_ownWriter)
        m_ownRelease.release();
    // End of input ends the script's read(), which leads to ROLLBACK and exit; held turns false on
    // finished.
    if (m_child.state() != QProcess::NotRunning)
        m_child.closeWriteChannel();
}

void QmlDatabaseLock::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    emit heldChanged();
}
