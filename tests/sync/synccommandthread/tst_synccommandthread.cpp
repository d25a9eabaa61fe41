// Map and user sync commands: sent from their own threads, ended by the
// robot's reply to their key, failed by a time-out, serialised per kind.
#include "agorasigengine.h"
#include "queuedspy.h"
#include "signalingclient.h"
#include "signalingpeer.h"
#include "simulatedrobot.h"
#include "syncmapthread.h"
#include "syncuserthread.h"
#include "transferfile.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

namespace {
// The simulated robot is started with these two values; the operator side logs in by account and
// company alone.
const QString appId = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString appCertificate = QStringLiteral("fedcba9876543210fedcba9876543210");
const QString operatorAccount = QStringLiteral("PC_0A1B2C3D4E5F60718293A4B5C6D7E8F9");
const QString robotAccount = QStringLiteral("Movra.01.a1b2c3d4e5f6");
// Shares the "Movra.01." prefix with robotAccount, so only a comparison of the whole account tells
// the two robots apart.
const QString otherRobot = QStringLiteral("Movra.01.ffffffffffff");
const QString company = QStringLiteral("AcmeRobotics");

QString text(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The command as the sync page builds it.
QString command(const QString &business, const QString &key)
{
    // The id carries the key of the sync call. A reply has to repeat it to count, as the "another
    // id" row below shows.
    QJsonObject content{{QStringLiteral("id"), key},
                        {QStringLiteral("timestamp"), 1.0},
                        {QStringLiteral("account"), operatorAccount},
                        {QStringLiteral("room_no"), company},
                        {QStringLiteral("business"), business}};
    // Any business other than set_map gets the user payload, so a new kind of command needs a
    // branch of its own here.
    if (business == QLatin1String("set_map")) {
        content.insert(QStringLiteral("package_name"), QStringLiteral("com.yoxlaninc.movra.map"));
        content.insert(QStringLiteral("map_list"), QJsonArray{QJsonObject{{QStringLiteral("map_name"), QStringLiteral("Hall")}}});
    } else {
        content.insert(QStringLiteral("package_name"), QStringLiteral("com.yoxlaninc.movra.user"));
        content.insert(QStringLiteral("user"), QJsonObject{{QStringLiteral("id"), QStringLiteral("7")},
                                                           {QStringLiteral("name"), QStringLiteral("Ann")}});
    }
    return text({{QStringLiteral("title"), QStringLiteral("request_other_apk_command")},
                 {QStringLiteral("content"), content}});
}

// Reduces each recorded upload signal to the pair {key, word}, in order of arrival, so a whole run
// can be compared with one literal list.
QList<QStringList> words(const QueuedSpy &spy)
{
    QList<QStringList> list;
    for (const QList<QVariant> &args : spy)
        list.append({args.at(0).toString(), args.at(1).toString()});
    return list;
}

// Tries the lock and gives it back at once. The answer holds only for that moment: a command
// thread may take the lock right afterwards.
bool isFree(QMutex &lock)
{
    if (!lock.tryLock())
        return false;
    // Without this the test would keep the lock itself, and the next command of that kind would
    // wait for it forever.
    lock.unlock();
    return true;
}
}

// Each data row gets a fresh engine and transfer object through init and cleanup. The mutexes of
// the command threads are static, though, so a lock left held in one row would reach into the
// next.
class TestSyncCommandThread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void test_robotsReplyEndsTheWait_data();
    void test_robotsReplyEndsTheWait();
    void test_silentRobotTimesOut_data();
    void test_silentRobotTimesOut();
    void test_otherMessagesDoNotEndTheWait_data();
    void test_otherMessagesDoNotEndTheWait();
    void test_commandsOfOneKindTakeTurns();
    void test_mapAndUserCommandsWaitTogether();
    void test_quittingEndsTheWait();

private:
    void startTransfer(int replyWaitMs);
    void startRobot();
    void sync(const QString &business, const QString &key);

    SignalingServer                   m_server;
    std::unique_ptr<AgoraSigEngine>   m_engine;
    std::unique_ptr<SimulatedRobot>   m_robot;
    std::unique_ptr<TransferFile>     m_transfer;
    std::unique_ptr<QueuedSpy>        m_words;
};

void TestSyncCommandThread::init()
{
    // The engine, the simulated robot and the bare peers must all be given this same server, or
    // they never meet.
    m_server = perTestLoopbackServer();
    m_engine = std::make_unique<AgoraSigEngine>(createSignalingClient(m_server));
    // The spy is connected before login is called, so the signal cannot slip past between the two.
    QueuedSpy loggedIn(m_engine.get(), &AgoraSigEngine::loginSuccess);
    m_engine->login(operatorAccount, company);
    QTRY_VERIFY(!loggedIn.isEmpty());
}

void TestSyncCommandThread::cleanup()
{
    // Users go before what they use: the spy listens to the transfer object, which in turn was
    // built on a raw pointer to the engine. The engine therefore goes last.
    m_words.reset();
    m_transfer.reset();
    m_robot.reset();
    m_engine.reset();
}

