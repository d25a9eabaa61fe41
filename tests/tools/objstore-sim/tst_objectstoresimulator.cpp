// The local object-storage server: contexts, file assembly, lifecycle and
// delivery as the protocol has them, checked with plain HTTP requests.
#include "cloudstorageauth.h"
#include "objectstoresimulator.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QByteArray accessKey = "sim-access-key-0123456789abcdefghijklmno";
const QByteArray secretKey = "sim-secret-key-0123456789abcdefghijklmno";
const QByteArray bucket = "yoxlan";

// One answer as send() leaves it. status stays 0 when no HTTP status came, and json is an empty
// object when the body is not a JSON object, so a lookup in it gives 0 or an empty string instead
// of failing.
struct Reply {
    int         status = 0;
    QJsonObject json;
    QByteArray  body;
};
}

// Qt Test calls init() and cleanup() around each test function and each data row, so every case
// has a new server and may use the key k.bin again. send() turns the replies into Reply values for
// the comparisons.
class TestObjectStoreSimulator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void test_contextIsGoodForTheNextChunkOnly();
    void test_makeFileNeedsCompleteBlocksOfItsScope_data();
    void test_makeFileNeedsCompleteBlocksOfItsScope();
    void test_lifecycleNeedsTheSignature_data();
    void test_lifecycleNeedsTheSignature();
    void test_deliversStoredObjectsByKey();
    void test_putAndBlocksStoreTheSameHash();
    void test_ownFolderKeepsObjectsAcrossRestarts();

private:
    Reply post(const QByteArray &path, const QByteArray &body, const QByteArray &authorization);
    Reply send(QNetworkReply *reply);
    QByteArray upToken(const QByteArray &key) const;

    std::unique_ptr<ObjectStoreSimulator>  m_server;
    QNetworkAccessManager                  m_network;
};

void TestObjectStoreSimulator::init()
{
    m_server = std::make_unique<ObjectStoreSimulator>();
    m_server->setCredentials(accessKey, secretKey, bucket);
    QVERIFY(m_server->listen());
}

void TestObjectStoreSimulator::cleanup()
{
    m_server.reset();
}

// Makes an upload authorization tied to one key of the bucket and good for 600 seconds from now.
// The last policy argument is the lifecycle in days: 0 here, while the tests that pass 60 or 30
// read the same number back with deleteAfterDays().
QByteArray TestObjectStoreSimulator::upToken(const QByteArray &key) const
{
    return "UpToken " + CloudStorageAuth::uploadToken(
        accessKey, secretKey, CloudStorageAuth::putPolicy(bucket, key, QDateTime::currentSecsSinceEpoch() + 600, 0));
}

Reply TestObjectStoreSimulator::send(QNetworkReply *reply)
{
    // The wait keeps the event loop running, which the reply needs to make progress. After 5
    // seconds the code goes on with what there is, so a silent server shows up as status 0 in the
    // test's own comparison.
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000))
        qWarning("no answer");
    Reply result;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.body = reply->readAll();
    result.json = QJsonDocument::fromJson(result.body).object();
    reply->deleteLater();
    return result;
}

Reply TestObjectStoreSimulator::post(const QByteArray &path, const QByteArray &body, const QByteArray &authorization)
{
    // fromEncoded() takes the path as already encoded, so the bytes sent are the ones the caller
    // built and, for management requests, signed.
    QNetworkRequest request(QUrl::fromEncoded(m_server->baseUrl() + path));
    request.setRawHeader("Authorization", authorization);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    return send(m_network.post(request, body));
}

// A block of 6 bytes is filled in two chunks. mkblk stores abc and answers offset 3, so the
// context it returns takes a chunk at 3 and not at 2; def at 3 completes the block and returns the
// second context, which makes the file abcdef.
void TestObjectStoreSimulator::test_contextIsGoodForTheNextChunkOnly()
{
    const QByteArray token = upToken("k.bin");
    const Reply first = post("/mkblk/6", "abc", token);
    QCOMPARE(first.status, 200);
    QCOMPARE(first.json.value(QLatin1String("offset")).toInt(), 3);
    const QByteArray ctx1 = first.json.value(QLatin1String("ctx")).toString().toLatin1();
    // A refused chunk does not use up the context: the same ctx1 is accepted at offset 3 right
    // after.
    QCOMPARE(post("/bput/" + ctx1 + "/2", "def", token).status, 701);   // wrong offset
    const Reply second = post("/bput/" + ctx1 + "/3", "def", token);
    QCOMPARE(second.status, 200);
    QCOMPARE(post("/bput/" + ctx1 + "/3", "def", token).status, 701);   // spent
    const QByteArray ctx2 = second.json.value(QLatin1String("ctx")).toString().toLatin1();
    QCOMPARE(post("/mkfile/6/key/" + CloudStorageAuth::urlSafeBase64("k.bin"), ctx2, token).status, 200);
    QCOMPARE(m_server->object("k.bin"), QByteArray("abcdef"));
}

