// The Janus engine against a room of the test's own making: what a hostile
// media server lists is followed only as far as the pages can use it.
#include "channelkey.h"
#include "httptestserver.h"
#include "mediaengine.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QtTest>

#include <memory>

using namespace media;

namespace {

const QByteArray appId = QByteArrayLiteral("0123456789abcdef0123456789abcdef");
const QByteArray certificate = QByteArrayLiteral("fedcba9876543210fedcba9876543210");
constexpr quint32 ownUid = 900000;
// The handles the fake server gives out, in order: the first is the watcher's.
constexpr int firstHandle = 100;

// Events as text, from the engine's event thread.
class EventLog : public MediaEventHandler
{
public:
    QStringList events() const
    {
        QMutexLocker locker(&m_lock);
        return m_events;
    }
    bool has(const QString &event) const { return events().contains(event); }

    void onJoinChannelSuccess(const char *, quint32, int) override { add(QStringLiteral("joined")); }
    void onUserJoined(quint32 uid, int) override { add(QStringLiteral("userJoined %1").arg(uid)); }
    void onUserOffline(quint32 uid, int) override { add(QStringLiteral("userOffline %1").arg(uid)); }

private:
    void add(const QString &event)
    {
        QMutexLocker locker(&m_lock);
        m_events.append(event);
    }

    mutable QMutex m_lock;
    QStringList    m_events;
};

QByteArray publisher(const QByteArray &idText, const QByteArray &display)
{
    return "{\"id\":" + idText + ",\"display\":\"" + display
           + "\",\"streams\":[{\"type\":\"video\",\"mid\":\"0\"},{\"type\":\"audio\",\"mid\":\"1\"}]}";
}

QByteArray publishers(int count)
{
    QByteArrayList list;
    for (int uid = 1; uid <= count; ++uid)
        list.append(publisher(QByteArray::number(uid), "robot " + QByteArray::number(uid)));
    return '[' + list.join(',') + ']';
}

// A Janus server with one session and a room: its join answer lists the
// publishers given (JSON text, as a server may write it), and its first long
// poll carries the events given once the test releases them. Requests are
// counted as they come.
class FakeJanus
{
public:
    FakeJanus(const QByteArray &publishers, const QByteArray &events)
    {
        m_server.setHandler([=](const HttpTestServer::Request &request) {
            return answer(request, publishers, events);
        });
    }
    bool listen() { return m_server.listen(); }
    QUrl url() const { return m_server.url("/janus"); }
    void releaseEvents() { m_server.release("/janus/7"); }

    int attaches = 0;
    int keepalives = 0;
    QList<quint32> subscribed;   // the feeds of the subscriptions asked for, in order

private:
    HttpTestServer::Response answer(const HttpTestServer::Request &request, const QByteArray &publishers,
                                    const QByteArray &events)
    {
        HttpTestServer::Response response;
        response.contentType = "application/json";
        if (request.method == "GET") {
            if (request.path() == "/janus/7" && !m_polled) {
                m_polled = true;
                response.body = events;
                response.holdAfter = 0;
            } else if (request.path() == "/janus/7") {
                response.stall = true;
            } else {
                response.body = R"({"janus":"server_info","session-timeout":60})";
            }
            return response;
        }
        const QJsonObject message = QJsonDocument::fromJson(request.body).object();
        const QString kind = message.value(QLatin1String("janus")).toString();
        const QJsonObject body = message.value(QLatin1String("body")).toObject();
        if (request.path() == "/janus") {
            response.body = R"({"janus":"success","data":{"id":7}})";
        } else if (kind == QLatin1String("attach")) {
            response.body = R"({"janus":"success","data":{"id":)" + QByteArray::number(firstHandle + attaches++) + "}}";
        } else if (kind == QLatin1String("keepalive")) {
            ++keepalives;
            response.body = R"({"janus":"ack"})";
        } else if (body.value(QLatin1String("request")) == QLatin1String("join")
                   && body.value(QLatin1String("ptype")) == QLatin1String("publisher")) {
            response.body = R"({"janus":"event","plugindata":{"plugin":"janus.plugin.videoroom","data":)"
                            R"({"videoroom":"joined","publishers":)" + publishers + "}}}";
        } else if (body.value(QLatin1String("request")) == QLatin1String("join")) {
            const QJsonArray streams = body.value(QLatin1String("streams")).toArray();
            subscribed.append(quint32(streams.first().toObject().value(QLatin1String("feed")).toDouble()));
            response.body = R"({"janus":"event","plugindata":{"plugin":"janus.plugin.videoroom","data":)"
                            R"({"videoroom":"event","error_code":428,"error":"No such feed"}}})";
        } else {
            response.body = R"({"janus":"ack"})";
        }
        return response;
    }

