#pragma once

#include "videoframe.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QUrl>

#include <memory>

// The real-time audio/video layer the application programs against. Calls
// come from the GUI thread; events and frames arrive later on the layer's own
// threads, never inside a call. Results: 0 for success, negative codes below.
namespace media {

enum Result {
    Ok                  = 0,
    ErrFailed           = -1,
    ErrInvalidArgument  = -2,
    ErrNotReady         = -3,
    ErrNotInitialized   = -7,
    ErrInvalidChannelKey = -110,
};

// Why a remote user went away (onUserOffline).
enum UserOfflineReason { UserOfflineQuit = 0, UserOfflineDropped = 1 };

// Called on the layer's event thread, one at a time, in the order things happened.
class MediaEventHandler
{
public:
    virtual ~MediaEventHandler() = default;
    virtual void onJoinChannelSuccess(const char *channel, quint32 uid, int elapsed);
    virtual void onRejoinChannelSuccess(const char *channel, quint32 uid, int elapsed);
    virtual void onWarning(int warn, const char *msg);
    virtual void onError(int err, const char *msg);
    virtual void onAudioQuality(quint32 uid, int quality, int delay, int lost);
    virtual void onNetworkQuality(quint32 uid, int txQuality, int rxQuality);
    // The microphone's level (0–255) during its test, each interval.
    virtual void onAudioVolumeIndication(int totalVolume);
    virtual void onFirstLocalVideoFrame(int width, int height, int elapsed);
    virtual void onFirstRemoteVideoDecoded(quint32 uid, int width, int height, int elapsed);
    virtual void onFirstRemoteVideoFrame(quint32 uid, int width, int height, int elapsed);
    virtual void onUserJoined(quint32 uid, int elapsed);
    virtual void onUserOffline(quint32 uid, int reason);
    virtual void onVideoStopped();
    virtual void onConnectionLost();
    virtual void onLeaveChannel();
};

// What the layer tells a renderer's owner about its view.
class ExternalVideoRenderCallback
{
public:
    virtual void onViewSizeChanged(int width, int height) = 0;
    virtual void onViewDestroyed() = 0;

protected:
    ~ExternalVideoRenderCallback() = default;
};

// A renderer made by the application's factory; the layer owns it and ends it
// with release(). deliverFrame runs on a frame thread of the layer.
class ExternalVideoRender
{
public:
    virtual void release() = 0;
    virtual int initialize() = 0;
    virtual int deliverFrame(const VideoFrame &frame, int rotation, bool mirrored) = 0;

protected:
    virtual ~ExternalVideoRender() = default;
};

struct ExternalVideoRenderContext
{
    ExternalVideoRenderCallback *renderCallback = nullptr;
    void                        *view = nullptr;
    int                          renderMode = 1;
    int                          zOrder = 0;
    float                        left = 0.0f;
    float                        top = 0.0f;
    float                        right = 1.0f;
    float                        bottom = 1.0f;
};

class ExternalVideoRenderFactory
{
public:
    virtual ExternalVideoRender *createRenderInstance(const ExternalVideoRenderContext &context) = 0;

protected:
    ~ExternalVideoRenderFactory() = default;
};

// Where the layer draws a user's video: uid 0 is the local camera.
struct VideoCanvas
{
    void   *view = nullptr;
    int     renderMode = 1;
    quint32 uid = 0;
    void   *priv = nullptr;
};

class DeviceCollection
{
public:
    static constexpr int MaxDeviceIdLength = 512;
    virtual ~DeviceCollection() = default;
    virtual int getCount() const = 0;
    // Writes the zero-terminated name and id (each at most MaxDeviceIdLength bytes).
    virtual int getDevice(int index, char *name, char *id) const = 0;
};

class AudioDeviceManager
{
public:
    virtual ~AudioDeviceManager() = default;
    virtual std::unique_ptr<DeviceCollection> enumeratePlaybackDevices() = 0;
    virtual std::unique_ptr<DeviceCollection> enumerateRecordingDevices() = 0;
    virtual int setPlaybackDevice(const char *id) = 0;
    virtual int setPlaybackDeviceVolume(int volume) = 0;
    virtual int getPlaybackDeviceVolume(int *volume) = 0;
    virtual int setRecordingDevice(const char *id) = 0;
    virtual int setRecordingDeviceVolume(int volume) = 0;
    virtual int getRecordingDeviceVolume(int *volume) = 0;
    virtual int startPlaybackDeviceTest(const char *soundFile) = 0;
    virtual int stopPlaybackDeviceTest() = 0;
    virtual int startRecordingDeviceTest(int indicationInterval) = 0;
    virtual int stopRecordingDeviceTest() = 0;
};

class VideoDeviceManager
{
public:
    virtual ~VideoDeviceManager() = default;
    virtual std::unique_ptr<DeviceCollection> enumerateVideoDevices() = 0;
    virtual int setDevice(const char *id) = 0;
    virtual int startDeviceTest(void *view) = 0;
    virtual int stopDeviceTest() = 0;
};

// Engine parameters as JSON text.
class MediaParameters
{
public:
    virtual ~MediaParameters() = default;
    virtual int setString(const char *key, const char *value) = 0;
    virtual int setObject(const char *key, const char *json) = 0;
    virtual int setParameters(const char *json) = 0;
};

class MediaRenderEngine
{
public:
    virtual ~MediaRenderEngine() = default;
    virtual int registerVideoRenderFactory(ExternalVideoRenderFactory *factory) = 0;
};

class MediaEngine
{
public:
    // Stops every event and frame callback, ends the renderers and deletes the
    // engine; no callback runs once it has returned, whatever sync says.
    virtual void release(bool sync) = 0;
    virtual int initialize(MediaEventHandler *handler, const QString &appId) = 0;

    // The sub-interfaces; null when the engine cannot give one.
    virtual std::unique_ptr<AudioDeviceManager> queryAudioDeviceManager() = 0;
    virtual std::unique_ptr<VideoDeviceManager> queryVideoDeviceManager() = 0;
    virtual std::unique_ptr<MediaParameters> queryParameters() = 0;
    virtual std::unique_ptr<MediaRenderEngine> queryMediaEngine() = 0;

    virtual int joinChannel(const QByteArray &channelKey, const QByteArray &channelName,
                            const char *info, quint32 uid) = 0;
    virtual int leaveChannel() = 0;
    virtual int enableVideo() = 0;
    virtual int disableVideo() = 0;
    virtual int setupRemoteVideo(const VideoCanvas &canvas) = 0;
    virtual int setupLocalVideo(const VideoCanvas &canvas) = 0;
    // The remote users whose pictures the application shows: only theirs
    // are received, until the channel is left. Until it is called after a
    // join, every user's.
    virtual int setWatchedUsers(const QSet<quint32> &uids) = 0;

protected:
    virtual ~MediaEngine() = default;
};

// Where the media service is, as the installation settings say.
struct MediaServer
{
    QString    backend;        // "janus" (also when empty) or "loopback" (in-process, for tests)
    QUrl       janusUrl;       // the Janus HTTP API, e.g. https://media.example/janus
    QByteArray tokenSecret;    // Janus's token secret: never logged
};

// The engine for that server. One whose settings are unusable is made all the
// same and refuses to join (the reason is logged, without the values).
MediaEngine *createMediaEngine(const MediaServer &server);

} // namespace media
