/*
 * Joins a channel's room as a publisher and streams a synthetic camera into it. Starting is a
 * chain of asynchronous steps, each begun in the answer to the one before: session, handle, join,
 * peer connection, then the offer and its answer. A step that fails goes to fail(); that, stop()
 * and the destructor meet in end(), which clears the camera, peer and session so that start() can
 * run anew.
 */
#include "januspublisher.h"

#include "janussession.h"
#include "janustoken.h"
#include "webrtcpeer.h"

#include <QDateTime>
#include <QJsonObject>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcJanusPublisher, "movra.media.janus.publisher")

namespace media {

namespace {

// Seconds, added to the current time when the join is built; a join that is sent again carries the
// same token.
constexpr qint64 roomTokenLifetimeS = 600;

} // namespace

JanusPublisher::JanusPublisher(const QUrl &server, const QByteArray &tokenSecret, const QString &channel,
                               quint32 uid, const SyntheticVideo &video, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_secret(tokenSecret)
    , m_channel(channel)
    , m_uid(uid)
    , m_video(video)
    , m_camera(uid, video)
{
}

JanusPublisher::~JanusPublisher()
{
    end(true);
}

void JanusPublisher::start()
{
    // A second call while a session exists changes nothing.
    if (m_session)
        return;
    // Plain http passes only for a server on this machine. The refusal is emitted from within
    // start(), so listeners must be connected before the call.
    if (!JanusSession::isAcceptableServer(m_server) || m_secret.isEmpty()) {
        fail(0);
        return;
    }
    m_session = new JanusSession(m_server, m_secret, this);
    connect(m_session, &JanusSession::lost, this, [this] { fail(0); });
    m_session->create([this](bool ok, int code) {
        if (!ok) {
            fail(code);
            return;
        }
        m_session->attach([this](quint64 handle) {
            // Zero means the answer held no usable id, whatever error it named, hence code 0.
            if (!handle) {
                fail(0);
                return;
            }
            m_handle = handle;
            const quint64 room = JanusToken::roomOf(m_channel.toUtf8());
            const qint64 expiry = QDateTime::currentSecsSinceEpoch() + roomTokenLifetimeS;
            // JSON numbers are doubles here, which hold a 32-bit uid exactly.
            const QJsonObject join{{QStringLiteral("request"), QStringLiteral("join")},
                                   {QStringLiteral("ptype"), QStringLiteral("publisher")},
                                   {QStringLiteral("room"), double(room)},
                                   {QStringLiteral("id"), double(m_uid)},
                                   {QStringLiteral("display"), QStringLiteral("robot")},
                                   {QStringLiteral("token"),
                                    QString::fromLatin1(JanusToken::room(m_secret, expiry, room))}};
            // The admin key lets the session create a room the server does not know (426) and join
            // again; other errors arrive here.
            m_session->joinRoom(handle, join, JanusToken::adminKey(m_secret), [this](const QJsonObject &answer) {
                const int code = JanusSession::errorOf(answer);
                if (code) {
                    fail(code);
                    return;
                }
                publish();
            });
        });
    });
}

// The camera runs once the peer connection exists; the offer goes with "configure".
void JanusPublisher::publish()
{
    m_peer = new WebRtcPeer(WebRtcPeer::Send, JanusSession::localAddressOf(m_server), m_video, this);
    if (!m_peer->isValid()) {
        fail(0);
        return;
    }
    connect(m_peer, &WebRtcPeer::localDescription, this, [this](const QString &type, const QByteArray &sdp) {
        m_session->message(m_handle, QJsonObject{{QStringLiteral("request"), QStringLiteral("configure")},
                                                 {QStringLiteral("audio"), true},
                                                 {QStringLiteral("video"), true}},
                           QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("sdp"), QString::fromUtf8(sdp)}},
                           [this](const QJsonObject &answer) {
            const QJsonObject jsep = answer.value(QLatin1String("jsep")).toObject();
            // An answer with neither an error nor a session description fails as well, with code
            // 0.
            if (JanusSession::errorOf(answer) || jsep.isEmpty()) {
                fail(JanusSession::errorOf(answer));
                return;
            }
            m_peer->setRemoteAnswer(jsep.value(QLatin1String("sdp")).toString().toUtf8());
            emit publishing();
        });
    });
    m_session->trickleFrom(m_peer, m_handle);
    connect(m_peer, &WebRtcPeer::failed, this, [](const QString &why) {
        qCWarning(lcJanusPublisher) << "peer connection failed:" << why;
    });
    WebRtcPeer *peer = m_peer;
    m_camera.start([peer](const VideoFrame &frame, int) { peer->pushFrame(frame); });
}

void JanusPublisher::fail(int code)
{
    qCWarning(lcJanusPublisher) << "the media server refused or went away:" << code;
    // Ended before the signal, so a listener may call start() again at once.
    end(false);
    emit failed(code);
}

void JanusPublisher::stop()
{
    end(true);
}

void JanusPublisher::end(bool clean)
{
    // The camera stops pushing before the pipeline goes, and the pipeline
    // before the session.
    m_camera.stop();
    delete m_peer;
    m_peer = nullptr;
    m_handle = 0;
    JanusSession *session = m_session;
    m_session = nullptr;
    if (!session)
        return;
    // After handing us an error 458, the session also emits lost(); still connected, that would
    // report one failure twice.
    session->disconnect(this);
    if (clean) {
        // The leave outlives us: the session ends itself once the server answered.
        session->setParent(nullptr);
        session->close([session] { session->deleteLater(); });
    } else {
        // Deferred, because fail() runs inside the session's own callbacks.
        session->deleteLater();
    }
}

} // namespace media
