/*
 * Tests the HTTP client against local servers: messages and downloads, replies that fail or do not
 * end, file names that would leave TempData, the limit on stored faces, the reachability check and
 * shutdown. The client is one shared instance that works on its own thread. A test typically sets
 * a response on HttpTestServer, calls the client with a fresh id and waits in a QTRY macro, whose
 * event loop delivers the client's signals to Recorder. init() gives each test a new data root,
 * server and recorder, while the client and its environment settings stay the same throughout.
 */
#include "facefiles.h"
#include "hostiledata.h"
#include "httptestserver.h"
#include "installationsettings.h"
#include "movrahttpadm.h"
#include "dataroot.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <QtTest>

#include <atomic>
#include <memory>

// Lets a Response travel in a QVariant, which addColumn() and QFETCH need for the rows.
Q_DECLARE_METATYPE(HttpTestServer::Response)

namespace {

// An upper bound for one wait: the QTRY macros return as soon as their condition holds. It has to
// stay above the client's limits of 1500 ms and 3000 ms set in initTestCase().
constexpr int waitMs = 10000;

// The bytes repeat every 61 places, which divides no power of two, so a lost block shows: without
// 1024 bytes the rest is off by 1024 % 61 = 48 places.
QByteArray pattern(int size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i % 61);
    return bytes;
}

// Returns an empty array for a missing file as well as for an empty one, so a test that must tell
// them apart also checks that the file exists.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below dir, however deep.
QStringList filesBelow(const QString &dir)
{
    QStringList files;
    // Hidden and system entries are included, so that a leftover partial file under a dotted name
    // is counted too.
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// A host that floods every head it sends, from a thread of its own: it keeps
// sending while the test's thread is held in a call, as a real host would.
class FloodingHost
{
public:
    FloodingHost()
    {
        // invokeMethod() runs the work in the thread its target belongs to, so the context object
        // has to be moved before the first call.
        m_context.moveToThread(&m_thread);
        m_thread.start();
        onItsThread([this] {
            HttpTestServer::Response flood;
            flood.endlessHead = "X-Pad: aaaaaaaaaaaaaaaa\r\n";
            // Created on the host's thread, because Qt's socket objects must be used in the thread
            // they belong to. The call blocks, so m_listening is set before the constructor
            // returns.
            m_server = new HttpTestServer;
            m_server->setDefaultResponse(flood);
            m_listening = m_server->listen();
        });
    }

    ~FloodingHost()
    {
        // The server is deleted on its own thread while that thread's event loop still runs; after
        // quit() the blocking call would wait without end.
        onItsThread([this] { delete m_server; });
        m_thread.quit();
        m_thread.wait();
    }

    bool listening() const { return m_listening; }
    QString url(const QByteArray &pathAndQuery)
    {
        QString url;
        // Writing to the caller's local is sound because the caller is blocked until the lambda
        // has finished.
        onItsThread([this, &url, pathAndQuery] { url = m_server->url(pathAndQuery).toString(QUrl::FullyEncoded); });
        return url;
    }
    int requestCount()
    {
        int count = 0;
        onItsThread([this, &count] { count = m_server->requests().size(); });
        return count;
    }

private:
    // Runs work on the host's thread and returns when it is done. A call from that thread itself
    // would deadlock.
    template<typename Work>
    void onItsThread(Work work)
    {
        QMetaObject::invokeMethod(&m_context, work, Qt::BlockingQueuedConnection);
    }

    QThread         m_thread;
    QObject         m_context;
    HttpTestServer *m_server = nullptr;
    bool            m_listening = false;
};

// The client's outcome signals, received on the test thread in the order the
// client emitted them (the client emits on its own thread).
class Recorder : public QObject
{
public:
    // The value holds a body or error as text, progress as an int and status as a bool. A status
    // event has an empty id.
    struct Event {
        QString  kind;  // "body", "progress", "error", "status"
        QString  id;
        QVariant value;
    };

    // With this as the context, Qt queues each signal to the recorder's thread. So m_events is
    // touched by the test thread alone and needs no lock, but nothing is added until that thread
    // runs its event loop. Destroying the recorder ends the connections.
    explicit Recorder(MovraHttpAdm *http)
    {
        connect(http, &MovraHttpAdm::onReceivedHttpMessage, this,
                [this](const QString &id, const QString &message) { m_events.append({"body", id, message}); });
        connect(http, &MovraHttpAdm::onDownloadProgress, this,
                [this](const QString &id, int progress) { m_events.append({"progress", id, progress}); });
        connect(http, &MovraHttpAdm::networkError, this,
                [this](const QString &id, const QString &text) { m_events.append({"error", id, text}); });
        connect(http, &MovraHttpAdm::networkStatus, this,
                [this](bool status) { m_events.append({"status", QString(), status}); });
    }

    QList<Event> events(const QString &id) const
    {
        QList<Event> result;
        for (const Event &event : m_events)
            if (event.id == id)
                result << event;
        return result;
    }

    QStringList kinds(const QString &id) const
    {
        QStringList result;
        for (const Event &event : events(id))
            result << event.kind;
        return result;
    }

    // Gives an empty list when nothing matches. The tests then read value(0), which yields an
    // invalid QVariant, and so an empty string, where first() would stop the program.
    QVariantList values(const QString &id, const QString &kind) const
    {
        QVariantList result;
        for (const Event &event : events(id))
            if (event.kind == kind)
                result << event.value;
        return result;
    }

private:
    QList<Event> m_events;
};

}

