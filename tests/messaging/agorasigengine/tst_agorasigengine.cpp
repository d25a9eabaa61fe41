// The signaling wrapper: its operations, its signals as the pages receive them,
// its token and its message-id descriptions, on the loopback service.
#include "agorasigengine.h"
#include "installationsettings.h"
#include "loopbackhub.h"
#include "qsigthread.h"
#include "queuedspy.h"
#include "signalingclient.h"
#include "signalingpeer.h"
#include "signalingserver.h"
#include "signalingtoken.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <iterator>
#include <memory>

namespace {

// The token pattern in loginTokenIsBuiltAtLogin accepts 32 lower-case hex digits for this id, so a
// replacement must keep that form. It must also differ from the certificate, because two digest
// rows put one in the place of the other.
const QString appId = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString appCertificate = QStringLiteral("fedcba9876543210fedcba9876543210");
const QString operatorAccount = QStringLiteral("PC_0A1B2C3D4E5F60718293A4B5C6D7E8F9");
const QString robotAccount = QStringLiteral("Movra.01.a1b2c3d4e5f6");
// The space and the non-ASCII characters are deliberate test input: the channel name has to come
// back from the service unchanged. Such a name cannot be used in the steps of operations(), which
// are split at spaces.
const QString company = QStringLiteral("Acme 机器人");


// Works out the expected digest apart from the wrapper: MD5 over the UTF-8 bytes, written as 32
// upper-case hex digits. The encoding matters for accounts outside ASCII, the case for the text
// comparison.
QString md5Upper(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

// A client that only writes down what the wrapper asks of it, in order.
class RecordingClient : public SignalingClient
{
public:
    // Returns a copy taken under the lock, because calls are recorded on the client's thread while
    // the test reads them from its own. Call onClientThread first, or the newest entries may still
    // be on their way.
    QStringList calls() const
    {
        QMutexLocker locker(&m_lock);
        return m_calls;
    }
    QString token() const
    {
        QMutexLocker locker(&m_lock);
        return m_token;
    }
    // Runs f on the client's thread and returns when it has run, after every call posted before.
    template<typename F> void onClientThread(F f)
    {
        // The caller sleeps until the client's event loop has run f, so calling this from the
        // client's own thread would deadlock. An empty f serves as a barrier, and an f that emits
        // a signal makes it come from the thread a service answer would come from.
        QMetaObject::invokeMethod(this, f, Qt::BlockingQueuedConnection);
    }

protected:
    // True from the start, so a send is recorded even when a test never reports a login success,
    // as in the "send" row of operations_data().
    bool isLoggedIn() const override { return true; }
    void doLogin(const QString &account, const QString &token) override
    {
        // record() takes the lock and releases it again before the locker below takes it. The
        // mutex is not recursive, so recording with the lock already held would hang the client's
        // thread.
        record(QStringLiteral("login:") + account);
        QMutexLocker locker(&m_lock);
        m_token = token;
    }
    void doLogout() override { record(QStringLiteral("logout")); }
    void doProbeServer() override { record(QStringLiteral("probe")); }
    void doChannelJoin(const QString &channel) override { record(QStringLiteral("join:") + channel); }
    void doChannelLeave(const QString &channel) override { record(QStringLiteral("leave:") + channel); }
    void doMessageInstantSend(const QString &account, const QString &, const QString &msgID) override
    {
        // Only the account and the id are kept; the text is dropped, so checks on message content
        // need the loopback client instead.
        record(QStringLiteral("send:") + account + QLatin1Char(':') + msgID);
    }
    // Leaves no entry, so a channel send would not show up in calls().
    void doMessageChannelSend(const QString &, const QString &, const QString &) override {}

private:
    void record(const QString &call)
    {
        QMutexLocker locker(&m_lock);
        m_calls.append(call);
    }

    // Guards both fields below; mutable so that the const readers can lock it.
    mutable QMutex m_lock;
    QStringList    m_calls;
    QString        m_token;
};

// The wrapper with a loopback client and a spy on the signals the pages receive.
struct Engine
{
    Engine()
        : engine(new AgoraSigEngine(createSignalingClient(perTestLoopbackServer())))
    {
    }
    // Must stay the first member. Members are built in the order they are declared, and every spy
    // below takes its pointer from here; on destruction the spies go first, while the engine they
    // watch still exists.
    std::unique_ptr<AgoraSigEngine> engine;
    QueuedSpy loginSuccess{engine.get(), &AgoraSigEngine::loginSuccess};
    QueuedSpy loginFailed{engine.get(), &AgoraSigEngine::loginFailed};
    QueuedSpy logouted{engine.get(), &AgoraSigEngine::logouted};
    QueuedSpy channelJoined{engine.get(), &AgoraSigEngine::channelJoined};
    QueuedSpy channelLeaved{engine.get(), &AgoraSigEngine::channelLeaved};
    QueuedSpy channelUserList{engine.get(), &AgoraSigEngine::channelUserList};
    QueuedSpy channelUserJoined{engine.get(), &AgoraSigEngine::channelUserJoined};
    QueuedSpy channelUserLeaved{engine.get(), &AgoraSigEngine::channelUserLeaved};
    QueuedSpy messageInstantReceive{engine.get(), &AgoraSigEngine::messageInstantReceive};
    QueuedSpy messageChannelReceive{engine.get(), &AgoraSigEngine::messageChannelReceive};
    QueuedSpy messageSendError{engine.get(), &AgoraSigEngine::messageSendError};
    QueuedSpy messageSendSuccess{engine.get(), &AgoraSigEngine::messageSendSuccess};
    QueuedSpy error{engine.get(), &AgoraSigEngine::error};

    // Logs in and waits for the member list, the last of the three signals a successful login
    // brings, so on true the engine is both logged in and joined.
    bool loginAndJoin()
    {
        // Counted before the login so that a repeated call waits for a new list. In
        // logoutLeavesCompany the second call starts with 1 list recorded and must see another,
        // not be satisfied by the old one.
        const int before = channelUserList.count();
        engine->login(operatorAccount, company);
        return SignalingPeer::waitFor(channelUserList, before);
    }
};

} // namespace

// Two kinds of test share this class. Those with a RecordingClient check exactly what the wrapper
// asks of its client, and play the service's part themselves; those with an Engine go through the
// loopback service, often with a SignalingPeer as the robot. Qt Test runs initTestCase first, and
// the later tests rely on the settings it loads.
class TestAgoraSigEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void operations_data();
    void operations();
    void loginTokenIsBuiltAtLogin();
    void tokenExpiry_data();
    void tokenExpiry();
    void digestDependsOnEveryInput_data();
    void digestDependsOnEveryInput();
    void secondLoginStartsNoSecondLoop();

