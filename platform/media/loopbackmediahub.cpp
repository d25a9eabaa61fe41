/*
 * Keeps each channel as a list of members and passes joins, departures, frames and injected faults
 * between them, all under one mutex. Engines enter through join() and publishers through
 * publish(); both leave through removeMember(), which has remove() tell the engines that stay.
 * Join news is posted to the engines' handlers, whereas frames are handed over directly with the
 * lock held. The mutex is not recursive, so code called under it must not call the hub's public
 * methods.
 */
#include "loopbackmediahub.h"

#include "channelkey.h"
#include "loopbackmediaengine.h"

#include <QMutexLocker>

#include <algorithm>

namespace media {

LoopbackMediaHub *LoopbackMediaHub::instance()
{
    static LoopbackMediaHub hub;
    return &hub;
}

void LoopbackMediaHub::setKeyCheck(const QByteArray &appId, const QByteArray &appCertificate)
{
    QMutexLocker locker(&m_lock);
    m_appId = appId;
    m_appCertificate = appCertificate;
}

void LoopbackMediaHub::setDevices(DeviceKind kind, const QList<LoopbackDevice> &devices)
{
    QMutexLocker locker(&m_lock);
    m_devices[kind] = devices;
}

// Returns a copy, so the caller can walk the list without the lock while setDevices() replaces it.
QList<LoopbackDevice> LoopbackMediaHub::devices(DeviceKind kind) const
{
    QMutexLocker locker(&m_lock);
    return m_devices[kind];
}

bool LoopbackMediaHub::hasDevice(DeviceKind kind, const QByteArray &id) const
{
    QMutexLocker locker(&m_lock);
    for (const LoopbackDevice &device : m_devices[kind]) {
        if (device.id == id)
            return true;
    }
    return false;
}

// The pointer leads into the channel's own list: use it only while m_lock is held and before the
// list changes.
const LoopbackMediaHub::Member *LoopbackMediaHub::find(const QString &channel, quint32 uid) const
{
    const auto members = m_channels.find(channel);
    if (members == m_channels.end())
        return nullptr;
    for (const Member &member : *members) {
        if (member.uid == uid)
            return &member;
    }
    return nullptr;
}

bool LoopbackMediaHub::isMember(const QString &channel, quint32 uid) const
{
    QMutexLocker locker(&m_lock);
    return find(channel, uid) != nullptr;
}

bool LoopbackMediaHub::sendsAudio(const QString &channel, quint32 uid) const
{
    QMutexLocker locker(&m_lock);
    const Member *member = find(channel, uid);
    return member && member->audio;
}

bool LoopbackMediaHub::sendsVideo(const QString &channel, quint32 uid) const
{
    QMutexLocker locker(&m_lock);
    const Member *member = find(channel, uid);
    return member && member->video;
}

void LoopbackMediaHub::tellEngines(const QString &channel,
                                   const std::function<void(LoopbackMediaEngine *)> &tell)
{
    // value() yields a copy, and an empty list for an unknown channel without creating an entry.
    // Publishers have no engine and are passed over.
    for (const Member &member : m_channels.value(channel)) {
        if (member.engine)
            tell(member.engine);
    }
}

void LoopbackMediaHub::remove(const QString &channel, int index, int reason)
{
    QList<Member> &members = m_channels[channel];
    // Taken out before the others are told, so a departing engine gets no userGone() about itself.
    const quint32 uid = members.takeAt(index).uid;
    if (members.isEmpty())
        m_channels.remove(channel);
    // Under the lock, as frames are: none of the user's comes after this.
    tellEngines(channel, [uid, reason](LoopbackMediaEngine *engine) { engine->userGone(uid, reason); });
}

int LoopbackMediaHub::join(LoopbackMediaEngine *engine, const QByteArray &key, const QString &channel,
                           quint32 uid, bool audio, bool video)
{
    QMutexLocker locker(&m_lock);
    // Checked before m_channels[channel] below can create an entry, so a refused join leaves no
    // empty channel behind.
    if (!m_appCertificate.isEmpty()
        && !DynamicKey4::verify(key, m_appId, m_appCertificate, channel.toUtf8(), uid))
        return ErrInvalidChannelKey;
    QList<Member> &members = m_channels[channel];
    // News goes both ways. With engine 7 and robot 9 present, a joining 12 hears of 7 and 9, and 7
    // hears of 12; the robot has no handler to tell. Each event carries the elapsed time of the
    // engine that receives it.
    for (const Member &member : qAsConst(members)) {
        const quint32 other = member.uid;
        engine->post([other, elapsed = engine->elapsed()](MediaEventHandler *handler) {
            handler->onUserJoined(other, elapsed);
        });
        if (member.engine) {
            member.engine->post([uid, elapsed = member.engine->elapsed()](MediaEventHandler *handler) {
                handler->onUserJoined(uid, elapsed);
            });
        }
    }
    // Appended after the loop, so the newcomer is not announced to itself.
    members.append(Member{uid, engine, nullptr, audio, video});
    return Ok;
}

void LoopbackMediaHub::removeMember(const std::function<bool(const Member &)> &match)
{
    QMutexLocker locker(&m_lock);
    for (auto channel = m_channels.begin(); channel != m_channels.end(); ++channel) {
        for (int i = 0; i < channel->size(); ++i) {
            if (match(channel->at(i))) {
                remove(channel.key(), i, UserOfflineQuit);
                // The search must end here: remove() may have erased the channel this iterator
                // points at. When nothing matches, the call changes nothing, so leaving twice is
                // harmless.
                return;
            }
        }
    }
}

void LoopbackMediaHub::leave(LoopbackMediaEngine *engine)
{
    removeMember([engine](const Member &member) { return member.engine == engine; });
}

// Records what sendsAudio() and sendsVideo() report. No event is posted, and deliver() does not
// look at these flags.
void LoopbackMediaHub::setSending(LoopbackMediaEngine *engine, bool audio, bool video)
{
    QMutexLocker locker(&m_lock);
    for (QList<Member> &members : m_channels) {
        for (Member &member : members) {
            if (member.engine == engine) {
                member.audio = audio;
                member.video = video;
            }
        }
    }
}

void LoopbackMediaHub::publish(LoopbackPublisher *publisher, const QString &channel, quint32 uid)
{
    QMutexLocker locker(&m_lock);
    // A publisher presents no key and counts as sending both audio and video for as long as it is
    // a member.
    m_channels[channel].append(Member{uid, nullptr, publisher, true, true});
    tellEngines(channel, [uid](LoopbackMediaEngine *engine) {
        engine->post([uid, elapsed = engine->elapsed()](MediaEventHandler *handler) {
            handler->onUserJoined(uid, elapsed);
        });
    });
}

void LoopbackMediaHub::unpublish(LoopbackPublisher *publisher)
{
    removeMember([publisher](const Member &member) { return member.publisher == publisher; });
}

// Under the lock, so that an engine that leaves or is released never gets a
// frame after its leave has returned.
void LoopbackMediaHub::deliver(const LoopbackPublisher *publisher, const VideoFrame &frame, int rotation)
{
    QMutexLocker locker(&m_lock);
    for (const QList<Member> &members : qAsConst(m_channels)) {
        // The channel is found through its publisher. One taken out by injectUserOffline() matches
        // nowhere, so its camera may run on while its frames are dropped.
        const auto sender = std::find_if(members.begin(), members.end(),
                                         [publisher](const Member &m) { return m.publisher == publisher; });
        if (sender == members.end())
            continue;
        for (const Member &member : members) {
            if (member.engine)
                member.engine->deliverRemote(sender->uid, frame, rotation);
        }
        return;
    }
}

void LoopbackMediaHub::injectUserOffline(const QString &channel, quint32 uid, int reason)
{
    QMutexLocker locker(&m_lock);
    // A copy to search in, as remove() changes the real list. Its indexes fit that list because
    // the lock is held throughout.
    const QList<Member> members = m_channels.value(channel);
    for (int i = 0; i < members.size(); ++i) {
        if (members.at(i).uid == uid) {
            remove(channel, i, reason);
            return;
        }
    }
}

void LoopbackMediaHub::injectConnectionLost(const QString &channel)
{
    QMutexLocker locker(&m_lock);
    QList<Member> &members = m_channels[channel];
    // Goes backwards so that removeAt() does not shift members still to be visited. With engine,
    // robot, engine, index 2 goes, 1 is skipped and 0 goes, which leaves the robot.
    for (int i = members.size() - 1; i >= 0; --i) {
        LoopbackMediaEngine *engine = members.at(i).engine;
        if (!engine)
            continue;
        members.removeAt(i);
        engine->post([](MediaEventHandler *handler) { handler->onConnectionLost(); });
    }
    // Robots keep the channel alive. The lookup above also creates an empty entry for an unknown
    // name, which is dropped again here.
    if (members.isEmpty())
        m_channels.remove(channel);
}

void LoopbackMediaHub::injectNetworkQuality(const QString &channel, quint32 uid, int txQuality, int rxQuality)
{
    QMutexLocker locker(&m_lock);
    // The uid is passed on without a membership check, and the engine with that uid hears of it
    // too.
    tellEngines(channel, [=](LoopbackMediaEngine *engine) {
        engine->post([=](MediaEventHandler *handler) { handler->onNetworkQuality(uid, txQuality, rxQuality); });
    });
}

} // namespace media
