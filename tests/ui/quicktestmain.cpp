#include "movradbadm.h"
#include "movrataskmanager.h"
#include "movratranslator.h"
#include "qmldatabaselock.h"
#include "qmlfileserver.h"
#include "qmlhostiledata.h"
#include "qmlloopbackhubcontrol.h"
#include "qmlmappackages.h"
#include "qmlmediarobot.h"
#include "qmlobjectstoresim.h"
#include "qmlqaworkbooks.h"
#include "qmlrestsim.h"
#include "qmlrobotsim.h"
#include "qmovractrlapp.h"
#include "servicepublisher.h"
#include "yoxemotion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlContext>
#include <QThread>
#include <QQmlError>
#include <QRegularExpression>
#include <QStringList>
#include <QtQuickTest>

#include <unistd.h>

#include <cstdio>
#include <memory>

// A test run fails on any script error or binding warning of the QML it ran,
// even when no test checked what the broken line would have made. The
// engine's own warning signal is read: the test log's message handler keeps
// messages to itself while the tests run.
namespace QmlFaults {

QStringList seen;

bool isFault(const QString &warning)
{
    static const QRegularExpression pattern(QStringLiteral(
        "TypeError|ReferenceError|Unable to assign|Binding loop|is not a function|Cannot read property"
        "|^(qrc:/|file:///)\\S+\\.(qml|js):\\d+"));
    // An image item's own report of a picture (or a map) refused past its
    // bound, as the product means to log it.
    static const QRegularExpression refusal(QStringLiteral(
        "QML Image: (Decoding the picture would hold more than \\d+ bytes|A side passes maxSide of \\d+)$"));
    return pattern.match(warning).hasMatch() && !refusal.match(warning).hasMatch();
}

void watch(QQmlEngine *engine)
{
    QObject::connect(engine, &QQmlEngine::warnings, [](const QList<QQmlError> &warnings) {
        for (const QQmlError &warning : warnings) {
            if (isFault(warning.toString()))
                seen.append(warning.toString());
        }
    });
}

int report()
{
    for (const QString &line : qAsConst(seen))
        std::fprintf(stderr, "QML fault: %s\n", qPrintable(line));
    return seen.isEmpty() ? 0 : 1;
}

} // namespace QmlFaults

// The test log names the running test in every line, from state that the GUI
// thread changes between tests and data rows; a line logged on another thread
// (the HTTP client's, the media layer's) at that moment read freed memory.
// Such lines are handed to the GUI thread and written there.
namespace ThreadLines {

QtMessageHandler testLog = nullptr;

void relay(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (type == QtFatalMsg || !app || QThread::currentThread() == app->thread()) {
        testLog(type, context, message);
        return;
    }
    const QByteArray file(context.file), function(context.function), category(context.category);
    const int line = context.line;
    QMetaObject::invokeMethod(app, [=] {
        testLog(type, QMessageLogContext(file.constData(), line, function.constData(), category.constData()), message);
    }, Qt::QueuedConnection);
}

// The test log installs its handler when the first test case starts; starting
// it here, before any test ran, lets the relay sit in front of it.
void install(QQmlEngine *engine)
{
    if (testLog)
        return;
    QQmlComponent component(engine);
    component.setData("import QtTest 1.2\nTestResult {}\n", QUrl());
    const std::unique_ptr<QObject> result(component.create());
    if (!result || !QMetaObject::invokeMethod(result.get(), "startLogging"))
        qFatal("tst_qml: cannot start the test log");
    testLog = qInstallMessageHandler(relay);
}

} // namespace ThreadLines

// cpuClock.windowThreadsMs(): the CPU time that the GUI thread and the scene
// graph's render thread have used, in ms; windowThreadsRunQueueMs(): how
// long those threads waited for a CPU. Tests that bound the work of a step read these
// instead of the wall clock alone, which other processes' load stretches.
class CpuClock : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE double windowThreadsMs() const
    {
        double ticks = 0;
        forWindowThreads(false, [&ticks](const QString &task) {
            QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
            if (!stat.open(QIODevice::ReadOnly))
                return;
            // pid (comm) state ...: utime and stime are the 12th and 13th fields after comm.
            const QString line = QString::fromUtf8(stat.readAll());
            const QStringList fields = line.mid(line.lastIndexOf(QLatin1Char(')')) + 2).split(QLatin1Char(' '));
            if (fields.size() > 12)
                ticks += fields.at(11).toDouble() + fields.at(12).toDouble();
        });
        return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
    }

    // How long the window's threads have waited, runnable, for a CPU (ms):
    // time that other processes' load took from them, not their own work or
    // waits. The GUI thread waits for the render thread at each frame, and
    // the render thread for the software rasteriser's threads, so their waits
    // hold the GUI thread too. None of them draws while the GUI thread is
    // blocked, so a blocking wait is never taken for load.
    Q_INVOKABLE double windowThreadsRunQueueMs() const
    {
        double ns = 0;
        forWindowThreads(true, [&ns](const QString &task) {
            QFile stat(QStringLiteral("/proc/self/task/%1/schedstat").arg(task));
            if (stat.open(QIODevice::ReadOnly))
                ns += stat.readAll().split(' ').value(1).toDouble();
        });
        return ns / 1e6;
    }

