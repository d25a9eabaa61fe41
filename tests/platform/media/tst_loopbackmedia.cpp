// The loopback media service: the engine's contract, simulated robots and the fault knobs.
#include "channelkey.h"
#include "loopbackmediahub.h"
#include "loopbackpublisher.h"
#include "mediaengine.h"

#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace media;

namespace {

// Runs media engines against the shared LoopbackMediaHub, with LoopbackPublisher robots as the
// other members of a channel. A test builds its engine through newEngine or watching, joins it to
// the channel init named, then drives a robot or the hub and reads what came back. Events land in
// EventLog and pictures in FakeRender, possibly while the test is reading, so both keep their
// records under a mutex, and tests wait for an arrival before they compare. The hub outlives a
// single case, which is why init resets its key check and picks a fresh channel name.
const QByteArray appId = QByteArrayLiteral("0123456789abcdef0123456789abcdef");
const QByteArray certificate = QByteArrayLiteral("fedcba9876543210fedcba9876543210");

// Events as text, with the threads they came on.
class EventLog : public MediaEventHandler
{
public:
    QStringList events() const { QMutexLocker l(&m_lock); return m_events; }
    // Waits without running the caller's event loop.
    bool waitForEvents(int count, int timeoutMs) { return m_arrivals.tryAcquire(count, timeoutMs); }
    // Also true of an empty log, so a test has to wait for an event before this proves anything.
    bool onlyOffThread(QThread *thread) const { QMutexLocker l(&m_lock); return !m_threads.contains(thread); }
    // Takes m_lock through events(), so it must not be called with that lock held: the mutex is
    // not recursive. The match is by prefix alone: "userOffline 1" would also count "userOffline
    // 11 0".
    int count(const QString &prefix) const
    {
        const QStringList all = events();
        return int(std::count_if(all.begin(), all.end(), [&](const QString &e) { return e.startsWith(prefix); }));
    }

    void onJoinChannelSuccess(const char *channel, quint32 uid, int) override { add(QStringLiteral("joined %1 %2").arg(QString::fromUtf8(channel)).arg(uid)); }
    void onUserJoined(quint32 uid, int) override { add(QStringLiteral("userJoined %1").arg(uid)); }
    // The reason is kept as its number, so a test can tell "userOffline 9 1", a drop, from
    // "userOffline 11 0", a robot that stopped.
    void onUserOffline(quint32 uid, int reason) override { add(QStringLiteral("userOffline %1 %2").arg(uid).arg(reason)); }
    void onConnectionLost() override { add(QStringLiteral("connectionLost")); }
    void onNetworkQuality(quint32 uid, int tx, int rx) override { add(QStringLiteral("networkQuality %1 %2 %3").arg(uid).arg(tx).arg(rx)); }
    void onFirstRemoteVideoDecoded(quint32 uid, int w, int h, int) override { add(QStringLiteral("decoded %1 %2x%3").arg(uid).arg(w).arg(h)); }
    void onFirstRemoteVideoFrame(quint32 uid, int w, int h, int) override { add(QStringLiteral("drawn %1 %2x%3").arg(uid).arg(w).arg(h)); }
    void onLeaveChannel() override { add(QStringLiteral("left")); }

private:
    // Text and thread are stored before the semaphore is released, so whoever wakes in
    // waitForEvents finds both in place.
    void add(const QString &event)
    {
        QMutexLocker l(&m_lock);
        m_events.append(event);
        m_threads.insert(QThread::currentThread());
        m_arrivals.release();
    }

    mutable QMutex   m_lock;
    // Holds one permit for each event. waitForEvents takes its permits away, so a second call
    // waits for further events and does not count the earlier ones again.
    QSemaphore       m_arrivals;
    QStringList      m_events;
    QSet<QThread *>  m_threads;
};

// A renderer the test keeps; the engine only marks it released.
class FakeRender : public ExternalVideoRender
{
public:
    void release() override { m_released = true; }
    int initialize() override { return 0; }
    int deliverFrame(const VideoFrame &frame, int rotation, bool) override
    {
        // A frame after release is counted and still recorded, so a test can let frames run on and
        // compare the count at the end.
        if (m_released)
            m_lateFrames++;
        QMutexLocker l(&m_lock);
        m_frames++;
        m_width = frame.width();
        m_stride = frame.stride(VideoFrame::YPlane);
        // Kept as delivered: the picture is not turned here, so width, stride and corner describe
        // the frame before rotation.
        m_rotation = rotation;
        // Bottom-left corner: below the bar, away from the counter.
        m_corner = frame.buffer(VideoFrame::YPlane)[size_t(frame.height() - 1) * size_t(m_stride)];
        // The frame's buffer is read only during the call; what outlasts it are the copied
        // numbers.
        return 0;
    }
    int frames() const { QMutexLocker l(&m_lock); return m_frames; }

