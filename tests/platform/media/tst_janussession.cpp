#include "janussession.h"

#include "hostiledata.h"
#include "httptestserver.h"

#include <QRegularExpression>
#include <QtTest>

using media::JanusSession;

namespace {

constexpr char sessionCreated[] = R"({"janus":"success","data":{"id":7}})";

// A Janus server that answers well, but for requests of one method and path,
// which get hostile (and are counted).
HttpTestServer::Handler fakeJanus(const QByteArray &hostileMethod, const QByteArray &hostilePath,
                                  const HttpTestServer::Response &hostile, int *hostileAnswers)
{
    return [=](const HttpTestServer::Request &request) {
        if (request.method == hostileMethod && request.path() == hostilePath) {
            ++*hostileAnswers;
            return hostile;
        }
        HttpTestServer::Response response;
        response.contentType = "application/json";
        if (request.path() == "/janus")
            response.body = sessionCreated;
        else if (request.path() == "/janus/7" && request.method == "GET")
            response.stall = true;   // a long poll with nothing to say
        else
            response.body = R"({"janus":"ack"})";
        return response;
    };
}

} // namespace

// What a Janus server sends is bounded at the door: a reply past the bound,
// endless or compressed is dropped as it arrives and the session is lost: a
// server that sends such a thing sends it again. A reply that drips ends at
// its deadline and goes again, as a late one does.
class tst_JanusSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hostileReply_data();
    void hostileReply();
    void drippingReply_data();
    void drippingReply();
};

// The network stack's first use loads what it needs once: not counted below.
void tst_JanusSession::initTestCase()
{
    HttpTestServer server;
    QVERIFY(server.listen());
    HttpTestServer::Response created;
    created.contentType = "application/json";
    created.body = sessionCreated;
    server.setDefaultResponse(created);
    JanusSession session(server.url("/janus"), "secret");
    bool done = false;
    session.create([&done](bool ok, int) { done = ok; });
    QTRY_VERIFY(done);
}

void tst_JanusSession::hostileReply_data()
{
    QTest::addColumn<QByteArray>("hostileMethod");
    QTest::addColumn<QByteArray>("hostilePath");
    QTest::addColumn<bool>("endless");
    QTest::addColumn<bool>("announceLength");
    QTest::addColumn<qint64>("repeat");
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QString>("logged");

    // 256 MiB announced, of JSON white space.
    QTest::newRow("create answered by a huge body") << QByteArray("POST") << QByteArray("/janus") << false
                                                    << true << qint64(4096) << QByteArray() << QStringLiteral("maxReplyBytes");
    // 256 MiB that end only with the connection.
    QTest::newRow("poll answered by a body without length") << QByteArray("GET") << QByteArray("/janus/7")
                                                            << false << false << qint64(4096) << QByteArray()
                                                            << QStringLiteral("maxReplyBytes");
    // Inflates to 256 MiB.
    QTest::newRow("poll answered by a compression bomb") << QByteArray("GET") << QByteArray("/janus/7")
                                                         << false << true << qint64(1) << QByteArray("gzip")
                                                         << QStringLiteral("compressed");
    // Chunks for as long as the client reads.
    QTest::newRow("create answered endlessly") << QByteArray("POST") << QByteArray("/janus") << true << false
                                               << qint64(1) << QByteArray() << QStringLiteral("maxReplyBytes");
    QTest::newRow("keepalive answered endlessly") << QByteArray("POST") << QByteArray("/janus/7") << true << false
                                                  << qint64(1) << QByteArray() << QStringLiteral("maxReplyBytes");
    QTest::newRow("poll answered endlessly") << QByteArray("GET") << QByteArray("/janus/7") << true << false
                                             << qint64(1) << QByteArray() << QStringLiteral("maxReplyBytes");
}

void tst_JanusSession::hostileReply()
{
    QFETCH(QByteArray, hostileMethod);
    QFETCH(QByteArray, hostilePath);
    QFETCH(bool, endless);
    QFETCH(bool, announceLength);
    QFETCH(qint64, repeat);
    QFETCH(QByteArray, encoding);
    QFETCH(QString, logged);

    HttpTestServer server;
    QVERIFY(server.listen());
    HttpTestServer::Response hostile;
    hostile.contentType = "application/json";
    hostile.contentEncoding = encoding;
    hostile.body = encoding.isEmpty() ? QByteArray(64 * 1024, ' ') : HostileData::gzipBomb(256LL * 1024 * 1024);
    hostile.announceLength = announceLength;
    hostile.repeat = repeat;
    hostile.endless = endless;
    int hostileAnswers = 0;
    server.setHandler(fakeJanus(hostileMethod, hostilePath, hostile, &hostileAnswers));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(logged));
    HostileData::resetPeakResident();
    const double before = HostileData::peakResidentMiB();
    JanusSession session(server.url("/janus"), "secret");
    QSignalSpy lost(&session, &JanusSession::lost);
    session.create([](bool, int) {});
    // Lost at the first such answer, which did not hold the session until a
    // time-out: the engine's way for a lost server takes over.
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 20000);
    QCOMPARE(hostileAnswers, 1);
    const double added = HostileData::peakResidentMiB() - before;
    // Far below the bodies: what the network stack and the server beside it
    // in this process buffer while the reply is dropped.
    QVERIFY2(added <= 40, qPrintable(QStringLiteral("%1 MiB added").arg(added)));
    for (const HttpTestServer::Request &request : server.requests())
        QCOMPARE(request.headers.value("accept-encoding"), QByteArray("identity"));
}

void tst_JanusSession::drippingReply_data()
{
    QTest::addColumn<QByteArray>("hostileMethod");
    QTest::addColumn<QByteArray>("hostilePath");
    QTest::newRow("create drips") << QByteArray("POST") << QByteArray("/janus");
    QTest::newRow("poll drips") << QByteArray("GET") << QByteArray("/janus/7");
}

// One byte every 0.5 s never trips a time-out on silence.
void tst_JanusSession::drippingReply()
{
    QFETCH(QByteArray, hostileMethod);
    QFETCH(QByteArray, hostilePath);

    HttpTestServer server;
    QVERIFY(server.listen());
    HttpTestServer::Response dripping;
    dripping.contentType = "application/json";
    dripping.body = sessionCreated;
    dripping.dripMs = 500;
    int hostileAnswers = 0;
    server.setHandler(fakeJanus(hostileMethod, hostilePath, dripping, &hostileAnswers));

    JanusSession session(server.url("/janus"), "secret");
    session.setTimingsForTests({1000, 2000});
    QSignalSpy lost(&session, &JanusSession::lost);
    session.create([](bool, int) {});
    // Ended at its deadline and sent again: a late answer, not a lost server.
    QTRY_VERIFY_WITH_TIMEOUT(hostileAnswers >= 2, 20000);
    QVERIFY(lost.isEmpty());
}

QTEST_GUILESS_MAIN(tst_JanusSession)
#include "tst_janussession.moc"