    HttpTestServer m_server;
    bool           m_polled = false;
};

// What the watcher's handle hears: one event of the room's.
QByteArray roomEvent(const QByteArray &key, const QByteArray &idText)
{
    return R"({"janus":"event","sender":)" + QByteArray::number(firstHandle)
           + R"(,"plugindata":{"plugin":"janus.plugin.videoroom","data":{"videoroom":"event",")" + key + "\":"
           + idText + "}}}";
}

struct ReleaseEngine
{
    void operator()(MediaEngine *engine) const { engine->release(false); }
};
using OwnEngine = std::unique_ptr<MediaEngine, ReleaseEngine>;

} // namespace

class tst_JanusMediaEngine : public QObject
{
    Q_OBJECT

private slots:
    void hostileRoomGetsNineSubscriptions();
    void departureLetsTheNextRobotIn();
    void publisherIds_data();
    void publisherIds();
    void departureIds_data();
    void departureIds();

private:
    // An engine in the fake server's room, sending nothing of its own.
    OwnEngine joinRoom(FakeJanus &janus, EventLog *log);
};

OwnEngine tst_JanusMediaEngine::joinRoom(FakeJanus &janus, EventLog *log)
{
    OwnEngine engine(createMediaEngine(MediaServer{QStringLiteral("janus"), janus.url(), "secret"}));
    engine->initialize(log, QString::fromLatin1(appId));
    engine->queryParameters()->setParameters(R"({"rtc.audio.mute_me":true,"rtc.video.mute_me":true})");
    const QByteArray channel = "room";
    const QByteArray key = DynamicKey4::generateMediaChannelKey(appId, certificate, channel,
                                                                quint32(QDateTime::currentSecsSinceEpoch()), 1,
                                                                ownUid, 0);
    if (engine->joinChannel(key, channel, nullptr, ownUid) != Ok)
        return nullptr;
    return engine;
}

