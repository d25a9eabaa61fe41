// The loopback signaling service: the same contract as the real one, plus its fault knobs.
#include "loopbackhub.h"
#include "signalingclient.h"
#include "signalingpeer.h"
#include "signalingserver.h"

#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// The account names mix upper and lower case, so an exact comparison notices a service that
// changes letter case. The channel name has a space and non-ASCII characters for the same purpose.
const QString operatorAccount = QStringLiteral("PC_0A1B2C3D4E5F60718293A4B5C6D7E8F9");
const QString robotAccount = QStringLiteral("Movra.01.a1b2c3d4e5f6");
const QString otherRobotAccount = QStringLiteral("Movra.01.0f0e0d0c0b0a");
const QString channel = QStringLiteral("Acme 机器人");


// Collects one argument of each recorded emission as text, in the order of emission, so a single
// comparison checks count, order and content. Numbers become decimal text, which
// operationsNeedLogin uses to compare error codes.
QStringList column(const QSignalSpy &spy, int index)
{
    QStringList values;
    for (const QList<QVariant> &call : spy)
        values.append(call.at(index).toString());
    return values;
}

} // namespace

// Each test builds its clients from perTestLoopbackServer() and finds the hub through the host of
// that same description, so a fault knob set on the hub acts on the clients of the test. In the
// bodies, op-> calls the client directly and returns without an outcome, while op.login and
// op.join are helpers whose result is checked before the test goes on.
class TestLoopbackBackend : public QObject
{
    Q_OBJECT

private slots:
    void eventsComeAfterTheCall();
    // Qt Test pairs a slot with the one of the same name plus _data: the data slot fills the
    // table, then the test runs once for each row.
    void login_data();
    void login();
    void memberListOnceThenJoinsAndLeaves();
    void peerMessageKeepsExactCase();
    void delayKeepsOrderPerSender();
    void injectedFailureForOneId();
    void droppedMessagesVanish();
    void offlinePeerFails();
    void receiverGoneWhileDelayedFails();
    void serviceEndsSession_data();
    void serviceEndsSession();
    void secondLoginTakesOver();
    void operationsNeedLogin();
    void channelMessagesReachOtherMembers();
    void logoutLeavesChannels();
    void destroyedClientLeaves();
    void clientOnAnotherThread();
};

void TestLoopbackBackend::eventsComeAfterTheCall()
{
    SignalingPeer op(perTestLoopbackServer());
    SignalingPeer robot(perTestLoopbackServer());
    op->login(operatorAccount, QStringLiteral("t"));
    // No event loop has run since login() was called, so a count above zero would mean that the
    // signal was emitted from inside the call.
    QCOMPARE(op.loginSuccess.count(), 0);
    QVERIFY(SignalingPeer::waitFor(op.loginSuccess));
    QVERIFY(robot.login(robotAccount, QStringLiteral("t")));

    int receivedDuringCall = 0;
    bool inCall = false;
    // The direct connection runs the lambda within the emission, so inCall is read at that very
    // moment. A queued one would run after the flag is false again, and the test could not fail.
    connect(robot.client(), &SignalingClient::messageInstantReceive, this, [&] { receivedDuringCall += inCall; },
            Qt::DirectConnection);
    inCall = true;
    op->messageInstantSend(robotAccount, QStringLiteral("m"), QStringLiteral("ID"));
    inCall = false;
    // The message must still arrive. Without this wait the zero below would also hold for a
    // message that was lost.
    QVERIFY(SignalingPeer::waitFor(robot.messageInstantReceive));
    QCOMPARE(receivedDuringCall, 0);
}

