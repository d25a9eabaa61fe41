// The movra-robot-sim program against a private Prosody: it logs its robots
// in, says "ready", and an operator logged in through the application's
// signaling wrapper gets its answers.
#include "agorasigengine.h"
#include "crowdedstanza.h"
#include "installationsettings.h"
#include "prosodyfixture.h"
#include "queuedspy.h"
#include "signalingpeer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmppClient.h>
#include <QXmppMessage.h>
#include <QXmppOutgoingClient.h>
#include <QtTest>

#include <algorithm>

#include <csignal>

namespace {
const QString operatorAccount = QStringLiteral("PC_0A1B2C3D4E5F60718293A4B5C6D7E8F9");
const QString robotAccount = QStringLiteral("Movra.01.a1b2c3d4e5f6");
const QString strangerAccount = QStringLiteral("Movra.01.0f0e0d0c0b0a");
// Both the robots' company and the channel that the operator logs in to, so it is also the room_no
// in the connect and bind requests.
const QString company = QStringLiteral("AcmeRobotics");
} // namespace

// One server, one operator login and one robot program serve all the cases. Cases that need other
// options start a program of their own, with a robot account no other case uses. Commands go out
// through send() and sendApp(); the answers gather in m_received, where reply() and replyTo() look
// them up by sender and id.
class TestRobotSimProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void commandRoundTrip();
    void helpTellsPasswordAndUnbinding();
    void companyNoneLeavesRobotsUnbound();
    void hostileMessagesLeaveTheRobotsUp();
    void robotsLogInAgainAfterServerRestart();
    void robotsCallOnStartAndOnSignals();
    void chargingRobotPowersOffAndComesBack();
    void syncedMapOutlivesARestart();

private:
    QString send(const QString &title, const QJsonObject &fields, const QString &to = robotAccount);
    QJsonObject reply(const QString &id, const QString &from) const;
    QJsonObject replyTo(const QString &id, const QString &from = robotAccount);
    QString sendApp(const QString &business, const QJsonObject &fields, const QString &to);
    QString connectTo(const QString &sn);
    bool startRobots(QProcess &process, const QStringList &args);

    ProsodyFixture m_server;
    QTemporaryDir  m_dir;
    QProcess       m_robots;
    std::unique_ptr<QueuedSpy> m_members;
    // Keeps the instant messages the operator received during the whole run and is not cleared:
    // send() does not repeat an id, so old entries cannot be taken for a new answer.
    std::unique_ptr<QueuedSpy> m_received;
    int            m_count = 0;
};

// The order matters. The server comes first because the settings and the robots' arguments are
// made from it; the settings are in the environment before reload() and before the robots start,
// since a child process inherits them; the robots are ready before the operator logs in, so the
// first member list can already hold the shared robot.
void TestRobotSimProgram::initTestCase()
{
    // The QSignalSpy on messageReceived further down can store its argument only if the type is
    // registered.
    qRegisterMetaType<QXmppMessage>();
    // Any stanza passes the server: the robots' own defences are on trial.
    m_server.setLenient();
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    QVERIFY(m_dir.isValid());
    const QString settings = m_dir.filePath(QStringLiteral("installation.ini"));
    QVERIFY(m_server.writeInstallationSettings(settings));
    qputenv("MOVRA_SETTINGS", settings.toLocal8Bit());
    InstallationSettings::getInstance()->reload();

    // The parts after the colons are the robot's bind password and its name. commandRoundTrip()
    // reads back the 4 users and the name Lobby.
    QVERIFY(startRobots(m_robots, {QStringLiteral("--company"), company, QStringLiteral("--users"), QStringLiteral("4"),
                                   QStringLiteral("--robot"), robotAccount + QStringLiteral(":secret:Lobby")}));

    AgoraSigEngine *engine = AgoraSigEngine::getInstance();
    m_members = std::make_unique<QueuedSpy>(engine, &AgoraSigEngine::channelUserList);
    m_received = std::make_unique<QueuedSpy>(engine, &AgoraSigEngine::messageInstantReceive);
    engine->login(operatorAccount, company);
    QVERIFY(SignalingPeer::waitFor(*m_members, 0, 10000));
}

