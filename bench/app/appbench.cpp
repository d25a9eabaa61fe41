// movra-bench-app: the application's start, with its services and its root
// document as app/main.cpp starts them, measured from inside:
//   - the time from the login call until every expected robot is shown in
//     gRbts with its status, and the longest stall of the GUI thread meanwhile
//     (a 1 ms timer that should tick on time), the first frame's render aside;
//   - with --messages N, N incoming messages from the robot whose page is
//     open, one per event-loop turn, in microseconds each;
//   - with --first-frame, the time from launch to the first frame of the root
//     window, and the resident memory once the robots are shown.
// The data home ($XDG_CONFIG_HOME), the settings ($MOVRA_SETTINGS) and the
// robots online come from scripts/run-benchmarks.sh.
#include "agorasigengine.h"
#include "benchreport.h"
#include "movradbadm.h"
#include "movratranslator.h"
#include "qmovractrlapp.h"
#include "servicepublisher.h"

#include <QAbstractItemModel>
#include <QCommandLineParser>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

qint64 epochNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch()).count();
}

// When the script launched this program ($MOVRA_BENCH_LAUNCH_NS, taken just
// before exec); else when the kernel started the process (10 ms steps).
qint64 launchNs()
{
    bool ok = false;
    const qint64 given = qEnvironmentVariable("MOVRA_BENCH_LAUNCH_NS").toLongLong(&ok);
    if (ok)
        return given;
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return epochNs();
    const QByteArray text = stat.readAll();
    // Fields after the command name, which may hold blanks: starttime is the 22nd field.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double startSecs = fields.value(19).toDouble() / sysconf(_SC_CLK_TCK);
    const double upSecs = uptime.readAll().split(' ').value(0).toDouble();
    return epochNs() - qint64((upSecs - startSecs) * 1e9);
}

// The longest time the GUI thread let a 1 ms timer wait. The threaded render
// loop keeps the GUI thread waiting while the render thread draws the window's
// first frame; that wait belongs to the start-up and is left out.
class StallMeter
{
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        m_lastNs = epochNs();
        m_timer.start();
    }
    // firstSyncNs, firstSwapNs: when the first frame's synchronisation began
    // and when it was on screen; 0 when not yet.
    double stopMs(qint64 firstSyncNs, qint64 firstSwapNs)
    {
        tick();
        m_timer.stop();
        qint64 longest = m_longestShortNs;
        for (const auto &gap : qAsConst(m_gaps)) {
            qint64 stall = gap.second - gap.first;
            if (firstSyncNs > gap.first && firstSyncNs <= gap.second)
                stall -= (firstSwapNs > 0 ? std::min(firstSwapNs, gap.second) : gap.second) - firstSyncNs;
            longest = std::max(longest, stall);
        }
        return longest / 1e6;
    }

private:
    void tick()
    {
        const qint64 now = epochNs();
        if (now - m_lastNs > shortNs)
            m_gaps.append({m_lastNs, now});
        else
            m_longestShortNs = std::max(m_longestShortNs, now - m_lastNs);
        m_lastNs = now;
    }

    static constexpr qint64 shortNs = 5000000;
    QTimer                          m_timer;
    qint64                          m_lastNs = 0;
    qint64                          m_longestShortNs = 0;
    QVector<QPair<qint64, qint64>>  m_gaps;   // longer than shortNs: from, to
};

// Follows the robot list until the wanted number of robots is not "offline".
class OnlineWatcher : public QObject
{
public:
    OnlineWatcher(QAbstractItemModel *robots, int wanted, std::function<void()> done)
        : m_robots(robots), m_wanted(wanted), m_done(std::move(done))
    {
        const QHash<int, QByteArray> roles = robots->roleNames();
        m_snRole = roles.key("sn", -1);
        m_statusRole = roles.key("status", -1);
        connect(robots, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &first, const QModelIndex &last) { update(first.row(), last.row()); });
        update(0, robots->rowCount() - 1);
    }

    QStringList online() const { return m_online.values(); }

private:
    void update(int first, int last)
    {
        if (m_finished || m_snRole < 0 || m_statusRole < 0)
            return;
        for (int row = first; row <= last; ++row) {
            const QModelIndex index = m_robots->index(row, 0);
            const QString sn = index.data(m_snRole).toString();
            if (index.data(m_statusRole).toString() == QLatin1String("offline"))
                m_online.remove(sn);
            else
                m_online.insert(sn);
        }
        if (m_online.size() >= m_wanted) {
            m_finished = true;
            m_done();
        }
    }

    QAbstractItemModel   *m_robots;
    int                   m_wanted;
    std::function<void()> m_done;
    int                   m_snRole = -1;
    int                   m_statusRole = -1;
    QSet<QString>         m_online;
    bool                  m_finished = false;
};

// An incoming robot message, handed to the pages as the signaling wrapper
// hands it; the pages' handlers run before this returns.
void receive(const QString &sender, const QString &text)
{
    emit AgoraSigEngine::getInstance()->messageInstantReceive(sender, 0, text);
}