void TestLoopbackBackend::login_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("refusal");   // what the service's check answers
    QTest::addColumn<int>("expected");  // 0: loginSuccess, else loginFailed code

    QTest::newRow("accepted") << operatorAccount << QStringLiteral("t") << 0 << 0;
    // The check's answer comes back unchanged as the code of loginFailed.
    QTest::newRow("refused") << operatorAccount << QStringLiteral("t") << int(SignalingClient::LoginRejected)
                             << int(SignalingClient::LoginRejected);
    // The malformed rows keep the refusal at 0, so the service would accept them if asked.
    // WrongParameter can then only come from a check made before the service is consulted.
    QTest::newRow("blank in account") << QStringLiteral("PC 1") << QStringLiteral("t") << 0
                                      << int(SignalingClient::WrongParameter);
    QTest::newRow("address as account") << QStringLiteral("robot@elsewhere") << QStringLiteral("t") << 0
                                        << int(SignalingClient::WrongParameter);
    QTest::newRow("empty account") << QString() << QStringLiteral("t") << 0 << int(SignalingClient::WrongParameter);
    QTest::newRow("empty token") << operatorAccount << QString() << 0 << int(SignalingClient::WrongParameter);
}

void TestLoopbackBackend::login()
{
    QFETCH(QString, account);
    QFETCH(QString, token);
    QFETCH(int, refusal);
    QFETCH(int, expected);

    QStringList checked;
    // The hook notes account and token, so one consultation adds two entries. It writes to a local
    // list by reference, which is why the outcome of the login is awaited before the list is read.
    LoopbackHub::hub(perTestLoopbackServer().host)->setLoginCheck([&checked, refusal](const QString &a, const QString &t) {
        checked << a << t;
        return refusal;
    });
    SignalingPeer op(perTestLoopbackServer());
    op->login(account, token);
    // Zero picks the success spy and any other number the failure spy. Both are members of the
    // same type, so the conditional yields a reference and copies no spy.
    QVERIFY(SignalingPeer::waitFor(expected ? op.loginFailed : op.loginSuccess));
    if (expected)
        QCOMPARE(op.loginFailed.first().at(0).toInt(), expected);
    // One login gives one outcome: a failure followed by a success, or a signal sent twice, would
    // make the sum 2.
    QCOMPARE(op.loginSuccess.count() + op.loginFailed.count(), 1);
    // Malformed logins never reach the service.
    QCOMPARE(checked, (expected == SignalingClient::WrongParameter ? QStringList() : QStringList{account, token}));
}

void TestLoopbackBackend::memberListOnceThenJoinsAndLeaves()
{
    SignalingPeer op(perTestLoopbackServer());
    SignalingPeer robot(perTestLoopbackServer());
    QVERIFY(op.login(operatorAccount, QStringLiteral("t")));
    QVERIFY(robot.login(robotAccount, QStringLiteral("t")));
    QVERIFY(op.join(channel));
    QCOMPARE(op.channelJoined.first().at(0).toString(), channel);
    // The list includes the member who has just joined, here as its only entry.
    QCOMPARE(op.channelUserList.first().at(0).toStringList(), QStringList{operatorAccount});

    QVERIFY(robot.join(channel));
    // The names are compared unsorted: the operator joined first and comes first. The parentheses
    // keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(robot.channelUserList.first().at(0).toStringList(), (QStringList{operatorAccount, robotAccount}));
    QVERIFY(SignalingPeer::waitFor(op.channelUserJoined));
    QCOMPARE(column(op.channelUserJoined, 0), QStringList{robotAccount});
    // The robot learns of the operator from the list and gets no join event for it, nor for
    // itself.
    QCOMPARE(robot.channelUserJoined.count(), 0);

    op->channelLeave(channel);
    QVERIFY(SignalingPeer::waitFor(op.channelLeaved));
    // A leave that the client asked for reports Success, in contrast to the reasons given when a
    // session ends under it.
    QCOMPARE(op.channelLeaved.first(), (QList<QVariant>{channel, int(SignalingClient::Success)}));
    QVERIFY(SignalingPeer::waitFor(robot.channelUserLeaved));
    QCOMPARE(column(robot.channelUserLeaved, 0), QStringList{operatorAccount});
    // Both counts are still 1 after a join and a leave, so changes of membership come as single
    // events and the list is not sent again.
    QCOMPARE(op.channelUserList.count(), 1);
    QCOMPARE(robot.channelUserList.count(), 1);
}

