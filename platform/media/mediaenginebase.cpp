/*
 * Carries events and video frames from a backend's threads to the application. Events are queued
 * by post() and run one after another on a dedicated thread, while frames go straight to a
 * renderer on the thread that brings them, under m_renderLock. The renderer table is keyed by
 * remote uid, with reserved keys for the local camera and its test. m_postLock is taken while
 * m_renderLock is held, so taking them in the reverse order would risk a deadlock. Parameter
 * objects turn JSON into calls on the engine, which tells the backend through sendingChanged() and
 * peerAudioChanged().
 */
#include "mediaenginebase.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QObject>
#include <QThread>

#include <cstring>

namespace media {

namespace {

using Clock = std::chrono::steady_clock;

// The camera's renderers share the table with remote users; no remote user
// has uid 0, none a negative one.
constexpr qint64 localKey = 0;
constexpr qint64 cameraTestKey = -1;

// Parameters as the engines understand them: the local mutes and the mute of
// one remote user's video; other keys are accepted and have no effect here.
class EngineParameters : public MediaParameters
{
public:
    explicit EngineParameters(MediaEngineBase *engine) : m_engine(engine) {}

    int setString(const char *key, const char *value) override { return key && value ? Ok : ErrInvalidArgument; }

    int setObject(const char *key, const char *json) override
    {
        const QJsonObject value = parse(json);
        if (!key || value.isEmpty())
            return ErrInvalidArgument;
        // JSON numbers are doubles, and toInt() would give 0 for a uid above 2147483647, such as
        // 3000000000. A missing uid counts as 0 and a missing mute as false.
        const quint32 uid = quint32(value.value(QLatin1String("uid")).toDouble());
        const bool mute = value.value(QLatin1String("mute")).toBool();
        if (std::strcmp(key, "rtc.video.mute_peer") == 0)
            m_engine->mutePeerVideo(uid, mute);
        else if (std::strcmp(key, "rtc.audio.mute_peer") == 0)
            m_engine->mutePeerAudio(uid, mute);
        return Ok;
    }

    int setParameters(const char *json) override
    {
        const QJsonObject values = parse(json);
        if (values.isEmpty())
            return ErrInvalidArgument;
        // Turns a switch into 1, 0 or, when it is absent or not a boolean, -1 for no change:
        // {"rtc.audio.mute_me": true} becomes muteLocal(1, -1).
        const auto flag = [&values](const char *key) {
            const QJsonValue value = values.value(QLatin1String(key));
            return value.isBool() ? int(value.toBool()) : -1;
        };
        m_engine->muteLocal(flag("rtc.audio.mute_me"), flag("rtc.video.mute_me"));
        return Ok;
    }

private:
    // Null, malformed text and anything but an object at the top give an empty object, which both
    // callers refuse, as they do {}.
    static QJsonObject parse(const char *json)
    {
        return json ? QJsonDocument::fromJson(QByteArray(json)).object() : QJsonObject();
    }

