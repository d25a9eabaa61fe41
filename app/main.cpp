#include "installationsettings.h"
#include "movradbadm.h"
#include "movratranslator.h"
#include "qmovractrlapp.h"
#include "quitsignalnotifier.h"
#include "servicepublisher.h"

#include <QFont>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>
#include <memory>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);

    // A second start only wakes the running instance; one that got no answer
    // has said so and fails.
    QMovraCtrlApp app(argc, argv);
    if (app.isRunning())
        return app.wakeUpDelivered() ? 0 : 1;

    // A logout, Ctrl+C or a closed terminal ends the application as its
    // window's close does; before the window exists nothing needs keeping.
    QuitSignalNotifier quitSignals;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QObject::connect(&quitSignals, &QuitSignalNotifier::quitRequested, &app, [&engine] {
        auto *window = engine && !engine->rootObjects().isEmpty()
                           ? qobject_cast<QQuickWindow *>(engine->rootObjects().constFirst())
                           : nullptr;
        if (window)
            window->close();
        else
            QCoreApplication::quit();
    });

    // Settings that other users can change are not used; the log has said why,
    // and an operator who started the app from a menu sees no log.
    const QString settingsRefusal = InstallationSettings::getInstance()->refusal();
    if (!settingsRefusal.isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Movra"), settingsRefusal);
        return 1;
    }

    QFont font;
    font.setPointSize(14);
    font.setFamily(QStringLiteral("PingFangSC-Regular"));
    QApplication::setFont(font);
    MovraTranslator::getInstance()->installTranslator(MovraDBAdm::getInstance()->getAppLanguage());

    ServicePublisher::registerTypes();

    // The engine, and every QML object with it, ends before the services it uses.
    engine = std::make_unique<QQmlApplicationEngine>();
    ServicePublisher::publish(engine.get(), &app);
    engine->load(QUrl(QStringLiteral("qrc:/ui/main")));
    if (engine->rootObjects().isEmpty())
        return 1;

    const int result = app.exec();
    engine.reset();
    return result;
}