void TestLoopbackBackend::peerMessageKeepsExactCase()
{
    SignalingPeer op(perTestLoopbackServer());
    SignalingPeer robot(perTestLoopbackServer());
    QVERIFY(op.login(operatorAccount, QStringLiteral("t")));
    QVERIFY(robot.login(robotAccount, QStringLiteral("t")));
    // Addresses match whatever their letter case; senders keep theirs.
    const QString text = QStringLiteral("{\"title\":\"request_robot_status\",\"text\":\"你好\"}");
    op->messageInstantSend(robotAccount.toUpper(), text, QStringLiteral("ID1"));
    QVERIFY(SignalingPeer::waitFor(robot.messageInstantReceive));
    // The robot sees the operator's account in its own spelling and the text unchanged, with its
    // escaped quotes and Chinese characters.
    QCOMPARE(robot.messageInstantReceive.first(), (QList<QVariant>{operatorAccount, text}));
    QVERIFY(SignalingPeer::waitFor(op.messageSendSuccess));
    // The receipt carries the id given by the caller, which is how a sender tells its messages
    // apart.
    QCOMPARE(op.messageSendSuccess.first().at(0).toString(), QStringLiteral("ID1"));
    QCOMPARE(op.messageSendError.count(), 0);
}

void TestLoopbackBackend::delayKeepsOrderPerSender()
{
    SignalingPeer op(perTestLoopbackServer());
    SignalingPeer other(perTestLoopbackServer());
    SignalingPeer robot(perTestLoopbackServer());
    QVERIFY(op.login(operatorAccount, QStringLiteral("t")));
    QVERIFY(other.login(otherRobotAccount, QStringLiteral("t")));
    QVERIFY(robot.login(robotAccount, QStringLiteral("t")));

    LoopbackHub *hub = LoopbackHub::hub(perTestLoopbackServer().host);
    // The delay is set for the receiver, but it must hold up only the messages of the sender
    // caught by it, as the order at the end shows.
    hub->setDelay(robotAccount, 150);
    op->messageInstantSend(robotAccount, QStringLiteral("1"), QStringLiteral("A1"));
    QCoreApplication::processEvents(); // the send reaches the service while the delay holds
    // Message "1" keeps the delay it was sent under, while "2", "3" and "4" are sent with none.
    // They could overtake "1" if the service did not queue them behind it.
    hub->setDelay(robotAccount, 0);
    for (const char *text : {"2", "3", "4"})
        op->messageInstantSend(robotAccount, QString::fromLatin1(text), QStringLiteral("A") + QLatin1String(text));
    other->messageInstantSend(robotAccount, QStringLiteral("x"), QStringLiteral("X"));

    // Five messages are due: "1", the three of the loop and "x" from the other sender.
    QTRY_COMPARE_WITH_TIMEOUT(robot.messageInstantReceive.count(), 5, 3000);
    // Another sender is not held up; the delayed sender's messages keep their order.
    QCOMPARE(column(robot.messageInstantReceive, 1), (QStringList{"x", "1", "2", "3", "4"}));
}

