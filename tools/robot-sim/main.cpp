// movra-robot-sim: simulated robots against a real signaling server, for
// integration tests and for trying the application by hand. Prints "ready"
// once every robot is logged in and in its company's channel.
#include "januspublisher.h"
#include "robotfleet.h"
#include "signalingserver.h"
#include "simulatedrobot.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Exit codes of the process: 1 when a robot's login fails, 2 when the setup is refused before the
// event loop starts.
constexpr int failedLogin = 1;
constexpr int badUsage = 2;
// Music and videos play in real time: players hear the progress this often (ms).
constexpr int playbackTick = 1000;

// What the robots report on their way, one report per step: a drive of five
// steps, and three steps each of looking for the dock and getting on it, so
// that a person reads every state the pages show.
const QVariantList pacedNavigation{0, 1, 1, 1, 1, 1, 2};
// Seven reports: three 2s while looking for the dock, three 5s while getting on it, and a closing
// 8.
const QVariantList pacedCharge{2, 2, 2, 5, 5, 5, 8};

// As a --company value this means the same as leaving the option out: main turns it into an empty
// name.
const QString unboundCompany = QStringLiteral("none");

// A signal handler may only write: the signal number goes through this pair
// of sockets to the event loop.
int signalSockets[2] = {-1, -1};

// Runs in signal context, where write() is allowed but Qt calls, allocation and locks are not. One
// byte is enough for the signal number, and the result is kept only to quiet the compiler, as
// nothing could be done about it here.
void forwardSignal(int number)
{
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[1], &byte, 1);
}

// Every robot asks the operators of its company for a video call ("start")
// or withdraws its call ("stop").
void callAll(const RobotFleet &fleet, const QString &action)
{
    // An empty result counts as a call that could not be made. It is reported for that robot and
    // the loop goes on, so one busy robot does not keep the others from calling.
    for (SimulatedRobot *robot : fleet.robots()) {
        if (robot->requestCallVideo(action).isEmpty())
            QTextStream(stderr) << "movra-robot-sim: " << robot->sn() << " cannot call now" << Qt::endl;
    }
}

// Returns the exit code, so that main can report a problem and leave in one statement.
int usageError(const QString &text)
{
    QTextStream(stderr) << "movra-robot-sim: " << text << Qt::endl;
    return badUsage;
}

// The messaging server as the application's installation settings name it.
SignalingServer serverOf(const QSettings &settings)
{
    SignalingServer server;
    server.backend = settings.value(QStringLiteral("messaging/backend")).toString();
    server.host = settings.value(QStringLiteral("messaging/host")).toString();
    // Assigned only when the key exists, so that a settings file without a port keeps the one
    // SignalingServer starts with. A value that is no number, or is above 65535, becomes 0.
    if (settings.contains(QStringLiteral("messaging/port")))
        server.port = settings.value(QStringLiteral("messaging/port")).toString().toUShort();
    server.domain = settings.value(QStringLiteral("messaging/domain")).toString();
    server.roomService = settings.value(QStringLiteral("messaging/roomService")).toString();
    return server;
}

// Visitors, administrators and super administrators in turn, without faces.
QVariantList sampleUsers(int count)
{
    // The role follows from (n - 1) % 3: users 1, 2 and 3 get 3, 4 and 5, and user 4 starts again
    // at 3. Gender alternates 1, 0, 1 through n % 2, and a count of 0 gives an empty list.
    static const int roles[] = {3, 4, 5};
    QVariantList users;
    for (int n = 1; n <= count; ++n) {
        users.append(QVariantMap{{QStringLiteral("id"), QString::number(n)},
                                 {QStringLiteral("name"), QStringLiteral("User %1").arg(n)},
                                 {QStringLiteral("title"), QString()},
                                 {QStringLiteral("gender"), n % 2},
                                 {QStringLiteral("status"), roles[(n - 1) % 3]},
                                 {QStringLiteral("note"), QString()},
                                 {QStringLiteral("size"), 0},
                                 {QStringLiteral("face_info"), QVariantList()}});
    }
    return users;
}

} // namespace