    void loginJoinsCompanyAndReportsMembers();
    void failedLoginJoinsNothing();
    void presenceEvents();
    void peerMessagesBothWays();
    void channelBroadcast();
    void sendErrors_data();
    void sendErrors();
    void sessionEndedByService_data();
    void sessionEndedByService();
    void logoutLeavesCompany();
    void sendFromWorkerThread();
    void repliesKeepTheirOrder();
    void burstReachesTheWindowOverSeveralTurnsInOrder();
    void logsNeverCarrySecrets();
    void messageLogsAreOffByDefaultAndShort();
    void inertWithoutClient();
    void destructionEndsSession();

    void descriptions();
    void duplicateDescriptionKeepsFirst();
    void descriptionEndsWithTheOutcome_data();
    void descriptionEndsWithTheOutcome();
    void descriptionEndsAfterItsLifetime();
    void interfaceForPages();

private:
    // A member and not a local of initTestCase, so the settings file exists until the last test is
    // done; the directory is removed with the test object.
    QTemporaryDir m_dir;
};

// Gives the wrapper a known app id and certificate through the settings it reads by itself, so
// that tokens built at login can be checked against the constants above.
void TestAgoraSigEngine::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("installation.ini"));
    {
        // The inner block matters: the destructor of QSettings writes the file, and that has to
        // happen before reload() reads it.
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue(QLatin1String(InstallationSettings::MediaAppId), appId);
        ini.setValue(QLatin1String(InstallationSettings::MediaAppCertificate), appCertificate);
    }
    // Set before reload(), which is to pick up this path.
    qputenv("MOVRA_SETTINGS", path.toLocal8Bit());
    InstallationSettings::getInstance()->reload();
    // Shows that this very file was read. Qt Test skips the remaining tests when initTestCase
    // fails, so a settings problem shows here and not as a wrong token later.
    QCOMPARE(InstallationSettings::getInstance()->value(InstallationSettings::MediaAppId), appId);
}

void TestAgoraSigEngine::operations_data()
{
    // Steps: "login <account> <company>", "success"/"failed" (the service's answer),
    // "join <company>", "leave <company>", "logout", "send <account> <id>".
    QTest::addColumn<QStringList>("steps");
    // The complete list, in order: one call too many fails a row just as a missing one does.
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("login joins nothing before success")
        << QStringList{"login PC_1 Acme"} << QStringList{"login:PC_1"};
    QTest::newRow("login success joins the company")
        << QStringList{"login PC_1 Acme", "success"} << QStringList{"login:PC_1", "join:Acme"};
    QTest::newRow("failed login joins nothing")
        << QStringList{"login PC_1 Acme", "failed"} << QStringList{"login:PC_1"};
    // The space at the end is needed: splitting "login PC_1 " gives three words, the last one
    // empty, and that empty word is the company. Without the space words.at(2) would be out of
    // range.
    QTest::newRow("login without company joins nothing")
        << QStringList{"login PC_1 ", "success"} << QStringList{"login:PC_1"};
    QTest::newRow("join leaves the current company")
        << QStringList{"login PC_1 Acme", "success", "join Beta"}
        << QStringList{"login:PC_1", "join:Acme", "leave:Acme", "join:Beta"};
    // The second join shows the state: had the empty join left Acme current, a second "leave:Acme"
    // would come before "join:Beta".
    QTest::newRow("join empty leaves and keeps none current")
        << QStringList{"login PC_1 Acme", "success", "join ", "join Beta"}
        << QStringList{"login:PC_1", "join:Acme", "leave:Acme", "join:Beta"};
    // The leave of Other is passed on to the client although it was not the current channel, and
    // Acme is still left when Beta is joined.
    QTest::newRow("leave of another channel keeps the current one")
        << QStringList{"login PC_1 Acme", "success", "leave Other", "join Beta"}
        << QStringList{"login:PC_1", "join:Acme", "leave:Other", "leave:Acme", "join:Beta"};
    QTest::newRow("leave of the current channel clears it")
        << QStringList{"login PC_1 Acme", "success", "leave Acme", "join Beta"}
        << QStringList{"login:PC_1", "join:Acme", "leave:Acme", "join:Beta"};
    // Same calls as the row above, for another reason: here "leave:Acme" comes from the join of
    // Beta. If the empty leave had cleared the current company, that entry would be absent.
    QTest::newRow("leave empty does nothing")
        << QStringList{"login PC_1 Acme", "success", "leave ", "join Beta"}
        << QStringList{"login:PC_1", "join:Acme", "leave:Acme", "join:Beta"};
    // The channel is left before the session ends, and the join afterwards brings no second
    // "leave:Acme".
    QTest::newRow("logout leaves the company and clears it")
        << QStringList{"login PC_1 Acme", "success", "logout", "join Beta"}
        << QStringList{"login:PC_1", "join:Acme", "leave:Acme", "logout", "join:Beta"};
    QTest::newRow("logout without company")
        << QStringList{"login PC_1 ", "success", "logout"} << QStringList{"login:PC_1", "logout"};
    // A login makes its company current at once, and success joins whatever is current by then. So
    // moving to Beta early leaves Acme, which was never joined, and Beta is joined twice: once by
    // the call, once by the success.
    QTest::newRow("company moved before success is the one joined")
        << QStringList{"login PC_1 Acme", "join Beta", "success"}
        << QStringList{"login:PC_1", "leave:Acme", "join:Beta", "join:Beta"};
    QTest::newRow("send")
        << QStringList{"login PC_1 Acme", "send Movra.01.a1b2c3d4e5f6 ID7"}
        << QStringList{"login:PC_1", "send:Movra.01.a1b2c3d4e5f6:ID7"};
}

