// movra-bench-sync: 50 simulated robots, each sent nine sync items at once (a
// map, a user, a greeting, an advert, a timer with that advert, questions and
// answers and three media files) through the robot picker of the real root
// window, with robots that answer after a delay and fetch what they are told
// from the local object store. Printed: the time until every item ended, the
// items that failed (every robot answers, so any failure is a spurious
// time-out), whether each distinct file went up once, and the longest stall
// of the GUI thread after the picker's first hashing. The program makes its
// own data home and settings (loopback messaging); it needs an X display.
#include "benchhome.h"
#include "benchreport.h"
#include "movradbadm.h"
#include "movratranslator.h"
#include "qmlobjectstoresim.h"
#include "qmlrestsim.h"
#include "qmlrobotsim.h"
#include "qmovractrlapp.h"
#include "servicepublisher.h"

#include <QCommandLineParser>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTemporaryDir>

#include <memory>

namespace {

// What the QML measures, printed as the other benchmarks print.
class Report : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void figure(const QString &name, const QString &value, const QString &goal, int met)
    {
        BenchReport::figure(name, value, goal, met);
    }
    Q_INVOKABLE void failure(const QString &name, const QString &why) { BenchReport::failure(name, why); }
};

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    if (!prepareBenchHome(home)) {
        BenchReport::failure(QStringLiteral("movra-bench-sync"), QStringLiteral("no data home"));
        return 1;
    }
    QMovraCtrlApp app(argc, argv);
    if (app.isRunning()) {
        BenchReport::failure(QStringLiteral("movra-bench-sync"), QStringLiteral("another instance holds this home"));
        return 1;
    }
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption robots(QStringLiteral("robots"), QStringLiteral("Simulated robots (50)."),
                                    QStringLiteral("n"), QStringLiteral("50"));
    const QCommandLineOption delay(QStringLiteral("reply-delay"), QStringLiteral("Robots answer after this many ms (500)."),
                                   QStringLiteral("ms"), QStringLiteral("500"));
    parser.addOptions({robots, delay});
    parser.process(app);

    MovraTranslator::getInstance()->installTranslator(MovraDBAdm::getInstance()->getAppLanguage());
    ServicePublisher::registerTypes();
    qmlRegisterType<QmlRobotSim>("MovraTest", 1, 0, "RobotSim");
    qmlRegisterType<QmlObjectStoreSim>("MovraTest", 1, 0, "ObjectStoreSim");
    qmlRegisterType<QmlRestSim>("MovraTest", 1, 0, "RestSim");

    Report report;
    int result = 1;
    {
        QQmlApplicationEngine engine;
        ServicePublisher::publish(&engine, &app);
        engine.rootContext()->setContextProperty(QStringLiteral("benchReport"), &report);
        engine.rootContext()->setContextProperty(QStringLiteral("benchRobots"), parser.value(robots).toInt());
        engine.rootContext()->setContextProperty(QStringLiteral("benchReplyDelay"), parser.value(delay).toInt());
        engine.load(QUrl::fromLocalFile(QStringLiteral(MOVRA_BENCH_SYNC_QML)));
        if (!engine.rootObjects().isEmpty())
            result = app.exec();
    }
    return result;
}

#include "syncbench.moc"