// Builds the transfer object with the given reply wait and leaves the other timings at their
// defaults. The spy is attached before any command is sent, so the start word is recorded too.
void TestSyncCommandThread::startTransfer(int replyWaitMs)
{
    m_transfer = std::make_unique<TransferFile>(m_engine.get());
    TransferFile::Timings timings;
    timings.replyWaitMs = replyWaitMs;
    m_transfer->setTimingsForTests(timings);
    m_words = std::make_unique<QueuedSpy>(m_transfer.get(), &TransferFile::upload);
}

void TestSyncCommandThread::startRobot()
{
    m_robot = std::make_unique<SimulatedRobot>(robotAccount);
    m_robot->setCompany(company);
    m_robot->setLockedBy(operatorAccount);
    QSignalSpy online(m_robot.get(), &SimulatedRobot::onlineChanged);
    m_robot->start(m_server, appId, appCertificate);
    QTRY_VERIFY(m_robot->isOnline());
}

// Sends one command of either kind. The key goes in twice, as an argument and as the id inside the
// command text; both must be the same for the reply to be matched.
void TestSyncCommandThread::sync(const QString &business, const QString &key)
{
    if (business == QLatin1String("set_map"))
        m_transfer->syncMap(robotAccount, key, command(business, key), QStringLiteral("/marks.json"), 60);
    else
        m_transfer->syncUser(robotAccount, key, command(business, key));
}

void TestSyncCommandThread::test_robotsReplyEndsTheWait_data()
{
    QTest::addColumn<QString>("business");
    QTest::addColumn<QString>("robotAnswer");  // a failure word the robot replies, or empty
    QTest::addColumn<QString>("startWord");
    QTest::newRow("map") << QStringLiteral("set_map") << QString() << QStringLiteral("sync_map_start");
    QTest::newRow("user") << QStringLiteral("set_user") << QString() << QStringLiteral("sync_user_start");
    // The page judges the reply's result; the wait ends all the same.
    QTest::newRow("map refused") << QStringLiteral("set_map") << QStringLiteral("map_type_error")
                                 << QStringLiteral("sync_map_start");
}

void TestSyncCommandThread::test_robotsReplyEndsTheWait()
{
    QFETCH(QString, business);
    QFETCH(QString, robotAnswer);
    QFETCH(QString, startWord);
    startRobot();
    // For the refused row this makes the map {"set_map": "map_type_error"}: the robot still
    // replies, but with a failure word.
    if (!robotAnswer.isEmpty())
        m_robot->setProperty("failures", QVariantMap{{business, robotAnswer}});
    QSignalSpy heard(m_robot.get(), &SimulatedRobot::commandReceived);
    // Long enough that only the reply can free the lock within QTRY's time.
    startTransfer(30000);
    sync(business, QStringLiteral("KEY1"));

    QTRY_COMPARE(heard.count(), 1);
    QCOMPARE(heard.first().at(1).toString(), business);
    // Map and user commands each have a static lock of their own; the wait is over when the lock
    // of this kind is free.
    QMutex &lock = business == QLatin1String("set_map") ? SyncMapThread::mutex : SyncUserThread::mutex;
    // The lock is also free before the thread has taken it. Asking for the start word first keeps
    // this check from passing before the command has begun.
    QTRY_VERIFY(!m_words->isEmpty() && isFree(lock));
    // Delivers words still waiting in the event queue, so that a failure word sent just before the
    // lock was released would show up in the comparison.
    QCoreApplication::processEvents();
    // The start word must be the only one: a reply ends the wait without a further word, even when
    // it carries a failure.
    QCOMPARE(words(*m_words), (QList<QStringList>{{QStringLiteral("KEY1"), startWord}}));
}

void TestSyncCommandThread::test_silentRobotTimesOut_data()
{
    QTest::addColumn<QString>("business");
    QTest::addColumn<QString>("failedWord");
    QTest::newRow("map") << QStringLiteral("set_map") << QStringLiteral("sync_map_failed");
    QTest::newRow("user") << QStringLiteral("set_user") << QStringLiteral("sync_user_failed");
}

void TestSyncCommandThread::test_silentRobotTimesOut()
{
    QFETCH(QString, business);
    QFETCH(QString, failedWord);
    startRobot();
    // The robot stays online and gets the command but does not answer this business, so only the
    // time-out can end the wait.
    m_robot->setProperty("silentCommands", QStringList{business});
    startTransfer(400);
    QElapsedTimer elapsed;
    // Started before the command is sent, so the measured time covers the whole reply wait and
    // cannot come out below 400 ms unless the thread gave up early.
    elapsed.start();
    sync(business, QStringLiteral("KEY1"));

    QTRY_COMPARE(m_words->size(), 2);
    QVERIFY(elapsed.elapsed() >= 400);
    QCOMPARE(words(*m_words).last(), (QStringList{QStringLiteral("KEY1"), failedWord}));
}

