#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace media {

class WebRtcPeer;

// One session with a Janus server over its HTTP API: plugin handles, requests
// with their transactions, the long poll that brings the server's events and
// the keepalives without which the server drops the session. Every request
// carries an API token minted from the secret. Lives in one thread; its
// callbacks and signals come there.
//
// Requests wait in a queue of ours and go out a few at a time, so that each
// has a connection of its own the moment it goes: its deadline counts from
// then, not from a wait in Qt's queue behind slow answers to the others.
// A late answer is no loss: on a congested link one request may take longer
// than its time-out while the others get through. Such a request goes again
// (the next keepalive stands for a keepalive). The session is lost only when
// the server says so (it forgot the session), when nothing listens on its
// port any more, when nothing at all came from it for its session time-out,
// after which it has dropped the session anyway, or when it sent an answer
// no Janus sends (past the bound, or compressed).
class JanusSession : public QObject
{
    Q_OBJECT

public:
    // A request's outcome: the server's answer to it (a plugin's synchronous
    // "success" or its "event" with the same transaction) or an "error".
    using Reply = std::function<void(const QJsonObject &message)>;

    // How long a request or a long poll may take in all; tests shorten them,
    // the product keeps these.
    struct Timings {
        // A Janus answer is a few KB sent at once: one not done by then is
        // late, and goes again.
        int requestDeadlineMs = 10000;
        // The server answers a long poll within its long-poll time (30 s),
        // with a keepalive at worst; the rest is slack for a slow link.
        int pollDeadlineMs = 45000;
    };

    // TLS, unless the server is on this machine: what goes to one of its own
    // addresses never leaves it.
    static bool isAcceptableServer(const QUrl &server);
    // For a server on this machine, the address our ICE candidates must be
    // on (127.0.0.1 for its loopback); empty for a server elsewhere.
    static QString localAddressOf(const QUrl &server);
    // The plugin's answer inside a message, and its error code (0 for none).
    static QJsonObject pluginData(const QJsonObject &message);
    static int errorOf(const QJsonObject &message);
    // Janus draws session and handle ids below 2^53, the integers a JSON
    // number holds exactly.
    static constexpr quint64 maxId = quint64(1) << 53;
    // An id the server sent (a session's, a handle's, a feed's): a JSON
    // number that is a whole number from 1 to largest; 0 for anything else
    // (text, fractions, negatives, numbers past largest), which no cast may
    // turn into an id.
    static quint64 idOf(const QJsonValue &value, quint64 largest = maxId);
    // The rooms we make hold this many publishers at most: a page's nine
    // robots and the operators who call them, with room to spare.
    static constexpr int roomPublishers = 32;

    JanusSession(const QUrl &server, const QByteArray &secret, QObject *parent = nullptr);
    ~JanusSession() override;

    // Test-only: shorter deadlines. Call before create().
    void setTimingsForTests(const Timings &timings) { m_timings = timings; }

    // ok false with the server's error code, or 0 when it could not be reached.
    void create(std::function<void(bool ok, int code)> done);
    // The new handle of the VideoRoom plugin, 0 on failure.
    void attach(std::function<void(quint64 handle)> done);
    void message(quint64 handle, const QJsonObject &body, const QJsonObject &jsep, Reply reply);
    // Joins a VideoRoom room with the request given, making the room first
    // when it does not exist yet (with the admin key; rooms check signed
    // tokens at every join). The reply is the join's.
    void joinRoom(quint64 handle, const QJsonObject &join, const QByteArray &adminKey, Reply reply);
    // The peer connection's ICE candidates go to the handle as they come,
    // then the end of them.
    void trickleFrom(WebRtcPeer *peer, quint64 handle);
    void detach(quint64 handle);
    // Ends the session on the server; done once it answered or failed.
    void close(std::function<void()> done);

signals:
    // Whatever the server says of a handle that answers no request of ours.
    void event(quint64 handle, const QJsonObject &message);
    // The server can no longer be reached, or forgot the session.
    void lost();

private:
    // What becomes of a request that got no answer.
    enum class Unanswered {
        SendAgain,   // it goes again until it is answered or the session is lost
        LetGo,       // a keepalive: the next one stands for it
        Fail,        // the reply hears of an error at once
    };

    struct Outgoing
    {
        QUrl        url;
        QJsonObject request;
        Unanswered  unanswered;
    };

    void post(const QUrl &url, QJsonObject request, Reply reply, Unanswered unanswered = Unanswered::SendAgain);
    // Queues the request; sendWaiting() sends it once a connection is free.
    void send(const QUrl &url, QJsonObject request, Unanswered unanswered);
    void sendWaiting();
    void transmit(const Outgoing &outgoing);
    // Reads the reply under the answers' bound and the given deadline.
    void bound(QNetworkReply *reply, int deadlineMs, const char *deadlineName);
    // Its body once finished; empty unless it came whole and in time.
    QByteArray answerOf(QNetworkReply *reply);
    void askSessionTimeout();
    void heard();
    void trickle(quint64 handle, const QJsonObject &candidate);
    void poll();
    void onPolled(QNetworkReply *reply);
    void dispatch(const QJsonObject &message);
    void fail();
    QByteArray token() const;
    QUrl sessionUrl() const;
    QString nextTransaction();

    const QUrl              m_server;
    const QByteArray        m_secret;
    QNetworkAccessManager  *m_network = nullptr;
    QNetworkReply          *m_poll = nullptr;
    Timings                 m_timings;
    QTimer                  m_keepalive;
    QTimer                  m_silence;     // nothing came from the server for its session time-out
    quint64                 m_session = 0;
    quint64                 m_transactions = 0;
    QHash<QString, Reply>   m_pending;   // transaction -> whoever waits for its event
    QList<Outgoing>         m_waiting;   // not sent yet, in order
    int                     m_inFlight = 0;
    bool                    m_lost = false;
    int                     m_epoch = 0;   // close() starts a new one
};

} // namespace media
