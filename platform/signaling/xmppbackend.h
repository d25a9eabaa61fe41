#pragma once

#include "signalingclient.h"
#include "signalingserver.h"

#include <QElapsedTimer>
#include <QHash>
#include <QQueue>

class QTcpSocket;
class QXmppClient;
class QXmppMessage;
class QXmppMucManager;
class QXmppMucRoom;
class QXmppPresence;

// The signaling service on an XMPP server:
// - the login token is the password, the resource is the exact account (the
//   server folds the case of the account name; the resource keeps it);
// - a company channel is a multi-user chat room whose nicknames are the exact
//   accounts; its occupants are the members. The room's name is the channel
//   name's UTF-8 bytes in lower-case hex, so that any company name is a valid
//   address and names differing in letter case stay apart;
// - a peer message is a chat message whose stanza id is the message id; an error
//   bounce with that id is a send failure, a delivery receipt its success;
//   both count only from the address the message went to;
// - incoming stanzas pass an XmppSocketGuard (bounds on depth, size and shape).
// One QXmppClient per login: a new login or the end of a session drops the old
// one with everything it still had to say.
class XmppBackend : public SignalingClient
{
    Q_OBJECT

public:
    explicit XmppBackend(const SignalingServer &server, QObject *parent = nullptr);
    ~XmppBackend() override;

protected:
    bool isLoggedIn() const override;
    void doLogin(const QString &account, const QString &token) override;
    void doLogout() override;
    void doProbeServer() override;
    void doChannelJoin(const QString &channel) override;
    void doChannelLeave(const QString &channel) override;
    void doMessageInstantSend(const QString &account, const QString &msg, const QString &msgID) override;
    void doMessageChannelSend(const QString &channel, const QString &msg, const QString &msgID) override;

private:
    enum class State { Idle, Connecting, Online };
    struct Room {
        QXmppMucRoom *room = nullptr;
        bool          joined = false;
    };

    void onConnected();
    void onError(int error);
    void onDisconnected();
    void onMessage(const QXmppMessage &message);
    void onPresence(const QXmppPresence &presence);
    void onDelivered(const QString &fromJid, const QString &msgID);
    void onRoomJoined(const QString &channel);
    void onRoomKicked(const QString &channel);
    void onParticipant(const QString &channel, const QString &occupantJid, bool added);

    void endSession(int ecode);
    void dropClient();
    void silenceClient();
    void dropRoom(const QString &channel);
    void sent(const QString &msgID, const QString &toJid);
    bool takeSent(const QString &msgID, const QString &fromJid);
    QString senderAccount(const QString &fromJid) const;
    QString channelOfRoom(const QString &roomJid) const;

    SignalingServer       m_server;
    QXmppClient          *m_client = nullptr;
    QXmppMucManager      *m_muc = nullptr;
    State                 m_state = State::Idle;
    int                   m_failure = LoginNetwork;  // what the pending error means
    QString               m_account;
    QHash<QString, Room>  m_rooms;                   // channel -> its room
    // Sends awaiting their receipt or bounce: message id -> bare address it went
    // to, forgotten after a while (not every peer sends receipts).
    struct Sent {
        QString to;
        qint64  at = 0;
    };
    QHash<QString, Sent>  m_sent;
    QQueue<QString>       m_sentOrder;               // ids in sending order
    QElapsedTimer         m_clock;
    QTcpSocket           *m_probe = nullptr;     // the connection of the probe under way
};
