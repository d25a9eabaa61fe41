/*
 * Checks the upload client and its signing functions, the latter against fixed vectors and the
 * former against a simulated object store. Every test function, and every data row, gets a new
 * server from init(), so faults and counters never carry over. A test arms the server with a fault
 * if it needs one, takes a Config that points at that server, and calls putFile() or stat(), which
 * hand back their result directly. It then compares the result code, the progress and error
 * callbacks and what the server has stored. config() asks the server for its address, so it works
 * only between init() and cleanup().
 */
#include "cloudstorageauth.h"
#include "cloudstorageclient.h"
#include "objectstoresimulator.h"
#include "objectstorethread.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <stdexcept>
#include <tuple>

// One progress report: block index, block size, bytes of the block stored.
using Step = std::tuple<int, qint64, qint64>;
using Steps = QList<Step>;
// Lets a QVariant hold the list, which addColumn() and QFETCH need. The alias also keeps the
// commas of the tuple type out of the macro's arguments.
Q_DECLARE_METATYPE(Steps)

namespace {
const QByteArray accessKey = "test-access-key-0123456789abcdefghijklmn";
const QByteArray secretKey = "test-secret-key-0123456789abcdefghijklmn";
const QByteArray bucket = "yoxlan";


// The first term repeats every 256 bytes, and the second shifts that cycle by one after each 4099
// bytes. Bytes 0 and 256 are both 0, while byte 4099 is 138 where the first term alone gives 137.
// Data put together in the wrong order therefore shows up in a comparison.
QByteArray pattern(qint64 size)
{
    QByteArray data(int(size), Qt::Uninitialized);
    for (int i = 0; i < data.size(); ++i)
        data[i] = char((i * 131 + i / 4099) & 0xff);
    return data;
}
}

class TestCloudStorageClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void test_documentedVectors_data();
    void test_documentedVectors();
    void test_putPolicyLeavesOutZeroDays();

    void test_fileArrivesIntactWithChunkProgress_data();
    void test_fileArrivesIntactWithChunkProgress();
    void test_faultOnAChunkFailsTheUpload_data();
    void test_faultOnAChunkFailsTheUpload();
    void test_requestsGoToTheHostEachReplyNames_data();
    void test_requestsGoToTheHostEachReplyNames();
    void test_namedHostOfAnotherSchemeFailsTheUpload_data();
    void test_namedHostOfAnotherSchemeFailsTheUpload();
    void test_tokenOutsideItsScopeOrDeadlineIsRefused_data();
    void test_tokenOutsideItsScopeOrDeadlineIsRefused();
    void test_unreadableFileFailsBeforeAnyRequest();
    void test_cancelEndsTheUpload();
    void test_fileCutShortDuringTheUploadFailsIt();

    void test_statTellsPresentAbsentAndError_data();
    void test_statTellsPresentAbsentAndError();
    void test_oversizedReplyFails();
    void test_endlessOrDrippingReplyEndsTheRequest_data();
    void test_endlessOrDrippingReplyEndsTheRequest();
    void test_throwingCancelCheckEndsTheRequest();

private:
    QString writeFile(const QByteArray &data);
    QByteArray token(const QByteArray &key, qint64 deadline, uint days = 0) const;
    CloudStorageClient::Config config(const QByteArray &secret = secretKey) const;

    QTemporaryDir                       m_dir;
    std::unique_ptr<ObjectStoreThread>  m_server;
};

// The global setup and teardown enclose the whole run, while the server below is made anew for
// each test and row.
void TestCloudStorageClient::initTestCase() { CloudStorageClient::globalInit(); }
void TestCloudStorageClient::cleanupTestCase() { CloudStorageClient::globalCleanup(); }
void TestCloudStorageClient::init() { m_server = std::make_unique<ObjectStoreThread>(accessKey, secretKey, bucket); }
void TestCloudStorageClient::cleanup() { m_server.reset(); }

