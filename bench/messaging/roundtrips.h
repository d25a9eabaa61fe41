#pragma once

#include "signalingclient.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QThread>
#include <QVector>

#include <functional>

struct SignalingServer;

// What the messaging benchmarks share: an operator client on a thread of its
// own, as in the application, and command round trips timed on the calling
// thread, which plays the GUI side.
namespace RoundTripBench {

// The account's login token, made from the installation settings as the
// application makes it.
QString loginToken(const QString &account);
// A command as the pages send it, built with the JSON serialiser.
QString commandText(const QString &title, const QString &id, const QString &account);

// A signaling client living on a thread of its own, as the application's.
class ThreadedClient
{
public:
    explicit ThreadedClient(const SignalingServer &server);
    ~ThreadedClient();

    SignalingClient *operator->() const { return m_client; }
    SignalingClient *get() const { return m_client; }

    // Logs in with loginToken(account); false when there is no client, on
    // failure or time-out.
    bool login(const QString &account);
    bool join(const QString &channel);
    // From now on answers every message with the same text, from its own thread.
    void echoMessages();

private:
    template<typename Signal>
    bool waitFor(Signal signal, const std::function<void()> &action);

    QThread          m_thread;
    SignalingClient *m_client = nullptr;
};

// Sends one command after the other and times each reply on this thread.
class RoundTrips : public QObject
{
public:
    using Command = std::function<QString(const QString &id)>;

    // The first `warmUp` replies are not timed.
    RoundTrips(SignalingClient *sender, const QString &to, Command command, int warmUp = 50);

    // count timed round trips after the untimed ones, within the time limit.
    QVector<double> run(int count, int limitMs);

private:
    void sendNext();
    void onReply(const QString &msg);

    SignalingClient *m_sender;
    QString          m_to;
    Command          m_command;
    int              m_warmUp;
    QEventLoop       m_loop;
    QElapsedTimer    m_clock;
    QString          m_id;
    int              m_replies = 0;
    int              m_samplesWanted = 0;
    QVector<double>  m_samples;
};

} // namespace RoundTripBench
