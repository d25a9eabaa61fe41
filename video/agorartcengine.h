#pragma once

#include "mediaengine.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>

class AgoraRtcEngineEvent;
class QQuickItem;

// The one service through which pages use live audio and video: channels
// joined with a fresh key, video on and off, video items bound to users,
// mutes, devices, and the render factory that draws every frame in our own
// items. Methods run on the GUI thread; the signals come from the media
// layer's threads. Channel name, key and user id are touched on the GUI thread only.
class AgoraRtcEngine : public QObject, public media::ExternalVideoRenderFactory
{
    Q_OBJECT

public:
    // engine: the media layer's engine to use (taken over); the installation's when null.
    explicit AgoraRtcEngine(QObject *parent = nullptr, media::MediaEngine *engine = nullptr);
    ~AgoraRtcEngine() override;

    media::ExternalVideoRender *createRenderInstance(const media::ExternalVideoRenderContext &context) override;

    // A new key for the channel; draws a new user id, which becomes the current one.
    QString generateMediaChannelKey(const QString &channelName);

    // Channels
    Q_INVOKABLE int joinChannel(const QString &channel);
    Q_INVOKABLE int joinChannel();
    Q_INVOKABLE int leaveChannel();
    Q_INVOKABLE QString getChannelName() const { return QString::fromUtf8(m_channelName); }
    Q_INVOKABLE uint getUId() const { return m_uid; }

    // Video and mutes
    Q_INVOKABLE int enableVideo(bool enabled);
    Q_INVOKABLE int setupLocalVideo(QQuickItem *view);
    Q_INVOKABLE int setupRemoteVideo(uint uid, QQuickItem *view);
    Q_INVOKABLE int muteLocalAudioStream(bool muted);
    Q_INVOKABLE int muteLocalVideoStream(bool muted);
    Q_INVOKABLE int muteRemoteAudioStream(uint uid, bool muted);
    Q_INVOKABLE int muteRemoteVideoStream(uint uid, bool muted);
    // The remote users the page shows (uids; 0 and others ignored): only
    // theirs are received until the channel is left, so that a robot the
    // page no longer shows takes no place of one it does.
    Q_INVOKABLE int setWatchedUsers(const QVariantList &uids);

    // Devices
    Q_INVOKABLE QVariantMap getRecordingDeviceList();
    Q_INVOKABLE QVariantMap getPlayoutDeviceList();
    Q_INVOKABLE QVariantMap getVideoDeviceList();
    Q_INVOKABLE int setRecordingDevice(const QString &guid);
    Q_INVOKABLE int setPlayoutDevice(const QString &guid);
    Q_INVOKABLE int setVideoDevice(const QString &guid);
    Q_INVOKABLE int getRecordingDeviceVolume();
    Q_INVOKABLE int getPalyoutDeviceVolume();
    Q_INVOKABLE int setRecordingDeviceVolume(int volume);
    Q_INVOKABLE int setPalyoutDeviceVolume(int volume);
    Q_INVOKABLE int testMicrophone(bool start, int interval);
    Q_INVOKABLE int testSpeaker(bool start);
    Q_INVOKABLE int testCamera(bool start, QQuickItem *view);

signals:
    void joiningChannel();
    void leavingChannel();
    void videoStopped();
    void joinedChannelSuccess(const QString &channel, uint uid, int elapsed);
    void rejoinChannelSuccess(const QString &channel, uint uid, int elapsed);
    void userJoined(uint uid, int elapsed);
    void userOffline(uint uid, int reason);
    void connectionLost();
    void firstLocalVideoFrame(int width, int height, int elapsed);
    void firstRemoteVideoDecoded(uint uid, int width, int height, int elapsed);
    void firstRemoteVideoFrameDrawn(uint uid, int width, int height, int elapsed);
    void networkQuality(uint uid, int txQuality, int rxQuality);
    void warning(int warn, const QString &msg);
    void error(int err, const QString &msg);
    void audioQuality(uint uid, int quality, int delay, int lost);

private:
    int setParameter(const char *key, const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(3, 4);
    QVariantMap deviceList(std::unique_ptr<media::DeviceCollection> devices) const;

    media::MediaEngine                   *m_engine = nullptr;
    std::unique_ptr<AgoraRtcEngineEvent>  m_handler;
    QByteArray                            m_channelName;   // UTF-8
    QByteArray                            m_channelKey;
    quint32                               m_uid = 0;
};