// The counter gives each call its own file name, so no test works on a file left by an earlier
// one. The files stay until m_dir is destroyed.
QString TestCloudStorageClient::writeFile(const QByteArray &data)
{
    static int n = 0;
    const QString path = m_dir.filePath(QStringLiteral("file%1.bin").arg(++n));
    // The QFile closes when the function returns, so the data is flushed before putFile() opens
    // the path.
    QFile file(path);
    // QVERIFY cannot be used here because it returns without a value, so a failed or short write
    // aborts the run.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        qFatal("cannot write the fixture");
    return path;
}

// Always signs with the right secret key. A test that needs a badly signed token builds it itself.
QByteArray TestCloudStorageClient::token(const QByteArray &key, qint64 deadline, uint days) const
{
    return CloudStorageAuth::uploadToken(accessKey, secretKey, CloudStorageAuth::putPolicy(bucket, key, deadline, days));
}

// The secret given here ends up only in the client's own configuration. Upload tokens reach
// putFile() already signed, so a wrong secret in this place is used to make stat() fail.
CloudStorageClient::Config TestCloudStorageClient::config(const QByteArray &secret) const
{
    CloudStorageClient::Config c;
    c.uploadHost = (*m_server)->baseUrl();
    c.managementHost = (*m_server)->baseUrl();
    c.accessKey = accessKey;
    c.secretKey = secret;
    c.stallTimeoutSecs = 5;
    return c;
}

void TestCloudStorageClient::test_documentedVectors_data()
{
    QTest::addColumn<QByteArray>("computed");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray policy = R"({"scope":"my-bucket:sunflower.jpg","deadline":1451491200,"returnBody":"{\"name\":$(fname),\"size\":$(fsize),\"w\":$(imageInfo.width),\"h\":$(imageInfo.height),\"hash\":$(etag)}"})";
    // This text is both the input of the HMAC row and the tail of the expected token: the
    // signature covers the encoded policy, not the raw JSON.
    const QByteArray encodedPolicy = "eyJzY29wZSI6Im15LWJ1Y2tldDpzdW5mbG93ZXIuanBnIiwiZGVhZGxpbmUiOjE0NTE0OTEyMDAsInJldHVybkJvZHkiOiJ7XCJuYW1lXCI6JChmbmFtZSksXCJzaXplXCI6JChmc2l6ZSksXCJ3XCI6JChpbWFnZUluZm8ud2lkdGgpLFwiaFwiOiQoaW1hZ2VJbmZvLmhlaWdodCksXCJoYXNoXCI6JChldGFnKX0ifQ==";

    QTest::newRow("entry") << CloudStorageAuth::encodedEntryUri("demo", "2013-02-09-07-39-20.jpg")
                           << QByteArray("ZGVtbzoyMDEzLTAyLTA5LTA3LTM5LTIwLmpwZw==");
    QTest::newRow("put policy sign, hex")
        << CloudStorageAuth::hmacSha1("MY_SECRET_KEY", encodedPolicy).toHex()
        << QByteArray("c10e287f2b1e7f547b20a9ebce2aada26ab20ef2");
    // The secret and the policy are those of the HMAC row. If this row fails alone, the fault lies
    // in encoding the policy or the signature, or in joining the three parts with colons, and not
    // in the HMAC.
    QTest::newRow("upload token")
        << CloudStorageAuth::uploadToken("MY_ACCESS_KEY", "MY_SECRET_KEY", policy)
        << "MY_ACCESS_KEY:wQ4ofysef1R7IKnrziqtomqyDvI=:" + encodedPolicy;
    QTest::newRow("management sign")
        << CloudStorageAuth::managementSign("MY_SECRET_KEY", "/momk/yuO1GJ8uiofxiJ4zH11aki04iYB=/vhF2KQ4ppdhwnV8eOn2hwm62yLT=")
        << QByteArray("FXsYh0wKHYPEsIAgdPD9OfjkeEM=");
}

void TestCloudStorageClient::test_documentedVectors()
{
    QFETCH(QByteArray, computed);
    QFETCH(QByteArray, expected);
    QCOMPARE(computed, expected);
}