void TestLoopbackBackend::injectedFailureForOneId()
{
    SignalingPeer op(perTestLoopbackServer());
    SignalingPeer robot(perTestLoopbackServer());
    QVERIFY(op.login(operatorAccount, QStringLiteral("t")));
    QVERIFY(robot.login(robotAccount, QStringLiteral("t")));
    // The failure is tied to one message id and set before the send. The code given here is the
    // one the sender gets back.
    LoopbackHub::hub(perTestLoopbackServer().host)->failMessage(QStringLiteral("BAD"), SignalingClient::SendTimeout);
    op->messageInstantSend(robotAccount, QStringLiteral("lost"), QStringLiteral("BAD"));
    op->messageInstantSend(robotAccount, QStringLiteral("fine"), QStringLiteral("GOOD"));
    QVERIFY(SignalingPeer::waitFor(robot.messageInstantReceive));
    QCOMPARE(column(robot.messageInstantReceive, 1), QStringList{"fine"});
    // The good message was sent after the bad one, so its success marks the point where the error
    // must be there too. The next line reads the first error without a wait of its own and needs
    // at least one entry.
    QVERIFY(SignalingPeer::waitFor(op.messageSendSuccess));
    QCOMPARE(op.messageSendError.first(), (QList<QVariant>{QStringLiteral("BAD"), int(SignalingClient::SendTimeout)}));
    QCOMPARE(column(op.messageSendSuccess, 0), QStringList{"GOOD"});
}

void TestLoopbackBackend::droppedMessagesVanish()
{
    SignalingPeer op(perTestLoopbackServer());
    SignalingPeer robot(perTestLoopbackServer());
    QVERIFY(op.login(operatorAccount, QStringLiteral("t")));
    QVERIFY(robot.login(robotAccount, QStringLiteral("t")));
    LoopbackHub *hub = LoopbackHub::hub(perTestLoopbackServer().host);
    // Dropping is set for the receiver and is silent: the sender gets neither success nor error
    // for such a message, unlike one failed through failMessage.
    hub->setDropping(robotAccount, true);
    op->messageInstantSend(robotAccount, QStringLiteral("lost"), QStringLiteral("D1"));
    QCoreApplication::processEvents(); // the send reaches the service while dropping
    hub->setDropping(robotAccount, false);
    op->messageInstantSend(robotAccount, QStringLiteral("arrives"), QStringLiteral("D2"));
    // The second message serves as a marker. Once its success is in, an outcome for the first
    // would have shown up as well.
    QVERIFY(SignalingPeer::waitFor(op.messageSendSuccess));
    // There is no separate wait for the robot: by the time the sender hears of success, the
    // message must have been delivered.
    QCOMPARE(column(robot.messageInstantReceive, 1), QStringList{"arrives"});
    QCOMPARE(column(op.messageSendSuccess, 0), QStringList{"D2"});
    QCOMPARE(op.messageSendError.count(), 0);
}

void TestLoopbackBackend::offlinePeerFails()
{
    SignalingPeer op(perTestLoopbackServer());
    QVERIFY(op.login(operatorAccount, QStringLiteral("t")));
    // No client has logged in as the robot in this test, so the send must come back as PeerOffline
    // under its own id.
    op->messageInstantSend(robotAccount, QStringLiteral("{}"), QStringLiteral("OFF"));
    QVERIFY(SignalingPeer::waitFor(op.messageSendError));
    QCOMPARE(op.messageSendError.first(), (QList<QVariant>{QStringLiteral("OFF"), int(SignalingClient::PeerOffline)}));
}

void TestLoopbackBackend::receiverGoneWhileDelayedFails()
{
    SignalingPeer op(perTestLoopbackServer());
    SignalingPeer robot(perTestLoopbackServer());
    QVERIFY(op.login(operatorAccount, QStringLiteral("t")));
    QVERIFY(robot.login(robotAccount, QStringLiteral("t")));
    LoopbackHub::hub(perTestLoopbackServer().host)->setDelay(robotAccount, 100);
    op->messageInstantSend(robotAccount, QStringLiteral("late"), QStringLiteral("LATE"));
    // The logout follows the send while the delay still holds the message. Whether the receiver is
    // there is thus decided at delivery and not at sending.
    robot->logout();
    QVERIFY(SignalingPeer::waitFor(op.messageSendError));
    QCOMPARE(op.messageSendError.first(), (QList<QVariant>{QStringLiteral("LATE"), int(SignalingClient::PeerOffline)}));
    // The message must not reach the client that has logged out, even though it was logged in when
    // the message was sent.
    QCOMPARE(robot.messageInstantReceive.count(), 0);
}

