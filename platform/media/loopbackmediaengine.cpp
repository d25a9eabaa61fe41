#include "loopbackmediaengine.h"

#include "loopbackmediahub.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QObject>
#include <QThread>

#include <cstring>

Q_LOGGING_CATEGORY(lcMediaKit, "movra.media.loopback")

namespace media {

namespace {

using Clock = std::chrono::steady_clock;

// The camera's renderer shares the table with remote users; no remote user has uid 0.
constexpr quint32 localKey = 0;

LoopbackMediaHub *hub()
{
    return LoopbackMediaHub::instance();
}

class LoopbackDevices : public DeviceCollection
{
public:
    explicit LoopbackDevices(QList<LoopbackDevice> devices) : m_devices(std::move(devices)) {}
    int getCount() const override { return m_devices.size(); }
    int getDevice(int index, char *name, char *id) const override
    {
        if (index < 0 || index >= m_devices.size() || !name || !id)
            return ErrInvalidArgument;
        qstrncpy(name, m_devices.at(index).name.constData(), MaxDeviceIdLength);
        qstrncpy(id, m_devices.at(index).id.constData(), MaxDeviceIdLength);
        return Ok;
    }

private:
    QList<LoopbackDevice> m_devices;
};

std::unique_ptr<DeviceCollection> devicesOf(LoopbackMediaHub::DeviceKind kind)
{
    return std::make_unique<LoopbackDevices>(hub()->devices(kind));
}

int select(LoopbackMediaHub::DeviceKind kind, const char *id)
{
    return id && hub()->hasDevice(kind, QByteArray(id)) ? Ok : ErrInvalidArgument;
}

// No sound card here: a device is chosen by id, volumes are remembered.
class LoopbackAudioDevices : public AudioDeviceManager
{
public:
    std::unique_ptr<DeviceCollection> enumeratePlaybackDevices() override { return devicesOf(LoopbackMediaHub::Playback); }
    std::unique_ptr<DeviceCollection> enumerateRecordingDevices() override { return devicesOf(LoopbackMediaHub::Recording); }
    int setPlaybackDevice(const char *id) override { return select(LoopbackMediaHub::Playback, id); }
    int setPlaybackDeviceVolume(int volume) override { return setVolume(s_playbackVolume, volume); }
    int getPlaybackDeviceVolume(int *volume) override { return getVolume(s_playbackVolume, volume); }
    int setRecordingDevice(const char *id) override { return select(LoopbackMediaHub::Recording, id); }
    int setRecordingDeviceVolume(int volume) override { return setVolume(s_recordingVolume, volume); }
    int getRecordingDeviceVolume(int *volume) override { return getVolume(s_recordingVolume, volume); }
    int startPlaybackDeviceTest(const char *soundFile) override { return soundFile ? Ok : ErrInvalidArgument; }
    int stopPlaybackDeviceTest() override { return Ok; }
    int startRecordingDeviceTest(int indicationInterval) override { return indicationInterval > 0 ? Ok : ErrInvalidArgument; }
    int stopRecordingDeviceTest() override { return Ok; }

private:
    static int setVolume(std::atomic<int> &stored, int volume)
    {
        if (volume < 0 || volume > 255)
            return ErrInvalidArgument;
        stored = volume;
        return Ok;
    }
    static int getVolume(const std::atomic<int> &stored, int *volume)
    {
        if (!volume)
            return ErrInvalidArgument;
        *volume = stored;
        return Ok;
    }
    static std::atomic<int> s_playbackVolume;
    static std::atomic<int> s_recordingVolume;
};
std::atomic<int> LoopbackAudioDevices::s_playbackVolume{255};
std::atomic<int> LoopbackAudioDevices::s_recordingVolume{255};

class LoopbackVideoDevices : public VideoDeviceManager
{
public:
    std::unique_ptr<DeviceCollection> enumerateVideoDevices() override { return devicesOf(LoopbackMediaHub::Video); }
    int setDevice(const char *id) override { return select(LoopbackMediaHub::Video, id); }
    int startDeviceTest(void *view) override { return view ? Ok : ErrInvalidArgument; }
    int stopDeviceTest() override { return Ok; }
};

// Parameters as the engine understands them: the local mutes and the mute of
// one remote user's video; other keys are accepted and have no effect here.
class LoopbackParameters : public MediaParameters
{
public:
    explicit LoopbackParameters(LoopbackMediaEngine *engine) : m_engine(engine) {}

    int setString(const char *key, const char *value) override { return key && value ? Ok : ErrInvalidArgument; }

