// The media wrapper on the loopback service: keys, channels, mutes, devices and events.
#include "agorartcengine.h"
#include "agorartcengineevent.h"
#include "channelkey.h"
#include "loopbackmediahub.h"
#include "loopbackpublisher.h"
#include "queuedspy.h"

#include <QRegularExpression>
#include <QThread>
#include <QtTest>

using namespace media;

namespace {

// As in this test's installation settings.
const QByteArray appId = QByteArrayLiteral("0123456789abcdef0123456789abcdef");
const QByteArray certificate = QByteArrayLiteral("fedcba9876543210fedcba9876543210");

// One hub serves the whole process, so what a test sets on it stays until it is changed back.
LoopbackMediaHub *hub()
{
    return LoopbackMediaHub::instance();
}

} // namespace

// Each test gets a new engine from init(), while the hub and its key check are shared by them all.
// Results are read from both ends: what the engine returns and signals, and what the hub says
// about the channel's members.
class TestAgoraRtcEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keyIsSignedForChannelAndNewUid();
    void secondJoinLeavesTheFirstChannel();
    void joinWithoutNameMakesAHexName();
    void leaveKeepsTheChannelName();
    void operatorIsSilentUntilACall_data();
    void operatorIsSilentUntilACall();
    void eventsReachTheGuiThreadQueued();
    void nullTextsBecomeEmpty();
    void deviceLists();
    void deviceSelection_data();
    void deviceSelection();

private:
    AgoraRtcEngine *m_engine = nullptr;
};

void TestAgoraRtcEngine::initTestCase()
{
    // Set once for the run, so every join that is compared with 0 also checks the key the engine
    // made.
    hub()->setKeyCheck(appId, certificate);
}

void TestAgoraRtcEngine::init()
{
    m_engine = new AgoraRtcEngine;
}

void TestAgoraRtcEngine::cleanup()
{
    delete m_engine;
    // The hub outlives the test, and deviceLists() relies on finding no devices at its start, so
    // the lists of the three kinds are emptied here.
    for (int kind = 0; kind < 3; ++kind)
        hub()->setDevices(LoopbackMediaHub::DeviceKind(kind), {});
}

void TestAgoraRtcEngine::keyIsSignedForChannelAndNewUid()
{
    QSet<uint> uids;
    // Making a key also changes the engine's uid, so each key is verified against the uid read
    // right after it. Five different uids in the set show that none was used twice.
    for (int i = 0; i < 5; ++i) {
        const QByteArray key = m_engine->generateMediaChannelKey(QStringLiteral("room")).toLatin1();
        QVERIFY(m_engine->getUId() != 0);
        QVERIFY(DynamicKey4::verify(key, appId, certificate, "room", m_engine->getUId()));
        uids.insert(m_engine->getUId());
    }
    QCOMPARE(uids.size(), 5);
}

void TestAgoraRtcEngine::secondJoinLeavesTheFirstChannel()
{
    // This count is read without waiting, so joiningChannel has to be emitted within joinChannel()
    // itself. The joined event comes later and is waited for.
    QSignalSpy joining(m_engine, &AgoraRtcEngine::joiningChannel);
    QueuedSpy joined(m_engine, &AgoraRtcEngine::joinedChannelSuccess);
    // The hub checks the key against the certificate: 0 means it was signed right.
    QCOMPARE(m_engine->joinChannel(QStringLiteral("first")), 0);
    // Kept now because the second join replaces the uid, and the hub must be asked about the old
    // member.
    const uint firstUid = m_engine->getUId();
    // The space and the Chinese characters check that the key is signed over the same bytes of the
    // name as the hub verifies.
    QCOMPARE(m_engine->joinChannel(QStringLiteral("second 机器人")), 0);
    QCOMPARE(joining.count(), 2);
    QCOMPARE(m_engine->getChannelName(), QStringLiteral("second 机器人"));
    QVERIFY(!hub()->isMember(QStringLiteral("first"), firstUid));
    QVERIFY(hub()->isMember(QStringLiteral("second 机器人"), m_engine->getUId()));
    QTRY_COMPARE(joined.size(), 2);
    // Argument 1 of the second joined event is the uid, which has to be the one from the second
    // join.
    QCOMPARE(joined.at(1).at(1).toUInt(), m_engine->getUId());
}

