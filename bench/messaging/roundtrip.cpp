// movra-bench-roundtrip: command round trips through the messaging server that
// the installation settings ($MOVRA_SETTINGS) name. An operator client on a
// signaling thread of its own, as in the application, sends a command and the
// GUI-side thread takes the reply:
//   - to an echo peer on another thread (the server and the client layer alone);
//   - with --robot, to a simulated robot (request_robot_status and its reply).
#include "agorasigengine.h"
#include "benchreport.h"
#include "installationsettings.h"
#include "signalingclient.h"
#include "signalingserver.h"
#include "signalingtoken.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <functional>
#include <memory>

namespace {

constexpr int loginTimeoutMs = 10000;
constexpr int warmUp = 50;

QString newId()
{
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

// A signaling client living on a thread of its own, as the application's.
class ThreadedClient
{
public:
    explicit ThreadedClient(const SignalingServer &server)
        : m_client(createSignalingClient(server))
    {
        m_thread.start();
        if (m_client)
            m_client->moveToThread(&m_thread);
    }
    ~ThreadedClient()
    {
        if (m_client) {
            SignalingClient *client = m_client;
            QMetaObject::invokeMethod(client, [client] { delete client; }, Qt::BlockingQueuedConnection);
        }
        m_thread.quit();
        m_thread.wait();
    }

    SignalingClient *operator->() const { return m_client; }
    SignalingClient *get() const { return m_client; }

    // Logs in with a token made as the application makes it; false on failure or time-out.
    bool login(const QString &account)
    {
        const InstallationSettings *settings = InstallationSettings::getInstance();
        const QString token = SignalingToken::make(settings->value(InstallationSettings::MediaAppId),
                                                   settings->value(InstallationSettings::MediaAppCertificate),
                                                   account, QDateTime::currentSecsSinceEpoch());
        return waitFor(&SignalingClient::loginSuccess, [&] { m_client->login(account, token); });
    }

    bool join(const QString &channel)
    {
        return waitFor(&SignalingClient::channelUserList, [&] { m_client->channelJoin(channel); });
    }

private:
    template<typename Signal>
    bool waitFor(Signal signal, const std::function<void()> &action)
    {
        QEventLoop loop;
        bool done = false;
        QObject::connect(m_client, signal, &loop, [&] { done = true; loop.quit(); }, Qt::QueuedConnection);
        QTimer::singleShot(loginTimeoutMs, &loop, &QEventLoop::quit);
        action();
        loop.exec();
        return done;
    }

    QThread          m_thread;
    SignalingClient *m_client = nullptr;
};

// Sends one command after the other and times each reply on this thread.
class RoundTrips : public QObject
{
public:
    using Command = std::function<QString(const QString &id)>;

    RoundTrips(SignalingClient *sender, const QString &to, Command command)
        : m_sender(sender), m_to(to), m_command(std::move(command))
    {
        connect(sender, &SignalingClient::messageInstantReceive, this,
                [this](const QString &, const QString &msg) { onReply(msg); }, Qt::QueuedConnection);
    }

    // count timed round trips after a few untimed ones, within the time limit.
    QVector<double> run(int count, int limitMs)
    {
        m_samplesWanted = count;
        QTimer::singleShot(limitMs, &m_loop, &QEventLoop::quit);
        sendNext();
        m_loop.exec();
        return m_samples;
    }

private:
    void sendNext()
    {
        m_id = newId();
        const QString text = m_command(m_id);
        m_clock.start();
        m_sender->messageInstantSend(m_to, text, m_id);
    }

    void onReply(const QString &msg)
    {
        const qint64 ns = m_clock.nsecsElapsed();
        const QJsonObject content =
            QJsonDocument::fromJson(msg.toUtf8()).object().value(QLatin1String("content")).toObject();
        if (content.value(QLatin1String("id")).toString() != m_id)
            return;
        if (++m_replies > warmUp)
            m_samples.append(ns / 1e6);
        if (m_samples.size() >= m_samplesWanted)
            m_loop.quit();
        else
            sendNext();
    }

    SignalingClient *m_sender;
    QString          m_to;
    Command          m_command;
    QEventLoop       m_loop;
    QElapsedTimer    m_clock;
    QString          m_id;
    int              m_replies = 0;
    int              m_samplesWanted = 0;
    QVector<double>  m_samples;
};

QString commandText(const QString &title, const QString &id, const QString &account)
{
    const QJsonObject content{{QStringLiteral("id"), id},
                              {QStringLiteral("timestamp"), QString::number(QDateTime::currentMSecsSinceEpoch())},
                              {QStringLiteral("account"), account}};
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("title"), title}, {QStringLiteral("content"), content}}).toJson());
}