class TestMovraHttpAdm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void test_messageRequestCarriesHeadersAndBody_data();
    void test_messageRequestCarriesHeadersAndBody();
    void test_failedRequestReportsErrorThenBody_data();
    void test_failedRequestReportsErrorThenBody();
    void test_downloadStoresFileBeforeReportingComplete_data();
    void test_downloadStoresFileBeforeReportingComplete();
    void test_hostileReplyFailsWithinMemory_data();
    void test_hostileReplyFailsWithinMemory();
    void test_floodedFacesSpareTheTransfersBeside();
    void test_failedDownloadLeavesNoFile_data();
    void test_failedDownloadLeavesNoFile();
    void test_sameNameDownloadsKeepTheLastCompletedWhole();
    void test_downloadNeverWritesOutsideTempData_data();
    void test_downloadNeverWritesOutsideTempData();
    void test_namedDownloadIgnoresTheUrlsName_data();
    void test_namedDownloadIgnoresTheUrlsName();
    void test_facesStayWithinTheirTotal();
    void test_tempFilePath_data();
    void test_tempFilePath();
    void test_networkStatusFollowsProbeHost_data();
    void test_networkStatusFollowsProbeHost();
    // Last: the client stays shut down for the rest of the process.
    void test_shutdownEndsTransfersAndRefusesMore();

private:
    // A fresh id ties the recorded events to one transfer, so signals of another cannot be
    // mistaken for them.
    static QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }
    // The name a user's face is stored under.
    static QString faceName(int n)
    {
        return QStringLiteral("user_head_")
            + QString::fromLatin1(QCryptographicHash::hash(QByteArray::number(n), QCryptographicHash::Md5).toHex().toUpper());
    }
    // Built from g_writableLocation at each call, because init() moves the data root for every
    // test.
    static QString tempData() { return g_writableLocation + QStringLiteral("/TempData"); }
    QString urlFor(const QByteArray &pathAndQuery) const
    {
        // Fully encoded, so that %2F and %5C in a test's path reach the client as written.
        return m_server->url(pathAndQuery).toString(QUrl::FullyEncoded);
    }

    // Outlives the directories of the single tests, because MOVRA_SETTINGS points into it for the
    // whole run.
    QTemporaryDir                   m_settingsDir;
    MovraHttpAdm                   *m_http = nullptr;
    std::unique_ptr<QTemporaryDir>  m_dir;
    std::unique_ptr<HttpTestServer> m_server;
    std::unique_ptr<Recorder>       m_recorder;
};

void TestMovraHttpAdm::initTestCase()
{
    // Read once, when the client is created: stalls fail fast here.
    qputenv("MOVRA_HTTP_TIMEOUT_MS", "1500");
    // Longer than the silence above, so that a reply ended by it did not stall.
    qputenv("MOVRA_HTTP_DEADLINE_MS", "3000");
    QVERIFY(m_settingsDir.isValid());
    qputenv("MOVRA_SETTINGS", m_settingsDir.filePath("installation.ini").toLocal8Bit());
    m_http = MovraHttpAdm::getInstance();
}

void TestMovraHttpAdm::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Two levels below the temporary directory, so an escape would still land in it.
    DataRoot::setLocation(m_dir->filePath("home/root"));
    QVERIFY(QDir().mkpath(tempData()));
    m_server = std::make_unique<HttpTestServer>();
    QVERIFY(m_server->listen());
    m_recorder = std::make_unique<Recorder>(m_http);
}

void TestMovraHttpAdm::cleanup()
{
    // The recorder goes first, so that it does not see transfers broken off by the closing server;
    // the directory goes last, when the server is gone.
    m_recorder.reset();
    m_server.reset();
    m_dir.reset();
}

