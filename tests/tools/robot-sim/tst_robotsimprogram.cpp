// The movra-robot-sim program against a private Prosody: it logs its robots
// in, says "ready", and an operator logged in through the application's
// signaling wrapper gets its answers.
#include "agorasigengine.h"
#include "installationsettings.h"
#include "prosodyfixture.h"
#include "queuedspy.h"
#include "signalingpeer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString operatorAccount = QStringLiteral("PC_0A1B2C3D4E5F60718293A4B5C6D7E8F9");
const QString robotAccount = QStringLiteral("Movra.01.a1b2c3d4e5f6");
const QString company = QStringLiteral("AcmeRobotics");
} // namespace

class TestRobotSimProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void commandRoundTrip();

private:
    QString send(const QString &title, const QJsonObject &fields);
    QJsonObject replyTo(const QString &id);

    ProsodyFixture m_server;
    QTemporaryDir  m_dir;
    QProcess       m_robots;
    std::unique_ptr<QueuedSpy> m_received;
    int            m_count = 0;
};

void TestRobotSimProgram::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    QVERIFY(m_dir.isValid());
    const QString settings = m_dir.filePath(QStringLiteral("installation.ini"));
    QVERIFY(m_server.writeInstallationSettings(settings));
    qputenv("MOVRA_SETTINGS", settings.toLocal8Bit());
    InstallationSettings::getInstance()->reload();

    // The kernel ends the robots with this test program, whatever happens to it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MOVRA_SETTINGS"), settings);
    m_robots.setProcessEnvironment(env);
    QSignalSpy output(&m_robots, &QProcess::readyReadStandardOutput);
    m_robots.start(QStringLiteral("setpriv"),
                   {QStringLiteral("--pdeathsig"), QStringLiteral("KILL"), QStringLiteral("--"),
                    QStringLiteral(MOVRA_ROBOT_SIM),
                    QStringLiteral("--server"), QStringLiteral("127.0.0.1:%1").arg(m_server.port()),
                    QStringLiteral("--domain"), ProsodyFixture::domain(),
                    QStringLiteral("--company"), company,
                    QStringLiteral("--robot"), robotAccount + QStringLiteral(":secret:Lobby")});
    QVERIFY(m_robots.waitForStarted(5000));
    QByteArray said;
    while (!said.contains("ready\n") && output.wait(10000))
        said += m_robots.readAllStandardOutput();
    QVERIFY2(said.contains("ready\n"), m_robots.readAllStandardError().constData());
}

void TestRobotSimProgram::cleanupTestCase()
{
    m_robots.kill();
    m_robots.waitForFinished(5000);
}

QString TestRobotSimProgram::send(const QString &title, const QJsonObject &fields)
{
    const QString id = QStringLiteral("ROUNDTRIP%1").arg(++m_count);
    QJsonObject content = fields;
    content.insert(QStringLiteral("id"), id);
    content.insert(QStringLiteral("timestamp"), double(QDateTime::currentMSecsSinceEpoch()));
    content.insert(QStringLiteral("account"), operatorAccount);
    const QJsonObject message{{QStringLiteral("title"), title}, {QStringLiteral("content"), content}};
    AgoraSigEngine::getInstance()->messageInstantSend(robotAccount, QString::fromUtf8(QJsonDocument(message).toJson()), id);
    return id;
}

QJsonObject TestRobotSimProgram::replyTo(const QString &id)
{
    QJsonObject found;
    const bool came = QTest::qWaitFor([&] {
        for (const QList<QVariant> &args : qAsConst(*m_received)) {
            const QJsonObject message = QJsonDocument::fromJson(args.at(2).toString().toUtf8()).object();
            if (args.at(0).toString() == robotAccount
                && message.value(QLatin1String("content")).toObject().value(QLatin1String("id")).toString() == id) {
                found = message;
                return true;
            }
        }
        return false;
    }, 10000);
    if (!came)
        qWarning("replyTo: no reply to %s", qPrintable(id));
    return found;
}

void TestRobotSimProgram::commandRoundTrip()
{
    AgoraSigEngine *engine = AgoraSigEngine::getInstance();
    QueuedSpy members(engine, &AgoraSigEngine::channelUserList);
    m_received = std::make_unique<QueuedSpy>(engine, &AgoraSigEngine::messageInstantReceive);
    engine->login(operatorAccount, company);
    QVERIFY(SignalingPeer::waitFor(members, 0, 10000));
    QVERIFY(members.first().at(0).toStringList().contains(robotAccount));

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
}

QTEST_GUILESS_MAIN(TestRobotSimProgram)
#include "tst_robotsimprogram.moc"
