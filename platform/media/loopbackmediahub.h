#pragma once

#include "devicelist.h"
#include "videoframe.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include <functional>

namespace media {

class LoopbackMediaEngine;
class LoopbackPublisher;

using LoopbackDevice = DeviceEntry;

// An in-process media service: channels whose members are engines (viewers and
// callers) and simulated robots that publish synthetic video, with the faults
// a real service shows. One per process. Frames reach an engine's renderers on
// the publisher's thread; events reach its handler on the engine's thread.
class LoopbackMediaHub
{
public:
    enum DeviceKind { Playback = 0, Recording = 1, Video = 2 };

    static LoopbackMediaHub *instance();

    // Knobs, callable from any thread.
    // With a certificate set, a join must present a key that it signed for the
    // channel and uid; an empty certificate accepts any key.
    void setKeyCheck(const QByteArray &appId, const QByteArray &appCertificate);
    void setDevices(DeviceKind kind, const QList<LoopbackDevice> &devices);
    // The member vanishes: the others see it go offline with the reason.
    void injectUserOffline(const QString &channel, quint32 uid, int reason);
    // Every engine in the channel loses its connection and gets no more frames.
    void injectConnectionLost(const QString &channel);
    void injectNetworkQuality(const QString &channel, quint32 uid, int txQuality, int rxQuality);

    // What the other members see of one member.
    bool isMember(const QString &channel, quint32 uid) const;
    bool sendsAudio(const QString &channel, quint32 uid) const;
    bool sendsVideo(const QString &channel, quint32 uid) const;

    // The device managers' side.
    QList<LoopbackDevice> devices(DeviceKind kind) const;
    bool hasDevice(DeviceKind kind, const QByteArray &id) const;

private:
    friend class LoopbackMediaEngine;
    friend class LoopbackPublisher;

    struct Member
    {
        quint32              uid = 0;
        LoopbackMediaEngine *engine = nullptr;     // a viewer or caller, or
        LoopbackPublisher   *publisher = nullptr;  // a simulated robot
        bool                 audio = false;
        bool                 video = false;
    };

    LoopbackMediaHub() = default;

    int join(LoopbackMediaEngine *engine, const QByteArray &key, const QString &channel, quint32 uid,
             bool audio, bool video);
    void leave(LoopbackMediaEngine *engine);
    void setSending(LoopbackMediaEngine *engine, bool audio, bool video);
    void publish(LoopbackPublisher *publisher, const QString &channel, quint32 uid);
    void unpublish(LoopbackPublisher *publisher);
    void deliver(const LoopbackPublisher *publisher, const VideoFrame &frame, int rotation);

    // Takes the first member that matches out of its channel, as a quit.
    void removeMember(const std::function<bool(const Member &)> &match);

    // The rest runs under m_lock.
    const Member *find(const QString &channel, quint32 uid) const;
    // Takes the member out; the engines left in its channel see it go offline.
    void remove(const QString &channel, int index, int reason);
    void tellEngines(const QString &channel, const std::function<void(LoopbackMediaEngine *)> &tell);

    mutable QMutex                 m_lock;
    QByteArray                     m_appId;
    QByteArray                     m_appCertificate;
    QHash<QString, QList<Member>>  m_channels;   // channel -> members in join order
    QList<LoopbackDevice>          m_devices[3];
};

} // namespace media
