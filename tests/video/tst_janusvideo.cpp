// The media wrapper on a real Janus VideoRoom server, under
// tools/janus/private-network.sh: simulated robots publish their synthetic
// camera over WebRTC, the application's video items show it. Where Janus can
// offer no media, the program reports itself skipped (exit code 77).
// "tst_janusvideo --robot <url> <channel> <uid>" is a simulated robot in a
// process of its own, for the cases of a robot that pauses or is killed.
#include "agorartcengine.h"
#include "avideowidget.h"
#include "channelkey.h"
#include "fakedevices.h"
#include "installationsettings.h"
#include "janusfixture.h"
#include "januspublisher.h"
#include "janussession.h"
#include "mediaengine.h"
#include "queuedspy.h"
#include "stallingproxy.h"
#include "webrtcpeer.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QNetworkInterface>
#include <QProcess>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <memory>

using namespace media;

namespace {

// Small pictures: nine robots encode in this one process.
const SyntheticVideo smallVideo{160, 120, 30, 0, 0};

QRgb rgbOf(SyntheticCamera::Yuv c)
{
    const double y = 1.1643 * (c.y - 16), u = c.u - 128.0, v = c.v - 128.0;
    const auto clamp = [](double x) { return qBound(0, int(x + 0.5), 255); };
    return qRgb(clamp(y + 1.5958 * v), clamp(y - 0.39173 * u - 0.81290 * v), clamp(y + 2.017 * u));
}

// The codec moves colours a little.
bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) < 40 && qAbs(qGreen(a) - qGreen(b)) < 40 && qAbs(qBlue(a) - qBlue(b)) < 40;
}

// Whether any log line of the run held the token secret or a token.
std::atomic<bool> secretLogged{false};
QtMessageHandler previousHandler = nullptr;

void watchLogs(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QString::fromLatin1(JanusFixture::tokenSecret()))
        || message.contains(QLatin1String("janus.plugin.videoroom:"))
        || message.contains(QLatin1String("janus.plugin.videoroom,room=")))
        secretLogged = true;
    previousHandler(type, context, message);
}

struct ReleaseEngine
{
    void operator()(MediaEngine *engine) const { engine->release(false); }
};
using OwnEngine = std::unique_ptr<MediaEngine, ReleaseEngine>;

// What a robot's side of a call sees of the application (the last of each),
// and whose pictures it decoded: with a robot publishing in the room, the
// robot's and the operator's come in either order.
struct RobotSideLog : MediaEventHandler
{
    std::atomic<quint32> joined{0}, offline{0};
    std::atomic<int>     width{0}, offlineReason{-1}, gradings{0};
    void onUserJoined(quint32 uid, int) override { joined = uid; }
    void onFirstRemoteVideoDecoded(quint32 uid, int w, int, int) override
    {
        QMutexLocker locker(&lock);
        decoded.insert(uid);
        width = w;
    }
    void onUserOffline(quint32 uid, int reason) override { offlineReason = reason; offline = uid; }
    void onNetworkQuality(quint32, int, int) override { ++gradings; }
    bool sawDecoded(quint32 uid)
    {
        QMutexLocker locker(&lock);
        return decoded.contains(uid);
    }

private:
    QMutex        lock;
    QSet<quint32> decoded;
};

// The pictures a robot's side is given of the application, counted, and
// whether one was blue in the middle.
struct FrameCounter : ExternalVideoRenderFactory, ExternalVideoRender
{
    std::atomic<int>  frames{0};
    std::atomic<bool> blue{false};
    ExternalVideoRender *createRenderInstance(const ExternalVideoRenderContext &) override { return this; }
    void release() override {}
    int initialize() override { return Ok; }
    int deliverFrame(const VideoFrame &frame, int, bool) override
    {
        const int at = frame.planeHeight(1) / 2 * frame.stride(1) + frame.planeWidth(1) / 2;
        if (frame.buffer(VideoFrame::UPlane)[at] > 200 && frame.buffer(VideoFrame::VPlane)[at] < 150)
            blue = true;
        ++frames;
        return Ok;
    }
};

// Threads of this process of that name.
int threadsNamed(const QByteArray &name)
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    int count = 0;
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            ++count;
    }
    return count;
}

int openFiles()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}

// What CTest takes for a skipped test.
constexpr int skippedExitCode = 77;
// A robot's first frame: on a machine at nine times its cores in load, it
// came after ten seconds.
constexpr int firstFrameWaitMs = 60000;

int runRobot(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    JanusPublisher robot(QUrl(QString::fromUtf8(argv[2])), JanusFixture::tokenSecret(), QString::fromUtf8(argv[3]),
                         QByteArray(argv[4]).toUInt(), smallVideo);
    QObject::connect(&robot, &JanusPublisher::publishing, [] { QTextStream(stdout) << "publishing" << Qt::endl; });
    QObject::connect(&robot, &JanusPublisher::failed, &app, [] { QCoreApplication::exit(1); });
    robot.start();
    return app.exec();
}

} // namespace

