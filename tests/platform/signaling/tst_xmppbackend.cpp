// The XMPP backend against a real Prosody on loopback.
#include "crowdedstanza.h"
#include "prosodyfixture.h"
#include "signalingclient.h"
#include "signalingpeer.h"
#include "signalingserver.h"
#include "signalingtoken.h"

#include <QCoreApplication>
#include <QSslSocket>
#include <QXmppClient.h>
#include <QXmppConfiguration.h>
#include <QXmppMessage.h>
#include <QXmppMucManager.h>
#include <QXmppOutgoingClient.h>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <memory>
#include <sys/prctl.h>

namespace {

const QString operatorAccount = QStringLiteral("PC_0A1B2C3D4E5F60718293A4B5C6D7E8F9");
const QString robotAccount = QStringLiteral("Movra.01.a1b2c3d4e5f6");
const QString otherRobotAccount = QStringLiteral("Movra.01.0f0e0d0c0b0a");

// The name of the test function is part of the channel, so tests that share a server do not meet
// in one room. It must be called from within a running test.
QString channelForTest()
{
    return QStringLiteral("Acme 机器人 ") + QString::fromLatin1(QTest::currentTestFunction());
}

// For member lists, whose order is not part of what these tests expect. The list is taken by
// value, so the caller's stays as it was.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QString bareJid(const QString &account)
{
    return account + QLatin1Char('@') + ProsodyFixture::domain();
}

// Bytes on a client's stream as they are, for stanzas QXmpp would not build.
void sendRaw(QXmppClient *client, const QString &xml)
{
    // The stream object is looked up among the client's children and written to directly. There is
    // no check for a missing one, so the client must have been set up by then.
    client->findChild<QXmppOutgoingClient *>()->sendData(xml.toUtf8());
}

QString chat(const QString &to, const QString &id, const QString &body, const QString &extra = QString())
{
    // The arguments are filled in together, so a "%1" inside the body is not replaced in a second
    // round. Nothing is escaped: body and extra must already be valid XML.
    return QStringLiteral("<message type='chat' to='%1' id='%2'><body>%3</body>%4</message>")
        .arg(bareJid(to), id, body, extra);
}

QStringList firstArguments(const QSignalSpy &spy)
{
    QStringList values;
    for (const QList<QVariant> &call : spy)
        values.append(call.at(0).toString());
    return values;
}

// CPU time of the calling thread, in milliseconds: what a stanza cost us,
// whatever else the machine is doing.
double threadCpuMs()
{
    // Only the difference of two readings on the same thread means anything. A reading of 2 s and
    // 500,000 ns gives 2000.5.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// A robot in another process: logs in, joins a channel, says "joined" and waits.
int runPeer(int argc, char **argv)
{
    // Never outlive the test program, even when it is killed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Program name, --peer, port, account and channel: the five that startPeerProcess passes, in
    // that order.
    if (args.size() != 5)
        return 2;
    SignalingServer server;
    server.backend = QStringLiteral("xmpp");
    server.host = QStringLiteral("127.0.0.1");
    server.port = args.at(2).toUShort();
    server.domain = ProsodyFixture::domain();
    server.roomService = ProsodyFixture::roomService();
    const QString account = args.at(3);
    const QString channel = args.at(4);
    std::unique_ptr<SignalingClient> client(createSignalingClient(server));
    // A channel can only be joined within a session, so the join waits for the login. The lambda
    // refers to local variables, which live as long as exec() runs below.
    QObject::connect(client.get(), &SignalingClient::loginSuccess, [&] { client->channelJoin(channel); });
    QObject::connect(client.get(), &SignalingClient::channelJoined, [] {
        std::fputs("joined\n", stdout);
        // Standard output is a pipe here and would be buffered. Without the flush the parent would
        // wait for a line that is still in this process.
        std::fflush(stdout);
    });
    // The token comes through the environment variable that startPeerProcess sets, not through the
    // arguments.
    client->login(account, qEnvironmentVariable("MOVRA_PEER_TOKEN"));
    // Nothing here ends the loop: the process stays in the channel until it is killed. After a
    // failed login it prints nothing, and the parent gives up when its own wait runs out.
    return app.exec();
}

} // namespace

// Lets the shape be a column of the data table, whose cells are QVariants.
Q_DECLARE_METATYPE(CrowdedStanza::Shape)

class TestXmppBackend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void loginWithValidToken_data();
    void loginWithValidToken();
    void loginRefused_data();
    void loginRefused();
    void loginWithoutServerFails();
    void lostServerEndsSession();
    void probeSaysWhetherTheServerListens();
    void joinGivesMemberListWithExactCase();
    void joinAndLeaveEvents();
    void rejoinSameChannel();
    void refusedJoinReportsFailure();
    void peerMessageRoundTrip();
    void sendToOfflineAccountBounces();
    void channelMessagesWithoutHistory();
    void secondLoginTakesOver();
    void logoutEndsSessionOnce();
    void loginAgainReplacesSessionSilently();
    void senderCannotClaimAnotherAccount();
    void nicknameMustBeTheAccount();
    void killedPeerLeavesAtOnce();
    void hungPeerLeavesWithinBound();
    void robotsHearOnlyOperators();
    void sendsWithoutDelay();
    void nestedStanzas_data();
    void nestedStanzas();
    void quoteDenseMessageJustUnderServerLimit();
    void crowdedStanzas_data();
    void crowdedStanzas();
    void uncarriableTextIsReplaced_data();
    void uncarriableTextIsReplaced();
    void answersCountOnlyFromTheRecipient_data();
    void answersCountOnlyFromTheRecipient();

private:
    // The caller owns the process and gets it with the robot already in the channel, or null if it
    // did not get that far.
    std::unique_ptr<QProcess> startPeerProcess(const ProsodyFixture &server, const QString &account,
                                               const QString &channel);

    // Short read timeout: a silent client is pinged after 1 s and dropped after about 2 s.
    ProsodyFixture m_server{1};
    // A server that passes any stanza, as one that is not ours might.
    ProsodyFixture m_lenient;
};

void TestXmppBackend::initTestCase()
{
    // A spy on messageReceived keeps the message as a QVariant, so its type has to be registered
    // first. answersCountOnlyFromTheRecipient relies on this.
    qRegisterMetaType<QXmppMessage>();
    // A failure in initTestCase keeps the other tests from running, so they can take both servers
    // as started.
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    m_lenient.setLenient();
    QVERIFY2(m_lenient.start(), qPrintable(m_lenient.errorString()));
}

