// Downloads: one final signal each, only http and https, a size cap, a
// time-out and a deadline, and a target that changes only when a 2xx reply has come whole.
#include "dataroot.h"
#include "hostiledata.h"
#include "httptestserver.h"
#include "queuedspy.h"
#include "transferfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// The largest body accepted, in bytes; kept small so that the rows over it stay cheap.
constexpr qint64 cap = 1000;

// The marker text keeps a missing file apart from an empty one in a comparison.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
}

// Lets a whole server response be a column of the data table and be fetched from it.
Q_DECLARE_METATYPE(HttpTestServer::Response)

class TestHttpDownloadThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void test_downloadEndsInOneSignal_data();
    void test_downloadEndsInOneSignal();
    void test_gzipBombFailsWithinMemory();
    void test_targetOutsideTheDataRootIsRefused();
    void test_twoDownloadsFinishEachWithItsId();
    void test_headThatNeverEndsFailsAndSparesItsNeighbour_data();
    void test_headThatNeverEndsFailsAndSparesItsNeighbour();

private:
    // How the download with this id has ended, one entry per final signal; empty while it is still
    // running.
    QStringList outcomes(const QString &requestId) const;

    QTemporaryDir                  m_root;
    QString                        m_target;
    HttpTestServer                 m_server;
    std::unique_ptr<TransferFile>  m_transfer;
    // Both spies live in the test's thread, so signals are recorded only while its event loop
    // runs.
    std::unique_ptr<QueuedSpy>     m_finished;
    std::unique_ptr<QueuedSpy>     m_errors;
};

void TestHttpDownloadThread::initTestCase()
{
    // Bounds a whole download, even one whose bytes keep coming; set before the first download is
    // made.
    qputenv("MOVRA_HTTP_DEADLINE_MS", "1500");
    // The data root moves to a temporary folder, so the tests never write into real application
    // data.
    DataRoot::setLocation(m_root.path());
    DataRoot::createStartFolders();
    QVERIFY(m_server.listen());
    m_target = DataRoot::tempData() + QStringLiteral("/downloadMap.json");
}

// Each row starts with a target that holds "old", so a failed download that touched the file shows
// up in the comparison.
void TestHttpDownloadThread::init()
{
    QFile old(m_target);
    QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write("old");
    old.close();
    m_transfer = std::make_unique<TransferFile>(nullptr);
    TransferFile::Timings timings;
    // Short, so that the rows with a silent server end quickly.
    timings.downloadTimeoutMs = 300;
    timings.downloadMaxBytes = cap;
    m_transfer->setTimingsForTests(timings);
    m_finished = std::make_unique<QueuedSpy>(m_transfer.get(), &TransferFile::sigDownloadFinished);
    m_errors = std::make_unique<QueuedSpy>(m_transfer.get(), &TransferFile::sigDownloadError);
}

void TestHttpDownloadThread::cleanup()
{
    // The receivers go before the sender, so nothing emitted during its destruction is recorded.
    m_finished.reset();
    m_errors.reset();
    m_transfer.reset();
}

// Finished entries come before errors whatever the order of arrival. Comparing with a list of one
// entry therefore proves both the kind of the signal and that no second one came for this id.
QStringList TestHttpDownloadThread::outcomes(const QString &requestId) const
{
    QStringList list;
    for (const QList<QVariant> &args : *m_finished)
        if (args.at(0).toString() == requestId)
            list.append(QStringLiteral("finished"));
    for (const QList<QVariant> &args : *m_errors)
        if (args.at(0).toString() == requestId)
            list.append(QStringLiteral("error"));
    return list;
}

