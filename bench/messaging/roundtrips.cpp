/*
 * Logs clients in to the messaging server and times commands by the replies that carry their id. A
 * ThreadedClient keeps its signaling client on a second thread, and waitFor() turns a signal of
 * that client into a blocking call with a time limit. RoundTrips has one command under way at a
 * time: sendNext() starts the clock, the reply is queued to the calling thread, and onReply()
 * records the time and sends the next until enough are timed.
 */
#include "roundtrips.h"

#include "installationsettings.h"
#include "signalingserver.h"
#include "signalingtoken.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUuid>

namespace RoundTripBench {

namespace {

constexpr int loginTimeoutMs = 10000;

QString newId()
{
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

} // namespace

QString loginToken(const QString &account)
{
    const InstallationSettings *settings = InstallationSettings::getInstance();
    return SignalingToken::make(settings->value(InstallationSettings::MediaAppId),
                                settings->value(InstallationSettings::MediaAppCertificate), account,
                                QDateTime::currentSecsSinceEpoch());
}

QString commandText(const QString &title, const QString &id, const QString &account)
{
    const QJsonObject content{{QStringLiteral("id"), id},
                              {QStringLiteral("timestamp"), QString::number(QDateTime::currentMSecsSinceEpoch())},
                              {QStringLiteral("account"), account}};
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("title"), title}, {QStringLiteral("content"), content}}).toJson());
}

ThreadedClient::ThreadedClient(const SignalingServer &server)
    : m_client(createSignalingClient(server))
{
    m_thread.start();
    if (m_client)
        m_client->moveToThread(&m_thread);
}

ThreadedClient::~ThreadedClient()
{
    if (m_client) {
        SignalingClient *client = m_client;
        // The client is deleted on the thread it lives on, whose event loop must still run for
        // that, so quit() comes after. Calling this from that same thread would deadlock.
        QMetaObject::invokeMethod(client, [client] { delete client; }, Qt::BlockingQueuedConnection);
    }
    m_thread.quit();
    m_thread.wait();
}

bool ThreadedClient::login(const QString &account)
{
    if (!m_client)
        return false;
    const QString token = loginToken(account);
    return waitFor(&SignalingClient::loginSuccess, [&] { m_client->login(account, token); });
}

bool ThreadedClient::join(const QString &channel)
{
    return waitFor(&SignalingClient::channelUserList, [&] { m_client->channelJoin(channel); });
}

void ThreadedClient::echoMessages()
{
    // The text goes back unchanged, so the command's id in it still matches in onReply(); only the
    // message id is new. A second call would connect again and answer each message twice.
    QObject::connect(m_client, &SignalingClient::messageInstantReceive, m_client,
                     [client = m_client](const QString &account, const QString &msg) {
                         client->messageInstantSend(account, msg, newId());
                     }, Qt::DirectConnection);
}

template<typename Signal>
bool ThreadedClient::waitFor(Signal signal, const std::function<void()> &action)
{
    QEventLoop loop;
    bool done = false;
    // Connected before action() so that a quick answer is not lost, and queued so that quit() runs
    // inside exec(), where it takes effect. No failure signal is listened for, so without the
    // awaited one the wait lasts the full 10 s.
    QObject::connect(m_client, signal, &loop, [&] { done = true; loop.quit(); }, Qt::QueuedConnection);
    QTimer::singleShot(loginTimeoutMs, &loop, &QEventLoop::quit);
    action();
    loop.exec();
    return done;
}

RoundTrips::RoundTrips(SignalingClient *sender, const QString &to, Command command, int warmUp)
    : m_sender(sender), m_to(to), m_command(std::move(command)), m_warmUp(warmUp)
{
    connect(sender, &SignalingClient::messageInstantReceive, this,
            [this](const QString &, const QString &msg) { onReply(msg); }, Qt::QueuedConnection);
}

QVector<double> RoundTrips::run(int count, int limitMs)
{
    // Earlier replies and samples are not cleared, so each series needs an object of its own.
    m_samplesWanted = count;
    QTimer::singleShot(limitMs, &m_loop, &QEventLoop::quit);
    sendNext();
    m_loop.exec();
    return m_samples;
}

void RoundTrips::sendNext()
{
    m_id = newId();
    const QString text = m_command(m_id);
    m_clock.start();
    m_sender->messageInstantSend(m_to, text, m_id);
}

void RoundTrips::onReply(const QString &msg)
{
    const qint64 ns = m_clock.nsecsElapsed();
    const QJsonObject content =
        QJsonDocument::fromJson(msg.toUtf8()).object().value(QLatin1String("content")).toObject();
    if (content.value(QLatin1String("id")).toString() != m_id)
        return;
    // With a warm-up of 50, the 50th reply is still untimed and the 51st gives the first sample;
    // 1,500,000 ns is stored as 1.5.
    if (++m_replies > m_warmUp)
        m_samples.append(ns / 1e6);
    if (m_samples.size() >= m_samplesWanted)
        m_loop.quit();
    else
        sendNext();
}

} // namespace RoundTripBench