private:
    // Calls visit with the task id of the GUI thread and of the render thread,
    // and with the rasteriser's threads when asked.
    template<typename Visit>
    static void forWindowThreads(bool withRasteriser, Visit visit)
    {
        const QString tasks = QStringLiteral("/proc/self/task");
        const QString gui = QString::number(QCoreApplication::applicationPid());
        for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(tasks + QLatin1Char('/') + task + QStringLiteral("/comm"));
            const QByteArray name = comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
            if (task == gui || name == "QSGRenderThread" || (withRasteriser && name.startsWith("llvmpipe")))
                visit(task);
        }
    }
};

// processMemory: resident and peak resident memory of this process in MiB,
// and a reset of the peak (/proc/self/clear_refs), for benchmarks that say
// how much memory a case added.
class ProcessMemory : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE double residentMiB() const { return field("VmRSS:"); }
    Q_INVOKABLE double peakMiB() const { return field("VmHWM:"); }
    Q_INVOKABLE bool resetPeak() const
    {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
    }

private:
    static double field(const char *name)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith(name))
                return line.mid(int(qstrlen(name))).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
        return 0;
    }
};

// contentTasks: the content task thread as the application's end meets it.
// hold() keeps the next job waiting, where a long job would be busy, until
// release(); jobWaits() tells when a job has come that far (its thread sleeps
// on a lock); shutdown() is what the end of the application asks of the thread.
class ContentTasks : public QObject
{
    Q_OBJECT

public:
    ~ContentTasks() override { release(); }

    Q_INVOKABLE void hold()
    {
        if (!m_held)
            YoxEmotion::mutex.lock();
        m_held = true;
    }
    Q_INVOKABLE void release()
    {
        if (m_held)
            YoxEmotion::mutex.unlock();
        m_held = false;
    }
    Q_INVOKABLE bool jobWaits() const
    {
        const QString tasks = QStringLiteral("/proc/self/task");
        for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(tasks + QLatin1Char('/') + task + QStringLiteral("/comm"));
            QFile wchan(tasks + QLatin1Char('/') + task + QStringLiteral("/wchan"));
            if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "content tasks"
                && wchan.open(QIODevice::ReadOnly) && wchan.readAll().startsWith("futex"))
                return true;
        }
        return false;
    }
    Q_INVOKABLE void shutdown() { MovraTaskManager::getInstance()->shutdown(); }

private:
    bool m_held = false;
};

// Gives every test document's engine the service objects that the pages see.
class QmlTestSetup : public QObject
{
    Q_OBJECT

public:
    explicit QmlTestSetup(QMovraCtrlApp *app) : m_app(app) {}

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlFaults::watch(engine);
        ThreadLines::install(engine);
        ServicePublisher::publish(engine, m_app);
        engine->rootContext()->setContextProperty(QStringLiteral("mapPackages"), &m_packages);
        engine->rootContext()->setContextProperty(QStringLiteral("qaWorkbooks"), &m_workbooks);
        engine->rootContext()->setContextProperty(QStringLiteral("cpuClock"), &m_cpuClock);
        engine->rootContext()->setContextProperty(QStringLiteral("processMemory"), &m_memory);
        engine->rootContext()->setContextProperty(QStringLiteral("contentTasks"), &m_tasks);
    }

private:
    QMovraCtrlApp *m_app = nullptr;
    QmlMapPackages m_packages;
    QmlQaWorkbooks m_workbooks;
    CpuClock m_cpuClock;
    ProcessMemory m_memory;
    ContentTasks m_tasks;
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
    qmlRegisterType<QmlMediaRobot>("MovraTest", 1, 0, "MediaRobotSim");
    qmlRegisterType<QmlFileServer>("MovraTest", 1, 0, "FileServerSim");
    qmlRegisterType<QmlObjectStoreSim>("MovraTest", 1, 0, "ObjectStoreSim");
    qmlRegisterType<QmlDatabaseLock>("MovraTest", 1, 0, "DatabaseLock");
    qmlRegisterType<QmlHostileData>("MovraTest", 1, 0, "HostileDataSim");

    QmlTestSetup setup(&app);
    const int failed = quick_test_main_with_setup(argc, argv, "tst_qml", QUICK_TEST_SOURCE_DIR, &setup);
    return QmlFaults::report() ? 1 : failed;
}

#include "quicktestmain.moc"
