#include "janussession.h"

#include "boundedreply.h"

#include "janustoken.h"
#include "webrtcpeer.h"

#include <QDateTime>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcJanus, "movra.media.janus")

namespace media {

namespace {

// The server drops a session it has not heard of for its session time-out
// (10 s in ours); a pending long poll does not count. Often enough that a
// robot whose network pauses for some seconds keeps its session.
constexpr int keepaliveMs = 2000;
// A request or poll without an answer goes again after this pause: soon for a
// link that recovers, and no busy loop on one that fails at once.
constexpr int resendMs = 1000;
// Janus's own default: how long a server that does not say its session
// time-out (or never drops sessions) is waited for before the session counts
// as gone.
constexpr int defaultSessionTimeoutS = 60;
// A server that names a longer time-out is not waited for longer: the
// operator would sit before a still picture all that time.
constexpr int maxSessionTimeoutS = 600;
// Qt opens at most six connections to a server; the long poll holds one and
// the question for the session time-out may hold another. The requests keep
// to the other four, so none of them waits for a connection once sent.
constexpr int maxRequestsInFlight = 4;
// API tokens are minted for each request and live this long.
constexpr qint64 tokenLifetimeS = 300;

// The largest answer is a long poll's batch of up to 10 events (maxev), a few
// of them with an SDP of some KB: about 100 KB. Ten times that leaves room
// for long SDPs and candidates, and keeps what a broken or hostile server
// sends from piling up in memory.
constexpr qint64 maxReplyBytes = 1024 * 1024;

QNetworkRequest jsonRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    BoundedReply::prepare(&request);
    return request;
}

} // namespace

bool JanusSession::isAcceptableServer(const QUrl &server)
{
    if (!server.isValid() || server.host().isEmpty())
        return false;
    if (server.scheme() == QLatin1String("https"))
        return true;
    return server.scheme() == QLatin1String("http") && !localAddressOf(server).isEmpty();
}

QString JanusSession::localAddressOf(const QUrl &server)
{
    const QHostAddress host(server.host());
    if (server.host() == QLatin1String("localhost") || host.isLoopback())
        return QStringLiteral("127.0.0.1");
    // Where user namespaces are refused, the tests' and the try-out's Janus
    // offers media on an interface of this machine.
    if (!host.isNull() && QNetworkInterface::allAddresses().contains(host))
        return host.toString();
    return QString();
}

QJsonObject JanusSession::pluginData(const QJsonObject &message)
{
    return message.value(QLatin1String("plugindata")).toObject().value(QLatin1String("data")).toObject();
}

quint64 JanusSession::idOf(const QJsonValue &value, quint64 largest)
{
    const double number = value.toDouble(0);
    if (!value.isDouble() || !(number >= 1 && number <= double(largest)) || std::floor(number) != number)
        return 0;
    return quint64(number);
}

int JanusSession::errorOf(const QJsonObject &message)
{
    if (message.value(QLatin1String("janus")).toString() == QLatin1String("error"))
        return message.value(QLatin1String("error")).toObject().value(QLatin1String("code")).toInt(-1);
    return pluginData(message).value(QLatin1String("error_code")).toInt(0);
}