void TestLoopbackBackend::serviceEndsSession_data()
{
    // The code in each row is handed to the hub and must come out unchanged in the logouted
    // signal.
    QTest::addColumn<int>("ecode");
    QTest::newRow("network") << int(SignalingClient::LogoutNetwork);
    QTest::newRow("taken over") << int(SignalingClient::LogoutTakenOver);
}

void TestLoopbackBackend::serviceEndsSession()
{
    QFETCH(int, ecode);
    SignalingPeer op(perTestLoopbackServer());
    SignalingPeer robot(perTestLoopbackServer());
    QVERIFY(op.login(operatorAccount, QStringLiteral("t")));
    QVERIFY(robot.login(robotAccount, QStringLiteral("t")));
    QVERIFY(op.join(channel));
    QVERIFY(robot.join(channel));

    LoopbackHub::hub(perTestLoopbackServer().host)->disconnect(robotAccount, ecode);
    QVERIFY(SignalingPeer::waitFor(robot.logouted));
    QCOMPARE(robot.logouted.first().at(0).toInt(), ecode);
    // Nothing waits for channelLeaved here, so it has to be emitted before logouted. Its reason is
    // ChannelLeftByNetwork in both rows, also when the session was taken over.
    QCOMPARE(robot.channelLeaved.first(), (QList<QVariant>{channel, int(SignalingClient::ChannelLeftByNetwork)}));
    QVERIFY(SignalingPeer::waitFor(op.channelUserLeaved));
    QCOMPARE(column(op.channelUserLeaved, 0), QStringList{robotAccount});

    // The client must know by itself that its session is over: a send now fails as NotLoggedIn,
    // though the operator it addresses is still online.
    robot->messageInstantSend(operatorAccount, QStringLiteral("{}"), QStringLiteral("AFTER"));
    QVERIFY(SignalingPeer::waitFor(robot.messageSendError));
    QCOMPARE(robot.messageSendError.first().at(1).toInt(), int(SignalingClient::NotLoggedIn));
}

void TestLoopbackBackend::secondLoginTakesOver()
{
    SignalingPeer first(perTestLoopbackServer());
    SignalingPeer second(perTestLoopbackServer());
    SignalingPeer robot(perTestLoopbackServer());
    QVERIFY(first.login(operatorAccount, QStringLiteral("t")));
    // The same account on a second client is accepted, and it is the older session that has to go.
    QVERIFY(second.login(operatorAccount, QStringLiteral("t")));
    QVERIFY(SignalingPeer::waitFor(first.logouted));
    QCOMPARE(first.logouted.first().at(0).toInt(), int(SignalingClient::LogoutTakenOver));

    QVERIFY(robot.login(robotAccount, QStringLiteral("t")));
    robot->messageInstantSend(operatorAccount, QStringLiteral("hi"), QStringLiteral("H"));
    QVERIFY(SignalingPeer::waitFor(second.messageInstantReceive));
    // A message to the account reaches the newer session alone, so the older one is no longer an
    // address for it.
    QCOMPARE(first.messageInstantReceive.count(), 0);
    QCOMPARE(second.logouted.count(), 0);
}