void TestXmppBackend::loginWithValidToken_data()
{
    QTest::addColumn<qint64>("clockOffset");  // of the client, in seconds
    QTest::newRow("same clock") << qint64(0);
    // The offset goes into the time the token is made for: 43,200 seconds ahead of the server,
    // which must still accept it.
    QTest::newRow("client clock 12 hours ahead") << qint64(12 * 3600);
    QTest::newRow("client clock 12 hours behind") << qint64(-12 * 3600);
}

void TestXmppBackend::loginWithValidToken()
{
    QFETCH(qint64, clockOffset);
    SignalingPeer op(m_server.server());
    // The second argument is the time at which the token is made, on the client's clock. Its
    // expiry is reckoned from there.
    QVERIFY(op.login(operatorAccount,
                     m_server.token(operatorAccount, QDateTime::currentSecsSinceEpoch() + clockOffset)));
    QCOMPARE(op.loginFailed.count(), 0);
}

void TestXmppBackend::loginRefused_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("token");

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QString valid = m_server.token(operatorAccount);
    QString forged = valid;
    // The last character becomes 1 if it was 0 and otherwise 0, so the forged token differs from
    // the valid one whatever the digest ends in.
    forged[forged.size() - 1] = forged.endsWith(QLatin1Char('0')) ? QLatin1Char('1') : QLatin1Char('0');

    QTest::newRow("forged digest") << operatorAccount << forged;
    // A token runs for 31,536,000 seconds (365 days) from its time. Made that long and 60 seconds
    // ago, it ran out a minute ago.
    QTest::newRow("expired") << operatorAccount << m_server.token(operatorAccount, now - 31536000 - 60);
    // Made as if logging in two days from now, or in the year 3000: more than the application gives.
    QTest::newRow("expiry too far ahead") << operatorAccount << m_server.token(operatorAccount, now + 2 * 86400);
    // Taking the 31,536,000 seconds off first puts the expiry itself at 32,503,680,000, the start
    // of the year 3000.
    QTest::newRow("expiry in the year 3000") << operatorAccount << m_server.token(operatorAccount, 32503680000 - 31536000);
    QTest::newRow("other account") << operatorAccount << m_server.token(robotAccount);
    // The token is bound to the exact spelling of the account, although XMPP addresses are
    // compared without regard to case.
    QTest::newRow("other letter case") << operatorAccount.toLower() << valid;
    // The app id stands in the token as plain text and is swapped for another, while the digest
    // still belongs to the first.
    QTest::newRow("other app id") << operatorAccount
                                  << QString(valid).replace(ProsodyFixture::appId(), QString(32, QLatin1Char('a')));
    // App id, account and time are all right and only the secret differs, so this row fails on the
    // digest alone.
    QTest::newRow("other certificate")
        << operatorAccount
        << SignalingToken::make(ProsodyFixture::appId(), QString(32, QLatin1Char('b')), operatorAccount, now);
}

void TestXmppBackend::loginRefused()
{
    QFETCH(QString, account);
    QFETCH(QString, token);
    SignalingPeer op(m_server.server());
    op->login(account, token);
    QVERIFY(SignalingPeer::waitFor(op.loginFailed));
    QCOMPARE(op.loginFailed.first().at(0).toInt(), int(SignalingClient::LoginRejected));
    // A refused login is one loginFailed and nothing else. As no session existed, none may be
    // reported as ended.
    QCOMPARE(op.loginSuccess.count(), 0);
    QCOMPARE(op.logouted.count(), 0);
}

void TestXmppBackend::loginWithoutServerFails()
{
    // Started and stopped first, so the client gets a complete address on which nothing listens
    // any more.
    ProsodyFixture stopped;
    QVERIFY2(stopped.start(), qPrintable(stopped.errorString()));
    stopped.stop();
    SignalingPeer op(stopped.server());
    op->login(operatorAccount, stopped.token(operatorAccount));
    QVERIFY(SignalingPeer::waitFor(op.loginFailed));
    // An unreachable server gives LoginNetwork, which sets it apart from a token that was refused.
    QCOMPARE(op.loginFailed.first().at(0).toInt(), int(SignalingClient::LoginNetwork));
    QCOMPARE(op.loginFailed.count(), 1);
}

// A connection to the server's port and nothing more: no session comes of it.
void TestXmppBackend::probeSaysWhetherTheServerListens()
{
    // The test stops its server halfway, so it cannot use the one that the other tests share.
    ProsodyFixture server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    SignalingPeer op(server.server());
    QSignalSpy probed(op.operator->(), &SignalingClient::serverProbed);
    op->probeServer();
    QVERIFY(probed.wait(5000));
    // Taking the answer out of the spy leaves it empty, so the first entry after the next probe is
    // that probe's own.
    QCOMPARE(probed.takeFirst().at(0).toBool(), true);
    server.stop();
    op->probeServer();
    QVERIFY(probed.wait(5000));
    QCOMPARE(probed.takeFirst().at(0).toBool(), false);
    // Probing must not look like a login attempt: no signal of a session's start, failure or end
    // may come from it.
    QCOMPARE(op.loginSuccess.count() + op.loginFailed.count() + op.logouted.count(), 0);
}

void TestXmppBackend::lostServerEndsSession()
{
    // A server of its own, since stopping the shared one would fail the tests that follow.
    ProsodyFixture server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    const QString channel = channelForTest();
    SignalingPeer op(server.server());
    QVERIFY(op.login(operatorAccount, server.token(operatorAccount)));
    QVERIFY(op.join(channel));
    server.stop();
    QVERIFY(SignalingPeer::waitFor(op.logouted));
    QCOMPARE(op.logouted.first().at(0).toInt(), int(SignalingClient::LogoutNetwork));
    // Read without a wait: the channel has to be reported as left by the time the session is
    // reported as ended.
    QCOMPARE(op.channelLeaved.first(), (QList<QVariant>{channel, int(SignalingClient::ChannelLeftByNetwork)}));
    QCOMPARE(op.logouted.count(), 1);
    // The login had succeeded, so the loss is the end of a session and not also a failed login.
    QCOMPARE(op.loginFailed.count(), 0);
}

void TestXmppBackend::joinGivesMemberListWithExactCase()
{
    const QString channel = channelForTest();
    SignalingPeer robot(m_server.server());
    QVERIFY(robot.login(robotAccount, m_server.token(robotAccount)));
    QVERIFY(robot.join(channel));
    // The robot is alone in the room, and its name comes back in its own spelling though XMPP
    // addresses fold case.
    QCOMPARE(robot.channelUserList.first().at(0).toStringList(), QStringList{robotAccount});

    SignalingPeer op(m_server.server());
    QVERIFY(op.login(operatorAccount, m_server.token(operatorAccount)));
    QVERIFY(op.join(channel));
    QCOMPARE(op.channelJoined.count(), 1);
    QCOMPARE(op.channelJoined.first().at(0).toString(), channel);
    QCOMPARE(op.channelUserList.count(), 1);
    // Both sides are sorted: who is in the list matters here, not in which order the server names
    // them.
    QCOMPARE(sorted(op.channelUserList.first().at(0).toStringList()), sorted({robotAccount, operatorAccount}));
    // The members present before the join come in the list, not as joins.
    QCOMPARE(op.channelUserJoined.count(), 0);
}