// Plays the steps one after another and compares everything the client was asked for. A step whose
// first word matches no branch does nothing, so a misspelt verb shows only through the calls it
// fails to produce.
void TestAgoraSigEngine::operations()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, calls);

    // The bare pointer is used only while the engine that was given the client is alive.
    auto *client = new RecordingClient;
    AgoraSigEngine engine(client);
    for (const QString &step : qAsConst(steps)) {
        const QStringList words = step.split(QLatin1Char(' '));
        const QString &verb = words.at(0);
        if (verb == QLatin1String("login"))
            engine.login(words.at(1), words.at(2));
        else if (verb == QLatin1String("success"))
            client->onClientThread([client] { emit client->loginSuccess(); });
        else if (verb == QLatin1String("failed"))
            client->onClientThread([client] { emit client->loginFailed(SignalingClient::LoginRejected); });
        else if (verb == QLatin1String("join"))
            engine.channelJoin(words.at(1));
        else if (verb == QLatin1String("leave"))
            engine.channelLeave(words.at(1));
        else if (verb == QLatin1String("logout"))
            engine.logout();
        else if (verb == QLatin1String("send"))
            engine.messageInstantSend(words.at(1), QStringLiteral("{}"), words.at(2));
    }
    // The wrapper's calls reach the client through its event queue. Without this barrier the last
    // step could still be waiting there when the list is compared.
    client->onClientThread([] {});
    QCOMPARE(client->calls(), calls);
}

// Checks the token the client is handed, not the function that makes it, so the settings, the
// clock and the account are all covered on their real path.
void TestAgoraSigEngine::loginTokenIsBuiltAtLogin()
{
    auto *client = new RecordingClient;
    AgoraSigEngine engine(client);
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    engine.login(operatorAccount, company);
    // The barrier has to come before the second clock reading and before token() is read, because
    // the token is stored when doLogin runs on the client's thread.
    client->onClientThread([] {});
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    // Anchored at both ends, with the expiry free of leading zeros, the app id in lower-case and
    // the digest in upper-case hex. The captures then give the three fields that are checked one
    // by one.
    const QRegularExpressionMatch token =
        QRegularExpression(QStringLiteral("^1:([0-9a-f]{32}):([1-9][0-9]*):([0-9A-F]{32})$")).match(client->token());
    QVERIFY2(token.hasMatch(), "token has the form 1:appId:expiry:DIGEST");
    QCOMPARE(token.captured(1), appId);
    const qint64 expiry = token.captured(2).toLongLong();
    // The expiry lies 31536000 seconds, 365 days, after the login. The clock may tick while the
    // login runs, so the value is held between two readings instead of being compared with one.
    QVERIFY(expiry >= before + 31536000 && expiry <= after + 31536000);
    // The digest covers the expiry as text, so the digits are taken from the token itself; the
    // second at which it was made is not known here.
    QCOMPARE(token.captured(3), md5Upper(operatorAccount + appId + appCertificate + token.captured(2)));
}

void TestAgoraSigEngine::tokenExpiry_data()
{
    QTest::addColumn<qint64>("now");
    QTest::addColumn<QString>("expiry");
    // 1700000000 + 31536000 = 1731536000.
    QTest::newRow("today") << qint64(1700000000) << QStringLiteral("1731536000");
    // The largest signed 32-bit value is 2147483647. Here the login time still fits below it but
    // the sum, 2171536000, does not, so 32-bit arithmetic would wrap in the addition.
    QTest::newRow("expiry past January 2038") << qint64(2140000000) << QStringLiteral("2171536000");
    // Here the login time itself is already too large for a signed 32-bit value, so a narrowing
    // before the addition would show as well.
    QTest::newRow("login past January 2038") << qint64(2200000000) << QStringLiteral("2231536000");
}

void TestAgoraSigEngine::tokenExpiry()
{
    QFETCH(qint64, now);
    QFETCH(QString, expiry);
    // The time is an argument, so the result can be compared exactly, without the range that
    // loginTokenIsBuiltAtLogin needs.
    const QString token = SignalingToken::make(appId, appCertificate, operatorAccount, now);
    QCOMPARE(token, QStringLiteral("1:") + appId + QLatin1Char(':') + expiry + QLatin1Char(':')
                        + md5Upper(operatorAccount + appId + appCertificate + expiry));
}

// Compared with the base digest in the test, each row changes one input and keeps the other three,
// so a row that fails names the input that was ignored.
void TestAgoraSigEngine::digestDependsOnEveryInput_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("certificate");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("expiry");
    QTest::newRow("account") << appId << appCertificate << robotAccount << QStringLiteral("1731536000");
    // Guards against folding the case of the account: both spellings must give different digests.
    QTest::newRow("account case") << appId << appCertificate << operatorAccount.toLower() << QStringLiteral("1731536000");
    QTest::newRow("expiry") << appId << appCertificate << operatorAccount << QStringLiteral("1731536001");
    // The certificate stands in for the id, so the digest text is account + certificate +
    // certificate + expiry. The next row does the reverse with the id.
    QTest::newRow("app id") << appCertificate << appCertificate << operatorAccount << QStringLiteral("1731536000");
    QTest::newRow("certificate") << appId << appId << operatorAccount << QStringLiteral("1731536000");
    QTest::newRow("non-ASCII account") << appId << appCertificate << QStringLiteral("PC_机器人") << QStringLiteral("1731536000");
}

void TestAgoraSigEngine::digestDependsOnEveryInput()
{
    QFETCH(QString, id);
    QFETCH(QString, certificate);
    QFETCH(QString, account);
    QFETCH(QString, expiry);
    const QString base = AgoraSigEngine::generationToken(appId, appCertificate, operatorAccount, QStringLiteral("1731536000"));
    const QString digest = AgoraSigEngine::generationToken(id, certificate, account, expiry);
    // Two checks are needed: this one fixes the order in which the inputs are joined, and the next
    // shows that the changed input really altered the result.
    QCOMPARE(digest, md5Upper(account + id + certificate + expiry));
    QVERIFY(digest != base);
}

