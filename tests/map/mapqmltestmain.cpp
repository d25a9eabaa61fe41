/*
 * Runs Qt Quick tests against the application's own services. main() registers the QML types and
 * passes a setup object to the runner, which calls qmlEngineAvailable() with the engine so that
 * the services and mapPackages are there when the tests load.
 */
#include "qmlmappackages.h"
#include "qmovractrlapp.h"
#include "servicepublisher.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

class MapQmlTestSetup : public QObject
{
    Q_OBJECT

public:
    explicit MapQmlTestSetup(QMovraCtrlApp *app) : m_app(app) {}

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        ServicePublisher::publish(engine, m_app);
        engine->rootContext()->setContextProperty(QStringLiteral("mapPackages"), &m_packages);
    }

private:
    QMovraCtrlApp *m_app = nullptr;
    QmlMapPackages m_packages;
};

// The services need the application object, which QUICK_TEST_MAIN_WITH_SETUP
// would replace by a plain QGuiApplication.
int main(int argc, char **argv)
{
    QMovraCtrlApp app(argc, argv);
    if (app.isRunning()) {
        qCritical("tst_map_qml: another instance holds this test home");
        return 1;
    }
    ServicePublisher::registerTypes();
    // Declared after app, so it is destroyed first and its borrowed pointer stays valid.
    MapQmlTestSetup setup(&app);
    return quick_test_main_with_setup(argc, argv, "tst_map_qml", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "mapqmltestmain.moc"