    int setObject(const char *key, const char *json) override
    {
        const QJsonObject value = parse(json);
        if (!key || value.isEmpty())
            return ErrInvalidArgument;
        if (std::strcmp(key, "rtc.video.mute_peer") == 0)
            m_engine->mutePeerVideo(quint32(value.value(QLatin1String("uid")).toDouble()),
                                    value.value(QLatin1String("mute")).toBool());
        return Ok;
    }

    int setParameters(const char *json) override
    {
        const QJsonObject values = parse(json);
        if (values.isEmpty())
            return ErrInvalidArgument;
        const auto flag = [&values](const char *key) {
            const QJsonValue value = values.value(QLatin1String(key));
            return value.isBool() ? int(value.toBool()) : -1;
        };
        m_engine->muteLocal(flag("rtc.audio.mute_me"), flag("rtc.video.mute_me"));
        return Ok;
    }

private:
    static QJsonObject parse(const char *json)
    {
        return json ? QJsonDocument::fromJson(QByteArray(json)).object() : QJsonObject();
    }

    LoopbackMediaEngine *m_engine;
};

class LoopbackRenderEngine : public MediaRenderEngine
{
public:
    explicit LoopbackRenderEngine(LoopbackMediaEngine *engine) : m_engine(engine) {}
    int registerVideoRenderFactory(ExternalVideoRenderFactory *factory) override
    {
        m_engine->setRenderFactory(factory);
        return Ok;
    }

private:
    LoopbackMediaEngine *m_engine;
};

} // namespace

// One per renderer: a view that is gone takes its renderer out of the engine,
// later and on the event thread, since the renderer is mid-call when it says so.
class LoopbackRenderCallback final : public ExternalVideoRenderCallback
{
public:
    LoopbackRenderCallback(LoopbackMediaEngine *engine, quint64 serial) : m_engine(engine), m_serial(serial) {}
    quint64 serial() const { return m_serial; }
    void onViewSizeChanged(int, int) override {}
    void onViewDestroyed() override
    {
        LoopbackMediaEngine *engine = m_engine;
        engine->post([engine, serial = m_serial](MediaEventHandler *) { engine->dropRenderer(serial); });
    }

private:
    LoopbackMediaEngine *m_engine;
    const quint64        m_serial;   // by number: the callback may be gone when the drop runs
};

LoopbackMediaEngine::LoopbackMediaEngine()
    : m_events(new QThread)
    , m_eventReceiver(new QObject)
{
    m_events->setObjectName(QStringLiteral("media events"));
    m_eventReceiver->moveToThread(m_events);
    m_events->start();
}

LoopbackMediaEngine::~LoopbackMediaEngine() = default;

void LoopbackMediaEngine::release(bool)
{
    // Frames stop first (the hub delivers under its lock), then events; then
    // the renderers end, and nothing can call back into this object any more.
    hub()->leave(this);
    {
        QMutexLocker locker(&m_postLock);
        m_stopped = true;
    }
    m_events->quit();
    m_events->wait();
    delete m_eventReceiver; // with it the events that never ran
    delete m_events;
    {
        QMutexLocker locker(&m_renderLock);
        for (Renderer &renderer : m_renderers)
            endRenderer(renderer);
        m_renderers.clear();
    }
    delete this;
}

int LoopbackMediaEngine::initialize(MediaEventHandler *handler, const QString &appId)
{
    if (!handler || appId.isEmpty())
        return ErrInvalidArgument;
    QMutexLocker locker(&m_postLock);
    m_handler = handler;
    m_initialized = true;
    return Ok;
}

std::unique_ptr<AudioDeviceManager> LoopbackMediaEngine::queryAudioDeviceManager()
{
    return std::make_unique<LoopbackAudioDevices>();
}

std::unique_ptr<VideoDeviceManager> LoopbackMediaEngine::queryVideoDeviceManager()
{
    return std::make_unique<LoopbackVideoDevices>();
}

std::unique_ptr<MediaParameters> LoopbackMediaEngine::queryParameters()
{
    return std::make_unique<LoopbackParameters>(this);
}

std::unique_ptr<MediaRenderEngine> LoopbackMediaEngine::queryMediaEngine()
{
    return std::make_unique<LoopbackRenderEngine>(this);
}

void LoopbackMediaEngine::post(std::function<void(MediaEventHandler *)> event)
{
    QMutexLocker locker(&m_postLock);
    if (m_stopped || !m_handler)
        return;
    MediaEventHandler *handler = m_handler;
    QMetaObject::invokeMethod(m_eventReceiver, [handler, event = std::move(event)] { event(handler); },
                              Qt::QueuedConnection);
}

int LoopbackMediaEngine::elapsed() const
{
    const auto since = Clock::now().time_since_epoch().count() - m_joinedAt.load();
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::duration(since)).count());
}