void TestXmppBackend::joinAndLeaveEvents()
{
    const QString channel = channelForTest();
    SignalingPeer op(m_server.server());
    QVERIFY(op.login(operatorAccount, m_server.token(operatorAccount)));
    QVERIFY(op.join(channel));

    SignalingPeer robot(m_server.server());
    QVERIFY(robot.login(robotAccount, m_server.token(robotAccount)));
    QVERIFY(robot.join(channel));
    QVERIFY(SignalingPeer::waitFor(op.channelUserJoined));
    QCOMPARE(firstArguments(op.channelUserJoined), QStringList{robotAccount});

    robot->channelLeave(channel);
    QVERIFY(SignalingPeer::waitFor(robot.channelLeaved));
    // Leaving on request reports Success to the one who leaves, while the others get the event
    // awaited next.
    QCOMPARE(robot.channelLeaved.first(), (QList<QVariant>{channel, int(SignalingClient::Success)}));
    QVERIFY(SignalingPeer::waitFor(op.channelUserLeaved));
    QCOMPARE(firstArguments(op.channelUserLeaved), QStringList{robotAccount});

    // Back in, then gone by logging out.
    QVERIFY(robot.join(channel));
    // The 1 stands for the join already seen, so the wait is for a second one. Without it the
    // earlier entry would satisfy the wait at once.
    QVERIFY(SignalingPeer::waitFor(op.channelUserJoined, 1));
    robot->logout();
    QVERIFY(SignalingPeer::waitFor(op.channelUserLeaved, 1));
    // To the operator a leave and a logout look the same: one channelUserLeaved for each.
    QCOMPARE(firstArguments(op.channelUserLeaved), (QStringList{robotAccount, robotAccount}));
    QCOMPARE(op.channelUserList.count(), 1);
}

void TestXmppBackend::rejoinSameChannel()
{
    // Leaving and joining at once, as moving to the same company does.
    const QString channel = channelForTest();
    SignalingPeer op(m_server.server());
    QVERIFY(op.login(operatorAccount, m_server.token(operatorAccount)));
    QVERIFY(op.join(channel));
    // The join comes without waiting for channelLeaved, so the answers to the old stay and to the
    // new one can be under way together.
    op->channelLeave(channel);
    QVERIFY(op.join(channel));
    QCOMPARE(op.channelJoined.count(), 2);
    // The last list is that of the second join. It names the operator once, with nothing left over
    // from the first stay.
    QCOMPARE(op.channelUserList.last().at(0).toStringList(), QStringList{operatorAccount});

    SignalingPeer robot(m_server.server());
    QVERIFY(robot.login(robotAccount, m_server.token(robotAccount)));
    QVERIFY(robot.join(channel));
    QVERIFY(SignalingPeer::waitFor(op.channelUserJoined));
    // The robot finds the operator in the room, so the earlier leave did not undo the later join.
    QCOMPARE(sorted(robot.channelUserList.first().at(0).toStringList()), sorted({robotAccount, operatorAccount}));
}

void TestXmppBackend::refusedJoinReportsFailure()
{
    // Only this client's copy of the settings is changed. The login works as usual, but its rooms
    // are looked for at a name where there is no room service.
    SignalingServer server = m_server.server();
    server.roomService = QStringLiteral("nowhere.") + ProsodyFixture::domain();
    SignalingPeer op(server);
    QVERIFY(op.login(operatorAccount, m_server.token(operatorAccount)));
    const QString channel = channelForTest();
    op->channelJoin(channel);
    QVERIFY(SignalingPeer::waitFor(op.channelJoinFailed));
    // The failure names the channel as the caller gave it and not the room address made from it.
    QCOMPARE(op.channelJoinFailed.first(), (QList<QVariant>{channel, int(SignalingClient::ChannelJoinFailure)}));
    QCOMPARE(op.channelJoined.count(), 0);
}

void TestXmppBackend::peerMessageRoundTrip()
{
    SignalingPeer op(m_server.server());
    SignalingPeer robot(m_server.server());
    QVERIFY(op.login(operatorAccount, m_server.token(operatorAccount)));
    QVERIFY(robot.login(robotAccount, m_server.token(robotAccount)));

    // JSON full of quotes, an escaped pair among them, together with Chinese characters: it has to
    // survive being put into XML and taken out again without a change.
    const QString request = QStringLiteral(R"({"title":"request_robot_status","content":{"id":"ID1","text":"你好 \"ok\""}})");
    op->messageInstantSend(robotAccount, request, QStringLiteral("ID1"));
    QVERIFY(SignalingPeer::waitFor(robot.messageInstantReceive));
    QCOMPARE(robot.messageInstantReceive.first(), (QList<QVariant>{operatorAccount, request}));
    // The receipt names the id the robot saw.
    QVERIFY(SignalingPeer::waitFor(op.messageSendSuccess));
    QCOMPARE(op.messageSendSuccess.first().at(0).toString(), QStringLiteral("ID1"));

    const QString reply = QStringLiteral(R"({"title":"response_robot_status","content":{"id":"ID1"}})");
    robot->messageInstantSend(operatorAccount, reply, QStringLiteral("ID2"));
    QVERIFY(SignalingPeer::waitFor(op.messageInstantReceive));
    QCOMPARE(op.messageInstantReceive.first(), (QList<QVariant>{robotAccount, reply}));
    QVERIFY(SignalingPeer::waitFor(robot.messageSendSuccess));
    QCOMPARE(robot.messageSendSuccess.first().at(0).toString(), QStringLiteral("ID2"));
    // Neither side may also report an error for a message that was delivered.
    QCOMPARE(op.messageSendError.count() + robot.messageSendError.count(), 0);
}

void TestXmppBackend::sendToOfflineAccountBounces()
{
    SignalingPeer op(m_server.server());
    QVERIFY(op.login(operatorAccount, m_server.token(operatorAccount)));
    // No test object is logged in as this account here, so the message has nowhere to go and must
    // not be counted as sent.
    op->messageInstantSend(otherRobotAccount, QStringLiteral("{}"), QStringLiteral("OFFLINE1"));
    QVERIFY(SignalingPeer::waitFor(op.messageSendError));
    QCOMPARE(op.messageSendError.first(),
             (QList<QVariant>{QStringLiteral("OFFLINE1"), int(SignalingClient::PeerOffline)}));
    QCOMPARE(op.messageSendSuccess.count(), 0);
}

