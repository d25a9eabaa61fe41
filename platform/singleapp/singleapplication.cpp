#include "singleapplication.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>

Q_LOGGING_CATEGORY(lcSingleApp, "movra.singleapp")

namespace {
const char ackByte = '\x06';

// Owner-only, so that no other local user can take our socket's name
// first. Qt's runtime folder is that when usable; when it is not (another
// user owns it), a folder of the user's cache serves, never the shared
// temporary folder.
QString runtimeDir()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!dir.isEmpty())
        return dir;
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                        + QStringLiteral("/movra-runtime");
    QDir().mkpath(own);
    QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qCWarning(lcSingleApp) << "runtime folder not usable, using" << own;
    return own;
}

// One name per user and per configuration home, so that a test run with its
// own XDG_CONFIG_HOME never wakes the operator's instance; a full path, so
// that the socket lives in the runtime folder and not in /tmp.
QString makeServerName(const QString &appId)
{
    const QByteArray home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toUtf8();
    const QByteArray digest = QCryptographicHash::hash(appId.toUtf8() + '\0' + home, QCryptographicHash::Sha1).toHex();
    return runtimeDir() + QLatin1Char('/') + appId + QLatin1Char('-') + QString::fromLatin1(digest.left(16));
}
}

SingleApplication::SingleApplication(const QString &appId, int &argc, char **argv)
    : QApplication(argc, argv)
    , m_serverName(makeServerName(appId))
{
    m_lock = std::make_unique<QLockFile>(lockFilePath(appId));
    m_lock->setStaleLockTime(0); // only a dead owner makes the lock stale
    if (!m_lock->tryLock(0)) {
        m_running = true;
        return;
    }
    listen();
}

QString SingleApplication::lockFilePath(const QString &appId)
{
    return makeServerName(appId) + QStringLiteral(".lock");
}

SingleApplication::~SingleApplication()
{
    if (m_server)
        m_server->close();
}

void SingleApplication::listen()
{
    // We own the lock, so a socket file left behind belongs to a dead process.
    QLocalServer::removeServer(m_serverName);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverName)) {
        qCWarning(lcSingleApp) << "listen failed:" << m_server->errorString();
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readConnection(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            readConnection(socket);
        }
    });
}

void SingleApplication::readConnection(QLocalSocket *socket)
{
    QDataStream in(socket);
    in.startTransaction();
    QString message;
    in >> message;
    if (!in.commitTransaction())
        return; // wait for the rest
    socket->write(&ackByte, 1);
    socket->flush();
    emit messageReceived(message);
}

bool SingleApplication::takeOverLock()
{
    // Succeeds only when no live process holds the lock (the file's own
    // lock goes with its holder), whatever process id the file names.
    if (!m_lock->removeStaleLockFile() || !m_lock->tryLock(0))
        return false;
    m_running = false;
    listen();
    return true;
}

bool SingleApplication::sendMessage(const QString &message, int timeoutMs)
{
    if (!m_running)
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        // Nobody listens: the holder is gone (its process id may since
        // name another process) or has only just taken the lock.
        if (takeOverLock()) {
            qCWarning(lcSingleApp) << "took over a lock whose holder is gone";
            return false;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << message;
    socket.write(data);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    char reply = 0;
    return socket.read(&reply, 1) == 1 && reply == ackByte;
}
