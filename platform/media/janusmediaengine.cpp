#include "janusmediaengine.h"

#include "janussession.h"
#include "janustoken.h"
#include "webrtcpeer.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <limits>

Q_LOGGING_CATEGORY(lcJanusEngine, "movra.media.janus.engine")

namespace media {

namespace {

// A room token outlives the channel key it was derived from by this much: a
// join follows the key at once, a key kept for later is refused.
constexpr qint64 roomTokenLifetimeS = 600;
// After the server went away, it is asked this often whether it is back.
constexpr int reconnectMs = 1000;
// How often the reception is graded.
constexpr int qualityMs = 2000;
// Janus's answers that mean our token was not good.
constexpr int unauthorized = 403;
constexpr int unauthorizedRoom = 433;
// No page shows more than nine robots at once (the central control's three
// by three); each subscription costs a handle, a peer connection and its
// decoders. The robots of a room past these wait until one leaves.
constexpr int maxSubscriptions = 9;
// No room of ours holds more publishers; the rest of a longer list is not
// followed at all.
constexpr int maxFeeds = JanusSession::roomPublishers;

QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// A robot's uid as the server names it; 0 for none in range.
quint32 uidOf(const QJsonValue &value)
{
    return quint32(JanusSession::idOf(value, std::numeric_limits<quint32>::max()));
}

} // namespace

JanusMediaEngine::JanusMediaEngine(const MediaServer &server)
    : m_server(server.janusUrl)
    , m_secret(server.tokenSecret)
    , m_usable(JanusSession::isAcceptableServer(server.janusUrl) && !server.tokenSecret.isEmpty())
    , m_localAddress(JanusSession::localAddressOf(server.janusUrl))
    , m_devices(std::make_shared<DeviceChoice>())
    , m_tests(std::make_shared<DeviceTests>(m_devices, DeviceTests::Reports{
          [this](int level) { post([level](MediaEventHandler *handler) { handler->onAudioVolumeIndication(level); }); },
          [this](void *view) { return setupCameraTest(view); },
          [this](const VideoFrame &frame) { deliverCameraTest(frame); }}))
{
    if (!m_usable)
        qCCritical(lcJanusEngine) << "JanusMediaEngine: the settings name no usable media server"
                                  << "(an https URL, or http on loopback, and a token secret)";
}

void JanusMediaEngine::release(bool)
{
    m_tests->stopAll();
    // The peer connection stops before anything it calls goes, and what lives
    // on the event thread ends there.
    QMetaObject::invokeMethod(eventReceiver(), [this] {
        endRoom(false);
        qDeleteAll(eventReceiver()->children());
    }, Qt::BlockingQueuedConnection);
    stopEventsAndRenderers();
    delete this;
}

std::unique_ptr<AudioDeviceManager> JanusMediaEngine::queryAudioDeviceManager()
{
    return gstAudioDevices(m_devices, m_tests, levelsChanged());
}

std::unique_ptr<VideoDeviceManager> JanusMediaEngine::queryVideoDeviceManager()
{
    return gstVideoDevices(m_devices, m_tests, levelsChanged());
}

std::function<void()> JanusMediaEngine::levelsChanged()
{
    return [this] {
        QMetaObject::invokeMethod(eventReceiver(), [this] {
            applyDevices();
            applyLevels();
            applyPlayback();
        });
    };
}

void JanusMediaEngine::peerAudioChanged()
{
    QMetaObject::invokeMethod(eventReceiver(), [this, silent = mutedAudioPeers()] {
        m_silentFeeds = silent;
        applyPlayback();
    });
}

void JanusMediaEngine::sendingChanged()
{
    QMetaObject::invokeMethod(eventReceiver(), [this, audio = !audioMuted(), video = sendsVideo()] {
        m_sendAudio = audio;
        m_sendVideo = video;
        updatePublishing();
    });
}

int JanusMediaEngine::joinChannel(const QByteArray &channelKey, const QByteArray &channelName, const char *,
                                  quint32 uid)
{
    if (!initialized() || !m_usable)
        return ErrNotInitialized;
    if (channelName.isEmpty() || uid == 0)
        return ErrInvalidArgument;
    if (!m_channel.isEmpty())
        return ErrNotReady; // leave first
    const qint64 keyTime = JanusToken::keyTime(channelKey);
    if (keyTime < 0)
        return ErrInvalidChannelKey;
    markJoined();
    m_channel = QString::fromUtf8(channelName);
    QMetaObject::invokeMethod(eventReceiver(), [=] { startJoin(channelName, uid, keyTime); });
    return Ok;
}

int JanusMediaEngine::leaveChannel()
{
    if (!initialized())
        return ErrNotInitialized;
    if (m_channel.isEmpty())
        return Ok;
    m_channel.clear();
    {
        // The peers stop later, on the event thread: a frame of theirs must
        // not count as the first of a robot after the leave.
        QMutexLocker locker(&m_frameLock);
        m_showing = false;
    }
    forgetDecoded();
    QMetaObject::invokeMethod(eventReceiver(), [this] { endRoom(true); });
    post([](MediaEventHandler *handler) { handler->onLeaveChannel(); });
    return Ok;
}

int JanusMediaEngine::setWatchedUsers(const QSet<quint32> &uids)
{
    if (!initialized())
        return ErrNotInitialized;
    QMetaObject::invokeMethod(eventReceiver(), [this, uids] { watch(uids); });
    return Ok;
}

void JanusMediaEngine::startJoin(const QByteArray &channel, quint32 uid, qint64 keyTime)
{
    m_channelName = channel;
    m_uid = uid;
    m_choosing = false;
    m_watched.clear();
    {
        // Here, not at the call: a room left just before may still have
        // peers running until its end comes up on this thread.
        QMutexLocker locker(&m_frameLock);
        m_showing = true;
    }
    m_room = JanusToken::roomOf(channel);
    m_roomToken = JanusToken::room(m_secret, keyTime + roomTokenLifetimeS, m_room);
    m_joinedBefore = false;
    openSession();
}

// The application is still in the room the lost server held: a session of
// the same uid joins it again, with a token of now, as soon as the server
// answers. The pages heard of the loss once; the robots come back as new.
void JanusMediaEngine::reconnect()
{
    m_roomToken = JanusToken::room(m_secret, QDateTime::currentSecsSinceEpoch() + roomTokenLifetimeS, m_room);
    openSession();
}

void JanusMediaEngine::openSession()
{
    // A child of the event thread's receiver, so it ends with the thread.
    m_session = new JanusSession(m_server, m_secret, eventReceiver());
    QObject::connect(m_session, &JanusSession::lost, m_session, [this] { lose(); });
    QObject::connect(m_session, &JanusSession::event, m_session,
                     [this](quint64 handle, const QJsonObject &message) { onEvent(handle, message); });
    m_session->create([this](bool ok, int code) {
        if (!ok) {
            code ? refuse(code) : lose();
            return;
        }
        m_session->attach([this](quint64 handle) {
            if (!handle) {
                lose();
                return;
            }
            m_watcher = handle;
            joinAsWatcher();
        });
    });
}

void JanusMediaEngine::joinAsWatcher()
{
    const QJsonObject join{{QStringLiteral("request"), QStringLiteral("join")},
                           {QStringLiteral("ptype"), QStringLiteral("publisher")},
                           {QStringLiteral("room"), double(m_room)},
                           {QStringLiteral("id"), double(m_uid)},
                           {QStringLiteral("display"), QStringLiteral("movra")},
                           {QStringLiteral("token"), QString::fromLatin1(m_roomToken)}};
    m_session->joinRoom(m_watcher, join, JanusToken::adminKey(m_secret),
                        [this](const QJsonObject &answer) { onJoinAnswer(answer); });
}

void JanusMediaEngine::onJoinAnswer(const QJsonObject &answer)
{
    const int code = JanusSession::errorOf(answer);
    if (code) {
        code > 0 ? refuse(code) : lose();
        return;
    }
    const QJsonObject data = JanusSession::pluginData(answer);
    if (text(data, "videoroom") != QLatin1String("joined")) {
        lose();
        return;
    }
    m_qualityTimer = new QTimer(m_session);
    QObject::connect(m_qualityTimer, &QTimer::timeout, m_session, [this] { requestStats(); });
    m_qualityTimer->start(qualityMs);
    m_inRoom = true;
    m_lost = false;
    updatePublishing();
    post([name = m_channelName, uid = m_uid, elapsed = elapsed(), again = m_joinedBefore](MediaEventHandler *handler) {
        if (again)
            handler->onRejoinChannelSuccess(name.constData(), uid, elapsed);
        else
            handler->onJoinChannelSuccess(name.constData(), uid, elapsed);
    });
    m_joinedBefore = true;
    addPublishers(data.value(QLatin1String("publishers")).toArray());
}

void JanusMediaEngine::onEvent(quint64 handle, const QJsonObject &message)
{
    const QJsonObject data = JanusSession::pluginData(message);
    qCDebug(lcJanusEngine) << "event" << text(data, "videoroom") << "on" << handle << data.keys()
                           << (message.contains(QLatin1String("jsep")) ? "with an offer" : "");
    if (handle == m_watcher) {
        addPublishers(data.value(QLatin1String("publishers")).toArray());
        for (const char *key : {"leaving", "unpublished"}) {
            if (const quint32 uid = uidOf(data.value(QLatin1String(key))))
                feedGone(uid, UserOfflineQuit);
        }
        return;
    }
    if (!message.contains(QLatin1String("jsep")))
        return;
    // The server renegotiates by itself when a robot's streams change.
    for (auto feed = m_feeds.begin(); feed != m_feeds.end(); ++feed) {
        if (feed->handle == handle && feed->peer) {
            applyOffer(feed.key(), *feed, message);
            return;
        }
    }
}

// Display names are never read: a robot is its id.
void JanusMediaEngine::addPublishers(const QJsonArray &publishers)
{
    for (const QJsonValue &value : publishers) {
        const QJsonObject publisher = value.toObject();
        const quint32 uid = uidOf(publisher.value(QLatin1String("id")));
        if (uid == 0 || uid == m_uid || m_feeds.contains(uid))
            continue;
        if (m_feeds.size() >= maxFeeds) {
            qCWarning(lcJanusEngine) << "addPublishers: the room lists more than maxFeeds of" << maxFeeds
                                     << "publishers; the rest are not followed";
            break;
        }
        Feed feed;
        for (const QJsonValue &stream : publisher.value(QLatin1String("streams")).toArray()) {
            const QJsonObject s = stream.toObject();
            const QString type = text(s, "type");
            if ((type == QLatin1String("video") || type == QLatin1String("audio"))
                && !s.value(QLatin1String("disabled")).toBool())
                feed.streams.append(QJsonObject{{QStringLiteral("feed"), double(uid)},
                                                {QStringLiteral("mid"), s.value(QLatin1String("mid"))}});
        }
        feed.serial = ++m_serials;
        qCDebug(lcJanusEngine) << "publisher" << uid << "with" << feed.streams.size() << "streams";
        m_feeds.insert(uid, feed);
        post([uid, elapsed = elapsed()](MediaEventHandler *handler) { handler->onUserJoined(uid, elapsed); });
    }
    subscribeWaiting();
}

// A robot that no page shows gives its subscription up for one that a page
// shows, even while it goes on sending.
void JanusMediaEngine::watch(const QSet<quint32> &uids)
{
    m_choosing = true;
    m_watched = uids;
    for (auto feed = m_feeds.begin(); feed != m_feeds.end(); ++feed) {
        if (feed->subscribed && !watched(feed.key()))
            unsubscribe(feed.key(), *feed);
    }
    subscribeWaiting();
}

// Robots that send, are watched and have no subscription get one, in the
// order they came, while fewer than maxSubscriptions run.
void JanusMediaEngine::subscribeWaiting()
{
    QVector<QPair<quint64, quint32>> waiting;   // serial, uid
    int running = 0;
    for (auto feed = m_feeds.cbegin(); feed != m_feeds.cend(); ++feed) {
        if (feed->subscribed)
            ++running;
        else if (!feed->streams.isEmpty() && watched(feed.key()))
            waiting.append({feed->serial, feed.key()});
    }
    std::sort(waiting.begin(), waiting.end());
    for (int i = 0; i < waiting.size() && running + i < maxSubscriptions; ++i) {
        m_feeds[waiting[i].second].subscribed = true;
        subscribe(waiting[i].second);
    }
}

// The robot's subscription on a handle of its own, whatever the others' are
// doing. Answers that come after the robot left find another serial or none.
void JanusMediaEngine::subscribe(quint32 uid)
{
    const quint64 serial = m_feeds.value(uid).serial;
    m_session->attach([this, uid, serial](quint64 handle) {
        Feed *feed = subscription(uid, serial);
        if (!feed) {
            if (handle && m_session)
                m_session->detach(handle);
            return;
        }
        if (!handle) {
            lose();
            return;
        }
        feed->handle = handle;
        m_session->message(handle, QJsonObject{{QStringLiteral("request"), QStringLiteral("join")},
                                               {QStringLiteral("ptype"), QStringLiteral("subscriber")},
                                               {QStringLiteral("room"), double(m_room)},
                                               {QStringLiteral("streams"), feed->streams},
                                               {QStringLiteral("token"), QString::fromLatin1(m_roomToken)}},
                           QJsonObject(), [this, uid, serial](const QJsonObject &answer) {
            Feed *feed = subscription(uid, serial);
            if (!feed)
                return;
            if (JanusSession::errorOf(answer) || !answer.contains(QLatin1String("jsep"))) {
                qCWarning(lcJanusEngine) << "subscribe: refused with" << JanusSession::errorOf(answer);
                return;
            }
            qCDebug(lcJanusEngine) << "subscribe: offer for" << uid << "on" << feed->handle;
            applyOffer(uid, *feed, answer);
        });
    });
}

JanusMediaEngine::Feed *JanusMediaEngine::subscription(quint32 uid, quint64 serial)
{
    const auto feed = m_feeds.find(uid);
    return feed != m_feeds.end() && feed->serial == serial ? &*feed : nullptr;
}

// An offer from the server for the robot's streams, answered with "start".
void JanusMediaEngine::applyOffer(quint32 uid, Feed &feed, const QJsonObject &offer)
{
    feed.sounds.clear();
    for (const QJsonValue &value : JanusSession::pluginData(offer).value(QLatin1String("streams")).toArray()) {
        const QJsonObject stream = value.toObject();
        if (text(stream, "type") == QLatin1String("audio") && stream.value(QLatin1String("active")).toBool(true))
            feed.sounds.insert(text(stream, "mid").toUtf8());
    }
    if (!feed.peer) {
        auto *peer = new WebRtcPeer(WebRtcPeer::Receive, m_localAddress, SyntheticVideo(), eventReceiver());
        if (!peer->isValid()) {
            delete peer;
            post([](MediaEventHandler *handler) { handler->onError(ErrNotInitialized, "no WebRTC support"); });
            return;
        }
        feed.peer = peer;
        // The peer stops before its robot's entry goes: no frame comes after.
        // Frames that pause leave the last picture where it is.
        peer->setFrameSink([this, uid](const QByteArray &, const VideoFrame &frame) {
            QMutexLocker locker(&m_frameLock);
            if (m_showing)
                deliverRemote(uid, frame, 0);
        });
        QObject::connect(peer, &WebRtcPeer::localDescription, peer,
                         [this, handle = feed.handle](const QString &type, const QByteArray &sdp) {
            qCDebug(lcJanusEngine) << "subscribe: answer on" << handle;
            m_session->message(handle, QJsonObject{{QStringLiteral("request"), QStringLiteral("start")}},
                               QJsonObject{{QStringLiteral("type"), type},
                                           {QStringLiteral("sdp"), QString::fromUtf8(sdp)}},
                               nullptr);
        });
        m_session->trickleFrom(peer, feed.handle);
        QObject::connect(peer, &WebRtcPeer::receivedStats, peer,
                         [this, uid, serial = feed.serial](qint64 received, qint64 lost) {
            if (Feed *feed = subscription(uid, serial))
                countStats(*feed, received, lost);
        });
        QObject::connect(peer, &WebRtcPeer::failed, peer, [](const QString &why) {
            qCWarning(lcJanusEngine) << "peer connection failed:" << why;
        });
        // The server still holds the robot, but nothing of it reaches us any
        // more: its subscription is made anew, and the pages hear of nothing.
        QObject::connect(peer, &WebRtcPeer::connectionFailed, peer, [this, uid, serial = feed.serial] {
            if (subscription(uid, serial)) {
                qCWarning(lcJanusEngine) << "a robot's peer connection failed; subscribing again";
                // Not here: the peer is mid-signal.
                QMetaObject::invokeMethod(eventReceiver(), [this, uid, serial] {
                    if (Feed *feed = subscription(uid, serial)) {
                        unsubscribe(uid, *feed);
                        subscribeWaiting();
                    }
                }, Qt::QueuedConnection);
            }
        });
    }
    applyPlayback();
    feed.peer->setRemoteOffer(offer.value(QLatin1String("jsep")).toObject().value(QLatin1String("sdp")).toString().toUtf8());
}

void JanusMediaEngine::unsubscribe(quint32 uid, Feed &feed)
{
    delete feed.peer;   // its frames stop here
    feed.peer = nullptr;
    if (feed.handle && m_session)
        m_session->detach(feed.handle);
    feed.handle = 0;
    feed.subscribed = false;
    feed.sounds.clear();
    feed.received = feed.lost = 0;
    // Answers still on their way belong to the subscription that ended.
    feed.serial = ++m_serials;
    forgetDecoded(uid);
}

void JanusMediaEngine::feedGone(quint32 uid, int reason)
{
    const auto feed = m_feeds.find(uid);
    if (feed == m_feeds.end())
        return;
    delete feed->peer;
    if (feed->handle)
        m_session->detach(feed->handle);
    const bool subscribed = feed->subscribed;
    m_feeds.erase(feed);
    if (m_feeds.isEmpty())
        m_receiving = false;
    userGone(uid, reason);
    if (subscribed)
        subscribeWaiting();
}

// In a room and not muted altogether: the camera and the microphone go out on
// the publisher handle; a machine without either sends nothing.
void JanusMediaEngine::updatePublishing()
{
    if (!m_inRoom || !(m_sendAudio || m_sendVideo)) {
        stopPublishing();
        return;
    }
    if (m_sender) {
        applyLevels();
        return;
    }
    m_sent[GstDevices::Camera] = m_devices->id(GstDevices::Camera);
    m_sent[GstDevices::Microphone] = m_devices->id(GstDevices::Microphone);
    GstElement *camera = GstDevices::makeElement(GstDevices::Camera, m_sent[GstDevices::Camera]);
    GstElement *microphone = GstDevices::makeElement(GstDevices::Microphone, m_sent[GstDevices::Microphone]);
    if (!camera && !microphone) {
        qCInfo(lcJanusEngine) << "no camera and no microphone: nothing is sent";
        return;
    }
    m_sender = new WebRtcPeer(camera, microphone, m_localAddress, eventReceiver());
    if (!m_sender->isValid()) {
        delete m_sender;
        m_sender = nullptr;
        post([](MediaEventHandler *handler) { handler->onWarning(ErrFailed, "the camera or microphone cannot be sent"); });
        return;
    }
    applyLevels();
    // The pipeline stops before the sender goes: no picture comes after.
    m_sender->setFrameSink([this](const QByteArray &, const VideoFrame &frame) { deliverLocal(frame); });
    const QPointer<WebRtcPeer> sender = m_sender;
    QObject::connect(m_sender, &WebRtcPeer::localDescription, m_sender,
                     [this, sender](const QString &type, const QByteArray &sdp) {
        qCDebug(lcJanusEngine) << "publish: offer on" << m_watcher;
        m_session->message(m_watcher, QJsonObject{{QStringLiteral("request"), QStringLiteral("publish")}},
                           QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("sdp"), QString::fromUtf8(sdp)}},
                           [this, sender](const QJsonObject &answer) {
            // A call that ended meanwhile has no sender to answer.
            if (!sender || sender != m_sender)
                return;
            const QJsonObject jsep = answer.value(QLatin1String("jsep")).toObject();
            if (JanusSession::errorOf(answer) || jsep.isEmpty()) {
                qCWarning(lcJanusEngine) << "publish: refused with" << JanusSession::errorOf(answer);
                return;
            }
            qCDebug(lcJanusEngine) << "publish: answered";
            m_sender->setRemoteAnswer(jsep.value(QLatin1String("sdp")).toString().toUtf8());
        });
    });
    m_session->trickleFrom(m_sender, m_watcher);
    QObject::connect(m_sender, &WebRtcPeer::failed, m_sender, [](const QString &why) {
        qCWarning(lcJanusEngine) << "sending failed:" << why;
    });
}

