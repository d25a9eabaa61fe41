// The window's signaling session with the real messaging backend and the
// real reachability check, against a private Prosody that goes away and comes
// back, while the reachability host cannot be resolved.
#include "agorasigengine.h"
#include "installationsettings.h"
#include "movrahttpadm.h"
#include "prosodyfixture.h"
#include "qmovractrlapp.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestSignalingSessionProsody : public QObject
{
    Q_OBJECT

public:
    explicit TestSignalingSessionProsody(QMovraCtrlApp *app) : m_app(app) {}

private slots:
    void initTestCase();
    void serverBackAfterOutageLogsInSoon();
    void serverBackIsLoggedInWithinSeconds_data();
    void serverBackIsLoggedInWithinSeconds();

private:
    QMovraCtrlApp *m_app;
    ProsodyFixture m_server;
    QTemporaryDir  m_dir;
    QQmlEngine     m_engine;
};

void TestSignalingSessionProsody::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    QVERIFY(m_dir.isValid());
    const QString settings = m_dir.filePath(QStringLiteral("installation.ini"));
    QVERIFY(m_server.writeInstallationSettings(settings));
    {
        // Reserved: it never resolves, as when the resolver has no network to ask.
        QSettings ini(settings, QSettings::IniFormat);
        ini.setValue(QLatin1String(InstallationSettings::ReachabilityHost), QStringLiteral("movra-probe.invalid"));
    }
    qputenv("MOVRA_SETTINGS", settings.toLocal8Bit());
    InstallationSettings::getInstance()->reload();

    QQmlContext *context = m_engine.rootContext();
    context->setContextProperty(QStringLiteral("movraApp"), m_app);
    context->setContextProperty(QStringLiteral("movraHttpAdm"), MovraHttpAdm::getInstance());
    context->setContextProperty(QStringLiteral("agoraSigEngine"), AgoraSigEngine::getInstance());
}

void TestSignalingSessionProsody::serverBackAfterOutageLogsInSoon()
{
    QQmlComponent component(&m_engine);
    // Waits shortened for the test; the network check keeps its pace.
    component.setData("import QtQuick 2.12\nimport \"qrc:/ui/common\"\n"
                      "SignalingSession { networkCheckInterval: 100; reloginFirstDelay: 100; reloginLastDelay: 800 }",
                      QUrl(QStringLiteral("qrc:/ui/tst_signalingsession.qml")));
    const std::unique_ptr<QObject> session(component.create());
    QVERIFY2(session, qPrintable(component.errorString()));
    session->setProperty("userName", QStringLiteral("PC_0A1B2C3D4E5F60718293A4B5C6D7E8F9"));
    session->setProperty("userCompany", QStringLiteral("Outage Co"));
    QSignalSpy succeeded(session.get(), SIGNAL(succeeded()));
    QSignalSpy failed(session.get(), SIGNAL(failed(int)));
    QSignalSpy probes(m_app, &QMovraCtrlApp::networkStatus);

    QVERIFY(QMetaObject::invokeMethod(session.get(), "login"));
    QVERIFY(succeeded.wait(10000));

    // The server is gone for several attempts, and the check finds no network.
    m_server.stop();
    QTRY_VERIFY_WITH_TIMEOUT(failed.count() >= 3, 20000);
    QVERIFY(!session->property("loggedIn").toBool());
    for (const QList<QVariant> &probe : qAsConst(probes))
        QCOMPARE(probe.at(0).toBool(), false);

    succeeded.clear();
    QVERIFY2(m_server.restart(), qPrintable(m_server.errorString()));
    // The longest pause, and time to log in.
    QTRY_COMPARE_WITH_TIMEOUT(succeeded.count(), 1, 800 + 5000);
    QVERIFY(session->property("loggedIn").toBool());
}

void TestSignalingSessionProsody::serverBackIsLoggedInWithinSeconds_data()
{
    QTest::addColumn<int>("outageMs");
    QTest::newRow("45 s outage") << 45000;
    QTest::newRow("3 min outage") << 180000;
}

// The session's own schedule, as the application runs it: however long the
// server was away, the operator is back soon after it returns.
void TestSignalingSessionProsody::serverBackIsLoggedInWithinSeconds()
{
    QFETCH(int, outageMs);
    constexpr qint64 backWithinMs = 3000;
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick 2.12\nimport \"qrc:/ui/common\"\nSignalingSession {}",
                      QUrl(QStringLiteral("qrc:/ui/tst_signalingsession.qml")));
    const std::unique_ptr<QObject> session(component.create());
    QVERIFY2(session, qPrintable(component.errorString()));
    session->setProperty("userName", QStringLiteral("PC_1A1B2C3D4E5F60718293A4B5C6D7E8F9"));
    session->setProperty("userCompany", QStringLiteral("Outage Co"));
    QSignalSpy succeeded(session.get(), SIGNAL(succeeded()));
    QSignalSpy failed(session.get(), SIGNAL(failed(int)));
    QVERIFY(QMetaObject::invokeMethod(session.get(), "login"));
    QVERIFY(succeeded.wait(10000));

    // The outage itself is what is tested: the server stays away this long.
    m_server.stop();
    QTimer outage;
    outage.setSingleShot(true);
    QSignalSpy outageOver(&outage, &QTimer::timeout);
    outage.start(outageMs);
    QVERIFY(outageOver.wait(outageMs + 60000));
    QVERIFY(!failed.isEmpty());
    QVERIFY(!session->property("loggedIn").toBool());

    succeeded.clear();
    QVERIFY2(m_server.restart(), qPrintable(m_server.errorString()));
    // Measured from the server's word that it listens; a login that came
    // while the fixture was still reading its log counts as at once.
    QElapsedTimer back;
    back.start();
    // Longer than the longest pause there can be, so that a slow return is measured.
    QVERIFY(!succeeded.isEmpty() || succeeded.wait(70000));
    const qint64 delayMs = back.elapsed();
    qInfo("logged in again %lld ms after the server came back from a %d s outage", delayMs, outageMs / 1000);
    QVERIFY2(delayMs <= backWithinMs, qPrintable(QString::number(delayMs)));
}

int main(int argc, char **argv)
{
    QMovraCtrlApp app(argc, argv);
    TestSignalingSessionProsody test(&app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_signalingsession_prosody.moc"