void TestCloudStorageClient::test_putPolicyLeavesOutZeroDays()
{
    // The comparison is byte for byte, so it also fixes the order of the keys and the absence of
    // spaces. With 0 days the deleteAfterDays key is missing altogether, and with 60 it stands
    // between the other two.
    QCOMPARE(CloudStorageAuth::putPolicy("b", "k.png", 100, 0), QByteArray(R"({"deadline":100,"scope":"b:k.png"})"));
    QCOMPARE(CloudStorageAuth::putPolicy("b", "k.png", 100, 60),
             QByteArray(R"({"deadline":100,"deleteAfterDays":60,"scope":"b:k.png"})"));
}

void TestCloudStorageClient::test_fileArrivesIntactWithChunkProgress_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<Steps>("progress");
    const qint64 chunk = CloudStorageClient::ChunkSize;
    const qint64 block = CloudStorageClient::BlockSize;

    // An empty file has no block to report, yet the upload must succeed and create the object.
    QTest::newRow("empty") << qint64(0) << Steps();
    QTest::newRow("one chunk") << qint64(1000) << Steps{{0, 1000, 1000}};
    // The size reported is that of the actual block, not the full BlockSize. The second chunk
    // holds one byte, so the offsets are chunk and then chunk + 1.
    QTest::newRow("chunk and a byte") << chunk + 1 << Steps{{0, chunk + 1, chunk}, {0, chunk + 1, chunk + 1}};
    Steps oneBlock;
    // The last step reaches exactly the block size only because BlockSize is a multiple of
    // ChunkSize.
    for (qint64 offset = chunk; offset <= block; offset += chunk)
        oneBlock.append({0, block, offset});
    QTest::newRow("one block") << block << oneBlock;
    Steps blocks = oneBlock;
    // The ten bytes past the full block form block 1, and their offset starts again from zero.
    blocks.append({1, 10, 10});
    QTest::newRow("two blocks") << block + 10 << blocks;
    Steps five;
    for (int b = 0; b < 5; ++b)
        for (qint64 offset = chunk; offset <= block; offset += chunk)
            five.append({b, block, offset});
    QTest::newRow("more blocks than connections") << 5 * block << five;
}

void TestCloudStorageClient::test_fileArrivesIntactWithChunkProgress()
{
    QFETCH(qint64, size);
    QFETCH(Steps, progress);
    const QByteArray data = pattern(size);

    CloudStorageClient client(config());
    Steps seen;
    // The callback appends to a plain list without a lock, so the test counts on the reports being
    // made one at a time. The 60 days in the token are checked on the stored object at the end.
    const auto result = client.putFile(token("a/b.bin", QDateTime::currentSecsSinceEpoch() + 3600, 60), "a/b.bin",
                                       writeFile(data), [&seen](int b, qint64 s, qint64 o) { seen.append({b, s, o}); });
    QCOMPARE(result.code, int(CloudStorageClient::Ok));
    // Blocks go up side by side: each block reports in order, blocks interleave.
    QHash<int, qint64> lastOffset;
    for (const Step &step : qAsConst(seen)) {
        // A block not seen yet yields 0, so its first report must be above zero and each later one
        // must be greater than the last. A repeated offset fails as well.
        QVERIFY(std::get<2>(step) > lastOffset.value(std::get<0>(step)));
        lastOffset[std::get<0>(step)] = std::get<2>(step);
    }
    // Tuples compare by block, then size, then offset, which is how the expected rows are ordered.
    // Sorting removes the interleaving, and the loop above has already checked the order within
    // each block.
    Steps sorted = seen;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, progress);
    QVERIFY((*m_server)->object("a/b.bin") == data);
    QCOMPARE((*m_server)->deleteAfterDays("a/b.bin"), 60);
}