// Each row gets exactly one of sender, title and id wrong and keeps the other two right, so a
// failing row names the check that is missing.
void TestSyncCommandThread::test_otherMessagesDoNotEndTheWait_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("id");
    const QString reply = QStringLiteral("response_other_apk_command");
    QTest::newRow("another title") << robotAccount << QStringLiteral("response_transport") << QStringLiteral("KEY1");
    QTest::newRow("another id") << robotAccount << reply << QStringLiteral("KEY2");
    QTest::newRow("another robot") << otherRobot << reply << QStringLiteral("KEY1");
}

void TestSyncCommandThread::test_otherMessagesDoNotEndTheWait()
{
    QFETCH(QString, from);
    QFETCH(QString, title);
    QFETCH(QString, id);
    // Bare peers replace the simulated robot here: they send no reply on their own, so the message
    // below is the only one that could end the wait.
    SignalingPeer robot(m_server);
    QVERIFY(robot.login(robotAccount, QStringLiteral("token")));
    SignalingPeer other(m_server);
    QVERIFY(other.login(otherRobot, QStringLiteral("token")));
    startTransfer(600);
    sync(QStringLiteral("set_map"), QStringLiteral("KEY1"));

    // The message must arrive while the command is waiting, so it is sent only after the robot has
    // received the command.
    QVERIFY(SignalingPeer::waitFor(robot.messageInstantReceive));
    SignalingPeer &sender = from == robotAccount ? robot : other;
    const QJsonObject content{{QStringLiteral("id"), id}, {QStringLiteral("business"), QStringLiteral("set_map")},
                              {QStringLiteral("result"), QStringLiteral("success")}};
    sender->messageInstantSend(operatorAccount, text({{QStringLiteral("title"), title}, {QStringLiteral("content"), content}}),
                               QStringLiteral("R1"));
    QVERIFY(SignalingPeer::waitFor(sender.messageSendSuccess));

    QTRY_COMPARE(m_words->size(), 2);
    // Had the message been taken for the reply, no second word would have come; the failure shows
    // that the wait ran to its 600 ms time-out.
    QCOMPARE(words(*m_words).last(), (QStringList{QStringLiteral("KEY1"), QStringLiteral("sync_map_failed")}));
}

void TestSyncCommandThread::test_commandsOfOneKindTakeTurns()
{
    SignalingPeer robot(m_server);
    QVERIFY(robot.login(robotAccount, QStringLiteral("token")));
    startTransfer(300);
    sync(QStringLiteral("set_map"), QStringLiteral("KEY1"));
    // Both calls return without waiting for a reply, so two threads compete for the lock and
    // either key may come first.
    sync(QStringLiteral("set_map"), QStringLiteral("KEY2"));

    QTRY_COMPARE(m_words->size(), 4);
    const QList<QStringList> seen = words(*m_words);
    QCOMPARE(seen.at(0).at(1), QStringLiteral("sync_map_start"));
    // The second word must belong to the key that started first. KEY2 start, KEY2 failed, KEY1
    // start, KEY1 failed passes; KEY1 start, KEY2 start does not.
    QCOMPARE(seen.at(1), (QStringList{seen.at(0).at(0), QStringLiteral("sync_map_failed")}));
    QCOMPARE(seen.at(2).at(1), QStringLiteral("sync_map_start"));
    QVERIFY(seen.at(2).at(0) != seen.at(0).at(0));
}

void TestSyncCommandThread::test_mapAndUserCommandsWaitTogether()
{
    SignalingPeer robot(m_server);
    QVERIFY(robot.login(robotAccount, QStringLiteral("token")));
    startTransfer(3000);
    sync(QStringLiteral("set_map"), QStringLiteral("KEY1"));
    sync(QStringLiteral("set_user"), QStringLiteral("KEY2"));

    // Both are sent before either has waited its time out.
    QVERIFY(SignalingPeer::waitFor(robot.messageInstantReceive, 1));
    QTRY_COMPARE(m_words->size(), 2);
    // A set, because the two threads may report in either order. If the kinds shared one lock, the
    // second word would be a failure after 3 s instead of the other start.
    QSet<QString> started;
    for (const QStringList &word : words(*m_words))
        started.insert(word.at(1));
    QCOMPARE(started, (QSet<QString>{QStringLiteral("sync_map_start"), QStringLiteral("sync_user_start")}));
}

void TestSyncCommandThread::test_quittingEndsTheWait()
{
    SignalingPeer robot(m_server);
    QVERIFY(robot.login(robotAccount, QStringLiteral("token")));
    startTransfer(TransferFile::Timings().replyWaitMs);
    sync(QStringLiteral("set_map"), QStringLiteral("KEY1"));
    // Makes sure the command is out and its thread is in the reply wait before the transfer object
    // is destroyed.
    QVERIFY(SignalingPeer::waitFor(robot.messageInstantReceive));

    QElapsedTimer quitting;
    quitting.start();
    m_words.reset();
    m_transfer.reset();
    // Waiting for the reply would take the whole 60 s reply wait.
    QVERIFY2(quitting.elapsed() < 30000, "quitting waited for the robot's reply");
    // The mutex outlives the transfer object, so the ended thread must have released it or later
    // map commands would block.
    QVERIFY(isFree(SyncMapThread::mutex));
}

QTEST_GUILESS_MAIN(TestSyncCommandThread)
#include "tst_synccommandthread.moc"
