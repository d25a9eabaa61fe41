// movra-robot-sim: simulated robots against a real signaling server, for
// integration tests and for trying the application by hand. Prints "ready"
// once every robot is logged in and in its company's channel.
#include "installationsettings.h"
#include "robotfleet.h"
#include "signalingserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

constexpr int failedLogin = 1;
constexpr int badUsage = 2;

int usageError(const QString &text)
{
    QTextStream(stderr) << "movra-robot-sim: " << text << Qt::endl;
    return badUsage;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("movra-robot-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated robots. The application id and certificate come from the installation settings "
        "($MOVRA_SETTINGS), and so does the messaging server unless --server is given."));
    parser.addHelpOption();
    const QCommandLineOption serverOption(QStringLiteral("server"), QStringLiteral("XMPP server."),
                                          QStringLiteral("host:port"));
    const QCommandLineOption domainOption(QStringLiteral("domain"), QStringLiteral("XMPP domain (movra.test)."),
                                          QStringLiteral("domain"), QStringLiteral("movra.test"));
    const QCommandLineOption roomOption(QStringLiteral("room-service"),
                                        QStringLiteral("Address of the channels (channels.<domain>)."),
                                        QStringLiteral("address"));
    const QCommandLineOption companyOption(QStringLiteral("company"),
                                           QStringLiteral("Company the robots are bound to (none: unbound)."),
                                           QStringLiteral("name"));
    const QCommandLineOption robotOption(QStringLiteral("robot"), QStringLiteral("A robot; repeatable."),
                                         QStringLiteral("sn[:password[:name]]"));
    const QCommandLineOption robotsOption(QStringLiteral("robots"),
                                          QStringLiteral("Also this many robots with generated serial numbers."),
                                          QStringLiteral("count"), QStringLiteral("0"));
    parser.addOptions({serverOption, domainOption, roomOption, companyOption, robotOption, robotsOption});
    parser.process(app);

    SignalingServer server = SignalingServer::fromInstallation();
    if (parser.isSet(serverOption)) {
        const QString address = parser.value(serverOption);
        bool portOk = false;
        server.backend = QStringLiteral("xmpp");
        server.host = address.section(QLatin1Char(':'), 0, -2);
        server.port = address.section(QLatin1Char(':'), -1).toUShort(&portOk);
        if (server.host.isEmpty() || !portOk || server.port == 0)
            return usageError(QStringLiteral("--server needs host:port"));
        server.domain = parser.value(domainOption);
        server.roomService = parser.isSet(roomOption) ? parser.value(roomOption)
                                                      : QStringLiteral("channels.") + server.domain;
    }

    const InstallationSettings *settings = InstallationSettings::getInstance();
    const QString appId = settings->value(InstallationSettings::MediaAppId);
    const QString appCertificate = settings->value(InstallationSettings::MediaAppCertificate);
    if (appId.isEmpty() || appCertificate.isEmpty())
        return usageError(QStringLiteral("the installation settings hold no application id and certificate"));

    RobotFleet fleet;
    const QString company = parser.value(companyOption);
    for (const QString &text : parser.values(robotOption)) {
        RobotFleet::Spec spec;
        if (!RobotFleet::parseSpec(text, &spec))
            return usageError(QStringLiteral("not a usable serial number: ") + spec.sn);
        fleet.add(spec, company);
    }
    bool countOk = false;
    const int count = parser.value(robotsOption).toInt(&countOk);
    if (!countOk || count < 0)
        return usageError(QStringLiteral("--robots needs a count"));
    for (int n = 1; n <= count; ++n)
        fleet.add({RobotFleet::generatedSerial(n), QString(), QStringLiteral("Movra %1").arg(n)}, company);
    if (fleet.robots().isEmpty())
        return usageError(QStringLiteral("no robots: give --robot or --robots"));

    QObject::connect(&fleet, &RobotFleet::ready, [] { QTextStream(stdout) << "ready" << Qt::endl; });
    QObject::connect(&fleet, &RobotFleet::loginFailed, [](const QString &sn, int ecode) {
        QTextStream(stderr) << "movra-robot-sim: login of " << sn << " failed with code " << ecode << Qt::endl;
        QCoreApplication::exit(failedLogin);
    });
    fleet.start(server, appId, appCertificate);
    return app.exec();
}
