/*
 * Plays the signaling service for clients of one process: it keeps sessions, channels and test
 * settings under m_lock and answers by posting events to the clients. A request changes the state
 * first, and the signals follow from the receiving client's event loop, so no receiver's slot runs
 * while the lock is held. The private helpers that post or end sessions expect the caller to hold
 * the lock; stillSession() and reportToSender() take it themselves, because they are called from
 * events already on their way.
 */
#include "loopbackhub.h"

#include "loopbackbackend.h"

#include <QMetaObject>
#include <QMutexLocker>

namespace {
const QString serviceSender; // events of the service itself, never delayed
}

// The first caller with a name creates its hub and later ones share it. Hubs are not deleted here,
// so the pointer a client keeps outlives the registry lock.
LoopbackHub *LoopbackHub::hub(const QString &name)
{
    static QMutex registryLock;
    static QHash<QString, LoopbackHub *> hubs;
    QMutexLocker locker(&registryLock);
    LoopbackHub *&hub = hubs[name];
    if (!hub)
        hub = new LoopbackHub;
    return hub;
}

// The check returns 0 to accept a login; any other value refuses it and becomes the code of
// loginFailed.
void LoopbackHub::setLoginCheck(std::function<int(const QString &, const QString &)> check)
{
    QMutexLocker locker(&m_lock);
    m_loginCheck = std::move(check);
}

// Good for one send: acceptSend() takes the entry out, so a second send with the same msgID goes
// through. A send without a login leaves it in place.
void LoopbackHub::failMessage(const QString &msgID, int ecode)
{
    QMutexLocker locker(&m_lock);
    m_failures.insert(msgID, ecode);
}

// The delay belongs to the receiving account: it holds back what others send to it, not what it
// sends.
void LoopbackHub::setDelay(const QString &account, int ms)
{
    QMutexLocker locker(&m_lock);
    m_delays.insert(key(account), ms);
}

// A peer message to a dropping account gives its sender no result at all, while a channel message
// still reports success.
void LoopbackHub::setDropping(const QString &account, bool drop)
{
    QMutexLocker locker(&m_lock);
    if (drop)
        m_dropping.insert(key(account));
    else
        m_dropping.remove(key(account));
}

void LoopbackHub::disconnect(const QString &account, int ecode)
{
    QMutexLocker locker(&m_lock);
    if (LoopbackBackend *client = m_sessions.value(key(account)))
        endSession(client, ecode, true);
}

// The serial names a client for messages under way. Unlike a pointer, it can be looked up after
// the client is gone and is not mistaken for a new client at the same address.
quint64 LoopbackHub::attach(LoopbackBackend *client)
{
    QMutexLocker locker(&m_lock);
    const quint64 serial = m_nextSerial++;
    m_clients.insert(serial, client);
    return serial;
}

// Called from the client's destructor, so the client itself is told nothing; the other members of
// its channels still see it leave.
void LoopbackHub::detach(LoopbackBackend *client)
{
    QMutexLocker locker(&m_lock);
    if (m_accounts.contains(client))
        endSession(client, SignalingClient::LogoutNetwork, false);
    m_clients.remove(client->m_serial);
}

bool LoopbackHub::isSession(const LoopbackBackend *client) const
{
    QMutexLocker locker(&m_lock);
    return m_accounts.contains(client);
}

void LoopbackHub::login(LoopbackBackend *client, const QString &account, const QString &token)
{
    std::function<int(const QString &, const QString &)> check;
    {
        QMutexLocker locker(&m_lock);
        check = m_loginCheck;
    }
    // Outside the lock: a test's check may use the hub.
    const int refused = check ? check(account, token) : 0;

    QMutexLocker locker(&m_lock);
    // A new login replaces this client's own session without a logout event.
    if (m_accounts.contains(client))
        endSession(client, SignalingClient::LogoutByUser, false);
    // The client's former session has ended by now, so a refused login leaves it logged out.
    if (refused) {
        postFromService(client, [refused](LoopbackBackend *c) { emit c->loginFailed(refused); });
        return;
    }
    // Ended before the new entry is made: endSession() removes the account's key from m_sessions
    // and would otherwise take the new session with it.
    if (LoopbackBackend *previous = m_sessions.value(key(account)))
        endSession(previous, SignalingClient::LogoutTakenOver, true);
    m_sessions.insert(key(account), client);
    m_accounts.insert(client, account);
    // A fresh number for each login lets a message under way tell this session from an earlier one
    // of the same client.
    m_generations.insert(client, m_nextGeneration++);
    postFromService(client, [](LoopbackBackend *c) { emit c->loginSuccess(); });
}