void TestAgoraRtcEngine::joinWithoutNameMakesAHexName()
{
    QCOMPARE(m_engine->joinChannel(), 0);
    // The made-up name is exactly 32 upper-case hexadecimal digits, with no dashes or braces.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(m_engine->getChannelName()).hasMatch());
    QVERIFY(hub()->isMember(m_engine->getChannelName(), m_engine->getUId()));
}

void TestAgoraRtcEngine::leaveKeepsTheChannelName()
{
    QSignalSpy leaving(m_engine, &AgoraRtcEngine::leavingChannel);
    QCOMPARE(m_engine->joinChannel(QStringLiteral("kept")), 0);
    QCOMPARE(m_engine->leaveChannel(), 0);
    QCOMPARE(leaving.count(), 1);
    // Name and uid both remain readable after leaving; only the membership in the hub ends.
    QCOMPARE(m_engine->getChannelName(), QStringLiteral("kept"));
    QVERIFY(!hub()->isMember(QStringLiteral("kept"), m_engine->getUId()));
}

// Unmuting before the join is what marks a call. In the fourth row the leave ends that, so the
// second join is silent again without any mute step.
void TestAgoraRtcEngine::operatorIsSilentUntilACall_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("sending");
    QTest::newRow("monitoring join") << QStringList{"join"} << false;
    QTest::newRow("monitoring, camera muted") << QStringList{"mute", "join"} << false;
    QTest::newRow("call") << QStringList{"unmute", "join"} << true;
    QTest::newRow("call, then monitoring") << QStringList{"unmute", "join", "leave", "join"} << false;
    QTest::newRow("camera muted in a call") << QStringList{"unmute", "join", "mute"} << false;
}

void TestAgoraRtcEngine::operatorIsSilentUntilACall()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, sending);
    for (const QString &step : steps) {
        // The two remaining words share the last branch: "mute" passes true to
        // muteLocalVideoStream(), "unmute" passes false.
        if (step == QLatin1String("join"))
            QCOMPARE(m_engine->joinChannel(QStringLiteral("monitor")), 0);
        else if (step == QLatin1String("leave"))
            QCOMPARE(m_engine->leaveChannel(), 0);
        else
            QCOMPARE(m_engine->muteLocalVideoStream(step == QLatin1String("mute")), 0);
    }
    // The steps switch only the video, yet sound is expected to follow it: after unmute, join and
    // mute, neither may be sent.
    QCOMPARE(hub()->sendsVideo(QStringLiteral("monitor"), m_engine->getUId()), sending);
    QCOMPARE(hub()->sendsAudio(QStringLiteral("monitor"), m_engine->getUId()), sending);
}