void TestLoopbackBackend::operationsNeedLogin()
{
    SignalingPeer op(perTestLoopbackServer());
    // Five calls are made without a session and three of them count as errors. Leaving a channel
    // and logging out have nothing to end and stay silent.
    op->messageInstantSend(robotAccount, QStringLiteral("{}"), QStringLiteral("N1"));
    op->messageChannelSend(channel, QStringLiteral("{}"), QStringLiteral("N2"));
    op->channelJoin(channel);
    op->channelLeave(channel);
    op->logout();
    QTRY_COMPARE(op.error.count(), 3);
    // The first argument of error names the refused call, and the entries follow the order of the
    // calls.
    QCOMPARE(column(op.error, 0), (QStringList{"messageInstantSend", "messageChannelSend", "channelJoin"}));
    // The helper column turns numbers into text, so the expected code is written as text too.
    const QString notLoggedIn = QString::number(SignalingClient::NotLoggedIn);
    QCOMPARE(column(op.error, 1), (QStringList{notLoggedIn, notLoggedIn, notLoggedIn}));
    // A refused send reports twice: once through error and once through messageSendError under its
    // own id. A refused join does the same with channelJoinFailed.
    QCOMPARE(op.messageSendError.at(0), (QList<QVariant>{QStringLiteral("N1"), int(SignalingClient::NotLoggedIn)}));
    QCOMPARE(op.messageSendError.at(1), (QList<QVariant>{QStringLiteral("N2"), int(SignalingClient::NotLoggedIn)}));
    QCOMPARE(op.channelJoinFailed.first(), (QList<QVariant>{channel, int(SignalingClient::NotLoggedIn)}));
    QCOMPARE(op.channelLeaved.count() + op.logouted.count(), 0);

    // A malformed address is refused before the login matters.
    op->messageInstantSend(QStringLiteral("x@y/z"), QStringLiteral("{}"), QStringLiteral("N3"));
    QTRY_COMPARE(op.messageSendError.count(), 3);
    // The client is still logged out, yet the code is WrongParameter and not NotLoggedIn, which
    // shows which of the two checks comes first.
    QCOMPARE(op.messageSendError.at(2), (QList<QVariant>{QStringLiteral("N3"), int(SignalingClient::WrongParameter)}));
}

void TestLoopbackBackend::channelMessagesReachOtherMembers()
{
    SignalingPeer op(perTestLoopbackServer());
    SignalingPeer robot(perTestLoopbackServer());
    SignalingPeer other(perTestLoopbackServer());
    SignalingPeer outsider(perTestLoopbackServer());
    QVERIFY(op.login(operatorAccount, QStringLiteral("t")));
    QVERIFY(robot.login(robotAccount, QStringLiteral("t")));
    QVERIFY(other.login(otherRobotAccount, QStringLiteral("t")));
    // The outsider is logged in but does not join, so its failed broadcast below is due to
    // membership and not to a missing login.
    QVERIFY(outsider.login(QStringLiteral("Movra.01.ffffffffffff"), QStringLiteral("t")));
    QVERIFY(op.join(channel));
    QVERIFY(robot.join(channel));
    QVERIFY(other.join(channel));

    robot->messageChannelSend(channel, QStringLiteral("status"), QStringLiteral("B1"));
    QVERIFY(SignalingPeer::waitFor(op.messageChannelReceive));
    QVERIFY(SignalingPeer::waitFor(other.messageChannelReceive));
    QCOMPARE(op.messageChannelReceive.first(), (QList<QVariant>{channel, robotAccount, QStringLiteral("status")}));
    QVERIFY(SignalingPeer::waitFor(robot.messageSendSuccess));
    // The sender's success is already in, and it has still not heard its own broadcast.
    QCOMPARE(robot.messageChannelReceive.count(), 0);

    outsider->messageChannelSend(channel, QStringLiteral("intruder"), QStringLiteral("B2"));
    QVERIFY(SignalingPeer::waitFor(outsider.messageSendError));
    // Sending to a channel without being in it is a SendFailure. The count below shows that the
    // members heard nothing of it.
    QCOMPARE(outsider.messageSendError.first(), (QList<QVariant>{QStringLiteral("B2"), int(SignalingClient::SendFailure)}));
    QCOMPARE(op.messageChannelReceive.count(), 1);
}

