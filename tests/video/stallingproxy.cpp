#include "stallingproxy.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include <utility>

StallingProxy::StallingProxy(const QHostAddress &address, quint16 serverPort)
    : m_address(address)
    , m_serverPort(serverPort)
{
    m_listener.setProxy(QNetworkProxy::NoProxy);
    connect(&m_listener, &QTcpServer::newConnection, this, &StallingProxy::accept);
    m_listener.listen(address);
}

StallingProxy::~StallingProxy()
{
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
    if (!down) {
        for (Pipe *pipe : m_pipes)
            pass(pipe);
    }
}

void StallingProxy::accept()
{
    while (QTcpSocket *client = m_listener.nextPendingConnection()) {
        auto *pipe = new Pipe;
        pipe->client = client;
        pipe->server = new QTcpSocket(client);
        pipe->server->setProxy(QNetworkProxy::NoProxy);
        m_pipes.append(pipe);
        connect(client, &QTcpSocket::readyRead, this, [this, pipe] {
            const QByteArray bytes = pipe->client->readAll();
            if (!m_marker.isEmpty() && bytes.contains(m_marker)) {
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
    if (!pipe->toClient.isEmpty())
        pipe->client->write(std::exchange(pipe->toClient, QByteArray()));
}

void StallingProxy::close(Pipe *pipe)
{
    if (!m_pipes.removeOne(pipe))
        return;
    pipe->client->disconnect(this);
    pipe->server->disconnect(this);
    // What the server said last still reaches the client.
    if (!pipe->held && !m_down && !pipe->toClient.isEmpty())
        pipe->client->write(pipe->toClient);
    pipe->client->disconnectFromHost();
    pipe->server->abort();
    pipe->client->deleteLater();
    delete pipe;
}
