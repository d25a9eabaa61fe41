// The simulated robot's rules, seen from an operator on the loopback service:
// who gets the robot, paged user lists, navigation and charge states, status
// broadcasts and the fault knobs.
#include "httptestserver.h"
#include "loopbackhub.h"
#include "loopbackmediahub.h"
#include "signalingclient.h"
#include "signalingpeer.h"
#include "signalingserver.h"
#include "simulatedrobot.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The application id and certificate go to SimulatedRobot::start() alone. Operators log in with
// the fixed text "token" instead, so changing these two values affects the robot's login and not
// theirs.
const QString appId = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString appCertificate = QStringLiteral("fedcba9876543210fedcba9876543210");
// Two different operator accounts let a test tell "held by the asking operator" from "held by
// someone else". Operators made by init() use the first one; tests that need a second person on
// the service create another Operator with otherOperator.
const QString operatorAccount = QStringLiteral("PC_0A1B2C3D4E5F60718293A4B5C6D7E8F9");
const QString otherOperator = QStringLiteral("PC_FFEEDDCCBBAA99887766554433221100");
const QString robotAccount = QStringLiteral("Movra.01.a1b2c3d4e5f6");
const QString company = QStringLiteral("AcmeRobotics");
const QString appTitle = QStringLiteral("request_other_apk_command");

// The host name is built from the running test function and its data tag, for example
// "robotsim/connectRules/free". Calls within one row therefore give the same host, where robot and
// operators meet, while another row gets another host and hears nothing of this one. It has to be
// called while Qt Test is running a test, init() included, because the names come from there.
SignalingServer hubServer()
{
    SignalingServer server;
    server.backend = QStringLiteral("loopback");
    // A test without a data table has no tag; fromLatin1() then gives an empty string and the host
    // just ends in a slash.
    server.host = QStringLiteral("robotsim/") + QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('/')
                  + QString::fromLatin1(QTest::currentDataTag());
    return server;
}

// Waits for done(), waking at each signal of the spy: no polling delay.
template<typename Done>
bool waitOn(QSignalSpy &spy, Done done, int timeoutMs = 5000)
{
    // One deadline covers the whole wait. A stream of signals that do not fulfil the condition
    // therefore cannot extend it beyond timeoutMs.
    QDeadlineTimer deadline(timeoutMs);
    // The condition is checked before the first wait, so something that already happened returns
    // at once. It is rechecked after a signal of this spy, so pass a spy whose signals accompany
    // the awaited change; a change without such a signal is noticed only when the time is up.
    while (!done()) {
        // The deadline can run out between hasExpired() and remainingTime(), so the wait is kept
        // at 1 ms or more. When the time is over, done() is asked once more, and that last answer
        // is the result.
        if (deadline.hasExpired() || !spy.wait(int(qMax<qint64>(1, deadline.remainingTime()))))
            return done();
    }
    return true;
}

// Waits until the spy has recorded more than count signals.
bool waitPast(QSignalSpy &spy, int count)
{
    // Take count before the action that causes the signal. A count read afterwards may already
    // include it, and the wait would then run for a further signal until it times out. With count
    // 1, two recorded signals are needed.
    return waitOn(spy, [&spy, count] { return spy.count() > count; });
}

// Text that is not valid JSON, or whose top level is not an object, gives an empty object. Callers
// need no error path: the fields they compare are then missing and the comparison fails.
QJsonObject parse(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// The entries depend on count alone, so a test can build the list again and compare it with what
// the robot sent. Ids are text from "1" up to count; a count of 0 gives an empty list.
QVariantList users(int count)
{
    QVariantList list;
    for (int i = 1; i <= count; ++i)
        list.append(QVariantMap{{QStringLiteral("id"), QString::number(i)},
                                {QStringLiteral("name"), QStringLiteral("User %1").arg(i)},
                                {QStringLiteral("status"), 3}});
    return list;
}

// An operator of the company: sends commands as the pages build them and
// collects the replies by id.
class Operator
{
public:
    // The operator is logged in, and in the channel if one is given, when the constructor returns;
    // an empty channel skips the join. QVERIFY works by returning from the function it stands in,
    // so a failed login is recorded for the test but ends just this constructor.
    Operator(const SignalingServer &server, const QString &account, const QString &channel)
        : m_peer(server), m_account(account)
    {
        QVERIFY(m_peer.login(account, QStringLiteral("token")));
        if (!channel.isEmpty())
            QVERIFY(m_peer.join(channel));
    }

    // Gives tests the peer's signal spies, and through its arrow operator the client itself, for
    // messages that send() cannot build, such as one with an unusable id.
    SignalingPeer &peer() { return m_peer; }

    // Wraps the fields as {title, content} and returns the id under which replies() and result()
    // find the answers. Ids count up per Operator as ID1, ID2 and so on, so two operators may use
    // the same id; their replies stay apart because each looks through its own received messages.
    QString send(const QString &title, const QJsonObject &fields, const QString &to = robotAccount)
    {
        const QString id = QStringLiteral("ID%1").arg(++m_count);
        QJsonObject content = fields;
        // These three inserts come after the copy of fields, so a caller cannot set its own id,
        // timestamp or account here; a value given under one of these keys is replaced.
        content.insert(QStringLiteral("id"), id);
        // The fixed timestamp of 1.0 lets statusFollowsLock() see that the robot puts its own time
        // into a reply: an echoed one would not be greater than 1.0.
        content.insert(QStringLiteral("timestamp"), 1.0);
        content.insert(QStringLiteral("account"), m_account);
        const QJsonObject message{{QStringLiteral("title"), title}, {QStringLiteral("content"), content}};
        m_peer->messageInstantSend(to, QString::fromUtf8(QJsonDocument(message).toJson()), id);
        return id;
    }

    // App commands share one title and are told apart by their business field. The room defaults
    // to the robot's usual company. The three inserts overwrite values of the same name in fields,
    // so a different room must be passed as the room argument.
    QString sendApp(const QString &business, QJsonObject fields = {}, const QString &room = company)
    {
        fields.insert(QStringLiteral("room_no"), room);
        fields.insert(QStringLiteral("package_name"), QStringLiteral("com.yoxlaninc.any"));
        fields.insert(QStringLiteral("business"), business);
        return send(appTitle, fields);
    }

    // Received messages whose content carries this id, in arrival order.
    QList<QJsonObject> messages(const QString &id) const
    {
        // Goes through the recorded messages anew at each call, so it needs no bookkeeping when
        // more replies arrive under an id already looked up. Argument 1 of the signal is the
        // message text. An empty id would match messages that carry no text id, so pass an id that
        // was really sent.
        QList<QJsonObject> found;
        for (const QList<QVariant> &args : m_peer.messageInstantReceive) {
            const QJsonObject message = parse(args.at(1).toString());
            if (message.value(QLatin1String("content")).toObject().value(QLatin1String("id")).toString() == id)
                found.append(message);
        }
        return found;
    }

    // Waits until at least count messages with this id are there, for at most waitOn()'s five
    // seconds, and returns what has come by then. The list can be shorter, after a warning, or
    // longer than count. Tests that rely on an exact number compare the size themselves, ideally
    // before they index into the list.
    QList<QJsonObject> replies(const QString &id, int count = 1)
    {
        if (!waitOn(m_peer.messageInstantReceive, [&] { return messages(id).size() >= count; }))
            qWarning("replies: fewer than %d for %s", count, qPrintable(id));
        return messages(id);
    }

    // The content of the first reply with this id; an empty object when none came.
    QJsonObject reply(const QString &id)
    {
        const QList<QJsonObject> found = replies(id);
        return found.isEmpty() ? QJsonObject() : found.first().value(QLatin1String("content")).toObject();
    }

    // Without a reply, or with one that has no result, this is an empty string, so a comparison
    // with an expected word fails instead of crashing.
    QString result(const QString &id) { return reply(id).value(QLatin1String("result")).toString(); }

private:
    SignalingPeer m_peer;
    QString       m_account;
    // Raised before it is used, so the first command is ID1. messages() tells replies apart by
    // this number, which is why it must not be reset during a test.
    int           m_count = 0;
};

} // namespace

// A test follows one pattern: put the robot into its starting state through setters and
// properties, call startRobot(), send commands as the operator, then compare both the replies and
// the robot's own state. Checking both matters, because a refusal must also leave the lock,
// company or position as it was. Qt Test runs init() and cleanup() around each data row, so no
// state carries over between rows.
class TestSimulatedRobot : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void statusFollowsLock_data();
    void statusFollowsLock();
    void statusOutsideCompanyIsNotBound_data();
    void statusOutsideCompanyIsNotBound();
    void connectRules_data();
    void connectRules();
    void connectReportsSettings();
    void olderRobotLeavesMotionToItsOwnQuestion();
    void disconnectRules_data();
    void disconnectRules();
    void powerOffDuringLoginStaysOffline();
    void bindRules_data();
    void bindRules();
    void unbindLeavesCompany();
    void commandsNeedTheController_data();
    void commandsNeedTheController();
    void usersComeInPages_data();
    void usersComeInPages();
    void setUserReplacesOrAdds();
    void navigationStates_data();
    void navigationStates();
    void stopNavigationCancels();
    void stopEndsAPacedNavigation();
    void syncedMapIsWorkedOn_data();
    void syncedMapIsWorkedOn();
    void chargeStates_data();
    void chargeStates();
    void cancelChargeAnswersOnTheChargeId();
    void chargingPowersOffUntilCharged();
    void syncedStateOutlivesTheRobot();
    void eyeControlStopsAtTheEnd();
    void transportAddsMedia();
    void statusIsBroadcast();
    void controllerLeavingFreesTheRobot();
    void controllerStatusQuery();
    void videoCallRequests();
    void failureKnob_data();
    void failureKnob();
    void silentCommandIsNeverAnswered();
    void unusableIdsAreNotEchoed_data();
    void unusableIdsAreNotEchoed();
    void lateReplyComesAfterTheDelay();
    void duplicateRepliesComeTwice();
    void powerOffGoesOfflineUntilOn();
    void cameraFollowsMonitorAndVideoRequests();
    void answeringTheRobotsCall_data();
    void answeringTheRobotsCall();
    void mediaListsInBothForms_data();
    void mediaListsInBothForms();
    void playbackReportsProgressAndFollowsItsList();

private:
    // Starts the robot (made bound to the company by init) and waits until it is
    // online; the operator is in the company's channel.
    void startRobot();
    // Valid from the end of init() until cleanup(); outside that span there is no operator to
    // refer to.
    Operator &op() { return *m_operator; }

    std::unique_ptr<SimulatedRobot> m_robot;
    std::unique_ptr<Operator>       m_operator;
};

// The robot is created and bound but not started, so that a test can still change its lock, status
// code, company or properties before anyone sees it. The operator joins the company's channel here
// already, ahead of the robot, which is what allows startRobot() to wait for the robot's arrival
// there.
void TestSimulatedRobot::init()
{
    m_robot = std::make_unique<SimulatedRobot>(robotAccount);
    m_robot->setCompany(company);
    m_operator = std::make_unique<Operator>(hubServer(), operatorAccount, company);
}

// Qt Test calls this after a failed row too. The robot goes before the operator, and a test that
// has already reset m_robot, as syncedStateOutlivesTheRobot() does, is no problem: resetting an
// empty pointer does nothing.
void TestSimulatedRobot::cleanup()
{
    m_robot.reset();
    m_operator.reset();
}

void TestSimulatedRobot::startRobot()
{
    // Both the count and the spy are taken before start(), so neither the robot's join nor its
    // online signal can slip by unnoticed.
    const int joined = op().peer().channelUserJoined.count();
    QSignalSpy online(m_robot.get(), &SimulatedRobot::onlineChanged);
    m_robot->start(hubServer(), appId, appCertificate);
    QVERIFY(waitOn(online, [this] { return m_robot->isOnline(); }));
    // Being online and being seen in the channel are two events. Waiting for the second means that
    // counts a test takes after startRobot() do not include this first join. A robot that is
    // unbound or bound to another company does not enter the operator's channel, so waiting there
    // would only time out.
    if (m_robot->company() == company)
        QVERIFY(waitPast(op().peer().channelUserJoined, joined));
}