// Starts the program against the server, with the settings in MOVRA_SETTINGS;
// true once it says it is ready.
bool TestRobotSimProgram::startRobots(QProcess &process, const QStringList &args)
{
    // The kernel ends the robots with this test program, whatever happens to it.
    QSignalSpy output(&process, &QProcess::readyReadStandardOutput);
    // setpriv takes the options before the -- and then becomes the program itself, so the process
    // id stays the program's, which robotsCallOnStartAndOnSignals() relies on to send signals. The
    // server's address and domain go before the caller's options.
    process.start(QStringLiteral("setpriv"),
                  QStringList{QStringLiteral("--pdeathsig"), QStringLiteral("KILL"), QStringLiteral("--"),
                              QStringLiteral(MOVRA_ROBOT_SIM),
                              QStringLiteral("--server"), QStringLiteral("127.0.0.1:%1").arg(m_server.port()),
                              QStringLiteral("--domain"), ProsodyFixture::domain()} + args);
    if (!process.waitForStarted(5000))
        return false;
    QByteArray said;
    // Looks for the whole line in all output so far, since one read may hold just a part of it.
    // The 10 seconds count anew after each piece of output.
    while (!said.contains("ready\n") && output.wait(10000))
        said += process.readAllStandardOutput();
    if (!said.contains("ready\n"))
        qWarning("startRobots: %s", process.readAllStandardError().constData());
    return said.contains("ready\n");
}

void TestRobotSimProgram::helpTellsPasswordAndUnbinding()
{
    QProcess help;
    help.start(QStringLiteral(MOVRA_ROBOT_SIM), {QStringLiteral("--help")});
    QVERIFY(help.waitForFinished(5000));
    // simplified() turns line breaks and runs of spaces into single spaces, so the phrases are
    // found wherever the help text wraps.
    const QString text = QString::fromUtf8(help.readAllStandardOutput()).simplified();
    QVERIFY2(text.contains(QStringLiteral("bind password is the one given with --robot, else 123456")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("with \"none\", they are bound to no company")), qPrintable(text));
}

// Starts a robot with no company, checks that it answers, then binds it with its password and
// expects it to join the operator's channel. It ends by seeing the robot leave, so that its
// signals do not run into the next case.
void TestRobotSimProgram::companyNoneLeavesRobotsUnbound()
{
    const QString sn = QStringLiteral("Movra.01.00000000ab01");
    QProcess unbound;
    QVERIFY(startRobots(unbound, {QStringLiteral("--company"), QStringLiteral("none"),
                                  QStringLiteral("--robot"), sn + QStringLiteral(":pw9")}));
    // Logged in, its presence may still be on the way to the server: a message
    // can bounce for a moment. Ask until it answers.
    QueuedSpy bounced(AgoraSigEngine::getInstance(), &AgoraSigEngine::messageSendError);
    // One attempt: sends a new request and waits until that message either bounces or is answered.
    // A bounce ends the attempt at once, and the outer wait below then tries again with a new id.
    // The last condition is needed because a bounce also ends the inner wait.
    const auto answered = [&] {
        const QString id = send(QStringLiteral("request_robot_status"), {}, sn);
        const auto bounce = [&] {
            return std::any_of(bounced.cbegin(), bounced.cend(),
                               [&](const QList<QVariant> &args) { return args.at(0).toString() == id; });
        };
        return QTest::qWaitFor([&] { return bounce() || !reply(id, sn).isEmpty(); }, 5000)
               && !reply(id, sn).isEmpty();
    };
    QVERIFY(QTest::qWaitFor(answered, 10000));
    QueuedSpy joined(AgoraSigEngine::getInstance(), &AgoraSigEngine::channelUserJoined);
    const QJsonObject bound = replyTo(send(QStringLiteral("request_bound_robot"),
                                           {{QStringLiteral("pwd"), QStringLiteral("pw9")},
                                            {QStringLiteral("room_no"), company}}, sn), sn);
    QCOMPARE(bound.value(QLatin1String("content")).toObject().value(QLatin1String("result")).toString(),
             QStringLiteral("success"));
    // Bound now, it joins the company; gone, it leaves before the next case.
    QTRY_VERIFY_WITH_TIMEOUT(!joined.isEmpty() && joined.last().at(0).toString() == sn, 5000);
    QueuedSpy left(AgoraSigEngine::getInstance(), &AgoraSigEngine::channelUserLeaved);
    unbound.kill();
    unbound.waitForFinished(5000);
    QTRY_VERIFY_WITH_TIMEOUT(!left.isEmpty() && left.last().at(0).toString() == sn, 5000);
}

