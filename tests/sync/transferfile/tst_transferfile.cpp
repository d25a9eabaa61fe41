// Upload jobs, stat and the command flags of the transfer service, against
// the local object-storage server in a thread of its own.
#include "cloudstorageclient.h"
#include "installationsettings.h"
#include "objectstoresimulator.h"
#include "objectstorethread.h"
#include "queuedspy.h"
#include "transferfile.h"
#include "tthread.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {
// Both the storage server and the settings file get these keys and this bucket in init; they must
// agree for requests to be accepted.
const QByteArray accessKey = "transfer-access-key-0123456789abcdefghij";
const QByteArray secretKey = "transfer-secret-key-0123456789abcdefghij";
const QByteArray bucket = "yoxlan";
const QString job = QStringLiteral("item-1");
// Taken from the client, so the expected progress figures follow when its sizes change.
constexpr qint64 chunk = CloudStorageClient::ChunkSize;
constexpr qint64 block = CloudStorageClient::BlockSize;

// Fills byte i with (i * 31 + seed) modulo 256: seed 1 gives 1, 32, 63 and so on. Another seed
// gives other bytes, so two files of the same size still differ and a mix-up between them is
// noticed.
QByteArray pattern(qint64 size, int seed)
{
    QByteArray data(int(size), Qt::Uninitialized);
    for (int i = 0; i < data.size(); ++i)
        data[i] = char((i * 31 + seed) & 0xff);
    return data;
}

// Words and progress of one job, in the order the pages receive them.
QStringList words(const QueuedSpy &spy)
{
    QStringList list;
    for (const QList<QVariant> &args : spy)
        list.append(args.at(1).toString());
    return list;
}

// The figures are running totals for the whole job, not the size of each step.
QList<qulonglong> progress(const QueuedSpy &spy)
{
    QList<qulonglong> list;
    for (const QList<QVariant> &args : spy)
        list.append(args.at(1).toULongLong());
    return list;
}

// Either closing word ends a job. failed_open_file does not count, because upload_failed still
// follows it.
bool ended(const QueuedSpy &spy)
{
    const QStringList w = words(spy);
    return w.contains(QStringLiteral("upload_finished")) || w.contains(QStringLiteral("upload_failed"));
}
}

// A file of the fixture: its size (-1: missing), whether the bucket holds it
// already, and whether it is given as an http URL.
struct Entry {
    // With -1 no file is written, yet the entry still gets a key and a path, so the job meets a
    // path that leads nowhere.
    qint64 size = 0;
    bool   seeded = false;
    bool   url = false;
};
// Needed so that the entry lists can be stored in QtTest's data columns and fetched again.
Q_DECLARE_METATYPE(QList<Entry>)

class TestTransferFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void test_jobUploadsItsFilesWithProgress_data();
    void test_jobUploadsItsFilesWithProgress();
    void test_failingEntryEndsTheJob_data();
    void test_failingEntryEndsTheJob();
    void test_keyWithoutDigestFailsAsUnopened();
    void test_brokenBlockIsLoggedAtDebugLevel();
    void test_secondJobStartsAfterTheFirstEnds();
    void test_statTellsPresentAbsentAndError_data();
    void test_statTellsPresentAbsentAndError();
    void test_uploadCheckEndsOnceWithItsAnswerOrDeadline_data();
    void test_uploadCheckEndsOnceWithItsAnswerOrDeadline();
    void test_quittingCancelsTheRunningUpload();

    void test_flagBelongsToTheItemThatSetIt();

private:
    void upload(const QList<Entry> &entries, uint deleteDays = 0);

    // Lives as long as the test object, so files of earlier rows remain. A missing entry must not
    // have the same position as an empty file written before, since both would get the same key
    // and path.
    QTemporaryDir                      m_dir;
    std::unique_ptr<ObjectStoreThread> m_server;
    std::unique_ptr<TransferFile>      m_transfer;
    std::unique_ptr<QueuedSpy>         m_words;
    std::unique_ptr<QueuedSpy>         m_progress;
    // m_keys and m_data run parallel to the entries of the row: index i names the key and the
    // expected bytes of entry i.
    QStringList                        m_keys;
    QList<QByteArray>                  m_data;
};