class TestJanusVideo : public QObject
{
    Q_OBJECT

public:
    bool skipped = false;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void plainHttpOnlyOnThisMachine_data();
    void plainHttpOnlyOnThisMachine();
    void robotStreamReachesVideoItem();
    void badTokenIsRefused_data();
    void badTokenIsRefused();
    void departedRobotsSlotGoesToTheNext_data();
    void departedRobotsSlotGoesToTheNext();
    void robotNoTileShowsHoldsNoPlace();
    void pausedRobotGoesOnOnTheSameItem_data();
    void pausedRobotGoesOnOnTheSameItem();
    void killedRobotIsDroppedAtItsSessionTimeout();
    void restartedServerBringsTheVideoBack_data();
    void restartedServerBringsTheVideoBack();
    void slowRequestKeepsTheRoom_data();
    void slowRequestKeepsTheRoom();
    void silentServerIsLost();
    void nineRobotsAtOnce_data();
    void nineRobotsAtOnce();
    void nineRobotsOverASlowLink();
    void robotSoundIsPlayed_data();
    void robotSoundIsPlayed();
    void devicesComeFromTheDeviceMonitor();
    void callSendsTheOperatorsCamera_data();
    void callSendsTheOperatorsCamera();
    void callWithoutDevicesSendsNothing();
    void voiceModeStopsSendingTheCamera();
    void callIntoRobotsRoomReachesTheRobot_data();
    void callIntoRobotsRoomReachesTheRobot();
    void callShowsTheOperatorsOwnCamera();
    void cameraChosenDuringACallIsSentInIt();
    void robotSoundPlaysOnTheChosenSpeaker();
    void speakerTestPlaysOnTheChosenSpeaker();
    void microphoneTestReportsTheLevel_data();
    void microphoneTestReportsTheLevel();
    void cameraTestShowsAPreview();
    void endedCallsLeaveNoThreadOrFileBehind();
    void noLogHeldTheSecretOrAToken();

private:
    AVideoWidget *newItem(int index);
    QRgb pixel(AVideoWidget *item, qreal fx, qreal fy);
    std::unique_ptr<JanusPublisher> newRobot(quint32 uid);
    // A robot in a process of its own, publishing once it answers.
    void startRobotProcess(QProcess *robot, quint32 uid);
    // The robot's picture on the item, and its frame counter moving.
    void verifyLive(AVideoWidget *item, quint32 uid);
    // Joins the room and shows the robot, which publishes there, on a new
    // item; null when it does not show.
    AVideoWidget *joinAndShow(quint32 uid);
    // Joins the room, where nine robots from uid first on publish, as
    // central control's nine tiles show them; their uids.
    QVariantList joinNineShown(quint32 first, std::vector<std::unique_ptr<JanusPublisher>> *robots);
    void useSecret(const QByteArray &secret);
    // A new engine of the application that reaches the server at url.
    void useServer(const QUrl &url);
    // An engine in the channel as a robot would be, sending nothing.
    OwnEngine joinRobotSide(RobotSideLog *log, quint32 uid);
    // A call with the test camera, and the robot's side of it: the operator's
    // pictures go to seen.
    OwnEngine callWithCamera(RobotSideLog *log, FrameCounter *seen, quint32 uid);
    OwnEngine seeOperator(RobotSideLog *log, FrameCounter *seen, quint32 uid);

    QTemporaryDir                 m_home;
    JanusFixture                  m_janus;
    std::unique_ptr<QQuickWindow> m_window;
    AgoraRtcEngine               *m_engine = nullptr;
    QString                       m_channel;
    int                           m_case = 0;
};

void TestJanusVideo::initTestCase()
{
    const QString unavailable = JanusFixture::mediaUnavailable();
    if (!unavailable.isEmpty()) {
        skipped = true;
        QSKIP(qPrintable(unavailable));
    }
    // Every line the media layer can write, so that none of them gives a secret
    // away; watched in front of the test log's own handler.
    QLoggingCategory::setFilterRules(QStringLiteral("movra.*=true"));
    previousHandler = qInstallMessageHandler(watchLogs);
    QVERIFY2(m_janus.start(), qPrintable(m_janus.errorString()));
    useSecret(JanusFixture::tokenSecret());
    QVERIFY(WebRtcPeer::initialize());
    FakeDevices::install();
}

void TestJanusVideo::useSecret(const QByteArray &secret)
{
    const QString settings = m_home.filePath(QStringLiteral("installation-%1.ini").arg(++m_case));
    QVERIFY(m_janus.writeInstallationSettings(settings, secret));
    qputenv("MOVRA_SETTINGS", QFile::encodeName(settings));
    InstallationSettings::getInstance()->reload();
}

void TestJanusVideo::useServer(const QUrl &url)
{
    useSecret(JanusFixture::tokenSecret());
    QSettings(QString::fromLocal8Bit(qgetenv("MOVRA_SETTINGS")), QSettings::IniFormat)
        .setValue(QStringLiteral("media/janusUrl"), url.toString());
    InstallationSettings::getInstance()->reload();
    delete m_engine;
    m_engine = new AgoraRtcEngine;
    m_engine->enableVideo(true);
}

void TestJanusVideo::init()
{
    m_channel = QStringLiteral("room-%1").arg(++m_case);
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(3 * 160, 3 * 120);
    m_window->setColor(Qt::black);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_engine = new AgoraRtcEngine;
    m_engine->enableVideo(true);
}

void TestJanusVideo::cleanup()
{
    delete m_engine;
    m_engine = nullptr;
    m_window.reset();
    FakeDevices::setPresent(true);
    useSecret(JanusFixture::tokenSecret());
}

AVideoWidget *TestJanusVideo::newItem(int index)
{
    auto *item = new AVideoWidget(m_window->contentItem());
    item->setLocalVideo(false);
    item->setPosition(QPointF((index % 3) * 160, (index / 3) * 120));
    item->setSize(QSizeF(160, 120));
    return item;
}

QRgb TestJanusVideo::pixel(AVideoWidget *item, qreal fx, qreal fy)
{
    const QImage shot = m_window->grabWindow();
    const QPointF at = item->mapToScene(QPointF(item->width() * fx, item->height() * fy));
    return shot.pixel(at.toPoint());
}

std::unique_ptr<JanusPublisher> TestJanusVideo::newRobot(quint32 uid)
{
    auto robot = std::make_unique<JanusPublisher>(m_janus.url(), JanusFixture::tokenSecret(), m_channel, uid,
                                                  smallVideo);
    robot->start();
    return robot;
}

void TestJanusVideo::plainHttpOnlyOnThisMachine_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("https anywhere") << "https://media.example/janus" << true;
    QTest::newRow("http on 127.0.0.1") << "http://127.0.0.1:8188/janus" << true;
    QTest::newRow("http on localhost") << "http://localhost:8188/janus" << true;
    QTest::newRow("http on ::1") << "http://[::1]:8188/janus" << true;
    QTest::newRow("http elsewhere") << "http://media.example/janus" << false;
    QTest::newRow("http on a private address") << "http://10.0.0.5:8188/janus" << false;
    // An address of this machine's own, as where there is no network namespace.
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    const auto outward = std::find_if(own.cbegin(), own.cend(), [](const QHostAddress &address) {
        return address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback();
    });
    if (outward != own.cend())
        QTest::newRow("http on this machine's interface")
            << QStringLiteral("http://%1:8188/janus").arg(outward->toString()) << true;
    QTest::newRow("no scheme") << "media.example/janus" << false;
}

void TestJanusVideo::plainHttpOnlyOnThisMachine()
{
    QFETCH(QString, url);
    QFETCH(bool, accepted);
    QCOMPARE(JanusSession::isAcceptableServer(QUrl(url)), accepted);
}