void TestRobotSimProgram::cleanupTestCase()
{
    m_robots.kill();
    m_robots.waitForFinished(5000);
}

// Wraps the fields as a command and sends it from the operator. The id goes both into the content,
// where the robot repeats it in its answer, and to the engine as the message's own id, by which a
// bounce is recognised. id, timestamp and account replace fields of the same name.
QString TestRobotSimProgram::send(const QString &title, const QJsonObject &fields, const QString &to)
{
    const QString id = QStringLiteral("ROUNDTRIP%1").arg(++m_count);
    QJsonObject content = fields;
    content.insert(QStringLiteral("id"), id);
    content.insert(QStringLiteral("timestamp"), double(QDateTime::currentMSecsSinceEpoch()));
    content.insert(QStringLiteral("account"), operatorAccount);
    const QJsonObject message{{QStringLiteral("title"), title}, {QStringLiteral("content"), content}};
    AgoraSigEngine::getInstance()->messageInstantSend(to, QString::fromUtf8(QJsonDocument(message).toJson()), id);
    return id;
}

// The reply heard so far; an empty object when none came yet.
QJsonObject TestRobotSimProgram::reply(const QString &id, const QString &from) const
{
    // Takes the first match, so a command answered more than once gives its first answer here;
    // chargingRobotPowersOffAndComesBack() gathers all answers by itself. Sender and id must both
    // match.
    for (const QList<QVariant> &args : qAsConst(*m_received)) {
        const QJsonObject message = QJsonDocument::fromJson(args.at(2).toString().toUtf8()).object();
        if (args.at(0).toString() == from
            && message.value(QLatin1String("content")).toObject().value(QLatin1String("id")).toString() == id)
            return message;
    }
    return {};
}

// Waits up to 10 seconds for the answer. When none comes it returns an empty object, so the
// caller's comparison fails, and the warning names the id.
QJsonObject TestRobotSimProgram::replyTo(const QString &id, const QString &from)
{
    QJsonObject found;
    const bool came = QTest::qWaitFor([&] {
        found = reply(id, from);
        return !found.isEmpty();
    }, 10000);
    if (!came)
        qWarning("replyTo: no reply to %s", qPrintable(id));
    return found;
}

