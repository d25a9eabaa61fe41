// movra-bench-hostile: the operator's messaging under hostile stanzas, through
// the messaging server that the installation settings ($MOVRA_SETTINGS) name.
// An operator client on a signaling thread of its own, as in the application,
// sends commands to an echo peer one after the other and the GUI-side thread
// times each reply, while strangers (other accounts, on a thread of their own)
// send the operator chat messages at the server's size limit crowded with
// what makes parsing costly, one every few milliseconds. Per case: the longest
// stall of the GUI-side thread, the longest round trip, and the peak memory
// added to this process.
#include "agorasigengine.h"
#include "benchreport.h"
#include "crowdedstanza.h"
#include "hostiledata.h"
#include "roundtrips.h"
#include "signalingserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QXmppClient.h>
#include <QXmppConfiguration.h>
#include <QXmppOutgoingClient.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace RoundTripBench;

constexpr int connectTimeoutMs = 10000;
constexpr int stallTickMs = 5;
constexpr double stallGoalMs = 100;
constexpr double roundTripGoalMs = 50;
constexpr double memoryGoalMB = 150;

// Accounts that send raw stanzas, which no signaling client would build; they
// live on the thread that runs this object.
class Strangers : public QObject
{
public:
    Strangers(const SignalingServer &server, QString prefix)
        : m_server(server), m_prefix(std::move(prefix))
    {
    }

    // Logs `count` new accounts in; false when one of them does not come.
    bool connectAll(int count)
    {
        m_clients.clear();
        for (int i = 0; i < count; ++i) {
            const QString account = m_prefix + QString::number(++m_made);
            auto client = std::make_unique<QXmppClient>();
            QXmppConfiguration config;
            config.setHost(m_server.host);
            config.setPort(m_server.port);
            config.setDomain(m_server.domain);
            config.setUser(account);
            config.setPassword(loginToken(account));
            config.setResource(account);
            config.setAutoReconnectionEnabled(false);
            config.setStreamSecurityMode(QXmppConfiguration::TLSDisabled);
            QEventLoop loop;
            connect(client.get(), &QXmppClient::connected, &loop, &QEventLoop::quit);
            QTimer::singleShot(connectTimeoutMs, &loop, &QEventLoop::quit);
            client->connectToServer(config);
            loop.exec();
            if (!client->isConnected())
                return false;
            m_clients.push_back(std::move(client));
        }
        return true;
    }

    // Each stranger sends the stanza once, one every `spacingMs`.
    void sendBurst(const QByteArray &stanza, int spacingMs)
    {
        for (size_t i = 0; i < m_clients.size(); ++i) {
            QXmppClient *client = m_clients.at(i).get();
            QTimer::singleShot(int(i) * spacingMs, client, [client, stanza] {
                client->findChild<QXmppOutgoingClient *>()->sendData(stanza);
            });
        }
    }

private:
    SignalingServer                           m_server;
    QString                                   m_prefix;
    int                                       m_made = 0;
    std::vector<std::unique_ptr<QXmppClient>> m_clients;
};

// The longest gap between ticks of a timer on this thread, less its interval.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_longest = std::max(m_longest, m_clock.nsecsElapsed() / 1e6 - stallTickMs);
            m_clock.start();
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_timer.start(stallTickMs);
    }
    double stop()
    {
        m_timer.stop();
        return std::max(m_longest, m_clock.nsecsElapsed() / 1e6 - stallTickMs);
    }

private:
    QTimer        m_timer;
    QElapsedTimer m_clock;
    double        m_longest = 0;
};

QString verdict(double value, double goal)
{
    return value <= goal ? QString() : QStringLiteral("   MISSED");
}