int LoopbackMediaEngine::joinChannel(const QByteArray &channelKey, const QByteArray &channelName,
                                     const char *, quint32 uid)
{
    if (!m_initialized)
        return ErrNotInitialized;
    if (channelName.isEmpty() || uid == 0)
        return ErrInvalidArgument;
    if (!m_channel.isEmpty())
        return ErrNotReady; // leave first, as with the real service
    m_joinedAt = Clock::now().time_since_epoch().count();
    const QString channel = QString::fromUtf8(channelName);
    const int result = hub()->join(this, channelKey, channel, uid, !m_audioMuted, !m_videoMuted);
    if (result != Ok)
        return result;
    m_channel = channel;
    m_uid = uid;
    qCDebug(lcMediaKit) << "joinChannel" << "uid:" << uid;
    post([name = channelName, uid, elapsed = elapsed()](MediaEventHandler *handler) {
        handler->onJoinChannelSuccess(name.constData(), uid, elapsed);
    });
    return Ok;
}

int LoopbackMediaEngine::leaveChannel()
{
    if (!m_initialized)
        return ErrNotInitialized;
    if (m_channel.isEmpty())
        return Ok;
    hub()->leave(this);
    m_channel.clear();
    {
        QMutexLocker locker(&m_renderLock);
        m_decoded.clear();
        for (Renderer &renderer : m_renderers)
            renderer.drawn = false;
    }
    post([](MediaEventHandler *handler) { handler->onLeaveChannel(); });
    return Ok;
}

int LoopbackMediaEngine::enableVideo()
{
    QMutexLocker locker(&m_renderLock);
    m_videoEnabled = true;
    return Ok;
}

int LoopbackMediaEngine::disableVideo()
{
    QMutexLocker locker(&m_renderLock);
    const bool wasEnabled = m_videoEnabled;
    m_videoEnabled = false;
    if (wasEnabled)
        post([](MediaEventHandler *handler) { handler->onVideoStopped(); });
    return Ok;
}

void LoopbackMediaEngine::endRenderer(Renderer &renderer)
{
    renderer.render->release();
    delete renderer.callback;
}

// The renderer is made here, inside the caller's set-up call, while the view it
// draws into is certainly alive; later the view's own notice ends it.
int LoopbackMediaEngine::setupVideo(const VideoCanvas &canvas, quint32 key)
{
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
    auto *callback = new LoopbackRenderCallback(this, ++m_nextSerial);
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

int LoopbackMediaEngine::setupRemoteVideo(const VideoCanvas &canvas)
{
    return canvas.uid == localKey ? ErrInvalidArgument : setupVideo(canvas, canvas.uid);
}

int LoopbackMediaEngine::setupLocalVideo(const VideoCanvas &canvas)
{
    return setupVideo(canvas, localKey);
}

void LoopbackMediaEngine::dropRenderer(quint64 serial)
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

void LoopbackMediaEngine::setRenderFactory(ExternalVideoRenderFactory *factory)
{
    QMutexLocker locker(&m_renderLock);
    m_factory = factory;
}

void LoopbackMediaEngine::muteLocal(int audio, int video)
{
    if (audio >= 0)
        m_audioMuted = audio;
    if (video >= 0)
        m_videoMuted = video;
    hub()->setSending(this, !m_audioMuted, !m_videoMuted);
}

void LoopbackMediaEngine::mutePeerVideo(quint32 uid, bool muted)
{
    QMutexLocker locker(&m_renderLock);
    if (muted)
        m_mutedPeers.insert(uid);
    else
        m_mutedPeers.remove(uid);
}

void LoopbackMediaEngine::deliverRemote(quint32 uid, const VideoFrame &frame, int rotation)
{
    QMutexLocker locker(&m_renderLock);
    if (!m_videoEnabled || m_mutedPeers.contains(uid))
        return;
    const int width = frame.width();
    const int height = frame.height();
    if (!m_decoded.contains(uid)) {
        m_decoded.insert(uid);
        post([=, elapsed = elapsed()](MediaEventHandler *handler) {
            handler->onFirstRemoteVideoDecoded(uid, width, height, elapsed);
        });
    }
    auto renderer = m_renderers.find(uid);
    if (renderer == m_renderers.end() || uid == localKey)
        return;
    if (renderer->render->deliverFrame(frame, rotation, false) == Ok && !renderer->drawn) {
        renderer->drawn = true;
        post([=, elapsed = elapsed()](MediaEventHandler *handler) {
            handler->onFirstRemoteVideoFrame(uid, width, height, elapsed);
        });
    }
}

} // namespace media