// Chunks are counted from 1 over the whole upload. With 16 chunks to a block, chunk 17 is the
// first one of the second block.
void TestCloudStorageClient::test_faultOnAChunkFailsTheUpload_data()
{
    QTest::addColumn<int>("failStatus");  // 0: the connection drops
    QTest::addColumn<int>("chunk");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("workers");
    QTest::newRow("error on the first chunk") << 599 << 1 << 599 << 1;
    QTest::newRow("error inside a block") << 599 << 3 << 599 << 1;
    QTest::newRow("dropped on the first chunk") << 0 << 1 << int(CloudStorageClient::NoReply) << 1;
    QTest::newRow("dropped on the second block") << 0 << 17 << int(CloudStorageClient::NoReply) << 1;
    QTest::newRow("error, blocks side by side") << 599 << 5 << 599 << 4;
    QTest::newRow("dropped, blocks side by side") << 0 << 5 << int(CloudStorageClient::NoReply) << 4;
}

void TestCloudStorageClient::test_faultOnAChunkFailsTheUpload()
{
    QFETCH(int, failStatus);
    QFETCH(int, chunk);
    QFETCH(int, code);
    QFETCH(int, workers);
    // A status of 0 cannot be sent as a reply, so it selects the dropped connection instead.
    if (failStatus)
        (*m_server)->failChunk(chunk, failStatus);
    else
        (*m_server)->dropFromChunk(chunk);

    CloudStorageClient::Config c = config();
    c.blockWorkers = workers;
    CloudStorageClient client(c);
    int acknowledged = 0;
    QList<std::tuple<int, qint64, int>> blockErrors;
    const auto result = client.putFile(token("k.bin", QDateTime::currentSecsSinceEpoch() + 3600), "k.bin",
                                       writeFile(pattern(2 * CloudStorageClient::BlockSize + 5)),
                                       [&acknowledged](int, qint64, qint64) { ++acknowledged; },
                                       [&blockErrors](int b, qint64 s, int c, const QByteArray &) {
                                           blockErrors.append({b, s, c});
                                       });
    QCOMPARE(result.code, code);
    // The failing block is told once, with the upload's own failure.
    QCOMPARE(blockErrors.size(), 1);
    // The file has two full blocks and a third of 5 bytes, so a full size means that the failure
    // was in one of the first two.
    QCOMPARE(std::get<1>(blockErrors.at(0)), CloudStorageClient::BlockSize);
    QCOMPARE(std::get<2>(blockErrors.at(0)), code);
    // One connection: nothing after the faulty chunk is acknowledged.
    if (workers == 1) {
        // With chunk 3 at fault, chunks 1 and 2 are acknowledged, which makes two. The block index
        // follows from the same count: (3 - 1) divided by the chunks per block is 0, and for chunk
        // 17 with 16 per block it is 1.
        QCOMPARE(acknowledged, chunk - 1);
        QCOMPARE(std::get<0>(blockErrors.at(0)),
                 int((chunk - 1) / (CloudStorageClient::BlockSize / CloudStorageClient::ChunkSize)));
    }
    // The blocks stored before the fault must not show up as a partial object.
    QVERIFY(!(*m_server)->hasObject("k.bin"));
}

void TestCloudStorageClient::test_requestsGoToTheHostEachReplyNames_data()
{
    QTest::addColumn<int>("workers");
    QTest::newRow("one connection") << 1;
    QTest::newRow("blocks side by side") << 4;
}

// The server takes the requests after a reply only at the host it named.
void TestCloudStorageClient::test_requestsGoToTheHostEachReplyNames()
{
    QFETCH(int, workers);
    (*m_server)->nameOtherHost(true);
    CloudStorageClient::Config c = config();
    c.blockWorkers = workers;
    CloudStorageClient client(c);
    // Two full blocks and 5 bytes make three blocks, so replies name hosts both within a block and
    // between blocks.
    const QByteArray data = pattern(2 * CloudStorageClient::BlockSize + 5);
    const auto result = client.putFile(token("h.bin", QDateTime::currentSecsSinceEpoch() + 3600), "h.bin",
                                       writeFile(data));
    QCOMPARE(result.code, int(CloudStorageClient::Ok));
    QVERIFY((*m_server)->object("h.bin") == data);
}