void TestRobotSimProgram::commandRoundTrip()
{
    QVERIFY(m_members->first().at(0).toStringList().contains(robotAccount));

    // Follows the lock: the status is unlocked before the connect request, and names the operator
    // in locked_by after it. The robot is not released here; later cases on it look at the title
    // of the status answer alone.
    const QJsonObject status = replyTo(send(QStringLiteral("request_robot_status"), {}));
    QCOMPARE(status.value(QLatin1String("title")).toString(), QStringLiteral("response_robot_status"));
    QCOMPARE(status.value(QLatin1String("content")).toObject().value(QLatin1String("result")).toString(),
             QStringLiteral("unlocked"));
    QCOMPARE(status.value(QLatin1String("content")).toObject().value(QLatin1String("name")).toString(),
             QStringLiteral("Lobby"));

    const QJsonObject connected = replyTo(send(QStringLiteral("request_connect_robot"), {{QStringLiteral("room_no"), company}}));
    QCOMPARE(connected.value(QLatin1String("content")).toObject().value(QLatin1String("result")).toString(),
             QStringLiteral("success"));
    const QJsonObject locked = replyTo(send(QStringLiteral("request_robot_status"), {}));
    QCOMPARE(locked.value(QLatin1String("content")).toObject().value(QLatin1String("locked_by")).toString(),
             operatorAccount);

    const QJsonObject users = replyTo(send(QStringLiteral("request_other_apk_command"),
                                           {{QStringLiteral("business"), QStringLiteral("get_all_users")}}))
                                  .value(QLatin1String("content")).toObject();
    // The count comes from --users 4 in initTestCase(). Names count from 1, so index 1 is User 2.
    QCOMPARE(users.value(QLatin1String("user_count")).toInt(), 4);
    const QJsonArray list = users.value(QLatin1String("user_list")).toArray();
    QCOMPARE(list.size(), 4);
    QCOMPARE(list.at(1).toObject().value(QLatin1String("name")).toString(), QStringLiteral("User 2"));
    QCOMPARE(list.at(1).toObject().value(QLatin1String("status")).toInt(), 4);
}

// A stranger sends the shared robot messages that are costly or awkward to parse, then an ordinary
// request as an end mark. After that the robot must still answer the operator, must not have left
// the channel, and its process must be running.
void TestRobotSimProgram::hostileMessagesLeaveTheRobotsUp()
{
    AgoraSigEngine *engine = AgoraSigEngine::getInstance();
    QueuedSpy left(engine, &AgoraSigEngine::channelUserLeaved);

    std::unique_ptr<QXmppClient> stranger = m_server.rawClient(strangerAccount, strangerAccount);
    QVERIFY(stranger);

    const QString robot = robotAccount + QLatin1Char('@') + ProsodyFixture::domain();
    // 6000 opening and 6000 closing tags, 42000 characters: nested deeply but balanced, so the
    // stream stays well-formed XML.
    const QString nesting = QStringLiteral("<a>").repeated(6000) + QStringLiteral("</a>").repeated(6000);
    const QString hostile[] = {
        QStringLiteral("<message type='chat' to='%1' id='D1'><body>{}</body>%2</message>").arg(robot, nesting),
        // A command whose id would not be carriable XML if it were echoed.
        QStringLiteral("<message type='chat' to='%1' id='D2'><body>"
                       R"({"title":"request_robot_status","content":{"id":"\ud800","account":"%2"}})"
                       "</body></message>").arg(robot, strangerAccount),
        QStringLiteral("<message type='error' to='%1/%2' id='ROUNDTRIP1'><error type='cancel'>"
                       "<service-unavailable xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error></message>")
            .arg(robot, robotAccount),
    };
    // sendData() writes the text to the stream as it is. Sending through QXmpp's message type
    // would build other XML from it.
    for (const QString &xml : hostile)
        stranger->findChild<QXmppOutgoingClient *>()->sendData(xml.toUtf8());
    // At the server's size limit, crowded with what makes parsing costly.
    for (const auto shape : {CrowdedStanza::Shape::Attributes, CrowdedStanza::Shape::Elements,
                             CrowdedStanza::Shape::Namespaces, CrowdedStanza::Shape::LongValue}) {
        const QString crowded = CrowdedStanza::chat(shape, robot, QStringLiteral("D3"));
        stranger->findChild<QXmppOutgoingClient *>()->sendData(crowded.toUtf8());
    }
    // The robot takes a stream's stanzas in order: an answer to this one means it has seen the others.
    QSignalSpy answered(stranger.get(), &QXmppClient::messageReceived);
    stranger->findChild<QXmppOutgoingClient *>()->sendData(
        QStringLiteral("<message type='chat' to='%1' id='D4'><body>"
                       R"({"title":"request_robot_status","content":{"id":"LAST","account":"%2"}})"
                       "</body></message>").arg(robot, strangerAccount).toUtf8());
    stranger->findChild<QXmppOutgoingClient *>()->sendData(CrowdedStanza::flush());
    // The server here parses the crowded stanzas in full: a second or more on a busy machine.
    QVERIFY(SignalingPeer::waitFor(answered, 0, 60000));

    const QJsonObject status = replyTo(send(QStringLiteral("request_robot_status"), {}));
    QCOMPARE(status.value(QLatin1String("title")).toString(), QStringLiteral("response_robot_status"));
    // A robot that lost its connection and came back would answer as well, but it would have left
    // the channel in between.
    QCOMPARE(left.count(), 0);
    QCOMPARE(m_robots.state(), QProcess::Running);
}

