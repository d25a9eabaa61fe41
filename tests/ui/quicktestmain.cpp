#include "movradbadm.h"
#include "movratranslator.h"
#include "qmlloopbackhubcontrol.h"
#include "qmlrestsim.h"
#include "qmlrobotsim.h"
#include "qmovractrlapp.h"
#include "servicepublisher.h"

#include <QQmlEngine>
#include <QtQuickTest>

// Gives every test document's engine the service objects that the pages see.
class QmlTestSetup : public QObject
{
    Q_OBJECT

public:
    explicit QmlTestSetup(QMovraCtrlApp *app) : m_app(app) {}

public slots:
    void qmlEngineAvailable(QQmlEngine *engine) { ServicePublisher::publish(engine, m_app); }

private:
    QMovraCtrlApp *m_app = nullptr;
};

// Written out instead of QUICK_TEST_MAIN_WITH_SETUP: the services need the
// application object, which the macro would replace by a plain QGuiApplication.
int main(int argc, char **argv)
{
    QMovraCtrlApp app(argc, argv);
    if (app.isRunning()) {
        qCritical("tst_qml: another instance holds this test home");
        return 1;
    }
    // The same start as the application: stored language, then the QML types.
    MovraTranslator::getInstance()->installTranslator(MovraDBAdm::getInstance()->getAppLanguage());
    ServicePublisher::registerTypes();
    // Test peers, for the tests only.
    qmlRegisterType<QmlRobotSim>("MovraTest", 1, 0, "RobotSim");
    qmlRegisterType<QmlRestSim>("MovraTest", 1, 0, "RestSim");
    qmlRegisterType<QmlLoopbackHubControl>("MovraTest", 1, 0, "LoopbackHubControl");

    QmlTestSetup setup(&app);
    return quick_test_main_with_setup(argc, argv, "tst_qml", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "quicktestmain.moc"