void TestHttpDownloadThread::test_downloadEndsInOneSignal_data()
{
    QTest::addColumn<QByteArray>("servedPath");
    QTest::addColumn<HttpTestServer::Response>("response");
    QTest::addColumn<QString>("url");   // empty: the served path on the server
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QByteArray>("file");

    const QByteArray marks = R"({"points":[{"name":"Hall"}]})";
    QTest::newRow("text") << QByteArray("/m.json") << HttpTestServer::Response{200, marks} << QString()
                          << "finished" << marks;
    // The length is given because the text would otherwise end at its NUL on the way into the byte
    // array. The file is expected to hold only the part before it.
    QTest::newRow("text up to a NUL") << QByteArray("/m.json") << HttpTestServer::Response{200, QByteArray("abc\0def", 7)}
                                      << QString() << "finished" << QByteArray("abc");
    // The URL carries a plain space while the server knows the path as %20, so the row passes only
    // if the space is escaped on the way.
    QTest::newRow("name that needs escaping") << QByteArray("/a%20b.json") << HttpTestServer::Response{200, marks}
                                              << QStringLiteral("a b.json") << "finished" << marks;
    // The reply is complete, but its body must not replace the target.
    QTest::newRow("error page") << QByteArray("/m.json") << HttpTestServer::Response{404, "<html>gone</html>"}
                                << QString() << "error" << QByteArray("old");
    // A redirect is not followed and counts as a failure, even with a usable body.
    QTest::newRow("redirect") << QByteArray("/m.json") << HttpTestServer::Response{302, marks} << QString()
                              << "error" << QByteArray("old");
    HttpTestServer::Response silent;
    silent.stall = true;
    QTest::newRow("silent server") << QByteArray("/m.json") << silent << QString() << "error" << QByteArray("old");
    HttpTestServer::Response cut{200, marks};
    // 5 of the 28 bytes arrive; this part must not reach the target.
    cut.holdAfter = 5;
    QTest::newRow("body stops half-way") << QByteArray("/m.json") << cut << QString() << "error" << QByteArray("old");
    // One byte over, 1001 against 1000, to test the edge of the cap.
    QTest::newRow("over the cap") << QByteArray("/m.json") << HttpTestServer::Response{200, QByteArray(cap + 1, 'x')}
                                  << QString() << "error" << QByteArray("old");
    HttpTestServer::Response unannounced{200, QByteArray(4 * cap, 'x')};
    // Without an announced length the excess can be noticed only by counting what arrives.
    unannounced.announceLength = false;
    QTest::newRow("over the cap, no length") << QByteArray("/m.json") << unannounced << QString() << "error"
                                             << QByteArray("old");
    HttpTestServer::Response dripping{200, marks};
    // Pauses of 50 ms stay below the 300 ms time-out from init(), so this row is a case for the
    // overall deadline.
    dripping.dripMs = 50;
    QTest::newRow("dripping body") << QByteArray("/m.json") << dripping << QString() << "error" << QByteArray("old");
    // The target must stay as it was, since only http and https are accepted.
    QTest::newRow("file URL") << QByteArray("/m.json") << HttpTestServer::Response{200, marks}
                              << QStringLiteral("file:///etc/hostname") << "error" << QByteArray("old");
}

void TestHttpDownloadThread::test_downloadEndsInOneSignal()
{
    QFETCH(QByteArray, servedPath);
    QFETCH(HttpTestServer::Response, response);
    QFETCH(QString, url);
    QFETCH(QString, outcome);
    QFETCH(QByteArray, file);
    m_server.setResponse(servedPath, response);
    // A value with a colon is a full URL and is used as it is, an empty one means the served path,
    // and anything else is appended unescaped to the server's root: "a b.json" becomes ".../a
    // b.json".
    const QString address = url.contains(QLatin1Char(':')) ? url
                          : url.isEmpty() ? m_server.url(servedPath).toString()
                                          : m_server.url("/").toString() + url;

    const QString id = m_transfer->downloadFile(address, m_target);
    QTRY_COMPARE(m_finished->size() + m_errors->size(), 1);
    // A wrong second signal may already be queued; this delivers it, so that the next check can
    // see it.
    QCoreApplication::processEvents();
    QCOMPARE(outcomes(id), QStringList{outcome});
    QCOMPARE(readAll(m_target), file);
}

// Qt inflates a coded body a whole socket read at a time, before any cap on
// what arrived can see it.
void TestHttpDownloadThread::test_gzipBombFailsWithinMemory()
{
    // Far below the 300 MiB the body inflates to, yet with space for ordinary allocations of a
    // download.
    constexpr double allowedMiB = 20;
    HttpTestServer::Response bomb{200, HostileData::gzipBomb(300 * 1024 * 1024), "application/json"};
    bomb.contentEncoding = "gzip";
    m_server.setResponse("/m.json", bomb);
    // Reset only after the bomb has been built and handed over, so that the memory this took does
    // not hide the download's own peak.
    HostileData::resetPeakResident();
    const double before = HostileData::peakResidentMiB();
    const auto added = [before] { return HostileData::peakResidentMiB() - before; };

    const QString id = m_transfer->downloadFile(m_server.url("/m.json").toString(), m_target);
    // Also ends once the limit is passed, so a failing run stops early instead of inflating the
    // whole body. The next line tells the two endings apart.
    QTRY_VERIFY(m_errors->size() + m_finished->size() == 1 || added() > allowedMiB);
    QVERIFY2(added() <= allowedMiB, qPrintable(QString::number(added()) + " MiB added"));
    QCOMPARE(outcomes(id), QStringList{"error"});
    QCOMPARE(readAll(m_target), QByteArray("old"));
}

