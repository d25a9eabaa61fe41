/*
 * Serves the engine interface from the in-process hub: joins, leaves and mute changes become hub
 * calls, and their outcomes are posted to the handler as events. A non-empty m_channel marks the
 * engine as joined; it is set once the hub has accepted the join and cleared by leaveChannel().
 * The device managers keep no link to an engine, since they read the hub's device lists and share
 * one pair of volumes.
 */
#include "loopbackmediaengine.h"

#include "loopbackmediahub.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMediaKit, "movra.media.loopback")

namespace media {

namespace {

LoopbackMediaHub *hub()
{
    return LoopbackMediaHub::instance();
}

std::unique_ptr<DeviceCollection> devicesOf(LoopbackMediaHub::DeviceKind kind)
{
    return std::make_unique<DeviceList>(hub()->devices(kind));
}

// A null id is refused before it could become an empty QByteArray. The choice is checked against
// the hub's present list and not stored.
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
    // Accepts 0 to 255; for anything else, such as 256, the stored volume stays as it was.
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
    // Static because each queryAudioDeviceManager() call makes a new object: a volume set through
    // one must be read back through the next. Atomic because those objects may be used from
    // different threads.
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

} // namespace

void LoopbackMediaEngine::release(bool)
{
    // Frames stop first (the hub delivers under its lock), then events; then
    // the renderers end, and nothing can call back into this object any more.
    hub()->leave(this);
    stopEventsAndRenderers();
    // The destructor is private, so callers end an engine through release() and must not touch the
    // pointer afterwards.
    delete this;
}

std::unique_ptr<AudioDeviceManager> LoopbackMediaEngine::queryAudioDeviceManager()
{
    return std::make_unique<LoopbackAudioDevices>();
}

std::unique_ptr<VideoDeviceManager> LoopbackMediaEngine::queryVideoDeviceManager()
{
    return std::make_unique<LoopbackVideoDevices>();
}

int LoopbackMediaEngine::joinChannel(const QByteArray &channelKey, const QByteArray &channelName,
                                     const char *, quint32 uid)
{
    if (!initialized())
        return ErrNotInitialized;
    if (channelName.isEmpty() || uid == 0)
        return ErrInvalidArgument;
    if (!m_channel.isEmpty())
        return ErrNotReady; // leave first, as with the real service
    // Comes before hub()->join(), which already reads elapsed() for the events it posts about
    // members present.
    markJoined();
    const QString channel = QString::fromUtf8(channelName);
    // The present mute state goes along, so the others see it right from the start. If the hub
    // refuses the key, m_channel stays empty and another join may follow at once.
    const int result = hub()->join(this, channelKey, channel, uid, !audioMuted(), sendsVideo());
    if (result != Ok)
        return result;
    m_channel = channel;
    m_uid = uid;
    qCDebug(lcMediaKit) << "joinChannel" << "uid:" << uid;
    // The name is captured as a QByteArray, which keeps constData() valid when the event runs
    // later. hub()->join() has already posted onUserJoined for the members present, so those
    // events are queued ahead of this one.
    post([name = channelName, uid, elapsed = elapsed()](MediaEventHandler *handler) {
        handler->onJoinChannelSuccess(name.constData(), uid, elapsed);
    });
    return Ok;
}

int LoopbackMediaEngine::leaveChannel()
{
    if (!initialized())
        return ErrNotInitialized;
    if (m_channel.isEmpty())
        return Ok;
    // After an injected connection loss the hub no longer knows this engine, but m_channel is
    // still set. This call then finds nothing to remove, and the rest still resets the engine so
    // that it can join again.
    hub()->leave(this);
    m_channel.clear();
    // Has to follow hub()->leave(), after which no more frames come in.
    forgetDecoded();
    post([](MediaEventHandler *handler) { handler->onLeaveChannel(); });
    return Ok;
}

// Outside a channel the hub finds no member to change; the next joinChannel() passes the state
// afresh.
void LoopbackMediaEngine::sendingChanged()
{
    hub()->setSending(this, !audioMuted(), sendsVideo());
}

} // namespace media