JanusSession::JanusSession(const QUrl &server, const QByteArray &secret, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_secret(secret)
    , m_network(new QNetworkAccessManager(this))
{
    // A proxy of the environment has no business between us and our server.
    m_network->setProxy(QNetworkProxy::NoProxy);
    m_keepalive.setInterval(keepaliveMs);
    connect(&m_keepalive, &QTimer::timeout, this, [this] {
        post(sessionUrl(), QJsonObject{{QStringLiteral("janus"), QStringLiteral("keepalive")}}, nullptr,
             Unanswered::LetGo);
    });
    m_silence.setSingleShot(true);
    m_silence.setInterval(defaultSessionTimeoutS * 1000);
    connect(&m_silence, &QTimer::timeout, this, [this] {
        qCWarning(lcJanus) << "nothing came from the server for its session time-out of"
                           << m_silence.interval() / 1000 << "s";
        fail();
    });
}

JanusSession::~JanusSession()
{
    if (m_poll) {
        m_poll->disconnect(this);
        m_poll->abort();
    }
}

void JanusSession::close(std::function<void()> done)
{
    // Whoever waits for an earlier answer is gone by now.
    ++m_epoch;
    m_pending.clear();
    m_waiting.clear();
    m_keepalive.stop();
    m_silence.stop();
    if (!m_session || m_lost) {
        done();
        return;
    }
    // The server detaches every handle: the room sees our feeds leave at once.
    post(sessionUrl(), QJsonObject{{QStringLiteral("janus"), QStringLiteral("destroy")}},
         [done](const QJsonObject &) { done(); }, Unanswered::Fail);
}

QByteArray JanusSession::token() const
{
    return JanusToken::api(m_secret, QDateTime::currentSecsSinceEpoch() + tokenLifetimeS);
}

QUrl JanusSession::sessionUrl() const
{
    QUrl url = m_server;
    url.setPath(m_server.path() + QLatin1Char('/') + QString::number(m_session));
    return url;
}

void JanusSession::bound(QNetworkReply *reply, int deadlineMs, const char *deadlineName)
{
    new BoundedReply(reply, maxReplyBytes, "maxReplyBytes", deadlineMs, deadlineName);
}

// One past maxReplyBytes or compressed loses the session: a server that sends
// such a thing sends it again. One past its deadline (a byte at a time trips
// no time-out on silence) is late, as one that never came.
QByteArray JanusSession::answerOf(QNetworkReply *reply)
{
    BoundedReply *bounded = BoundedReply::of(reply);
    bounded->drain();
    if (bounded->refused() && !bounded->late()) {
        qCWarning(lcJanus) << "answerOf: an answer no Janus sends; the session is lost";
        fail();
    }
    return reply->error() == QNetworkReply::NoError && !bounded->refused() ? bounded->body() : QByteArray();
}

QString JanusSession::nextTransaction()
{
    return QStringLiteral("m%1").arg(++m_transactions);
}

void JanusSession::post(const QUrl &url, QJsonObject request, Reply reply, Unanswered unanswered)
{
    if (m_lost)
        return;
    const QString transaction = nextTransaction();
    request.insert(QStringLiteral("transaction"), transaction);
    // Waiting before it is sent: the long poll may bring the answer before the
    // server's acknowledgement of the request arrives.
    if (reply)
        m_pending.insert(transaction, reply);
    send(url, request, unanswered);
}

// A keepalive that still waits stands for the next one. A session
// description or a candidate goes before the rest: a peer connection is
// waiting for it, and gives up after some seconds of ICE checks unanswered.
void JanusSession::send(const QUrl &url, QJsonObject request, Unanswered unanswered)
{
    if (unanswered == Unanswered::LetGo
        && std::any_of(m_waiting.cbegin(), m_waiting.cend(),
                       [](const Outgoing &waiting) { return waiting.unanswered == Unanswered::LetGo; }))
        return;
    const auto urgent = [](const QJsonObject &waiting) {
        return waiting.contains(QLatin1String("jsep"))
            || waiting.value(QLatin1String("janus")).toString() == QLatin1String("trickle");
    };
    const auto at = urgent(request) ? std::find_if(m_waiting.begin(), m_waiting.end(),
                                                   [&](const Outgoing &waiting) { return !urgent(waiting.request); })
                                    : m_waiting.end();
    m_waiting.insert(at, Outgoing{url, std::move(request), unanswered});
    sendWaiting();
}

void JanusSession::sendWaiting()
{
    while (m_inFlight < maxRequestsInFlight && !m_waiting.isEmpty() && !m_lost)
        transmit(m_waiting.takeFirst());
}

// A request sent again keeps its transaction: whichever answer comes first is
// the one its reply hears. The token is of the moment it goes.
void JanusSession::transmit(const Outgoing &outgoing)
{
    const QUrl url = outgoing.url;
    const Unanswered unanswered = outgoing.unanswered;
    QJsonObject request = outgoing.request;
    request.insert(QStringLiteral("token"), QString::fromLatin1(token()));
    QNetworkReply *answer = m_network->post(jsonRequest(url),
                                            QJsonDocument(request).toJson(QJsonDocument::Compact));
    bound(answer, m_timings.requestDeadlineMs, "requestDeadlineMs");
    ++m_inFlight;
    connect(answer, &QNetworkReply::finished, this, [=, epoch = m_epoch] {
        answer->deleteLater();
        --m_inFlight;
        // After this answer is handled, whatever it queued included.
        QTimer::singleShot(0, this, [this] { sendWaiting(); });
        if (epoch != m_epoch || m_lost)
            return;
        QJsonObject message = QJsonDocument::fromJson(answerOf(answer)).object();
        if (m_lost)
            return;
        // Nothing listens on the server's port: the server, and every session it held, is gone.
        const bool refused = answer->error() == QNetworkReply::ConnectionRefusedError;
        if (answer->error() != QNetworkReply::NoError || message.isEmpty()) {
            qCWarning(lcJanus) << "post: no answer from the server:" << answer->error();
            if (unanswered == Unanswered::SendAgain && !refused) {
                QTimer::singleShot(resendMs, this, [=] {
                    if (epoch == m_epoch && !m_lost)
                        send(url, request, unanswered);
                });
                return;
            }
            if (unanswered == Unanswered::LetGo && !refused)
                return;
            message = QJsonObject{{QStringLiteral("janus"), QStringLiteral("error")},
                                  {QStringLiteral("error"), QJsonObject{{QStringLiteral("code"), 0}}}};
        } else {
            heard();
        }
        const QString kind = message.value(QLatin1String("janus")).toString();
        if (kind == QLatin1String("ack"))
            return;   // the answer comes as an event
        if (kind == QLatin1String("error"))
            qCWarning(lcJanus) << "post: refused with" << errorOf(message);
        const Reply reply = m_pending.take(request.value(QLatin1String("transaction")).toString());
        if (reply)
            reply(message);
        // 458: the server forgot the session (it timed out or restarted).
        if ((m_session && refused) || errorOf(message) == 458)
            fail();
    });
}

// The server's own session time-out bounds how long it may stay silent.
void JanusSession::askSessionTimeout()
{
    QUrl url = m_server;
    url.setPath(m_server.path() + QStringLiteral("/info"));
    QNetworkReply *answer = m_network->get(jsonRequest(url));
    bound(answer, m_timings.requestDeadlineMs, "requestDeadlineMs");
    connect(answer, &QNetworkReply::finished, this, [this, answer] {
        answer->deleteLater();
        if (m_lost)
            return;
        const QJsonObject info = QJsonDocument::fromJson(answerOf(answer)).object();
        if (info.isEmpty() || m_lost)
            return;
        heard();
        const int seconds = info.value(QLatin1String("session-timeout")).toInt(0);
        if (seconds > maxSessionTimeoutS)
            qCInfo(lcJanus) << "askSessionTimeout: the server's session time-out is past" << maxSessionTimeoutS << "s";
        else if (seconds > 0)
            m_silence.setInterval(seconds * 1000);
    });
}

// From the session's creation until it is closed or lost.
void JanusSession::heard()
{
    if (m_silence.isActive())
        m_silence.start();
}

void JanusSession::create(std::function<void(bool ok, int code)> done)
{
    m_silence.start();
    askSessionTimeout();
    post(m_server, QJsonObject{{QStringLiteral("janus"), QStringLiteral("create")}},
         [this, done](const QJsonObject &message) {
        const quint64 id = idOf(message.value(QLatin1String("data")).toObject().value(QLatin1String("id")));
        if (message.value(QLatin1String("janus")).toString() != QLatin1String("success") || id == 0) {
            done(false, errorOf(message));
            return;
        }
        m_session = id;
        m_keepalive.start();
        poll();
        done(true, 0);
    });
}

void JanusSession::attach(std::function<void(quint64 handle)> done)
{
    post(sessionUrl(), QJsonObject{{QStringLiteral("janus"), QStringLiteral("attach")},
                                   {QStringLiteral("plugin"), QStringLiteral("janus.plugin.videoroom")}},
         [done](const QJsonObject &message) {
        done(idOf(message.value(QLatin1String("data")).toObject().value(QLatin1String("id"))));
    });
}

void JanusSession::message(quint64 handle, const QJsonObject &body, const QJsonObject &jsep, Reply reply)
{
    QJsonObject request{{QStringLiteral("janus"), QStringLiteral("message")}, {QStringLiteral("body"), body}};
    if (!jsep.isEmpty())
        request.insert(QStringLiteral("jsep"), jsep);
    QUrl url = sessionUrl();
    url.setPath(url.path() + QLatin1Char('/') + QString::number(handle));
    post(url, request, reply ? reply : [](const QJsonObject &) {});
}

void JanusSession::joinRoom(quint64 handle, const QJsonObject &join, const QByteArray &adminKey, Reply reply)
{
    message(handle, join, QJsonObject(), [=](const QJsonObject &answer) {
        constexpr int noSuchRoom = 426;
        constexpr int roomExists = 427;
        if (errorOf(answer) != noSuchRoom || adminKey.isEmpty()) {
            reply(answer);
            return;
        }
        const QJsonObject create{{QStringLiteral("request"), QStringLiteral("create")},
                                 {QStringLiteral("room"), join.value(QLatin1String("room"))},
                                 {QStringLiteral("admin_key"), QString::fromLatin1(adminKey)},
                                 {QStringLiteral("signed_tokens"), true},
                                 {QStringLiteral("is_private"), true},
                                 {QStringLiteral("publishers"), roomPublishers},
                                 {QStringLiteral("videocodec"), QStringLiteral("vp8,h264")},
                                 {QStringLiteral("audiocodec"), QStringLiteral("opus")}};
        message(handle, create, QJsonObject(), [=](const QJsonObject &created) {
            const int code = errorOf(created);
            if (code != 0 && code != roomExists) {
                reply(created);
                return;
            }
            // Without the admin key this time: a room that vanished again is an error.
            joinRoom(handle, join, QByteArray(), reply);
        });
    });
}

void JanusSession::trickleFrom(WebRtcPeer *peer, quint64 handle)
{
    connect(peer, &WebRtcPeer::localCandidate, this, [this, handle](int mline, const QString &candidate) {
        trickle(handle, QJsonObject{{QStringLiteral("candidate"), candidate}, {QStringLiteral("sdpMLineIndex"), mline}});
    });
    connect(peer, &WebRtcPeer::gatheringDone, this, [this, handle] {
        trickle(handle, QJsonObject{{QStringLiteral("completed"), true}});
    });
}

void JanusSession::trickle(quint64 handle, const QJsonObject &candidate)
{
    QUrl url = sessionUrl();
    url.setPath(url.path() + QLatin1Char('/') + QString::number(handle));
    post(url, QJsonObject{{QStringLiteral("janus"), QStringLiteral("trickle")},
                          {QStringLiteral("candidate"), candidate}}, nullptr);
}

void JanusSession::detach(quint64 handle)
{
    QUrl url = sessionUrl();
    url.setPath(url.path() + QLatin1Char('/') + QString::number(handle));
    post(url, QJsonObject{{QStringLiteral("janus"), QStringLiteral("detach")}}, nullptr);
}

void JanusSession::poll()
{
    if (m_lost)
        return;
    QUrl url = sessionUrl();
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("maxev"), QStringLiteral("10"));
    // The token holds + / =, which a query must carry escaped.
    query.addQueryItem(QStringLiteral("token"), QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(token()))));
    url.setQuery(query);
    m_poll = m_network->get(jsonRequest(url));
    QNetworkReply *reply = m_poll;
    bound(reply, m_timings.pollDeadlineMs, "pollDeadlineMs");
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onPolled(reply); });
}