void report(const QString &name, const QVector<double> &samples, int wanted)
{
    if (samples.size() < wanted) {
        BenchReport::failure(name, QStringLiteral("%1 of %2 replies within the time limit").arg(samples.size()).arg(wanted));
        if (samples.isEmpty())
            return;
    }
    const double p50 = BenchReport::quantile(samples, 0.5);
    const double p99 = BenchReport::quantile(samples, 0.99);
    BenchReport::figure(name + QStringLiteral(", p50"), BenchReport::ms(p50), QStringLiteral("<= 2 ms"), p50 <= 2);
    BenchReport::figure(name + QStringLiteral(", p99"), BenchReport::ms(p99), QStringLiteral("<= 5 ms"), p99 <= 5);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Command round trips through the messaging server."));
    parser.addHelpOption();
    const QCommandLineOption countOption(QStringLiteral("count"), QStringLiteral("Timed round trips (1000)."),
                                         QStringLiteral("n"), QStringLiteral("1000"));
    const QCommandLineOption limitOption(QStringLiteral("limit"), QStringLiteral("Time limit per series, s (60)."),
                                         QStringLiteral("s"), QStringLiteral("60"));
    const QCommandLineOption robotOption(QStringLiteral("robot"), QStringLiteral("A simulated robot to ask."),
                                         QStringLiteral("sn"));
    const QCommandLineOption companyOption(QStringLiteral("company"), QStringLiteral("The robot's company."),
                                           QStringLiteral("name"));
    parser.addOptions({countOption, limitOption, robotOption, companyOption});
    parser.process(app);
    const int count = parser.value(countOption).toInt();
    const int limitMs = parser.value(limitOption).toInt() * 1000;

    const SignalingServer server = AgoraSigEngine::installationServer();
    const QString stamp = QString::number(QCoreApplication::applicationPid());
    const QString operatorAccount = QStringLiteral("PC_BENCH") + stamp;

    ThreadedClient sender(server);
    ThreadedClient echo(server);
    if (!sender.get() || !echo.get() || !sender.login(operatorAccount)
        || !echo.login(QStringLiteral("Bench.Echo.") + stamp)) {
        BenchReport::failure(QStringLiteral("command round trip"), QStringLiteral("no login at the messaging server"));
        return 1;
    }
    // The peer answers every message with the same text, from its own thread.
    QObject::connect(echo.get(), &SignalingClient::messageInstantReceive, echo.get(),
                     [client = echo.get()](const QString &account, const QString &msg) {
                         client->messageInstantSend(account, msg, newId());
                     }, Qt::DirectConnection);
    {
        RoundTrips pair(sender.get(), QStringLiteral("Bench.Echo.") + stamp, [&](const QString &id) {
            return commandText(QStringLiteral("request_robot_status"), id, operatorAccount);
        });
        report(QStringLiteral("command round trip, client pair"), pair.run(count, limitMs), count);
    }

    if (parser.isSet(robotOption)) {
        const QString robot = parser.value(robotOption);
        if (!sender.join(parser.value(companyOption))) {
            BenchReport::failure(QStringLiteral("command round trip, simulated robot"),
                                 QStringLiteral("could not join the company channel"));
            return 1;
        }
        RoundTrips robotTrips(sender.get(), robot, [&](const QString &id) {
            return commandText(QStringLiteral("request_robot_status"), id, operatorAccount);
        });
        report(QStringLiteral("command round trip, simulated robot"), robotTrips.run(count, limitMs), count);
    }
    return 0;
}
