#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

// A small HTTP/1.1 server on loopback for tests: canned responses by path,
// every request recorded, and knobs to hold a response half-sent or to leave a
// request unanswered, bodies that drip a byte at a time, and bodies too large to hold (repeated or endless, sent
// as they are taken). Each answer closes its connection, so a body without a
// Content-Length simply ends with the connection.
class HttpTestServer : public QObject
{
    Q_OBJECT

public:
    struct Request {
        QByteArray                     method;
        QByteArray                     target;   // path and query as sent
        QHash<QByteArray, QByteArray>  headers;  // names in lower case
        QByteArray                     body;

        QByteArray path() const { return target.split('?').first(); }
        QByteArray query() const;

        // Fills method, target and headers from a request head (the lines
        // before the blank line).
        void parseHead(const QByteArray &head);
    };

    struct Response {
        int        status         = 200;
        QByteArray body;
        QByteArray contentType    = "application/octet-stream";
        bool       announceLength = true;  // false: no Content-Length header
        int        holdAfter      = -1;    // >= 0: send the head and this many body bytes, then wait for release()
        bool       stall          = false; // read the request, never answer
        QByteArray contentEncoding = {};   // e.g. "gzip": the body is sent as it is, with this header
        qint64     repeat         = 1;     // > 1: the body this many times over, sent as the client takes it
        bool       endless        = false; // chunked, the body over and over until the client leaves
        int        dripMs         = 0;     // > 0: no length, then one byte of the body every dripMs, over and over
        QByteArray endlessHead    = {};    // not empty: the status line, then this header line over and over
                                           // (a byte every dripMs when set, else as the client takes them)
    };

    // Answers computed per request, for servers with state of their own.
    using Handler = std::function<Response(const Request &)>;

    explicit HttpTestServer(QObject *parent = nullptr);

    // On 127.0.0.1; port 0 takes a free one.
    bool listen(quint16 port = 0);
    // An http URL on this server; pathAndQuery is taken as written (already encoded).
    QUrl url(const QByteArray &pathAndQuery) const;

    // Responses by request path (the encoded path without the query).
    void setResponse(const QByteArray &path, const Response &response);
    // The answer for paths without their own response: the handler's when there
    // is one, else this default (404 without body unless set).
    void setDefaultResponse(const Response &response) { m_defaultResponse = response; }
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // Off: requests are no longer kept (a long-running server).
    void setRecording(bool on) { m_recording = on; }

    QList<Request> requests() const { return m_requests; }

    // Sends the rest of every held response for path and closes its connection.
    void release(const QByteArray &path);

    // For servers that write their own heads: writes piece count times (< 0:
    // for ever) as the socket drains, then closes.
    static void stream(QTcpSocket *socket, const QByteArray &piece, qint64 count);
    // Writes one byte of body every intervalMs, cycling, until the client leaves.
    static void drip(QTcpSocket *socket, const QByteArray &body, int intervalMs);

private:
    struct Held {
        QPointer<QTcpSocket> socket;
        QByteArray           path;
        QByteArray           rest;
    };

    void acceptConnections();
    void answer(QTcpSocket *socket, const Request &request);

    QTcpServer                   m_server;
    QHash<QByteArray, Response>  m_responses;
    Response                     m_defaultResponse = {404, {}, "text/plain"};
    Handler                      m_handler;
    bool                         m_recording = true;
    QList<Request>               m_requests;
    QList<Held>                  m_held;
};
