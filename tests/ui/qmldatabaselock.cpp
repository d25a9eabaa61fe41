#include "qmldatabaselock.h"

#include <QCryptographicHash>
#include <QQmlEngine>
#include <QQmlInfo>

namespace {
// Says "held" once the lock is taken, keeps it until its input closes.
const char holder[] = "import sqlite3, sys\n"
                      "db = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                      "db.execute('BEGIN EXCLUSIVE')\n"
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
    m_child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

QmlDatabaseLock::~QmlDatabaseLock()
{
    release();
    m_child.waitForFinished(5000);
}

void QmlDatabaseLock::hold(const QString &databaseName)
{
    const QQmlEngine *engine = qmlEngine(this);
    if (!engine || m_child.state() != QProcess::NotRunning) {
        qmlWarning(this) << "hold: no engine, or a lock is held already";
        return;
    }
    // Where QtQuick.LocalStorage keeps a database of that name.
    const QString file = engine->offlineStoragePath() + QStringLiteral("/Databases/")
                         + QString::fromLatin1(QCryptographicHash::hash(databaseName.toUtf8(),
                                                                        QCryptographicHash::Md5).toHex())
                         + QStringLiteral(".sqlite");
    m_child.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(holder), file});
}

void QmlDatabaseLock::release()
{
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