// A login while already logged in must succeed again on the thread that is there. The comparison
// is by pointer, so a thread stopped and replaced by a new one would fail too.
void TestAgoraSigEngine::secondLoginStartsNoSecondLoop()
{
    Engine e;
    e.engine->login(operatorAccount, company);
    QVERIFY(SignalingPeer::waitFor(e.loginSuccess));
    const QList<QSigThread *> threads = e.engine->findChildren<QSigThread *>();
    QCOMPARE(threads.size(), 1);
    QVERIFY(threads.first()->isRunning());
    e.engine->login(operatorAccount, company);
    // One success is already recorded, so this waits for a second one before the threads are
    // looked at again.
    QVERIFY(SignalingPeer::waitFor(e.loginSuccess, 1));
    QCOMPARE(e.engine->findChildren<QSigThread *>(), threads);
    QVERIFY(threads.first()->isRunning());
}

void TestAgoraSigEngine::loginJoinsCompanyAndReportsMembers()
{
    // The robot joins first, so it stands ahead of the operator in the member list compared below,
    // and it is there to see the operator arrive.
    SignalingPeer robot(perTestLoopbackServer());
    QVERIFY(robot.login(robotAccount, QStringLiteral("t")));
    QVERIFY(robot.join(company));

    Engine e;
    QStringList order;
    bool allOnGuiThread = true;
    // All three handlers write into one list because each spy records only its own signal and
    // cannot tell which signal came before another.
    auto note = [&](const char *what) {
        order << QLatin1String(what);
        allOnGuiThread = allOnGuiThread && QThread::currentThread() == thread();
    };
    connect(e.engine.get(), &AgoraSigEngine::loginSuccess, this, [&] { note("loginSuccess"); });
    connect(e.engine.get(), &AgoraSigEngine::channelJoined, this, [&] { note("channelJoined"); });
    connect(e.engine.get(), &AgoraSigEngine::channelUserList, this, [&] { note("channelUserList"); });

    QVERIFY(e.loginAndJoin());
    QCOMPARE(order, (QStringList{"loginSuccess", "channelJoined", "channelUserList"}));
    QVERIFY(allOnGuiThread);
    QCOMPARE(e.loginSuccess.first(), (QList<QVariant>{0u, 0}));
    QCOMPARE(e.channelJoined.first().at(0).toString(), company);
    const QList<QVariant> members = e.channelUserList.first();
    QCOMPARE(members.at(0).toStringList(), (QStringList{robotAccount, operatorAccount}));
    // The second list runs parallel to the accounts, one "0" for each member.
    QCOMPARE(members.at(1).toStringList(), (QStringList{"0", "0"}));
    QVERIFY(SignalingPeer::waitFor(robot.channelUserJoined));
    QCOMPARE(robot.channelUserJoined.first().at(0).toString(), operatorAccount);
}

void TestAgoraSigEngine::failedLoginJoinsNothing()
{
    // The check returns a login result: 0 lets the account in, anything else is the code
    // loginFailed reports. It has to be set before the login it is meant for.
    LoopbackHub::hub(perTestLoopbackServer().host)->setLoginCheck([](const QString &, const QString &) {
        return int(SignalingClient::LoginRejected);
    });
    Engine e;
    e.engine->login(operatorAccount, company);
    QVERIFY(SignalingPeer::waitFor(e.loginFailed));
    QCOMPARE(e.loginFailed.first().at(0).toInt(), int(SignalingClient::LoginRejected));
    // Counts cannot be negative, so a sum of 0 means that none of the three signals came.
    QCOMPARE(e.loginSuccess.count() + e.channelJoined.count() + e.channelUserList.count(), 0);
}

void TestAgoraSigEngine::presenceEvents()
{
    // The operator joins first this time, so the robot's arrival must be told as an event and
    // cannot already be in the member list.
    Engine e;
    QVERIFY(e.loginAndJoin());
    SignalingPeer robot(perTestLoopbackServer());
    QVERIFY(robot.login(robotAccount, QStringLiteral("t")));
    QVERIFY(robot.join(company));
    QVERIFY(SignalingPeer::waitFor(e.channelUserJoined));
    QCOMPARE(e.channelUserJoined.first(), (QList<QVariant>{robotAccount, 0u}));
    robot->channelLeave(company);
    QVERIFY(SignalingPeer::waitFor(e.channelUserLeaved));
    QCOMPARE(e.channelUserLeaved.first(), (QList<QVariant>{robotAccount, 0u}));
    // Still the one list from the login: arrivals and departures do not make the engine send the
    // list again.
    QCOMPARE(e.channelUserList.count(), 1);
}

// The robot logs in but never joins the company, which shows that messages between two accounts
// need no shared channel.
void TestAgoraSigEngine::peerMessagesBothWays()
{
    Engine e;
    QVERIFY(e.loginAndJoin());
    SignalingPeer robot(perTestLoopbackServer());
    QVERIFY(robot.login(robotAccount, QStringLiteral("t")));

    const QString request = QStringLiteral(R"({"title":"request_robot_status","content":{"id":"R1"}})");
    e.engine->messageInstantSend(robotAccount, request, QStringLiteral("R1"));
    QVERIFY(SignalingPeer::waitFor(robot.messageInstantReceive));
    // The robot's plain client reports sender and text. The engine's own signal, compared further
    // down, puts a 0 of type uint between the two, as the pages expect.
    QCOMPARE(robot.messageInstantReceive.first(), (QList<QVariant>{operatorAccount, request}));
    QVERIFY(SignalingPeer::waitFor(e.messageSendSuccess));
    QCOMPARE(e.messageSendSuccess.first().at(0).toString(), QStringLiteral("R1"));

    // Non-ASCII characters and escaped quotes must arrive exactly as sent; the engine passes the
    // text on without rewriting it.
    const QString reply = QStringLiteral(R"({"title":"response_robot_status","content":{"id":"R1","name":"前台 \"A\""}})");
    robot->messageInstantSend(operatorAccount, reply, QStringLiteral("R2"));
    QVERIFY(SignalingPeer::waitFor(e.messageInstantReceive));
    QCOMPARE(e.messageInstantReceive.first(), (QList<QVariant>{robotAccount, 0u, reply}));
}