void TestMovraHttpAdm::test_messageRequestCarriesHeadersAndBody_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<bool>("idHeaders");
    QTest::addColumn<bool>("sendsBody");

    // GET carries the two id headers but drops the message, PUT sends the message without those
    // headers, and POST does both.
    QTest::newRow("GET") << "GET" << true << false;
    QTest::newRow("PUT") << "PUT" << false << true;
    QTest::newRow("POST") << "POST" << true << true;
}

void TestMovraHttpAdm::test_messageRequestCarriesHeadersAndBody()
{
    QFETCH(QString, verb);
    QFETCH(bool, idHeaders);
    QFETCH(bool, sendsBody);

    // Characters outside ASCII in both directions show that text is sent and read as UTF-8.
    const QString message = QString::fromUtf8(u8R"({"company":"Bär 机器人"})");
    const QByteArray reply = u8R"({"code":0,"result":"好"})";
    m_server->setResponse("/movra-rest/company", {200, reply, "application/json"});
    const QString id = newId();
    const QString url = urlFor("/movra-rest/company?name=x");

    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    // A result of 0 says no more than that the request was accepted; its outcome follows by
    // signal.
    const int result = verb == "GET" ? m_http->getHttpMessage(id, url, message)
                     : verb == "PUT" ? m_http->putHttpMessage(id, url, message)
                                     : m_http->postHttpMessage(id, url, message);
    QCOMPARE(result, 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->kinds(id), QStringList{"body"}, waitMs);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    QCOMPARE(m_recorder->values(id, "body").value(0).toString(), QString::fromUtf8(reply));

    QCOMPARE(m_server->requests().size(), 1);
    const HttpTestServer::Request request = m_server->requests().first();
    QCOMPARE(request.method, verb.toLatin1());
    QCOMPARE(request.target, QByteArray("/movra-rest/company?name=x"));
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/json;charset=UTF-8"));
    // value() gives an empty array for a missing header, which is what PUT expects here.
    QCOMPARE(request.headers.value("requestid"), idHeaders ? id.toLatin1() : QByteArray());
    QCOMPARE(request.headers.contains("timestamp"), idHeaders);
    if (idHeaders) {
        bool ok = false;
        const qint64 stamp = request.headers.value("timestamp").toLongLong(&ok);
        QVERIFY(ok);
        // The stamp counts milliseconds since the epoch and has to lie between the two readings
        // taken around the request.
        QVERIFY2(before <= stamp && stamp <= after, request.headers.value("timestamp"));
    }
    QCOMPARE(request.body, sendsBody ? message.toUtf8() : QByteArray());
}

void TestMovraHttpAdm::test_failedRequestReportsErrorThenBody_data()
{
    QTest::addColumn<HttpTestServer::Response>("response");
    QTest::addColumn<QString>("expectedBody");

    const QByteArray json = R"({"code":500,"msg":"company unknown"})";
    HttpTestServer::Response stalled;
    // Nothing arrives, so the 1500 ms limit on silence ends the request, well within waitMs.
    stalled.stall = true;
    QTest::newRow("status 500 with JSON body")
        << HttpTestServer::Response{500, json, "application/json"} << QString::fromUtf8(json);
    QTest::newRow("stalled reply times out") << stalled << QString();
}

void TestMovraHttpAdm::test_failedRequestReportsErrorThenBody()
{
    QFETCH(HttpTestServer::Response, response);
    QFETCH(QString, expectedBody);

    m_server->setResponse("/movra-rest/charge", response);
    const QString id = newId();
    m_http->postHttpMessage(id, urlFor("/movra-rest/charge"), QStringLiteral("{}"));

    // A failure gives two signals in this order. For status 500 the server's JSON still comes as
    // the body; after the time-out the body is empty.
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->kinds(id), (QStringList{"error", "body"}), waitMs);
    QVERIFY(!m_recorder->values(id, "error").value(0).toString().isEmpty());
    QCOMPARE(m_recorder->values(id, "body").value(0).toString(), expectedBody);
}

void TestMovraHttpAdm::test_downloadStoresFileBeforeReportingComplete_data()
{
    QTest::addColumn<QByteArray>("pathAndQuery");
    QTest::addColumn<bool>("announceLength");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("sentQuery");

    QTest::newRow("with length") << QByteArray("/files/sized.bin") << true << 256 * 1024
                                 << "sized.bin" << R"(^v=\d+$)";
    QTest::newRow("without length") << QByteArray("/files/unsized.bin") << false << 256 * 1024
                                    << "unsized.bin" << R"(^v=\d+$)";
    // No content arrives, yet 100 must still be reported and an empty file stored.
    QTest::newRow("empty file") << QByteArray("/files/empty.bin") << true << 0
                                << "empty.bin" << R"(^v=\d+$)";
    // The client adds a parameter v of its own: as the whole query when the URL has none, after
    // "&" when it has one. The %2B must stay encoded, since a bare + is often read as a space.
    QTest::newRow("URL with query") << QByteArray("/files/query.bin?k=a%2Bb") << true << 1000
                                    << "query.bin" << R"(^k=a%2Bb&v=\d+$)";
    QTest::newRow("encoded name") << QByteArray("/files/my%20song.mp3") << true << 1000
                                  << "my song.mp3" << R"(^v=\d+$)";
}