void TestAgoraRtcEngine::eventsReachTheGuiThreadQueued()
{
    QSet<QThread *> emitters;
    // Direct connections run this on whichever thread emits the signal, which is what the test
    // wants to know. The set is read only after connectionLost has arrived.
    const auto record = [&emitters] { emitters.insert(QThread::currentThread()); };
    connect(m_engine, &AgoraRtcEngine::userOffline, this, record, Qt::DirectConnection);
    connect(m_engine, &AgoraRtcEngine::connectionLost, this, record, Qt::DirectConnection);
    QueuedSpy decoded(m_engine, &AgoraRtcEngine::firstRemoteVideoDecoded);
    QueuedSpy offline(m_engine, &AgoraRtcEngine::userOffline);
    QueuedSpy lost(m_engine, &AgoraRtcEngine::connectionLost);
    QueuedSpy quality(m_engine, &AgoraRtcEngine::networkQuality);

    const QString channel = QStringLiteral("events");
    // The robot's uid 31 and its 160 by 120 picture must come back in the decoded event.
    LoopbackPublisher robot(channel, 31, SyntheticVideo{160, 120, 60, 0, 0});
    robot.start();
    QCOMPARE(m_engine->joinChannel(channel), 0);
    QTRY_COMPARE(decoded.size(), 1);
    // The fourth value is copied from the event itself, so it always matches and only uid, width
    // and height are checked.
    QCOMPARE(decoded.at(0), (QList<QVariant>{31u, 160, 120, decoded.at(0).at(3)}));

    // The connection loss is injected last and is the only one waited for, so by then the quality
    // and offline events must have arrived in order.
    hub()->injectNetworkQuality(channel, 31, 1, 6);
    hub()->injectUserOffline(channel, 31, UserOfflineDropped);
    hub()->injectConnectionLost(channel);
    QTRY_COMPARE(lost.size(), 1);
    QCOMPARE(quality.value(0), (QList<QVariant>{31u, 1, 6}));
    QCOMPARE(offline.value(0), (QList<QVariant>{31u, int(UserOfflineDropped)}));
    QVERIFY(!emitters.contains(QThread::currentThread()));
}

void TestAgoraRtcEngine::nullTextsBecomeEmpty()
{
    // The handler is called directly, without a channel or the hub, so both signals are expected
    // by the time the calls return.
    AgoraRtcEngineEvent handler(m_engine);
    QSignalSpy warning(m_engine, &AgoraRtcEngine::warning);
    QSignalSpy error(m_engine, &AgoraRtcEngine::error);
    handler.onWarning(8, nullptr);
    handler.onError(17, "join refused");
    // QString() equals any empty string, so null and empty text are not told apart. If no signal
    // came, value(0) is an empty list and the comparison fails instead of reading out of range.
    QCOMPARE(warning.value(0), (QList<QVariant>{8, QString()}));
    QCOMPARE(error.value(0), (QList<QVariant>{17, QStringLiteral("join refused")}));
}

void TestAgoraRtcEngine::deviceLists()
{
    // With no devices the result is an empty map, not one with empty lists and a length of 0.
    QCOMPARE(m_engine->getRecordingDeviceList(), QVariantMap());
    hub()->setDevices(LoopbackMediaHub::Recording, {{"Desk microphone", "mic-1"}, {"耳机", "mic-2"}});
    // The two lists run in parallel: entry 1 of "name" belongs to entry 1 of "guid", and "length"
    // counts both.
    const QVariantMap expected{{"name", QStringList{"Desk microphone", "耳机"}},
                               {"guid", QStringList{"mic-1", "mic-2"}},
                               {"length", 2}};
    QCOMPARE(m_engine->getRecordingDeviceList(), expected);
    // Devices set for recording must not turn up among those for playout.
    QCOMPARE(m_engine->getPlayoutDeviceList(), QVariantMap());
}

void TestAgoraRtcEngine::deviceSelection_data()
{
    QTest::addColumn<QString>("guid");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty id") << QString() << false;
    QTest::newRow("known") << QStringLiteral("spk-1") << true;
    QTest::newRow("unknown") << QStringLiteral("spk-9") << false;
}

void TestAgoraRtcEngine::deviceSelection()
{
    QFETCH(QString, guid);
    QFETCH(bool, accepted);
    hub()->setDevices(LoopbackMediaHub::Playback, {{"Speaker", "spk-1"}});
    const int result = m_engine->setPlayoutDevice(guid);
    // An unknown id may fail with any non-zero code, but an empty one has to give exactly -1.
    QCOMPARE(result == 0, accepted);
    if (guid.isEmpty())
        QCOMPARE(result, -1);
}

// No windows are needed here, but the application object is, for the event loop that delivers
// queued signals.
QTEST_GUILESS_MAIN(TestAgoraRtcEngine)
#include "tst_agorartcengine.moc"
