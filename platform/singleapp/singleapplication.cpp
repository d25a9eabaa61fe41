#include "singleapplication.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcSingleApp, "movra.singleapp")

namespace {
const char ackByte = '\x06';

// One name per user and per configuration home, so that a test run with its
// own XDG_CONFIG_HOME never wakes the operator's instance.
QString makeServerName(const QString &appId)
{
    const QByteArray home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toUtf8();
    const QByteArray digest = QCryptographicHash::hash(appId.toUtf8() + '\0' + home, QCryptographicHash::Sha1).toHex();
    return appId + QLatin1Char('-') + QString::fromLatin1(digest.left(16));
}

QString runtimeDir()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return dir.isEmpty() ? QDir::tempPath() : dir;
}
}

SingleApplication::SingleApplication(const QString &appId, int &argc, char **argv)
    : QApplication(argc, argv)
    , m_serverName(makeServerName(appId))
{
    m_lock = std::make_unique<QLockFile>(runtimeDir() + QLatin1Char('/') + m_serverName + QStringLiteral(".lock"));
    m_lock->setStaleLockTime(0); // only a dead owner makes the lock stale
    if (!m_lock->tryLock(0)) {
        m_running = true;
        return;
    }
    listen();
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

bool SingleApplication::sendMessage(const QString &message, int timeoutMs)
{
    if (!m_running)
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << message;
    socket.write(data);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    char reply = 0;
    return socket.read(&reply, 1) == 1 && reply == ackByte;
}