void TestMovraHttpAdm::test_downloadStoresFileBeforeReportingComplete()
{
    QFETCH(QByteArray, pathAndQuery);
    QFETCH(bool, announceLength);
    QFETCH(int, size);
    QFETCH(QString, fileName);
    QFETCH(QString, sentQuery);

    const QByteArray body = pattern(size, 'a');
    HttpTestServer::Response response{200, body};
    response.announceLength = announceLength;
    // Responses are filed under the path alone, so the query is cut off here.
    m_server->setResponse(pathAndQuery.split('?').first(), response);
    const QString id = newId();
    const QString target = tempData() + QLatin1Char('/') + fileName;

    // What the file holds at the moment 100 is emitted, on the client's thread.
    auto sizeAtComplete = std::make_shared<std::atomic<qint64>>(-1);
    // A direct connection runs the lambda on the emitting thread at the moment of the signal; a
    // queued one would look later and could miss a 100 sent too early. The number stays -1 if 100
    // is not reported and becomes -2 if the file is missing then. The shared pointer keeps it
    // alive for a call still running when the test returns.
    const auto watch = connect(m_http, &MovraHttpAdm::onDownloadProgress, m_http,
                               [id, target, sizeAtComplete](const QString &forId, int progress) {
                                   if (forId == id && progress == 100)
                                       sizeAtComplete->store(QFileInfo::exists(target) ? QFileInfo(target).size() : -2);
                               }, Qt::DirectConnection);
    // Disconnects also when a failed check returns early, since the client outlives this test.
    const auto unwatch = qScopeGuard([watch] { disconnect(watch); });

    QCOMPARE(m_http->downloadFile(id, urlFor(pathAndQuery)), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_recorder->values(id, "progress").contains(100), waitMs);

    // The pattern matches each kind other than "progress", so an empty list means that neither an
    // error nor a body was reported.
    QCOMPARE(m_recorder->kinds(id).filter(QRegularExpression("^(?!progress$)")), QStringList());
    const QVariantList progress = m_recorder->values(id, "progress");
    // Progress may repeat a value but not fall, and 100 comes once, at the end.
    for (int i = 1; i < progress.size(); ++i)
        QVERIFY(progress.at(i - 1).toInt() <= progress.at(i).toInt());
    QCOMPARE(progress.last().toInt(), 100);
    QCOMPARE(progress.count(100), 1);
    QCOMPARE(sizeAtComplete->load(), qint64(size));
    QCOMPARE(readAll(target), body);
    // Nothing else may remain in TempData, such as a partial file under another name.
    QCOMPARE(filesBelow(tempData()), QStringList{target});

    QCOMPARE(m_server->requests().size(), 1);
    const QByteArray query = m_server->requests().first().query();
    QVERIFY2(QRegularExpression(sentQuery).match(QString::fromLatin1(query)).hasMatch(), query);
}

void TestMovraHttpAdm::test_hostileReplyFailsWithinMemory_data()
{
    QTest::addColumn<HttpTestServer::Response>("response");
    QTest::addColumn<QString>("kind");

    HttpTestServer::Response huge{200, QByteArray(64 * 1024, ' '), "application/json"};
    // 16 blocks of 64 KiB make 1 MiB, so the body is sent 4800 times.
    huge.repeat = 300 * 16;  // 300 MiB
    HttpTestServer::Response endless{200, QByteArray(64 * 1024, ' '), "application/json"};
    endless.endless = true;
    // Small while compressed, so a bound on the bytes received would not catch it; the decoded
    // bytes have to be counted.
    HttpTestServer::Response bomb{200, HostileData::gzipBomb(300 * 1024 * 1024), "application/json"};
    bomb.contentEncoding = "gzip";
    // Never silent long enough for the transfer time-out, never done.
    HttpTestServer::Response dripping{200, "{}", "application/json"};
    // A pause of 100 ms is far below the 1500 ms limit on silence, so what ends this reply is the
    // 3000 ms deadline for the whole transfer.
    dripping.dripMs = 100;

    // A POST goes out at once, a GET and a download later: the network
    // thread's reading ahead is held differently for each.
    for (const char *kind : {"get", "post", "download"}) {
        QTest::addRow("%s, huge body", kind) << huge << kind;
        QTest::addRow("%s, endless chunked body", kind) << endless << kind;
        QTest::addRow("%s, gzip bomb", kind) << bomb << kind;
        QTest::addRow("%s, dripping body", kind) << dripping << kind;
    }
}