void TestXmppBackend::channelMessagesWithoutHistory()
{
    const QString channel = channelForTest();
    SignalingPeer robot(m_server.server());
    QVERIFY(robot.login(robotAccount, m_server.token(robotAccount)));
    QVERIFY(robot.join(channel));
    // A broadcast before the operator is there: it must not be replayed to them.
    robot->messageChannelSend(channel, QStringLiteral("old call request"), QStringLiteral("OLD"));
    // The success shows that the broadcast is through before the operator joins. Otherwise it
    // could arrive live and look like replayed history.
    QVERIFY(SignalingPeer::waitFor(robot.messageSendSuccess));
    QCOMPARE(robot.messageSendSuccess.first().at(0).toString(), QStringLiteral("OLD"));

    SignalingPeer op(m_server.server());
    QVERIFY(op.login(operatorAccount, m_server.token(operatorAccount)));
    QVERIFY(op.join(channel));
    // Once the robot has seen the operator join, the next broadcast cannot go out too early to
    // reach them.
    QVERIFY(SignalingPeer::waitFor(robot.channelUserJoined));
    robot->messageChannelSend(channel, QStringLiteral("new status"), QStringLiteral("NEW"));
    QVERIFY(SignalingPeer::waitFor(op.messageChannelReceive));
    // The broadcasts reach a member in order, so with the new one here a replayed old one would
    // already have made the count 2.
    QCOMPARE(op.messageChannelReceive.count(), 1);
    QCOMPARE(op.messageChannelReceive.first(),
             (QList<QVariant>{channel, robotAccount, QStringLiteral("new status")}));
    // The sender does not hear its own broadcast.
    QCOMPARE(robot.messageChannelReceive.count(), 0);
}

void TestXmppBackend::secondLoginTakesOver()
{
    const QString channel = channelForTest();
    SignalingPeer first(m_server.server());
    QVERIFY(first.login(operatorAccount, m_server.token(operatorAccount)));
    QVERIFY(first.join(channel));

    SignalingPeer second(m_server.server());
    QVERIFY(second.login(operatorAccount, m_server.token(operatorAccount)));
    QVERIFY(SignalingPeer::waitFor(first.logouted));
    QCOMPARE(first.logouted.first().at(0).toInt(), int(SignalingClient::LogoutTakenOver));
    // The channel goes with the session, and a takeover counts as leaving by network, the same as
    // in the loopback service.
    QCOMPARE(first.channelLeaved.first(), (QList<QVariant>{channel, int(SignalingClient::ChannelLeftByNetwork)}));

    // The new session is the one messages reach.
    SignalingPeer robot(m_server.server());
    QVERIFY(robot.login(robotAccount, m_server.token(robotAccount)));
    robot->messageInstantSend(operatorAccount, QStringLiteral("hello"), QStringLiteral("TAKE1"));
    QVERIFY(SignalingPeer::waitFor(second.messageInstantReceive));
    QCOMPARE(first.messageInstantReceive.count(), 0);
    // By now the older client had time to try again or to report twice, and it has done neither.
    QCOMPARE(first.logouted.count(), 1);
}

void TestXmppBackend::logoutEndsSessionOnce()
{
    const QString channel = channelForTest();
    SignalingPeer op(m_server.server());
    QVERIFY(op.login(operatorAccount, m_server.token(operatorAccount)));
    QVERIFY(op.join(channel));
    op->logout();
    QVERIFY(SignalingPeer::waitFor(op.logouted));
    QCOMPARE(op.logouted.first().at(0).toInt(), int(SignalingClient::LogoutByUser));
    QCOMPARE(op.channelLeaved.first(), (QList<QVariant>{channel, int(SignalingClient::ChannelLeftByLogout)}));

    // A logout without a session says nothing; a send says it is not logged in.
    op->logout();
    // This send also marks the end of the silent logout before it: when its error is in, a second
    // logouted would have come too.
    op->messageInstantSend(robotAccount, QStringLiteral("{}"), QStringLiteral("AFTER"));
    QVERIFY(SignalingPeer::waitFor(op.messageSendError));
    QCOMPARE(op.messageSendError.first(),
             (QList<QVariant>{QStringLiteral("AFTER"), int(SignalingClient::NotLoggedIn)}));
    QCOMPARE(op.error.first().at(1).toInt(), int(SignalingClient::NotLoggedIn));
    QCOMPARE(op.logouted.count(), 1);
    QCOMPARE(op.loginFailed.count(), 0);
}

void TestXmppBackend::loginAgainReplacesSessionSilently()
{
    SignalingPeer op(m_server.server());
    QVERIFY(op.login(operatorAccount, m_server.token(operatorAccount)));
    // The same client logs in again while its first session stands. The server ends the older one,
    // and the client must keep that to itself, as the zero counts below require.
    QVERIFY(op.login(operatorAccount, m_server.token(operatorAccount)));
    SignalingPeer robot(m_server.server());
    QVERIFY(robot.login(robotAccount, m_server.token(robotAccount)));
    robot->messageInstantSend(operatorAccount, QStringLiteral("still there"), QStringLiteral("AGAIN"));
    // The message arriving shows that the client is still attached to a live session and did not
    // take the end of the first for the end of both.
    QVERIFY(SignalingPeer::waitFor(op.messageInstantReceive));
    QCOMPARE(op.logouted.count(), 0);
    QCOMPARE(op.loginFailed.count(), 0);
}

void TestXmppBackend::senderCannotClaimAnotherAccount()
{
    SignalingPeer op(m_server.server());
    QVERIFY(op.login(operatorAccount, m_server.token(operatorAccount)));
    // A client asking for another robot's name as its resource still speaks as itself.
    std::unique_ptr<QXmppClient> robot = m_server.rawClient(robotAccount, otherRobotAccount);
    QVERIFY(robot);
    // The sender is left empty, so the name that the operator sees is the one the server puts
    // there.
    QXmppMessage message(QString(), operatorAccount + QLatin1Char('@') + ProsodyFixture::domain(),
                         QStringLiteral("who am I"));
    message.setType(QXmppMessage::Chat);
    message.setId(QStringLiteral("CLAIM"));
    QVERIFY(robot->sendPacket(message));
    QVERIFY(SignalingPeer::waitFor(op.messageInstantReceive));
    // The sender is the account that logged in. If the backend read the resource of the address
    // instead, this would be the other robot.
    QCOMPARE(op.messageInstantReceive.first().at(0).toString(), robotAccount);
}

