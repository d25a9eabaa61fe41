/*
 * Runs a FileCopier on real files in a temporary directory and judges it by its signals, its state
 * and the bytes on disk. init() builds new source and target folders before each test function and
 * data row, so no run sees another's files. copyFiles() returns while the copier is still Busy, so
 * the tests attach spies or lambdas first, start the copy and then let the event loop run until
 * done arrives. Two tests use a folder as a source to make the copier stop, and get it going again
 * with skip() or cancelAll().
 */
#include "filecopier.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Upper limit for one wait, not a delay: the QTRY macros return as soon as their condition holds.
const int waitMs = 5000;

// Returns the path even when the open fails, so calls can be nested in a source list. The QFile
// closes on return, so the bytes are written out before a copy starts.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// A missing file and an empty one both give an empty array, so only a comparison with non-empty
// bytes proves that the file exists.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

class TestFileCopier : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void copiesWithProgressAndEnds();
    void existingTarget_data();
    void existingTarget();
    void missingSourceIsSkippedWithoutStopping();
    void unreadableSourceStopsUntilSkip();
    void cancelWhileStoppedDropsTheQueue();

private:
    // Assigning a new directory in init() destroys the previous one, which removes its files from
    // disk.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_src;
    QString m_dst;
};

void TestFileCopier::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A failed check in init() makes Qt Test skip the test function, so no test runs without its
    // folders.
    QVERIFY(m_dir->isValid());
    m_src = m_dir->filePath(QStringLiteral("src"));
    m_dst = m_dir->filePath(QStringLiteral("dst"));
    QVERIFY(QDir().mkpath(m_src) && QDir().mkpath(m_dst));
}

void TestFileCopier::copiesWithProgressAndEnds()
{
    const QByteArray big(600 * 1024, 'b');
    const QStringList sources {writeFile(m_src + "/big.bin", big), writeFile(m_src + "/empty.txt", {})};
    FileCopier copier;
    QSignalSpy progress(&copier, &FileCopier::dataTransferProgress);
    QSignalSpy finished(&copier, &FileCopier::finished);
    QSignalSpy done(&copier, &FileCopier::done);

    const QList<int> ids = copier.copyFiles(sources, m_dst, FileCopier::Force);
    QCOMPARE(ids.size(), 2);
    // The event loop has not run since copyFiles(), so the copier must report Busy as soon as
    // requests are queued.
    QCOMPARE(copier.state(), FileCopier::Busy);
    QCOMPARE(copier.sourceFilePath(ids.at(0)), sources.at(0));
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, waitMs);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QCOMPARE(copier.state(), FileCopier::Idle);

    QCOMPARE(contents(m_dst + "/big.bin"), big);
    QVERIFY(QFileInfo(m_dst + "/empty.txt").isFile());
    // Several reports while the big file is copied, each file's last one its size.
    QList<qint64> bigReports;
    // Starts at -1 so that a missing report for the empty file can be told from a report of 0
    // bytes.
    qint64 emptyLast = -1;
    for (const auto &args : progress) {
        if (args.at(0).toInt() == ids.at(0))
            bigReports.append(args.at(1).toLongLong());
        else
            emptyLast = args.at(1).toLongLong();
    }
    // Also guards last() below: a failed QVERIFY returns, so the list is not empty there. The
    // order check allows equal neighbours.
    QVERIFY(bigReports.size() > 1);
    QVERIFY(std::is_sorted(bigReports.begin(), bigReports.end()));
    QCOMPARE(bigReports.last(), qint64(big.size()));
    QCOMPARE(emptyLast, 0);
    QCOMPARE(finished.size(), 2);
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    // Nothing but the copies is left behind in the target folder.
    QCOMPARE(QDir(m_dst).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestFileCopier::existingTarget_data()
{
    QTest::addColumn<bool>("force");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("errors");
    QTest::newRow("forced: overwritten") << true << QByteArray("new") << 0;
    QTest::newRow("not forced: kept, error without stop") << false << QByteArray("old") << 1;
}

void TestFileCopier::existingTarget()
{
    QFETCH(bool, force);
    QFETCH(QByteArray, expected);
    QFETCH(int, errors);
    writeFile(m_dst + "/a.txt", "old");
    FileCopier copier;
    QSignalSpy error(&copier, &FileCopier::error);
    QSignalSpy done(&copier, &FileCopier::done);
    copier.copyFiles({writeFile(m_src + "/a.txt", "new")}, m_dst, force ? FileCopier::Force : FileCopier::NoFlags);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, waitMs);
    QCOMPARE(contents(m_dst + "/a.txt"), expected);
    QCOMPARE(error.size(), errors);
    // The forced row expects no error, so error.at(0) would be out of range there.
    if (errors) {
        QCOMPARE(error.at(0).at(1).value<FileCopier::Error>(), FileCopier::DestinationExists);
        // The third argument tells whether the copier stopped. Here it is false, which fits with
        // done arriving without a call to skip().
        QCOMPARE(error.at(0).at(2).toBool(), false);
    }
}

