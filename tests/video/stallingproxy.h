#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QElapsedTimer>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A TCP relay in front of a server, standing for a congested link: every
// connection goes through to the server, except a request that holds a
// marker, which is held (with whatever follows on its connection) until its
// client gives up on it; or, while the link is down, everything both ways.
// On a slow link every answer comes late, each by its own time.
class StallingProxy : public QObject
{
    Q_OBJECT

public:
    StallingProxy(const QHostAddress &address, quint16 serverPort);
    ~StallingProxy() override;

    // The server's URL with this relay in its place.
    QUrl url(const QUrl &server) const;
    bool isListening() const { return m_listener.isListening(); }

    // The next request whose bytes hold marker never reaches the server.
    void stallNext(const QByteArray &marker);
    // Down: nothing passes either way, and nothing is refused.
    void setDown(bool down);
    // What the server sends reaches the client between minMs and maxMs
    // later, in order on each connection.
    void setAnswerDelay(int minMs, int maxMs);

signals:
    // The client closed the connection of a held request: it gave up on it.
    void gaveUp();

private:
    struct Pipe
    {
        QTcpSocket *client = nullptr;
        QTcpSocket *server = nullptr;
        QByteArray  toServer;     // not yet passed on
        QByteArray  toClient;
        bool        held = false; // a stalled request: nothing more passes
        qint64      dueMs = 0;    // when its last delayed answer reaches the client
    };

    void accept();
    void pass(Pipe *pipe);
    void close(Pipe *pipe);
    void answerLater(Pipe *pipe);

    QTcpServer     m_listener;
    QHostAddress   m_address;
    quint16        m_serverPort;
    QByteArray     m_marker;
    bool           m_down = false;
    int            m_delayMinMs = 0;
    int            m_delayMaxMs = 0;
    QElapsedTimer  m_clock;
    QList<Pipe *>  m_pipes;
};