void TestTransferFile::init()
{
    // The server comes first because its base URL has to be written into the settings.
    m_server = std::make_unique<ObjectStoreThread>(accessKey, secretKey, bucket);
    const QString settingsPath = m_dir.filePath(QStringLiteral("settings.ini"));
    {
        // The inner scope destroys this object before the reload below, which makes sure that the
        // values are on disk by then.
        QSettings settings(settingsPath, QSettings::IniFormat);
        settings.setValue(QString::fromLatin1(InstallationSettings::StorageBucket), QString::fromLatin1(bucket));
        settings.setValue(QString::fromLatin1(InstallationSettings::StorageAccessKey), QString::fromLatin1(accessKey));
        settings.setValue(QString::fromLatin1(InstallationSettings::StorageSecretKey), QString::fromLatin1(secretKey));
        settings.setValue(QString::fromLatin1(InstallationSettings::StorageUploadHost), QString::fromLatin1((*m_server)->baseUrl()));
        settings.setValue(QString::fromLatin1(InstallationSettings::StorageManagementHost), QString::fromLatin1((*m_server)->baseUrl()));
    }
    // The path must be in the environment before the reload, or the settings of this test would
    // not be the ones read.
    qputenv("MOVRA_SETTINGS", QFile::encodeName(settingsPath));
    InstallationSettings::getInstance()->reload();

    // No signalling engine is passed: the tests here only use storage and flags and send no robot
    // commands.
    m_transfer = std::make_unique<TransferFile>(nullptr);
    TransferFile::Timings timings;
    timings.uploadPauseMs = 10;
    m_transfer->setTimingsForTests(timings);
    m_words = std::make_unique<QueuedSpy>(m_transfer.get(), &TransferFile::upload);
    m_progress = std::make_unique<QueuedSpy>(m_transfer.get(), &TransferFile::uploadProgress);
    m_keys.clear();
    m_data.clear();
}

void TestTransferFile::cleanup()
{
    // The spies go before the object they listen to, and the server goes last so that an upload
    // still running has its host until the transfer object is gone.
    m_words.reset();
    m_progress.reset();
    m_transfer.reset();
    m_server.reset();
}

// Starts one job over the entries; files get content keys as the pages make them.
void TestTransferFile::upload(const QList<Entry> &entries, uint deleteDays)
{
    // This list starts empty on each call, while m_keys and m_data are cleared only in init. A
    // second call in one test would therefore pass more keys than paths.
    QStringList locals;
    for (int i = 0; i < entries.size(); ++i) {
        const QByteArray data = pattern(qMax<qint64>(entries.at(i).size, 0), i);
        // The index is hashed along with the data because empty files have the same content
        // whatever their seed; without it two of them would share one key.
        const QString key = QString::fromLatin1(QCryptographicHash::hash(data + char(i), QCryptographicHash::Md5).toHex())
                            + QStringLiteral(".bin");
        const QString path = m_dir.filePath(key);
        if (entries.at(i).size >= 0) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(data);
        }
        // Puts the object into the bucket before the job starts, so the job finds it there.
        if (entries.at(i).seeded)
            (*m_server)->seedObject(key.toUtf8(), data);
        m_keys.append(key);
        m_data.append(data);
        // A URL entry has no upload of its own: the job succeeds or fails by whether the bucket
        // already holds the key.
        locals.append(entries.at(i).url ? QStringLiteral("http://127.0.0.1:9/") + key
                                        : QUrl::fromLocalFile(path).toString());
    }
    m_transfer->uploadFile(job, m_keys, locals, deleteDays);
}

void TestTransferFile::test_jobUploadsItsFilesWithProgress_data()
{
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<QList<qulonglong>>("expected");

    QTest::newRow("no files") << QList<Entry>{} << QList<qulonglong>{};
    QTest::newRow("empty file") << QList<Entry>{{0}} << QList<qulonglong>{};
    QTest::newRow("one chunk") << QList<Entry>{{100}} << QList<qulonglong>{100};
    QList<qulonglong> oneBlock;
    // One figure per acknowledged chunk: chunk, 2 * chunk and so on up to block. This relies on a
    // block being a whole number of chunks.
    for (qint64 offset = chunk; offset <= block; offset += chunk)
        oneBlock.append(qulonglong(offset));
    QTest::newRow("one block") << QList<Entry>{{block}} << oneBlock;
    // Progress keeps counting over the files of a job; files that are there add nothing.
    QList<qulonglong> twoFiles{chunk, chunk + 1};
    // The first file brings the total to chunk and then, with its last byte, to chunk + 1; the 7
    // bytes of the last file make it chunk + 8.
    twoFiles.append({chunk + 1 + 7});
    QTest::newRow("files on, present, url present")
        << QList<Entry>{{chunk + 1}, {50, true}, {60, true, true}, {7}} << twoFiles;
    QList<qulonglong> blocks = oneBlock;
    // The 3 bytes beyond the first block form a second block with a single short chunk.
    blocks.append(qulonglong(block + 3));
    QTest::newRow("two blocks") << QList<Entry>{{block + 3}} << blocks;
}