    MediaEngineBase *m_engine;
};

class EngineRenderEngine : public MediaRenderEngine
{
public:
    explicit EngineRenderEngine(MediaEngineBase *engine) : m_engine(engine) {}
    int registerVideoRenderFactory(ExternalVideoRenderFactory *factory) override
    {
        m_engine->setRenderFactory(factory);
        return Ok;
    }

private:
    MediaEngineBase *m_engine;
};

} // namespace

// One per renderer: a view that is gone takes its renderer out of the engine,
// later and on the event thread, since the renderer is mid-call when it says so.
class EngineRenderCallback final : public ExternalVideoRenderCallback
{
public:
    EngineRenderCallback(MediaEngineBase *engine, quint64 serial) : m_engine(engine), m_serial(serial) {}
    quint64 serial() const { return m_serial; }
    void onViewSizeChanged(int, int) override {}
    void onViewDestroyed() override
    {
        MediaEngineBase *engine = m_engine;
        // Dropping at once from within deliverFrame would lock m_renderLock a second time on the
        // same thread, and the mutex is not recursive.
        engine->post([engine, serial = m_serial](MediaEventHandler *) { engine->dropRenderer(serial); });
    }

private:
    MediaEngineBase *m_engine;
    const quint64    m_serial;   // by number: the callback may be gone when the drop runs
};

MediaEngineBase::MediaEngineBase()
    : m_events(new QThread)
    , m_eventReceiver(new QObject)
{
    m_events->setObjectName(QStringLiteral("media events"));
    m_eventReceiver->moveToThread(m_events);
    m_events->start();
}

MediaEngineBase::~MediaEngineBase() = default;

// Must not run on the event thread, since it waits for that thread to finish. Neither lock is held
// during the wait: an event still running may call post() or dropRenderer(), which need them.
void MediaEngineBase::stopEventsAndRenderers()
{
    {
        QMutexLocker locker(&m_postLock);
        // From here post() turns new events away, so nothing can reach m_eventReceiver once it is
        // deleted below.
        m_stopped = true;
    }
    m_events->quit();
    m_events->wait();
    delete m_eventReceiver; // with it the events that never ran
    delete m_events;
    QMutexLocker locker(&m_renderLock);
    for (Renderer &renderer : m_renderers)
        endRenderer(renderer);
    m_renderers.clear();
}

int MediaEngineBase::initialize(MediaEventHandler *handler, const QString &appId)
{
    if (!handler || appId.isEmpty())
        return ErrInvalidArgument;
    QMutexLocker locker(&m_postLock);
    m_handler = handler;
    m_initialized = true;
    return Ok;
}

std::unique_ptr<MediaParameters> MediaEngineBase::queryParameters()
{
    return std::make_unique<EngineParameters>(this);
}

std::unique_ptr<MediaRenderEngine> MediaEngineBase::queryMediaEngine()
{
    return std::make_unique<EngineRenderEngine>(this);
}

// The handler is looked up when the event is posted, and what comes before initialize() is
// dropped. The queued connection makes even an event posted from the event thread wait its turn
// instead of running inside the call.
void MediaEngineBase::post(std::function<void(MediaEventHandler *)> event)
{
    QMutexLocker locker(&m_postLock);
    if (m_stopped || !m_handler)
        return;
    MediaEventHandler *handler = m_handler;
    QMetaObject::invokeMethod(m_eventReceiver, [handler, event = std::move(event)] { event(handler); },
                              Qt::QueuedConnection);
}

void MediaEngineBase::markJoined()
{
    m_joinedAt = Clock::now().time_since_epoch().count();
}

int MediaEngineBase::elapsed() const
{
    const auto since = Clock::now().time_since_epoch().count() - m_joinedAt.load();
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::duration(since)).count());
}

// The local camera's mark is cleared along with the rest, so its next picture is reported again as
// the first.
void MediaEngineBase::forgetDecoded()
{
    QMutexLocker locker(&m_renderLock);
    m_decoded.clear();
    for (Renderer &renderer : m_renderers)
        renderer.drawn = false;
}

void MediaEngineBase::forgetDecoded(quint32 uid)
{
    QMutexLocker locker(&m_renderLock);
    m_decoded.remove(uid);
    const auto renderer = m_renderers.find(uid);
    if (renderer != m_renderers.end())
        renderer->drawn = false;
}

void MediaEngineBase::userGone(quint32 uid, int reason)
{
    forgetDecoded(uid);
    post([uid, reason](MediaEventHandler *handler) { handler->onUserOffline(uid, reason); });
}

int MediaEngineBase::enableVideo()
{
    setVideoEnabled(true);
    return Ok;
}

int MediaEngineBase::disableVideo()
{
    setVideoEnabled(false);
    return Ok;
}

// Video off stops the camera going out as well as the pictures coming in.
void MediaEngineBase::setVideoEnabled(bool enabled)
{
    if (m_videoOn == enabled)
        return;
    m_videoOn = enabled;
    {
        // Frame delivery checks the flag and posts its first-frame events under this lock, so none
        // of them can be queued behind onVideoStopped until video is on again.
        QMutexLocker locker(&m_renderLock);
        m_videoEnabled = enabled;
        if (!enabled)
            post([](MediaEventHandler *handler) { handler->onVideoStopped(); });
    }
    sendingChanged();
}

void MediaEngineBase::endRenderer(Renderer &renderer)
{
    // The renderer was given the callback's address and may use it until release() returns, so the
    // callback goes last.
    renderer.render->release();
    delete renderer.callback;
}

// The renderer is made here, inside the caller's set-up call, while the view it
// draws into is certainly alive; later the view's own notice ends it.
int MediaEngineBase::setupVideo(const VideoCanvas &canvas, qint64 key)
{
    // The lock keeps frames away while a renderer is replaced. The old one goes first in every
    // case, so a null view just removes it, and a failure further down leaves the key without a
    // renderer.
    QMutexLocker locker(&m_renderLock);
    auto old = m_renderers.find(key);
    if (old != m_renderers.end()) {
        endRenderer(*old);
        m_renderers.erase(old);
    }
    if (!canvas.view)
        return Ok;
    if (!m_factory)
        return ErrNotReady;
    // A new serial for each renderer keeps a late notice from hitting its successor: if serial 4
    // was replaced by 5 under the same uid, the drop of 4 finds nothing.
    auto *callback = new EngineRenderCallback(this, ++m_nextSerial);
    ExternalVideoRenderContext context;
    context.renderCallback = callback;
    context.view = canvas.view;
    context.renderMode = canvas.renderMode;
    ExternalVideoRender *render = m_factory->createRenderInstance(context);
    if (!render) {
        delete callback;
        return ErrFailed;
    }
    render->initialize();
    m_renderers.insert(key, Renderer{render, callback, false});
    return Ok;
}