void TestXmppBackend::nicknameMustBeTheAccount()
{
    const QString channel = channelForTest();
    SignalingPeer op(m_server.server());
    QVERIFY(op.login(operatorAccount, m_server.token(operatorAccount)));
    QVERIFY(op.join(channel));

    // A plain QXmpp client is used because this test needs a nickname of its own choosing.
    std::unique_ptr<QXmppClient> robot = m_server.rawClient(robotAccount, robotAccount);
    QVERIFY(robot);
    auto *muc = new QXmppMucManager;
    // The client takes ownership of the extension, so nothing here deletes it.
    robot->addExtension(muc);
    // Robots find the channel's room by this rule.
    const QString roomJid = QString::fromLatin1(channel.toUtf8().toHex()) + QLatin1Char('@') + ProsodyFixture::roomService();
    QXmppMucRoom *room = muc->addRoom(roomJid);
    room->setNickName(otherRobotAccount);
    QList<QXmppStanza::Error::Condition> refusals;
    // Just the condition of each error is kept, so the refusals can be compared as a list: exactly
    // one, and for the expected reason.
    connect(room, &QXmppMucRoom::error, this,
            [&refusals](const QXmppStanza::Error &error) { refusals.append(error.condition()); });
    QSignalSpy joined(room, &QXmppMucRoom::joined);
    room->join();
    QTRY_COMPARE_WITH_TIMEOUT(refusals, QList<QXmppStanza::Error::Condition>{QXmppStanza::Error::NotAcceptable}, 5000);
    // Checked after the refusal has come, as before that the count would be zero anyway.
    QCOMPARE(joined.count(), 0);

    // Under its own name it gets in, and the operator sees that name.
    room->setNickName(robotAccount);
    room->join();
    QVERIFY(SignalingPeer::waitFor(op.channelUserJoined));
    QCOMPARE(firstArguments(op.channelUserJoined), QStringList{robotAccount});
}

void TestXmppBackend::killedPeerLeavesAtOnce()
{
    // A server that would only notice silence after 30 s: the leave must come from the closed socket.
    ProsodyFixture server(30);
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    const QString channel = channelForTest();
    SignalingPeer op(server.server());
    QVERIFY(op.login(operatorAccount, server.token(operatorAccount)));
    QVERIFY(op.join(channel));

    // The robot has to be a process of its own: destroying a client inside this one would give it
    // the chance to close its session.
    std::unique_ptr<QProcess> robot = startPeerProcess(server, robotAccount, channel);
    QVERIFY(robot);
    QVERIFY(SignalingPeer::waitFor(op.channelUserJoined));
    // This is SIGKILL, so the robot sends no leave and no logout. Its socket is closed by the
    // system.
    robot->kill();
    QVERIFY(SignalingPeer::waitFor(op.channelUserLeaved));
    QCOMPARE(firstArguments(op.channelUserLeaved), QStringList{robotAccount});
    // Waits for the process to be gone, so the QProcess is not destroyed while its child still
    // counts as running.
    robot->waitForFinished();
}

void TestXmppBackend::hungPeerLeavesWithinBound()
{
    const QString channel = channelForTest();
    SignalingPeer op(m_server.server());
    QVERIFY(op.login(operatorAccount, m_server.token(operatorAccount)));
    QVERIFY(op.join(channel));
    // The healthy peer is the control: it is as idle as the stopped one and must not be dropped by
    // a bound that is too strict.
    SignalingPeer healthy(m_server.server());
    QVERIFY(healthy.login(otherRobotAccount, m_server.token(otherRobotAccount)));
    QVERIFY(healthy.join(channel));

    std::unique_ptr<QProcess> robot = startPeerProcess(m_server, robotAccount, channel);
    QVERIFY(robot);
    // Two joins are due after the operator's own: the healthy peer and the robot.
    QTRY_COMPARE_WITH_TIMEOUT(op.channelUserJoined.count(), 2, 5000);

    // Stopped, the robot's socket stays open but nothing answers the server's ping.
    ::kill(pid_t(robot->processId()), SIGSTOP);
    // The shared server drops a silent client after about 2 s. The 6 s leave room for a busy
    // machine and still fail if nothing is noticed.
    QVERIFY(SignalingPeer::waitFor(op.channelUserLeaved, 0, 6000));
    QCOMPARE(firstArguments(op.channelUserLeaved), QStringList{robotAccount});
    // Idle as long, the healthy peer answered its pings and stays.
    QCOMPARE(healthy.logouted.count(), 0);
    QCOMPARE(op.logouted.count(), 0);
    // SIGKILL also ends a stopped process, so it need not be continued first.
    robot->kill();
    robot->waitForFinished();
}

void TestXmppBackend::robotsHearOnlyOperators()
{
    const QString channel = channelForTest();
    // The order of the joins matters: one robot is there before the operator and one comes after,
    // so both the list and the join event are tested for each side.
    SignalingPeer first(m_server.server());
    QVERIFY(first.login(robotAccount, m_server.token(robotAccount)));
    QVERIFY(first.join(channel));
    SignalingPeer op(m_server.server());
    QVERIFY(op.login(operatorAccount, m_server.token(operatorAccount)));
    QVERIFY(op.join(channel));
    SignalingPeer second(m_server.server());
    QVERIFY(second.login(otherRobotAccount, m_server.token(otherRobotAccount)));
    QVERIFY(second.join(channel));

    // The operator sees every robot; a robot sees the operator and itself.
    QVERIFY(SignalingPeer::waitFor(op.channelUserJoined));
    QCOMPARE(sorted(op.channelUserList.first().at(0).toStringList()), sorted({robotAccount, operatorAccount}));
    QCOMPARE(firstArguments(op.channelUserJoined), QStringList{otherRobotAccount});
    // The first robot is in the room but missing from the second robot's list.
    QCOMPARE(sorted(second.channelUserList.first().at(0).toStringList()), sorted({otherRobotAccount, operatorAccount}));

    second->messageChannelSend(channel, QStringLiteral("robot status"), QStringLiteral("B1"));
    // The robot's message is confirmed before the operator sends, so the room handles it first.
    // The order of the two is what makes the check on the first robot's stream conclusive.
    QVERIFY(SignalingPeer::waitFor(second.messageSendSuccess));
    op->messageChannelSend(channel, QStringLiteral("operator news"), QStringLiteral("O1"));
    QVERIFY(SignalingPeer::waitFor(first.messageChannelReceive));
    QVERIFY(SignalingPeer::waitFor(op.messageChannelReceive));
    QCOMPARE(op.messageChannelReceive.first().at(2).toString(), QStringLiteral("robot status"));
    // In the first robot's stream the operator's news came after anything the other robot said.
    QCOMPARE(first.messageChannelReceive.count(), 1);
    QCOMPARE(first.messageChannelReceive.first().at(2).toString(), QStringLiteral("operator news"));
    // The second robot joined before the operator's news was sent, so an event for it would have
    // arrived by now.
    QCOMPARE(first.channelUserJoined.count(), 1);
    QCOMPARE(firstArguments(first.channelUserJoined), QStringList{operatorAccount});
}