void TestJanusVideo::robotStreamReachesVideoItem()
{
    QueuedSpy joined(m_engine, &AgoraRtcEngine::joinedChannelSuccess);
    QueuedSpy userJoined(m_engine, &AgoraRtcEngine::userJoined);
    QueuedSpy decoded(m_engine, &AgoraRtcEngine::firstRemoteVideoDecoded);
    QueuedSpy quality(m_engine, &AgoraRtcEngine::networkQuality);
    auto robot = newRobot(21);
    QCOMPARE(m_engine->joinChannel(m_channel), 0);
    QTRY_COMPARE_WITH_TIMEOUT(decoded.size(), 1, firstFrameWaitMs);
    QCOMPARE(decoded.at(0).at(0).toUInt(), 21u);
    QCOMPARE(decoded.at(0).at(1).toInt(), smallVideo.width);
    QCOMPARE(joined.size(), 1);
    QCOMPARE(joined.at(0).at(1).toUInt(), m_engine->getUId());
    QCOMPARE(userJoined.size(), 1);
    QCOMPARE(userJoined.at(0).at(0).toUInt(), 21u);

    AVideoWidget *item = newItem(0);
    QCOMPARE(m_engine->setupRemoteVideo(21, item), 0);
    const QRgb expected = rgbOf(SyntheticCamera::colourOf(21));
    QTRY_VERIFY2(near(pixel(item, 0.5, 0.8), expected), qPrintable(QColor(pixel(item, 0.5, 0.8)).name()));
    // The picture moves: the frame counter in the top row changes.
    const QImage first = m_window->grabWindow();
    QTRY_VERIFY(m_window->grabWindow().copy(0, 0, 160, 10) != first.copy(0, 0, 160, 10));
    // Nothing is lost on loopback: this machine's reception is excellent.
    QTRY_VERIFY_WITH_TIMEOUT(!quality.isEmpty(), 5000);
    QCOMPARE(quality.last().at(0).toUInt(), 0u);
    QCOMPARE(quality.last().at(2).toInt(), 1);
}

OwnEngine TestJanusVideo::joinRobotSide(RobotSideLog *log, quint32 uid)
{
    OwnEngine engine(createMediaEngine(MediaServer{QStringLiteral("janus"), m_janus.url(), JanusFixture::tokenSecret()}));
    engine->initialize(log, QStringLiteral("0123456789abcdef0123456789abcdef"));
    engine->enableVideo();
    engine->queryParameters()->setParameters(R"({"rtc.audio.mute_me":true,"rtc.video.mute_me":true})");
    const QByteArray key = DynamicKey4::generateMediaChannelKey(
        "0123456789abcdef0123456789abcdef", "fedcba9876543210fedcba9876543210", m_channel.toUtf8(),
        quint32(QDateTime::currentSecsSinceEpoch()), 7, uid, 0);
    engine->joinChannel(key, m_channel.toUtf8(), nullptr, uid);
    return engine;
}

void TestJanusVideo::badTokenIsRefused_data()
{
    QTest::addColumn<bool>("wrongSecret");
    QTest::addColumn<qint64>("keyAge");
    QTest::newRow("secret the server does not hold") << true << qint64(0);
    QTest::newRow("key made an hour ago") << false << qint64(3600);
}

void TestJanusVideo::badTokenIsRefused()
{
    QFETCH(bool, wrongSecret);
    QFETCH(qint64, keyAge);
    auto robot = newRobot(22);
    if (wrongSecret)
        useSecret("not-the-servers-secret");
    OwnEngine engine(createMediaEngine(
        MediaServer{QStringLiteral("janus"), m_janus.url(),
                    InstallationSettings::getInstance()->value(InstallationSettings::MediaJanusTokenSecret).toUtf8()}));
    struct Log : MediaEventHandler {
        std::atomic<int> joined{0}, decoded{0}, refused{0};
        void onJoinChannelSuccess(const char *, quint32, int) override { ++joined; }
        void onFirstRemoteVideoDecoded(quint32, int, int, int) override { ++decoded; }
        void onError(int err, const char *) override { if (err == ErrInvalidChannelKey) ++refused; }
    } log;
    engine->initialize(&log, QStringLiteral("0123456789abcdef0123456789abcdef"));
    engine->enableVideo();
    const quint32 made = quint32(QDateTime::currentSecsSinceEpoch() - keyAge);
    const QByteArray key = DynamicKey4::generateMediaChannelKey("0123456789abcdef0123456789abcdef",
                                                                "fedcba9876543210fedcba9876543210",
                                                                m_channel.toUtf8(), made, 7, 99, 0);
    QCOMPARE(engine->joinChannel(key, m_channel.toUtf8(), nullptr, 99), 0);
    QTRY_COMPARE(log.refused.load(), 1);
    QCOMPARE(log.joined.load(), 0);
    QCOMPARE(log.decoded.load(), 0);
}

void TestJanusVideo::departedRobotsSlotGoesToTheNext_data()
{
    QTest::addColumn<quint32>("next");
    QTest::newRow("another robot") << 32u;
    QTest::newRow("the same robot, back") << 31u;
}

// Janus gives a departed robot's mid to the next one, on the same pad; a
// robot that comes back has its first frame told again.
void TestJanusVideo::departedRobotsSlotGoesToTheNext()
{
    QFETCH(quint32, next);
    QueuedSpy decoded(m_engine, &AgoraRtcEngine::firstRemoteVideoDecoded);
    QueuedSpy offline(m_engine, &AgoraRtcEngine::userOffline);
    auto first = newRobot(31);
    QCOMPARE(m_engine->joinChannel(m_channel), 0);
    QTRY_COMPARE_WITH_TIMEOUT(decoded.size(), 1, firstFrameWaitMs);
    AVideoWidget *firstItem = newItem(0);
    AVideoWidget *nextItem = newItem(1);
    m_engine->setupRemoteVideo(31, firstItem);
    m_engine->setupRemoteVideo(32, nextItem);
    const QRgb firstColour = rgbOf(SyntheticCamera::colourOf(31));
    QTRY_VERIFY(near(pixel(firstItem, 0.5, 0.8), firstColour));

    first->stop();
    QTRY_COMPARE(offline.size(), 1);
    QCOMPARE(offline.at(0).at(0).toUInt(), 31u);
    QCOMPARE(offline.at(0).at(1).toInt(), int(UserOfflineQuit));
    auto robot = newRobot(next);
    QTRY_COMPARE_WITH_TIMEOUT(decoded.size(), 2, 10000);
    QCOMPARE(decoded.at(1).at(0).toUInt(), next);
    verifyLive(next == 31 ? firstItem : nextItem, next);
    if (next != 31)
        QVERIFY(near(pixel(firstItem, 0.5, 0.8), firstColour));
}

