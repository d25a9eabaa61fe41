#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>

#include <functional>

class LoopbackBackend;

// An in-process signaling service for tests and simulated robots: accounts,
// channels and messages between loopback clients of the same hub, with the
// failures a real service shows. Hubs are found by name and live as long as
// the process. Every event reaches its client later on the client's thread;
// events from one sender to one receiver keep their order.
class LoopbackHub
{
public:
    static LoopbackHub *hub(const QString &name);

    // Fault knobs, callable from any thread; they apply to what happens next.
    // Decides each login: 0 accepts, any other code refuses with it. Default: accept.
    void setLoginCheck(std::function<int(const QString &account, const QString &token)> check);
    // The next message sent with this id is not delivered; its sender gets ecode.
    void failMessage(const QString &msgID, int ecode);
    // Messages and presence for the account arrive ms later (0: at once).
    void setDelay(const QString &account, int ms);
    // Messages for the account are lost without an error, as on a broken link.
    void setDropping(const QString &account, bool drop);
    // The service ends the account's session: it gets logouted(ecode) and its
    // channels see it leave, as for a vanished peer or a login elsewhere.
    void disconnect(const QString &account, int ecode);

private:
    friend class LoopbackBackend;
    using Event = std::function<void(LoopbackBackend *)>;

    LoopbackHub() = default;

    // Called by the backends on their own threads.
    quint64 attach(LoopbackBackend *client);
    void detach(LoopbackBackend *client);
    bool isSession(const LoopbackBackend *client) const;
    void login(LoopbackBackend *client, const QString &account, const QString &token);
    void logout(LoopbackBackend *client);
    void join(LoopbackBackend *client, const QString &channel);
    void leave(LoopbackBackend *client, const QString &channel);
    void sendPeer(LoopbackBackend *client, const QString &to, const QString &msg, const QString &msgID);
    void sendChannel(LoopbackBackend *client, const QString &channel, const QString &msg, const QString &msgID);

    // The rest runs under m_lock.
    static QString key(const QString &account) { return account.toLower(); }
    void post(LoopbackBackend *to, const QString &from, Event event);
    void postFromService(LoopbackBackend *to, Event event);
    void endSession(LoopbackBackend *client, int ecode, bool tellClient);
    void removeFromChannel(LoopbackBackend *client, const QString &channel);
    QString accountOf(const LoopbackBackend *client) const { return m_accounts.value(client); }
    bool acceptSend(LoopbackBackend *sender, const QString &msgID);
    void postSendResult(LoopbackBackend *sender, const QString &msgID, int ecode);

    // Called from delivered events, without m_lock held.
    bool stillSession(const LoopbackBackend *client, quint64 generation) const;
    void reportToSender(quint64 sender, const QString &msgID, int ecode);

    mutable QMutex m_lock;
    std::function<int(const QString &, const QString &)> m_loginCheck;
    QHash<quint64, LoopbackBackend *>        m_clients;      // every live client, by serial
    quint64                                  m_nextSerial = 1;
    QHash<QString, LoopbackBackend *>        m_sessions;     // folded account -> logged-in client
    QHash<const LoopbackBackend *, QString>  m_accounts;     // logged-in client -> exact account
    QHash<const LoopbackBackend *, quint64>  m_generations;  // logged-in client -> its session
    quint64                                  m_nextGeneration = 1;
    QHash<QString, QList<LoopbackBackend *>> m_channels;     // channel -> members in join order
    QHash<QString, int>                      m_failures;     // message id -> code
    QHash<QString, int>                      m_delays;       // folded account -> ms
    QSet<QString>                            m_dropping;     // folded accounts
};