void TestFileCopier::missingSourceIsSkippedWithoutStopping()
{
    FileCopier copier;
    QSignalSpy error(&copier, &FileCopier::error);
    QSignalSpy finished(&copier, &FileCopier::finished);
    QSignalSpy done(&copier, &FileCopier::done);
    // The missing file comes first, so a copied b.txt shows that the queue went on after the
    // error.
    copier.copyFiles({m_src + "/missing.txt", writeFile(m_src + "/b.txt", "b")}, m_dst, FileCopier::Force);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, waitMs);
    // One failed request is enough to make done report failure, although b.txt was copied.
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QCOMPARE(error.size(), 1);
    QCOMPARE(error.at(0).at(1).value<FileCopier::Error>(), FileCopier::SourceNotExists);
    QCOMPARE(error.at(0).at(2).toBool(), false);
    QCOMPARE(finished.size(), 2);
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    QCOMPARE(contents(m_dst + "/b.txt"), QByteArray("b"));
}

void TestFileCopier::unreadableSourceStopsUntilSkip()
{
    // A folder cannot be opened as a file, also for root.
    QVERIFY(QDir().mkpath(m_src + "/folder"));
    FileCopier copier;
    // One log for all four signals records their order relative to each other, which separate
    // spies would not show. With this as context the lambdas run in the test's thread, so the log
    // needs no lock.
    QStringList log;
    connect(&copier, &FileCopier::started, this, [&](int id) { log << QStringLiteral("started %1").arg(id); });
    connect(&copier, &FileCopier::error, this, [&](int id, FileCopier::Error, bool stopped) {
        log << QStringLiteral("error %1 %2").arg(id).arg(stopped);
    });
    connect(&copier, &FileCopier::finished, this, [&](int id, bool failed) {
        log << QStringLiteral("finished %1 %2").arg(id).arg(failed);
    });
    connect(&copier, &FileCopier::done, this, [&](bool failed) { log << QStringLiteral("done %1").arg(failed); });
    copier.copyFiles({m_src + "/folder", writeFile(m_src + "/c.txt", "c")}, m_dst, FileCopier::Force);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains("error 0 1"), waitMs);
    QCOMPARE(copier.state(), FileCopier::Busy);

    // The marker goes in before the call, so even signals emitted directly from skip() are logged
    // after it.
    log << QStringLiteral("skip");
    copier.skip();
    QTRY_VERIFY_WITH_TIMEOUT(log.last().startsWith("done"), waitMs);
    // The stopped request ends, and the next one starts, only after skip().
    QCOMPARE(log, QStringList({"started 0", "error 0 1", "skip", "finished 0 1", "started 1", "finished 1 0",
                               "done 1"}));
    QCOMPARE(contents(m_dst + "/c.txt"), QByteArray("c"));
    QVERIFY(!QFileInfo::exists(m_dst + "/folder"));
}

void TestFileCopier::cancelWhileStoppedDropsTheQueue()
{
    QVERIFY(QDir().mkpath(m_src + "/folder"));
    FileCopier copier;
    QSignalSpy error(&copier, &FileCopier::error);
    QSignalSpy canceled(&copier, &FileCopier::canceled);
    QSignalSpy finished(&copier, &FileCopier::finished);
    QSignalSpy done(&copier, &FileCopier::done);
    copier.copyFiles({m_src + "/folder", writeFile(m_src + "/d.txt", "d")}, m_dst, FileCopier::Force);
    // Waiting for the error makes sure that cancelAll() meets a stopped copier with d.txt still
    // queued.
    QTRY_COMPARE_WITH_TIMEOUT(error.size(), 1, waitMs);
    copier.cancelAll();
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, waitMs);
    // One canceled signal covers the whole queue, while finished still comes once for each of the
    // two requests, including d.txt, which leaves no file.
    QCOMPARE(canceled.size(), 1);
    QCOMPARE(finished.size(), 2);
    QCOMPARE(copier.state(), FileCopier::Idle);
    QVERIFY(!QFileInfo::exists(m_dst + "/d.txt"));
}

// Creates a QCoreApplication, which gives the waits an event loop without needing a display.
QTEST_GUILESS_MAIN(TestFileCopier)
#include "tst_filecopier.moc"