void row(const QString &name, double stallMs, const QString &roundTrip, bool roundTripMet, double memoryMB)
{
    std::printf("hostile outside data | %s | GUI stall %.0f ms (goal <= %.0f)%s | round trip %s ms (goal <= %.0f)%s"
                " | memory +%.0f MB (goal <= %.0f)%s\n",
                qPrintable(name), stallMs, stallGoalMs, qPrintable(verdict(stallMs, stallGoalMs)),
                qPrintable(roundTrip), roundTripGoalMs, roundTripMet ? "" : "   MISSED", memoryMB, memoryGoalMB,
                qPrintable(verdict(memoryMB, memoryGoalMB)));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The operator's messaging under hostile stanzas."));
    parser.addHelpOption();
    const QCommandLineOption burstOption(QStringLiteral("burst"), QStringLiteral("Strangers per case (10)."),
                                         QStringLiteral("n"), QStringLiteral("10"));
    const QCommandLineOption spacingOption(QStringLiteral("spacing"), QStringLiteral("Between their stanzas, ms (10)."),
                                           QStringLiteral("ms"), QStringLiteral("10"));
    const QCommandLineOption countOption(QStringLiteral("count"), QStringLiteral("Round trips per case (200)."),
                                         QStringLiteral("n"), QStringLiteral("200"));
    const QCommandLineOption limitOption(QStringLiteral("limit"), QStringLiteral("Time limit per case, s (20)."),
                                         QStringLiteral("s"), QStringLiteral("20"));
    const QCommandLineOption shapeOption(QStringLiteral("shape"), QStringLiteral("Only this case (anchor, attribute-heavy...)."),
                                         QStringLiteral("name"));
    parser.addOptions({burstOption, spacingOption, countOption, limitOption, shapeOption});
    parser.process(app);
    const int burst = parser.value(burstOption).toInt();
    const int spacingMs = parser.value(spacingOption).toInt();
    const int count = parser.value(countOption).toInt();
    const int limitMs = parser.value(limitOption).toInt() * 1000;

    const SignalingServer server = AgoraSigEngine::installationServer();
    const QString stamp = QString::number(QCoreApplication::applicationPid());
    const QString operatorAccount = QStringLiteral("PC_HOSTILE") + stamp;
    const QString echoAccount = QStringLiteral("Bench.Echo.") + stamp;

    ThreadedClient sender(server);
    ThreadedClient echo(server);
    if (!sender.login(operatorAccount) || !echo.login(echoAccount)) {
        BenchReport::failure(QStringLiteral("hostile outside data"), QStringLiteral("no login at the messaging server"));
        return 1;
    }
    echo.echoMessages();

    QThread strangerThread;
    auto *strangers = new Strangers(server, QStringLiteral("Bench.Stranger.") + stamp + QLatin1Char('.'));
    strangers->moveToThread(&strangerThread);
    QObject::connect(&strangerThread, &QThread::finished, strangers, &QObject::deleteLater);
    strangerThread.start();

    const QString operatorJid = operatorAccount + QLatin1Char('@') + server.domain;
    StallMeter stalls;
    int status = 0;
    // The anchor: the same strangers each send a plain chat message.
    const QString plain = QStringLiteral("<message type='chat' to='%1' id='PLAIN'><body>hello</body></message>");
    struct Case {
        QString    name;
        QString    label;
        QByteArray stanza;
    };
    std::vector<Case> cases{{QStringLiteral("anchor"), QStringLiteral("anchor: plain chat messages, %1").arg(burst),
                             plain.arg(operatorJid).toUtf8()}};
    for (const auto shape : {CrowdedStanza::Shape::Attributes, CrowdedStanza::Shape::Elements,
                             CrowdedStanza::Shape::Namespaces, CrowdedStanza::Shape::LongValue}) {
        const QString name = CrowdedStanza::shapeName(shape);
        cases.push_back({name, name + QStringLiteral(" stanzas, %1 at the server's size limit").arg(burst),
                         CrowdedStanza::chat(shape, operatorJid, QStringLiteral("CROWDED")).toUtf8()});
    }
    for (const Case &c : cases) {
        if (parser.isSet(shapeOption) && parser.value(shapeOption) != c.name)
            continue;
        // Fresh accounts each time: our server cuts a sender off at its first such stanza.
        bool connected = false;
        QMetaObject::invokeMethod(strangers, [&] { connected = strangers->connectAll(burst); },
                                  Qt::BlockingQueuedConnection);
        if (!connected) {
            BenchReport::failure(QStringLiteral("hostile outside data | ") + c.label, QStringLiteral("a stranger could not log in"));
            status = 1;
            continue;
        }

        HostileData::resetPeakResident();
        const double residentBefore = BenchReport::residentMiB();
        stalls.start();
        QMetaObject::invokeMethod(strangers, [&, stanza = c.stanza] { strangers->sendBurst(stanza, spacingMs); });
        RoundTrips trips(sender.get(), echoAccount, [&](const QString &id) {
            return commandText(QStringLiteral("request_robot_status"), id, operatorAccount);
        }, 0);
        const QVector<double> samples = trips.run(count, limitMs);
        const double stallMs = stalls.stop();
        const double memoryMB = std::max(0.0, BenchReport::peakResidentMiB() - residentBefore) * 1.048576;

        const bool allAnswered = samples.size() >= count;
        const double longest = samples.isEmpty() ? 0 : *std::max_element(samples.cbegin(), samples.cend());
        const QString roundTrip = allAnswered ? QString::number(longest, 'f', 1)
                                              : QStringLiteral(">%1").arg(limitMs);
        row(c.label, stallMs, roundTrip, allAnswered && longest <= roundTripGoalMs, memoryMB);
    }

    strangerThread.quit();
    strangerThread.wait();
    return status;
}