    // Atomic because the test reads this and m_lateFrames without m_lock, perhaps while a frame is
    // being delivered.
    std::atomic<bool> m_released{false};
    std::atomic<int>  m_lateFrames{0};
    mutable QMutex    m_lock;
    int m_frames = 0, m_width = 0, m_stride = 0, m_rotation = 0;
    uchar m_corner = 0;
};

// Hands out its own member as the renderer, the same one at every call, so the factory must
// outlive the engine it is registered with. The tests declare it before the engine, which destroys
// it after.
class FakeFactory : public ExternalVideoRenderFactory
{
public:
    ExternalVideoRender *createRenderInstance(const ExternalVideoRenderContext &context) override
    {
        callback = context.renderCallback;
        return &render;
    }
    FakeRender render;
    ExternalVideoRenderCallback *callback = nullptr;
};

struct EngineRelease
{
    // An engine ends through its own release, not delete. releaseStopsEveryCallback relies on the
    // renderer being released by the time this returns.
    void operator()(MediaEngine *engine) const { engine->release(false); }
};
using Engine = std::unique_ptr<MediaEngine, EngineRelease>;

int viewToken;   // any address will do as a view for the fake factory

} // namespace

// Locals in these tests are destroyed in reverse order, so a log and a factory must be declared
// before the engine that holds their addresses.
class TestLoopbackMedia : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void eventsComeLaterOnTheLayersThread();
    void robotFramesReachTheRenderer_data();
    void robotFramesReachTheRenderer();
    void faultsReachEveryEngineInTheChannel();
    void robotLeavingIsSeenAsQuit();
    void keyCheckRefusesForeignKeys();
    void mutedEngineSendsNothing();
    void releaseStopsEveryCallback();
    void viewDestroyedEndsTheRenderer();

private:
    Engine newEngine(EventLog *log, FakeFactory *factory = nullptr);
    // An engine in this case's channel whose renderer shows uid.
    Engine watching(EventLog *log, FakeFactory *factory, quint32 uid);
    QString m_channel;
    int m_case = 0;
};

void TestLoopbackMedia::init()
{
    // Undoes what keyCheckRefusesForeignKeys sets on the shared hub; the other tests join with
    // keys such as "k", which a check left on would refuse.
    LoopbackMediaHub::instance()->setKeyCheck(QByteArray(), QByteArray());
    // Qt Test calls init before each data row too, so the three rows of
    // robotFramesReachTheRenderer get three channels, and a member left from one row cannot show
    // up in the next.
    m_channel = QStringLiteral("room-%1").arg(++m_case);
}

// Returns an engine that is set up but not yet in a channel, so a test can still set parameters
// before it joins. Without a factory none is registered, which suits tests that look at events
// only.
Engine TestLoopbackMedia::newEngine(EventLog *log, FakeFactory *factory)
{
    Engine engine(createMediaEngine(MediaServer{QStringLiteral("loopback"), QUrl(), QByteArray()}));
    engine->initialize(log, QString::fromLatin1(appId));
    if (factory)
        engine->queryMediaEngine()->registerVideoRenderFactory(factory);
    engine->enableVideo();
    return engine;
}

Engine TestLoopbackMedia::watching(EventLog *log, FakeFactory *factory, quint32 uid)
{
    // Joins as uid 5, then ties the view to the remote uid, which need not be in the channel yet:
    // the callers start their robot afterwards. A refusal at either step gives a null engine, so
    // callers verify the result before using it.
    Engine engine = newEngine(log, factory);
    if (engine->joinChannel("k", m_channel.toUtf8(), nullptr, 5) != 0)
        return nullptr;
    VideoCanvas canvas;
    canvas.view = &viewToken;
    canvas.uid = uid;
    if (engine->setupRemoteVideo(canvas) != 0)
        return nullptr;
    return engine;
}

void TestLoopbackMedia::eventsComeLaterOnTheLayersThread()
{
    EventLog log;
    Engine engine = newEngine(&log);
    QCOMPARE(engine->joinChannel("any", m_channel.toUtf8(), nullptr, 5), 0);
    // The layer's thread may deliver before joinChannel returns, so "later"
    // is checked by where the event ran: never on the caller's thread, and
    // without the caller's event loop turning while it waits.
    QVERIFY(log.waitForEvents(1, 5000));
    // The whole list is compared, so any other event recorded by now, or a second "joined", fails
    // the test.
    QCOMPARE(log.events(), QStringList{QStringLiteral("joined %1 5").arg(m_channel)});
    QVERIFY(log.onlyOffThread(QThread::currentThread()));
}