void JanusMediaEngine::stopPublishing()
{
    if (!m_sender)
        return;
    delete m_sender;
    m_sender = nullptr;
    if (m_session && m_watcher)
        m_session->message(m_watcher, QJsonObject{{QStringLiteral("request"), QStringLiteral("unpublish")}},
                           QJsonObject(), nullptr);
}

void JanusMediaEngine::applyLevels()
{
    if (m_sender)
        m_sender->setSending(m_sendAudio, m_sendVideo, m_devices->volume(GstDevices::Microphone) / 255.0);
}

// A camera or microphone chosen during a call takes over in it, without a
// new negotiation: the robot sees no departure.
void JanusMediaEngine::applyDevices()
{
    if (!m_sender)
        return;
    for (GstDevices::Kind kind : {GstDevices::Camera, GstDevices::Microphone}) {
        const QByteArray id = m_devices->id(kind);
        if (id == m_sent[kind])
            continue;
        m_sent[kind] = id;
        m_sender->replaceDevice(GstDevices::makeElement(kind, id), kind == GstDevices::Camera ? "camera" : "sound");
    }
}

void JanusMediaEngine::applyPlayback()
{
    const double level = m_devices->volume(GstDevices::Speaker) / 255.0;
    const QByteArray speaker = m_devices->id(GstDevices::Speaker);
    for (auto feed = m_feeds.cbegin(); feed != m_feeds.cend(); ++feed) {
        if (feed->peer)
            feed->peer->setPlayback(level, m_silentFeeds.contains(feed.key()) ? feed->sounds : QSet<QByteArray>(),
                                    speaker);
    }
}