void TestTransferFile::test_jobUploadsItsFilesWithProgress()
{
    QFETCH(QList<Entry>, entries);
    QFETCH(QList<qulonglong>, expected);
    upload(entries, 60);

    QTRY_VERIFY_WITH_TIMEOUT(ended(*m_words), 10000);
    QCOMPARE(words(*m_words), (QStringList{QStringLiteral("upload_start"), QStringLiteral("upload_finished")}));
    // Blocks of a file go up side by side: the figures grow by one chunk at a
    // time, in whatever order the chunks of different blocks are acknowledged.
    const QList<qulonglong> seen = progress(*m_progress);
    // Must come before the loop below, which reads both lists with the same index.
    QCOMPARE(seen.size(), expected.size());
    QCOMPARE(seen.isEmpty() ? 0 : seen.last(), expected.isEmpty() ? 0 : expected.last());
    QList<qulonglong> steps, expectedSteps;
    for (int i = 0; i < seen.size(); ++i) {
        // Turns the running totals back into single steps. For two blocks the 3-byte step may come
        // anywhere between the full chunks, so the steps are sorted before they are compared.
        steps.append(seen.at(i) - (i ? seen.at(i - 1) : 0));
        expectedSteps.append(expected.at(i) - (i ? expected.at(i - 1) : 0));
    }
    std::sort(steps.begin(), steps.end());
    std::sort(expectedSteps.begin(), expectedSteps.end());
    QCOMPARE(steps, expectedSteps);
    for (const QList<QVariant> &args : qAsConst(*m_progress))
        QCOMPARE(args.at(0).toString(), job);
    for (int i = 0; i < entries.size(); ++i) {
        QVERIFY2((*m_server)->object(m_keys.at(i).toUtf8()) == m_data.at(i), qPrintable(m_keys.at(i)));
        // An object that was already in the bucket is not uploaded again, so the 60 days of this
        // job are checked only on the files it stored.
        if (!entries.at(i).seeded)
            QCOMPARE((*m_server)->deleteAfterDays(m_keys.at(i).toUtf8()), 60);
    }
}

void TestTransferFile::test_failingEntryEndsTheJob_data()
{
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<int>("failChunk");   // 0: none
    QTest::addColumn<int>("statError");   // 0: none
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("stored");      // how many leading files the bucket holds afterwards

    const QStringList failed{QStringLiteral("upload_start"), QStringLiteral("upload_failed")};
    const QStringList unopened{QStringLiteral("upload_start"), QStringLiteral("failed_open_file"),
                               QStringLiteral("upload_failed")};
    // The first file is stored, the second cannot be opened and ends the job, and the third is not
    // tried, although it exists: one stored file.
    QTest::newRow("missing file") << QList<Entry>{{10}, {-1}, {10}} << 0 << 0 << unopened << 1;
    // Each 10-byte file is a single chunk, so failing chunk 2 hits the second file.
    QTest::newRow("chunk error on the second of three")
        << QList<Entry>{{10}, {10}, {10}} << 2 << 0 << failed << 1;
    QTest::newRow("url entry not in the bucket") << QList<Entry>{{10, false, true}, {10}} << 0 << 0 << failed << 0;
    // A stat that failed says nothing: the URL entry's object is not confirmed.
    QTest::newRow("url entry, stat error") << QList<Entry>{{10, true, true}} << 0 << 599 << failed << 1;
}

void TestTransferFile::test_failingEntryEndsTheJob()
{
    QFETCH(QList<Entry>, entries);
    QFETCH(int, failChunk);
    QFETCH(int, statError);
    QFETCH(QStringList, expected);
    QFETCH(int, stored);
    if (failChunk)
        (*m_server)->failChunk(failChunk, 599);
    (*m_server)->setStatError(statError);
    upload(entries);

    QTRY_VERIFY_WITH_TIMEOUT(ended(*m_words), 10000);
    QCOMPARE(words(*m_words), expected);
    // Checks both sides of the failure: with stored = 1 and three entries the bucket must hold the
    // first and neither of the other two.
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE((*m_server)->hasObject(m_keys.at(i).toUtf8()), i < stored);
}