void TestCloudStorageClient::test_namedHostOfAnotherSchemeFailsTheUpload_data()
{
    QTest::addColumn<QByteArray>("scheme");
    QTest::addColumn<bool>("followed");
    QTest::newRow("same scheme") << QByteArray("http") << true;
    // Schemes are compared without regard to case, so capitals must not count as another scheme.
    QTest::newRow("same scheme in capitals") << QByteArray("HTTP") << true;
    QTest::newRow("another scheme") << QByteArray("https") << false;
    QTest::newRow("not a web scheme") << QByteArray("ftp") << false;
}

// The uploads are configured on plain HTTP here; a reply that names a host of
// another scheme is refused before anything goes there, as a reply naming an
// http:// host is under an https upload host.
void TestCloudStorageClient::test_namedHostOfAnotherSchemeFailsTheUpload()
{
    QFETCH(QByteArray, scheme);
    QFETCH(bool, followed);
    (*m_server)->nameOtherHost(true, scheme);
    CloudStorageClient client(config());
    // The file needs a second chunk: the first reply names the host, and only a further request
    // could go there.
    const QByteArray data = pattern(CloudStorageClient::ChunkSize + 5);
    const auto result = client.putFile(token("s.bin", QDateTime::currentSecsSinceEpoch() + 3600), "s.bin",
                                       writeFile(data));
    if (followed) {
        QCOMPARE(result.code, int(CloudStorageClient::Ok));
        QVERIFY((*m_server)->object("s.bin") == data);
        return;
    }
    // The client itself turns the host down, so the code is a local error and not a missing reply.
    // The single chunk request is the one whose reply named the host.
    QCOMPARE(result.code, int(CloudStorageClient::LocalError));
    QCOMPARE((*m_server)->otherHostConnections(), 0);
    QCOMPARE((*m_server)->chunkRequests(), 1);
    QVERIFY(!(*m_server)->hasObject("s.bin"));
}

void TestCloudStorageClient::test_tokenOutsideItsScopeOrDeadlineIsRefused_data()
{
    QTest::addColumn<QByteArray>("tokenKey");
    QTest::addColumn<qint64>("deadlineFromNow");
    QTest::addColumn<QByteArray>("secret");
    QTest::newRow("another key") << QByteArray("other.bin") << qint64(3600) << secretKey;
    QTest::newRow("past deadline") << QByteArray("k.bin") << qint64(-10) << secretKey;
    QTest::newRow("wrong secret") << QByteArray("k.bin") << qint64(3600) << QByteArray("another-secret");
}

void TestCloudStorageClient::test_tokenOutsideItsScopeOrDeadlineIsRefused()
{
    QFETCH(QByteArray, tokenKey);
    QFETCH(qint64, deadlineFromNow);
    QFETCH(QByteArray, secret);
    // The token is built by hand because the rows vary the key, the deadline and the secret, while
    // token() has its secret fixed. The upload itself always asks for "k.bin".
    const QByteArray policy = CloudStorageAuth::putPolicy(bucket, tokenKey, QDateTime::currentSecsSinceEpoch() + deadlineFromNow, 0);
    CloudStorageClient client(config());
    const auto result = client.putFile(CloudStorageAuth::uploadToken(accessKey, secret, policy), "k.bin",
                                       writeFile(pattern(10)));
    // All three rows end in the same refusal by the server, so the code does not tell which part
    // of the token was wrong.
    QCOMPARE(result.code, 401);
    QVERIFY(!(*m_server)->hasObject("k.bin"));
}

void TestCloudStorageClient::test_unreadableFileFailsBeforeAnyRequest()
{
    CloudStorageClient client(config());
    const auto result = client.putFile(token("k.bin", QDateTime::currentSecsSinceEpoch() + 3600), "k.bin",
                                       m_dir.filePath(QStringLiteral("missing.bin")));
    // openFailed separates a file that could not be opened from one that fails while it is being
    // read, where the flag stays false.
    QVERIFY(result.openFailed);
    QVERIFY(result.code != CloudStorageClient::Ok);
    QCOMPARE((*m_server)->chunkRequests(), 0);
}

