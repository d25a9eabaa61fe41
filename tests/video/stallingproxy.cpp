/*
 * Relays bytes between accepted clients and one server, keeping a buffer for each direction of
 * each connection so that traffic can be paused or delayed. Socket signals append to those buffers
 * and call pass(), which alone decides whether bytes may move on. Ending a connection goes through
 * close(), which flushes what it may, drops the server side and lets the client socket outlive its
 * Pipe until the last delayed answer is written. It all runs on signals and timers, so the owner's
 * thread needs a running event loop.
 */
#include "stallingproxy.h"

#include <QNetworkProxy>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

StallingProxy::StallingProxy(const QHostAddress &address, quint16 serverPort)
    : m_address(address)
    , m_serverPort(serverPort)
{
    // Keeps an application-wide proxy setting from applying to the listening socket.
    m_listener.setProxy(QNetworkProxy::NoProxy);
    connect(&m_listener, &QTcpServer::newConnection, this, &StallingProxy::accept);
    // No port is given, so the system picks a free one, which url() puts into the address. After a
    // failed listen, isListening() is false.
    m_listener.listen(address);
    m_clock.start();
}

StallingProxy::~StallingProxy()
{
    // The signal handlers hold raw Pipe pointers. They are cut off first, because the sockets are
    // destroyed later, with the listener, and could still emit disconnected.
    for (Pipe *pipe : qAsConst(m_pipes)) {
        pipe->client->disconnect(this);
        pipe->server->disconnect(this);
        delete pipe;
    }
}

QUrl StallingProxy::url(const QUrl &server) const
{
    QUrl url = server;
    url.setPort(m_listener.serverPort());
    return url;
}

void StallingProxy::stallNext(const QByteArray &marker)
{
    m_marker = marker;
}

void StallingProxy::setDown(bool down)
{
    m_down = down;
    // Bytes that piled up while the link was down are sent now, since no further socket signal may
    // come to trigger it.
    if (!down) {
        for (Pipe *pipe : m_pipes)
            pass(pipe);
    }
}

void StallingProxy::setAnswerDelay(int minMs, int maxMs)
{
    m_delayMinMs = minMs;
    m_delayMaxMs = maxMs;
}

// Precise timers fire in the order they are due: the answers keep theirs.
void StallingProxy::answerLater(Pipe *pipe)
{
    const qint64 now = m_clock.elapsed();
    // The upper bound of bounded() is exclusive, hence the + 1. With now at 100, an earlier answer
    // due at 180 and a draw of 30, the new one is due at 180 and not 130, so it cannot overtake.
    pipe->dueMs = qMax(pipe->dueMs, now + QRandomGenerator::global()->bounded(m_delayMinMs, m_delayMaxMs + 1));
    // The bytes move into the timer's callback because the Pipe may be deleted before it fires.
    // The client is the timer's context, so destroying it cancels the write.
    QTimer::singleShot(int(pipe->dueMs - now), Qt::PreciseTimer, pipe->client,
                       [client = pipe->client, bytes = std::exchange(pipe->toClient, QByteArray())] {
        client->write(bytes);
    });
}

void StallingProxy::accept()
{
    while (QTcpSocket *client = m_listener.nextPendingConnection()) {
        auto *pipe = new Pipe;
        pipe->client = client;
        // As a child of the client socket, the server socket is destroyed along with it.
        pipe->server = new QTcpSocket(client);
        pipe->server->setProxy(QNetworkProxy::NoProxy);
        m_pipes.append(pipe);
        connect(client, &QTcpSocket::readyRead, this, [this, pipe] {
            const QByteArray bytes = pipe->client->readAll();
            if (!m_marker.isEmpty() && bytes.contains(m_marker)) {
                // Clearing the marker makes the stall apply to one request; a later one needs
                // another stallNext().
                m_marker.clear();
                pipe->held = true;
            }
            pipe->toServer += bytes;
            pass(pipe);
        });
        connect(pipe->server, &QTcpSocket::readyRead, this, [this, pipe] {
            pipe->toClient += pipe->server->readAll();
            pass(pipe);
        });
        // Requests that arrive before the server connection is ready wait in toServer and go out
        // here.
        connect(pipe->server, &QTcpSocket::connected, this, [this, pipe] { pass(pipe); });
        connect(client, &QTcpSocket::disconnected, this, [this, pipe] {
            if (pipe->held)
                emit gaveUp();
            close(pipe);
        });
        connect(pipe->server, &QTcpSocket::disconnected, this, [this, pipe] { close(pipe); });
        pipe->server->connectToHost(m_address, m_serverPort);
    }
}

void StallingProxy::pass(Pipe *pipe)
{
    if (m_down || pipe->held)
        return;
    if (pipe->server->state() == QAbstractSocket::ConnectedState && !pipe->toServer.isEmpty())
        pipe->server->write(std::exchange(pipe->toServer, QByteArray()));
    if (pipe->toClient.isEmpty())
        return;
    if (m_delayMaxMs > 0)
        answerLater(pipe);
    else
        pipe->client->write(std::exchange(pipe->toClient, QByteArray()));
}

void StallingProxy::close(Pipe *pipe)
{
    // Either socket can bring the connection here, so the list decides who is first: a Pipe no
    // longer in it is already gone and must not be touched.
    if (!m_pipes.removeOne(pipe))
        return;
    // Must come before abort(), whose disconnected signal would otherwise call close() again for
    // this Pipe.
    pipe->client->disconnect(this);
    pipe->server->disconnect(this);
    // What the server said last still reaches the client, late on a slow link.
    if (!pipe->held && !m_down)
        pass(pipe);
    pipe->server->abort();
    QTcpSocket *client = pipe->client;
    const auto end = [client] {
        client->disconnectFromHost();
        client->deleteLater();
    };
    // With an answer due at 180 and the clock at 100, the client is closed after 81 ms, just
    // behind that last write. If nothing was delayed, dueMs lies in the past and the client closes
    // at once.
    const qint64 waitMs = pipe->dueMs - m_clock.elapsed();
    if (waitMs > 0)
        QTimer::singleShot(int(waitMs) + 1, Qt::PreciseTimer, client, end);
    else
        end();
    delete pipe;
}
