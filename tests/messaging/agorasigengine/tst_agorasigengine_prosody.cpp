// The wrapper as the application gets it (getInstance, installation settings)
// against a private Prosody: the token it builds is the one the server accepts.
#include "agorasigengine.h"
#include "installationsettings.h"
#include "prosodyfixture.h"
#include "queuedspy.h"
#include "signalingclient.h"
#include "signalingpeer.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString operatorAccount = QStringLiteral("PC_0A1B2C3D4E5F60718293A4B5C6D7E8F9");
const QString robotAccount = QStringLiteral("Movra.01.a1b2c3d4e5f6");
const QString company = QStringLiteral("Acme Robotics");
} // namespace

// One server and one settings file serve all the tests, and Qt Test runs the slots in the order
// they are declared. wrongCertificateIsRefused() overwrites the certificate in those settings and
// does not put it back, so it has to stay last.
class TestAgoraSigEngineProsody : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void operatorMeetsRobotInCompany();
    void sendToOfflineRobotFails();
    void wrongCertificateIsRefused();

private:
    QString settingsPath() const { return m_dir.filePath(QStringLiteral("installation.ini")); }

    ProsodyFixture m_server;
    QTemporaryDir  m_dir;
};

// The steps depend on each other: the fixture writes the settings once the server runs, and the
// path goes into the environment before this file's first getInstance() call. A failed check here
// makes Qt Test skip the other tests.
void TestAgoraSigEngineProsody::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    QVERIFY(m_dir.isValid());
    QVERIFY(m_server.writeInstallationSettings(settingsPath()));
    qputenv("MOVRA_SETTINGS", settingsPath().toLocal8Bit());
    InstallationSettings::getInstance()->reload();
}

void TestAgoraSigEngineProsody::operatorMeetsRobotInCompany()
{
    // The robot joins first, so the member list the engine gets after its login already holds both
    // accounts.
    SignalingPeer robot(m_server.server());
    QVERIFY(robot.login(robotAccount, m_server.token(robotAccount)));
    QVERIFY(robot.join(company));

    AgoraSigEngine *engine = AgoraSigEngine::getInstance();
    // The spies are connected before login(), so no signal that follows from it can be missed.
    QueuedSpy members(engine, &AgoraSigEngine::channelUserList);
    QueuedSpy received(engine, &AgoraSigEngine::messageInstantReceive);
    QueuedSpy left(engine, &AgoraSigEngine::channelUserLeaved);
    engine->login(operatorAccount, company);
    QVERIFY(SignalingPeer::waitFor(members));
    QStringList accounts = members.first().at(0).toStringList();
    // The order of the member list is not part of the test. Sorted, "Movra..." comes before
    // "PC_...", which is the order expected below.
    accounts.sort();
    QCOMPARE(accounts, (QStringList{robotAccount, operatorAccount}));

    // The robot answers the status request with the id it was given.
    engine->messageInstantSend(robotAccount, QStringLiteral(R"({"title":"request_robot_status","content":{"id":"S1"}})"),
                               QStringLiteral("S1"));
    QVERIFY(SignalingPeer::waitFor(robot.messageInstantReceive));
    QCOMPARE(robot.messageInstantReceive.first().at(0).toString(), operatorAccount);
    const QString reply = QStringLiteral(R"({"title":"response_robot_status","content":{"id":"S1","result":"unlocked"}})");
    robot->messageInstantSend(operatorAccount, reply, QStringLiteral("S2"));
    QVERIFY(SignalingPeer::waitFor(received));
    QCOMPARE(received.first(), (QList<QVariant>{robotAccount, 0u, reply}));

    robot->logout();
    QVERIFY(SignalingPeer::waitFor(left));
    QCOMPARE(left.first(), (QList<QVariant>{robotAccount, 0u}));
}

void TestAgoraSigEngineProsody::sendToOfflineRobotFails()
{
    AgoraSigEngine *engine = AgoraSigEngine::getInstance();
    QueuedSpy loggedIn(engine, &AgoraSigEngine::loginSuccess);
    QueuedSpy failed(engine, &AgoraSigEngine::messageSendError);
    engine->login(operatorAccount, company);
    // The message goes out only after the login succeeded, so the failure below concerns the
    // absent robot and not the sender's own state.
    QVERIFY(SignalingPeer::waitFor(loggedIn));
    engine->messageInstantSend(QStringLiteral("Movra.01.ffffffffffff"), QStringLiteral("{}"), QStringLiteral("OFF1"));
    QVERIFY(SignalingPeer::waitFor(failed));
    // The error carries the id passed to messageInstantSend(), which ties it to that message.
    QCOMPARE(failed.first(), (QList<QVariant>{QStringLiteral("OFF1"), int(SignalingClient::PeerOffline)}));
}

void TestAgoraSigEngineProsody::wrongCertificateIsRefused()
{
    {
        // The inner scope matters: QSettings writes its changes to the file when it is destroyed,
        // and reload() must find the new certificate there.
        QSettings ini(settingsPath(), QSettings::IniFormat);
        ini.setValue(QLatin1String(InstallationSettings::MediaAppCertificate), QString(32, QLatin1Char('0')));
    }
    InstallationSettings::getInstance()->reload();
    AgoraSigEngine *engine = AgoraSigEngine::getInstance();
    QueuedSpy failed(engine, &AgoraSigEngine::loginFailed);
    engine->login(operatorAccount, company);
    QVERIFY(SignalingPeer::waitFor(failed));
    QCOMPARE(failed.first().at(0).toInt(), int(SignalingClient::LoginRejected));
}

QTEST_GUILESS_MAIN(TestAgoraSigEngineProsody)
#include "tst_agorasigengine_prosody.moc"