// The file loses its tail after the first chunk went: the chunk that cannot
// be read fails the upload as a local error, and nothing is made.
void TestCloudStorageClient::test_fileCutShortDuringTheUploadFailsIt()
{
    const QString path = writeFile(pattern(3 * CloudStorageClient::ChunkSize));
    CloudStorageClient::Config c = config();
    // With one worker the second chunk is read only after the first one's report, which is when
    // the file is cut.
    c.blockWorkers = 1;
    CloudStorageClient client(c);
    int failedBlock = -1;
    // The cut leaves 100 bytes, so the second chunk starts beyond the end of the file. Later calls
    // would resize it to the same length.
    const auto result = client.putFile(token("k.bin", QDateTime::currentSecsSinceEpoch() + 3600), "k.bin", path,
                                       [&path](int, qint64, qint64) { QFile::resize(path, 100); },
                                       [&failedBlock](int block, qint64, int, const QByteArray &) { failedBlock = block; });
    QCOMPARE(result.code, int(CloudStorageClient::LocalError));
    QVERIFY(!result.openFailed);
    QCOMPARE(failedBlock, 0);
    QVERIFY(!(*m_server)->hasObject("k.bin"));
}

void TestCloudStorageClient::test_cancelEndsTheUpload()
{
    bool quitting = false;
    CloudStorageClient::Config c = config();
    // The check reads the flag by reference, so quitting must outlive the client. It turns true at
    // the first progress report.
    c.cancelled = [&quitting] { return quitting; };
    CloudStorageClient client(c);
    const auto result = client.putFile(token("k.bin", QDateTime::currentSecsSinceEpoch() + 3600), "k.bin",
                                       writeFile(pattern(4 * CloudStorageClient::ChunkSize)),
                                       [&quitting](int, qint64, qint64) { quitting = true; });
    QCOMPARE(result.code, int(CloudStorageClient::NoReply));
    // The four chunks lie in one block and go up one after the other, so exactly one request is
    // made before the cancel is noticed. A cancelled upload has the same code as a lost reply.
    QCOMPARE((*m_server)->chunkRequests(), 1);
    QVERIFY(!(*m_server)->hasObject("k.bin"));
}

void TestCloudStorageClient::test_statTellsPresentAbsentAndError_data()
{
    QTest::addColumn<bool>("seeded");
    QTest::addColumn<int>("statError");
    QTest::addColumn<QByteArray>("secret");
    QTest::addColumn<int>("code");
    QTest::newRow("present") << true << 0 << secretKey << 200;
    QTest::newRow("absent") << false << 0 << secretKey << 612;
    // The object exists in this row and the next, so neither error can be mistaken for an absent
    // object.
    QTest::newRow("service error") << true << 599 << secretKey << 599;
    QTest::newRow("bad signature") << true << 0 << QByteArray("another-secret") << 401;
}

// A reply far larger than the service's small JSON ends the request instead
// of filling memory.
void TestCloudStorageClient::test_oversizedReplyFails()
{
    (*m_server)->seedObject("d41d8cd9.png", "12345");
    (*m_server)->setStatPadding(4 * 1024 * 1024);

    CloudStorageClient client(config(secretKey));
    CloudStorageClient::StatInfo info;
    // The padding is 4 MiB and the body may keep at most 64 KiB, a 64th of it. The object is
    // there, so only the size of the reply can make this request fail.
    const CloudStorageClient::Result result = client.stat(bucket, "d41d8cd9.png", &info);
    QCOMPARE(result.code, int(CloudStorageClient::NoReply));
    QVERIFY2(result.body.size() <= 64 * 1024, QByteArray::number(result.body.size()));
}

void TestCloudStorageClient::test_endlessOrDrippingReplyEndsTheRequest_data()
{
    QTest::addColumn<QByteArray>("request");   // the one answered without end
    QTest::addColumn<int>("dripMs");           // 0: as fast as the client takes it
    QTest::addColumn<QByteArray>("bound");     // that the failure names
    // Pairs each request with the deadline that ends it. The two chunk requests, mkblk and bput,
    // share one deadline.
    const QList<std::pair<const char *, const char *>> requests{
        {"stat", "deadlines.statMs"}, {"mkblk", "deadlines.chunkMs"},
        {"bput", "deadlines.chunkMs"}, {"mkfile", "deadlines.makeFileMs"}};
    for (const auto &request : requests) {
        QTest::addRow("%s, endless", request.first) << QByteArray(request.first) << 0 << QByteArray("maxReplyBytes");
        // At one byte every 50 ms, about ten bytes arrive within the 500 ms deadline. That is far
        // below the bound on replies, so the deadline must be what ends the request.
        QTest::addRow("%s, dripping", request.first) << QByteArray(request.first) << 50 << QByteArray(request.second);
    }
}

