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
// departures, and subscribes to each robot's video and sound (nine robots at
// most at once; once the application named the robots it shows, those alone)
// on a handle and a peer connection of the robot's own: robots that arrive
// together negotiate side by side, and one that leaves ends only its own
// subscription. The publisher handle sends this machine's camera and
// microphone while the local mutes are off (a call), the camera only while
// video is on, and the local renderer shows the camera as it is sent.
//
// Threads: calls on the owner's thread; the session, the peer connections and
// the handler's events on the event thread; frames on GStreamer's streaming
// threads. Whether frames are shown at all is shared under m_frameLock.
//
// A robot is gone when the server says so (it left, or its session ended);
// pictures that pause are no departure, and a peer connection that fails (a
// slow link can hold its answer past ICE's patience) is made anew.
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
    int setWatchedUsers(const QSet<quint32> &uids) override;

private:
    ~JanusMediaEngine() override = default;
    void sendingChanged() override;
    void peerAudioChanged() override;
    // What the device managers call back: the devices, levels and speaker of
    // a call follow the choice, on the event thread.
    std::function<void()> levelsChanged();

    // Event thread.
    void startJoin(const QByteArray &channel, quint32 uid, qint64 keyTime);
    void reconnect();
    void openSession();
    void joinAsWatcher();
    void onJoinAnswer(const QJsonObject &answer);
    void onEvent(quint64 handle, const QJsonObject &message);
    // A robot in the room: what it sends, and its subscription.
    struct Feed
    {
        QJsonArray       streams;           // its video and sound streams
        quint64          serial = 0;        // in arrival order; tells late answers from those of this subscription
        bool             subscribed = false; // it has a subscription, or one is under way
        quint64          handle = 0;
        WebRtcPeer      *peer = nullptr;
        QSet<QByteArray> sounds;            // the mids of its sound streams
        qint64           received = 0;      // its peer's totals at their last report
        qint64           lost = 0;
    };

    void addPublishers(const QJsonArray &publishers);
    void watch(const QSet<quint32> &uids);
    bool watched(quint32 uid) const { return !m_choosing || m_watched.contains(uid); }
    void subscribeWaiting();
    void subscribe(quint32 uid);
    // Ends the robot's subscription; the robot stays in the room.
    void unsubscribe(quint32 uid, Feed &feed);
    Feed *subscription(quint32 uid, quint64 serial);
    void applyOffer(quint32 uid, Feed &feed, const QJsonObject &offer);
    void countStats(Feed &feed, qint64 received, qint64 lost);
    void feedGone(quint32 feed, int reason);
    void updatePublishing();
    void stopPublishing();
    void applyLevels();
    void applyDevices();
    void applyPlayback();
    void requestStats();
    void gradeReception();
    void refuse(int code);
    void lose();
    // Leaves the room for good: no reconnecting.
    void endRoom(bool clean);
    void closeSession(bool clean);

    const QUrl        m_server;
    const QByteArray  m_secret;
    const bool        m_usable;
    const QString     m_localAddress;   // where our ICE candidates are, for a server on this machine
    const std::shared_ptr<DeviceChoice> m_devices;
    const std::shared_ptr<DeviceTests>  m_tests;

    // Owner's thread.
    QString           m_channel;

    // Event thread.
    JanusSession     *m_session = nullptr;
    WebRtcPeer       *m_sender = nullptr;    // the camera and microphone, in a call
    QByteArray        m_sent[2];             // the ids of the camera and the microphone it sends
    bool              m_inRoom = false;
    bool              m_joinedBefore = false; // a join of this room now is a rejoin
    bool              m_lost = false;        // the loss was told; the room is asked for again
    QTimer           *m_reconnectTimer = nullptr;
    bool              m_sendAudio = true;    // the local mutes
    bool              m_sendVideo = true;
    QSet<quint32>     m_silentFeeds;         // robots whose sound is muted
    QTimer           *m_qualityTimer = nullptr;
    int               m_statsAwaited = 0;    // peers yet to report in this grading
    qint64            m_newReceived = 0;     // packets since the last grading, over every peer
    qint64            m_newLost = 0;
    bool              m_receiving = false;   // anything came since the room had robots
    QByteArray        m_channelName;
    quint64           m_room = 0;
    quint32           m_uid = 0;
    QByteArray        m_roomToken;
    quint64           m_watcher = 0;         // the publisher-type handle that hears the room
    QHash<quint32, Feed> m_feeds;            // robots present in the room
    bool              m_choosing = false;    // the application named the robots it shows:
    QSet<quint32>     m_watched;             // these, and no other holds a subscription
    quint64           m_serials = 0;

    QMutex                 m_frameLock;
    bool                   m_showing = false;  // from the start of a join to its leave
};

} // namespace media