// Nagle's algorithm held each small command until the peer's delayed
// acknowledgement of the previous one.
void TestXmppBackend::sendsWithoutDelay()
{
    SignalingPeer op(m_server.server());
    QVERIFY(op.login(operatorAccount, m_server.token(operatorAccount)));
    int connected = 0;
    // The search goes through all levels of children, so it finds the socket wherever the backend
    // keeps it.
    for (QSslSocket *socket : op.client()->findChildren<QSslSocket *>()) {
        // Only a connected socket has a system socket whose option can be read.
        if (socket->state() == QAbstractSocket::ConnectedState) {
            ++connected;
            // The option stands for TCP_NODELAY: 1 means that small writes go out at once.
            QCOMPARE(socket->socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);
        }
    }
    // Guards against a test that checks nothing: with no connected socket found, the loop would
    // pass without a comparison.
    QCOMPARE(connected, 1);
}

void TestXmppBackend::nestedStanzas_data()
{
    QTest::addColumn<bool>("lenient");
    QTest::addColumn<int>("levels");
    QTest::addColumn<bool>("delivered");

    QTest::newRow("within the bounds") << false << 20 << true;
    // The 40 levels are refused by our server itself, which cuts the sender off, so the operator's
    // guard does not get to see them.
    QTest::newRow("deeper than the server allows") << false << 40 << false;
    // Here the server lets the stanza through, and only the guard in the operator's client stands
    // between it and the parser.
    QTest::newRow("6,000 levels past a lenient server") << true << 6000 << false;
    QTest::newRow("3,000 levels past a lenient server") << true << 3000 << false;
}

void TestXmppBackend::nestedStanzas()
{
    QFETCH(bool, lenient);
    QFETCH(int, levels);
    QFETCH(bool, delivered);
    const ProsodyFixture &server = lenient ? m_lenient : m_server;

    SignalingPeer op(server.server());
    QVERIFY(op.login(operatorAccount, server.token(operatorAccount)));
    // A raw client is needed to send the nesting, and from the operator's side it is an ordinary
    // logged-in account.
    std::unique_ptr<QXmppClient> stranger = server.rawClient(robotAccount, robotAccount);
    QVERIFY(stranger);
    // The spy is set up before the first bytes go out, so a quick disconnect is not missed.
    QSignalSpy strangerGone(stranger.get(), &QXmppClient::disconnected);

    const QString nesting = QStringLiteral("<a>").repeated(levels) + QStringLiteral("</a>").repeated(levels);
    sendRaw(stranger.get(), chat(operatorAccount, QStringLiteral("DEEP"), QStringLiteral("deep"), nesting));
    sendRaw(stranger.get(), chat(operatorAccount, QStringLiteral("AFTER"), QStringLiteral("after")));

    // The expected messages in order: "deep" and "after" when the nested one may pass, otherwise
    // "after" alone.
    QStringList bodies{QStringLiteral("after")};
    if (delivered)
        bodies.prepend(QStringLiteral("deep"));
    // True for just one row, the 40 levels on our server. The stranger's own "after" is lost with
    // its connection there, so another peer has to send it.
    const bool ourServerRefuses = !lenient && !delivered;
    SignalingPeer witness(server.server());
    if (ourServerRefuses) {
        // The sender is cut off; the operator hears the next peer.
        QVERIFY(SignalingPeer::waitFor(strangerGone));
        QVERIFY(witness.login(otherRobotAccount, server.token(otherRobotAccount)));
        witness->messageInstantSend(operatorAccount, QStringLiteral("after"), QStringLiteral("W1"));
    }
    QTRY_COMPARE_WITH_TIMEOUT(op.messageInstantReceive.count(), bodies.size(), 5000);
    QStringList received;
    // qAsConst keeps the range loop from detaching the list of the spy.
    for (const QList<QVariant> &call : qAsConst(op.messageInstantReceive))
        received.append(call.at(1).toString());
    QCOMPARE(received, bodies);
    QCOMPARE(op.logouted.count(), 0);
    // The lenient server and the harmless row keep the sender connected. Only the server that
    // refuses drops it, and once.
    QCOMPARE(strangerGone.count(), ourServerRefuses ? 1 : 0);
}

// The sender may write quotes as they are; the server counts those bytes and
// forwards each quote as "&quot;", six times as many.
void TestXmppBackend::quoteDenseMessageJustUnderServerLimit()
{
    const int serverLimit = 256 * 1024;  // Prosody's c2s_stanza_size_limit
    SignalingPeer op(m_server.server());
    QVERIFY(op.login(operatorAccount, m_server.token(operatorAccount)));
    std::unique_ptr<QXmppClient> robot = m_server.rawClient(robotAccount, robotAccount);
    QVERIFY(robot);

    // The size of the stanza with an empty body, measured and not counted by hand, so it follows
    // the account and the domain.
    const int envelope = chat(operatorAccount, QStringLiteral("BIG"), QString()).toUtf8().size();
    // The body is a bracket, three bytes for each item and three more to close, so 3 * items + 4
    // bytes. Solved for the items, the stanza ends 64 to 66 bytes below the limit, as the division
    // drops at most two.
    const int items = (serverLimit - 64 - envelope - 4) / 3;
    // A JSON array of empty strings, so two of every three bytes are quotes: some 174,000 of them,
    // which take over a million bytes once each is forwarded as a reference.
    const QString body = QStringLiteral("[") + QStringLiteral("\"\",").repeated(items) + QStringLiteral("\"\"]");
    const QByteArray stanza = chat(operatorAccount, QStringLiteral("BIG"), body).toUtf8();
    // Checks the sum above: the stanza must be under the limit to be accepted, yet close enough to
    // it to be the hard case.
    QVERIFY(stanza.size() < serverLimit && stanza.size() > serverLimit - 128);
    sendRaw(robot.get(), QString::fromUtf8(stanza));
    sendRaw(robot.get(), chat(operatorAccount, QStringLiteral("AFTER"), QStringLiteral("after")));

    QTRY_COMPARE_WITH_TIMEOUT(op.messageInstantReceive.count(), 2, 10000);
    // The body comes back with plain quotes, equal to what was sent. The message after it shows
    // that the stream was still in step.
    QCOMPARE(op.messageInstantReceive.at(0).at(1).toString(), body);
    QCOMPARE(op.messageInstantReceive.at(1).at(1).toString(), QStringLiteral("after"));
    QCOMPARE(op.logouted.count(), 0);
}