QVariantList TestJanusVideo::joinNineShown(quint32 first, std::vector<std::unique_ptr<JanusPublisher>> *robots)
{
    QVariantList shown;
    if (m_engine->joinChannel(m_channel) != 0)
        return shown;
    for (quint32 uid = first; uid < first + 9; ++uid) {
        robots->push_back(newRobot(uid));
        shown.append(uid);
    }
    m_engine->setWatchedUsers(shown);
    return shown;
}

// Central control's nine tiles: a robot whose tile went and that goes on
// sending (it ignored "stop") takes no place of the robot shown in its
// stead; shown again, its first frame is told again.
void TestJanusVideo::robotNoTileShowsHoldsNoPlace()
{
    QueuedSpy decoded(m_engine, &AgoraRtcEngine::firstRemoteVideoDecoded);
    const auto decodedOf = [&decoded](quint32 uid) {
        int count = 0;
        for (const QList<QVariant> &event : decoded)
            count += event.at(0).toUInt() == uid ? 1 : 0;
        return count;
    };
    std::vector<std::unique_ptr<JanusPublisher>> robots;
    QVariantList shown = joinNineShown(81, &robots);
    for (quint32 uid = 81; uid <= 89; ++uid)
        QTRY_VERIFY2_WITH_TIMEOUT(decodedOf(uid) == 1, qPrintable(QString::number(uid)), 20000);

    shown.removeOne(81u);
    shown.append(90u);
    QCOMPARE(m_engine->setWatchedUsers(shown), 0);
    robots.push_back(newRobot(90));
    AVideoWidget *item = newItem(0);
    m_engine->setupRemoteVideo(90, item);
    QTRY_COMPARE_WITH_TIMEOUT(decodedOf(90), 1, 20000);
    verifyLive(item, 90);
    if (QTest::currentTestFailed())
        return;

    shown.removeOne(82u);
    shown.append(81u);
    QCOMPARE(m_engine->setWatchedUsers(shown), 0);
    QTRY_COMPARE_WITH_TIMEOUT(decodedOf(81), 2, 20000);
    QCOMPARE(decodedOf(82), 1);
}

void TestJanusVideo::startRobotProcess(QProcess *robot, quint32 uid)
{
    robot->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--robot"), m_janus.url().toString(), m_channel, QString::number(uid)});
    QVERIFY(robot->waitForStarted());
}

void TestJanusVideo::verifyLive(AVideoWidget *item, quint32 uid)
{
    QTRY_VERIFY_WITH_TIMEOUT(near(pixel(item, 0.5, 0.8), rgbOf(SyntheticCamera::colourOf(uid))), 10000);
    const QImage before = m_window->grabWindow();
    const QPoint corner = item->mapToScene(QPointF(0, 0)).toPoint();
    QTRY_VERIFY_WITH_TIMEOUT(m_window->grabWindow().copy(QRect(corner, QSize(160, 10)))
                                 != before.copy(QRect(corner, QSize(160, 10))), 10000);
}

AVideoWidget *TestJanusVideo::joinAndShow(quint32 uid)
{
    if (m_engine->joinChannel(m_channel) != 0)
        return nullptr;
    AVideoWidget *item = newItem(0);
    m_engine->setupRemoteVideo(uid, item);
    verifyLive(item, uid);
    return QTest::currentTestFailed() ? nullptr : item;
}

void TestJanusVideo::pausedRobotGoesOnOnTheSameItem_data()
{
    QTest::addColumn<int>("pauseMs");
    QTest::newRow("1.6 s") << 1600;
    QTest::newRow("5 s") << 5000;
}