void TestSimulatedRobot::statusFollowsLock_data()
{
    QTest::addColumn<QString>("lockedBy");
    QTest::addColumn<QString>("statusCode");
    QTest::addColumn<QString>("result");

    QTest::newRow("free") << QString() << "1" << "unlocked";
    QTest::newRow("held by this operator") << operatorAccount << "1" << "locked";
    QTest::newRow("held by another") << otherOperator << "1" << "locked";
    // The status code travels beside the lock word without changing it: code 11 on a free robot
    // still reads "unlocked", and code 24 on a held one still reads "locked".
    QTest::newRow("upgrading") << QString() << "11" << "unlocked";
    QTest::newRow("e-skin while held") << operatorAccount << "24" << "locked";
}

void TestSimulatedRobot::statusFollowsLock()
{
    QFETCH(QString, lockedBy);
    QFETCH(QString, statusCode);
    QFETCH(QString, result);
    m_robot->setProperty("name", QStringLiteral("Front desk"));
    m_robot->setLockedBy(lockedBy);
    m_robot->setStatusCode(statusCode);
    startRobot();

    const QString id = op().send(QStringLiteral("request_robot_status"), {});
    const QList<QJsonObject> replies = op().replies(id);
    // A status question gets one reply; the sizes are compared before first() is used on the list.
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies.first().value(QLatin1String("title")).toString(), QStringLiteral("response_robot_status"));
    const QJsonObject content = replies.first().value(QLatin1String("content")).toObject();
    QCOMPARE(content.value(QLatin1String("result")).toString(), result);
    QCOMPARE(content.value(QLatin1String("locked_by")).toString(), lockedBy);
    QCOMPARE(content.value(QLatin1String("status")).toString(), statusCode);
    QCOMPARE(content.value(QLatin1String("name")).toString(), QStringLiteral("Front desk"));
    // The account in a reply names the sender, here the robot, and not the operator who asked.
    QCOMPARE(content.value(QLatin1String("account")).toString(), robotAccount);
    QVERIFY(content.value(QLatin1String("timestamp")).toDouble() > 1.0);
}

void TestSimulatedRobot::statusOutsideCompanyIsNotBound_data()
{
    QTest::addColumn<QString>("robotCompany");
    QTest::newRow("robot not bound") << QString();
    QTest::newRow("robot of another company") << QStringLiteral("OtherCompany");
}

// startRobot() does not wait for a channel join in these rows, since the companies differ. The
// question is sent to the robot's account directly and not through the channel, so a robot outside
// the company still gets it and can say that it is not bound.
void TestSimulatedRobot::statusOutsideCompanyIsNotBound()
{
    QFETCH(QString, robotCompany);
    m_robot->setCompany(robotCompany);
    startRobot();
    QCOMPARE(op().result(op().send(QStringLiteral("request_robot_status"), {})), QStringLiteral("fail_not_bound"));
}

void TestSimulatedRobot::connectRules_data()
{
    // The columns give the state before the request, the room the operator asks for, and then the
    // answer with the holder afterwards. In the rows that fail, lockedAfter equals lockedBy: a
    // refused connection neither takes the robot nor takes it away from its holder.
    QTest::addColumn<QString>("robotCompany");
    QTest::addColumn<QString>("lockedBy");
    QTest::addColumn<QString>("statusCode");
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("lockedAfter");

    QTest::newRow("free") << company << QString() << "1" << company << "success" << operatorAccount;
    // Connecting again while already holding the robot is a success and keeps the lock, so an
    // operator may repeat the request.
    QTest::newRow("held by this operator") << company << operatorAccount << "1" << company << "success"
                                           << operatorAccount;
    QTest::newRow("held by another") << company << otherOperator << "1" << company << "fail_locked" << otherOperator;
    // Here the robot is free and the status code alone refuses the connection: 20 and 11 both give
    // fail_no_permission, whereas 1 lets it through.
    QTest::newRow("in a video chat") << company << QString() << "20" << company << "fail_no_permission" << QString();
    QTest::newRow("upgrading") << company << QString() << "11" << company << "fail_no_permission" << QString();
    QTest::newRow("another company") << company << QString() << "1" << "OtherCompany" << "fail_not_in_some_room"
                                     << QString();
    // An empty room is treated as missing data, and is kept apart from a room that names another
    // company, which gives fail_not_in_some_room.
    QTest::newRow("no company given") << company << QString() << "1" << QString() << "fail_invalid_data" << QString();
    QTest::newRow("robot not bound") << QString() << QString() << "1" << company << "fail_not_bound" << QString();
}

void TestSimulatedRobot::connectRules()
{
    QFETCH(QString, robotCompany);
    QFETCH(QString, lockedBy);
    QFETCH(QString, statusCode);
    QFETCH(QString, room);
    QFETCH(QString, result);
    QFETCH(QString, lockedAfter);
    m_robot->setCompany(robotCompany);
    m_robot->setLockedBy(lockedBy);
    m_robot->setStatusCode(statusCode);
    startRobot();

    const QString id = op().send(QStringLiteral("request_connect_robot"), {{QStringLiteral("room_no"), room}});
    const QJsonObject reply = op().reply(id);
    QCOMPARE(reply.value(QLatin1String("result")).toString(), result);
    QCOMPARE(m_robot->lockedBy(), lockedAfter);
    // A refusal because of the robot's state also tells that state, so that the operator's side
    // can say why. The other rows make no claim about this field.
    if (result == QLatin1String("fail_no_permission"))
        QCOMPARE(reply.value(QLatin1String("status")).toString(), statusCode);
}

// The connection reply carries the robot's settings along with the result. Volume, chassis motion
// and name are set here to values the test chooses; the speakers, the country and the hand motion
// are left alone, so those comparisons hold the robot's defaults in place.
void TestSimulatedRobot::connectReportsSettings()
{
    m_robot->setProperty("volume", 5);
    m_robot->setProperty("chassisMotion", false);
    m_robot->setProperty("name", QStringLiteral("Lobby"));
    startRobot();
    const QJsonObject reply
        = op().reply(op().send(QStringLiteral("request_connect_robot"), {{QStringLiteral("room_no"), company}}));
    QCOMPARE(reply.value(QLatin1String("result")).toString(), QStringLiteral("success"));
    QCOMPARE(reply.value(QLatin1String("speaker_list")).toArray(),
             QJsonArray({QStringLiteral("xiaoyan"), QStringLiteral("xiaofeng"), QStringLiteral("qzvf1")}));
    QCOMPARE(reply.value(QLatin1String("cur_speaker")).toString(), QStringLiteral("xiaoyan"));
    QCOMPARE(reply.value(QLatin1String("country")).toString(), QStringLiteral("CN"));
    QCOMPARE(reply.value(QLatin1String("cur_volume")).toInt(), 5);
    QCOMPARE(reply.value(QLatin1String("name")).toString(), QStringLiteral("Lobby"));
    // In this reply the two motion settings are the texts "true" and "false", not JSON booleans,
    // and the second key is spelled chassic_motion. The answer to get_motion_setting uses other
    // keys and real booleans, so the two forms must not be mixed up.
    QCOMPARE(reply.value(QLatin1String("hand_motion")).toString(), QStringLiteral("true"));
    QCOMPARE(reply.value(QLatin1String("chassic_motion")).toString(), QStringLiteral("false"));
}

// Without the motion settings in the connection reply, get_motion_setting tells them.
void TestSimulatedRobot::olderRobotLeavesMotionToItsOwnQuestion()
{
    m_robot->setProperty("motionOnConnect", false);
    m_robot->setProperty("handMotion", false);
    startRobot();
    const QJsonObject reply
        = op().reply(op().send(QStringLiteral("request_connect_robot"), {{QStringLiteral("room_no"), company}}));
    QCOMPARE(reply.value(QLatin1String("result")).toString(), QStringLiteral("success"));
    // The keys must be absent altogether, not present with an empty or false value, since their
    // absence is how an operator learns that it has to ask separately.
    QVERIFY(!reply.contains(QLatin1String("hand_motion")));
    QVERIFY(!reply.contains(QLatin1String("chassic_motion")));
    // Sent after the successful connection, so at this point the operator is the robot's
    // controller.
    const QJsonObject motion = op().reply(op().sendApp(QStringLiteral("get_motion_setting")));
    QCOMPARE(motion.value(QLatin1String("result")).toString(), QStringLiteral("success"));
    QCOMPARE(motion.value(QLatin1String("get_hand_motion_state")).toBool(), false);
    // Only handMotion was switched off above; the chassis value is the untouched default, which
    // shows that the two settings are reported independently.
    QCOMPARE(motion.value(QLatin1String("get_chassis_motion_state")).toBool(), true);
}

void TestSimulatedRobot::disconnectRules_data()
{
    QTest::addColumn<QString>("lockedBy");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("lockedAfter");

    QTest::newRow("held by this operator") << operatorAccount << "success" << QString();
    // Letting go of a robot one does not hold fails with the same word whether it is free or held
    // by another. In the second case the other operator's lock must survive, as lockedAfter
    // states.
    QTest::newRow("free") << QString() << "fail_not_connect" << QString();
    QTest::newRow("held by another") << otherOperator << "fail_not_connect" << otherOperator;
}

void TestSimulatedRobot::disconnectRules()
{
    QFETCH(QString, lockedBy);
    QFETCH(QString, result);
    QFETCH(QString, lockedAfter);
    m_robot->setLockedBy(lockedBy);
    startRobot();
    QCOMPARE(op().result(op().send(QStringLiteral("request_disconnect_robot"), {})), result);
    QCOMPARE(m_robot->lockedBy(), lockedAfter);
}

void TestSimulatedRobot::bindRules_data()
{
    QTest::addColumn<QString>("robotCompany");
    QTest::addColumn<QString>("pwd");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("companyAfter");

    // The password in the robot is "secret" in each row. The last two rows give it correctly and
    // are still refused, so there the company decides: fail_already_bound for the same one and
    // fail_not_in_some_room for a different one.
    QTest::newRow("unbound robot, right password") << QString() << "secret" << "success" << company;
    QTest::newRow("wrong password") << QString() << "guess" << "fail_invalid_pwd" << QString();
    // An empty password counts as missing data and not as a wrong guess, so it has its own word.
    QTest::newRow("no password") << QString() << QString() << "fail_invalid_data" << QString();
    QTest::newRow("bound here already") << company << "secret" << "fail_already_bound" << company;
    QTest::newRow("bound elsewhere") << QStringLiteral("OtherCompany") << "secret" << "fail_not_in_some_room"
                                     << QStringLiteral("OtherCompany");
}

void TestSimulatedRobot::bindRules()
{
    QFETCH(QString, robotCompany);
    QFETCH(QString, pwd);
    QFETCH(QString, result);
    QFETCH(QString, companyAfter);
    m_robot->setCompany(robotCompany);
    m_robot->setProperty("password", QStringLiteral("secret"));
    m_robot->setProperty("name", QStringLiteral("Lobby"));
    startRobot();
    // Taken after the start and before the request. In the success row the robot starts unbound
    // and has not entered this channel, so the next join seen is the one caused by the binding.
    const int joined = op().peer().channelUserJoined.count();

    const QString id = op().send(QStringLiteral("request_bound_robot"),
                                 {{QStringLiteral("pwd"), pwd}, {QStringLiteral("room_no"), company}});
    const QJsonObject reply = op().reply(id);
    QCOMPARE(reply.value(QLatin1String("result")).toString(), result);
    QCOMPARE(m_robot->company(), companyAfter);
    // The robot's name comes with a success and also with fail_already_bound, so an operator who
    // binds twice still learns which robot it is.
    if (result == QLatin1String("success") || result == QLatin1String("fail_already_bound"))
        QCOMPARE(reply.value(QLatin1String("name")).toString(), QStringLiteral("Lobby"));
    if (result == QLatin1String("success")) {
        // The new company's channel sees the robot arrive, and it answers there.
        QVERIFY(waitPast(op().peer().channelUserJoined, joined));
        QCOMPARE(op().result(op().send(QStringLiteral("request_robot_status"), {})), QStringLiteral("unlocked"));
    }
}

