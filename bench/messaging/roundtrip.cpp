// movra-bench-roundtrip: command round trips through the messaging server that
// the installation settings ($MOVRA_SETTINGS) name. An operator client on a
// signaling thread of its own, as in the application, sends a command and the
// GUI-side thread takes the reply:
//   - to an echo peer on another thread (the server and the client layer alone);
//   - with --robot, to a simulated robot (request_robot_status and its reply).
#include "agorasigengine.h"
#include "benchreport.h"
#include "roundtrips.h"
#include "signalingserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

using namespace RoundTripBench;

// samples holds only the timed replies, in ms, and run() returns fewer than wanted only when its
// time limit ended the series. Such a series gets a failure line first and then still its
// percentiles: 940 replies of 1000 give the failure and both figures.
void report(const QString &name, const QVector<double> &samples, int wanted)
{
    if (samples.size() < wanted) {
        BenchReport::failure(name, QStringLiteral("%1 of %2 replies within the time limit").arg(samples.size()).arg(wanted));
        // Without a single reply there is nothing to take a quantile of.
        if (samples.isEmpty())
            return;
    }
    const double p50 = BenchReport::quantile(samples, 0.5);
    const double p99 = BenchReport::quantile(samples, 0.99);
    // Each goal stands twice in its call, as printed text and as the comparison, so a change has
    // to touch both.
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
    // The option is in seconds and run() takes milliseconds: 60 becomes 60000. The limit covers a
    // whole series, its untimed replies included.
    const int limitMs = parser.value(limitOption).toInt() * 1000;

    const SignalingServer server = AgoraSigEngine::installationServer();
    // The process id keeps the accounts of two simultaneous runs on one machine apart.
    const QString stamp = QString::number(QCoreApplication::applicationPid());
    const QString operatorAccount = QStringLiteral("PC_BENCH") + stamp;
    const QString echoAccount = QStringLiteral("Bench.Echo.") + stamp;

    ThreadedClient sender(server);
    ThreadedClient echo(server);
    // A true login() also shows that the client exists, which echoMessages() and RoundTrips rely
    // on without checking again.
    if (!sender.login(operatorAccount) || !echo.login(echoAccount)) {
        BenchReport::failure(QStringLiteral("command round trip"), QStringLiteral("no login at the messaging server"));
        return 1;
    }
    echo.echoMessages();
    {
        // The block ends this object, and with it its connection to the sender, before the robot
        // series starts. After a time-out, a late reply would otherwise make it send its next
        // command in the middle of that series.
        RoundTrips pair(sender.get(), echoAccount, [&](const QString &id) {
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
        // The robot's reply has to carry the command's id inside its content; replies without it
        // are passed over and the series runs into its limit.
        RoundTrips robotTrips(sender.get(), robot, [&](const QString &id) {
            return commandText(QStringLiteral("request_robot_status"), id, operatorAccount);
        });
        report(QStringLiteral("command round trip, simulated robot"), robotTrips.run(count, limitMs), count);
    }
    return 0;
}