// Incoming messages one per event-loop turn, as they come from the network;
// done gets the wall time per message in microseconds, deferred work included.
class MessageStream : public QObject
{
public:
    void run(const QString &sender, const QStringList &texts, std::function<void(double)> done)
    {
        m_sender = sender;
        m_texts = texts;
        m_done = std::move(done);
        m_next = 0;
        m_clock.start();
        QMetaObject::invokeMethod(this, [this] { step(); }, Qt::QueuedConnection);
    }

private:
    void step()
    {
        if (m_next == m_texts.size()) {
            m_done(m_clock.nsecsElapsed() / 1e3 / m_texts.size());
            return;
        }
        receive(m_sender, m_texts.at(m_next++));
        QMetaObject::invokeMethod(this, [this] { step(); }, Qt::QueuedConnection);
    }

    QString                     m_sender;
    QStringList                 m_texts;
    std::function<void(double)> m_done;
    int                         m_next = 0;
    QElapsedTimer               m_clock;
};

// A robot's status reply as the simulated robots send it, newer than the login.
QString statusReply(const QString &sn, int n)
{
    QJsonObject content{{QStringLiteral("id"), QStringLiteral("BENCH%1").arg(n, 27, 10, QLatin1Char('0'))},
                        {QStringLiteral("timestamp"), double(QDateTime::currentMSecsSinceEpoch() + 1)},
                        {QStringLiteral("account"), sn},
                        {QStringLiteral("result"), QStringLiteral("unlocked")},
                        {QStringLiteral("locked_by"), QString()},
                        {QStringLiteral("status"), QString()}};
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("title"), QStringLiteral("response_robot_status")},
                                                       {QStringLiteral("content"), content}}).toJson());
}

class AppBench : public QObject
{
public:
    struct Options {
        int     online = 3;
        int     messages = 0;
        int     timeoutSecs = 60;
        double  shownGoalMs = -1;
        bool    firstFrame = false;
        QString label;
    };

    AppBench(QQmlApplicationEngine *engine, const Options &options, qint64 launchedNs)
        : m_engine(engine), m_options(options), m_launchedNs(launchedNs)
    {
    }

    // After the root document is loaded: the login is under way.
    bool start()
    {
        QObject *root = m_engine->rootObjects().value(0);
        auto *window = qobject_cast<QQuickWindow *>(root);
        auto *robots = root ? qvariant_cast<QAbstractItemModel *>(root->property("gRbts")) : nullptr;
        m_loginMs = root ? root->property("userLoginTime").toDouble() : 0;
        if (!window || !robots || m_loginMs <= 0) {
            BenchReport::failure(m_options.label, QStringLiteral("the root window did not log in"));
            return false;
        }
        // The render thread emits these.
        connect(window, &QQuickWindow::beforeSynchronizing, this, [this] {
            qint64 none = 0;
            m_firstSyncNs.compare_exchange_strong(none, epochNs());
        }, Qt::DirectConnection);
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            qint64 none = 0;
            m_firstFrameNs.compare_exchange_strong(none, epochNs());
        }, Qt::DirectConnection);
        m_stalls.start();
        m_watcher = std::make_unique<OnlineWatcher>(robots, m_options.online, [this] { allShown(); });
        m_timeout.setSingleShot(true);
        m_timeout.start(m_options.timeoutSecs * 1000);
        connect(&m_timeout, &QTimer::timeout, this, [this] {
            BenchReport::failure(m_options.label,
                                 QStringLiteral("%1 of %2 robots shown in %3 s")
                                     .arg(m_watcher->online().size()).arg(m_options.online).arg(m_options.timeoutSecs));
            QCoreApplication::exit(1);
        });
        return true;
    }