void TestSimulatedRobot::unbindLeavesCompany()
{
    m_robot->setProperty("password", QStringLiteral("secret"));
    m_robot->setLockedBy(operatorAccount);
    startRobot();
    // A wrong password is tried first, on purpose: the company must be unchanged after it, and
    // only then does the right password unbind the robot.
    QCOMPARE(op().result(op().send(QStringLiteral("request_unbound_robot"), {{QStringLiteral("pwd"), QStringLiteral("x")}})),
             QStringLiteral("fail_invalid_pwd"));
    QCOMPARE(m_robot->company(), company);

    const int left = op().peer().channelUserLeaved.count();
    QCOMPARE(op().result(op().send(QStringLiteral("request_unbound_robot"),
                                   {{QStringLiteral("pwd"), QStringLiteral("secret")}})),
             QStringLiteral("success"));
    // The reply goes to the operator and the departure shows in the channel, as two separate
    // events, so the departure is awaited on its own before the state is compared.
    QVERIFY(waitPast(op().peer().channelUserLeaved, left));
    QVERIFY(m_robot->company().isEmpty());
    // Unbinding also gives up the lock, although the operator who unbound the robot was holding
    // it.
    QVERIFY(m_robot->lockedBy().isEmpty());
    // The robot has left the company's channel but not the service: it still gets direct messages
    // and now answers as an unbound robot does.
    QCOMPARE(op().result(op().send(QStringLiteral("request_robot_status"), {})), QStringLiteral("fail_not_bound"));
}

void TestSimulatedRobot::commandsNeedTheController_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("business");
    QTest::addColumn<QJsonObject>("fields");
    QTest::addColumn<QString>("lockedBy");
    QTest::addColumn<QString>("result");

    const QJsonObject volume{{QStringLiteral("volume"), QStringLiteral("3")}};
    // The value is the text "false", not a JSON boolean. With it a command such as get_curr_map is
    // answered for someone who does not hold the robot.
    const QJsonObject withoutConnect{{QStringLiteral("need_connected"), QStringLiteral("false")}};
    QTest::newRow("volume, not connected") << "request_change_volume" << QString() << volume << QString()
                                           << "fail_not_connect";
    // The two failing volume rows show that a robot held by another gives the same
    // fail_not_connect as a free one; fail_locked belongs to the connection request.
    QTest::newRow("volume, held by another") << "request_change_volume" << QString() << volume << otherOperator
                                             << "fail_not_connect";
    QTest::newRow("volume, connected") << "request_change_volume" << QString() << volume << operatorAccount
                                       << "success";
    QTest::newRow("position, not connected") << appTitle << "get_position" << QJsonObject() << QString()
                                             << "fail_not_connect";
    QTest::newRow("current map without connection") << appTitle << "get_curr_map" << withoutConnect << QString()
                                                    << "success";
    // Battery and user questions succeed without a connection and without need_connected; the
    // users row does so even while another operator holds the robot.
    QTest::newRow("battery, not connected") << appTitle << "get_battery_info" << QJsonObject() << QString()
                                            << "success";
    QTest::newRow("users, not connected") << appTitle << "get_all_users" << QJsonObject() << otherOperator
                                          << "success";
    // Sent by the controller, so that the refusal can come from nothing but the unknown business.
    QTest::newRow("unknown business") << appTitle << "make_coffee" << QJsonObject() << operatorAccount
                                      << "fail_invalid_data";
}

void TestSimulatedRobot::commandsNeedTheController()
{
    QFETCH(QString, title);
    QFETCH(QString, business);
    QFETCH(QJsonObject, fields);
    QFETCH(QString, lockedBy);
    QFETCH(QString, result);
    m_robot->setLockedBy(lockedBy);
    startRobot();
    // An empty business in the table marks a plain command with its own title. Otherwise the
    // command goes out through sendApp(), which uses appTitle itself; the title column then has no
    // effect.
    const QString id = business.isEmpty() ? op().send(title, fields) : op().sendApp(business, fields);
    const QJsonObject reply = op().reply(id);
    QCOMPARE(reply.value(QLatin1String("result")).toString(), result);
    // App replies share a title, so they name their business again, also when the command failed.
    if (!business.isEmpty())
        QCOMPARE(reply.value(QLatin1String("business")).toString(), business);
}

void TestSimulatedRobot::usersComeInPages_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pageSize");
    // order is the knob that says which pages go out and in which sequence; an empty one means the
    // natural 1, 2, 3. pages and pageSizes then list, reply by reply, the page number and how many
    // users it holds.
    QTest::addColumn<QVariantList>("order");
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<QList<int>>("pageSizes");

    // No users still means one reply, page 1 with an empty list. Without it the operator could not
    // tell an empty list from a lost answer.
    QTest::newRow("no users") << 0 << 10 << QVariantList() << QList<int>{1} << QList<int>{0};
    QTest::newRow("one user") << 1 << 10 << QVariantList() << QList<int>{1} << QList<int>{1};
    QTest::newRow("one full page") << 10 << 10 << QVariantList() << QList<int>{1} << QList<int>{10};
    // 25 users in pages of 10 make three pages: 10, 10 and the remaining 5. A full last page, as
    // in the row above, is not followed by an empty one.
    QTest::newRow("25 users") << 25 << 10 << QVariantList() << QList<int>{1, 2, 3} << QList<int>{10, 10, 5};
    QTest::newRow("pages of 4") << 9 << 4 << QVariantList() << QList<int>{1, 2, 3} << QList<int>{4, 4, 1};
    QTest::newRow("repeated page") << 25 << 10 << QVariantList{1, 2, 2, 3} << QList<int>{1, 2, 2, 3}
                                   << QList<int>{10, 10, 10, 5};
    // 25 users fill three pages, so the 9 in the order names a page that does not exist and is
    // left out without a reply: four entries, three messages.
    QTest::newRow("out of order, unknown page skipped") << 25 << 10 << QVariantList{2, 1, 9, 3}
                                                        << QList<int>{2, 1, 3} << QList<int>{10, 10, 5};
    // Page 2 is held back on purpose. The two pages that come add up to 15 users while user_count
    // still says 25, from which a receiver can see that something is missing.
    QTest::newRow("lost page") << 25 << 10 << QVariantList{1, 3} << QList<int>{1, 3} << QList<int>{10, 5};
}

void TestSimulatedRobot::usersComeInPages()
{
    QFETCH(int, count);
    QFETCH(int, pageSize);
    QFETCH(QVariantList, order);
    QFETCH(QList<int>, pages);
    QFETCH(QList<int>, pageSizes);
    m_robot->setProperty("users", users(count));
    m_robot->setProperty("usersPageSize", pageSize);
    m_robot->setProperty("usersPageOrder", order);
    startRobot();

    const QString id = op().sendApp(QStringLiteral("get_all_users"));
    // pageSizes has one entry per expected reply, so its size is the number to wait for. Comparing
    // the sizes next keeps the loop from reading past the end of pages.
    const QList<QJsonObject> replies = op().replies(id, pageSizes.size());
    QCOMPARE(replies.size(), pageSizes.size());
    QVariantList all = users(count);
    for (int i = 0; i < replies.size(); ++i) {
        const QJsonObject content = replies.at(i).value(QLatin1String("content")).toObject();
        const int page = pages.at(i);
        QCOMPARE(content.value(QLatin1String("msg_num")).toInt(), page);
        // user_count is the total of the list, not the number of users on this page, and is the
        // same in each reply.
        QCOMPARE(content.value(QLatin1String("user_count")).toInt(), count);
        QCOMPARE(content.value(QLatin1String("user_list")).toArray().size(), pageSizes.at(i));
        // Page numbers start at 1, so page 3 with size 10 begins at index 20. mid() stops at the
        // end of the list, which gives the 5 users left out of 25, and an empty list when there
        // are no users.
        QCOMPARE(content.value(QLatin1String("user_list")).toArray().toVariantList(),
                 all.mid((page - 1) * pageSize, pageSize));
    }
}