void TestAgoraSigEngine::channelBroadcast()
{
    Engine e;
    QVERIFY(e.loginAndJoin());
    SignalingPeer robot(perTestLoopbackServer());
    QVERIFY(robot.login(robotAccount, QStringLiteral("t")));
    // Needed here, unlike for messages between two accounts: the robot broadcasts to a channel it
    // is in. The engine then reports channel, sender, 0 and text, in that order.
    QVERIFY(robot.join(company));
    const QString call = QStringLiteral(R"({"title":"request_call_video","content":{"action":"start"}})");
    robot->messageChannelSend(company, call, QStringLiteral("C1"));
    QVERIFY(SignalingPeer::waitFor(e.messageChannelReceive));
    QCOMPARE(e.messageChannelReceive.first(), (QList<QVariant>{company, robotAccount, 0u, call}));
}

void TestAgoraSigEngine::sendErrors_data()
{
    QTest::addColumn<bool>("robotOnline");
    // An error code the hub is to report for the message, or 0 for none.
    QTest::addColumn<int>("injected");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<int>("ecode");

    QTest::newRow("robot offline") << false << 0 << true << int(SignalingClient::PeerOffline);
    QTest::newRow("service failure") << true << int(SignalingClient::SendTimeout) << true
                                     << int(SignalingClient::SendTimeout);
    // The robot is online in this row, so the failure can only come from the sender's missing
    // login.
    QTest::newRow("not logged in") << true << 0 << false << int(SignalingClient::NotLoggedIn);
}

void TestAgoraSigEngine::sendErrors()
{
    QFETCH(bool, robotOnline);
    QFETCH(int, injected);
    QFETCH(bool, loggedIn);
    QFETCH(int, ecode);

    SignalingPeer robot(perTestLoopbackServer());
    if (robotOnline)
        QVERIFY(robot.login(robotAccount, QStringLiteral("t")));
    LoopbackHub *hub = LoopbackHub::hub(perTestLoopbackServer().host);
    if (injected)
        hub->failMessage(QStringLiteral("E1"), injected);
    if (!loggedIn) {
        // Turns away the operator alone; 0 accepts any other account. It is installed before the
        // engine's login, so that this login is the one that fails.
        hub->setLoginCheck([](const QString &account, const QString &) {
            return account == operatorAccount ? int(SignalingClient::LoginRejected) : 0;
        });
    }
    Engine e;
    e.engine->login(operatorAccount, company);
    // Waits for the outcome the row expects. For the row without a login the send must come after
    // the failure, or it might be made while the login is still open.
    QVERIFY(SignalingPeer::waitFor(loggedIn ? e.loginSuccess : e.loginFailed));

    e.engine->messageInstantSend(robotAccount, QStringLiteral("{}"), QStringLiteral("E1"));
    QVERIFY(SignalingPeer::waitFor(e.messageSendError));
    QCOMPARE(e.messageSendError.first(), (QList<QVariant>{QStringLiteral("E1"), ecode}));
    QCOMPARE(robot.messageInstantReceive.count(), 0);
    // The binding dialog learns "not connected" from the error signal.
    if (ecode == SignalingClient::NotLoggedIn) {
        // The error signal comes in addition to messageSendError, which was checked above for
        // every row. The other failures raise only messageSendError.
        QCOMPARE(e.error.count(), 1);
        QCOMPARE(e.error.first().at(0).toString(), QStringLiteral("messageInstantSend"));
        QCOMPARE(e.error.first().at(1).toInt(), 1003);
    } else {
        QCOMPARE(e.error.count(), 0);
    }
}

void TestAgoraSigEngine::sessionEndedByService_data()
{
    QTest::addColumn<int>("ecode");
    QTest::newRow("connection lost") << int(SignalingClient::LogoutNetwork);
    QTest::newRow("logged in elsewhere") << int(SignalingClient::LogoutTakenOver);
}

void TestAgoraSigEngine::sessionEndedByService()
{
    QFETCH(int, ecode);
    Engine e;
    QVERIFY(e.loginAndJoin());
    // The session is ended from the service's side, without any logout() by the engine, and the
    // reason must reach the pages with its code unchanged.
    LoopbackHub::hub(perTestLoopbackServer().host)->disconnect(operatorAccount, ecode);
    QVERIFY(SignalingPeer::waitFor(e.logouted));
    QCOMPARE(e.logouted.first().at(0).toInt(), ecode);
    // The end of a session is to be told once; a second logouted signal would fail here.
    QCOMPARE(e.logouted.count(), 1);
}

void TestAgoraSigEngine::logoutLeavesCompany()
{
    Engine e;
    QVERIFY(e.loginAndJoin());
    SignalingPeer robot(perTestLoopbackServer());
    QVERIFY(robot.login(robotAccount, QStringLiteral("t")));
    QVERIFY(robot.join(company));
    e.engine->logout();
    QVERIFY(SignalingPeer::waitFor(e.logouted));
    // Read without a wait of its own: the channel is left before the logout, so once logouted has
    // arrived this signal must have arrived too. Swapping the two in the engine would break this
    // line.
    QCOMPARE(e.channelLeaved.first(), (QList<QVariant>{company, int(SignalingClient::Success)}));
    QCOMPARE(e.logouted.first().at(0).toInt(), int(SignalingClient::LogoutByUser));
    QVERIFY(SignalingPeer::waitFor(robot.channelUserLeaved));

    // The account stays; a new login with both arguments comes back.
    QVERIFY(e.loginAndJoin());
    QCOMPARE(e.loginSuccess.count(), 2);
}

void TestAgoraSigEngine::sendFromWorkerThread()
{
    Engine e;
    QVERIFY(e.loginAndJoin());
    SignalingPeer robot(perTestLoopbackServer());
    QVERIFY(robot.login(robotAccount, QStringLiteral("t")));
    // The lambda holds the engine by reference, so the worker must have finished before e goes out
    // of scope; the wait below sees to that.
    std::unique_ptr<QThread> worker(QThread::create([&e] {
        e.engine->messageInstantSend(robotAccount, QStringLiteral("set_map"), QStringLiteral("SYNC1"));
    }));
    worker->start();
    // The test's thread handles no events while it waits here. The send must therefore return
    // without help from this thread, or the 5000 ms run out and the test fails.
    QVERIFY(worker->wait(5000));
    QVERIFY(SignalingPeer::waitFor(robot.messageInstantReceive));
    QCOMPARE(robot.messageInstantReceive.first(), (QList<QVariant>{operatorAccount, QStringLiteral("set_map")}));
    QVERIFY(SignalingPeer::waitFor(e.messageSendSuccess));
    QCOMPARE(e.messageSendSuccess.first().at(0).toString(), QStringLiteral("SYNC1"));
}