// Ended as a network failure as soon as it passes its bound on bytes or on
// time, before it costs the application memory.
void TestMovraHttpAdm::test_hostileReplyFailsWithinMemory()
{
    QFETCH(HttpTestServer::Response, response);
    QFETCH(QString, kind);
    const bool download = kind == QLatin1String("download");
    // Bounded, a reply costs a few MiB (21 on a machine at ten times its cores
    // in load, the network thread reading ahead); the faults cost the whole
    // 300 MiB body or grow without end. The 20 MB goal is the benchmark's.
    constexpr double allowedMiB = 100;

    m_server->setResponse("/files/face.png", response);
    const QString id = newId();
    // A peak does not fall by itself, so a high mark left by an earlier row would hide this one's.
    // After the reset the difference counts what is used from here on.
    HostileData::resetPeakResident();
    const double before = HostileData::peakResidentMiB();
    if (download)
        m_http->downloadFile(id, urlFor("/files/face.png"));
    else if (kind == QLatin1String("post"))
        m_http->postHttpMessage(id, urlFor("/files/face.png"), QStringLiteral("{}"));
    else
        m_http->getHttpMessage(id, urlFor("/files/face.png"), QString());

    // Also ends the wait once the bound on memory is passed, so that a failing
    // run does not take the machine's memory with it.
    const auto added = [before] { return HostileData::peakResidentMiB() - before; };
    QTRY_VERIFY_WITH_TIMEOUT(m_recorder->kinds(id).contains("error") || added() > allowedMiB, waitMs);
    QVERIFY2(added() <= allowedMiB, qPrintable(QString::number(added()) + " MiB added"));
    if (download) {
        // Progress may be told before the bound is passed, never its end.
        QCOMPARE(m_recorder->kinds(id).filter(QRegularExpression("^(?!progress$)")), QStringList{"error"});
        QVERIFY(!m_recorder->values(id, "progress").contains(100));
        // The part received before the failure must not stay behind as a file.
        QCOMPARE(filesBelow(tempData()), QStringList());
    } else {
        // A message request reports the error first and then an empty body, without the part
        // already received.
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->kinds(id), (QStringList{"error", "body"}), waitMs);
        QCOMPARE(m_recorder->values(id, "body").value(0).toString(), QString());
    }
    QVERIFY(!m_recorder->values(id, "error").value(0).toString().isEmpty());
}

// A host that floods a face's head keeps Qt's network thread reading it for
// as long as it sends, and a manager whose thread is held takes 5 s to delete:
// a REST call and a download beside the floods and after them are served all
// the same, and the faces fail at their head's deadline.
void TestMovraHttpAdm::test_floodedFacesSpareTheTransfersBeside()
{
    // Enough that 5 s each would pass the wait below.
    constexpr int floods = 3;
    // Floods from its own thread, while m_server on the test thread serves the ordinary transfers.
    FloodingHost host;
    QVERIFY(host.listening());
    m_server->setResponse("/movra-rest/company", {200, "{}", "application/json"});
    m_server->setResponse("/files/report.bin", {200, "report"});
    QStringList faces;
    for (int n = 0; n < floods; ++n) {
        faces << newId();
        m_http->downloadFile(faces.last(), host.url("/faces/flood.jpg"), faceName(n));
    }
    // Goes on once each flood has reached its host, so that the first pass below runs beside them.
    QTRY_COMPARE_WITH_TIMEOUT(host.requestCount(), floods, waitMs);

    // The first pass starts while the floods are running; the second starts when each face has
    // ended with an error and left no file. Three deletions of 5 s would take 15 s, more than the
    // 10 s that each check waits.
    for (const bool afterFace : {false, true}) {
        if (afterFace) {
            for (int n = 0; n < floods; ++n) {
                QTRY_COMPARE_WITH_TIMEOUT(m_recorder->kinds(faces.at(n)), QStringList{"error"}, waitMs);
                QVERIFY(!QFileInfo::exists(tempData() + QLatin1Char('/') + faceName(n)));
            }
        }
        const QString rest = newId();
        const QString download = newId();
        m_http->getHttpMessage(rest, urlFor("/movra-rest/company"), QString());
        m_http->downloadFile(download, urlFor("/files/report.bin"));
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->kinds(rest), QStringList{"body"}, waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_recorder->values(download, "progress").contains(100), waitMs);
        QVERIFY(!m_recorder->kinds(download).contains("error"));
    }
    QCOMPARE(readAll(tempData() + QStringLiteral("/report.bin")), QByteArray("report"));
}