void TestSimulatedRobot::setUserReplacesOrAdds()
{
    m_robot->setProperty("users", users(2));
    startRobot();
    const QJsonObject renamed{{QStringLiteral("id"), QStringLiteral("2")}, {QStringLiteral("name"), QStringLiteral("Ann")}};
    const QJsonObject added{{QStringLiteral("id"), QStringLiteral("7")}, {QStringLiteral("name"), QStringLiteral("Bo")}};
    // A user is recognised by id. Id "2" exists, so that entry is replaced at its place; id "7"
    // does not, so it is added at the end; a user without any fields is refused and changes
    // nothing. From two users this leaves three, with Ann at index 1 and Bo at index 2.
    QCOMPARE(op().result(op().sendApp(QStringLiteral("set_user"), {{QStringLiteral("user"), renamed}})),
             QStringLiteral("success"));
    QCOMPARE(op().result(op().sendApp(QStringLiteral("set_user"), {{QStringLiteral("user"), added}})),
             QStringLiteral("success"));
    QCOMPARE(op().result(op().sendApp(QStringLiteral("set_user"), {{QStringLiteral("user"), QJsonObject()}})),
             QStringLiteral("fail_invalid_data"));
    const QVariantList list = m_robot->property("users").toList();
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(1).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Ann"));
    QCOMPARE(list.at(2).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Bo"));
}

void TestSimulatedRobot::navigationStates_data()
{
    // states is the script the robot plays, and reported what the operator should see. They are
    // the same as long as the robot can go. The last three rows script a normal arrival but take
    // away the position or name a bad point, and the robot reports 0 and 5 instead of the script.
    QTest::addColumn<QVariantList>("states");
    QTest::addColumn<bool>("located");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QList<int>>("reported");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("stepTime");

    const QVariantList normal{0, 1, 2};
    // At a pace, the same reports in the same order.
    QTest::newRow("two steps on the way, paced") << QVariantList{0, 1, 1000, 2} << true << "Reception" << "success"
                                                 << QList<int>{0, 1, 1000, 2} << QString() << 20;
    QTest::newRow("unreachable, paced") << QVariantList{0, 5} << true << "Reception" << "success" << QList<int>{0, 5}
                                        << "unreachable" << 20;
    QTest::newRow("arrives") << normal << true << "Reception" << "success" << QList<int>{0, 1, 2} << QString() << 0;
    QTest::newRow("two steps on the way") << QVariantList{0, 1, 1000, 2} << true << "Reception" << "success"
                                          << QList<int>{0, 1, 1000, 2} << QString() << 0;
    QTest::newRow("obstacle on the way") << QVariantList{0, 1000, 4, 2} << true << "Reception" << "success"
                                         << QList<int>{0, 1000, 4, 2} << QString() << 0;
    QTest::newRow("unreachable") << QVariantList{0, 5} << true << "Reception" << "success" << QList<int>{0, 5}
                                 << "unreachable" << 0;
    QTest::newRow("conflict") << QVariantList{0, 6} << true << "Reception" << "success" << QList<int>{0, 6}
                              << QString() << 0;
    // The result stays "success" in the failing rows as well: it says that the command was
    // accepted, while the status tells how the journey ends. For status 5 the message gives the
    // cause, locate_failed without a position and unreachable for a bad point.
    QTest::newRow("robot not located") << normal << false << "Reception" << "success" << QList<int>{0, 5}
                                       << "locate_failed" << 0;
    QTest::newRow("unknown point") << normal << true << "Kitchen" << "success" << QList<int>{0, 5} << "unreachable" << 0;
    QTest::newRow("point off the map") << normal << true << "Roof" << "success" << QList<int>{0, 5} << "unreachable" << 0;
}

void TestSimulatedRobot::navigationStates()
{
    QFETCH(QVariantList, states);
    QFETCH(bool, located);
    QFETCH(QString, point);
    QFETCH(QString, result);
    QFETCH(QList<int>, reported);
    QFETCH(QString, message);
    QFETCH(int, stepTime);
    m_robot->setProperty("navigationStates", states);
    // setProperty() returns true only for a property the class declares and a value it can take.
    // Checking it catches a misspelt name, which would otherwise just create a dynamic property
    // without any effect on the robot.
    QVERIFY(m_robot->setProperty("stepTime", stepTime));
    // property() hands out a copy, so the map is read, changed and written back as a whole; the
    // same goes for the list of points inside it. "Roof" is added at display_x 900 for the row
    // that needs a known point which is not on the map.
    QVariantMap map = m_robot->property("map").toMap();
    QVariantList points = map.value(QStringLiteral("points")).toList();
    points.append(QVariantMap{{QStringLiteral("point_name"), QStringLiteral("Roof")},
                              {QStringLiteral("point_type"), QStringLiteral("normal_position")},
                              {QStringLiteral("display_x"), 900.0}, {QStringLiteral("display_y"), 100.0}});
    map.insert(QStringLiteral("points"), points);
    m_robot->setProperty("map", map);
    // An empty position stands for a robot that does not know where it is.
    if (!located)
        m_robot->setProperty("position", QVariantMap());
    m_robot->setLockedBy(operatorAccount);
    startRobot();

    const QString id = op().sendApp(QStringLiteral("start_navigate"), {{QStringLiteral("map_name"), QStringLiteral("Office")},
                                                                       {QStringLiteral("point_name"), point}});
    const QList<QJsonObject> replies = op().replies(id, qMax(1, reported.size()));
    QList<int> seen;
    for (const QJsonObject &reply : replies) {
        const QJsonObject content = reply.value(QLatin1String("content")).toObject();
        QCOMPARE(content.value(QLatin1String("result")).toString(), result);
        // toInt() gives 0 for a missing field, and 0 is a real navigation state. Replies without a
        // status are therefore left out, not counted as a start.
        if (content.contains(QLatin1String("status")))
            seen.append(content.value(QLatin1String("status")).toInt());
        // The message is compared for state 5 alone. In the other rows, the conflict included, the
        // message column stays empty and is not looked at.
        if (content.value(QLatin1String("status")).toInt() == 5)
            QCOMPARE(content.value(QLatin1String("message")).toString(), message);
    }
    QCOMPARE(seen, reported);
    // On its way it comes nearer, from (400, 400) to the target (440, 340),
    // in even steps; the last report before the finish finds it there.
    QList<double> way;
    for (const QJsonObject &reply : replies) {
        const QJsonObject content = reply.value(QLatin1String("content")).toObject();
        const int status = content.value(QLatin1String("status")).toInt();
        if (status == 1 || status == 1000)
            way.append(content.value(QLatin1String("display_x")).toDouble());
    }
    // States 1 and 1000 both count as steps on the way; 4, the obstacle, does not. So {0, 1000, 4,
    // 2} has one step and {0, 1, 1000, 2} has two.
    const int goingSteps = reported.count(1) + reported.count(1000);
    // The 40 units from 400 to 440 are divided evenly among the steps: two steps give 420 and 440,
    // a single step goes straight to 440.
    const QList<double> expectedWay = goingSteps == 2 ? QList<double>{420, 440} : QList<double>{440};
    if (reported.contains(2))
        QCOMPARE(way, expectedWay);
    if (reported.contains(2)) {
        const QJsonObject last = replies.last().value(QLatin1String("content")).toObject();
        QCOMPARE(last.value(QLatin1String("display_x")).toDouble(), 440.0);
        QCOMPARE(last.value(QLatin1String("display_y")).toDouble(), 340.0);
        // The robot's own position must follow the journey too, in map coordinates as well as in
        // the display coordinates the reports carry.
        QCOMPARE(m_robot->property("position").toMap().value(QStringLiteral("map_x")).toDouble(), 2.0);
    }
}

void TestSimulatedRobot::stopNavigationCancels()
{
    // A script without a finish leaves the navigation going after its two reports, so there is
    // still something to conflict with and to stop. With a 2 at the end the robot would have
    // arrived before the second start was sent.
    m_robot->setProperty("navigationStates", QVariantList{0, 1});
    m_robot->setLockedBy(operatorAccount);
    startRobot();
    const QJsonObject target{{QStringLiteral("map_name"), QStringLiteral("Office")},
                             {QStringLiteral("point_name"), QStringLiteral("Dock")}};
    const QString start = op().sendApp(QStringLiteral("start_navigate"), target);
    QCOMPARE(op().replies(start, 2).size(), 2);
    // A second start while the first one goes is a conflict.
    const QString second = op().sendApp(QStringLiteral("start_navigate"), target);
    // The conflict is reported under the second command's own id. The first journey goes on
    // undisturbed, as its cancellation below shows.
    QCOMPARE(op().reply(second).value(QLatin1String("status")).toInt(), 6);

    const QString stop = op().sendApp(QStringLiteral("stop_navigate"));
    QCOMPARE(op().result(stop), QStringLiteral("success"));
    // The stop is answered under its own id, and the journey it ended gets a last report, state 3,
    // under the id of its start. An operator's page following the start command thus learns of the
    // end without knowing about the stop.
    const QList<QJsonObject> progress = op().replies(start, 3);
    QCOMPARE(progress.size(), 3);
    QCOMPARE(progress.last().value(QLatin1String("content")).toObject().value(QLatin1String("status")).toInt(), 3);
    // The robot stopped on its way, half-way from (400, 400) to the dock at (320, 380).
    QCOMPARE(m_robot->property("position").toMap().value(QStringLiteral("display_x")).toDouble(), 360.0);
    QCOMPARE(m_robot->property("position").toMap().value(QStringLiteral("display_y")).toDouble(), 390.0);
}

// At a pace no person could miss, the start is told at once and the robot has
// not moved; a stop ends the navigation before its next step.
void TestSimulatedRobot::stopEndsAPacedNavigation()
{
    m_robot->setProperty("navigationStates", QVariantList{0, 1, 2});
    // Ten minutes between steps is far longer than any wait in this test, so the second step
    // cannot arrive by itself. Whatever follows the first report must have been caused by the
    // stop.
    QVERIFY(m_robot->setProperty("stepTime", 600000));
    m_robot->setLockedBy(operatorAccount);
    startRobot();
    const QString start = op().sendApp(QStringLiteral("start_navigate"), {{QStringLiteral("map_name"), QStringLiteral("Office")},
                                                                          {QStringLiteral("point_name"), QStringLiteral("Reception")}});
    QCOMPARE(op().reply(start).value(QLatin1String("status")).toInt(), 0);
    QCOMPARE(m_robot->property("position").toMap().value(QStringLiteral("display_x")).toDouble(), 400.0);

    QCOMPARE(op().result(op().sendApp(QStringLiteral("stop_navigate"))), QStringLiteral("success"));
    const QList<QJsonObject> progress = op().replies(start, 2);
    QList<int> seen;
    for (const QJsonObject &reply : progress)
        seen.append(reply.value(QLatin1String("content")).toObject().value(QLatin1String("status")).toInt());
    // The extra parentheses are needed: the preprocessor would otherwise take the comma inside the
    // braces as one between macro arguments.
    QCOMPARE(seen, (QList<int>{0, 3}));
    // No step was made before the stop, so the position is still the starting one, unlike in
    // stopNavigationCancels(), where the robot was already half-way.
    QCOMPARE(m_robot->property("position").toMap().value(QStringLiteral("display_x")).toDouble(), 400.0);
    // Free again: a new navigation starts instead of meeting a conflict.
    const QString again = op().sendApp(QStringLiteral("start_navigate"), {{QStringLiteral("map_name"), QStringLiteral("Office")},
                                                                          {QStringLiteral("point_name"), QStringLiteral("Dock")}});
    // Status 0 is a start; a navigation left over from before would have given 6, the conflict.
    QCOMPARE(op().reply(again).value(QLatin1String("status")).toInt(), 0);
}

void TestSimulatedRobot::syncedMapIsWorkedOn_data()
{
    QTest::addColumn<bool>("fetch");
    QTest::addColumn<QList<int>>("navigation");
    QTest::addColumn<double>("arrivedX");
    QTest::addColumn<QList<int>>("charge");

    // Fetched, the marks give the locations and the dock, where the robot
    // starts; without them the robot stands in the middle and knows no place.
    QTest::newRow("marks fetched") << true << QList<int>{0, 1, 2} << 120.0 << QList<int>{2, 5, 8};
    QTest::newRow("marks not fetched") << false << QList<int>{0, 5} << 100.0 << QList<int>{1};
}

void TestSimulatedRobot::syncedMapIsWorkedOn()
{
    QFETCH(bool, fetch);
    QFETCH(QList<int>, navigation);
    QFETCH(double, arrivedX);
    QFETCH(QList<int>, charge);
    // A local web server plays the place the map is fetched from. The marks get a real answer; any
    // other path, such as those of the two images, gets the default response, whose content does
    // not matter here.
    HttpTestServer files;
    QVERIFY(files.listen());
    // Numbers are written as text in these marks, "120" and not 120, and the robot must read them
    // as numbers. "Waiting" has no map coordinates and no angle, so missing fields have to be
    // bearable too.
    const QJsonArray points{
        QJsonObject{{"point_name", "Hall"}, {"point_type", "travel_position"}, {"map_x", "1.5"}, {"map_y", "-2"},
                    {"theta", "0.5"}, {"display_x", "120"}, {"display_y", "30"}},
        QJsonObject{{"point_name", "Waiting"}, {"point_type", "standby_position"}, {"display_x", "10"},
                    {"display_y", "10"}},
        QJsonObject{{"point_name", "Dock"}, {"point_type", "charge_position"}, {"map_x", "-1"}, {"map_y", "1"},
                    {"theta", "0"}, {"display_x", "40"}, {"display_y", "50"}}};
    files.setResponse("/marks.json", {200, QJsonDocument(QJsonObject{{"points", points}}).toJson()});
    files.setDefaultResponse({200, QByteArray("image")});
    m_robot->setProperty("fetchFiles", fetch);
    m_robot->setLockedBy(operatorAccount);
    startRobot();

    const QJsonObject map{{"map_name", "Lab"}, {"map_type", 1}, {"resolution", 0.05}, {"bmp_x", -10.0},
                          {"bmp_y", 12.0}, {"bmp_w", 100}, {"bmp_h", 60}, {"display_w", 200}, {"display_h", 120},
                          {"map_original_url", files.url("/raw.pgm").toString()},
                          {"map_modify_url", files.url("/pretty.png").toString()},
                          {"map_data_url", files.url("/marks.json").toString()}};
    // The position is asked right after this success, so the robot may not report it before the
    // marks are in use; otherwise the dock would not be known yet.
    QCOMPARE(op().result(op().sendApp(QStringLiteral("set_map"), {{"map_list", QJsonArray{map}}})),
             QStringLiteral("success"));
    const QJsonObject where = op().reply(op().sendApp(QStringLiteral("get_position")));
    QCOMPARE(where.value(QLatin1String("result")).toString(), QStringLiteral("success"));
    QCOMPARE(where.value(QLatin1String("map_name")).toString(), QStringLiteral("Lab"));
    QCOMPARE(where.value(QLatin1String("map_modify_url")).toString(), files.url("/pretty.png").toString());
    // With marks the robot stands at the dock, display (40, 50). Without them it stands in the
    // middle of the 200 by 120 display, which is (100, 60).
    QCOMPARE(where.value(QLatin1String("display_x")).toDouble(), fetch ? 40.0 : 100.0);
    QCOMPARE(where.value(QLatin1String("display_y")).toDouble(), fetch ? 50.0 : 60.0);
    // With marks this is the dock's own map_x. Without them it has to be worked out for the middle
    // of the map; the expected 2.0 agrees with (100 / 2 - 10) * 0.05, that is half of bmp_w,
    // shifted by bmp_x and scaled by the resolution.
    QCOMPARE(where.value(QLatin1String("map_x")).toDouble(), fetch ? -1.0 : 2.0);

    const QString go = op().sendApp(QStringLiteral("start_navigate"), {{"map_name", "Lab"}, {"point_name", "Hall"}});
    const QList<QJsonObject> steps = op().replies(go, navigation.size());
    QList<int> seen;
    for (const QJsonObject &step : steps)
        seen.append(step.value(QLatin1String("content")).toObject().value(QLatin1String("status")).toInt());
    QCOMPARE(seen, navigation);
    QCOMPARE(m_robot->property("position").toMap().value(QStringLiteral("display_x")).toDouble(), arrivedX);
    // Operators see it arrive by the going report.
    if (fetch)
        QCOMPARE(steps.at(1).value(QLatin1String("content")).toObject().value(QLatin1String("display_x")).toDouble(), 120.0);
    if (!fetch) {
        QCOMPARE(steps.last().value(QLatin1String("content")).toObject().value(QLatin1String("message")).toString(),
                 QStringLiteral("unreachable"));
    }
    // A standby location is not one the robot drives to.
    const QString standby = op().sendApp(QStringLiteral("start_navigate"), {{"map_name", "Lab"}, {"point_name", "Waiting"}});
    // The refusal arrives as the second report, 5 after the 0. With marks it is the point's type
    // that keeps the robot away, without them the point is simply unknown; both rows end the same
    // way.
    QCOMPARE(op().replies(standby, 2).last().value(QLatin1String("content")).toObject().value(QLatin1String("status")).toInt(), 5);

    const QString dock = op().sendApp(QStringLiteral("go_to_charge"));
    // seen still holds the navigation states, so it is emptied before it collects those of the
    // charge.
    seen.clear();
    for (const QJsonObject &step : op().replies(dock, charge.size()))
        seen.append(step.value(QLatin1String("content")).toObject().value(QLatin1String("status")).toInt());
    QCOMPARE(seen, charge);
    QCOMPARE(m_robot->property("charging").toBool(), fetch);
    if (fetch)
        QCOMPARE(m_robot->property("position").toMap().value(QStringLiteral("display_y")).toDouble(), 50.0);
}

void TestSimulatedRobot::chargeStates_data()
{
    QTest::addColumn<QVariantList>("states");
    QTest::addColumn<bool>("charging");
    QTest::addColumn<bool>("withDock");
    // results and reported run in step, one pair per reply. Unlike a navigation, a charge that
    // goes wrong says so in the result as well: the closing 3, 6 or 1 comes with fail_inner_error.
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QList<int>>("reported");
    QTest::addColumn<bool>("chargingAfter");

    const QVariantList normal{2, 5, 8};
    QTest::newRow("docks and charges") << normal << false << true
                                       << QStringList{"success", "success", "success"} << QList<int>{2, 5, 8} << true;
    QTest::newRow("dock not found") << QVariantList{2, 3} << false << true << QStringList{"success", "fail_inner_error"}
                                    << QList<int>{2, 3} << false;
    QTest::newRow("docking fails") << QVariantList{2, 5, 6} << false << true
                                   << QStringList{"success", "success", "fail_inner_error"} << QList<int>{2, 5, 6}
                                   << false;
    // A robot already on its charger answers once, with the state 8 it is in and a failure, and
    // goes on charging.
    QTest::newRow("already charging") << normal << true << true << QStringList{"fail_inner_error"} << QList<int>{8}
                                      << true;
    QTest::newRow("map without dock") << normal << false << false << QStringList{"fail_inner_error"} << QList<int>{1}
                                      << false;
}

void TestSimulatedRobot::chargeStates()
{
    QFETCH(QVariantList, states);
    QFETCH(bool, charging);
    QFETCH(bool, withDock);
    QFETCH(QStringList, results);
    QFETCH(QList<int>, reported);
    QFETCH(bool, chargingAfter);
    m_robot->setProperty("chargeStates", states);
    m_robot->setProperty("charging", charging);
    // The dock is one of the map's points, so removing the points takes the dock away while the
    // rest of the map stays.
    if (!withDock) {
        QVariantMap map = m_robot->property("map").toMap();
        map.remove(QStringLiteral("points"));
        m_robot->setProperty("map", map);
    }
    m_robot->setLockedBy(operatorAccount);
    startRobot();

    const QString id = op().sendApp(QStringLiteral("go_to_charge"));
    const QList<QJsonObject> replies = op().replies(id, results.size());
    QStringList seenResults;
    QList<int> seenStates;
    for (const QJsonObject &reply : replies) {
        const QJsonObject content = reply.value(QLatin1String("content")).toObject();
        // Each report names the business again. cancelChargeAnswersOnTheChargeId() shows why that
        // matters: a cancellation arrives under the same id and differs in this field.
        QCOMPARE(content.value(QLatin1String("business")).toString(), QStringLiteral("go_to_charge"));
        seenResults.append(content.value(QLatin1String("result")).toString());
        seenStates.append(content.value(QLatin1String("status")).toInt());
    }
    QCOMPARE(seenResults, results);
    QCOMPARE(seenStates, reported);
    QCOMPARE(m_robot->property("charging").toBool(), chargingAfter);
}

void TestSimulatedRobot::cancelChargeAnswersOnTheChargeId()
{
    // The script ends after its first state, which leaves the charge pending and gives the cancel
    // command something to cancel.
    m_robot->setProperty("chargeStates", QVariantList{2});
    m_robot->setLockedBy(operatorAccount);
    startRobot();
    const QString charge = op().sendApp(QStringLiteral("go_to_charge"));
    QCOMPARE(op().reply(charge).value(QLatin1String("status")).toInt(), 2);

    const QString cancel = op().sendApp(QStringLiteral("cancel_charge"));
    // The success of the cancellation comes as the second message under the id of go_to_charge,
    // marked by the business cancel_charge. Waiting for a reply under the cancel command's own id
    // would time out.
    const QList<QJsonObject> answers = op().replies(charge, 2);
    QCOMPARE(answers.size(), 2);
    const QJsonObject content = answers.last().value(QLatin1String("content")).toObject();
    QCOMPARE(content.value(QLatin1String("business")).toString(), QStringLiteral("cancel_charge"));
    QCOMPARE(content.value(QLatin1String("result")).toString(), QStringLiteral("success"));
    // Nothing is going on any more: a second cancel fails on its own id.
    const QString again = op().sendApp(QStringLiteral("cancel_charge"));
    QCOMPARE(op().result(again), QStringLiteral("fail_inner_error"));
    // Checked after the answer to the second cancel: replies keep their order, so one under the
    // first cancel's id would have arrived by now.
    QVERIFY(op().messages(cancel).isEmpty());
    QVERIFY(!m_robot->property("charging").toBool());
}

// Charging powers the robot off, as the charge reply tells the operator: it
// leaves, cannot call anyone while off, and comes back fully charged once the
// charge time is over.
void TestSimulatedRobot::chargingPowersOffUntilCharged()
{
    m_robot->setProperty("chargeStates", QVariantList{2, 5, 8});
    // The steps are given a short pace and the charge time is clearly longer, so that the checks
    // made while the robot is off have time to run before it comes back.
    QVERIFY(m_robot->setProperty("stepTime", 20));
    QVERIFY(m_robot->setProperty("chargeTime", 300));
    m_robot->setLockedBy(operatorAccount);
    startRobot();
    // Both counts are read before the charge begins, since the robot leaves and returns by itself
    // and either event may be over by the time the test looks for it.
    const int left = op().peer().channelUserLeaved.count();
    const int joined = op().peer().channelUserJoined.count();

    const QString id = op().sendApp(QStringLiteral("go_to_charge"));
    QList<int> seen;
    for (const QJsonObject &step : op().replies(id, 3))
        seen.append(step.value(QLatin1String("content")).toObject().value(QLatin1String("status")).toInt());
    QCOMPARE(seen, (QList<int>{2, 5, 8}));
    QVERIFY(waitPast(op().peer().channelUserLeaved, left));
    QVERIFY(!m_robot->isOnline());
    // While the robot is off, a call request gives an empty map in place of the call's content,
    // which is how the caller sees that nothing was sent.
    QVERIFY(m_robot->requestCallVideo(QStringLiteral("start")).isEmpty());
    // The battery stays at its earlier level while the robot is off and jumps to 100 when the
    // charge time is over, so this has to be read before the robot returns.
    QCOMPARE(m_robot->property("battery").toInt(), 80);

    QVERIFY(waitPast(op().peer().channelUserJoined, joined));
    QCOMPARE(m_robot->property("battery").toInt(), 100);
    QVERIFY(!m_robot->property("charging").toBool());
    // Standing at its dock, free, and able to call again.
    QCOMPARE(m_robot->property("position").toMap().value(QStringLiteral("display_x")).toDouble(), 320.0);
    // The operator held the robot when the charge began. Powering off gave up that lock, so the
    // robot comes back free and must be connected to again.
    QCOMPARE(op().result(op().send(QStringLiteral("request_robot_status"), {})), QStringLiteral("unlocked"));
    QVERIFY(!m_robot->requestCallVideo(QStringLiteral("start")).isEmpty());
}

// A robot with a state file keeps what the syncs gave it: started again, it
// knows the map and its locations, stands at the map's dock, and has the
// users, media and packages.
void TestSimulatedRobot::syncedStateOutlivesTheRobot()
{
    // The directory and the state file in it are removed when the test ends. The second robot is
    // declared later and so is destroyed first, while its file still exists.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString stateFile = dir.filePath(QStringLiteral("robot.json"));
    HttpTestServer files;
    QVERIFY(files.listen());
    const QJsonArray points{
        QJsonObject{{"point_name", "Hall"}, {"point_type", "normal_position"}, {"display_x", "120"}, {"display_y", "30"}},
        QJsonObject{{"point_name", "Dock"}, {"point_type", "charge_position"}, {"display_x", "40"}, {"display_y", "50"}}};
    files.setResponse("/marks.json", {200, QJsonDocument(QJsonObject{{"points", points}}).toJson()});
    files.setDefaultResponse({200, QByteArray("content")});
    // The file is set before the start, so that each of the syncs below happens while the robot
    // already has somewhere to keep its state.
    QVERIFY(m_robot->setProperty("stateFile", stateFile));
    m_robot->setProperty("fetchFiles", true);
    m_robot->setLockedBy(operatorAccount);
    startRobot();

    const QJsonObject map{{"map_name", "Lab"}, {"map_type", 1}, {"display_w", 200}, {"display_h", 120},
                          {"map_original_url", files.url("/raw.pgm").toString()},
                          {"map_modify_url", files.url("/pretty.png").toString()},
                          {"map_data_url", files.url("/marks.json").toString()}};
    QCOMPARE(op().result(op().sendApp(QStringLiteral("set_map"), {{"map_list", QJsonArray{map}}})), QStringLiteral("success"));
    QCOMPARE(op().result(op().sendApp(QStringLiteral("set_greets"), {{"fileUrl", files.url("/greets.json").toString()}})),
             QStringLiteral("success"));
    QCOMPARE(op().result(op().sendApp(QStringLiteral("set_user"), {{"user", QJsonObject{{"id", "9"}, {"name", "Ann"}}}})),
             QStringLiteral("success"));
    const QString transport = op().send(QStringLiteral("request_transport"),
                                        {{"file_list", QJsonArray{QJsonObject{{"file_url", files.url("/Song.mp3").toString()},
                                                                              {"file_name", "Song.mp3"}}}}});
    // With fetching on, the number of reports for a file is not fixed, so the test waits until the
    // latest one says has_downloaded instead of counting replies.
    QVERIFY(waitOn(op().peer().messageInstantReceive, [&] {
        const QList<QJsonObject> found = op().messages(transport);
        return !found.isEmpty()
               && found.last().value(QLatin1String("content")).toObject().value(QLatin1String("result")) == QLatin1String("has_downloaded");
    }));
    // Clearing the position before the robot goes away makes sure that the 40.0 found later was
    // taken from the map's dock and not from a remembered position.
    m_robot->setProperty("position", QVariantMap());
    // The first robot is gone before the second one opens the same file under the same account.
    // The second is not started at all: setting the state file is enough to bring everything back.
    m_robot.reset();

    SimulatedRobot again(robotAccount);
    again.setStateFile(stateFile);
    QCOMPARE(again.property("map").toMap().value(QStringLiteral("map_name")).toString(), QStringLiteral("Lab"));
    QCOMPARE(again.property("map").toMap().value(QStringLiteral("points")).toList().size(), 2);
    QCOMPARE(again.property("position").toMap().value(QStringLiteral("display_x")).toDouble(), 40.0);
    // A synced package is remembered by the business that brought it, here set_greets, with its
    // address as the value.
    QCOMPARE(again.property("packages").toMap().value(QStringLiteral("set_greets")).toString(),
             files.url("/greets.json").toString());
    QCOMPARE(again.property("users").toList().last().toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Ann"));
    QVERIFY(again.property("music").toStringList().contains(QStringLiteral("Song.mp3")));
}

void TestSimulatedRobot::eyeControlStopsAtTheEnd()
{
    m_robot->setLockedBy(operatorAccount);
    startRobot();
    const QJsonObject right{{QStringLiteral("direction"), QStringLiteral("right")}};
    // Three steps to the right succeed and the fourth is out of range, so the eyes start three
    // steps from the right end. Each step waits for its reply before the next goes out.
    for (int step = 0; step < 3; ++step)
        QCOMPARE(op().result(op().send(QStringLiteral("request_eye_control"), right)), QStringLiteral("success"));
    const QJsonObject end = op().reply(op().send(QStringLiteral("request_eye_control"), right));
    QCOMPARE(end.value(QLatin1String("result")).toString(), QStringLiteral("fail_out_of_range"));
    // The refusal names the direction that has no room left. The step to the left afterwards shows
    // that reaching the end blocks one direction only.
    QCOMPARE(end.value(QLatin1String("direction")).toString(), QStringLiteral("right"));
    QCOMPARE(op().result(op().send(QStringLiteral("request_eye_control"), {{QStringLiteral("direction"), QStringLiteral("left")}})),
             QStringLiteral("success"));
    // An unknown direction is bad data, a different failure from a known direction with no room
    // left.
    QCOMPARE(op().result(op().send(QStringLiteral("request_eye_control"), {{QStringLiteral("direction"), QStringLiteral("back")}})),
             QStringLiteral("fail_invalid_data"));
}

void TestSimulatedRobot::transportAddsMedia()
{
    m_robot->setLockedBy(operatorAccount);
    startRobot();
    // Nothing is fetched for this test, and fetchFiles is left alone; the robot just reports each
    // file as complete. Each file gets one reply, in the order of file_list, and file_url tells
    // which file a reply is about.
    const QJsonArray files{
        QJsonObject{{QStringLiteral("file_type"), QStringLiteral("Music")}, {QStringLiteral("file_name"), QStringLiteral("new.mp3")},
                    {QStringLiteral("file_url"), QStringLiteral("http://127.0.0.1:1/abc.mp3")}},
        QJsonObject{{QStringLiteral("file_type"), QStringLiteral("Movies")}, {QStringLiteral("file_name"), QStringLiteral("clip.mp4")},
                    {QStringLiteral("file_url"), QStringLiteral("http://127.0.0.1:1/def.mp4")}}};
    const QString id = op().send(QStringLiteral("request_transport"), {{QStringLiteral("file_list"), files}});
    const QList<QJsonObject> replies = op().replies(id, 2);
    QCOMPARE(replies.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QJsonObject content = replies.at(i).value(QLatin1String("content")).toObject();
        QCOMPARE(replies.at(i).value(QLatin1String("title")).toString(), QStringLiteral("response_transport"));
        QCOMPARE(content.value(QLatin1String("result")).toString(), QStringLiteral("has_downloaded"));
        QCOMPARE(content.value(QLatin1String("progress")).toInt(), 100);
        QCOMPARE(content.value(QLatin1String("file_url")).toString(),
                 files.at(i).toObject().value(QLatin1String("file_url")).toString());
    }
    // file_type decides where a file goes: "Music" into the robot's music and "Movies" into its
    // videos, each under file_name and not under the name in its address.
    QVERIFY(m_robot->property("music").toStringList().contains(QStringLiteral("new.mp3")));
    QVERIFY(m_robot->property("videos").toStringList().contains(QStringLiteral("clip.mp4")));
    // The lists then tell where the robot got each file.
    const QJsonObject music = op().reply(op().send(QStringLiteral("request_music_list"), {}));
    const QJsonArray listed = music.value(QLatin1String("music_new_list")).toArray();
    // New files are added at the end of the list, hence last(). The address kept for the file is
    // the one it was sent with.
    QCOMPARE(listed.last().toObject().value(QLatin1String("name")).toString(), QStringLiteral("new.mp3"));
    QCOMPARE(listed.last().toObject().value(QLatin1String("url")).toString(), QStringLiteral("http://127.0.0.1:1/abc.mp3"));
}

// Other operators of the company hear who holds the robot.
void TestSimulatedRobot::statusIsBroadcast()
{
    startRobot();
    Operator watcher(hubServer(), otherOperator, company);
    // The watcher arrives after the robot is online and the count is read before the connection,
    // so the message at this index is the first one that came after the connect request was sent.
    const int before = watcher.peer().messageChannelReceive.count();
    QCOMPARE(op().result(op().send(QStringLiteral("request_connect_robot"), {{QStringLiteral("room_no"), company}})),
             QStringLiteral("success"));
    QVERIFY(waitPast(watcher.peer().messageChannelReceive, before));
    // A channel message has the channel, the sender and the text as its arguments, so the text is
    // at index 2; in a direct message it is at index 1.
    const QList<QVariant> args = watcher.peer().messageChannelReceive.at(before);
    QCOMPARE(args.at(0).toString(), company);
    QCOMPARE(args.at(1).toString(), robotAccount);
    const QJsonObject message = parse(args.at(2).toString());
    QCOMPARE(message.value(QLatin1String("title")).toString(), QStringLiteral("response_robot_status"));
    const QJsonObject content = message.value(QLatin1String("content")).toObject();
    QCOMPARE(content.value(QLatin1String("result")).toString(), QStringLiteral("locked"));
    QCOMPARE(content.value(QLatin1String("locked_by")).toString(), operatorAccount);
}

void TestSimulatedRobot::controllerLeavingFreesTheRobot()
{
    startRobot();
    // Held by a pointer so that this operator can leave in the middle of the test, while the one
    // made by init() stays and tries to connect afterwards.
    auto holder = std::make_unique<Operator>(hubServer(), otherOperator, company);
    QCOMPARE(holder->result(holder->send(QStringLiteral("request_connect_robot"), {{QStringLiteral("room_no"), company}})),
             QStringLiteral("success"));
    QCOMPARE(m_robot->lockedBy(), otherOperator);
    // Created after the connection, so that the changes it records belong to the departure.
    // stateChanged may be emitted for other reasons too, which is why the wait below asks for the
    // empty lock and not just for a signal.
    QSignalSpy changed(m_robot.get(), &SimulatedRobot::stateChanged);
    // Destroying the operator takes it off the service without a disconnect request. The robot has
    // to notice the departure itself, or it would stay locked by someone who is gone.
    holder.reset();
    QVERIFY(waitOn(changed, [this] { return m_robot->lockedBy().isEmpty(); }));
    QCOMPARE(op().result(op().send(QStringLiteral("request_connect_robot"), {{QStringLiteral("room_no"), company}})),
             QStringLiteral("success"));
}

void TestSimulatedRobot::controllerStatusQuery()
{
    m_robot->setLockedBy(operatorAccount);
    startRobot();
    QSignalSpy answered(m_robot.get(), &SimulatedRobot::controllerStatusReceived);
    const int before = op().peer().messageInstantReceive.count();
    // Without an argument the question goes to the operator who holds the robot. The id returned
    // is the one inside the message, and the answer has to repeat it.
    const QString id = m_robot->askControllerStatus();
    QVERIFY(waitPast(op().peer().messageInstantReceive, before));
    const QJsonObject question = parse(op().peer().messageInstantReceive.at(before).at(1).toString());
    QCOMPARE(question.value(QLatin1String("title")).toString(), QStringLiteral("request_controler_status"));
    QCOMPARE(question.value(QLatin1String("content")).toObject().value(QLatin1String("id")).toString(), id);
    QCOMPARE(question.value(QLatin1String("content")).toObject().value(QLatin1String("account")).toString(), robotAccount);

    const QJsonObject answer{{QStringLiteral("title"), QStringLiteral("response_controler_status")},
                             {QStringLiteral("content"), QJsonObject{{QStringLiteral("id"), id},
                                                                     {QStringLiteral("result"), QStringLiteral("online")}}}};
    // Sent through the client and not with Operator::send(), which would put in an id of its own,
    // while the answer must carry the id of the robot's question.
    op().peer()->messageInstantSend(robotAccount, QString::fromUtf8(QJsonDocument(answer).toJson()), QStringLiteral("A1"));
    QVERIFY(answered.wait(5000));
    // The signal tells who answered, which question it was and what was said. The account comes
    // from the sender of the message, as the answer itself holds none.
    QCOMPARE(answered.first(), (QList<QVariant>{operatorAccount, id, QStringLiteral("online")}));

    // Held by nobody, it asks only the operator it is told to.
    m_robot->setLockedBy(QString());
    // With nobody holding the robot and nobody named there is no one to ask, and the empty id says
    // that no question went out.
    QVERIFY(m_robot->askControllerStatus().isEmpty());
    const int asked = op().peer().messageInstantReceive.count();
    const QString named = m_robot->askControllerStatus(operatorAccount);
    QVERIFY(waitPast(op().peer().messageInstantReceive, asked));
    const QJsonObject again = parse(op().peer().messageInstantReceive.last().at(1).toString());
    QCOMPARE(again.value(QLatin1String("title")).toString(), QStringLiteral("request_controler_status"));
    QCOMPARE(again.value(QLatin1String("content")).toObject().value(QLatin1String("id")).toString(), named);
}

// A call is asked for and withdrawn under one id and room, to an operator or
// on the channel; the next call is a new one.
void TestSimulatedRobot::videoCallRequests()
{
    startRobot();
    // Searches backwards for the latest call request and skips messages with other titles, such as
    // the status broadcasts that share the channel. textAt is the index of the text among the
    // signal's arguments: 1 for direct messages and 2 for channel messages.
    const auto lastCall = [](const QSignalSpy &spy, int textAt) {
        for (int i = spy.count() - 1; i >= 0; --i) {
            const QJsonObject message = parse(spy.at(i).at(textAt).toString());
            if (message.value(QLatin1String("title")).toString() == QLatin1String("request_call_video"))
                return message.value(QLatin1String("content")).toObject();
        }
        return QJsonObject();
    };
    // These are references to the live spies and not copies, so the counts and searches below see
    // messages that arrive later.
    QSignalSpy &peer = op().peer().messageInstantReceive;
    QSignalSpy &channel = op().peer().messageChannelReceive;

    const int before = peer.count();
    const QVariantMap start = m_robot->requestCallVideo(QStringLiteral("start"), operatorAccount);
    QVERIFY(waitPast(peer, before));
    QCOMPARE(peer.last().at(0).toString(), robotAccount);
    const QJsonObject started = lastCall(peer, 1);
    // What requestCallVideo() returns is exactly the content that was sent, so a test or a user
    // interface can take the call's id, room and timestamp from it.
    QCOMPARE(started.toVariantMap(), start);
    QCOMPARE(started.value(QLatin1String("action")).toString(), QStringLiteral("start"));
    QCOMPARE(started.value(QLatin1String("account")).toString(), robotAccount);
    QVERIFY(!started.value(QLatin1String("id")).toString().isEmpty());
    QVERIFY(!started.value(QLatin1String("room")).toString().isEmpty());
    QVERIFY(started.value(QLatin1String("timestamp")).toDouble() > 0);

    // No operator is named, so the withdrawal goes to the company's channel, although the call
    // itself went to a single operator.
    QVERIFY(!m_robot->requestCallVideo(QStringLiteral("stop")).isEmpty());
    QVERIFY(waitOn(channel, [&] { return !lastCall(channel, 2).isEmpty(); }));
    QCOMPARE(channel.last().at(0).toString(), company);
    QCOMPARE(channel.last().at(1).toString(), robotAccount);
    QJsonObject stopped = lastCall(channel, 2);
    QCOMPARE(stopped.value(QLatin1String("action")).toString(), QStringLiteral("stop"));
    // With the action set back to "start", comparing the whole object shows in one step that id,
    // room, timestamp and account are those of the call being withdrawn.
    stopped.insert(QStringLiteral("action"), QStringLiteral("start"));
    QCOMPARE(stopped, started);

    const QVariantMap next = m_robot->requestCallVideo(QStringLiteral("start"), operatorAccount);
    QVERIFY(next.value(QStringLiteral("id")) != start.value(QStringLiteral("id")));
    // Only an action the robot knows produces a message; "ring" is none, so the result is empty.
    QVERIFY(m_robot->requestCallVideo(QStringLiteral("ring"), operatorAccount).isEmpty());
}

void TestSimulatedRobot::failureKnob_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("business");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("detailKey");

    // Several of these words would not come about by the usual rules here: with nobody connected,
    // a volume change would give fail_not_connect, but the knob makes it fail_inner_error.
    // detailKey names a field that must come along with the word, where there is one.
    QTest::newRow("connect locked") << "request_connect_robot" << QString() << "fail_locked" << QString();
    QTest::newRow("connect no permission") << "request_connect_robot" << QString() << "fail_no_permission" << "status";
    QTest::newRow("status invalid data") << "request_robot_status" << QString() << "fail_invalid_data" << QString();
    QTest::newRow("exercise impeded") << "request_robot_exercise" << QString() << "fail_impeded" << QString();
    QTest::newRow("volume inner error") << "request_change_volume" << QString() << "fail_inner_error"
                                        << "inner_error_detail";
    QTest::newRow("map type") << appTitle << "set_map" << "map_type_error" << QString();
    QTest::newRow("transport download") << "request_transport" << QString() << "fail_download" << QString();
}

// The knob answers with its word and leaves the state alone.
void TestSimulatedRobot::failureKnob()
{
    QFETCH(QString, title);
    QFETCH(QString, business);
    QFETCH(QString, word);
    QFETCH(QString, detailKey);
    // The knob is keyed by the business for app commands and by the title for the others, since
    // app commands all share one title.
    m_robot->setProperty("failures", QVariantMap{{business.isEmpty() ? title : business, word}});
    // Code 20 would refuse a connection with fail_no_permission by itself. That the first row gets
    // fail_locked shows that the knob is asked before the rules; the code also gives the second
    // row a status to report.
    m_robot->setStatusCode(QStringLiteral("20"));
    startRobot();
    const QString id = business.isEmpty() ? op().send(title, {{QStringLiteral("room_no"), company}})
                                          : op().sendApp(business);
    const QJsonObject reply = op().reply(id);
    QCOMPARE(reply.value(QLatin1String("result")).toString(), word);
    if (!detailKey.isEmpty())
        QVERIFY(!reply.value(detailKey).toString().isEmpty());
    QVERIFY(m_robot->lockedBy().isEmpty());
}

void TestSimulatedRobot::silentCommandIsNeverAnswered()
{
    m_robot->setProperty("silentCommands", QStringList{QStringLiteral("request_robot_status")});
    startRobot();
    QSignalSpy heard(m_robot.get(), &SimulatedRobot::commandReceived);
    const QString silent = op().send(QStringLiteral("request_robot_status"), {});
    // Replies keep their order: once the later one is here, the silent one would be too.
    QCOMPARE(op().result(op().sendApp(QStringLiteral("get_battery_info"))), QStringLiteral("success"));
    QVERIFY(op().messages(silent).isEmpty());
    // A silenced command is still received and announced through commandReceived, with its sender
    // and title. Only the answer is held back.
    QCOMPARE(heard.first(), (QList<QVariant>{operatorAccount, QStringLiteral("request_robot_status")}));

    // The star silences each command, whatever its title or business.
    m_robot->setProperty("silentCommands", QStringList{QStringLiteral("*")});
    const QString any = op().sendApp(QStringLiteral("get_battery_info"));
    // Three commands have been sent by now: the status question and two battery questions. Only
    // when the third has been heard may the knob be cleared; cleared earlier, it might be gone
    // before that command arrives, and the command would be answered.
    QVERIFY(waitOn(heard, [&] { return heard.count() == 3; }));
    m_robot->setProperty("silentCommands", QStringList());
    QCOMPARE(op().result(op().send(QStringLiteral("request_robot_status"), {})), QStringLiteral("unlocked"));
    QVERIFY(op().messages(any).isEmpty());
}

void TestSimulatedRobot::unusableIdsAreNotEchoed_data()
{
    QTest::addColumn<QString>("id");  // as written in the JSON text
    // The rows hold raw JSON, quotes included, so that the escapes reach the robot as escapes and
    // are turned into the awkward characters by its own parser.
    QTest::newRow("lone surrogate") << QStringLiteral(R"("\ud800")");
    QTest::newRow("control character") << QStringLiteral(R"("A\u0001")");
    QTest::newRow("markup") << QStringLiteral(R"("<a/>")");
    // 65 letters are harmless in themselves, so this row is about the length alone.
    QTest::newRow("too long") << QStringLiteral("\"%1\"").arg(QString(65, QLatin1Char('A')));
    QTest::newRow("not text") << QStringLiteral("5");
}

void TestSimulatedRobot::unusableIdsAreNotEchoed()
{
    QFETCH(QString, id);
    startRobot();
    // Built by hand because Operator::send() puts in a proper id. Both places are filled in a
    // single arg() call, so nothing inside the first value can be mistaken for a placeholder by a
    // second one.
    const QString command = QStringLiteral(R"({"title":"request_robot_status","content":{"id":%1,"account":"%2"}})")
                                .arg(id, operatorAccount);
    op().peer()->messageInstantSend(robotAccount, command, QStringLiteral("BAD"));
    // Replies keep their order: once the later one is here, the first would be too.
    QCOMPARE(op().result(op().send(QStringLiteral("request_robot_status"), {})), QStringLiteral("unlocked"));
    // One message in all: the reply to the proper question. The command with the unusable id got
    // no reply of any kind, not even one with its id left out.
    QCOMPARE(op().peer().messageInstantReceive.count(), 1);
}

void TestSimulatedRobot::lateReplyComesAfterTheDelay()
{
    constexpr int delay = 300;
    // The delay must stay well below the five seconds replies() waits, or the late reply would
    // count as missing.
    m_robot->setProperty("replyDelay", delay);
    startRobot();
    QElapsedTimer clock;
    // Started before the command is sent, so the measured time contains the whole delay. Only the
    // lower bound is checked, because a slow machine may add any amount on top.
    clock.start();
    QCOMPARE(op().result(op().send(QStringLiteral("request_robot_status"), {})), QStringLiteral("unlocked"));
    QVERIFY2(clock.elapsed() >= delay, qPrintable(QString::number(clock.elapsed())));
}

void TestSimulatedRobot::duplicateRepliesComeTwice()
{
    m_robot->setProperty("duplicateReplies", true);
    startRobot();
    const QString id = op().sendApp(QStringLiteral("get_battery_info"));
    const QList<QJsonObject> replies = op().replies(id, 2);
    QCOMPARE(replies.size(), 2);
    // The whole messages are compared, timestamps included, so the second is a repeat of the first
    // reply and not a new answer to the same question.
    QCOMPARE(replies.at(0), replies.at(1));
}

void TestSimulatedRobot::powerOffGoesOfflineUntilOn()
{
    m_robot->setLockedBy(operatorAccount);
    startRobot();
    const int left = op().peer().channelUserLeaved.count();
    const QString id = op().send(QStringLiteral("request_power_control"), {{QStringLiteral("action"), QStringLiteral("power_off")}});
    // The success has to reach the operator although the robot goes offline because of this very
    // command, so the reply is sent before the robot leaves.
    QCOMPARE(op().result(id), QStringLiteral("success"));
    QVERIFY(waitPast(op().peer().channelUserLeaved, left));
    QVERIFY(!m_robot->isOnline());
    QVERIFY(m_robot->lockedBy().isEmpty());

    const int errors = op().peer().messageSendError.count();
    // The id is not kept, since no reply can come. The service itself reports the failure to the
    // sender, and argument 1 of that signal is the error code.
    op().send(QStringLiteral("request_robot_status"), {});
    QVERIFY(waitPast(op().peer().messageSendError, errors));
    QCOMPARE(op().peer().messageSendError.last().at(1).toInt(), int(SignalingClient::PeerOffline));

    const int joined = op().peer().channelUserJoined.count();
    // goOnline() needs no server or ids again; it uses those given to start(). The robot returns
    // to the company's channel, free for a new connection.
    m_robot->goOnline();
    QVERIFY(waitPast(op().peer().channelUserJoined, joined));
    QCOMPARE(op().result(op().send(QStringLiteral("request_robot_status"), {})), QStringLiteral("unlocked"));
}

// Powered off while its login is still on its way: the robot does not come
// online when the login goes through.
void TestSimulatedRobot::powerOffDuringLoginStaysOffline()
{
    // start() is called directly because startRobot() would wait until the robot is online, and
    // this test needs the moment before that.
    m_robot->start(hubServer(), appId, appCertificate);
    // The client is a child object of the robot and exists as soon as start() returns. The spies
    // are attached before events are processed again, so they can catch the login's outcome.
    auto *client = m_robot->findChild<SignalingClient *>();
    QVERIFY(client);
    QSignalSpy loggedIn(client, &SignalingClient::loginSuccess);
    QSignalSpy loggedOut(client, &SignalingClient::logouted);
    m_robot->goOffline();
    // The login cannot be called back once it is under way, so it still succeeds; the robot must
    // then log out again on its own.
    QVERIFY(loggedIn.wait(10000));
    // The logout may already have happened during the wait above. wait() looks only at signals
    // still to come, so the recorded count is asked first.
    QVERIFY(loggedOut.count() > 0 || loggedOut.wait(10000));
    QVERIFY(!m_robot->isOnline());

    const int errors = op().peer().messageSendError.count();
    op().send(QStringLiteral("request_robot_status"), {});
    QVERIFY(waitPast(op().peer().messageSendError, errors));
    QCOMPARE(op().peer().messageSendError.last().at(1).toInt(), int(SignalingClient::PeerOffline));
}

// Makes a main() with a plain QCoreApplication, so the tests run without a display. The moc file
// below has to be included because a class with Q_OBJECT is declared in this .cpp and not in a
// header.
QTEST_GUILESS_MAIN(TestSimulatedRobot)
#include "tst_simulatedrobot.moc"

// The camera publishes in the room of the last start and stops only for that room.
void TestSimulatedRobot::cameraFollowsMonitorAndVideoRequests()
{
    m_robot->setLockedBy(operatorAccount);
    startRobot();
    // The number under which the robot appears in the media hub. Asking the hub for it proves that
    // the robot is really in the room, beyond what cameraRoom() says about itself.
    const quint32 uid = m_robot->property("mediaUid").toUInt();
    QVERIFY(uid != 0);
    const auto room = [](const QString &action, const QString &name) {
        return QJsonObject{{QStringLiteral("action"), action}, {QStringLiteral("room"), name}};
    };
    const QString monitor = QStringLiteral("request_monitor");
    QCOMPARE(op().result(op().send(monitor, room(QStringLiteral("start"), QStringLiteral("R1")))), QStringLiteral("success"));
    QCOMPARE(m_robot->cameraRoom(), QStringLiteral("R1"));
    QVERIFY(media::LoopbackMediaHub::instance()->isMember(QStringLiteral("R1"), uid));
    // A stop for a room the camera is not in succeeds but changes nothing. An operator who closes
    // an old window therefore cannot end a newer picture.
    QCOMPARE(op().result(op().send(monitor, room(QStringLiteral("stop"), QStringLiteral("R0")))), QStringLiteral("success"));
    QCOMPARE(m_robot->cameraRoom(), QStringLiteral("R1"));
    // "display" turns on the robot's monitor icon and does not touch the camera.
    QCOMPARE(op().result(op().send(monitor, room(QStringLiteral("display"), QStringLiteral("R1")))), QStringLiteral("success"));
    QVERIFY(m_robot->property("monitorIcon").toBool());
    QCOMPARE(op().result(op().send(monitor, room(QStringLiteral("stop"), QStringLiteral("R1")))), QStringLiteral("success"));
    QVERIFY(m_robot->cameraRoom().isEmpty());
    QVERIFY(!media::LoopbackMediaHub::instance()->isMember(QStringLiteral("R1"), uid));
    // A start needs a room to publish in, so an empty one is refused.
    QCOMPARE(op().result(op().send(monitor, room(QStringLiteral("start"), QString()))), QStringLiteral("fail_invalid_data"));

    const QString video = QStringLiteral("request_video");
    // request_video drives the same camera as request_monitor, and going offline must take it out
    // of its room without any stop request.
    QCOMPARE(op().result(op().send(video, room(QStringLiteral("start"), QStringLiteral("R2")))), QStringLiteral("success"));
    QCOMPARE(m_robot->cameraRoom(), QStringLiteral("R2"));
    m_robot->goOffline();
    QVERIFY(m_robot->cameraRoom().isEmpty());
    QVERIFY(!media::LoopbackMediaHub::instance()->isMember(QStringLiteral("R2"), uid));
}

void TestSimulatedRobot::answeringTheRobotsCall_data()
{
    QTest::addColumn<QString>("answer");      // "", "id", "timestamp": what differs from the call
    QTest::addColumn<QString>("lockedBy");
    QTest::addColumn<QString>("result");
    QTest::newRow("the call") << QString() << QString() << QStringLiteral("success");
    QTest::newRow("held by this operator") << QString() << operatorAccount << QStringLiteral("success");
    QTest::newRow("another call") << QStringLiteral("id") << QString() << QStringLiteral("fail_calling_has_stoped");
    // The id is right here and only the time differs, so the two checks can be told apart: a wrong
    // id means the call is no longer current, a wrong time that it does not match.
    QTest::newRow("other timestamp") << QStringLiteral("timestamp") << QString()
                                     << QStringLiteral("fail_timestamp_not_match");
    // A free robot may be answered without connecting first, as the first row shows. A robot held
    // by somebody else refuses even the operator it called.
    QTest::newRow("held by another") << QString() << otherOperator << QStringLiteral("fail_locked");
}

// The answer echoes the call's id and timestamp; the camera goes to the call's room.
void TestSimulatedRobot::answeringTheRobotsCall()
{
    QFETCH(QString, answer);
    QFETCH(QString, lockedBy);
    QFETCH(QString, result);
    m_robot->setLockedBy(lockedBy);
    startRobot();
    const QVariantMap call = m_robot->requestCallVideo(QStringLiteral("start"), operatorAccount);
    // Waits for the call itself to arrive. It is found under the call's id like a reply, and the
    // counting in send below relies on it being there already.
    QCOMPARE(op().replies(call.value(QStringLiteral("id")).toString()).size(), 1);
    const QString id = answer == QLatin1String("id") ? QStringLiteral("OTHER") : call.value(QStringLiteral("id")).toString();
    // The timestamp must be sent back exactly as it came; adding 1 is enough to make it another
    // one.
    const double stamp = call.value(QStringLiteral("timestamp")).toDouble() + (answer == QLatin1String("timestamp") ? 1 : 0);
    const auto send = [&](const QString &action) {
        // The call itself came under the same id.
        const int before = op().messages(id).size();
        const QJsonObject content{{QStringLiteral("id"), id}, {QStringLiteral("timestamp"), stamp},
                                  {QStringLiteral("account"), operatorAccount}, {QStringLiteral("action"), action}};
        const QJsonObject message{{QStringLiteral("title"), QStringLiteral("request_control_video")},
                                  {QStringLiteral("content"), content}};
        op().peer()->messageInstantSend(robotAccount, QString::fromUtf8(QJsonDocument(message).toJson()), id);
        return op().replies(id, before + 1).last().value(QLatin1String("content")).toObject()
            .value(QLatin1String("result")).toString();
    };
    QCOMPARE(send(QStringLiteral("start")), result);
    const QString room = call.value(QStringLiteral("room")).toString();
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(room).hasMatch());
    // After a refusal the camera must not have entered any room, so its room is still empty.
    QCOMPARE(m_robot->cameraRoom(), result == QLatin1String("success") ? room : QString());
    if (result != QLatin1String("success"))
        return;
    // The stop goes out under the same id and timestamp as the start and is matched against the
    // same call.
    QCOMPARE(send(QStringLiteral("stop")), QStringLiteral("success"));
    QVERIFY(m_robot->cameraRoom().isEmpty());
}

