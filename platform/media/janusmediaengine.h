#pragma once

#include "gstdevices.h"
#include "mediaenginebase.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QUrl>

class QTimer;

namespace media {

class JanusSession;
class WebRtcPeer;

// An engine on a Janus VideoRoom server. A channel is a room; the engine joins
// it under its uid as a publisher, which brings the room's publishers and
// departures, and subscribes to every robot's video and sound on one second
// handle, all streams in one peer connection. Frames are routed by their
// stream's mid through the newest stream list the server gave. The publisher
// handle sends this machine's camera and microphone while the local mutes are
// off (a call).
//
// Threads: calls on the owner's thread; the session, the peer connection and
// the handler's events on the event thread; frames on GStreamer's streaming
// threads. The routes and the last frame times are shared under m_routeLock.
class JanusMediaEngine : public MediaEngineBase
{
public:
    explicit JanusMediaEngine(const MediaServer &server);

    void release(bool sync) override;

    std::unique_ptr<AudioDeviceManager> queryAudioDeviceManager() override;
    std::unique_ptr<VideoDeviceManager> queryVideoDeviceManager() override;

    int joinChannel(const QByteArray &channelKey, const QByteArray &channelName, const char *info,
                    quint32 uid) override;
    int leaveChannel() override;

private:
    ~JanusMediaEngine() override = default;
    void sendingChanged() override;
    void peerAudioChanged() override;
    // What the device managers call back: runs the levels again on the event thread.
    std::function<void()> levelsChanged();

    // Event thread.
    void startJoin(const QByteArray &channel, quint32 uid, qint64 keyTime);
    void joinAsWatcher();
    void onJoinAnswer(const QJsonObject &answer);
    void onEvent(quint64 handle, const QJsonObject &message);
    void addPublishers(const QJsonArray &publishers);
    void subscribe(const QJsonArray &streams);
    void applyOffer(const QJsonObject &answer);
    void feedGone(quint32 feed, int reason);
    void updatePublishing();
    void stopPublishing();
    void applyLevels();
    void applyPlayback();
    void checkStalls();
    void gradeReception(qint64 received, qint64 lost);
    void refuse(int code);
    void lose();
    void endRoom(bool clean);

    const QUrl        m_server;
    const QByteArray  m_secret;
    const bool        m_usable;
    const bool        m_loopbackOnly;
    const std::shared_ptr<DeviceChoice> m_devices;

    // Owner's thread.
    QString           m_channel;

    // Event thread.
    JanusSession     *m_session = nullptr;
    WebRtcPeer       *m_peer = nullptr;
    WebRtcPeer       *m_sender = nullptr;    // the camera and microphone, in a call
    bool              m_inRoom = false;
    bool              m_sendAudio = true;    // the local mutes
    bool              m_sendVideo = true;
    QSet<quint32>     m_silentFeeds;         // robots whose sound is muted
    QTimer           *m_stallTimer = nullptr;
    QTimer           *m_qualityTimer = nullptr;
    qint64            m_received = 0;        // the receiving peer's totals at the last grading
    qint64            m_lost = 0;
    QByteArray        m_channelName;
    quint64           m_room = 0;
    quint32           m_uid = 0;
    QByteArray        m_roomToken;
    quint64           m_watcher = 0;       // the publisher-type handle that hears the room
    quint64           m_subscriber = 0;
    bool              m_negotiating = false;
    QJsonArray        m_waiting;           // streams to subscribe to once the running negotiation ends
    QHash<quint32, QJsonArray> m_feeds;    // robots present in the room -> their video and sound streams
    bool              m_departed = false;  // a robot left since the last subscription

    QMutex                    m_routeLock;
    QHash<QByteArray, quint32> m_routes;     // mid -> feed, from the newest stream list (video)
    QHash<QByteArray, quint32> m_sounds;     // the same for sound; event thread only
    QHash<quint32, qint64>     m_lastFrame;  // feed -> steady ms of its last decoded frame
};

} // namespace media