void TestMovraHttpAdm::test_failedDownloadLeavesNoFile_data()
{
    QTest::addColumn<HttpTestServer::Response>("response");
    QTest::addColumn<bool>("tempDataExists");

    // Sends 1000 of its 65536 bytes and then nothing, so the transfer fails with a part already
    // received.
    HttpTestServer::Response stalled{200, pattern(64 * 1024, 'x')};
    stalled.holdAfter = 1000;
    QTest::newRow("not found") << HttpTestServer::Response{404, "no such file", "text/plain"} << true;
    QTest::newRow("stalled midway") << stalled << true;
    QTest::newRow("redirect that cannot be followed")
        << HttpTestServer::Response{302, "moved", "text/html"} << true;
    // The server's reply is good here; the failure is on the client's side, which has no folder to
    // store into.
    QTest::newRow("missing TempData") << HttpTestServer::Response{200, "content"} << false;
}

void TestMovraHttpAdm::test_failedDownloadLeavesNoFile()
{
    QFETCH(HttpTestServer::Response, response);
    QFETCH(bool, tempDataExists);

    m_server->setResponse("/files/report.bin", response);
    const QString target = tempData() + QStringLiteral("/report.bin");
    if (tempDataExists) {
        // An earlier copy must not survive as if it were this download.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The file object goes out of scope after this, which writes and closes the file before
        // the download starts.
        old.write("old");
    } else {
        QVERIFY(QDir(tempData()).removeRecursively());
    }
    const QString id = newId();

    m_http->downloadFile(id, urlFor("/files/report.bin"));
    QTRY_VERIFY_WITH_TIMEOUT(m_recorder->kinds(id).contains("error"), waitMs);

    // Progress may come before the error, but nothing may follow it.
    QCOMPARE(m_recorder->kinds(id).last(), QString("error"));
    QVERIFY(!m_recorder->values(id, "progress").contains(100));
    QVERIFY(!QFileInfo::exists(target));
    // Searches the whole temporary directory, so a partial file put beside TempData would be found
    // as well.
    QCOMPARE(filesBelow(m_dir->path()), QStringList());
}

void TestMovraHttpAdm::test_sameNameDownloadsKeepTheLastCompletedWhole()
{
    // Lengths and bytes differ, so a file mixed from both, or the shorter one written over the
    // longer, matches neither.
    const QByteArray first = pattern(300 * 1024, 'a');
    const QByteArray second = pattern(200 * 1024, 'B');
    HttpTestServer::Response held{200, first};
    // Each reply stops halfway, at 153600 and 102400 bytes, until release() is called; that keeps
    // both downloads under way together.
    held.holdAfter = first.size() / 2;
    m_server->setResponse("/robot1/same.bin", held);
    held.body = second;
    held.holdAfter = second.size() / 2;
    m_server->setResponse("/robot2/same.bin", held);
    const QString firstId = newId();
    const QString secondId = newId();
    const QString target = tempData() + QStringLiteral("/same.bin");

    m_http->downloadFile(firstId, urlFor("/robot1/same.bin"));
    m_http->downloadFile(secondId, urlFor("/robot2/same.bin"));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requests().size(), 2, waitMs);

    // The download that started second ends first. Its file must be whole although the other one,
    // with the same name, is half received.
    m_server->release("/robot2/same.bin");
    QTRY_VERIFY_WITH_TIMEOUT(m_recorder->values(secondId, "progress").contains(100), waitMs);
    QCOMPARE(readAll(target), second);
    QVERIFY(!m_recorder->values(firstId, "progress").contains(100));

    // The earlier request completes later and replaces the file: what decides is the order of
    // completion, not the order of starting.
    m_server->release("/robot1/same.bin");
    QTRY_VERIFY_WITH_TIMEOUT(m_recorder->values(firstId, "progress").contains(100), waitMs);
    QCOMPARE(readAll(target), first);
    QCOMPARE(filesBelow(tempData()), QStringList{target});
}

void TestMovraHttpAdm::test_downloadNeverWritesOutsideTempData_data()
{
    QTest::addColumn<QByteArray>("path");

    QTest::newRow("dot-dot") << QByteArray("/files/..");
    QTest::newRow("encoded slashes around dot-dot") << QByteArray("/files/%2F..%2F");
    // Decodes to ../escape.bin, which seen from TempData would be home/root/escape.bin. That lies
    // inside m_dir, where the check looks for it.
    QTest::newRow("encoded slash in name") << QByteArray("/files/..%2Fescape.bin");
    // A backslash separates folders on Windows, so it is refused like a slash.
    QTest::newRow("encoded backslash in name") << QByteArray("/files/..%5Cescape.bin");
}