void TestHttpDownloadThread::test_targetOutsideTheDataRootIsRefused()
{
    // The reply itself is fine, which leaves the location of the target as the reason for the
    // error.
    m_server.setResponse("/m.json", {200, "{}"});
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("x.json"));
    const QString id = m_transfer->downloadFile(m_server.url("/m.json").toString(), outside);
    QTRY_COMPARE(outcomes(id), QStringList{QStringLiteral("error")});
    QVERIFY(!QFile::exists(outside));
}

void TestHttpDownloadThread::test_twoDownloadsFinishEachWithItsId()
{
    HttpTestServer::Response held{200, "first"};
    // Held before the first byte of the body. The release below has to come within the 300 ms
    // time-out from init(), or the first download fails.
    held.holdAfter = 0;
    m_server.setResponse("/1.json", held);
    m_server.setResponse("/2.json", {200, "second"});
    const QString second = DataRoot::tempData() + QStringLiteral("/second.json");

    const QString id1 = m_transfer->downloadFile(m_server.url("/1.json").toString(), m_target);
    const QString id2 = m_transfer->downloadFile(m_server.url("/2.json").toString(), second);
    QVERIFY(id1 != id2);
    QCOMPARE(id1.size(), 32);
    // The second ends while the first is still held.
    QTRY_COMPARE(outcomes(id2), QStringList{QStringLiteral("finished")});
    // Shows that the second download did not wait for the first and that its signal was not
    // reported under the other id.
    QVERIFY(outcomes(id1).isEmpty());
    m_server.release("/1.json");
    QTRY_COMPARE(outcomes(id1), QStringList{QStringLiteral("finished")});
    QCOMPARE(readAll(m_target), QByteArray("first"));
    QCOMPARE(readAll(second), QByteArray("second"));
}

void TestHttpDownloadThread::test_headThatNeverEndsFailsAndSparesItsNeighbour_data()
{
    QTest::addColumn<int>("dripMs");
    // Milliseconds between the pieces; 0 sends them without a pause.
    QTest::newRow("dripping") << 20;
    QTest::newRow("flooding") << 0;
}

// A head that drips never trips the transfer time-out (its bytes are not
// progress): it ends at the head's bound. A flooded one keeps Qt's network
// thread reading it. Either way a download beside it is served.
void TestHttpDownloadThread::test_headThatNeverEndsFailsAndSparesItsNeighbour()
{
    QFETCH(int, dripMs);
    HttpTestServer::Response endlessHead;
    // A complete header line sent over and over; the empty line that would end the head never
    // comes.
    endlessHead.endlessHead = "X-Pad: aaaaaaaaaaaaaaaa\r\n";
    endlessHead.dripMs = dripMs;
    m_server.setResponse("/endless.json", endlessHead);
    m_server.setResponse("/m.json", {200, "marks"});
    // The neighbour is not failed by a silence on a busy machine.
    TransferFile::Timings timings;
    timings.downloadTimeoutMs = 10000;
    timings.downloadMaxBytes = cap;
    // Replaces the values from init() before either download starts.
    m_transfer->setTimingsForTests(timings);
    const QString second = DataRoot::tempData() + QStringLiteral("/second.json");

    const QString endless = m_transfer->downloadFile(m_server.url("/endless.json").toString(), m_target);
    const QString normal = m_transfer->downloadFile(m_server.url("/m.json").toString(), second);
    QTRY_COMPARE(outcomes(normal), QStringList{QStringLiteral("finished")});
    // QTRY_COMPARE gives up after 5 s, well before the 10 s time-out set above, so the error has
    // to come from another bound.
    QTRY_COMPARE(outcomes(endless), QStringList{QStringLiteral("error")});
    QCOMPARE(readAll(second), QByteArray("marks"));
    QCOMPARE(readAll(m_target), QByteArray("old"));
    // And one after it.
    const QString after = m_transfer->downloadFile(m_server.url("/m.json").toString(), m_target);
    QTRY_COMPARE(outcomes(after), QStringList{QStringLiteral("finished")});
    // The target the failed download had left at "old" can still be replaced by a good one.
    QCOMPARE(readAll(m_target), QByteArray("marks"));
}

// No display is needed: the main function creates a QCoreApplication, whose event loop delivers
// the queued signals.
QTEST_GUILESS_MAIN(TestHttpDownloadThread)
#include "tst_httpdownloadthread.moc"
