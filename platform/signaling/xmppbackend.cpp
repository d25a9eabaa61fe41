#include "xmppbackend.h"

#include "xmppsocketguard.h"

#include <QHostAddress>
#include <QLoggingCategory>
#include <QTcpSocket>
#include <QTimer>
#include <QXmppClient.h>
#include <QXmppConfiguration.h>
#include <QXmppMessage.h>
#include <QXmppMessageReceiptManager.h>
#include <QXmppMucManager.h>
#include <QXmppPresence.h>
#include <QXmppUtils.h>

// Debug lines (sessions, bounces) are off unless asked for.
Q_LOGGING_CATEGORY(lcXmpp, "movra.signaling.xmpp", QtInfoMsg)

namespace {

// A receipt or bounce later than this is not waited for any more.
constexpr qint64 sentLifetimeMs = 10 * 60 * 1000;
// A server that has not taken the probe's connection by then counts as away:
// the probes come every 2 s, and a connection on a working link takes far less.
constexpr int probeTimeoutMs = 1500;

bool isLoopbackHost(const QString &host)
{
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

QString roomJid(const QString &channel, const QString &roomService)
{
    return QString::fromLatin1(channel.toUtf8().toHex()) + QLatin1Char('@') + roomService.toLower();
}

int sendErrorCode(QXmppStanza::Error::Condition condition)
{
    switch (condition) {
    case QXmppStanza::Error::ServiceUnavailable:
    case QXmppStanza::Error::RecipientUnavailable:
    case QXmppStanza::Error::ItemNotFound:
    case QXmppStanza::Error::RemoteServerNotFound:
        return SignalingClient::PeerOffline;
    case QXmppStanza::Error::RemoteServerTimeout:
        return SignalingClient::SendTimeout;
    default:
        return SignalingClient::SendFailure;
    }
}

} // namespace

XmppBackend::XmppBackend(const SignalingServer &server, QObject *parent)
    : SignalingClient(parent)
    , m_server(server)
{
    m_clock.start();
}

XmppBackend::~XmppBackend()
{
    // Nothing more may reach this half-destroyed object; the client goes with it.
    silenceClient();
}

bool XmppBackend::isLoggedIn() const
{
    return m_state == State::Online;
}

void XmppBackend::doLogin(const QString &account, const QString &token)
{
    dropClient();
    m_account = account;
    m_client = new QXmppClient(this);
    new XmppSocketGuard(m_client);
    m_muc = new QXmppMucManager;
    m_client->addExtension(m_muc);
    auto *receipts = new QXmppMessageReceiptManager;
    m_client->addExtension(receipts);

    connect(m_client, &QXmppClient::connected, this, &XmppBackend::onConnected);
    connect(m_client, &QXmppClient::disconnected, this, &XmppBackend::onDisconnected);
    connect(m_client, &QXmppClient::error, this, [this](QXmppClient::Error e) { onError(e); });
    connect(m_client, &QXmppClient::messageReceived, this, &XmppBackend::onMessage);
    connect(m_client, &QXmppClient::presenceReceived, this, &XmppBackend::onPresence);
    connect(receipts, &QXmppMessageReceiptManager::messageDelivered, this, &XmppBackend::onDelivered);

    QXmppConfiguration config;
    config.setHost(m_server.host);
    config.setPort(m_server.port);
    config.setDomain(m_server.domain);
    config.setUser(account);
    config.setPassword(token);
    config.setResource(account);
    config.setSaslAuthMechanism(QStringLiteral("PLAIN"));
    // The root window decides when to log in again.
    config.setAutoReconnectionEnabled(false);
    // The token travels as a PLAIN password: only a loopback server may see it without TLS.
    config.setIgnoreSslErrors(false);
    config.setStreamSecurityMode(isLoopbackHost(m_server.host) ? QXmppConfiguration::TLSEnabled
                                                               : QXmppConfiguration::TLSRequired);

    qCDebug(lcXmpp) << "doLogin: account" << account << "server" << m_server.host << m_server.port;
    m_state = State::Connecting;
    m_failure = LoginNetwork;
    m_client->connectToServer(config);
}

void XmppBackend::doLogout()
{
    endSession(LogoutByUser);
}

// A connection to the server's port, closed as soon as it is made: no stream,
// no login. One at a time; a probe asked for meanwhile has its answer.
void XmppBackend::doProbeServer()
{
    if (m_probe)
        return;
    auto *socket = new QTcpSocket(this);
    m_probe = socket;
    const auto finish = [this, socket](bool reachable) {
        if (m_probe != socket)
            return;
        m_probe = nullptr;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        qCDebug(lcXmpp) << "doProbeServer: server" << (reachable ? "reachable" : "not reachable");
        emit serverProbed(reachable);
    };
    connect(socket, &QTcpSocket::connected, this, [finish] { finish(true); });
    connect(socket, &QTcpSocket::errorOccurred, this, [finish] { finish(false); });
    QTimer::singleShot(probeTimeoutMs, socket, [finish] { finish(false); });
    socket->connectToHost(m_server.host, m_server.port);
}

void XmppBackend::doChannelJoin(const QString &channel)
{
    auto existing = m_rooms.constFind(channel);
    if (existing != m_rooms.constEnd()) {
        // Already joining: its answer is on the way. Already joined: answer again.
        if (existing->joined)
            onRoomJoined(channel);
        return;
    }
    const QString jid = roomJid(channel, m_server.roomService);
    // A room object dropped from inside its own signal may still be registered;
    // the manager would hand it out again.
    for (QXmppMucRoom *stale : m_muc->rooms()) {
        if (stale->jid() == jid)
            delete stale;
    }
    QXmppMucRoom *room = m_muc->addRoom(jid);
    room->setNickName(m_account);
    connect(room, &QXmppMucRoom::joined, this, [this, channel] {
        m_rooms[channel].joined = true;
        onRoomJoined(channel);
    });
    connect(room, &QXmppMucRoom::kicked, this, [this, channel] { onRoomKicked(channel); });
    connect(room, &QXmppMucRoom::participantAdded, this,
            [this, channel](const QString &jid) { onParticipant(channel, jid, true); });
    connect(room, &QXmppMucRoom::participantRemoved, this,
            [this, channel](const QString &jid) { onParticipant(channel, jid, false); });
    m_rooms.insert(channel, Room{room, false});
    room->join();
}

void XmppBackend::doChannelLeave(const QString &channel)
{
    auto it = m_rooms.constFind(channel);
    if (it == m_rooms.constEnd())
        return;
    it->room->leave();
    dropRoom(channel);
    emit channelLeaved(channel, Success);
}

void XmppBackend::doMessageInstantSend(const QString &account, const QString &msg, const QString &msgID)
{
    const QString to = account + QLatin1Char('@') + m_server.domain;
    QXmppMessage message(QString(), to, msg);
    message.setId(msgID);
    message.setType(QXmppMessage::Chat);
    message.setReceiptRequested(true);
    if (!m_client->sendPacket(message)) {
        emit messageSendError(msgID, SendFailure);
        return;
    }
    sent(msgID, to);
}

void XmppBackend::doMessageChannelSend(const QString &channel, const QString &msg, const QString &msgID)
{
    if (!m_rooms.value(channel).joined) {
        emit messageSendError(msgID, SendFailure);
        return;
    }
    const QString to = roomJid(channel, m_server.roomService);
    QXmppMessage message(QString(), to, msg);
    message.setId(msgID);
    message.setType(QXmppMessage::GroupChat);
    if (!m_client->sendPacket(message)) {
        emit messageSendError(msgID, SendFailure);
        return;
    }
    sent(msgID, to);
}

void XmppBackend::onConnected()
{
    qCDebug(lcXmpp) << "onConnected: account" << m_account;
    m_state = State::Online;
    m_failure = LogoutNetwork;
    emit loginSuccess();
}

void XmppBackend::onError(int error)
{
    if (error == QXmppClient::XmppStreamError) {
        const auto condition = m_client->xmppStreamError();
        qCWarning(lcXmpp) << "onError: stream error" << condition;
        if (condition == QXmppStanza::Error::Conflict)
            m_failure = LogoutTakenOver;
        else if (m_state == State::Connecting)
            m_failure = LoginRejected;
    } else {
        qCWarning(lcXmpp) << "onError: connection error" << error;
    }
    endSession(m_failure);
}

void XmppBackend::onDisconnected()
{
    endSession(m_failure);
}

void XmppBackend::onMessage(const QXmppMessage &message)
{
    if (message.type() == QXmppMessage::Error) {
        // Bounces of our own sends carry their id and come from where the send
        // went; a bounced receipt is not one.
        if (message.id().isEmpty() || !message.receiptId().isEmpty() || !takeSent(message.id(), message.from()))
            return;
        const int ecode = sendErrorCode(message.error().condition());
        qCDebug(lcXmpp) << "onMessage: bounce of" << message.id().left(64) << "code" << ecode;
        emit messageSendError(message.id(), ecode);
        return;
    }
    // Receipts, chat states and room subjects carry no body.
    if (message.body().isEmpty())
        return;

    if (message.type() == QXmppMessage::GroupChat) {
        const QString channel = channelOfRoom(QXmppUtils::jidToBareJid(message.from()));
        if (channel.isEmpty())
            return;
        const QString nick = QXmppUtils::jidToResource(message.from());
        if (nick == m_account) {
            // The room's copy of our own message.
            if (takeSent(message.id(), message.from()))
                emit messageSendSuccess(message.id());
            return;
        }
        // Replayed history: old calls and statuses must not come back on a join.
        if (message.stamp().isValid())
            return;
        emit messageChannelReceive(channel, nick, message.body());
        return;
    }
    if (message.type() != QXmppMessage::Chat && message.type() != QXmppMessage::Normal)
        return;
    const QString account = senderAccount(message.from());
    if (!account.isEmpty())
        emit messageInstantReceive(account, message.body());
}

void XmppBackend::onDelivered(const QString &fromJid, const QString &msgID)
{
    if (takeSent(msgID, fromJid))
        emit messageSendSuccess(msgID);
}

// A refused join: the room object reports only errors that carry the MUC
// element, and servers do not always add it.
void XmppBackend::onPresence(const QXmppPresence &presence)
{
    if (presence.type() != QXmppPresence::Error)
        return;
    const QString channel = channelOfRoom(QXmppUtils::jidToBareJid(presence.from()));
    if (channel.isEmpty() || m_rooms.value(channel).joined)
        return;
    qCWarning(lcXmpp) << "onPresence: cannot join" << channel << presence.error().condition();
    dropRoom(channel);
    emit channelJoinFailed(channel, ChannelJoinFailure);
}

void XmppBackend::onRoomJoined(const QString &channel)
{
    QStringList accounts;
    for (const QString &occupant : m_rooms.value(channel).room->participants())
        accounts.append(QXmppUtils::jidToResource(occupant));
    qCDebug(lcXmpp) << "onRoomJoined:" << channel << "members" << accounts.size();
    emit channelJoined(channel);
    emit channelUserList(accounts);
}

void XmppBackend::onRoomKicked(const QString &channel)
{
    dropRoom(channel);
    emit channelLeaved(channel, ChannelKicked);
}

void XmppBackend::onParticipant(const QString &channel, const QString &occupantJid, bool added)
{
    // Occupants present before the join are in the member list.
    if (!m_rooms.value(channel).joined)
        return;
    const QString account = QXmppUtils::jidToResource(occupantJid);
    if (account == m_account)
        return;
    if (added)
        emit channelUserJoined(account);
    else
        emit channelUserLeaved(account);
}

// Ends the session once, whatever reported it first: logouted for a session that
// was up or that the user ended, loginFailed for one that never came up.
void XmppBackend::endSession(int ecode)
{
    const State was = m_state;
    if (was == State::Idle)
        return;
    QStringList joined;
    QStringList joining;
    for (auto it = m_rooms.cbegin(); it != m_rooms.cend(); ++it)
        (it->joined ? joined : joining).append(it.key());
    dropClient();
    qCDebug(lcXmpp) << "endSession: account" << m_account << "code" << ecode;

    if (was == State::Connecting && ecode != LogoutByUser) {
        emit loginFailed(ecode);
        return;
    }
    const int leftCode = ecode == LogoutByUser ? ChannelLeftByLogout : ChannelLeftByNetwork;
    for (const QString &channel : qAsConst(joining))
        emit channelJoinFailed(channel, leftCode);
    for (const QString &channel : qAsConst(joined))
        emit channelLeaved(channel, leftCode);
    emit logouted(ecode);
}

void XmppBackend::dropClient()
{
    m_state = State::Idle;
    m_sent.clear();
    m_sentOrder.clear();
    if (!m_client)
        return;
    silenceClient();
    for (const QString &channel : m_rooms.keys())
        dropRoom(channel);
    m_client->disconnectFromServer();
    m_client->deleteLater();
    m_client = nullptr;
    m_muc = nullptr;
}

// Disconnects the client, its extensions and its rooms from this backend.
void XmppBackend::silenceClient()
{
    if (!m_client)
        return;
    m_client->disconnect(this);
    for (QObject *part : m_client->findChildren<QObject *>())
        part->disconnect(this);
}

void XmppBackend::sent(const QString &msgID, const QString &toJid)
{
    const qint64 now = m_clock.elapsed();
    while (!m_sentOrder.isEmpty()) {
        const auto oldest = m_sent.constFind(m_sentOrder.head());
        if (oldest != m_sent.cend()) {
            if (now - oldest->at < sentLifetimeMs)
                break;
            m_sent.erase(oldest); // waited for long enough
        }
        m_sentOrder.dequeue();
    }
    m_sent.insert(msgID, Sent{QXmppUtils::jidToBareJid(toJid).toLower(), now});
    m_sentOrder.enqueue(msgID);
}

// A receipt or bounce counts once, and only from the address the message went
// to: anyone else could fail or confirm our messages at will.
bool XmppBackend::takeSent(const QString &msgID, const QString &fromJid)
{
    const auto it = m_sent.constFind(msgID);
    if (it == m_sent.cend() || it->to != QXmppUtils::jidToBareJid(fromJid).toLower()) {
        qCDebug(lcXmpp) << "takeSent: ignored an answer to a message we did not send there";
        return false;
    }
    m_sent.erase(it);
    return true;
}

void XmppBackend::dropRoom(const QString &channel)
{
    const Room room = m_rooms.take(channel);
    if (!room.room)
        return;
    room.room->disconnect(this);
    room.room->deleteLater();
}

// The server authenticated the bare address (lower case) and binds the exact
// account as the resource; anything that does not fold to the address is not trusted.
QString XmppBackend::senderAccount(const QString &fromJid) const
{
    if (QXmppUtils::jidToDomain(fromJid).compare(m_server.domain, Qt::CaseInsensitive) != 0)
        return {};
    const QString node = QXmppUtils::jidToUser(fromJid);
    if (node.isEmpty())
        return {};
    const QString resource = QXmppUtils::jidToResource(fromJid);
    return resource.toLower() == node ? resource : node;
}

QString XmppBackend::channelOfRoom(const QString &roomJid) const
{
    for (auto it = m_rooms.cbegin(); it != m_rooms.cend(); ++it) {
        if (it->room->jid() == roomJid)
            return it.key();
    }
    return {};
}