void TestTransferFile::test_brokenBlockIsLoggedAtDebugLevel()
{
    QLoggingCategory::setFilterRules(QStringLiteral("movra.transfer.debug=true"));
    // The guard resets the rules however the function is left, including by a failed comparison,
    // so later tests do not log at this level.
    const auto rules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    // QtTest fails the test if no message matches, so this line is the check itself. The 10-byte
    // file is a single block, hence index 0 and size 10.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(
        QStringLiteral("^rio_notifyerr blkIdx: 0 ,blkSize: 10 , err: 599 , msg: \"injected failure\"$")));
    (*m_server)->failChunk(1, 599);
    upload({{10}});
    QTRY_VERIFY_WITH_TIMEOUT(ended(*m_words), 10000);
    QCOMPARE(words(*m_words).last(), QStringLiteral("upload_failed"));
}

void TestTransferFile::test_keyWithoutDigestFailsAsUnopened()
{
    // The cloud key of a file that could not be hashed.
    m_transfer->uploadFile(job, QStringLiteral(".png"), m_dir.filePath(QStringLiteral("x.png")));
    QTRY_VERIFY(ended(*m_words));
    QCOMPARE(words(*m_words), (QStringList{QStringLiteral("upload_start"), QStringLiteral("failed_open_file"),
                                           QStringLiteral("upload_failed")}));
    // No chunk was requested, so the job gave up before sending any data.
    QCOMPARE((*m_server)->chunkRequests(), 0);
}

void TestTransferFile::test_secondJobStartsAfterTheFirstEnds()
{
    (*m_server)->setDelay(20);
    upload({{3 * chunk}});
    // The second job names a URL whose object is not in the bucket, so it ends in failure. That is
    // enough here: only the order of the words matters.
    m_transfer->uploadFile(QStringLiteral("item-2"), QStringLiteral("k2.bin"), QStringLiteral("http://127.0.0.1:9/k2.bin"));
    // Four words are a start and an end for each of the two jobs.
    QTRY_COMPARE_WITH_TIMEOUT(m_words->size(), 4, 10000);
    QList<QStringList> seen;
    for (const QList<QVariant> &args : qAsConst(*m_words))
        seen.append({args.at(0).toString(), args.at(1).toString()});
    // Whichever job gets the lock first runs to its end before the other starts.
    QCOMPARE(seen.at(0).at(0), seen.at(1).at(0));
    QCOMPARE(seen.at(2).at(0), seen.at(3).at(0));
    // Together with the two comparisons above, this rules out interleaving: a start of item-2
    // between the start and end of item-1 would break the pairs.
    QVERIFY(seen.at(0).at(0) != seen.at(2).at(0));
    QCOMPARE(seen.at(0).at(1), QStringLiteral("upload_start"));
    QCOMPARE(seen.at(2).at(1), QStringLiteral("upload_start"));
}

void TestTransferFile::test_statTellsPresentAbsentAndError_data()
{
    QTest::addColumn<bool>("seeded");
    QTest::addColumn<int>("statError");
    QTest::addColumn<int>("state");
    QTest::newRow("present") << true << 0 << int(TransferFile::ObjectState::Present);
    QTest::newRow("absent") << false << 0 << int(TransferFile::ObjectState::Absent);
    // The object is there, but the stat request fails; the result must be Error and not Present or
    // Absent.
    QTest::newRow("error") << true << 599 << int(TransferFile::ObjectState::Error);
}

void TestTransferFile::test_statTellsPresentAbsentAndError()
{
    QFETCH(bool, seeded);
    QFETCH(int, statError);
    QFETCH(int, state);
    if (seeded)
        (*m_server)->seedObject("abc.png", "x");
    (*m_server)->setStatError(statError);
    // The caller owns the client that newStorageClient returns, so it is held in a unique_ptr.
    const std::unique_ptr<CloudStorageClient> client(m_transfer->newStorageClient());
    QCOMPARE(int(m_transfer->objectState(*client, QStringLiteral("abc.png"))), state);
    // The yes-or-no form folds Absent and Error into false; callers that must tell them apart need
    // objectState.
    QCOMPARE(m_transfer->isFileUploadedOnQiniu(QStringLiteral("abc.png")), state == int(TransferFile::ObjectState::Present));
}

void TestTransferFile::test_uploadCheckEndsOnceWithItsAnswerOrDeadline_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("deadline");
    QTest::addColumn<QStringList>("present");
    // b.png is asked for but never stored, so it has to be left out while a.png and c.png keep
    // their order.
    QTest::newRow("answering host") << 0 << 60000 << QStringList {"a.png", "c.png"};
    // It takes the connection and never answers while the test runs.
    QTest::newRow("silent host") << 3600000 << 500 << QStringList();
}