void TestObjectStoreSimulator::test_makeFileNeedsCompleteBlocksOfItsScope_data()
{
    QTest::addColumn<QByteArray>("blockKey");   // the scope the block was made under
    QTest::addColumn<QByteArray>("size");       // of the block announced at mkblk
    QTest::addColumn<QByteArray>("fileSize");
    QTest::addColumn<int>("status");
    // Each refused row breaks one rule. The body is abc in all rows, so a block announced as 4
    // lacks a byte although the file size agrees with it, and a file size of 5 does not match a
    // full block of 3. In the last row only the key in the block's token differs.
    QTest::newRow("complete") << QByteArray("k.bin") << QByteArray("3") << QByteArray("3") << 200;
    QTest::newRow("incomplete block") << QByteArray("k.bin") << QByteArray("4") << QByteArray("4") << 400;
    QTest::newRow("size mismatch") << QByteArray("k.bin") << QByteArray("3") << QByteArray("5") << 400;
    QTest::newRow("block of another key") << QByteArray("other.bin") << QByteArray("3") << QByteArray("3") << 400;
}

void TestObjectStoreSimulator::test_makeFileNeedsCompleteBlocksOfItsScope()
{
    QFETCH(QByteArray, blockKey);
    QFETCH(QByteArray, size);
    QFETCH(QByteArray, fileSize);
    QFETCH(int, status);
    const QByteArray ctx = post("/mkblk/" + size, "abc", upToken(blockKey)).json.value(QLatin1String("ctx")).toString().toLatin1();
    // mkblk accepts the block in every row, so the 400 comes from mkfile.
    QVERIFY(!ctx.isEmpty());
    QCOMPARE(post("/mkfile/" + fileSize + "/key/" + CloudStorageAuth::urlSafeBase64("k.bin"), ctx, upToken("k.bin")).status,
             status);
    QCOMPARE(m_server->hasObject("k.bin"), status == 200);
}

void TestObjectStoreSimulator::test_lifecycleNeedsTheSignature_data()
{
    QTest::addColumn<QByteArray>("secret");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("days");
    // days is what k.bin has after the request: 7 when the change is accepted, else the 60 it was
    // uploaded with.
    QTest::newRow("signed") << secretKey << QByteArray("k.bin") << 200 << 7;
    QTest::newRow("another secret") << QByteArray("nope") << QByteArray("k.bin") << 401 << 60;
    QTest::newRow("missing object") << secretKey << QByteArray("none.bin") << 612 << 60;
}

void TestObjectStoreSimulator::test_lifecycleNeedsTheSignature()
{
    QFETCH(QByteArray, secret);
    QFETCH(QByteArray, key);
    QFETCH(int, status);
    QFETCH(int, days);
    const QByteArray token = CloudStorageAuth::uploadToken(
        accessKey, secretKey, CloudStorageAuth::putPolicy(bucket, "k.bin", QDateTime::currentSecsSinceEpoch() + 600, 60));
    const QByteArray ctx = post("/mkblk/1", "x", "UpToken " + token).json.value(QLatin1String("ctx")).toString().toLatin1();
    QCOMPARE(post("/mkfile/1/key/" + CloudStorageAuth::urlSafeBase64("k.bin"), ctx, "UpToken " + token).status, 200);
    QCOMPARE(m_server->deleteAfterDays("k.bin"), 60);

    // The signature is made over this path, so the same bytes have to be signed and posted; with
    // two spellings a correct secret would not match either.
    const QByteArray path = "/deleteAfterDays/" + CloudStorageAuth::encodedEntryUri(bucket, key) + "/7";
    QCOMPARE(post(path, QByteArray(), CloudStorageAuth::managementAuthorization(accessKey, secret, path)).status, status);
    // Asks for k.bin even in the row that names none.bin, to show that the refused request did not
    // touch the stored object.
    QCOMPARE(m_server->deleteAfterDays("k.bin"), days);
}