void TestLoopbackMedia::robotFramesReachTheRenderer_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("padding");
    QTest::addColumn<int>("rotation");
    // The stride expected at the renderer is width plus padding: 640 + 0 = 640 here, 320 + 64 =
    // 384 and 161 + 3 = 164 in the rows below.
    QTest::newRow("packed") << 640 << 0 << 0;
    QTest::newRow("padded, rotated") << 320 << 64 << 270;
    QTest::newRow("odd width") << 161 << 3 << 90;
}

void TestLoopbackMedia::robotFramesReachTheRenderer()
{
    QFETCH(int, width);
    QFETCH(int, padding);
    QFETCH(int, rotation);
    EventLog log;
    FakeFactory factory;
    Engine engine = watching(&log, &factory, 42);
    QVERIFY(engine);

    LoopbackPublisher robot(m_channel, 42, SyntheticVideo{width, 120, 60, padding, rotation});
    robot.start();
    QTRY_VERIFY(factory.render.frames() >= 3);
    robot.stop();
    {
        // These fields are plain integers written by deliverFrame, so they are read under the same
        // lock. frames() takes that lock too and must not be called in this block.
        QMutexLocker l(&factory.render.m_lock);
        QCOMPARE(factory.render.m_width, width);
        QCOMPARE(factory.render.m_stride, width + padding);
        QCOMPARE(factory.render.m_rotation, rotation);
        // The expected brightness is worked out from the uid, so the corner shows that robot 42's
        // picture arrived. In the odd row it is read at byte 119 * 164 = 19516, which a wrong
        // stride would miss.
        QCOMPARE(factory.render.m_corner, SyntheticCamera::colourOf(42).y);
    }
    const QString size = QStringLiteral("%1x120").arg(width);
    // The event may come later than the frames counted above, hence the wait. Its size is the
    // visible one, such as 161x120, without the padding.
    QTRY_VERIFY(log.events().contains(QStringLiteral("drawn 42 ") + size));
    // Only the first three are compared, in order: "drawn" follows them, and the robot has already
    // been stopped, so its "userOffline" may be in the list as well.
    QCOMPARE(log.events().mid(0, 3), (QStringList{QStringLiteral("joined %1 5").arg(m_channel),
                                                  QStringLiteral("userJoined 42"),
                                                  QStringLiteral("decoded 42 ") + size}));
    // At least three frames were delivered, yet the first-frame event may be told only once.
    QCOMPARE(log.count(QStringLiteral("decoded")), 1);
}

void TestLoopbackMedia::faultsReachEveryEngineInTheChannel()
{
    EventLog first, second, elsewhere;
    Engine a = newEngine(&first), b = newEngine(&second), c = newEngine(&elsewhere);
    QCOMPARE(a->joinChannel("k", m_channel.toUtf8(), nullptr, 1), 0);
    QCOMPARE(b->joinChannel("k", m_channel.toUtf8(), nullptr, 2), 0);
    QCOMPARE(c->joinChannel("k", "elsewhere", nullptr, 3), 0);
    LoopbackPublisher robot(m_channel, 9, SyntheticVideo{64, 48, 30, 0, 0});
    robot.start();
    // The faults name uid 9, so the robot has to be known in the channel before they are injected.
    QTRY_VERIFY(first.events().contains(QStringLiteral("userJoined 9")));

    LoopbackMediaHub *hub = LoopbackMediaHub::instance();
    hub->injectNetworkQuality(m_channel, 9, 2, 5);
    hub->injectUserOffline(m_channel, 9, UserOfflineDropped);
    hub->injectConnectionLost(m_channel);
    for (EventLog *log : {&first, &second}) {
        // The lost connection was injected last, so its arrival is the sign that the two faults
        // before it can be looked for.
        QTRY_VERIFY(log->events().contains(QStringLiteral("connectionLost")));
        const QStringList events = log->events();
        QVERIFY(events.indexOf(QStringLiteral("networkQuality 9 2 5"))
                < events.indexOf(QStringLiteral("userOffline 9 1")));
    }
    // A lost connection also takes the engine out of the channel's members, with no leaveChannel
    // call from the test.
    QVERIFY(!hub->isMember(m_channel, 1));
    QVERIFY(elsewhere.events().filter(QRegularExpression("userOffline|connectionLost|networkQuality")).isEmpty());
    c->leaveChannel();
}