void TestXmppBackend::crowdedStanzas_data()
{
    QTest::addColumn<bool>("lenient");
    QTest::addColumn<CrowdedStanza::Shape>("shape");
    // Four shapes against two servers give eight rows, each shape first with our server and then
    // with the lenient one.
    for (const auto shape : {CrowdedStanza::Shape::Attributes, CrowdedStanza::Shape::Elements,
                             CrowdedStanza::Shape::Namespaces, CrowdedStanza::Shape::LongValue}) {
        const QByteArray name = CrowdedStanza::shapeName(shape).toUtf8();
        QTest::newRow(name + ", our server") << false << shape;
        QTest::newRow(name + ", past a lenient server") << true << shape;
    }
}

// One account sends a burst of messages at the server's size limit, each
// crowded with what makes parsing them cost more than their bytes (10,000
// attributes held the operator's messaging thread half a minute). Our server
// cuts the sender off for a few milliseconds of work and the operator's
// commands go on without a hitch; past a server that forwards them, the
// operator's guard drops each for little work and the session lives on.
// Costs are CPU times, which a busy machine does not stretch; round trips are
// their median, which a moment's scheduling does not either.
void TestXmppBackend::crowdedStanzas()
{
    QFETCH(bool, lenient);
    QFETCH(CrowdedStanza::Shape, shape);
    constexpr int burst = 4;
    // The fault cost seconds per stanza and held commands as long; bounded, a
    // stanza cost some 75 ms of CPU and a round trip 110 ms on a machine at
    // nine times its cores in load. The exact goals are the benchmark's.
    constexpr double perStanzaMs = 500;
    // Compared with the median and only in the rows for our server.
    constexpr double roundTripMs = 1000;
    const ProsodyFixture &server = lenient ? m_lenient : m_server;

    SignalingPeer op(server.server());
    SignalingPeer robot(server.server());
    QVERIFY(op.login(operatorAccount, server.token(operatorAccount)));
    QVERIFY(robot.login(robotAccount, server.token(robotAccount)));
    // The robot sends each message back and uses its text as the id as well. The answer to R3 is
    // again R3, which is how the loop below knows it.
    QObject::connect(robot.client(), &SignalingClient::messageInstantReceive, robot.client(),
                     [&](const QString &account, const QString &msg) { robot->messageInstantSend(account, msg, msg); });
    std::unique_ptr<QXmppClient> stranger = server.rawClient(otherRobotAccount, otherRobotAccount);
    QVERIFY(stranger);
    QSignalSpy strangerGone(stranger.get(), &QXmppClient::disconnected);

    // Whether the operator heard this body since its `from`-th message.
    const auto heard = [&op](const QString &body, int from = 0) {
        // Starting at the count taken before the command keeps an older message from being taken
        // for its answer.
        for (int i = from; i < op.messageInstantReceive.count(); ++i) {
            if (op.messageInstantReceive.at(i).at(1).toString() == body)
                return true;
        }
        return false;
    };
    // Built before the CPU readings, so the cost of making the stanza is not charged to receiving
    // it.
    const QString crowded = CrowdedStanza::chat(shape, bareJid(operatorAccount), QStringLiteral("CROWDED"));
    const double ourCpuBefore = threadCpuMs();
    const double serverCpuBefore = server.cpuMs();
    for (int i = 0; i < burst; ++i)
        sendRaw(stranger.get(), crowded);
    sendRaw(stranger.get(), chat(operatorAccount, QStringLiteral("AFTER"), QStringLiteral("after")));
    stranger->findChild<QXmppOutgoingClient *>()->sendData(CrowdedStanza::flush());

    // Commands go on meanwhile. (A spy's own event loop wakes at the reply; a
    // polling wait would add its steps.)
    QSignalSpy replies(op.client(), &SignalingClient::messageInstantReceive);
    QVector<double> roundTrips;
    QElapsedTimer roundTrip;
    // An odd number of round trips has a true middle: sorted, it is the entry at index 9 / 2 = 4.
    for (int i = 0; i < 9; ++i) {
        const QString command = QStringLiteral("R%1").arg(i);
        const int from = op.messageInstantReceive.count();
        roundTrip.start();
        op->messageInstantSend(robotAccount, command, command);
        // Any message wakes the spy, also the stranger's "after", so the loop looks again for its
        // own answer. A minute without a message fails the test.
        while (!heard(command, from))
            QVERIFY(replies.wait(60000));
        roundTrips.append(roundTrip.elapsed());
    }

    if (lenient) {
        // Every stanza reaches the operator's guard; the server's own time on them is not ours to bound.
        QTRY_VERIFY_WITH_TIMEOUT(heard(QStringLiteral("after")), 60000);
        // The stranger's messages arrive in order, so with "after" heard all four crowded ones
        // have been through the guard, and their cost is in this reading.
        const double cpuMs = threadCpuMs() - ourCpuBefore;
        // The bound is for the whole burst: 4 stanzas at 500 ms each, so 2,000 ms.
        QVERIFY2(cpuMs < burst * perStanzaMs, qPrintable(QStringLiteral("%1 ms of our CPU for the burst").arg(cpuMs)));
    } else {
        // The cut may have come during the round trips, and wait() only notices new emissions.
        // Hence the look at what is already recorded before waiting.
        QVERIFY(!strangerGone.isEmpty() || strangerGone.wait(5000));
        const double cpuMs = server.cpuMs() - serverCpuBefore;
        QVERIFY2(cpuMs < burst * perStanzaMs, qPrintable(QStringLiteral("%1 ms of the server's CPU").arg(cpuMs)));
        std::sort(roundTrips.begin(), roundTrips.end());
        QVERIFY2(roundTrips.at(roundTrips.size() / 2) < roundTripMs,
                 qPrintable(QStringLiteral("median round trip %1 ms").arg(roundTrips.at(roundTrips.size() / 2))));
    }
    // Holds for both kinds of server: the crowded message must not come through, and the
    // operator's session must outlive the burst.
    QVERIFY(!heard(QStringLiteral("crowded")));
    QCOMPARE(op.logouted.count(), 0);
}

void TestXmppBackend::uncarriableTextIsReplaced_data()
{
    QTest::addColumn<QString>("bad");
    // Half of a surrogate pair has no character and so no valid UTF-8 form. The last two rows are
    // code points that XML 1.0 does not allow. Sent as it is, any of the four would spoil the
    // stream.
    QTest::newRow("lone high surrogate") << QString(QChar(0xD800));
    QTest::newRow("lone low surrogate") << QString(QChar(0xDC00));
    QTest::newRow("control character") << QString(QChar(0x1));
    QTest::newRow("non-character") << QString(QChar(0xFFFF));
}