// A grading waits for every peer's totals; a round that a departure left
// short is not graded.
void JanusMediaEngine::requestStats()
{
    m_statsAwaited = 0;
    m_newReceived = m_newLost = 0;
    for (const Feed &feed : qAsConst(m_feeds)) {
        if (feed.peer) {
            feed.peer->requestStats();
            ++m_statsAwaited;
        }
    }
}

void JanusMediaEngine::countStats(Feed &feed, qint64 received, qint64 lost)
{
    m_newReceived += received - feed.received;
    m_newLost += qMax<qint64>(0, lost - feed.lost);
    feed.received = received;
    feed.lost = lost;
    if (m_statsAwaited > 0 && --m_statsAwaited == 0)
        gradeReception();
}

// The share of packets lost since the last grading, as grades 1 (excellent)
// to 5 (very bad), and 6 when nothing came although robots are there. This
// machine's own reception, as uid 0; sending is not graded (0, unknown).
void JanusMediaEngine::gradeReception()
{
    const qint64 newReceived = m_newReceived;
    const qint64 newLost = m_newLost;
    if (!m_receiving && newReceived == 0)
        return;   // the streams have not begun yet
    m_receiving = true;
    int grade = 6;
    if (newReceived > 0) {
        const double loss = double(newLost) / double(newLost + newReceived);
        grade = 1;
        for (double limit : {0.01, 0.03, 0.07, 0.15})
            grade += loss >= limit ? 1 : 0;
    }
    post([grade](MediaEventHandler *handler) { handler->onNetworkQuality(0, 0, grade); });
}