// Works in a fixed order: read and check the options, build the fleet, configure each robot,
// connect the signals, and only then start the fleet. Each refusal returns before that start, so a
// bad command line never leads to a login.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("movra-robot-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulated robots. They read the application id and certificate (and, unless --server is "
                       "given, the messaging server) from the application's installation settings file. A robot's "
                       "bind password is the one given with --robot, else %1.\n\n"
                       "Cameras: a robot asked for its camera (request_monitor or request_video \"start\" with a room) "
                       "joins that media channel on the Janus server of the settings (media/janusUrl, with media/janusTokenSecret) under "
                       "the media user id it reports on connection, and publishes a synthetic camera (its colour, a "
                       "moving bar, its frame counter and the time of capture as squares in the top rows; see --camera) "
                       "and a 440 Hz tone, until \"stop\". Without a Janus URL in the settings there are no cameras.")
            .arg(QLatin1String(SimulatedRobot::DefaultPassword)));
    parser.addHelpOption();
    // The environment variable is the option's default, so --settings wins over it; with neither,
    // the value is empty and is refused below.
    const QCommandLineOption settingsOption(QStringLiteral("settings"),
                                            QStringLiteral("Installation settings file ($MOVRA_SETTINGS)."),
                                            QStringLiteral("file"), qEnvironmentVariable("MOVRA_SETTINGS"));
    const QCommandLineOption serverOption(QStringLiteral("server"), QStringLiteral("XMPP server."),
                                          QStringLiteral("host:port"));
    const QCommandLineOption domainOption(QStringLiteral("domain"), QStringLiteral("XMPP domain (movra.test)."),
                                          QStringLiteral("domain"), QStringLiteral("movra.test"));
    const QCommandLineOption roomOption(QStringLiteral("room-service"),
                                        QStringLiteral("Address of the channels (channels.<domain>)."),
                                        QStringLiteral("address"));
    const QCommandLineOption companyOption(
        QStringLiteral("company"),
        QStringLiteral("Company the robots are bound to. Without it, or with \"%1\", they are bound to no company "
                       "and wait to be bound with their password.").arg(unboundCompany),
        QStringLiteral("name"));
    const QCommandLineOption robotOption(QStringLiteral("robot"), QStringLiteral("A robot; repeatable."),
                                         QStringLiteral("sn[:password[:name]]"));
    const QCommandLineOption robotsOption(QStringLiteral("robots"),
                                          QStringLiteral("Also this many robots with generated serial numbers."),
                                          QStringLiteral("count"), QStringLiteral("0"));
    const QCommandLineOption cameraOption(QStringLiteral("camera"),
                                          QStringLiteral("Camera size and rate (640x480@30)."),
                                          QStringLiteral("WxH@FPS"), QStringLiteral("640x480@30"));
    parser.addOptions({settingsOption, serverOption, domainOption, roomOption, companyOption, robotOption,
                       robotsOption, cameraOption});
    const QCommandLineOption usersOption(QStringLiteral("users"),
                                         QStringLiteral("Each robot also knows this many sample users."),
                                         QStringLiteral("count"), QStringLiteral("0"));
    parser.addOption(usersOption);
    const QCommandLineOption fetchOption(QStringLiteral("fetch"),
                                         QStringLiteral("Fetch the files, maps and packages of a sync from their URLs."));
    parser.addOption(fetchOption);
    // Has no default value, because 0 already means "at once"; whether calls are wanted at all is
    // told by isSet().
    const QCommandLineOption callOption(
        QStringLiteral("call-after"),
        QStringLiteral("Every robot asks the operators of its company for a video call this many seconds after it is "
                       "ready (0: at once). SIGUSR1 makes them ask again, SIGUSR2 withdraws their calls."),
        QStringLiteral("seconds"));
    const QCommandLineOption answerOption(
        QStringLiteral("answer-calls"),
        QStringLiteral("The result word with which the robots answer an operator who takes their call or calls them: "
                       "success (the default: the camera joins the call) or a refusal such as fail_locked, "
                       "fail_calling_has_stoped or fail_inner_error."),
        QStringLiteral("result"), QStringLiteral("success"));
    parser.addOptions({callOption, answerOption});
    const QCommandLineOption stepOption(
        QStringLiteral("step-time"),
        QStringLiteral("Milliseconds between two reports of a navigation or a charge (1000; 0: all at once). A "
                       "navigation reports five steps on its way, a charge three steps each of searching for the "
                       "dock and of getting on it."),
        QStringLiteral("ms"), QStringLiteral("1000"));
    const QCommandLineOption chargeOption(
        QStringLiteral("charge-time"),
        QStringLiteral("A robot that starts charging powers off, as robots do, and comes back online fully charged "
                       "this many seconds later (30)."),
        QStringLiteral("seconds"), QStringLiteral("30"));
    const QCommandLineOption stateOption(
        QStringLiteral("state"),
        QStringLiteral("Folder in which every robot keeps what was synced to it (map, marks, users, media, "
                       "packages, questions and answers) across restarts, one file per robot."),
        QStringLiteral("folder"));
    parser.addOptions({stepOption, chargeOption, stateOption});
    // Ends the program itself for --help and unknown options, so the code below sees only options
    // that are known.
    parser.process(app);

    // Checked here because QSettings does not treat a missing file as an error: it would simply
    // give empty values, and the message would then be about the application id instead of the
    // path.
    const QString settingsPath = parser.value(settingsOption);
    if (settingsPath.isEmpty() || !QFileInfo(settingsPath).isReadable())
        return usageError(QStringLiteral("give the installation settings file (--settings or $MOVRA_SETTINGS)"));
    const QSettings settings(settingsPath, QSettings::IniFormat);
    const QString appId = settings.value(QStringLiteral("media/appId")).toString();
    const QString appCertificate = settings.value(QStringLiteral("media/appCertificate")).toString();
    if (appId.isEmpty() || appCertificate.isEmpty())
        return usageError(QStringLiteral("the installation settings hold no application id and certificate"));

    // The settings give the starting values. With --server, all five fields read from them are
    // replaced, so nothing of the messaging section remains; --domain and --room-service have an
    // effect only in that case.
    SignalingServer server = serverOf(settings);
    if (parser.isSet(serverOption)) {
        const QString address = parser.value(serverOption);
        bool portOk = false;
        server.backend = QStringLiteral("xmpp");
        // Splits at the last colon, so a host may contain colons itself: "[::1]:5222" gives
        // "[::1]" and 5222. Text without a colon gives an empty host and is refused, as is port 0.
        server.host = address.section(QLatin1Char(':'), 0, -2);
        server.port = address.section(QLatin1Char(':'), -1).toUShort(&portOk);
        if (server.host.isEmpty() || !portOk || server.port == 0)
            return usageError(QStringLiteral("--server needs host:port"));
        server.domain = parser.value(domainOption);
        // With the default domain this becomes "channels.movra.test".
        server.roomService = parser.isSet(roomOption) ? parser.value(roomOption)
                                                      : QStringLiteral("channels.") + server.domain;
    }

    RobotFleet fleet;
    QString company = parser.value(companyOption);
    // An empty company name stands for a robot bound to no company, so both ways of asking for
    // that meet here.
    if (company == unboundCompany)
        company.clear();
    for (const QString &text : parser.values(robotOption)) {
        RobotFleet::Spec spec;
        if (!RobotFleet::parseSpec(text, &spec))
            return usageError(QStringLiteral("not a usable serial number: ") + spec.sn);
        fleet.add(spec, company);
    }
    // Reused by the number checks that follow; each conversion sets it anew, so it must be tested
    // before the next one.
    bool countOk = false;
    const int count = parser.value(robotsOption).toInt(&countOk);
    if (!countOk || count < 0)
        return usageError(QStringLiteral("--robots needs a count"));
    // Numbers start at 1, giving the names "Movra 1", "Movra 2" and so on. These robots come in
    // addition to those named with --robot.
    for (int n = 1; n <= count; ++n)
        fleet.add({RobotFleet::generatedSerial(n), QString(), QStringLiteral("Movra %1").arg(n)}, company);
    // Tested after both sources of robots, since either one alone is enough.
    if (fleet.robots().isEmpty())
        return usageError(QStringLiteral("no robots: give --robot or --robots"));
    const int userCount = parser.value(usersOption).toInt(&countOk);
    if (!countOk || userCount < 0)
        return usageError(QStringLiteral("--users needs a count"));
    const QString answer = parser.value(answerOption);
    // The anchors make the whole word count: "fail_locked" passes, while "fail_" with nothing
    // after it and "Fail_locked" are refused.
    if (!QRegularExpression(QStringLiteral("^(success|fail_[a-z_]+)$")).match(answer).hasMatch())
        return usageError(QStringLiteral("--answer-calls needs success or a fail_ word"));
    const int callAfter = parser.value(callOption).toInt(&countOk);
    // Without the option the value is empty and does not convert, so isSet() has to come first, or
    // leaving the option out would be an error. The options with a default need no such test.
    if (parser.isSet(callOption) && (!countOk || callAfter < 0))
        return usageError(QStringLiteral("--call-after needs a number of seconds"));
    const int stepTime = parser.value(stepOption).toInt(&countOk);
    if (!countOk || stepTime < 0)
        return usageError(QStringLiteral("--step-time needs a number of milliseconds"));
    const double chargeTime = parser.value(chargeOption).toDouble(&countOk);
    // Fractions are allowed: 0.5 becomes 500 ms below. The limit of 86400 seconds makes 86,400,000
    // ms, which still fits an int.
    if (!countOk || chargeTime < 0 || chargeTime > 86400)
        return usageError(QStringLiteral("--charge-time needs a number of seconds, up to a day"));
    const QString stateDir = parser.value(stateOption);
    // mkpath() also succeeds for a folder that already exists, so a restart with the same --state
    // passes.
    if (!stateDir.isEmpty() && !QDir().mkpath(stateDir))
        return usageError(QStringLiteral("--state: cannot make the folder"));
    // Every robot gets the same settings, and gets them before the fleet starts, so they are in
    // place when the first request arrives.
    for (SimulatedRobot *robot : fleet.robots()) {
        robot->setProperty("fetchFiles", parser.isSet(fetchOption));
        robot->setProperty("users", sampleUsers(userCount));
        robot->setProperty("navigationStates", pacedNavigation);
        robot->setProperty("chargeStates", pacedCharge);
        robot->setProperty("stepTime", stepTime);
        robot->setProperty("chargeTime", qRound(chargeTime * 1000));
        // Named after the serial number, so that the same robot finds its file again after a
        // restart and two robots do not share one.
        if (!stateDir.isEmpty())
            robot->setStateFile(QDir(stateDir).filePath(robot->sn() + QStringLiteral(".json")));
        // The same refusal word is set for both requests, whether an operator takes the robot's
        // call or calls it. For "success" the property is left alone.
        if (answer != QLatin1String("success")) {
            robot->setProperty("failures", QVariantMap{{QStringLiteral("request_control_video"), answer},
                                                       {QStringLiteral("request_video"), answer}});
        }
    }

    const QRegularExpressionMatch camera =
        QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)@(\\d+)$")).match(parser.value(cameraOption));
    // The pattern ensures digits only, and the numbers are checked here. A number too large for an
    // int converts to 0 and so fails the same test. The check runs even if no camera is set up
    // afterwards.
    if (!camera.hasMatch() || camera.captured(1).toInt() < 16 || camera.captured(2).toInt() < 16
        || camera.captured(3).toInt() < 1)
        return usageError(QStringLiteral("--camera needs WxH@FPS"));
    const QString mediaBackend = settings.value(QStringLiteral("media/backend")).toString();
    const QUrl janusUrl(settings.value(QStringLiteral("media/janusUrl")).toString());
    // A missing backend counts as "janus". With another backend, or without a URL, no maker is set
    // and the robots run without cameras.
    if ((mediaBackend.isEmpty() || mediaBackend == QLatin1String("janus")) && !janusUrl.isEmpty()) {
        media::SyntheticVideo video;
        // Clearing the lowest bit rounds an odd size down to an even one: 641 becomes 640. The
        // least size allowed, 16, is even and stays as it is.
        video.width = camera.captured(1).toInt() & ~1;
        video.height = camera.captured(2).toInt() & ~1;
        video.fps = camera.captured(3).toInt();
        const QByteArray secret = settings.value(QStringLiteral("media/janusTokenSecret")).toString().toUtf8();
        for (SimulatedRobot *robot : fleet.robots()) {
            // Captures by value, because the robot keeps the function and calls it later, when the
            // variables of this block are gone. Each call makes a new publisher for the given room
            // and user id and hands its ownership to the caller.
            robot->setCameraMaker([janusUrl, secret, video](const QString &room, quint32 uid) {
                return std::unique_ptr<media::Publisher>(
                    std::make_unique<media::JanusPublisher>(janusUrl, secret, room, uid, video));
            });
        }
    }

    // The pair must exist before the handlers are installed below; until then both descriptors are
    // -1 and a signal's byte would be lost. Handlers write to the second socket, the event loop
    // reads from the first.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSockets) != 0)
        return usageError(QStringLiteral("no sockets for the call signals"));
    QSocketNotifier callSignals(signalSockets[0], QSocketNotifier::Read);
    QObject::connect(&callSignals, &QSocketNotifier::activated, [&fleet] {
        char number = 0;
        // Takes one byte, thus one signal, at a time; the notifier fires again while more are
        // waiting. Only SIGUSR1 and SIGUSR2 are forwarded, so whatever is not SIGUSR2 means
        // "start". Here, in the event loop, Qt calls are allowed again.
        if (::read(signalSockets[0], &number, 1) == 1)
            callAll(fleet, number == SIGUSR2 ? QStringLiteral("stop") : QStringLiteral("start"));
    });
    std::signal(SIGUSR1, forwardSignal);
    std::signal(SIGUSR2, forwardSignal);

    // The captures by reference hold, because main's variables live until app.exec() returns.
    // "ready" is flushed at once for a script that waits for it, and the delay of --call-after
    // counts from this moment.
    QObject::connect(&fleet, &RobotFleet::ready, [&] {
        QTextStream(stdout) << "ready" << Qt::endl;
        if (parser.isSet(callOption))
            QTimer::singleShot(callAfter * 1000, &fleet, [&fleet] { callAll(fleet, QStringLiteral("start")); });
    });
    // One failed login ends the whole program with code 1, even if other robots got in, so a
    // waiting script does not hang.
    QObject::connect(&fleet, &RobotFleet::loginFailed, [](const QString &sn, int ecode) {
        QTextStream(stderr) << "movra-robot-sim: login of " << sn << " failed with code " << ecode << Qt::endl;
        QCoreApplication::exit(failedLogin);
    });
    // One clock drives the playback of all robots. Its interval and the time passed to each robot
    // are the same constant, so media advance one second per second; changing only one of them
    // would alter the speed.
    QTimer playbackClock;
    QObject::connect(&playbackClock, &QTimer::timeout, [&fleet] {
        for (SimulatedRobot *robot : fleet.robots())
            robot->advancePlayback(playbackTick);
    });
    playbackClock.start(playbackTick);
    // Comes last, once ready and loginFailed are connected, so that neither can be missed however
    // soon it is sent.
    fleet.start(server, appId, appCertificate);
    return app.exec();
}