private:
    void allShown()
    {
        const double shownMs = epochNs() / 1e6 - m_loginMs;
        const double stallMs = m_stalls.stopMs(m_firstSyncNs.load(), m_firstFrameNs.load());
        m_timeout.stop();
        const QString name = m_options.label + QStringLiteral(": all shown after login");
        if (m_options.shownGoalMs > 0)
            BenchReport::figure(name, BenchReport::ms(shownMs), QStringLiteral("<= %1 ms").arg(m_options.shownGoalMs),
                                shownMs <= m_options.shownGoalMs);
        else
            BenchReport::figure(name, BenchReport::ms(shownMs));
        BenchReport::figure(m_options.label + QStringLiteral(": longest GUI stall"), BenchReport::ms(stallMs),
                            QStringLiteral("<= 50 ms"), stallMs <= 50);
        // Late replies and the robots' own broadcasts settle first.
        QTimer::singleShot(2000, this, [this] { afterSettling(); });
    }

    void afterSettling()
    {
        if (m_options.firstFrame) {
            const double frameMs = (m_firstFrameNs.load() - m_launchedNs) / 1e6;
            BenchReport::figure(m_options.label + QStringLiteral(": start-up to first frame"), BenchReport::ms(frameMs),
                                QStringLiteral("<= 1000 ms warm"), m_firstFrameNs.load() > 0 && frameMs <= 1000);
            const double rss = BenchReport::residentMiB();
            BenchReport::figure(m_options.label + QStringLiteral(": resident memory"),
                                QString::number(rss, 'f', 0) + QStringLiteral(" MiB"), QStringLiteral("<= 150 MB"),
                                rss * 1.048576 <= 150);
        }
        if (m_options.messages > 0) {
            openRobotControl();
            QTimer::singleShot(1000, this, [this] { runMessages(); });
        } else
            QCoreApplication::exit(0);
    }

    // The operator looks at the selected robot, as after clicking it in the list.
    void openRobotControl()
    {
        QObject *root = m_engine->rootObjects().value(0);
        QObject *robotPage = root->findChild<QObject *>(QStringLiteral("robotPage"));
        if (!robotPage
            || !QMetaObject::invokeMethod(robotPage, "showRobot", Q_ARG(QVariant, root->property("movraSn"))))
            BenchReport::failure(QStringLiteral("robot page"), QStringLiteral("no robot page to open the robot on"));
    }

    void runMessages()
    {
        // The robot on the open page: its messages reach that page too.
        const QString sender = m_engine->rootObjects().value(0)->property("movraSn").toString();
        QStringList plain;
        for (int n = 0; n < m_options.messages; ++n)
            plain << statusReply(sender, n);
        m_stream.run(sender, plain, [=](double usPerMessage) {
            // The script engine locks JSON.parse, so parses cannot be counted
            // from here; the time per message shows what each one costs.
            BenchReport::figure(QStringLiteral("%1 messages from the robot on the open page").arg(m_options.messages),
                                QString::number(usPerMessage, 'f', 1) + QStringLiteral(" us/msg"),
                                QStringLiteral("one parse per message"));
            QCoreApplication::exit(0);
        });
    }

    QQmlApplicationEngine         *m_engine;
    Options                        m_options;
    qint64                         m_launchedNs;
    double                         m_loginMs = 0;
    std::atomic<qint64>            m_firstSyncNs{0};
    std::atomic<qint64>            m_firstFrameNs{0};
    StallMeter                     m_stalls;
    QTimer                         m_timeout;
    std::unique_ptr<OnlineWatcher> m_watcher;
    MessageStream                  m_stream;
};

AppBench::Options parseOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption online(QStringLiteral("online"), QStringLiteral("Robots to wait for (3)."),
                                    QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption messages(QStringLiteral("messages"), QStringLiteral("Incoming messages to hand in."),
                                      QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption timeout(QStringLiteral("timeout"), QStringLiteral("Give up after this many s (60)."),
                                     QStringLiteral("s"), QStringLiteral("60"));
    const QCommandLineOption shownGoal(QStringLiteral("shown-goal"), QStringLiteral("Goal for all shown, ms."),
                                       QStringLiteral("ms"));
    const QCommandLineOption firstFrame(QStringLiteral("first-frame"), QStringLiteral("Time the first frame."));
    const QCommandLineOption label(QStringLiteral("label"), QStringLiteral("Name of this run's figures."),
                                   QStringLiteral("text"), QStringLiteral("login"));
    parser.addOptions({online, messages, timeout, shownGoal, firstFrame, label});
    parser.process(arguments);
    AppBench::Options options;
    options.online = parser.value(online).toInt();
    options.messages = parser.value(messages).toInt();
    options.timeoutSecs = parser.value(timeout).toInt();
    options.shownGoalMs = parser.isSet(shownGoal) ? parser.value(shownGoal).toDouble() : -1;
    options.firstFrame = parser.isSet(firstFrame);
    options.label = parser.value(label);
    return options;
}

} // namespace

int main(int argc, char *argv[])
{
    const qint64 launchedNs = launchNs();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    // The data root is named after the program: use the application's.
    QCoreApplication::setApplicationName(QStringLiteral("movra"));

    QMovraCtrlApp app(argc, argv);
    if (app.isRunning()) {
        BenchReport::failure(QStringLiteral("movra-bench-app"), QStringLiteral("another instance holds this home"));
        return 1;
    }
    const AppBench::Options options = parseOptions(app.arguments());

    QFont font;
    font.setPointSize(14);
    font.setFamily(QStringLiteral("PingFangSC-Regular"));
    QApplication::setFont(font);
    MovraTranslator::getInstance()->installTranslator(MovraDBAdm::getInstance()->getAppLanguage());

    ServicePublisher::registerTypes();

    auto engine = std::make_unique<QQmlApplicationEngine>();
    ServicePublisher::publish(engine.get(), &app);
    engine->load(QUrl(QStringLiteral("qrc:/ui/main")));
    int result = 1;
    {
        AppBench bench(engine.get(), options, launchedNs);
        if (bench.start())
            result = app.exec();
    }
    engine.reset();
    return result;
}