// A robot whose pictures pause (a network hiccup, here a stopped process) is
// still there: the item keeps its last picture and goes on when they resume,
// and the pages hear of nothing.
void TestJanusVideo::pausedRobotGoesOnOnTheSameItem()
{
    QFETCH(int, pauseMs);
    constexpr quint32 uid = 42;
    QueuedSpy userJoined(m_engine, &AgoraRtcEngine::userJoined);
    QueuedSpy decoded(m_engine, &AgoraRtcEngine::firstRemoteVideoDecoded);
    QueuedSpy offline(m_engine, &AgoraRtcEngine::userOffline);
    QueuedSpy lost(m_engine, &AgoraRtcEngine::connectionLost);
    QProcess robot;
    startRobotProcess(&robot, uid);
    AVideoWidget *item = joinAndShow(uid);
    QVERIFY(item);

    // The pause is what is tested: the robot is stopped for that long.
    QVERIFY(::kill(pid_t(robot.processId()), SIGSTOP) == 0);
    bool resumed = false;
    QRgb duringPause = 0;
    QTimer::singleShot(pauseMs, this, [&] {
        duringPause = pixel(item, 0.5, 0.8);
        ::kill(pid_t(robot.processId()), SIGCONT);
        resumed = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(resumed, pauseMs + 10000);
    QVERIFY2(near(duringPause, rgbOf(SyntheticCamera::colourOf(uid))), qPrintable(QColor(duringPause).name()));
    verifyLive(item, uid);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(offline.size(), 0);
    QCOMPARE(lost.size(), 0);
    QCOMPARE(userJoined.size(), 1);
    QCOMPARE(decoded.size(), 1);
    robot.kill();
    robot.waitForFinished();
}

// A robot that dies without a word goes when the server ends its session.
void TestJanusVideo::killedRobotIsDroppedAtItsSessionTimeout()
{
    QueuedSpy decoded(m_engine, &AgoraRtcEngine::firstRemoteVideoDecoded);
    QueuedSpy offline(m_engine, &AgoraRtcEngine::userOffline);
    QProcess robot;
    startRobotProcess(&robot, 41);
    QCOMPARE(m_engine->joinChannel(m_channel), 0);
    QTRY_COMPARE_WITH_TIMEOUT(decoded.size(), 1, firstFrameWaitMs);
    robot.kill();
    robot.waitForFinished();
    QElapsedTimer noticed;
    noticed.start();
    const int boundMs = (JanusFixture::sessionTimeoutS() + 6) * 1000;
    QTRY_COMPARE_WITH_TIMEOUT(offline.size(), 1, 2 * boundMs);
    QVERIFY2(noticed.elapsed() < boundMs, qPrintable(QString::number(noticed.elapsed())));
    QCOMPARE(offline.at(0).at(0).toUInt(), 41u);
}

void TestJanusVideo::restartedServerBringsTheVideoBack_data()
{
    QTest::addColumn<bool>("joinAgain");
    QTest::newRow("the room is joined again") << false;
    QTest::newRow("the next join makes a new session") << true;
}

// The media server goes away and comes back: the engine is in the room again
// and the robot's video returns, without leaving the page.
void TestJanusVideo::restartedServerBringsTheVideoBack()
{
    QFETCH(bool, joinAgain);
    constexpr quint32 uid = 51;
    QueuedSpy joined(m_engine, &AgoraRtcEngine::joinedChannelSuccess);
    QueuedSpy rejoined(m_engine, &AgoraRtcEngine::rejoinChannelSuccess);
    QueuedSpy decoded(m_engine, &AgoraRtcEngine::firstRemoteVideoDecoded);
    QueuedSpy lost(m_engine, &AgoraRtcEngine::connectionLost);
    auto robot = newRobot(uid);
    AVideoWidget *item = joinAndShow(uid);
    QVERIFY(item);

    m_janus.kill();
    QTRY_COMPARE(lost.size(), 1);
    robot.reset();
    if (joinAgain)
        QCOMPARE(m_engine->joinChannel(m_channel), 0);   // while the server is still away
    QVERIFY2(m_janus.start(), qPrintable(m_janus.errorString()));
    if (joinAgain)
        QTRY_COMPARE_WITH_TIMEOUT(joined.size(), 2, 15000);
    else
        QTRY_COMPARE_WITH_TIMEOUT(rejoined.size(), 1, 15000);
    // The robot publishes again, as it does when asked to monitor once more.
    robot = newRobot(uid);
    QTRY_COMPARE_WITH_TIMEOUT(decoded.size(), 2, 10000);
    verifyLive(item, uid);
    if (QTest::currentTestFailed())
        return;
    // Told once, however often the engine asked for the room meanwhile (a
    // join of the page's own, while the server was away, is a loss of its own).
    if (!joinAgain)
        QCOMPARE(lost.size(), 1);
}

void TestJanusVideo::slowRequestKeepsTheRoom_data()
{
    QTest::addColumn<QByteArray>("marker");
    QTest::addColumn<bool>("whileJoining");
    QTest::newRow("a keepalive") << QByteArrayLiteral("\"janus\":\"keepalive\"") << false;
    QTest::newRow("the robot's subscription") << QByteArrayLiteral("\"ptype\":\"subscriber\"") << true;
}

// On a congested link one request takes longer than its time-out while the
// others get through: the server still holds the session, the request goes
// again, and the pages hear of no loss. The robot's video goes on.
void TestJanusVideo::slowRequestKeepsTheRoom()
{
    QFETCH(QByteArray, marker);
    QFETCH(bool, whileJoining);
    constexpr quint32 uid = 53;
    StallingProxy link(QHostAddress(m_janus.url().host()), quint16(m_janus.url().port()));
    QVERIFY(link.isListening());
    useServer(link.url(m_janus.url()));
    QueuedSpy decoded(m_engine, &AgoraRtcEngine::firstRemoteVideoDecoded);
    QueuedSpy offline(m_engine, &AgoraRtcEngine::userOffline);
    QueuedSpy lost(m_engine, &AgoraRtcEngine::connectionLost);
    QSignalSpy gaveUp(&link, &StallingProxy::gaveUp);
    auto robot = newRobot(uid);
    AVideoWidget *item = newItem(0);
    m_engine->setupRemoteVideo(uid, item);
    if (whileJoining)
        link.stallNext(marker);
    QCOMPARE(m_engine->joinChannel(m_channel), 0);
    if (!whileJoining) {
        verifyLive(item, uid);
        if (QTest::currentTestFailed())
            return;
        link.stallNext(marker);
    }
    // The request's own time-out, on a machine that may be loaded.
    QVERIFY(gaveUp.wait(30000));
    verifyLive(item, uid);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(lost.size(), 0);
    QCOMPARE(offline.size(), 0);
    QCOMPARE(decoded.size(), 1);
}

// Nothing gets through any more: once nothing came from the server for its
// session time-out, the server has dropped the session, and the pages hear so.
void TestJanusVideo::silentServerIsLost()
{
    constexpr quint32 uid = 54;
    StallingProxy link(QHostAddress(m_janus.url().host()), quint16(m_janus.url().port()));
    QVERIFY(link.isListening());
    useServer(link.url(m_janus.url()));
    QueuedSpy lost(m_engine, &AgoraRtcEngine::connectionLost);
    auto robot = newRobot(uid);
    QVERIFY(joinAndShow(uid));
    link.setDown(true);
    QElapsedTimer down;
    down.start();
    const int timeoutMs = JanusFixture::sessionTimeoutS() * 1000;
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 3 * timeoutMs);
    // Its last answer came at most one keepalive before the link went down.
    QVERIFY2(down.elapsed() >= timeoutMs - 2000, qPrintable(QString::number(down.elapsed())));
}

void TestJanusVideo::nineRobotsAtOnce_data()
{
    QTest::addColumn<bool>("oneLeaves");
    QTest::newRow("all stay") << false;
    QTest::newRow("one leaves while the others negotiate") << true;
}

// Robots that arrive together each reach the viewer, whatever becomes of the
// one beside them.
void TestJanusVideo::nineRobotsAtOnce()
{
    QFETCH(bool, oneLeaves);
    constexpr quint32 leaver = 61;
    QueuedSpy userJoined(m_engine, &AgoraRtcEngine::userJoined);
    QueuedSpy decoded(m_engine, &AgoraRtcEngine::firstRemoteVideoDecoded);
    QueuedSpy offline(m_engine, &AgoraRtcEngine::userOffline);
    const auto uidsOf = [](const QueuedSpy &spy) {
        QSet<uint> uids;
        for (const QList<QVariant> &event : spy)
            uids.insert(event.at(0).toUInt());
        return uids;
    };
    QCOMPARE(m_engine->joinChannel(m_channel), 0);
    std::vector<std::unique_ptr<JanusPublisher>> robots;
    QList<AVideoWidget *> items;
    QSet<uint> staying;
    for (quint32 uid = 61; uid <= 69; ++uid) {
        robots.push_back(newRobot(uid));
        items.append(newItem(int(uid - 61)));
        QCOMPARE(m_engine->setupRemoteVideo(uid, items.last()), 0);
        if (!oneLeaves || uid != leaver)
            staying.insert(uid);
    }
    if (oneLeaves) {
        QTRY_VERIFY_WITH_TIMEOUT(uidsOf(userJoined).contains(leaver), 10000);
        robots.front()->stop();
        QTRY_COMPARE(offline.size(), 1);
        QCOMPARE(offline.at(0).at(0).toUInt(), leaver);
        QCOMPARE(offline.at(0).at(1).toInt(), int(UserOfflineQuit));
    }
    QTRY_VERIFY_WITH_TIMEOUT(uidsOf(decoded).contains(staying), 15000);
    // Each robot's first frame is told once.
    QCOMPARE(decoded.size(), uidsOf(decoded).size());
    for (int i = 0; i < 9; ++i) {
        const quint32 uid = quint32(61 + i);
        if (staying.contains(uid))
            QTRY_VERIFY2(near(pixel(items[i], 0.5, 0.8), rgbOf(SyntheticCamera::colourOf(uid))),
                         qPrintable(QStringLiteral("tile %1").arg(i)));
    }
    QCOMPARE(offline.size(), oneLeaves ? 1 : 0);

    // The robots' peers stop after the leave: none of their last frames is
    // taken for a robot's first. The next room's join comes after them all.
    const int decodedInRoom = decoded.size();
    QueuedSpy joined(m_engine, &AgoraRtcEngine::joinedChannelSuccess);
    QCOMPARE(m_engine->leaveChannel(), 0);
    QCOMPARE(m_engine->joinChannel(QStringLiteral("room-%1").arg(++m_case)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(joined.size(), 1, 10000);
    QCOMPARE(decoded.size(), decodedInRoom);
}

// An office link on a bad day: every answer of the server comes 2 to 5 s
// late. Nine robots added at once all show, and none is reported gone.
void TestJanusVideo::nineRobotsOverASlowLink()
{
    StallingProxy link(QHostAddress(m_janus.url().host()), quint16(m_janus.url().port()));
    QVERIFY(link.isListening());
    link.setAnswerDelay(2000, 5000);
    useServer(link.url(m_janus.url()));
    QueuedSpy decoded(m_engine, &AgoraRtcEngine::firstRemoteVideoDecoded);
    QueuedSpy offline(m_engine, &AgoraRtcEngine::userOffline);
    QueuedSpy lost(m_engine, &AgoraRtcEngine::connectionLost);
    std::vector<std::unique_ptr<JanusPublisher>> robots;
    joinNineShown(101, &robots);
    const auto showing = [&decoded] {
        QSet<uint> uids;
        for (const QList<QVariant> &event : decoded)
            uids.insert(event.at(0).toUInt());
        return uids.size();
    };
    // Some fifty requests of 2 to 5 s each, four at a time, on a machine
    // that may be loaded.
    QTRY_VERIFY2_WITH_TIMEOUT(showing() == 9 || !offline.isEmpty() || !lost.isEmpty(),
                              qPrintable(QStringLiteral("%1 of 9 shown").arg(showing())), 240000);
    QCOMPARE(offline.size(), 0);
    QCOMPARE(lost.size(), 0);
    QCOMPARE(showing(), 9);
}

void TestJanusVideo::robotSoundIsPlayed_data()
{
    QTest::addColumn<bool>("robotMuted");
    QTest::addColumn<int>("volume");
    QTest::addColumn<bool>("heard");
    QTest::newRow("played") << false << 255 << true;
    QTest::newRow("robot muted") << true << 255 << false;
    QTest::newRow("volume at zero") << false << 0 << false;
}

// Runs after the cases above, which had no sound device at all and saw the
// robots all the same.
void TestJanusVideo::robotSoundIsPlayed()
{
    QFETCH(bool, robotMuted);
    QFETCH(int, volume);
    QFETCH(bool, heard);
    static const bool speaker = [] { FakeDevices::installSpeaker(); return true; }();
    Q_UNUSED(speaker)
    QCOMPARE(m_engine->setPalyoutDeviceVolume(volume), 0);
    QCOMPARE(m_engine->muteRemoteAudioStream(81, robotMuted), 0);
    const int loudBefore = FakeDevices::loudBuffers();
    const int silentBefore = FakeDevices::silentBuffers();
    auto robot = newRobot(81);
    QCOMPARE(m_engine->joinChannel(m_channel), 0);
    // Some tens of 20 ms packets.
    constexpr int enough = 25;
    if (heard) {
        QTRY_VERIFY_WITH_TIMEOUT(FakeDevices::loudBuffers() - loudBefore > enough, 10000);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(FakeDevices::silentBuffers() - silentBefore > enough, 10000);
        QCOMPARE(FakeDevices::loudBuffers(), loudBefore);
    }
}

void TestJanusVideo::devicesComeFromTheDeviceMonitor()
{
    const QVariantMap cameras = m_engine->getVideoDeviceList();
    QVERIFY(cameras.value(QStringLiteral("name")).toStringList().contains(QLatin1String(FakeDevices::cameraName())));
    const QStringList microphones = m_engine->getRecordingDeviceList().value(QStringLiteral("guid")).toStringList();
    QVERIFY(microphones.contains(QLatin1String(FakeDevices::microphoneName())));
    QCOMPARE(m_engine->setRecordingDevice(QLatin1String(FakeDevices::microphoneName())), 0);
    QVERIFY(m_engine->setVideoDevice(QStringLiteral("no such camera")) != 0);
    QVERIFY(m_engine->setRecordingDeviceVolume(128) == 0);
    QCOMPARE(m_engine->getRecordingDeviceVolume(), 128);
    FakeDevices::setPresent(false);
    QVERIFY(!m_engine->getVideoDeviceList().value(QStringLiteral("name")).toStringList()
                 .contains(QLatin1String(FakeDevices::cameraName())));
}

void TestJanusVideo::callSendsTheOperatorsCamera_data()
{
    QTest::addColumn<bool>("byLeaving");
    QTest::newRow("hung up") << true;
    QTest::newRow("camera and microphone muted") << false;
}

// In a call the robot sees the operator; when it ends, the operator goes.
void TestJanusVideo::callSendsTheOperatorsCamera()
{
    QFETCH(bool, byLeaving);
    QCOMPARE(m_engine->setVideoDevice(QLatin1String(FakeDevices::cameraName())), 0);
    m_engine->muteLocalVideoStream(false);
    QCOMPARE(m_engine->joinChannel(m_channel), 0);
    RobotSideLog log;
    OwnEngine robotSide = joinRobotSide(&log, 71);
    QTRY_VERIFY_WITH_TIMEOUT(log.sawDecoded(m_engine->getUId()), 10000);
    QCOMPARE(log.width.load(), 640);
    if (byLeaving)
        m_engine->leaveChannel();
    else
        m_engine->muteLocalVideoStream(true);
    QTRY_COMPARE(log.offline.load(), quint32(m_engine->getUId()));
    // Told by the server at once, not at the session time-out.
    QCOMPARE(log.offlineReason.load(), int(UserOfflineQuit));
}

// A machine without camera or microphone calls all the same and sends nothing.
void TestJanusVideo::callWithoutDevicesSendsNothing()
{
    FakeDevices::setPresent(false);
    QueuedSpy decoded(m_engine, &AgoraRtcEngine::firstRemoteVideoDecoded);
    QueuedSpy warned(m_engine, &AgoraRtcEngine::warning);
    QueuedSpy failed(m_engine, &AgoraRtcEngine::error);
    auto robot = newRobot(72);
    m_engine->muteLocalVideoStream(false);
    QCOMPARE(m_engine->joinChannel(m_channel), 0);
    QTRY_COMPARE_WITH_TIMEOUT(decoded.size(), 1, firstFrameWaitMs);
    RobotSideLog log;
    OwnEngine robotSide = joinRobotSide(&log, 73);
    QTRY_VERIFY_WITH_TIMEOUT(log.sawDecoded(72), 10000);
    QCOMPARE(log.joined.load(), 72u);
    QCOMPARE(warned.size(), 0);
    QCOMPARE(failed.size(), 0);
}

OwnEngine TestJanusVideo::callWithCamera(RobotSideLog *log, FrameCounter *seen, quint32 uid)
{
    m_engine->setVideoDevice(QLatin1String(FakeDevices::cameraName()));
    m_engine->muteLocalVideoStream(false);
    m_engine->joinChannel(m_channel);
    return seeOperator(log, seen, uid);
}

OwnEngine TestJanusVideo::seeOperator(RobotSideLog *log, FrameCounter *seen, quint32 uid)
{
    OwnEngine robotSide = joinRobotSide(log, uid);
    robotSide->queryMediaEngine()->registerVideoRenderFactory(seen);
    const quint32 operatorUid = m_engine->getUId();
    if (!QTest::qWaitFor([&] { return log->sawDecoded(operatorUid); }, 30000))
        return robotSide;
    robotSide->setupRemoteVideo(VideoCanvas{seen, 1, operatorUid, nullptr});
    return robotSide;
}

// Voice mode: the robot gets no picture of the operator; back to video, the
// camera goes out again (a robot that joins then sees it).
void TestJanusVideo::voiceModeStopsSendingTheCamera()
{
    // The operator's reception is graded every few seconds: the test's clock.
    QueuedSpy gradings(m_engine, &AgoraRtcEngine::networkQuality);
    auto robot = newRobot(76);
    RobotSideLog log;
    FrameCounter seen;
    OwnEngine robotSide = callWithCamera(&log, &seen, 74);
    QTRY_VERIFY_WITH_TIMEOUT(seen.frames > 0, 10000);

    m_engine->enableVideo(false);
    // Pictures still on their way at the switch are in by the second grading
    // after it, and none comes during the two after that.
    const int switched = gradings.size();
    QTRY_VERIFY_WITH_TIMEOUT(gradings.size() >= switched + 2, 15000);
    const int framesInVoice = seen.frames;
    const int quiet = gradings.size();
    QTRY_VERIFY_WITH_TIMEOUT(gradings.size() >= quiet + 2, 15000);
    QCOMPARE(seen.frames.load(), framesInVoice);

    m_engine->enableVideo(true);
    RobotSideLog laterLog;
    FrameCounter seenLater;
    OwnEngine laterSide = seeOperator(&laterLog, &seenLater, 77);
    QTRY_VERIFY_WITH_TIMEOUT(seenLater.frames > 0, 30000);
}

void TestJanusVideo::callIntoRobotsRoomReachesTheRobot_data()
{
    QTest::addColumn<bool>("robotSideFirst");
    QTest::newRow("robot's side in the room before the call") << true;
    QTest::newRow("robot's side joins once the operator sees the robot") << false;
}

// A call into a room where a robot publishes: the robot's side gets the
// operator's camera beside the robot's own picture.
void TestJanusVideo::callIntoRobotsRoomReachesTheRobot()
{
    QFETCH(bool, robotSideFirst);
    QueuedSpy decoded(m_engine, &AgoraRtcEngine::firstRemoteVideoDecoded);
    auto robot = newRobot(78);
    RobotSideLog log;
    OwnEngine robotSide;
    if (robotSideFirst) {
        robotSide = joinRobotSide(&log, 79);
        QTRY_COMPARE_WITH_TIMEOUT(log.joined.load(), 78u, 10000);
    }
    QCOMPARE(m_engine->setVideoDevice(QLatin1String(FakeDevices::cameraName())), 0);
    m_engine->muteLocalVideoStream(false);
    QCOMPARE(m_engine->joinChannel(m_channel), 0);
    if (!robotSideFirst) {
        QTRY_COMPARE_WITH_TIMEOUT(decoded.size(), 1, firstFrameWaitMs);
        robotSide = joinRobotSide(&log, 79);
    }
    QTRY_VERIFY_WITH_TIMEOUT(log.sawDecoded(m_engine->getUId()), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(log.sawDecoded(78), 10000);
}

// The operator's camera as it is sent, in the call's small picture.
void TestJanusVideo::callShowsTheOperatorsOwnCamera()
{
    QCOMPARE(m_engine->setVideoDevice(QLatin1String(FakeDevices::cameraName())), 0);
    QueuedSpy local(m_engine, &AgoraRtcEngine::firstLocalVideoFrame);
    m_engine->muteLocalVideoStream(false);
    QCOMPARE(m_engine->joinChannel(m_channel), 0);
    auto *inset = new AVideoWidget(m_window->contentItem());
    inset->setLocalVideo(true);
    inset->setSize(QSizeF(200, 120));
    QCOMPARE(m_engine->setupLocalVideo(inset), 0);
    QTRY_COMPARE_WITH_TIMEOUT(local.size(), 1, 10000);
    QCOMPARE(local.at(0).at(0).toInt(), 640);
    QCOMPARE(local.at(0).at(1).toInt(), 480);
    // The test camera's colour bars: green in the middle of the upper part,
    // mirrored or not.
    QTRY_VERIFY2(near(pixel(inset, 0.5, 0.3), qRgb(0, 255, 0)), qPrintable(QColor(pixel(inset, 0.5, 0.3)).name()));
}

// Another camera chosen in a call goes out in its place, and the robot sees
// no departure.
void TestJanusVideo::cameraChosenDuringACallIsSentInIt()
{
    RobotSideLog log;
    FrameCounter seen;
    OwnEngine robotSide = callWithCamera(&log, &seen, 75);
    QTRY_VERIFY_WITH_TIMEOUT(seen.frames > 0, 10000);
    QVERIFY(!seen.blue);
    QCOMPARE(m_engine->setVideoDevice(QLatin1String(FakeDevices::blueCameraName())), 0);
    QTRY_VERIFY_WITH_TIMEOUT(seen.blue, 10000);
    QCOMPARE(log.offline.load(), 0u);
}

// The robots' sound on the chosen speaker, and on the next one chosen while
// it plays.
void TestJanusVideo::robotSoundPlaysOnTheChosenSpeaker()
{
    constexpr int enough = 25;
    QCOMPARE(m_engine->setPlayoutDevice(QLatin1String(FakeDevices::speakerName(1))), 0);
    const int first = FakeDevices::loudBuffersOn(1);
    auto robot = newRobot(82);
    QCOMPARE(m_engine->joinChannel(m_channel), 0);
    QTRY_VERIFY_WITH_TIMEOUT(FakeDevices::loudBuffersOn(1) - first > enough, 10000);
    const int second = FakeDevices::loudBuffersOn(0);
    QCOMPARE(m_engine->setPlayoutDevice(QLatin1String(FakeDevices::speakerName(0))), 0);
    QTRY_VERIFY_WITH_TIMEOUT(FakeDevices::loudBuffersOn(0) - second > enough, 10000);
}

void TestJanusVideo::speakerTestPlaysOnTheChosenSpeaker()
{
    QCOMPARE(m_engine->setPlayoutDevice(QLatin1String(FakeDevices::speakerName(1))), 0);
    const int other = FakeDevices::loudBuffersOn(0);
    const int chosen = FakeDevices::loudBuffersOn(1);
    QCOMPARE(m_engine->testSpeaker(true), 0);
    QTRY_VERIFY_WITH_TIMEOUT(FakeDevices::loudBuffersOn(1) - chosen > 25, 10000);
    QCOMPARE(m_engine->testSpeaker(false), 0);
    QCOMPARE(FakeDevices::loudBuffersOn(0), other);
}

void TestJanusVideo::microphoneTestReportsTheLevel_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    // The test microphone's tone peaks at 0.8 of full scale.
    QTest::newRow("full volume") << 255 << 150 << 255;
    QTest::newRow("volume at zero") << 0 << 0 << 0;
}

// Heard through the engine's events, as the kit reports the level.
void TestJanusVideo::microphoneTestReportsTheLevel()
{
    QFETCH(int, volume);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    struct Levels : MediaEventHandler {
        std::atomic<int> count{0}, last{-1};
        void onAudioVolumeIndication(int totalVolume) override { last = totalVolume; ++count; }
    } levels;
    OwnEngine engine(createMediaEngine(MediaServer{QStringLiteral("janus"), m_janus.url(), JanusFixture::tokenSecret()}));
    engine->initialize(&levels, QStringLiteral("0123456789abcdef0123456789abcdef"));
    auto microphone = engine->queryAudioDeviceManager();
    QCOMPARE(microphone->setRecordingDevice(FakeDevices::microphoneName()), 0);
    QCOMPARE(microphone->setRecordingDeviceVolume(volume), 0);
    QCOMPARE(microphone->startRecordingDeviceTest(100), 0);
    QTRY_VERIFY_WITH_TIMEOUT(levels.count >= 3, 10000);
    QVERIFY2(levels.last >= lowest && levels.last <= highest, qPrintable(QString::number(levels.last)));
    QCOMPARE(microphone->stopRecordingDeviceTest(), 0);
}

void TestJanusVideo::cameraTestShowsAPreview()
{
    QCOMPARE(m_engine->setVideoDevice(QLatin1String(FakeDevices::blueCameraName())), 0);
    AVideoWidget *view = newItem(0);
    QCOMPARE(m_engine->testCamera(true, view), 0);
    QTRY_VERIFY2(near(pixel(view, 0.5, 0.5), qRgb(0, 0, 255)), qPrintable(QColor(pixel(view, 0.5, 0.5)).name()));
    QCOMPARE(m_engine->testCamera(false, view), 0);
}

// A day of calls must not pile up ICE threads or sockets: each ended peer
// connection takes its own with it.
void TestJanusVideo::endedCallsLeaveNoThreadOrFileBehind()
{
    const auto call = [this](quint32 uid) {
        m_channel = QStringLiteral("room-%1").arg(++m_case);
        QueuedSpy decoded(m_engine, &AgoraRtcEngine::firstRemoteVideoDecoded);
        RobotSideLog log;
        auto robot = newRobot(uid);
        QCOMPARE(m_engine->setVideoDevice(QLatin1String(FakeDevices::cameraName())), 0);
        m_engine->muteLocalVideoStream(false);
        QCOMPARE(m_engine->joinChannel(m_channel), 0);
        QTRY_COMPARE_WITH_TIMEOUT(decoded.size(), 1, firstFrameWaitMs);
        OwnEngine robotSide = joinRobotSide(&log, uid + 1);
        QTRY_VERIFY_WITH_TIMEOUT(log.sawDecoded(m_engine->getUId()), 15000);
        m_engine->leaveChannel();
    };
    // What the first call of a process sets up once stays; its peers and the
    // robot's session end on their own threads a little later.
    call(91);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(threadsNamed("webrtc:ice"), 0, 15000);
    const int files = openFiles();
    // Each call looks for the microphone; a look that leaked (as GStreamer's
    // PulseAudio provider does where no sound server runs) left three
    // descriptors per call, far past the slack below.
    constexpr int calls = 8;
    for (int i = 0; i < calls && !QTest::currentTestFailed(); ++i)
        call(93 + 2 * i);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(threadsNamed("webrtc:ice"), 0, 15000);
    // Sockets to the server and the like come and go; a leak is some per call.
    QTRY_VERIFY2_WITH_TIMEOUT(openFiles() <= files + 4,
                              qPrintable(QStringLiteral("%1 files, %2 before").arg(openFiles()).arg(files)), 15000);
}

// Runs last: every case before it has logged what it logs.
void TestJanusVideo::noLogHeldTheSecretOrAToken()
{
    QVERIFY(!secretLogged);
}

int main(int argc, char **argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--robot") == 0)
        return runRobot(argc, argv);
    QGuiApplication app(argc, argv);
    TestJanusVideo test;
    const int failures = QTest::qExec(&test, argc, argv);
    return failures == 0 && test.skipped ? skippedExitCode : failures;
}

#include "tst_janusvideo.moc"