// Sends 50 numbered messages in a row without waiting between them. The wait first makes the count
// complete, then the texts, "0" to "49", are compared in order.
void TestAgoraSigEngine::repliesKeepTheirOrder()
{
    Engine e;
    QVERIFY(e.loginAndJoin());
    SignalingPeer robot(perTestLoopbackServer());
    QVERIFY(robot.login(robotAccount, QStringLiteral("t")));
    QStringList sent;
    for (int i = 0; i < 50; ++i) {
        sent << QString::number(i);
        robot->messageInstantSend(operatorAccount, sent.last(), QStringLiteral("O") + sent.last());
    }
    QTRY_COMPARE(e.messageInstantReceive.count(), sent.size());
    QStringList received;
    // Argument 2 is the text; 0 is the sender and 1 the uint.
    for (const QList<QVariant> &call : qAsConst(e.messageInstantReceive))
        received << call.at(2).toString();
    QCOMPARE(received, sent);
}

// Hundreds of events at once (the status replies after a login) must not hold
// the GUI thread for one long turn: timers run between them, and presence
// and messages still come in the order the client reported them.
void TestAgoraSigEngine::burstReachesTheWindowOverSeveralTurnsInOrder()
{
    auto *client = new RecordingClient;
    AgoraSigEngine engine(client);
    engine.login(operatorAccount, company);
    QStringList seen;
    connect(&engine, &AgoraSigEngine::messageInstantReceive, this,
            [&seen](const QString &, uint, const QString &msg) { seen << msg; });
    connect(&engine, &AgoraSigEngine::channelUserLeaved, this,
            [&seen](const QString &account, uint) { seen << QStringLiteral("left:") + account; });
    // With an interval of 0 the timer fires on each pass of the event loop, so every "turn" in the
    // list marks a point at which the GUI thread was free for other work.
    QTimer turns;
    turns.setInterval(0);
    connect(&turns, &QTimer::timeout, this, [&seen] { seen << QStringLiteral("turn"); });

    // Entry 150 is a departure and the other 299 are messages. With two kinds of event in one
    // sequence, handling each kind in order by itself is not enough to pass.
    QStringList sent;
    for (int i = 0; i < 300; ++i)
        sent << (i == 150 ? QStringLiteral("left:") + robotAccount : QString::number(i));
    // All 300 events are emitted in one blocking call. This thread cannot handle any of them
    // meanwhile, so the whole burst is pending when its event loop runs next.
    client->onClientThread([client, sent] {
        for (const QString &event : sent) {
            if (event.startsWith(QLatin1String("left:")))
                emit client->channelUserLeaved(robotAccount);
            else
                emit client->messageInstantReceive(robotAccount, event);
        }
    });
    turns.start();
    QTRY_COMPARE(seen.count(QStringLiteral("299")), 1);

    // Only the stretch from the first message to the last counts, because turns before "0" or
    // after "299" say nothing about the burst. Delivered in one go, the stretch would hold no
    // "turn" at all.
    const int first = seen.indexOf(QStringLiteral("0"));
    QVERIFY(seen.mid(first, seen.indexOf(QStringLiteral("299")) - first).contains(QStringLiteral("turn")));
    QStringList events = seen;
    events.removeAll(QStringLiteral("turn"));
    // Without the turns the list must equal what was emitted, the departure in its place between
    // "149" and "151".
    QCOMPARE(events, sent);
}

namespace {
// At namespace level because a Qt message handler is a plain function and cannot carry a capture.
// The lock is needed as lines arrive from the client's thread as well as from the test's.
QStringList capturedLogs;
QMutex capturedLock;
void captureLog(QtMsgType, const QMessageLogContext &, const QString &text)
{
    QMutexLocker locker(&capturedLock);
    capturedLogs << text;
}
} // namespace

void TestAgoraSigEngine::logsNeverCarrySecrets()
{
    // Turns on every category below "movra", so the check covers the most that can be logged.
    QLoggingCategory::setFilterRules(QStringLiteral("movra.*=true"));
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);

    auto *client = new RecordingClient;
    {
        AgoraSigEngine engine(client);
        engine.login(operatorAccount, company);
        client->onClientThread([client] { emit client->loginSuccess(); });
        const QString bind = QStringLiteral(R"({"title":"request_bound_robot","content":{"id":"B1","pwd":"pa55-w0rd"}})");
        engine.messageInstantSend(robotAccount, bind, QStringLiteral("B1"));
        client->onClientThread([client] {
            emit client->messageInstantReceive(robotAccount,
                                               QStringLiteral(R"({"title":"response_user","content":{"id":"U1","face":"FACEDATA"}})"));
        });
        // The wrapper logs events on the client's thread, inside the calls above.
        const QString token = client->token();
        // The handler and the filter are put back before the first check. A failing QVERIFY leaves
        // the function at once, and later tests would otherwise keep logging into the captured
        // list.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());

        QMutexLocker locker(&capturedLock);
        const QString all = capturedLogs.join(QLatin1Char('\n'));
        capturedLogs.clear();
        // This check and the next show that the send and the receive were logged at all; with an
        // empty log the search below would pass and prove nothing.
        QVERIFY(all.contains(QStringLiteral("B1")));
        QVERIFY(all.contains(QStringLiteral("onMessageInstantReceive")));
        // The token is looked for whole and by its fourth field, the digest, alone, so a line with
        // only that part is found too. On failure just the first four characters are printed.
        for (const QString &secret : {QStringLiteral("pa55-w0rd"), QStringLiteral("FACEDATA"), appCertificate, token,
                                      token.section(QLatin1Char(':'), 3)})
            QVERIFY2(!all.contains(secret), qPrintable(QStringLiteral("logged: ") + secret.left(4)));
    }
}