void TestXmppBackend::uncarriableTextIsReplaced()
{
    QFETCH(QString, bad);
    SignalingPeer op(m_server.server());
    SignalingPeer robot(m_server.server());
    QVERIFY(op.login(operatorAccount, m_server.token(operatorAccount)));
    QVERIFY(robot.login(robotAccount, m_server.token(robotAccount)));

    // The robot's first words come after its presence: it can be reached now.
    robot->messageInstantSend(operatorAccount, QStringLiteral("here"), QStringLiteral("HERE"));
    QVERIFY(SignalingPeer::waitFor(op.messageInstantReceive));

    // As when a page echoes an id that a peer made up.
    const QString replaced(QChar::ReplacementCharacter);
    // The bad unit is put into both the text and the id. The emoji is a proper surrogate pair and
    // must not be replaced along with it.
    op->messageInstantSend(robotAccount, QStringLiteral("text ") + bad + QStringLiteral(" 😀"), QStringLiteral("ID") + bad);
    // A second, plain message shows that the stream was not broken by the first.
    op->messageInstantSend(robotAccount, QStringLiteral("next"), QStringLiteral("NEXT"));
    QTRY_COMPARE_WITH_TIMEOUT(robot.messageInstantReceive.count(), 2, 5000);
    QCOMPARE(robot.messageInstantReceive.at(0).at(1).toString(), QStringLiteral("text ") + replaced + QStringLiteral(" 😀"));
    QCOMPARE(robot.messageInstantReceive.at(1).at(1).toString(), QStringLiteral("next"));
    // The success names the id as it was sent, with the replacement character in it. A caller that
    // compares it with its original id would not find a match.
    QTRY_COMPARE_WITH_TIMEOUT(firstArguments(op.messageSendSuccess),
                              (QStringList{QStringLiteral("ID") + replaced, QStringLiteral("NEXT")}), 5000);
    QCOMPARE(op.logouted.count(), 0);
}

void TestXmppBackend::answersCountOnlyFromTheRecipient_data()
{
    QTest::addColumn<QString>("answer");  // %1: the operator's session, %2: the message id
    QTest::addColumn<bool>("failure");

    // A bounce is an error message that carries the id of the message it answers, so its own id is
    // the one looked up.
    QTest::newRow("bounce") << QStringLiteral(
        "<message type='error' to='%1' id='%2'><error type='cancel'>"
        "<service-unavailable xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'/></error></message>") << true;
    // A receipt has an id of its own and names the answered message inside the received element.
    QTest::newRow("receipt") << QStringLiteral(
        "<message to='%1' id='RECEIPT'><received xmlns='urn:xmpp:receipts' id='%2'/></message>") << false;
}

void TestXmppBackend::answersCountOnlyFromTheRecipient()
{
    QFETCH(QString, answer);
    QFETCH(bool, failure);
    SignalingPeer op(m_server.server());
    QVERIFY(op.login(operatorAccount, m_server.token(operatorAccount)));
    // Neither sends receipts by itself.
    std::unique_ptr<QXmppClient> recipient = m_server.rawClient(robotAccount, robotAccount);
    std::unique_ptr<QXmppClient> stranger = m_server.rawClient(otherRobotAccount, otherRobotAccount);
    QVERIFY(recipient && stranger);
    // The answers wait until the recipient has the message. Sent earlier, they might be ignored
    // simply because the id was not known yet.
    QSignalSpy heard(recipient.get(), &QXmppClient::messageReceived);
    // Bounces go to the sending session, not to the bare account.
    const QString operatorSession = bareJid(operatorAccount) + QLatin1Char('/') + operatorAccount;
    op->messageInstantSend(robotAccount, QStringLiteral("request"), QStringLiteral("M1"));
    QVERIFY(SignalingPeer::waitFor(heard));

    // The stranger knows the right id and the right session, so its own address is the only thing
    // wrong with this answer.
    sendRaw(stranger.get(), answer.arg(operatorSession, QStringLiteral("M1")));
    // A marker on the same stream: when this message arrives, the false answer before it has been
    // handled, and the zero below means something.
    sendRaw(stranger.get(), chat(operatorAccount, QStringLiteral("S1"), QStringLiteral("after")));
    QVERIFY(SignalingPeer::waitFor(op.messageInstantReceive));
    QCOMPARE(op.messageSendError.count() + op.messageSendSuccess.count(), 0);

    // The same bytes, now from the account the message went to, have to count.
    sendRaw(recipient.get(), answer.arg(operatorSession, QStringLiteral("M1")));
    // A reference, because a spy cannot be copied: a failure is awaited for the bounce and a
    // success for the receipt.
    QSignalSpy &outcome = failure ? op.messageSendError : op.messageSendSuccess;
    QVERIFY(SignalingPeer::waitFor(outcome));
    QCOMPARE(outcome.first().at(0).toString(), QStringLiteral("M1"));
    // Once: the same answer again is not a second outcome.
    sendRaw(recipient.get(), answer.arg(operatorSession, QStringLiteral("M1")));
    sendRaw(recipient.get(), chat(operatorAccount, QStringLiteral("S2"), QStringLiteral("after")));
    // The stranger's marker was the first message, so the wait is for a second one, the
    // recipient's.
    QVERIFY(SignalingPeer::waitFor(op.messageInstantReceive, 1));
    QCOMPARE(op.messageSendError.count() + op.messageSendSuccess.count(), 1);
}

std::unique_ptr<QProcess> TestXmppBackend::startPeerProcess(const ProsodyFixture &server, const QString &account,
                                                            const QString &channel)
{
    auto process = std::make_unique<QProcess>();
    // The child gets this process's environment with the token added. A set with only the token
    // would take away what the program may need to start, such as its library paths.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MOVRA_PEER_TOKEN"), server.token(account));
    process->setProcessEnvironment(env);
    // The test program starts itself: main sees --peer and becomes the robot, so no second
    // executable is needed.
    process->start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--peer"), QString::number(server.port()), account, channel});
    if (!process->waitForStarted(5000))
        return nullptr;
    // The wait also ends when the process stops, so an early exit does not cost the full 5 s. The
    // line read is then empty and fails the comparison.
    if (!QTest::qWaitFor([&] { return process->canReadLine() || process->state() != QProcess::Running; }, 5000)
        || process->readLine().trimmed() != "joined") {
        // The child is ended and awaited before null is returned, so a failed start leaves no
        // robot in the channel.
        process->kill();
        process->waitForFinished();
        return nullptr;
    }
    return process;
}

int main(int argc, char **argv)
{
    // Decided before any application object exists, since a process may have only one and runPeer
    // builds its own.
    if (argc > 1 && qstrcmp(argv[1], "--peer") == 0)
        return runPeer(argc, argv);
    QCoreApplication app(argc, argv);
    TestXmppBackend test;
    // A main function written by hand has to do this itself: it tells Qt Test where the source
    // lies, for finding test data.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_xmppbackend.moc"