// 3,000 publishers in a join answer: a burst of thousands of subscriptions
// before. A keepalive, sent two seconds after the answer, comes after every
// request the answer caused.
void tst_JanusMediaEngine::hostileRoomGetsNineSubscriptions()
{
    FakeJanus janus(publishers(3000), "[]");
    QVERIFY(janus.listen());
    EventLog log;
    const OwnEngine engine = joinRoom(janus, &log);
    QVERIFY(engine);
    QTRY_VERIFY(log.has(QStringLiteral("joined")));
    QTRY_VERIFY_WITH_TIMEOUT(janus.keepalives >= 1, 60000);
    QCOMPARE(janus.attaches, 1 + 9);
    // The first nine listed; the requests take parallel connections.
    QList<quint32> subscribed = janus.subscribed;
    std::sort(subscribed.begin(), subscribed.end());
    QCOMPARE(subscribed, (QList<quint32>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The rest of the list beyond what a room of ours holds is not followed.
    QCOMPARE(log.events().filter(QStringLiteral("userJoined")).size(), 32);
}

// A robot that leaves a full page makes room for the next in the list. A
// keepalive, sent two seconds after the join answer, comes after any
// subscription the answer caused.
void tst_JanusMediaEngine::departureLetsTheNextRobotIn()
{
    FakeJanus janus(publishers(10), '[' + roomEvent("unpublished", "4") + ']');
    QVERIFY(janus.listen());
    EventLog log;
    const OwnEngine engine = joinRoom(janus, &log);
    QVERIFY(engine);
    QTRY_VERIFY(janus.keepalives >= 1);
    QCOMPARE(janus.subscribed.size(), 9);
    janus.releaseEvents();
    QTRY_VERIFY(log.has(QStringLiteral("userOffline 4")));
    QTRY_COMPARE(janus.subscribed.size(), 10);
    QCOMPARE(janus.subscribed.last(), quint32(10));
}

void tst_JanusMediaEngine::publisherIds_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<quint32>("accepted");   // 0: refused

    QTest::newRow("1e300") << publisher("1e300", "robot") << 0u;
    QTest::newRow("2^64") << publisher("18446744073709551616", "robot") << 0u;
    QTest::newRow("2^32") << publisher("4294967296", "robot") << 0u;
    QTest::newRow("2^32 + 5") << publisher("4294967301", "robot") << 0u;
    QTest::newRow("-1") << publisher("-1", "robot") << 0u;
    QTest::newRow("1.5") << publisher("1.5", "robot") << 0u;
    QTest::newRow("text") << publisher("\"12\"", "robot") << 0u;
    QTest::newRow("null") << publisher("null", "robot") << 0u;
    QTest::newRow("0") << publisher("0", "robot") << 0u;
    // A display name is text, whatever it looks like.
    QTest::newRow("no id, a display like one") << QByteArray(R"({"display":"12","streams":[{"type":"video","mid":"0"}]})")
                                               << 0u;
    QTest::newRow("1") << publisher("1", "../../12") << 1u;
    QTest::newRow("42") << publisher("42", "robot 42") << 42u;
    QTest::newRow("2^32 - 1") << publisher("4294967295", "robot") << 4294967295u;
}

// A keepalive, sent two seconds after the join answer, comes after any
// subscription the answer caused.
void tst_JanusMediaEngine::publisherIds()
{
    QFETCH(QByteArray, entry);
    QFETCH(quint32, accepted);

    FakeJanus janus('[' + entry + ']', "[]");
    QVERIFY(janus.listen());
    EventLog log;
    const OwnEngine engine = joinRoom(janus, &log);
    QVERIFY(engine);
    QTRY_VERIFY(log.has(QStringLiteral("joined")));
    QTRY_VERIFY(janus.keepalives >= 1);
    QCOMPARE(janus.attaches, accepted ? 2 : 1);
    QCOMPARE(janus.subscribed, accepted ? QList<quint32>{accepted} : QList<quint32>());
    const QStringList joined = log.events().filter(QStringLiteral("userJoined"));
    QCOMPARE(joined, accepted ? QStringList{QStringLiteral("userJoined %1").arg(accepted)} : QStringList());
}

void tst_JanusMediaEngine::departureIds_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("idText");

    // Each names robot 5 to a cast that wraps or truncates.
    QTest::newRow("leaving 2^32 + 5") << QByteArray("leaving") << QByteArray("4294967301");
    QTest::newRow("unpublished 5.5") << QByteArray("unpublished") << QByteArray("5.5");
    QTest::newRow("leaving -2^32 + 5") << QByteArray("leaving") << QByteArray("-4294967291");
    QTest::newRow("unpublished as text") << QByteArray("unpublished") << QByteArray("\"5\"");
    QTest::newRow("leaving 1e300") << QByteArray("leaving") << QByteArray("1e300");
    QTest::newRow("leaving null") << QByteArray("leaving") << QByteArray("null");
}

// Robots 5 and 6 are in the room; an id that is no plain integer in range
// drops no one, and robot 6's departure after it is told.
void tst_JanusMediaEngine::departureIds()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, idText);

    const QByteArray room = '[' + publisher("5", "robot 5") + ',' + publisher("6", "robot 6") + ']';
    FakeJanus janus(room, '[' + roomEvent(key, idText) + ',' + roomEvent("unpublished", "6") + ']');
    QVERIFY(janus.listen());
    EventLog log;
    const OwnEngine engine = joinRoom(janus, &log);
    QVERIFY(engine);
    QTRY_COMPARE(janus.subscribed.size(), 2);
    janus.releaseEvents();
    QTRY_VERIFY(log.has(QStringLiteral("userOffline 6")));
    QVERIFY(!log.has(QStringLiteral("userOffline 5")));
}

QTEST_GUILESS_MAIN(tst_JanusMediaEngine)
#include "tst_janusmediaengine.moc"