int MediaEngineBase::setupRemoteVideo(const VideoCanvas &canvas)
{
    // Uid 0 would replace the local camera's renderer, so it is refused here.
    return canvas.uid == localKey ? ErrInvalidArgument : setupVideo(canvas, canvas.uid);
}

int MediaEngineBase::setupLocalVideo(const VideoCanvas &canvas)
{
    return setupVideo(canvas, localKey);
}

int MediaEngineBase::setupCameraTest(void *view)
{
    VideoCanvas canvas;
    canvas.view = view;
    return setupVideo(canvas, cameraTestKey);
}

void MediaEngineBase::deliverCameraTest(const VideoFrame &frame)
{
    QMutexLocker locker(&m_renderLock);
    // Neither the video switch nor the mutes apply to the test, and its first picture raises no
    // event.
    draw(cameraTestKey, frame, 0);
}

void MediaEngineBase::dropRenderer(quint64 serial)
{
    QMutexLocker locker(&m_renderLock);
    for (auto renderer = m_renderers.begin(); renderer != m_renderers.end(); ++renderer) {
        if (renderer->callback->serial() == serial) {
            endRenderer(*renderer);
            m_renderers.erase(renderer);
            return;
        }
    }
}

void MediaEngineBase::setRenderFactory(ExternalVideoRenderFactory *factory)
{
    QMutexLocker locker(&m_renderLock);
    m_factory = factory;
}

void MediaEngineBase::muteLocal(int audio, int video)
{
    if (audio >= 0)
        m_audioMuted = audio;
    if (video >= 0)
        m_videoMuted = video;
    sendingChanged();
}

void MediaEngineBase::mutePeerVideo(quint32 uid, bool muted)
{
    QMutexLocker locker(&m_renderLock);
    if (muted)
        m_mutedPeers.insert(uid);
    else
        m_mutedPeers.remove(uid);
}

void MediaEngineBase::mutePeerAudio(quint32 uid, bool muted)
{
    if (muted)
        m_mutedAudio.insert(uid);
    else
        m_mutedAudio.remove(uid);
    peerAudioChanged();
}

void MediaEngineBase::deliverRemote(quint32 uid, const VideoFrame &frame, int rotation)
{
    QMutexLocker locker(&m_renderLock);
    // Frames stopped here do not count as decoded, so a user muted from the start is reported with
    // the first frame after the unmute.
    if (!m_videoEnabled || m_mutedPeers.contains(uid))
        return;
    const int width = frame.width();
    const int height = frame.height();
    if (!m_decoded.contains(uid)) {
        m_decoded.insert(uid);
        // The time is taken now, not when the event runs. This event needs no renderer, and it is
        // queued ahead of the one for the first drawn frame.
        post([=, elapsed = elapsed()](MediaEventHandler *handler) {
            handler->onFirstRemoteVideoDecoded(uid, width, height, elapsed);
        });
    }
    if (uid != localKey && draw(uid, frame, rotation)) {
        post([=, elapsed = elapsed()](MediaEventHandler *handler) {
            handler->onFirstRemoteVideoFrame(uid, width, height, elapsed);
        });
    }
}

void MediaEngineBase::deliverLocal(const VideoFrame &frame)
{
    QMutexLocker locker(&m_renderLock);
    if (m_videoEnabled && draw(localKey, frame, 0)) {
        post([width = frame.width(), height = frame.height(), elapsed = elapsed()](MediaEventHandler *handler) {
            handler->onFirstLocalVideoFrame(width, height, elapsed);
        });
    }
}

bool MediaEngineBase::draw(qint64 key, const VideoFrame &frame, int rotation)
{
    auto renderer = m_renderers.find(key);
    // The order of the tests matters: drawn comes last so that later frames still reach the
    // renderer. A failed delivery leaves the mark unset; with results -1, 0, 0 the calls return
    // false, true, false.
    if (renderer == m_renderers.end() || renderer->render->deliverFrame(frame, rotation, false) != Ok
        || renderer->drawn)
        return false;
    renderer->drawn = true;
    return true;
}

} // namespace media