void TestMovraHttpAdm::test_downloadNeverWritesOutsideTempData()
{
    QFETCH(QByteArray, path);

    // Whatever is asked for, the server has something to give.
    m_server->setDefaultResponse({200, "escaped"});
    const QString id = newId();

    m_http->downloadFile(id, urlFor(path));
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->kinds(id), QStringList{"error"}, waitMs);
    QCOMPARE(filesBelow(m_dir->path()), QStringList());
}

void TestMovraHttpAdm::test_namedDownloadIgnoresTheUrlsName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("stored");

    QTest::newRow("plain name") << "user_head_1" << true;
    QTest::newRow("dot-dot") << ".." << false;
    // A path is refused outright, not cut down to its last part: no escape.bin may appear in
    // TempData either.
    QTest::newRow("path") << "../escape.bin" << false;
}

void TestMovraHttpAdm::test_namedDownloadIgnoresTheUrlsName()
{
    QFETCH(QString, fileName);
    QFETCH(bool, stored);

    // The URL's own name would leave the folder; the given name decides.
    m_server->setDefaultResponse({200, "face"});
    const QString id = newId();

    m_http->downloadFile(id, urlFor("/files/..%2Fhead.png"), fileName);
    if (stored) {
        QTRY_VERIFY_WITH_TIMEOUT(m_recorder->values(id, "progress").contains(100), waitMs);
        QCOMPARE(filesBelow(m_dir->path()), QStringList{tempData() + QLatin1Char('/') + fileName});
        QCOMPARE(readAll(tempData() + QLatin1Char('/') + fileName), QByteArray("face"));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->kinds(id), QStringList{"error"}, waitMs);
        QCOMPARE(filesBelow(m_dir->path()), QStringList());
    }
}

// Faces that earlier loads stored fill more than the total (sparse files:
// counted, never written): with the next face stored, the least recently used
// have left and the faces on disk are within it.
void TestMovraHttpAdm::test_facesStayWithinTheirTotal()
{
    constexpr qint64 earlierBytes = 8 * 1024 * 1024;
    // Eight more than the quotient: together they pass maxTotalBytes by more than 56 MiB, so
    // storing one more has to remove several.
    const int earlier = int(FaceFiles::maxTotalBytes / earlierBytes) + 8;
    const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
    for (int n = 0; n < earlier; ++n) {
        QFile face(tempData() + QLatin1Char('/') + faceName(n));
        QVERIFY(face.open(QIODevice::WriteOnly));
        QVERIFY(face.resize(earlierBytes));
        // Times one second apart set the order of use: face 0 is the oldest and has to go, face
        // earlier - 1 is the newest of these and has to stay.
        QVERIFY(face.setFileTime(yesterday.addSecs(n), QFileDevice::FileModificationTime));
    }
    m_server->setDefaultResponse({200, pattern(1000, 'f')});
    const QString id = newId();

    // -1 is not among the numbers used above, so the name is new and the file is added to the
    // others instead of replacing one.
    m_http->downloadFile(id, urlFor("/faces/head.jpg"), faceName(-1));
    QTRY_VERIFY_WITH_TIMEOUT(m_recorder->values(id, "progress").contains(100), waitMs);
    qint64 total = 0;
    for (const QString &path : filesBelow(tempData()))
        total += QFileInfo(path).size();
    QVERIFY2(total <= FaceFiles::maxTotalBytes, qPrintable(QString::number(total)));
    QVERIFY(QFileInfo::exists(tempData() + QLatin1Char('/') + faceName(-1)));
    QVERIFY(QFileInfo::exists(tempData() + QLatin1Char('/') + faceName(earlier - 1)));
    QVERIFY(!QFileInfo::exists(tempData() + QLatin1Char('/') + faceName(0)));
}