// The robot program keeps running while the server restarts, so the robot has to log in again by
// itself; the operator is logged in again by the test.
void TestRobotSimProgram::robotsLogInAgainAfterServerRestart()
{
    AgoraSigEngine *engine = AgoraSigEngine::getInstance();
    QueuedSpy loggedOut(engine, &AgoraSigEngine::logouted);
    QueuedSpy loggedIn(engine, &AgoraSigEngine::loginSuccess);
    QueuedSpy joined(engine, &AgoraSigEngine::channelUserJoined);
    // A new spy, because m_members still holds the list from the first login, which has the robot
    // in it.
    QueuedSpy members(engine, &AgoraSigEngine::channelUserList);
    QVERIFY2(m_server.restart(), qPrintable(m_server.errorString()));
    // The application hears the logout and logs in again, as its root window does.
    QVERIFY(SignalingPeer::waitFor(loggedOut));
    engine->login(operatorAccount, company);
    QVERIFY(SignalingPeer::waitFor(loggedIn));
    // The robot may be back in the channel before the application or after it:
    // it is either in the member list of the join or joins later.
    QTRY_VERIFY_WITH_TIMEOUT((!members.isEmpty() && members.last().at(0).toStringList().contains(robotAccount))
                                 || (!joined.isEmpty() && joined.last().at(0).toString() == robotAccount),
                             10000);
    const QJsonObject status = replyTo(send(QStringLiteral("request_robot_status"), {}));
    QCOMPARE(status.value(QLatin1String("title")).toString(), QStringLiteral("response_robot_status"));
}

