/*
 * Serves prepared HTTP replies on the loopback address, among them stalled, held, repeated,
 * endless and dripping ones. Bytes from a connection gather in a buffer until parseRequest() finds
 * a whole request; answer() then picks the reply and writes it, passes it to stream() or drip(),
 * or parks the remainder in m_held for release(). All of this is driven by socket and timer
 * signals, so it needs a running event loop.
 */
#include "httptestserver.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default:  return "Status";
    }
}

// Parses one complete request from buffer; false while more bytes are needed.
bool parseRequest(const QByteArray &buffer, HttpTestServer::Request *request)
{
    const int headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return false;
    request->parseHead(buffer.left(headEnd));
    // A missing or non-numeric length reads as 0, so such a request is complete at its blank line.
    // With a head of 100 bytes and a length of 5, the buffer must hold 109 bytes.
    const int length = request->headers.value("content-length").toInt();
    const int bodyStart = headEnd + 4;
    if (buffer.size() - bodyStart < length)
        return false;
    request->body = buffer.mid(bodyStart, length);
    return true;
}

}

QByteArray HttpTestServer::Request::query() const
{
    const int mark = target.indexOf('?');
    return mark < 0 ? QByteArray() : target.mid(mark + 1);
}

void HttpTestServer::Request::parseHead(const QByteArray &head)
{
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes.
    // value() yields an empty array where a part is missing, so a malformed request line leaves
    // method or target empty.
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    method = requestLine.value(0);
    target = requestLine.value(1);
    headers.clear();
    for (int i = 1; i < lines.size(); ++i) {
        // Lines without a colon, or with nothing before it, are skipped. Names are stored in lower
        // case so that lookups such as "content-length" work however the client spelt them.
        const int colon = lines.at(i).indexOf(':');
        if (colon > 0)
            headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
}

HttpTestServer::HttpTestServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpTestServer::acceptConnections);
}

bool HttpTestServer::listen(quint16 port)
{
    // Port 0 lets the system choose a free port; url() asks the server for the actual one, so call
    // it after listening.
    return m_server.listen(QHostAddress::LocalHost, port);
}

QUrl HttpTestServer::url(const QByteArray &pathAndQuery) const
{
    return QUrl::fromEncoded("http://127.0.0.1:" + QByteArray::number(m_server.serverPort()) + pathAndQuery);
}

void HttpTestServer::setResponse(const QByteArray &path, const Response &response)
{
    m_responses.insert(path, response);
}

void HttpTestServer::acceptConnections()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Shared with the lambda below, so the bytes outlast this call. Each arrival parses the
        // whole buffer afresh into a new Request.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            Request request;
            if (!parseRequest(*buffer, &request))
                return;
            // One request per connection: whatever follows is not read.
            disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
            answer(socket, request);
        });
    }
}

void HttpTestServer::answer(QTcpSocket *socket, const Request &request)
{
    // Recorded before a reply is chosen, so stalled requests are in the list too.
    if (m_recording)
        m_requests.append(request);
    // A reply set for the path wins over the handler, and the handler over the default.
    const auto canned = m_responses.constFind(request.path());
    const Response response = canned != m_responses.cend() ? *canned
                            : m_handler                    ? m_handler(request)
                                                           : m_defaultResponse;
    // Nothing is written and the socket stays open, leaving the client to give up.
    if (response.stall)
        return;
    // The status line is fixed at 200 here, and the given bytes repeat after it without end; the
    // other reply fields, apart from dripMs, play no part.
    if (!response.endlessHead.isEmpty()) {
        socket->write("HTTP/1.1 200 OK\r\n");
        if (response.dripMs > 0)
            drip(socket, response.endlessHead, response.dripMs);
        else
            stream(socket, response.endlessHead, -1);
        return;
    }

    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
                      + reasonPhrase(response.status) + "\r\n"
                      + "Content-Type: " + response.contentType + "\r\n";
    if (!response.contentEncoding.isEmpty())
        head += "Content-Encoding: " + response.contentEncoding + "\r\n";
    // A dripped reply gets neither header, as drip() sends bare bytes without end. Otherwise the
    // length covers all repeats: 1000 bytes with repeat 3 announce 3000, and a repeat of 0 counts
    // as 1.
    if (response.endless && response.dripMs <= 0)
        head += "Transfer-Encoding: chunked\r\n";
    else if (response.announceLength && response.dripMs <= 0)
        head += "Content-Length: " + QByteArray::number(response.body.size() * qMax<qint64>(1, response.repeat)) + "\r\n";
    head += "Connection: close\r\n\r\n";

    if (response.dripMs > 0) {
        socket->write(head);
        drip(socket, response.body.isEmpty() ? QByteArray(" ") : response.body, response.dripMs);
        return;
    }
    // An endless body goes out as the same chunk over and over, 26 bytes being headed "1a"; the
    // closing zero chunk never comes. A repeated body is sent bare, and stream() closes after the
    // last copy.
    if (response.endless || response.repeat > 1) {
        socket->write(head);
        if (response.endless)
            stream(socket, QByteArray::number(response.body.size(), 16) + "\r\n" + response.body + "\r\n", -1);
        else
            stream(socket, response.body, response.repeat);
        return;
    }

    // A negative holdAfter turns holding off, and 0 sends the head alone. A value beyond the body
    // sends all of it, yet the connection still stays open until release().
    if (response.holdAfter >= 0) {
        const int sent = qMin(response.holdAfter, response.body.size());
        socket->write(head + response.body.left(sent));
        m_held.append({socket, request.path(), response.body.mid(sent)});
        return;
    }
    socket->write(head + response.body);
    socket->disconnectFromHost();
}

void HttpTestServer::stream(QTcpSocket *socket, const QByteArray &piece, qint64 count)
{
    // Little is queued at a time, so the server's memory stays small however
    // much it sends.
    auto left = std::make_shared<qint64>(count);
    // The counter is shared because connect() keeps its own copy of this lambda. A negative count
    // never reaches 0 and so runs until the socket goes. With a piece of 1000 bytes, writing
    // pauses once 2000 are queued and resumes on bytesWritten.
    auto feed = [socket, piece, left] {
        while (*left != 0 && socket->bytesToWrite() < 2 * piece.size()) {
            socket->write(piece);
            if (*left > 0 && --*left == 0)
                socket->disconnectFromHost();
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, feed);
    // The first call must be made by hand: bytesWritten fires only after something was sent.
    feed();
}

void HttpTestServer::drip(QTcpSocket *socket, const QByteArray &body, int intervalMs)
{
    // As a child of the socket, the timer is destroyed with it, which is what ends the drip. The
    // body must not be empty, since the position wraps by its size: "ab" sends a, b, a and so on.
    auto *timer = new QTimer(socket);
    auto next = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, socket, [socket, body, next] {
        socket->write(body.mid(*next, 1));
        *next = (*next + 1) % body.size();
    });
    timer->start(intervalMs);
}

void HttpTestServer::release(const QByteArray &path)
{
    // Frees all replies held for this path at the time of the call; later requests are held anew.
    // erase() returns the next entry, so only the skipping branch advances the iterator.
    for (auto it = m_held.begin(); it != m_held.end();) {
        if (it->path != path) {
            ++it;
            continue;
        }
        if (it->socket) {
            it->socket->write(it->rest);
            it->socket->disconnectFromHost();
        }
        it = m_held.erase(it);
    }
}