void TestAgoraSigEngine::messageLogsAreOffByDefaultAndShort()
{
    auto *client = new RecordingClient;
    AgoraSigEngine engine(client);
    engine.login(operatorAccount, company);
    // The login has to be finished before the handler is installed, or its own log lines would
    // count as noise from the messages.
    client->onClientThread([] {});
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    const QString longId(10000, QLatin1Char('A'));
    // 100012 characters: the repeated part and the 12 of the JSON around it.
    const QString longText = QStringLiteral("{\"title\":\"") + QString(100000, QLatin1Char('x')) + QStringLiteral("\"}");
    engine.messageInstantSend(robotAccount, longText, QStringLiteral("QUIET"));
    client->onClientThread([client, longText] { emit client->messageInstantReceive(robotAccount, longText); });
    QStringList quiet;
    {
        // Kept in a local and compared only after the handler is restored; clearing the shared
        // list lets the second half start from nothing.
        QMutexLocker locker(&capturedLock);
        quiet = capturedLogs;
        capturedLogs.clear();
    }

    // Asked for, every line stays short however long the message or its id.
    QLoggingCategory::setFilterRules(QStringLiteral("movra.signaling.messages.debug=true"));
    engine.messageInstantSend(robotAccount, longText, longId);
    client->onClientThread([client, longText] { emit client->messageInstantReceive(robotAccount, longText); });
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);

    QMutexLocker locker(&capturedLock);
    QCOMPARE(quiet, QStringList());
    // One line for the send and one for the receive. Each is held below 200 characters although
    // the text has over 100000 and the id 10000, so both have to be cut.
    QCOMPARE(capturedLogs.size(), 2);
    for (const QString &line : qAsConst(capturedLogs))
        QVERIFY2(line.size() < 200, qPrintable(line.left(200)));
    capturedLogs.clear();
}

void TestAgoraSigEngine::inertWithoutClient()
{
    // A message announced to ignoreMessage must really come, or Qt Test fails the test. The
    // constructor and login() are thus required to report the missing client.
    QTest::ignoreMessage(QtCriticalMsg, "AgoraSigEngine agoraApi: (nullptr)");
    AgoraSigEngine engine(nullptr);
    QSignalSpy any(&engine, &AgoraSigEngine::loginFailed);
    QSignalSpy errors(&engine, &AgoraSigEngine::error);
    QSignalSpy sendErrors(&engine, &AgoraSigEngine::messageSendError);

    QTest::ignoreMessage(QtCriticalMsg, "login agoraApi: (nullptr)");
    engine.login(operatorAccount, company);
    engine.channelJoin(QStringLiteral("Beta"));
    engine.channelLeave(QStringLiteral("Beta"));
    engine.messageInstantSend(robotAccount, QStringLiteral("{}"), QStringLiteral("I1"));
    engine.logout();
    // Delivers signals that might have been queued, so that the zero below means none was raised
    // and not that none has arrived yet.
    QCoreApplication::processEvents();
    QCOMPARE(any.count() + errors.count() + sendErrors.count(), 0);
    // The thread object exists even without a client but has not been started.
    QVERIFY(!engine.findChild<QSigThread *>()->isRunning());
    // The descriptions need no service.
    engine.mapMsg(QStringLiteral("I1"), QStringLiteral("get robot status "));
    QCOMPARE(engine.getMsgType(QStringLiteral("I1")), QStringLiteral("get robot status "));
}

void TestAgoraSigEngine::destructionEndsSession()
{
    SignalingPeer robot(perTestLoopbackServer());
    QVERIFY(robot.login(robotAccount, QStringLiteral("t")));
    QVERIFY(robot.join(company));
    {
        Engine e;
        QVERIFY(e.loginAndJoin());
        // The robot must have seen the operator arrive, so that the departure awaited below is
        // surely the end of this session.
        QVERIFY(SignalingPeer::waitFor(robot.channelUserJoined));
        // Registered just before the block ends, since the message is expected while the engine is
        // being destroyed.
        QTest::ignoreMessage(QtDebugMsg, "~QSigThread");
    }
    QVERIFY(SignalingPeer::waitFor(robot.channelUserLeaved));
    QCOMPARE(robot.channelUserLeaved.first().at(0).toString(), operatorAccount);
    // Leaving the channel alone would not prove that the session is over. A send to the account
    // that now fails with PeerOffline does.
    robot->messageInstantSend(operatorAccount, QStringLiteral("{}"), QStringLiteral("AFTER"));
    QVERIFY(SignalingPeer::waitFor(robot.messageSendError));
    QCOMPARE(robot.messageSendError.first().at(1).toInt(), int(SignalingClient::PeerOffline));
}

// An id that was never recorded, has been removed or has been cleared gives an empty text and not
// an error, and removing an unknown id changes nothing.
void TestAgoraSigEngine::descriptions()
{
    AgoraSigEngine engine(new RecordingClient);
    QCOMPARE(engine.getMsgType(QStringLiteral("NEVER")), QString());
    engine.mapMsg(QStringLiteral("B"), QStringLiteral("get robot status "));
    engine.mapMsg(QStringLiteral("A"), QStringLiteral("Start dancing "));
    QCOMPARE(engine.msgMapSize(), 2);
    QCOMPARE(engine.getMsgType(QStringLiteral("A")), QStringLiteral("Start dancing "));
    engine.removeMsg(QStringLiteral("A"));
    engine.removeMsg(QStringLiteral("NEVER"));
    QCOMPARE(engine.msgMapSize(), 1);
    QCOMPARE(engine.getMsgType(QStringLiteral("A")), QString());
    engine.clearMsgMap();
    QCOMPARE(engine.msgMapSize(), 0);
    QCOMPARE(engine.getMsgType(QStringLiteral("B")), QString());
}

void TestAgoraSigEngine::duplicateDescriptionKeepsFirst()
{
    AgoraSigEngine engine(new RecordingClient);
    engine.mapMsg(QStringLiteral("ID"), QStringLiteral("first "));
    QTest::ignoreMessage(QtWarningMsg, "AgoraSigEngine::mapMsg, has msgID already. \"ID\"");
    engine.mapMsg(QStringLiteral("ID"), QStringLiteral("second "));
    // The first text wins; the second call leaves only the warning and no further entry.
    QCOMPARE(engine.getMsgType(QStringLiteral("ID")), QStringLiteral("first "));
    QCOMPARE(engine.msgMapSize(), 1);
}

