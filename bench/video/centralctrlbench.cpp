// movra-bench-centralctrl: the central-control page of the real root window
// with nine simulated robots added through its chooser. Once every tile shows
// its robot, measured for a while: the frames each tile was given and painted
// per second, capture-to-item latency, the time from Add to each tile's first
// painted frame, the longest interval between two frames of the window (a
// stalled GUI thread holds them back) and this process's CPU. Needs an X
// display; makes its own data home and settings (in-process messaging).
//   movra-bench-centralctrl [--seconds 10]
//       robots' cameras on the in-process media service;
//   movra-bench-centralctrl --janus <url> [--seconds 10]
//       the page and the robots' cameras on that Janus, the cameras in a second
//       process (this program with --cameras), so that the CPU figure is the
//       page's alone. The token secret comes from MOVRA_JANUS_SECRET.
#include "agorartcengine.h"
#include "benchhome.h"
#include "januspublisher.h"
#include "movradbadm.h"
#include "movratranslator.h"
#include "qmlrobotsim.h"
#include "qmovractrlapp.h"
#include "servicepublisher.h"
#include "videobenchsupport.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <map>
#include <numeric>

namespace {

constexpr int settleMs = 2000;
constexpr int giveUpMs = 30000;

QByteArray janusSecret()
{
    return qgetenv("MOVRA_JANUS_SECRET");
}

// The robots' cameras, each on Janus under its robot's uid, as the viewer
// asks on standard input, a line each: "start <room> <uid>" or "stop <uid>".
// The end of the input ends them all.
int runCameras(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QUrl server(QString::fromUtf8(argv[2]));
    std::map<quint32, std::unique_ptr<media::JanusPublisher>> cameras;
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, int(got));
        for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QList<QByteArray> words = pending.left(end).split(' ');
            pending.remove(0, end + 1);
            const quint32 uid = words.last().toUInt();
            cameras.erase(uid);
            if (words.size() == 3 && words.first() == "start") {
                auto camera = std::make_unique<media::JanusPublisher>(server, janusSecret(),
                                                                      QString::fromUtf8(words.at(1)), uid);
                QElapsedTimer asked;
                asked.start();
                QObject::connect(camera.get(), &media::JanusPublisher::publishing, &app, [uid, asked] {
                    std::fprintf(stderr, "camera %u publishing %lld ms after it was asked\n", uid, asked.elapsed());
                });
                camera->start();
                cameras[uid] = std::move(camera);
            }
        }
    });
    const int result = app.exec();
    cameras.clear();
    return result;
}

// A simulated robot's camera in the cameras' process.
class RemoteCamera : public media::Publisher
{
public:
    RemoteCamera(QProcess *cameras, const QString &room, quint32 uid) : m_cameras(cameras), m_room(room), m_uid(uid) {}
    ~RemoteCamera() override { stop(); }
    void start() override
    {
        m_cameras->write(QStringLiteral("start %1 %2\n").arg(m_room).arg(m_uid).toUtf8());
        m_started = true;
    }
    void stop() override
    {
        if (m_started && m_cameras)
            m_cameras->write(QStringLiteral("stop %1\n").arg(m_uid).toUtf8());
        m_started = false;
    }

private:
    QPointer<QProcess> m_cameras;
    QString            m_room;
    quint32            m_uid;
    bool               m_started = false;
};

// One tile's video item and what became of the frames it was given.
struct Tile
{
    AVideoWidget        *item = nullptr;
    std::atomic<quint64> delivered{0};
    std::atomic<quint64> painted{0};
    std::atomic<qint64>  firstPaintedNs{-1};   // since Add
    quint64              lastSeen = 0;         // rendering thread
};

// What the driving document calls; the measuring runs here, off the QML.
class PageBench : public QObject
{
    Q_OBJECT

public:
    PageBench(const QString &label, int seconds, AgoraRtcEngine *rtc, TimingFactory *timing, QProcess *cameras)
        : m_label(label), m_seconds(seconds), m_rtc(rtc), m_timing(timing), m_cameras(cameras) {}

    // With Janus, the robot's camera publishes from the cameras' process.
    Q_INVOKABLE void useRobot(QObject *robot)
    {
        auto *simulated = qobject_cast<SimulatedRobot *>(robot);
        if (!m_cameras || !simulated)
            return;
        QProcess *cameras = m_cameras;
        simulated->setCameraMaker([this, cameras](const QString &room, quint32 uid) {
            std::fprintf(stderr, "camera %u asked for %lld ms after Add\n", uid, m_clock.elapsed());
            return std::unique_ptr<media::Publisher>(std::make_unique<RemoteCamera>(cameras, room, uid));
        });
    }

    // The operator clicks the chooser's Add: the clock starts.
    Q_INVOKABLE void adding()
    {
        m_clock.start();
        connect(m_rtc, &AgoraRtcEngine::firstRemoteVideoDecoded, this, [this](uint uid) {
            m_lastDecodedMs = double(m_clock.nsecsElapsed()) / 1e6;
            std::fprintf(stderr, "user %u decoded %.0f ms after Add\n", uid, m_lastDecodedMs.load());
        }, Qt::DirectConnection);
    }