void TestMovraHttpAdm::test_tempFilePath_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("fileName");  // empty: no path

    QTest::newRow("empty URL") << "" << "";
    QTest::newRow("plain") << "http://robot.local/media/movie.mp4" << "movie.mp4";
    QTest::newRow("query dropped") << "http://robot.local/media/pic.png?x=1&y=2" << "pic.png";
    QTest::newRow("percent-decoded") << "http://robot.local/media/my%20song.mp3" << "my song.mp3";
    QTest::newRow("non-ASCII") << "http://robot.local/maps/%E5%9C%B0%E5%9B%BE.png"
                               << QString::fromUtf8(u8"地图.png");
    // Nothing follows the last slash, so there is no name to store under and the result is empty.
    QTest::newRow("trailing slash") << "http://robot.local/media/" << "";
    QTest::newRow("no path") << "http://robot.local" << "";
    QTest::newRow("dot") << "http://robot.local/media/." << "";
    QTest::newRow("dot-dot") << "http://robot.local/media/.." << "";
    QTest::newRow("encoded slashes around dot-dot") << "http://robot.local/media/%2F..%2F" << "";
    QTest::newRow("encoded slash in name") << "http://robot.local/media/..%2Fx.png" << "";
    QTest::newRow("encoded backslash in name") << "http://robot.local/media/..%5Cx.png" << "";
    // File functions that take C strings end a name at the NUL, so this one would be cut to "x";
    // no path is given for it.
    QTest::newRow("encoded NUL in name") << "http://robot.local/media/x%00.png" << "";
}

void TestMovraHttpAdm::test_tempFilePath()
{
    QFETCH(QString, url);
    QFETCH(QString, fileName);

    const QString expected = fileName.isEmpty() ? QString() : tempData() + QLatin1Char('/') + fileName;
    QCOMPARE(m_http->getTempFilePath(url), expected);
}

void TestMovraHttpAdm::test_networkStatusFollowsProbeHost_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("reachable");

    QTest::newRow("no host set") << "" << false;
    QTest::newRow("localhost") << "localhost" << true;
}

void TestMovraHttpAdm::test_networkStatusFollowsProbeHost()
{
    QFETCH(QString, host);
    QFETCH(bool, reachable);

    QFile ini(m_settingsDir.filePath("installation.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[network]\nreachabilityHost=" + host.toUtf8() + "\n");
    ini.close();
    // Makes the shared instance read the file just rewritten, before the client needs the host.
    InstallationSettings::getInstance()->reload();

    m_http->checkNetworkStatus();
    // A status belongs to no request, so it is recorded under the empty id; one check gives one
    // signal.
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->values(QString(), "status").size(), 1, waitMs);
    QCOMPARE(m_recorder->values(QString(), "status").first().toBool(), reachable);
}

void TestMovraHttpAdm::test_shutdownEndsTransfersAndRefusesMore()
{
    HttpTestServer::Response stalled;
    stalled.stall = true;
    m_server->setResponse("/movra-rest/charge", stalled);
    m_server->setResponse("/files/big.bin", stalled);
    const QString message = newId();
    const QString download = newId();
    m_http->postHttpMessage(message, urlFor("/movra-rest/charge"), QStringLiteral("{}"));
    m_http->downloadFile(download, urlFor("/files/big.bin"));
    // Both requests must have reached the server, so that shutdown() meets transfers that are
    // really under way.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requests().size(), 2, waitMs);
    // A face whose host floods its head holds its network thread.
    FloodingHost host;
    QVERIFY(host.listening());
    const QString face = newId();
    m_http->downloadFile(face, host.url("/faces/flood.jpg"), faceName(0));
    QTRY_COMPARE_WITH_TIMEOUT(host.requestCount(), 1, waitMs);

    // Quit's whole budget; Qt waits 5 s for a held network thread it ends.
    constexpr qint64 shutdownMs = 3000;
    QElapsedTimer shutdownTime;
    shutdownTime.start();
    m_http->shutdown();
    // The limit lies below Qt's wait of 5 s, so a shutdown that sat out the flooded face would
    // fail here.
    QVERIFY2(shutdownTime.elapsed() < shutdownMs, qPrintable(QString::number(shutdownTime.elapsed()) + " ms"));
    // When shutdown() returns, the client's thread has ended and not merely been told to, and
    // neither reply objects nor partial files are left.
    QVERIFY(m_http->thread()->isFinished());
    QVERIFY(m_http->findChildren<QNetworkReply *>().isEmpty());
    QCOMPARE(filesBelow(tempData()), QStringList());

    const QString late = newId();
    // After shutdown a call is refused with -1, where an accepted one gives 0, and it must not
    // start the thread again.
    QCOMPARE(m_http->postHttpMessage(late, urlFor("/movra-rest/charge"), QStringLiteral("{}")), -1);
    QCOMPARE(m_http->downloadFile(late, urlFor("/files/big.bin")), -1);
    QVERIFY(m_http->thread()->isFinished());
    // Whatever was queued for this thread has been delivered by now.
    QCoreApplication::sendPostedEvents();
    // The transfers that were cut off report nothing, not even an error, and neither do the
    // refused calls.
    for (const QString &id : {message, download, face, late})
        QVERIFY2(m_recorder->events(id).isEmpty(), qPrintable(id));
}

QTEST_GUILESS_MAIN(TestMovraHttpAdm)
#include "tst_movrahttpadm.moc"