void TestLoopbackBackend::logoutLeavesChannels()
{
    SignalingPeer op(perTestLoopbackServer());
    SignalingPeer robot(perTestLoopbackServer());
    QVERIFY(op.login(operatorAccount, QStringLiteral("t")));
    QVERIFY(robot.login(robotAccount, QStringLiteral("t")));
    QVERIFY(op.join(channel));
    QVERIFY(robot.join(channel));
    op->logout();
    QVERIFY(SignalingPeer::waitFor(op.logouted));
    // The channel is left before the session ends, as when the service ends it, but the reason
    // here is ChannelLeftByLogout.
    QCOMPARE(op.channelLeaved.first(), (QList<QVariant>{channel, int(SignalingClient::ChannelLeftByLogout)}));
    QCOMPARE(op.logouted.first().at(0).toInt(), int(SignalingClient::LogoutByUser));
    QVERIFY(SignalingPeer::waitFor(robot.channelUserLeaved));
    QCOMPARE(column(robot.channelUserLeaved, 0), QStringList{operatorAccount});
}

void TestLoopbackBackend::destroyedClientLeaves()
{
    SignalingPeer op(perTestLoopbackServer());
    QVERIFY(op.login(operatorAccount, QStringLiteral("t")));
    QVERIFY(op.join(channel));
    {
        // This client goes out of scope with neither a leave nor a logout, so its destruction
        // alone has to take it out of the channel and offline.
        SignalingPeer robot(perTestLoopbackServer());
        QVERIFY(robot.login(robotAccount, QStringLiteral("t")));
        QVERIFY(robot.join(channel));
        // Waiting for the join inside the scope makes sure that the leave awaited afterwards is
        // that of a member the operator has seen.
        QVERIFY(SignalingPeer::waitFor(op.channelUserJoined));
    }
    QVERIFY(SignalingPeer::waitFor(op.channelUserLeaved));
    op->messageInstantSend(robotAccount, QStringLiteral("{}"), QStringLiteral("GONE"));
    QVERIFY(SignalingPeer::waitFor(op.messageSendError));
    QCOMPARE(op.messageSendError.first().at(1).toInt(), int(SignalingClient::PeerOffline));
}

void TestLoopbackBackend::clientOnAnotherThread()
{
    QThread thread;
    std::unique_ptr<SignalingClient> robot(createSignalingClient(perTestLoopbackServer()));
    // The client is moved while this thread still owns it, since a QObject can only be pushed away
    // from the thread it lives in.
    robot->moveToThread(&thread);
    thread.start();
    QThread *emittedOn = nullptr;
    // A direct connection runs the lambda on the thread that emits, so it records that thread.
    // With the default type the lambda would be queued to the thread of this object, and the test
    // would see the wrong one.
    connect(robot.get(), &SignalingClient::messageInstantReceive, this,
            [&emittedOn] { emittedOn = QThread::currentThread(); }, Qt::DirectConnection);
    QSignalSpy received(robot.get(), &SignalingClient::messageInstantReceive);
    QSignalSpy loggedIn(robot.get(), &SignalingClient::loginSuccess);
    // The call is made from the test's thread on an object that lives in another, so the client
    // itself has to carry the work over.
    robot->login(robotAccount, QStringLiteral("t"));
    QVERIFY(SignalingPeer::waitFor(loggedIn));

    SignalingPeer op(perTestLoopbackServer());
    QVERIFY(op.login(operatorAccount, QStringLiteral("t")));
    op->messageInstantSend(robotAccount, QStringLiteral("m"), QStringLiteral("T1"));
    QVERIFY(SignalingPeer::waitFor(received));
    QCOMPARE(emittedOn, &thread);

    // The client is destroyed on its own thread, where its pending events are handled, and the
    // call blocks until it is gone. This needs the thread's event loop, so it has to come before
    // quit().
    QMetaObject::invokeMethod(robot.get(), [&robot] { robot.reset(); }, Qt::BlockingQueuedConnection);
    thread.quit();
    // A QThread must not be destroyed while it runs, so the end is awaited before the local object
    // goes out of scope.
    thread.wait();
}

// The test needs an event loop but no windows, so the main function builds a QCoreApplication and
// runs without a display.
QTEST_GUILESS_MAIN(TestLoopbackBackend)
#include "tst_loopbackbackend.moc"