    // The tiles Add made: measured from their first frames on.
    Q_INVOKABLE void watch(QQuickWindow *window, const QVariantList &videos)
    {
        for (const QVariant &video : videos) {
            auto tile = std::make_unique<Tile>();
            tile->item = qobject_cast<AVideoWidget *>(video.value<QObject *>());
            if (!tile->item) {
                fail(QStringLiteral("a tile without its video item"));
                return;
            }
            Tile *counted = tile.get();
            connect(tile->item, &AVideoWidget::frameDelivered, tile->item, [counted] { ++counted->delivered; },
                    Qt::DirectConnection);
            m_tiles.push_back(std::move(tile));
        }
        // Both on the rendering thread: a tile whose item was given a frame
        // since the last synchronisation is painted anew in this frame.
        connect(window, &QQuickWindow::beforeSynchronizing, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            for (auto &tile : m_tiles) {
                const quint64 delivered = tile->delivered;
                if (delivered == tile->lastSeen)
                    continue;
                tile->lastSeen = delivered;
                ++tile->painted;
                qint64 none = -1;
                tile->firstPaintedNs.compare_exchange_strong(none, now);
            }
        }, Qt::DirectConnection);
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            const qint64 last = m_lastSwapNs.exchange(now);
            ++m_swaps;
            qint64 longest = m_longestSwapNs;
            while (last >= 0 && now - last > longest && !m_longestSwapNs.compare_exchange_weak(longest, now - last)) {}
        }, Qt::DirectConnection);
        connect(&m_poll, &QTimer::timeout, this, &PageBench::poll);
        m_poll.start(20);
    }

    Q_INVOKABLE void fail(const QString &why)
    {
        figure((m_label + QStringLiteral(" no figures")).toUtf8().constData(), why);
        QCoreApplication::exit(1);
    }

