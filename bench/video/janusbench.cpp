// Live video through a real media server: nine simulated robots at
// 640x480@30 publish through Janus into nine video items of this process.
// Prints the frames shown per second per tile, the latency from capture (the
// time in the picture) to the hand-over to the video item, and this process's
// CPU. Run inside tools/janus/private-network.sh with a Janus started there
// (scripts/run-benchmarks.sh does both):
//   bench_janus <janus url> <token secret> [seconds, 10 by default [robots, 9 by default]]
// "bench_janus --robots <url> <secret> <channel> <count>" is the robots' process.
#include "avideowidget.h"
#include "channelkey.h"
#include "januspublisher.h"
#include "logfile.h"
#include "mediaengine.h"
#include "videobenchsupport.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

namespace {


int runRobots(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::vector<std::unique_ptr<media::JanusPublisher>> robots;
    for (int i = 1; i <= QByteArray(argv[5]).toInt(); ++i) {
        robots.push_back(std::make_unique<media::JanusPublisher>(QUrl(QString::fromUtf8(argv[2])), QByteArray(argv[3]),
                                                                  QString::fromUtf8(argv[4]), quint32(i)));
        robots.back()->start();
    }
    return app.exec();
}

struct Events : media::MediaEventHandler
{
    std::atomic<int> decoded{0};
    QElapsedTimer    since;
    std::atomic<qint64> firstFrameMs{-1};
    void onFirstRemoteVideoDecoded(quint32, int, int, int) override
    {
        qint64 none = -1;
        firstFrameMs.compare_exchange_strong(none, since.elapsed());
        ++decoded;
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc == 6 && qstrcmp(argv[1], "--robots") == 0)
        return runRobots(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <janus url> <token secret> [seconds [robots]]\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    LogFile::applyDefaultRules();
    const QUrl url(QString::fromUtf8(argv[1]));
    const QByteArray secret(argv[2]);
    const int seconds = argc > 3 ? std::max(1, atoi(argv[3])) : 10;
    const int tiles = argc > 4 ? std::clamp(atoi(argv[4]), 1, 9) : 9;
    const QString channel = QStringLiteral("bench-janus");

    QQuickWindow window;
    const std::vector<CountingTile *> items = showTiles(window, tiles);

    QProcess robots;
    robots.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    robots.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--robots"), url.toString(), QString::fromLatin1(secret), channel,
                  QString::number(tiles)});

    Events events;
    TimingFactory factory;
    media::MediaEngine *engine = media::createMediaEngine(media::MediaServer{QStringLiteral("janus"), url, secret});
    engine->initialize(&events, QStringLiteral("0123456789abcdef0123456789abcdef"));
    engine->queryMediaEngine()->registerVideoRenderFactory(&factory);
    engine->enableVideo();
    for (int i = 0; i < tiles; ++i) {
        media::VideoCanvas canvas;
        canvas.view = items[size_t(i)];
        canvas.uid = quint32(i + 1);
        engine->setupRemoteVideo(canvas);
    }
    // The robots are up in about a second; then the viewer joins, as a page does.
    QTimer::singleShot(1500, &app, [&] {
        events.since.start();
        const QByteArray key = media::DynamicKey4::generateMediaChannelKey(
            "0123456789abcdef0123456789abcdef", "fedcba9876543210fedcba9876543210", channel.toUtf8(),
            quint32(QDateTime::currentSecsSinceEpoch()), 1, 4242, 0);
        engine->joinChannel(key, channel.toUtf8(), nullptr, 4242);
    });

    // Once every tile has its first frame, two seconds to settle, then the measured span.
    std::vector<quint64> presented0(tiles);
    double cpu0 = 0;
    QElapsedTimer wall;
    QTimer settle;
    settle.setInterval(100);
    QObject::connect(&settle, &QTimer::timeout, &app, [&] {
        if (events.decoded < tiles)
            return;
        settle.stop();
        QTimer::singleShot(2000, &app, [&] {
            for (int i = 0; i < tiles; ++i)
                presented0[size_t(i)] = items[size_t(i)]->presented;
            factory.take();
            cpu0 = cpuSeconds();
            wall.start();
            QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &app, &QGuiApplication::quit);
        });
    });
    settle.start();
    QTimer::singleShot(30000, &app, [&] {
        if (!wall.isValid()) {
            figure("robots through Janus", QStringLiteral("%1 of %2 tiles").arg(events.decoded.load()).arg(tiles),
                   "all shown", 0);
            app.exit(1);
        }
    });
    const int result = app.exec();
    if (result == 0) {
        const double span = double(wall.nsecsElapsed()) / 1e9;
        const double cpu = (cpuSeconds() - cpu0) / span * 100.0;
        double worst = 1e9, total = 0;
        for (int i = 0; i < tiles; ++i) {
            const double fps = double(items[size_t(i)]->presented - presented0[size_t(i)]) / span;
            worst = std::min(worst, fps);
            total += fps;
        }
        const std::vector<double> latencies = factory.take();
        figure("Janus first frame after the join", QStringLiteral("%1 ms").arg(events.firstFrameMs.load()));
        figure(qPrintable(QStringLiteral("Janus %1x640x480@30 shown per tile (worst)").arg(tiles)), QStringLiteral("%1 fps").arg(worst, 0, 'f', 1),
               ">= 29 fps", worst >= 29.0);
        figure(qPrintable(QStringLiteral("Janus %1x640x480@30 shown per tile (mean)").arg(tiles)), QStringLiteral("%1 fps").arg(total / tiles, 0, 'f', 1));
        const double p50 = quantile(latencies, 0.5), p95 = quantile(latencies, 0.95);
        figure("Janus capture to video item p50", QStringLiteral("%1 ms").arg(p50, 0, 'f', 0), "<= 50 ms",
               p50 <= 50);
        figure("Janus capture to video item p95", QStringLiteral("%1 ms").arg(p95, 0, 'f', 0));
        figure("Janus viewer CPU (one core = 100 %)", QStringLiteral("%1 %").arg(cpu, 0, 'f', 0), "<= 200 %",
               cpu <= 200);
    }
    engine->release(false);
    robots.terminate();
    robots.waitForFinished(3000);
    return result;
}