// A host that never ends its answer: one that floods is cut at the bound on
// replies, one that drips a byte now and then at the request's deadline.
void TestCloudStorageClient::test_endlessOrDrippingReplyEndsTheRequest()
{
    QFETCH(QByteArray, request);
    QFETCH(int, dripMs);
    QFETCH(QByteArray, bound);
    (*m_server)->setEndlessReplies({request}, dripMs);
    CloudStorageClient::Config c = config();
    c.blockWorkers = 1;
    // Only the request under test is short: a loaded machine must not end the others.
    constexpr int shortMs = 500;
    if (request == "stat")
        c.deadlines.statMs = shortMs;
    else if (request == "mkfile")
        c.deadlines.makeFileMs = shortMs;
    else
        c.deadlines.chunkMs = shortMs;
    // Should it never end, the test fails instead of waiting for ever.
    QElapsedTimer clock;
    clock.start();
    // A cancel gives NoReply too, so this way out would pass the check of the code. The check of
    // the message at the end is what tells it from the bound under test.
    c.cancelled = [&clock] { return clock.elapsed() > 60000; };

    CloudStorageClient client(c);
    // One byte more than a chunk makes a second chunk, so the upload goes through mkblk, bput and
    // mkfile. With a single chunk the bput rows would never meet their endless reply.
    const CloudStorageClient::Result result =
        request == "stat" ? client.stat(bucket, "k.bin")
                          : client.putFile(token("k.bin", QDateTime::currentSecsSinceEpoch() + 3600), "k.bin",
                                           writeFile(pattern(CloudStorageClient::ChunkSize + 1)));
    QCOMPARE(result.code, int(CloudStorageClient::NoReply));
    QVERIFY2(result.body.size() <= 64 * 1024, QByteArray::number(result.body.size()));
    QVERIFY2(result.message.contains(bound), result.message);
}

// Nothing thrown crosses the transfer library: the request fails instead.
void TestCloudStorageClient::test_throwingCancelCheckEndsTheRequest()
{
    // The answer keeps coming, so the check is asked during the transfer.
    (*m_server)->setEndlessReplies({"stat"}, 50);
    int asked = 0;
    CloudStorageClient::Config c = config();
    // The first call must return false so that the request can start. The second one throws while
    // the reply is still arriving.
    c.cancelled = [&asked]() -> bool {
        if (++asked > 1)
            throw std::runtime_error("the check broke");
        return false;
    };
    CloudStorageClient client(c);
    QCOMPARE(client.stat(bucket, "k.bin").code, int(CloudStorageClient::NoReply));
    // Every call after the first throws, so a count above 1 proves that the exception was raised
    // and that the request did not fail for another reason.
    QVERIFY(asked > 1);
}

void TestCloudStorageClient::test_statTellsPresentAbsentAndError()
{
    QFETCH(bool, seeded);
    QFETCH(int, statError);
    QFETCH(QByteArray, secret);
    QFETCH(int, code);
    if (seeded)
        (*m_server)->seedObject("d41d8cd9.png", "12345");
    (*m_server)->setStatError(statError);

    CloudStorageClient client(config(secret));
    CloudStorageClient::StatInfo info;
    QCOMPARE(client.stat(bucket, "d41d8cd9.png", &info).code, code);
    // The seeded content "12345" is 5 bytes long. With any code other than 200 the size must read
    // 0, even where the object exists.
    QCOMPARE(info.fsize, code == 200 ? qint64(5) : qint64(0));
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCloudStorageClient)
#include "tst_cloudstorageclient.moc"