void LoopbackHub::logout(LoopbackBackend *client)
{
    QMutexLocker locker(&m_lock);
    if (m_accounts.contains(client))
        endSession(client, SignalingClient::LogoutByUser, true);
}

void LoopbackHub::join(LoopbackBackend *client, const QString &channel)
{
    QMutexLocker locker(&m_lock);
    if (!m_accounts.contains(client)) {
        postFromService(client, [channel](LoopbackBackend *c) {
            emit c->channelJoinFailed(channel, SignalingClient::NotLoggedIn);
        });
        return;
    }
    QList<LoopbackBackend *> &members = m_channels[channel];
    const QString account = accountOf(client);
    // Joining again adds no second entry and tells no one, but is still answered with the list.
    // When C joins A and B, those two hear of C, and C gets all three accounts.
    if (!members.contains(client)) {
        for (LoopbackBackend *member : qAsConst(members))
            post(member, account, [account](LoopbackBackend *c) { emit c->channelUserJoined(account); });
        members.append(client);
    }
    QStringList accounts;
    for (LoopbackBackend *member : qAsConst(members))
        accounts.append(accountOf(member));
    // Both signals travel in one event, so the list directly follows the join it belongs to.
    postFromService(client, [channel, accounts](LoopbackBackend *c) {
        emit c->channelJoined(channel);
        emit c->channelUserList(accounts);
    });
}

void LoopbackHub::leave(LoopbackBackend *client, const QString &channel)
{
    QMutexLocker locker(&m_lock);
    if (!m_channels.value(channel).contains(client))
        return;
    removeFromChannel(client, channel);
    postFromService(client, [channel](LoopbackBackend *c) {
        emit c->channelLeaved(channel, SignalingClient::Success);
    });
}

void LoopbackHub::sendPeer(LoopbackBackend *client, const QString &to, const QString &msg, const QString &msgID)
{
    QMutexLocker locker(&m_lock);
    if (!acceptSend(client, msgID))
        return;
    LoopbackBackend *target = m_sessions.value(key(to));
    if (!target) {
        postSendResult(client, msgID, SignalingClient::PeerOffline);
        return;
    }
    // Returns without posting a result, so to the sender the message is simply lost.
    if (m_dropping.contains(key(to)))
        return;
    const QString from = accountOf(client);
    const quint64 sender = client->m_serial;
    const quint64 generation = m_generations.value(target);
    // Runs later on the receiver's thread without the lock. Success is reported only after the
    // receiver's signal has been emitted, so the receiver's delay also holds back the sender's
    // result.
    post(target, from, [this, from, msg, msgID, sender, generation](LoopbackBackend *receiver) {
        // The receiver may have logged out while the message was on its way.
        if (!stillSession(receiver, generation)) {
            reportToSender(sender, msgID, SignalingClient::PeerOffline);
            return;
        }
        emit receiver->messageInstantReceive(from, msg);
        reportToSender(sender, msgID, SignalingClient::Success);
    });
}

void LoopbackHub::sendChannel(LoopbackBackend *client, const QString &channel, const QString &msg, const QString &msgID)
{
    QMutexLocker locker(&m_lock);
    if (!acceptSend(client, msgID))
        return;
    const QList<LoopbackBackend *> members = m_channels.value(channel);
    if (!members.contains(client)) {
        postSendResult(client, msgID, SignalingClient::SendFailure);
        return;
    }
    const QString from = accountOf(client);
    for (LoopbackBackend *member : members) {
        if (member == client || m_dropping.contains(key(accountOf(member))))
            continue;
        post(member, from, [channel, from, msg](LoopbackBackend *c) {
            emit c->messageChannelReceive(channel, from, msg);
        });
    }
    // Unlike a peer message, this does not wait for delivery: the result is posted at once, even
    // when each other member was skipped.
    postSendResult(client, msgID, SignalingClient::Success);
}

