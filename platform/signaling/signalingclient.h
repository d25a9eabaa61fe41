#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// One login to the real-time signaling service: an account logged in with a
// token, company channels with their members, and peer and channel messages
// that carry a message id.
//
// Threads: the operations may be called from any thread. Each one runs later,
// in call order, on the thread the client lives in (never inside the call), and
// every signal is emitted from that thread.
class SignalingClient : public QObject
{
    Q_OBJECT

public:
    // Result codes, the numbers under which the pages explain a failure.
    enum Code {
        Success              = 0,
        LogoutByUser         = 101,  // logout() was called
        LogoutNetwork        = 102,  // the connection was lost
        LogoutTakenOver      = 103,  // the same account logged in elsewhere: do not retry at once
        LoginNetwork         = 201,  // the server could not be reached
        LoginRejected        = 202,  // the server refused the account or the token
        ChannelJoinFailure   = 300,
        SendFailure          = 400,
        SendTimeout          = 401,
        ChannelKicked        = 601,
        ChannelLeftByLogout  = 603,
        ChannelLeftByNetwork = 604,
        PeerOffline          = 703,
        NotLoggedIn          = 1003,
        WrongParameter       = 1004,
    };
    Q_ENUM(Code)

    ~SignalingClient() override;

    // Login
    void login(const QString &account, const QString &token);
    void logout();
    // Whether the server takes connections at all, without a login: cheap
    // enough to ask every few seconds while the login is down.
    void probeServer();

    // Company channels
    void channelJoin(const QString &channel);
    void channelLeave(const QString &channel);

    // Messages; the outcome comes as messageSendSuccess or messageSendError with msgID.
    void messageInstantSend(const QString &account, const QString &msg, const QString &msgID);
    void messageChannelSend(const QString &channel, const QString &msg, const QString &msgID);

    // Account names the service can route: no blanks, control characters or
    // the characters that would make them another address.
    static bool isValidAccount(const QString &account);
    // The text with every character that XML cannot carry (control characters,
    // lone surrogates, non-characters) replaced by U+FFFD. Every message text
    // and id is sent this way, whatever a peer gave us to echo: one bad
    // character would make the server close our stream.
    static QString carriableText(const QString &text);

signals:
    void loginSuccess();
    void loginFailed(int ecode);
    void logouted(int ecode);
    void serverProbed(bool reachable);

    void channelJoined(const QString &channel);
    void channelJoinFailed(const QString &channel, int ecode);
    void channelLeaved(const QString &channel, int ecode);
    // Members once after the join (this account included), then single joins and leaves.
    void channelUserList(const QStringList &accounts);
    void channelUserJoined(const QString &account);
    void channelUserLeaved(const QString &account);

    // The account is the sender the service authenticated, with its exact letter case.
    void messageInstantReceive(const QString &account, const QString &msg);
    void messageChannelReceive(const QString &channel, const QString &account, const QString &msg);
    void messageSendSuccess(const QString &msgID);
    void messageSendError(const QString &msgID, int ecode);

    // An operation that could not even start (name of the operation, code, short text).
    void error(const QString &name, int ecode, const QString &desc);

protected:
    explicit SignalingClient(QObject *parent = nullptr);

    // The backend's side of the operations, always on the client's thread, after
    // the checks that every backend shares.
    virtual bool isLoggedIn() const = 0;
    virtual void doLogin(const QString &account, const QString &token) = 0;
    virtual void doLogout() = 0;
    virtual void doProbeServer() = 0;
    virtual void doChannelJoin(const QString &channel) = 0;
    virtual void doChannelLeave(const QString &channel) = 0;
    virtual void doMessageInstantSend(const QString &account, const QString &msg, const QString &msgID) = 0;
    virtual void doMessageChannelSend(const QString &channel, const QString &msg, const QString &msgID) = 0;

private:
    template<typename F> void later(F &&f);
    bool requireLogin(const char *operation);
};
