#pragma once

#include <QElapsedTimer>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

#include "signalingserver.h"

class QSigThread;
class SignalingClient;

// The application's access to the signaling service, published to QML as
// agoraSigEngine: login with a token, the company channel, peer messages to
// robots with message ids, and the message-id descriptions of failed sends.
// Lives in the GUI thread; the client and its events run on the work-loop
// thread, so every signal reaches GUI receivers queued. messageInstantSend may
// be called from any thread.
class AgoraSigEngine : public QObject
{
    Q_OBJECT

public:
    static AgoraSigEngine *getInstance();

    // Takes the client over; without one the wrapper does nothing at all.
    explicit AgoraSigEngine(SignalingClient *client, QObject *parent = nullptr);
    ~AgoraSigEngine() override;

    // Login and channel
    Q_INVOKABLE void login(const QString &account, const QString &company);
    Q_INVOKABLE void logout();
    // Whether the messaging server takes connections; serverProbed follows.
    Q_INVOKABLE void probeServer();
    Q_INVOKABLE void channelJoin(const QString &company);
    Q_INVOKABLE void channelLeave(const QString &company);

    // Peer messages
    Q_INVOKABLE void messageInstantSend(const QString &account, const QString &msg, const QString &msgID);

    // Descriptions of sent commands, by message id (GUI thread only)
    Q_INVOKABLE void mapMsg(const QString &msgID, const QString &type);
    Q_INVOKABLE QString getMsgType(const QString &msgID) const;
    Q_INVOKABLE void removeMsg(const QString &msgID);
    Q_INVOKABLE void clearMsgMap();
    Q_INVOKABLE int msgMapSize() const;
    // A description is kept until its message is delivered or has failed (and
    // the failure's receivers had it), or this long after it was recorded.
    // Tests shorten it.
    void setDescriptionLifetime(int ms) { m_descriptionLifetime = ms; }

    // The digest of the login token (SignalingToken).
    static QString generationToken(const QString &appId, const QString &appCertificate,
                                   const QString &account, const QString &expiredTime);
    // The messaging server that the installation settings name.
    static SignalingServer installationServer();

    void onLoginSuccess(uint uid, int fd);

signals:
    void reconnecting(uint nretry);
    void reconnected(int fd);
    void loginSuccess(uint uid, int fd);
    void logouted(int ecode);
    void loginFailed(int ecode);
    void channelJoined(const QString &channelID);
    void channelJoinFailed(const QString &channelID, int ecode);
    void channelLeaved(const QString &channelID, int ecode);
    void channelUserJoined(const QString &account, uint uid);
    void channelUserLeaved(const QString &account, uint uid);
    void channelUserList(const QStringList &accounts, const QStringList &uids);
    void channelQueryUserNumResult(const QString &channelID, int ecode, int num);
    void channelAttrUpdated(const QString &channelID, const QString &name, const QString &value, const QString &type);
    void inviteReceived(const QString &channelID, const QString &account, uint uid, const QString &extra);
    void inviteReceivedByPeer(const QString &channelID, const QString &account, uint uid);
    void inviteAcceptedByPeer(const QString &channelID, const QString &account, uint uid);
    void inviteAcceptedByPeer(const QString &channelID, const QString &account, uint uid, const QString &extra);
    void inviteRefusedByPeer(const QString &channelID, const QString &account, uint uid, const QString &extra);
    void inviteFailed(const QString &channelID, const QString &account, uint uid, int ecode);
    void inviteFailed(const QString &channelID, const QString &account, uint uid, int ecode, const QString &extra);
    void inviteEndByPeer(const QString &channelID, const QString &account, uint uid);
    void inviteEndByPeer(const QString &channelID, const QString &account, uint uid, const QString &extra);
    void inviteEndByMyself(const QString &channelID, const QString &account, uint uid);
    void inviteMsg(const QString &channelID, const QString &account, uint uid, const QString &msgType,
                   const QString &msgData, const QString &extra);
    void messageSendError(const QString &messageID, int ecode);
    void messageSendSuccess(const QString &messageID);
    void messageAppReceived(const QString &msg);
    void messageInstantReceive(const QString &account, uint uid, const QString &msg);
    void messageChannelReceive(const QString &channelID, const QString &account, uint uid, const QString &msg);
    void log(const QString &txt);
    void invokeRet(const QString &callID, const QString &err, const QString &resp);
    void msg(const QString &from, const QString &t, const QString &msg);
    void userAttrResult(const QString &account, const QString &name, const QString &value);
    void userAttrAllResult(const QString &account, const QString &value);
    void error(const QString &name, int ecode, const QString &desc);
    void queryUserStatusResult(const QString &name, const QString &status);
    void dbg(const QString &a, const QString &b);
    // The answer to probeServer.
    void serverProbed(bool reachable);

private:
    void installCallbacks();
    void deliver(std::function<void()> event);
    void deliverSome();
    void forgetWhenHandled(const QString &msgID);
    void expireDescriptions();
    QString currentChannel() const;
    void setCurrentChannel(const QString &channel);

    QSigThread             *m_thread = nullptr;
    SignalingClient        *m_client = nullptr;   // lives on m_thread; nullptr: inert wrapper
    QString                 m_account;
    QString                 m_channel;            // guarded by m_channelLock
    mutable QMutex          m_channelLock;
    QMap<QString, QString>  m_msgMap;             // message id -> description
    QQueue<QPair<qint64, QString>> m_msgOrder;    // (recorded at, id), oldest first
    QElapsedTimer           m_clock;
    QTimer                  m_expiry;             // the oldest description's end
    int                     m_descriptionLifetime = 10 * 60 * 1000;
    // The client's events on their way to the GUI thread, oldest first; the
    // one being handled stays at the head until it is done.
    QQueue<std::function<void()>> m_events;       // guarded by m_eventLock
    QMutex                  m_eventLock;
};