private:
    void poll()
    {
        const auto shown = std::count_if(m_tiles.begin(), m_tiles.end(),
                                         [](const auto &tile) { return tile->firstPaintedNs >= 0; });
        if (size_t(shown) < m_tiles.size()) {
            if (m_clock.elapsed() > giveUpMs)
                fail(QStringLiteral("%1 of %2 tiles shown %3 s after Add").arg(shown).arg(m_tiles.size())
                         .arg(giveUpMs / 1000));
            return;
        }
        m_poll.stop();
        m_addingStallMs = double(m_longestSwapNs.exchange(0)) / 1e6;
        QTimer::singleShot(settleMs, this, &PageBench::begin);
    }

    void begin()
    {
        for (auto &tile : m_tiles) {
            m_delivered0.push_back(tile->delivered);
            m_painted0.push_back(tile->painted);
        }
        m_timing->take();
        m_longestSwapNs = 0;
        m_swaps0 = m_swaps;
        m_cpu0 = cpuSeconds();
        m_span.start();
        QTimer::singleShot(m_seconds * 1000, Qt::PreciseTimer, this, &PageBench::finish);
    }

    void finish()
    {
        const double span = double(m_span.nsecsElapsed()) / 1e9;
        const double cpu = (cpuSeconds() - m_cpu0) / span * 100.0;
        const double stall = double(m_longestSwapNs) / 1e6;
        const std::vector<double> latencies = m_timing->take();
        std::vector<double> painted, delivered, first;
        for (size_t i = 0; i < m_tiles.size(); ++i) {
            painted.push_back(double(m_tiles[i]->painted - m_painted0[i]) / span);
            delivered.push_back(double(m_tiles[i]->delivered - m_delivered0[i]) / span);
            first.push_back(double(m_tiles[i]->firstPaintedNs) / 1e6);
        }
        const auto put = [this](const char *what, const QString &value, const QString &goal = QString(), int met = -1) {
            figure((m_label + QLatin1Char(' ') + QLatin1String(what)).toUtf8().constData(), value, goal, met);
        };
        const auto fps = [](double value) { return QStringLiteral("%1 fps").arg(value, 0, 'f', 1); };
        const auto ms = [](double value) { return QStringLiteral("%1 ms").arg(value, 0, 'f', 0); };
        const auto mean = [](const std::vector<double> &values) {
            return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
        };
        const double worstPainted = *std::min_element(painted.begin(), painted.end());
        const double lastFirst = *std::max_element(first.begin(), first.end());
        const double p50 = quantile(latencies, 0.5);
        put("first frame after Add (last tile)", ms(lastFirst), "<= 3000 ms", lastFirst <= 3000);
        put("first frame after Add (median)", ms(quantile(first, 0.5)));
        put("first frame after Add (first tile)", ms(*std::min_element(first.begin(), first.end())));
        put("  the last one decoded after Add", ms(m_lastDecodedMs));
        put("painted per tile (worst)", fps(worstPainted), ">= 29 fps", worstPainted >= 29);
        put("painted per tile (mean)", fps(mean(painted)));
        put("delivered per tile (worst)", fps(*std::min_element(delivered.begin(), delivered.end())));
        put("delivered per tile (mean)", fps(mean(delivered)));
        put("capture to video item p50", ms(p50), "<= 50 ms", p50 <= 50);
        put("capture to video item p95", ms(quantile(latencies, 0.95)));
        put("window frames per second", fps(double(m_swaps - m_swaps0) / span));
        put("GUI stall (longest frame interval)", ms(stall), "<= 100 ms", stall <= 100);
        put("  the same while adding", ms(m_addingStallMs));
        put(m_cameras ? "viewer CPU (one core = 100 %)" : "CPU with the cameras (core = 100 %)",
            QStringLiteral("%1 %").arg(cpu, 0, 'f', 0), "<= 200 %", cpu <= 200);
        QCoreApplication::exit(0);
    }

    const QString                      m_label;
    const int                          m_seconds;
    AgoraRtcEngine                    *m_rtc;
    TimingFactory                     *m_timing;
    QProcess                          *m_cameras;
    QElapsedTimer                      m_clock;   // from Add
    std::vector<std::unique_ptr<Tile>> m_tiles;   // made before the window's hooks read them
    std::atomic<qint64>                m_lastSwapNs{-1};
    std::atomic<qint64>                m_longestSwapNs{0};
    std::atomic<quint64>               m_swaps{0};
    quint64                            m_swaps0 = 0;
    std::atomic<double>                m_lastDecodedMs{0};
    double                             m_addingStallMs = 0;
    QTimer                             m_poll;
    std::vector<quint64>               m_delivered0, m_painted0;
    double                             m_cpu0 = 0;
    QElapsedTimer                      m_span;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--cameras") == 0)
        return runCameras(argc, argv);
    QString janus;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--janus") == 0)
            janus = QString::fromUtf8(argv[i + 1]);
    }
    QMap<QString, QString> media{{QStringLiteral("media/backend"), QStringLiteral("loopback")}};
    if (!janus.isEmpty()) {
        media = {{QStringLiteral("media/backend"), QStringLiteral("janus")},
                 {QStringLiteral("media/janusUrl"), janus},
                 {QStringLiteral("media/janusTokenSecret"), QString::fromLatin1(janusSecret())}};
    }
    QTemporaryDir home;
    if (!prepareBenchHome(home, media)) {
        figure("movra-bench-centralctrl", QStringLiteral("no data home"));
        return 1;
    }
    QMovraCtrlApp app(argc, argv);
    if (app.isRunning()) {
        figure("movra-bench-centralctrl", QStringLiteral("another instance holds this home"));
        return 1;
    }
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption janusOption(QStringLiteral("janus"),
                                         QStringLiteral("Janus URL; the token secret from MOVRA_JANUS_SECRET."),
                                         QStringLiteral("url"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Measured span (10)."),
                                           QStringLiteral("s"), QStringLiteral("10"));
    parser.addOptions({janusOption, secondsOption});
    parser.process(app);

    MovraTranslator::getInstance()->installTranslator(MovraDBAdm::getInstance()->getAppLanguage());
    ServicePublisher::registerTypes();
    qmlRegisterType<QmlRobotSim>("MovraTest", 1, 0, "RobotSim");

    QProcess cameras;
    if (!janus.isEmpty()) {
        cameras.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        cameras.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--cameras"), janus});
    }
    // The page's media service, as the application makes it, with its
    // renderers timed on the way to the tiles.
    auto *engine = media::createMediaEngine(media::MediaServer{media.value(QStringLiteral("media/backend")),
                                                               QUrl(janus), janusSecret()});
    auto *rtc = new AgoraRtcEngine(nullptr, engine);
    TimingFactory timing(rtc);
    engine->queryMediaEngine()->registerVideoRenderFactory(&timing);

    PageBench bench(janus.isEmpty() ? QStringLiteral("page:") : QStringLiteral("page, Janus:"),
                    std::max(1, parser.value(secondsOption).toInt()), rtc, &timing, janus.isEmpty() ? nullptr : &cameras);
    int result = 1;
    {
        QQmlApplicationEngine qml;
        ServicePublisher::publish(&qml, &app);
        qml.rootContext()->setContextProperty(QStringLiteral("agoraRtcEngine"), rtc);
        qml.rootContext()->setContextProperty(QStringLiteral("bench"), &bench);
        qml.load(QUrl::fromLocalFile(QStringLiteral(MOVRA_BENCH_CENTRALCTRL_QML)));
        if (!qml.rootObjects().isEmpty())
            result = app.exec();
    }
    // No frame reaches the timed renderers after this.
    delete rtc;
    cameras.closeWriteChannel();
    cameras.waitForFinished(5000);
    return result;
}

#include "centralctrlbench.moc"