void JanusMediaEngine::refuse(int code)
{
    const bool token = code == unauthorized || code == unauthorizedRoom;
    qCCritical(lcJanusEngine) << "join: the server refused with" << code;
    post([token](MediaEventHandler *handler) {
        handler->onError(token ? ErrInvalidChannelKey : ErrFailed,
                         token ? "the media server refused the channel key" : "the media server refused the join");
    });
    endRoom(false);
}

// Told once for each loss; the room is asked for again until the server
// answers or the application leaves.
void JanusMediaEngine::lose()
{
    if (!m_session)
        return;
    if (!m_lost) {
        qCWarning(lcJanusEngine) << "the media server cannot be reached";
        post([](MediaEventHandler *handler) { handler->onConnectionLost(); });
        m_lost = true;
    }
    closeSession(false);
    // The robots' first frames after the return are told again.
    forgetDecoded();
    if (!m_reconnectTimer) {
        m_reconnectTimer = new QTimer(eventReceiver());
        m_reconnectTimer->setSingleShot(true);
        m_reconnectTimer->setInterval(reconnectMs);
        QObject::connect(m_reconnectTimer, &QTimer::timeout, eventReceiver(), [this] { reconnect(); });
    }
    m_reconnectTimer->start();
}

void JanusMediaEngine::endRoom(bool clean)
{
    if (m_reconnectTimer)
        m_reconnectTimer->stop();
    m_lost = false;
    closeSession(clean);
}

void JanusMediaEngine::closeSession(bool clean)
{
    // Frames stop before the robots' entries and the session go; leaving ends the publishing.
    delete m_sender;
    m_sender = nullptr;
    m_inRoom = false;
    for (const Feed &feed : qAsConst(m_feeds))
        delete feed.peer;
    m_feeds.clear();
    m_statsAwaited = 0;
    m_receiving = false;
    m_watcher = 0;
    if (m_qualityTimer)
        m_qualityTimer->stop();
    m_qualityTimer = nullptr;   // a child of the session
    JanusSession *session = m_session;
    m_session = nullptr;
    if (!session)
        return;
    session->disconnect();
    if (clean)
        session->close([session] { session->deleteLater(); });
    else
        session->deleteLater();
}

} // namespace media
