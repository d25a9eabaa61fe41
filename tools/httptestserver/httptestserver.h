#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A small HTTP/1.1 server on loopback for tests: canned responses by path,
// every request recorded, and knobs to hold a response half-sent or to leave a
// request unanswered. Each answer closes its connection, so a body without a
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
    };

    struct Response {
        int        status         = 200;
        QByteArray body;
        QByteArray contentType    = "application/octet-stream";
        bool       announceLength = true;  // false: no Content-Length header
        int        holdAfter      = -1;    // >= 0: send the head and this many body bytes, then wait for release()
        bool       stall          = false; // read the request, never answer
    };

    explicit HttpTestServer(QObject *parent = nullptr);

    bool listen();
    // An http URL on this server; pathAndQuery is taken as written (already encoded).
    QUrl url(const QByteArray &pathAndQuery) const;

    // Responses by request path (the encoded path without the query).
    void setResponse(const QByteArray &path, const Response &response);
    // The answer for paths without their own response; 404 without body unless set.
    void setDefaultResponse(const Response &response) { m_defaultResponse = response; }

    QList<Request> requests() const { return m_requests; }

    // Sends the rest of every held response for path and closes its connection.
    void release(const QByteArray &path);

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
    QList<Request>               m_requests;
    QList<Held>                  m_held;
};