void JanusSession::onPolled(QNetworkReply *reply)
{
    reply->deleteLater();
    m_poll = nullptr;
    if (m_lost)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(answerOf(reply));
    if (m_lost)
        return;
    if (reply->error() == QNetworkReply::ConnectionRefusedError) {
        qCWarning(lcJanus) << "onPolled: the server went away";
        fail();
        return;
    }
    if (reply->error() != QNetworkReply::NoError || document.isNull()) {
        qCWarning(lcJanus) << "onPolled: no answer from the server:" << reply->error();
        QTimer::singleShot(resendMs, this, [this, epoch = m_epoch] {
            if (epoch == m_epoch && !m_poll)
                poll();
        });
        return;
    }
    heard();
    const QJsonArray messages = document.isArray() ? document.array() : QJsonArray{document.object()};
    for (const QJsonValue &message : messages) {
        dispatch(message.toObject());
        if (m_lost)
            return;
    }
    poll();
}

void JanusSession::dispatch(const QJsonObject &message)
{
    const QString kind = message.value(QLatin1String("janus")).toString();
    if (kind == QLatin1String("keepalive"))
        return;
    if (kind == QLatin1String("error") && errorOf(message) == 458) {
        fail();
        return;
    }
    const auto waiting = m_pending.find(message.value(QLatin1String("transaction")).toString());
    if (kind == QLatin1String("event") && waiting != m_pending.end()) {
        const Reply reply = waiting.value();
        m_pending.erase(waiting);
        reply(message);
        return;
    }
    emit event(idOf(message.value(QLatin1String("sender"))), message);
}

void JanusSession::fail()
{
    if (m_lost)
        return;
    m_lost = true;
    m_keepalive.stop();
    m_silence.stop();
    m_pending.clear();
    m_waiting.clear();
    emit lost();
}

} // namespace media