void TestSimulatedRobot::mediaListsInBothForms_data()
{
    QTest::addColumn<bool>("legacy");
    QTest::addColumn<bool>("sizesKnown");
    QTest::newRow("names with addresses") << false << true;
    QTest::newRow("names with nothing known") << false << false;
    QTest::newRow("names and sizes") << true << true;
    QTest::newRow("names only") << true << false;
}

// Sizes and addresses are the robot's own, per file; a file it knows
// nothing of has size 0 and no address.
void TestSimulatedRobot::mediaListsInBothForms()
{
    QFETCH(bool, legacy);
    QFETCH(bool, sizesKnown);
    const QString url = QStringLiteral("http://127.0.0.1:1/ABC.mp3");
    m_robot->setLockedBy(operatorAccount);
    m_robot->setProperty("legacyMediaLists", legacy);
    m_robot->setProperty("music", QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.mp3")});
    if (sizesKnown) {
        // Details are given for b.mp3 alone, so that a.mp3 shows in the same reply what a file
        // without details looks like.
        m_robot->setProperty("mediaFiles", QVariantMap{{QStringLiteral("b.mp3"),
                                                        QVariantMap{{QStringLiteral("size"), 4096},
                                                                    {QStringLiteral("url"), url}}}});
    }
    startRobot();
    const QJsonObject music = op().reply(op().send(QStringLiteral("request_music_list"), {}));
    const QJsonObject videos = op().reply(op().send(QStringLiteral("request_video_list"), {}));
    // The music reply has either music_new_list or music_list, not both, so a receiver can tell
    // the form by the key that is there.
    QCOMPARE(music.contains(QLatin1String("music_new_list")), !legacy);
    QCOMPARE(music.contains(QLatin1String("music_list")), legacy);
    QCOMPARE(videos.contains(QLatin1String("video_list")), legacy);
    const QJsonArray list = music.value(QLatin1String(legacy ? "music_list" : "music_new_list")).toArray();
    QCOMPARE(list.size(), 2);
    if (legacy) {
        QCOMPARE(list.at(1).toString(), QStringLiteral("b.mp3"));
        // In the older form the sizes are a separate list that goes with music_list by position:
        // {0, 4096} means 0 for a.mp3 and 4096 for b.mp3. When no size is known at all, the key is
        // left out instead of being filled with zeros.
        QCOMPARE(music.contains(QLatin1String("music_list_size")), sizesKnown);
        if (sizesKnown)
            QCOMPARE(music.value(QLatin1String("music_list_size")).toArray(), (QJsonArray{0, 4096}));
        return;
    }
    const QJsonObject b = list.at(1).toObject();
    QCOMPARE(b.value(QLatin1String("name")).toString(), QStringLiteral("b.mp3"));
    QCOMPARE(b.value(QLatin1String("size")).toInt(), sizesKnown ? 4096 : 0);
    QCOMPARE(b.value(QLatin1String("url")).toString(), sizesKnown ? url : QString());
    // a.mp3 has no address in either row, even though the robot knows one for its neighbour.
    QCOMPARE(list.at(0).toObject().value(QLatin1String("url")).toString(), QString());
}

// Progress goes to the player under the play command's id; the list plays on
// in its order, and a list for the next time follows the file playing.
void TestSimulatedRobot::playbackReportsProgressAndFollowsItsList()
{
    m_robot->setLockedBy(operatorAccount);
    m_robot->setProperty("music", QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), QStringLiteral("c.mp3")});
    // Only b.mp3 gets a known length, 1000, against which the progress numbers below can be worked
    // out.
    m_robot->setProperty("mediaDurations", QVariantMap{{QStringLiteral("b.mp3"), 1000}});
    startRobot();
    const auto play = [this](const QStringList &names, const QString &mode, const QString &when) {
        return op().send(QStringLiteral("request_play_music"),
                         {{QStringLiteral("action"), QStringLiteral("play")}, {QStringLiteral("mode"), mode},
                          {QStringLiteral("music_list"), QJsonArray::fromStringList(names)},
                          {QStringLiteral("exe_time"), when}});
    };
    const QString id = play({QStringLiteral("b.mp3"), QStringLiteral("c.mp3")}, QStringLiteral("recycle"),
                            QStringLiteral("now"));
    QCOMPARE(op().result(id), QStringLiteral("success"));
    QCOMPARE(m_robot->playing(), QStringLiteral("b.mp3"));

    // Playback time is moved on by hand, so the test waits for messages but not for music, and the
    // position comes out as exactly 400.
    m_robot->advancePlayback(400);
    const QJsonObject progress = op().replies(id, 2).last().value(QLatin1String("content")).toObject();
    // Progress arrives under the same id as the answer to the play command; the missing result is
    // what tells the two apart.
    QVERIFY(!progress.contains(QLatin1String("result")));
    // The name may come with a path in front, so only the part after the last slash is compared.
    QCOMPARE(progress.value(QLatin1String("name")).toString().section(QLatin1Char('/'), -1), QStringLiteral("b.mp3"));
    QCOMPARE(progress.value(QLatin1String("current")).toInt(), 400);
    QCOMPARE(progress.value(QLatin1String("total")).toInt(), 1000);

    const QString pause = op().send(QStringLiteral("request_play_music"), {{QStringLiteral("action"), QStringLiteral("pause")}});
    QCOMPARE(op().result(pause), QStringLiteral("success"));
    // 5000 is far more than the whole length of the file, so if the pause did not hold, b.mp3
    // would be over by now.
    m_robot->advancePlayback(5000);
    QCOMPARE(m_robot->playing(), QStringLiteral("b.mp3"));
    // The answer is not awaited here, but the next command's is, and replies keep their order, so
    // the resume has taken effect by then.
    op().send(QStringLiteral("request_play_music"), {{QStringLiteral("action"), QStringLiteral("resume")}});
    // Only b.mp3 from now on, after the file playing.
    const QString repeat = play({QStringLiteral("b.mp3")}, QStringLiteral("recycle"), QStringLiteral("next_time"));
    QCOMPARE(op().result(repeat), QStringLiteral("success"));
    // The file stood at 400, so another 1000 takes it past its end at 1000. The old list would go
    // on with c.mp3; the new one holds b.mp3 alone and starts it again.
    m_robot->advancePlayback(1000);
    // From the moment the new list is accepted, progress goes to its id, although the file playing
    // was started by the earlier command. The end is reported with the file's full length.
    const QJsonObject end = op().replies(repeat, 2).last().value(QLatin1String("content")).toObject();
    QCOMPARE(end.value(QLatin1String("current")).toInt(), 1000);
    QCOMPARE(m_robot->playing(), QStringLiteral("b.mp3"));

    // Played "now", this replaces the list at once. Without recycling nothing follows the last
    // file, and 200000 is long enough to get past the end of a.mp3, so nothing is playing
    // afterwards.
    QCOMPARE(op().result(play({QStringLiteral("a.mp3")}, QStringLiteral("no_recycle"), QStringLiteral("now"))),
             QStringLiteral("success"));
    m_robot->advancePlayback(200000);
    QVERIFY(m_robot->playing().isEmpty());
    // x.mp3 is not among the robot's music, so the play command is refused as bad data.
    QCOMPARE(op().result(play({QStringLiteral("x.mp3")}, QStringLiteral("recycle"), QStringLiteral("now"))),
             QStringLiteral("fail_invalid_data"));
}