// A robot started with --call-after asks for a call on the company channel,
// again on SIGUSR1, withdraws it on SIGUSR2, and answers the operator who
// takes it with the --answer-calls word.
void TestRobotSimProgram::robotsCallOnStartAndOnSignals()
{
    const QString sn = QStringLiteral("Movra.01.00000000ca11");
    // Calls go to the whole channel, so they arrive in this signal and not in m_received. The spy
    // exists before the program starts, as the first call comes right after.
    QueuedSpy heard(AgoraSigEngine::getInstance(), &AgoraSigEngine::messageChannelReceive);
    // Reads the spy afresh each time and returns the contents of this robot's call messages in
    // order of arrival, so the size tells how many came and the last is the newest.
    const auto calls = [&] {
        QList<QJsonObject> found;
        for (const QList<QVariant> &args : qAsConst(heard)) {
            const QJsonObject message = QJsonDocument::fromJson(args.at(3).toString().toUtf8()).object();
            if (args.at(1).toString() == sn && message.value(QLatin1String("title")) == QLatin1String("request_call_video"))
                found.append(message.value(QLatin1String("content")).toObject());
        }
        return found;
    };
    QProcess caller;
    QVERIFY(startRobots(caller, {QStringLiteral("--company"), company, QStringLiteral("--robot"), sn,
                                 QStringLiteral("--call-after"), QStringLiteral("0"),
                                 QStringLiteral("--answer-calls"), QStringLiteral("fail_locked")}));
    QTRY_COMPARE_WITH_TIMEOUT(calls().size(), 1, 10000);
    const QJsonObject call = calls().first();
    QCOMPARE(call.value(QLatin1String("action")).toString(), QStringLiteral("start"));
    QCOMPARE(call.value(QLatin1String("account")).toString(), sn);

    const QString id = call.value(QLatin1String("id")).toString();
    // Carries the call's own id and timestamp together with the operator's account. send() would
    // put in a new id, so the message is built here.
    QJsonObject answer{{QStringLiteral("action"), QStringLiteral("start")},
                       {QStringLiteral("timestamp"), call.value(QLatin1String("timestamp"))},
                       {QStringLiteral("id"), id}, {QStringLiteral("account"), operatorAccount}};
    const QJsonObject message{{QStringLiteral("title"), QStringLiteral("request_control_video")},
                              {QStringLiteral("content"), answer}};
    AgoraSigEngine::getInstance()->messageInstantSend(sn, QString::fromUtf8(QJsonDocument(message).toJson()), id);
    QCOMPARE(replyTo(id, sn).value(QLatin1String("content")).toObject().value(QLatin1String("result")).toString(),
             QStringLiteral("fail_locked"));

    ::kill(pid_t(caller.processId()), SIGUSR2);
    QTRY_COMPARE_WITH_TIMEOUT(calls().size(), 2, 10000);
    QCOMPARE(calls().last().value(QLatin1String("action")).toString(), QStringLiteral("stop"));
    ::kill(pid_t(caller.processId()), SIGUSR1);
    QTRY_COMPARE_WITH_TIMEOUT(calls().size(), 3, 10000);
    QCOMPARE(calls().last().value(QLatin1String("action")).toString(), QStringLiteral("start"));
    QVERIFY(calls().last().value(QLatin1String("id")).toString() != id);
    // Either signal ends a process that does not handle it, so the program must have handled both.
    QCOMPARE(caller.state(), QProcess::Running);
    caller.kill();
    caller.waitForFinished(5000);
}

// Adds the fields that the app commands here share and leaves the rest to send(): the content ends
// up with room_no, package_name and business besides id, timestamp and account.
QString TestRobotSimProgram::sendApp(const QString &business, const QJsonObject &fields, const QString &to)
{
    QJsonObject content = fields;
    content.insert(QStringLiteral("room_no"), company);
    content.insert(QStringLiteral("package_name"), QStringLiteral("com.yoxlaninc.any"));
    content.insert(QStringLiteral("business"), business);
    return send(QStringLiteral("request_other_apk_command"), content, to);
}

// The result of connecting to the robot.
QString TestRobotSimProgram::connectTo(const QString &sn)
{
    return replyTo(send(QStringLiteral("request_connect_robot"), {{QStringLiteral("room_no"), company}}, sn), sn)
        .value(QLatin1String("content")).toObject().value(QLatin1String("result")).toString();
}