void TestAgoraSigEngine::descriptionEndsWithTheOutcome_data()
{
    QTest::addColumn<bool>("robotOnline");
    QTest::newRow("delivered") << true;
    QTest::newRow("failed") << false;
}

void TestAgoraSigEngine::descriptionEndsWithTheOutcome()
{
    QFETCH(bool, robotOnline);
    SignalingPeer robot(perTestLoopbackServer());
    if (robotOnline)
        QVERIFY(robot.login(robotAccount, QStringLiteral("t")));
    Engine e;
    QVERIFY(e.loginAndJoin());
    // What the root window does when a send fails: it reads the description.
    QStringList shown;
    // Reads the description while the failure is being delivered. The entry must still be there at
    // that moment, so the engine may drop it only after this signal has been handled.
    connect(e.engine.get(), &AgoraSigEngine::messageSendError, this,
            [&](const QString &msgID) { shown.append(e.engine->getMsgType(msgID)); });

    e.engine->mapMsg(QStringLiteral("D1"), QStringLiteral("get robot status "));
    // Recorded but never sent, so it has no outcome and has to outlast the other one.
    e.engine->mapMsg(QStringLiteral("KEPT"), QStringLiteral("Start dancing "));
    e.engine->messageInstantSend(robotAccount, QStringLiteral("{}"), QStringLiteral("D1"));
    // Drops from 2 to 1 for a delivered message as well as for a failed one; only the failed one
    // has its description read, as the last check shows.
    QTRY_COMPARE(e.engine->msgMapSize(), 1);
    QCOMPARE(e.engine->getMsgType(QStringLiteral("KEPT")), QStringLiteral("Start dancing "));
    QCOMPARE(shown, robotOnline ? QStringList() : QStringList{QStringLiteral("get robot status ")});
}

void TestAgoraSigEngine::descriptionEndsAfterItsLifetime()
{
    AgoraSigEngine engine(new RecordingClient);
    // Set before the first description is recorded. The value is small next to the 5000 ms allowed
    // below, which leaves room for a slow machine.
    engine.setDescriptionLifetime(100);
    engine.mapMsg(QStringLiteral("A"), QStringLiteral("get robot status "));
    QCOMPARE(engine.msgMapSize(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(engine.msgMapSize(), 0, 5000);
    // And again for one recorded after the first had gone.
    engine.mapMsg(QStringLiteral("B"), QStringLiteral("Start dancing "));
    QCOMPARE(engine.getMsgType(QStringLiteral("B")), QStringLiteral("Start dancing "));
    // The map was empty in between, so this shows that expiry starts again for a later entry and
    // is not done once only.
    QTRY_COMPARE_WITH_TIMEOUT(engine.msgMapSize(), 0, 5000);
}

void TestAgoraSigEngine::interfaceForPages()
{
    // What QML calls and connects to, by exact signature.
    const QMetaObject &meta = AgoraSigEngine::staticMetaObject;
    // The signatures are in Qt's normalized form, without spaces or const references, because
    // indexOfMethod compares exact text. The order is free here, and a signal or a plain slot of
    // the same name is not accepted.
    const char *const invokables[] = {
        "login(QString,QString)", "logout()", "channelJoin(QString)", "channelLeave(QString)",
        "messageInstantSend(QString,QString,QString)", "mapMsg(QString,QString)", "getMsgType(QString)",
        "removeMsg(QString)", "clearMsgMap()", "msgMapSize()", "probeServer()",
    };
    for (const char *signature : invokables) {
        const int index = meta.indexOfMethod(signature);
        QVERIFY2(index >= 0 && meta.method(index).methodType() == QMetaMethod::Method, signature);
    }
    // The order counts in this list: it must follow the declarations in the class. The trailing
    // underscore avoids Qt's macro named signals.
    const char *const signals_[] = {
        "reconnecting(uint)", "reconnected(int)", "loginSuccess(uint,int)", "logouted(int)", "loginFailed(int)",
        "channelJoined(QString)", "channelJoinFailed(QString,int)", "channelLeaved(QString,int)",
        "channelUserJoined(QString,uint)", "channelUserLeaved(QString,uint)",
        "channelUserList(QStringList,QStringList)", "channelQueryUserNumResult(QString,int,int)",
        "channelAttrUpdated(QString,QString,QString,QString)", "inviteReceived(QString,QString,uint,QString)",
        "inviteReceivedByPeer(QString,QString,uint)", "inviteAcceptedByPeer(QString,QString,uint)",
        "inviteAcceptedByPeer(QString,QString,uint,QString)", "inviteRefusedByPeer(QString,QString,uint,QString)",
        "inviteFailed(QString,QString,uint,int)", "inviteFailed(QString,QString,uint,int,QString)",
        "inviteEndByPeer(QString,QString,uint)", "inviteEndByPeer(QString,QString,uint,QString)",
        "inviteEndByMyself(QString,QString,uint)", "inviteMsg(QString,QString,uint,QString,QString,QString)",
        "messageSendError(QString,int)", "messageSendSuccess(QString)", "messageAppReceived(QString)",
        "messageInstantReceive(QString,uint,QString)", "messageChannelReceive(QString,QString,uint,QString)",
        "log(QString)", "invokeRet(QString,QString,QString)", "msg(QString,QString,QString)",
        "userAttrResult(QString,QString,QString)", "userAttrAllResult(QString,QString)",
        "error(QString,int,QString)", "queryUserStatusResult(QString,QString)", "dbg(QString,QString)",
        "serverProbed(bool)",
    };
    int previous = -1;
    for (const char *signature : signals_) {
        const int index = meta.indexOfSignal(signature);
        // One test for two faults: an unknown signature gives -1, which is never above previous,
        // and a signal declared in another order gives an index that does not rise.
        QVERIFY2(index > previous, signature);
        previous = index;
    }
    // Signals stand first among a class's own methods, starting at methodOffset(). With 38 entries
    // the last must sit at offset + 37; a signal added between two listed ones moves it to offset
    // + 38, and the comparison fails until the list has it too.
    QCOMPARE(previous - meta.methodOffset() + 1, int(std::size(signals_)));
}

QTEST_GUILESS_MAIN(TestAgoraSigEngine)
#include "tst_agorasigengine.moc"
