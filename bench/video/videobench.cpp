// Live video figures: what one frame hand-over costs, and whether nine robot
// streams reach nine tiles at their full rate. Run under an X server:
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench_video [seconds, 10 by default]
#include "agorartcengine.h"
#include "avideowidget.h"
#include "logfile.h"
#include "loopbackpublisher.h"
#include "videobenchsupport.h"
#include "videoframe.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// The hand-over as a frame thread does it: into an item's held frame, in place.
void copyBench(int width, int height, int padding)
{
    media::VideoFrame source;
    const int chroma = media::VideoFrame::chromaWidth(width) + padding;
    source.allocate(width, height, width + padding, chroma, chroma);
    media::SyntheticCamera::paint(source, 1, 0, 0);
    AVideoWidget item;
    constexpr int rounds = 3000;
    std::vector<double> ns;
    ns.reserve(rounds);
    for (int i = 0; i < rounds + 100; ++i) {
        QElapsedTimer timer;
        timer.start();
        item.deliverFrame(source, 0, false);
        if (i >= 100)   // the first ones size the held frame
            ns.push_back(double(timer.nsecsElapsed()));
    }
    double bytes = 0;
    for (int plane = 0; plane < 3; ++plane)
        bytes += double(source.stride(plane)) * source.planeHeight(plane);
    const double mean = std::accumulate(ns.begin(), ns.end(), 0.0) / double(ns.size());
    const double p99 = quantile(ns, 0.99);
    const QString label = QStringLiteral("copy %1x%2 %3").arg(width).arg(height).arg(padding ? "padded" : "packed");
    figure(qPrintable(label + " mean"), QStringLiteral("%1 ns").arg(mean, 0, 'f', 0));
    figure(qPrintable(label + " throughput"), QStringLiteral("%1 GB/s").arg(bytes / mean, 0, 'f', 2));
    if (width == 640)
        figure(qPrintable(label + " p99"), QStringLiteral("%1 ms").arg(p99 / 1e6, 0, 'f', 3), "<= 0.2 ms",
               p99 <= 0.2e6);
    else
        figure(qPrintable(label + " p99"), QStringLiteral("%1 ms").arg(p99 / 1e6, 0, 'f', 3));
}

int streamsBench(QGuiApplication &app, int seconds)
{
    constexpr int tiles = 9;
    const QString channel = QStringLiteral("bench-nine");
    QQuickWindow window;
    const std::vector<CountingTile *> items = showTiles(window, tiles);

    AgoraRtcEngine engine;
    std::vector<std::unique_ptr<media::LoopbackPublisher>> robots;
    for (int i = 0; i < tiles; ++i)
        robots.push_back(std::make_unique<media::LoopbackPublisher>(channel, quint32(i + 1)));
    for (auto &robot : robots)
        robot->start();
    engine.joinChannel(channel);
    for (int i = 0; i < tiles; ++i)
        engine.setupRemoteVideo(uint(i + 1), items[size_t(i)]);

    // One second to settle, then the measured span.
    std::vector<quint64> delivered0(tiles), presented0(tiles);
    double cpu0 = 0;
    QElapsedTimer wall;
    QTimer::singleShot(1000, &app, [&] {
        for (int i = 0; i < tiles; ++i) {
            delivered0[size_t(i)] = items[size_t(i)]->delivered;
            presented0[size_t(i)] = items[size_t(i)]->presented;
        }
        cpu0 = cpuSeconds();
        wall.start();
        QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &app, &QGuiApplication::quit);
    });
    app.exec();
    const double span = double(wall.nsecsElapsed()) / 1e9;
    const double cpu = (cpuSeconds() - cpu0) / span * 100.0;

    double worst = 1e9, total = 0;
    quint64 dropped = 0;
    for (int i = 0; i < tiles; ++i) {
        const double fps = double(items[size_t(i)]->presented - presented0[size_t(i)]) / span;
        worst = std::min(worst, fps);
        total += fps;
        // A frame delivered just before the window opened may be presented inside it.
        const qint64 delivered = qint64(items[size_t(i)]->delivered - delivered0[size_t(i)]);
        const qint64 presented = qint64(items[size_t(i)]->presented - presented0[size_t(i)]);
        dropped += quint64(std::max<qint64>(0, delivered - presented));
    }
    figure("9x640x480@30 presented per tile (worst)", QStringLiteral("%1 fps").arg(worst, 0, 'f', 1), ">= 29 fps",
           worst >= 29.0);
    figure("9x640x480@30 presented per tile (mean)", QStringLiteral("%1 fps").arg(total / tiles, 0, 'f', 1));
    figure("9x640x480@30 frames dropped", QStringLiteral("%1 in %2 s").arg(dropped).arg(span, 0, 'f', 1));
    figure("9x640x480@30 CPU (one core = 100 %)", QStringLiteral("%1 %").arg(cpu, 0, 'f', 0));
    for (auto &robot : robots)
        robot->stop();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The loopback service checks no keys: any application id will do, from a
    // settings file of the run's own that names it.
    QTemporaryDir home;
    const QString settings = home.filePath(QStringLiteral("installation.ini"));
    QFile file(settings);
    if (!file.open(QIODevice::WriteOnly)
        || file.write("[media]\nbackend=loopback\nappId=0123456789abcdef0123456789abcdef\n") < 0)
        return 1;
    file.close();
    qputenv("MOVRA_SETTINGS", settings.toLocal8Bit());

    QGuiApplication app(argc, argv);
    LogFile::applyDefaultRules();
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    for (const QSize &size : {QSize(640, 480), QSize(1280, 720)}) {
        copyBench(size.width(), size.height(), 0);
        copyBench(size.width(), size.height(), 64);
    }
    return streamsBench(app, seconds);
}