void TestObjectStoreSimulator::test_deliversStoredObjectsByKey()
{
    m_server->seedObject("maps/a b.json", "{}");
    // The key has a space, which QUrl sends as %20, so the server has to decode the path to find
    // the object. No authorization goes with the request.
    const Reply found = send(m_network.get(QNetworkRequest(QUrl(QString::fromLatin1(m_server->baseUrl()) + QStringLiteral("/maps/a b.json")))));
    QCOMPARE(found.status, 200);
    QCOMPARE(found.body, QByteArray("{}"));
    m_server->removeObject("maps/a b.json");
    const Reply gone = send(m_network.get(QNetworkRequest(QUrl(QString::fromLatin1(m_server->baseUrl()) + QStringLiteral("/maps/a b.json")))));
    QCOMPARE(gone.status, 404);
}

// A whole-object PUT is stored like an upload in blocks, hash included; the
// content is larger than one socket read, so both bodies arrive in pieces.
void TestObjectStoreSimulator::test_putAndBlocksStoreTheSameHash()
{
    QByteArray data(300000, Qt::Uninitialized);
    // i * 7 alone repeats every 256 bytes; i / 251 shifts the pattern, so byte 256 is 1 where byte
    // 0 is 0. Pieces lost or put together in the wrong order then change the content.
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 7 + i / 251);
    const QByteArray size = QByteArray::number(data.size());
    const QByteArray blockToken = upToken("blocks.bin");
    const Reply block = post("/mkblk/" + size, data, blockToken);
    QCOMPARE(block.status, 200);
    QCOMPARE(post("/mkfile/" + size + "/key/" + CloudStorageAuth::urlSafeBase64("blocks.bin"),
                  block.json.value(QLatin1String("ctx")).toString().toLatin1(), blockToken).status, 200);

    QNetworkRequest put(QUrl::fromEncoded(m_server->baseUrl() + "/put.bin"));
    put.setRawHeader("Authorization", upToken("put.bin"));
    QCOMPARE(send(m_network.put(put, data)).status, 200);
    QCOMPARE(m_server->object("put.bin"), data);

    const auto hashOf = [this](const QByteArray &key) {
        const QByteArray path = "/stat/" + CloudStorageAuth::encodedEntryUri(bucket, key);
        QNetworkRequest request(QUrl::fromEncoded(m_server->baseUrl() + path));
        request.setRawHeader("Authorization", CloudStorageAuth::managementAuthorization(accessKey, secretKey, path));
        return send(m_network.get(request)).json.value(QLatin1String("hash")).toString();
    };
    const QString hash = hashOf("blocks.bin");
    // Without this check two missing hashes would compare as equal.
    QVERIFY(!hash.isEmpty() && hash != QLatin1String("0"));
    QCOMPARE(hashOf("put.bin"), hash);
}

// A store given its own folder finds there, started again, the objects it
// held, with their lifecycle; a removed one stays gone.
void TestObjectStoreSimulator::test_ownFolderKeepsObjectsAcrossRestarts()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray token = CloudStorageAuth::uploadToken(
        accessKey, secretKey, CloudStorageAuth::putPolicy(bucket, "maps/m.png", QDateTime::currentSecsSinceEpoch() + 600, 30));
    {
        // This store is destroyed at the end of the block, before the second one is made, so what
        // the second one finds comes from the folder and not from memory. m_server takes no part.
        ObjectStoreSimulator first(dir.path());
        first.setCredentials(accessKey, secretKey, bucket);
        QVERIFY(first.listen());
        first.seedObject("maps/m.json", "{}");
        first.seedObject("gone.bin", "x");
        first.removeObject("gone.bin");
        QNetworkRequest put(QUrl::fromEncoded(first.baseUrl() + "/maps/m.png"));
        put.setRawHeader("Authorization", "UpToken " + token);
        QCOMPARE(send(m_network.put(put, QByteArray("picture"))).status, 200);
    }
    ObjectStoreSimulator again(dir.path());
    QCOMPARE(again.object("maps/m.json"), QByteArray("{}"));
    QCOMPARE(again.object("maps/m.png"), QByteArray("picture"));
    QCOMPARE(again.deleteAfterDays("maps/m.png"), 30);
    QVERIFY(!again.hasObject("gone.bin"));
}

QTEST_GUILESS_MAIN(TestObjectStoreSimulator)
#include "tst_objectstoresimulator.moc"
