#include "movradbadm.h"
#include "movratranslator.h"
#include "qmovractrlapp.h"
#include "servicepublisher.h"

#include <QFont>
#include <QQmlApplicationEngine>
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

    QFont font;
    font.setPointSize(14);
    font.setFamily(QStringLiteral("PingFangSC-Regular"));
    QApplication::setFont(font);
    MovraTranslator::getInstance()->installTranslator(MovraDBAdm::getInstance()->getAppLanguage());

    ServicePublisher::registerTypes();

    // The engine, and every QML object with it, ends before the services it uses.
    auto engine = std::make_unique<QQmlApplicationEngine>();
    ServicePublisher::publish(engine.get(), &app);
    engine->load(QUrl(QStringLiteral("qrc:/ui/main")));
    if (engine->rootObjects().isEmpty())
        return 1;

    const int result = app.exec();
    engine.reset();
    return result;
}