// With shortened times: the charge states come one by one, searching, then
// docking, then charging; the robot then powers off and, its charge time
// over, comes back with a full battery.
void TestRobotSimProgram::chargingRobotPowersOffAndComesBack()
{
    const QString sn = QStringLiteral("Movra.01.00000000c4a6");
    AgoraSigEngine *engine = AgoraSigEngine::getInstance();
    QueuedSpy joined(engine, &AgoraSigEngine::channelUserJoined);
    QueuedSpy left(engine, &AgoraSigEngine::channelUserLeaved);
    QProcess charger;
    QVERIFY(startRobots(charger, {QStringLiteral("--company"), company, QStringLiteral("--robot"), sn,
                                  QStringLiteral("--step-time"), QStringLiteral("20"),
                                  QStringLiteral("--charge-time"), QStringLiteral("0.5")}));
    QTRY_VERIFY_WITH_TIMEOUT(!joined.isEmpty() && joined.last().at(0).toString() == sn, 10000);
    QCOMPARE(connectTo(sn), QStringLiteral("success"));

    const QString id = sendApp(QStringLiteral("go_to_charge"), {}, sn);
    // Gathers the status numbers of all answers to the one go_to_charge request, in order of
    // arrival; they share its id.
    const auto states = [&] {
        QList<int> found;
        for (const QList<QVariant> &args : qAsConst(*m_received)) {
            const QJsonObject content =
                QJsonDocument::fromJson(args.at(2).toString().toUtf8()).object().value(QLatin1String("content")).toObject();
            if (args.at(0).toString() == sn && content.value(QLatin1String("id")).toString() == id)
                found.append(content.value(QLatin1String("status")).toInt());
        }
        return found;
    };
    // Waits for the last state first, because the comparison after it looks once: three answers
    // with 2, three with 5, then 8.
    QTRY_VERIFY_WITH_TIMEOUT(states().contains(8), 10000);
    QCOMPARE(states(), (QList<int>{2, 2, 2, 5, 5, 5, 8}));
    QTRY_VERIFY_WITH_TIMEOUT(!left.isEmpty() && left.last().at(0).toString() == sn, 10000);
    // joined already holds the robot's first join, so its return shows only as a higher count.
    const int joins = joined.count();
    QTRY_VERIFY_WITH_TIMEOUT(joined.count() > joins && joined.last().at(0).toString() == sn, 10000);
    const QJsonObject battery = replyTo(sendApp(QStringLiteral("get_battery_info"), {}, sn), sn);
    QCOMPARE(battery.value(QLatin1String("content")).toObject().value(QLatin1String("battery_level")).toInt(), 100);
    charger.kill();
    charger.waitForFinished(5000);
}

// Started again with the same state folder, a robot still has the map synced to it.
void TestRobotSimProgram::syncedMapOutlivesARestart()
{
    const QString sn = QStringLiteral("Movra.01.00000000a5a5");
    const QString state = m_dir.filePath(QStringLiteral("robots"));
    AgoraSigEngine *engine = AgoraSigEngine::getInstance();
    QueuedSpy joined(engine, &AgoraSigEngine::channelUserJoined);
    QueuedSpy left(engine, &AgoraSigEngine::channelUserLeaved);
    const QStringList args{QStringLiteral("--company"), company, QStringLiteral("--robot"), sn,
                           QStringLiteral("--state"), state};
    // The first run sets the map and the second, a new process with the same arguments, asks for
    // it.
    for (int start = 0; start < 2; ++start) {
        QProcess robot;
        // In the second run the spy's last entry may be the join of the first one, so the count
        // must rise as well.
        const int joins = joined.count();
        QVERIFY(startRobots(robot, args));
        QTRY_VERIFY_WITH_TIMEOUT(joined.count() > joins && joined.last().at(0).toString() == sn, 10000);
        QCOMPARE(connectTo(sn), QStringLiteral("success"));
        if (start == 0) {
            const QJsonObject map{{QStringLiteral("map_name"), QStringLiteral("Lab")}, {QStringLiteral("map_type"), 1}};
            // The answer is awaited before the program is killed. kill() leaves it no chance to
            // save on exit, so a map found in the second run was stored while the first one ran.
            const QJsonObject set = replyTo(sendApp(QStringLiteral("set_map"), {{QStringLiteral("map_list"), QJsonArray{map}}}, sn), sn);
            QCOMPARE(set.value(QLatin1String("content")).toObject().value(QLatin1String("result")).toString(),
                     QStringLiteral("success"));
        } else {
            const QJsonObject current = replyTo(sendApp(QStringLiteral("get_curr_map"), {}, sn), sn);
            QCOMPARE(current.value(QLatin1String("content")).toObject().value(QLatin1String("map_name")).toString(),
                     QStringLiteral("Lab"));
        }
        const int leaves = left.count();
        robot.kill();
        robot.waitForFinished(5000);
        // The old login has to be gone before the next run starts with the same account, or its
        // leaving could be counted in the wrong run.
        QTRY_VERIFY_WITH_TIMEOUT(left.count() > leaves && left.last().at(0).toString() == sn, 10000);
    }
}

QTEST_GUILESS_MAIN(TestRobotSimProgram)
#include "tst_robotsimprogram.moc"