void LoopbackHub::post(LoopbackBackend *to, const QString &from, Event event)
{
    // Read when the event is posted, so a later setDelay() does not change events already sent.
    const int delay = from.isEmpty() ? 0 : m_delays.value(key(accountOf(to)));
    // Queued even when both clients share a thread; Qt discards the call if the receiver is
    // destroyed first.
    QMetaObject::invokeMethod(to, [to, from, delay, event] { to->deliver(from, delay, event); },
                              Qt::QueuedConnection);
}

void LoopbackHub::postFromService(LoopbackBackend *to, Event event)
{
    post(to, serviceSender, std::move(event));
}

void LoopbackHub::endSession(LoopbackBackend *client, int ecode, bool tellClient)
{
    // Names are gathered first because removeFromChannel() may erase entries of m_channels, which
    // must not happen during the loop over it.
    QStringList channels;
    for (auto it = m_channels.cbegin(); it != m_channels.cend(); ++it) {
        if (it.value().contains(client))
            channels.append(it.key());
    }
    for (const QString &channel : qAsConst(channels))
        removeFromChannel(client, channel);
    if (tellClient) {
        // Only a logout by the user counts as such for the channels; a takeover, for example,
        // reports ChannelLeftByNetwork.
        const int leftCode = ecode == SignalingClient::LogoutByUser ? SignalingClient::ChannelLeftByLogout
                                                                    : SignalingClient::ChannelLeftByNetwork;
        postFromService(client, [channels, leftCode, ecode](LoopbackBackend *c) {
            for (const QString &channel : channels)
                emit c->channelLeaved(channel, leftCode);
            emit c->logouted(ecode);
        });
    }
    // The account is looked up here and in removeFromChannel(), so the client's entry in
    // m_accounts goes only after both.
    m_sessions.remove(key(accountOf(client)));
    m_accounts.remove(client);
    m_generations.remove(client);
}

void LoopbackHub::removeFromChannel(LoopbackBackend *client, const QString &channel)
{
    QList<LoopbackBackend *> &members = m_channels[channel];
    // Taken out before the others are told, so the leaver gets no channelUserLeaved about itself.
    members.removeAll(client);
    const QString account = accountOf(client);
    for (LoopbackBackend *member : qAsConst(members))
        post(member, account, [account](LoopbackBackend *c) { emit c->channelUserLeaved(account); });
    // A channel lasts only as long as it has members; the next join creates it anew.
    if (members.isEmpty())
        m_channels.remove(channel);
}

// On false the sender's error is already posted, so the caller just returns.
bool LoopbackHub::acceptSend(LoopbackBackend *sender, const QString &msgID)
{
    int ecode = SignalingClient::Success;
    if (!m_accounts.contains(sender))
        ecode = SignalingClient::NotLoggedIn;
    else if (m_failures.contains(msgID))
        ecode = m_failures.take(msgID);
    if (ecode != SignalingClient::Success)
        postSendResult(sender, msgID, ecode);
    return ecode == SignalingClient::Success;
}

void LoopbackHub::postSendResult(LoopbackBackend *sender, const QString &msgID, int ecode)
{
    postFromService(sender, [msgID, ecode](LoopbackBackend *c) {
        if (ecode == SignalingClient::Success)
            emit c->messageSendSuccess(msgID);
        else
            emit c->messageSendError(msgID, ecode);
    });
}

// A receiver that logged out and in again has a new generation, so a message sent to its earlier
// session is not shown in the new one.
bool LoopbackHub::stillSession(const LoopbackBackend *client, quint64 generation) const
{
    QMutexLocker locker(&m_lock);
    return m_generations.value(client) == generation;
}

void LoopbackHub::reportToSender(quint64 sender, const QString &msgID, int ecode)
{
    QMutexLocker locker(&m_lock);
    // A sender destroyed meanwhile is no longer found and its result is dropped. The lock is held
    // until the result is posted, so the client cannot detach in between.
    if (LoopbackBackend *client = m_clients.value(sender))
        postSendResult(client, msgID, ecode);
}
