#include "janussession.h"

#include "hostiledata.h"
#include "httptestserver.h"

#include <QRegularExpression>
#include <QtTest>

using media::JanusSession;

// What a Janus server sends is bounded at the door: a reply past the bound,
// endless or compressed is dropped as it arrives and counts as no answer,
// which the session meets as it meets a network failure (it asks again).
class tst_JanusSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hostileReply_data();
    void hostileReply();
};

// The network stack's first use loads what it needs once: not counted below.
void tst_JanusSession::initTestCase()
{
    HttpTestServer server;
    QVERIFY(server.listen());
    HttpTestServer::Response created;
    created.contentType = "application/json";
    created.body = R"({"janus":"success","data":{"id":7}})";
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
    QTest::addColumn<bool>("announceLength");
    QTest::addColumn<qint64>("repeat");
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QString>("logged");

    // 256 MiB announced, of JSON white space.
    QTest::newRow("create answered by a huge body") << QByteArray("POST") << QByteArray("/janus") << true
                                                    << qint64(4096) << QByteArray() << QStringLiteral("maxReplyBytes");
    // 256 MiB that end only with the connection.
    QTest::newRow("poll answered by a body without length") << QByteArray("GET") << QByteArray("/janus/7") << false
                                                            << qint64(4096) << QByteArray()
                                                            << QStringLiteral("maxReplyBytes");
    // Inflates to 256 MiB.
    QTest::newRow("poll answered by a compression bomb") << QByteArray("GET") << QByteArray("/janus/7") << true
                                                         << qint64(1) << QByteArray("gzip")
                                                         << QStringLiteral("compressed");
}

void tst_JanusSession::hostileReply()
{
    QFETCH(QByteArray, hostileMethod);
    QFETCH(QByteArray, hostilePath);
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
    int hostileAnswers = 0;
    server.setHandler([&](const HttpTestServer::Request &request) {
        if (request.method == hostileMethod && request.path() == hostilePath) {
            ++hostileAnswers;
            return hostile;
        }
        HttpTestServer::Response response;
        response.contentType = "application/json";
        if (request.path() == "/janus")
            response.body = R"({"janus":"success","data":{"id":7}})";
        else if (request.path() == "/janus/7" && request.method == "GET")
            response.stall = true;   // a long poll with nothing to say
        else
            response.body = R"({"janus":"ack"})";
        return response;
    });

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(logged));
    HostileData::resetPeakResident();
    const double before = HostileData::peakResidentMiB();
    JanusSession session(server.url("/janus"), "secret");
    session.create([](bool, int) {});
    // Dropped and asked again, as after a network failure: the first answer
    // did not hold the session until its transfer time-out.
    QTRY_VERIFY_WITH_TIMEOUT(hostileAnswers >= 2, 20000);
    const double added = HostileData::peakResidentMiB() - before;
    // Far below the bodies: what the network stack and the server beside it
    // in this process buffer while the reply is dropped.
    QVERIFY2(added <= 40, qPrintable(QStringLiteral("%1 MiB added").arg(added)));
    for (const HttpTestServer::Request &request : server.requests())
        QCOMPARE(request.headers.value("accept-encoding"), QByteArray("identity"));
}

QTEST_GUILESS_MAIN(tst_JanusSession)
#include "tst_janussession.moc"