void TestLoopbackMedia::robotLeavingIsSeenAsQuit()
{
    EventLog log;
    Engine engine = newEngine(&log);
    LoopbackPublisher robot(m_channel, 11, SyntheticVideo{64, 48, 30, 0, 0});
    robot.start();
    // The engine joins after the robot was started, so it has to be told of a member that may have
    // been there first.
    QCOMPARE(engine->joinChannel("k", m_channel.toUtf8(), nullptr, 1), 0);
    QTRY_VERIFY(log.events().contains(QStringLiteral("userJoined 11")));
    robot.stop();
    QTRY_VERIFY(log.events().contains(QStringLiteral("userOffline 11 0")));
}

void TestLoopbackMedia::keyCheckRefusesForeignKeys()
{
    LoopbackMediaHub::instance()->setKeyCheck(appId, certificate);
    EventLog log;
    Engine engine = newEngine(&log);
    const QByteArray channel = m_channel.toUtf8();
    const QByteArray key = DynamicKey4::generateMediaChannelKey(appId, certificate, channel, 100, 200, 7, 0);
    // The key was made for uid 7 in this channel, so uid 8 is refused here and another channel
    // name below. The refusal is joinChannel's return value, and the same engine can still join
    // with matching values afterwards.
    QCOMPARE(engine->joinChannel(key, channel, nullptr, 8), int(ErrInvalidChannelKey));
    QCOMPARE(engine->joinChannel(key, channel + "x", nullptr, 7), int(ErrInvalidChannelKey));
    QCOMPARE(engine->joinChannel(key, channel, nullptr, 7), 0);
}

void TestLoopbackMedia::mutedEngineSendsNothing()
{
    EventLog log;
    Engine engine = newEngine(&log);
    // Set before the join, so the engine is muted from its first moment as a member. newEngine has
    // enabled video, so it is these parameters that keep the camera from being sent.
    engine->queryParameters()->setParameters(R"({"rtc.audio.mute_me":true,"che.audio.mute_me":true})");
    engine->queryParameters()->setParameters(R"({"rtc.video.mute_me":true,"che.video.local.send":false})");
    QCOMPARE(engine->joinChannel("k", m_channel.toUtf8(), nullptr, 4), 0);
    LoopbackMediaHub *hub = LoopbackMediaHub::instance();
    QVERIFY(hub->isMember(m_channel, 4));
    QVERIFY(!hub->sendsAudio(m_channel, 4));
    QVERIFY(!hub->sendsVideo(m_channel, 4));
    // Changes the video settings only, while joined. The hub shows it at once, without a wait, and
    // the audio settings from the earlier call stay in force.
    engine->queryParameters()->setParameters(R"({"rtc.video.mute_me":false,"che.video.local.send":true})");
    QVERIFY(hub->sendsVideo(m_channel, 4));
    QVERIFY(!hub->sendsAudio(m_channel, 4));
    // A voice call: the camera stops going out, and comes back with video.
    engine->disableVideo();
    QVERIFY(!hub->sendsVideo(m_channel, 4));
    engine->enableVideo();
    QVERIFY(hub->sendsVideo(m_channel, 4));
}

void TestLoopbackMedia::releaseStopsEveryCallback()
{
    EventLog log;
    FakeFactory factory;
    Engine engine = watching(&log, &factory, 12);
    QVERIFY(engine);
    LoopbackPublisher robot(m_channel, 12, SyntheticVideo{64, 48, 120, 0, 0});
    robot.start();
    QTRY_VERIFY(factory.render.frames() > 0);
    engine.reset();
    QVERIFY(factory.render.m_released);
    // Taken after the release, so it holds what came before or during it; the comparison at the
    // end catches anything added later.
    const QStringList events = log.events();
    const quint64 sent = robot.framesSent();
    // The robot keeps sending to the channel. With 20 frames sent so far this waits for the 26th,
    // which gives a stray delivery time to happen before the counts are compared.
    QTRY_VERIFY(robot.framesSent() > sent + 5);
    QCOMPARE(factory.render.m_lateFrames.load(), 0);
    QCOMPARE(log.events(), events);
}

void TestLoopbackMedia::viewDestroyedEndsTheRenderer()
{
    EventLog log;
    FakeFactory factory;
    Engine engine = watching(&log, &factory, 13);
    QVERIFY(engine);
    // The renderer is created by setupRemoteVideo inside watching: no robot is started in this
    // test, so no frame is needed for it.
    QVERIFY(factory.callback);
    factory.callback->onViewDestroyed();
    // Waits, since the engine may release the renderer after onViewDestroyed has returned.
    QTRY_VERIFY(factory.render.m_released);
}

// Runs on a core application without a display; QTRY checks still turn this thread's event loop
// while they wait.
QTEST_GUILESS_MAIN(TestLoopbackMedia)
#include "tst_loopbackmedia.moc"