// The keys are asked on a worker; the caller gets its answer once, in the
// order asked, or by the deadline what was known by then.
void TestTransferFile::test_uploadCheckEndsOnceWithItsAnswerOrDeadline()
{
    QFETCH(int, delay);
    QFETCH(int, deadline);
    QFETCH(QStringList, present);
    (*m_server)->seedObject("a.png", "a");
    (*m_server)->seedObject("c.png", "c");
    (*m_server)->setDelay(delay);
    // Starts from the timings in force, which keeps the short upload pause set in init.
    TransferFile::Timings timings = m_transfer->timings();
    timings.existsDeadlineMs = deadline;
    m_transfer->setTimingsForTests(timings);
    QueuedSpy checked(m_transfer.get(), &TransferFile::uploadedChecked);
    QElapsedTimer asking;
    asking.start();
    const QString first = m_transfer->checkUploaded({QStringLiteral("a.png"), QStringLiteral("b.png"),
                                                     QStringLiteral("c.png")});
    // The call must return before the deadline even with a silent host, which shows that the
    // requests do not run in the calling thread.
    QVERIFY2(asking.elapsed() < deadline, "the caller waited for the storage host");
    QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 30000);
    // The string returned by the call comes back as the signal's first argument; it tells the
    // caller which check an answer belongs to.
    QCOMPARE(checked.at(0).at(0).toString(), first);
    QCOMPARE(checked.at(0).at(1).toStringList(), present);
    // A second check ends too; the first says nothing more meanwhile.
    const QString second = m_transfer->checkUploaded({QStringLiteral("c.png")});
    // The count must be exactly two: a late second answer to the first check would show up as an
    // extra signal or under the wrong id.
    QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 2, 30000);
    QCOMPARE(checked.at(1).at(0).toString(), second);
}

void TestTransferFile::test_quittingCancelsTheRunningUpload()
{
    // Slow answers: the job is still uploading when the application quits. The
    // whole upload takes 16 s, far more than a loaded machine adds to quitting.
    (*m_server)->setDelay(2000);
    upload({{8 * chunk}});
    // The first progress figure proves that a chunk was acknowledged and that the job is in the
    // middle of its upload, not still waiting to start.
    QTRY_VERIFY_WITH_TIMEOUT(!m_progress->isEmpty(), 30000);
    QElapsedTimer quitting;
    quitting.start();
    m_transfer.reset();
    // The limit is half of the full 16 s, so it leaves room for the request in progress but not
    // for the remaining chunks.
    QVERIFY2(quitting.elapsed() < 8000, "quitting waited for the whole upload");
    // A cancelled upload must leave no object under the key, not even one made of the chunks
    // already sent.
    QVERIFY(!(*m_server)->hasObject(m_keys.first().toUtf8()));
    // The lock is free again for the next job.
    QVERIFY(TThread::mutex.tryLock());
    // The lock is static and shared by all jobs; keeping it here would block every later upload in
    // this process.
    TThread::mutex.unlock();
}

void TestTransferFile::test_flagBelongsToTheItemThatSetIt()
{
    const QString sn = QStringLiteral("Movra.01.a1b2c3");
    QVERIFY(!m_transfer->getSyncStatus(sn));
    // item-B now holds the flag of this robot, so a reset that names another item has to leave it
    // set.
    m_transfer->setSyncStatus(sn, true, QStringLiteral("item-B"));
    // The late failure of an item that already ended.
    m_transfer->setSyncStatus(sn, false, QStringLiteral("item-A"));
    QVERIFY(m_transfer->getSyncStatus(sn));
    // The item that set the flag may clear it.
    m_transfer->setSyncStatus(sn, false, QStringLiteral("item-B"));
    QVERIFY(!m_transfer->getSyncStatus(sn));

    m_transfer->setSyncStatus(sn, true, QStringLiteral("item-C"));
    // Without an item the reset applies whoever set the flag, here item-C.
    m_transfer->setSyncStatus(sn, false);  // the page closes
    QVERIFY(!m_transfer->getSyncStatus(sn));
}

// Runs the tests with a core application and no GUI; its event loop is what the QTRY waits and
// signals between threads depend on.
QTEST_GUILESS_MAIN(TestTransferFile)
#include "tst_transferfile.moc"
