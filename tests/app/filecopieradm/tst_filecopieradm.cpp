/*
 * Runs whole batches through a FileCopierAdm in a throwaway pair of folders and checks both what
 * its signals report and what ends up on disk. init() makes a fresh source and destination,
 * makeSources() fills the source from short text specs, and the copier is then started while
 * signal spies record. A true return from the copy call says that the batch was taken, not that it
 * is done, so the tests wait in the event loop for sigFinished before they compare progress,
 * errors and bytes.
 */
#include "filecopieradm.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const int waitMs = 5000;

// A file that cannot be opened reads as empty, just like a file of 0 bytes. Comparing two files
// this way does not show that either exists, which is why the batch test counts the destination's
// entries as well.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

class TestFileCopierAdm : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and each data row, so no row sees files left by
    // the one before.
    void init();
    void batchEndsOnceWithHonestProgress_data();
    void batchEndsOnceWithHonestProgress();
    void busyRefusesSecondBatch();
    void existingDestinationIsOverwritten();

private:
    // "name:size" makes a file of that size, "name:missing" none, "name:dir" a folder.
    QStringList makeSources(const QStringList &specs);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_src;
    QString m_dst;
};

void TestFileCopierAdm::init()
{
    // The new folder exists before the assignment destroys the old QTemporaryDir, which deletes
    // its tree.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_src = m_dir->filePath(QStringLiteral("src"));
    m_dst = m_dir->filePath(QStringLiteral("dst"));
    QVERIFY(QDir().mkpath(m_src) && QDir().mkpath(m_dst));
}

QStringList TestFileCopierAdm::makeSources(const QStringList &specs)
{
    QStringList paths;
    for (const QString &spec : specs) {
        const QString name = spec.section(':', 0, 0);
        // Everything after the first colon: "a.bin:1000" gives the name "a.bin" and the kind
        // "1000".
        const QString kind = spec.section(':', 1);
        const QString path = m_src + '/' + name;
        if (kind == QLatin1String("dir")) {
            QDir().mkpath(path);
        } else if (kind != QLatin1String("missing")) {
            // The file closes at the end of this block, so its bytes are on disk before a copier
            // opens it. A size of 0 leaves an empty file.
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray(kind.toInt(), 'x'));
        }
        // Listed even when nothing was made, so that the copier meets the missing path at its
        // place in the batch.
        paths << path;
    }
    return paths;
}

void TestFileCopierAdm::batchEndsOnceWithHonestProgress_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("errors");
    QTest::addColumn<QStringList>("copied");

    QTest::newRow("one file of 1000 bytes") << QStringList {"a.bin:1000"} << 0 << QStringList {"a.bin"};
    QTest::newRow("a big file") << QStringList {"big.bin:700000"} << 0 << QStringList {"big.bin"};
    QTest::newRow("empty list") << QStringList {} << 0 << QStringList {};
    QTest::newRow("only empty files") << QStringList {"e1:0", "e2:0"} << 0 << QStringList {"e1", "e2"};
    // A folder exists but cannot be read as a file. The failure comes first here, and b.bin must
    // still arrive.
    QTest::newRow("unreadable first, stopping error")
        << QStringList {"folder:dir", "b.bin:2000"} << 1 << QStringList {"b.bin"};
    QTest::newRow("missing file, error without stop")
        << QStringList {"gone:missing", "c.bin:3000"} << 1 << QStringList {"c.bin"};
    QTest::newRow("everything fails") << QStringList {"gone:missing", "folder:dir"} << 2 << QStringList {};
}

void TestFileCopierAdm::batchEndsOnceWithHonestProgress()
{
    QFETCH(QStringList, files);
    QFETCH(int, errors);
    QFETCH(QStringList, copied);

    // Declared before the spies, so it outlives them; the spies are connected before the batch
    // starts and miss no signal.
    FileCopierAdm adm;
    QSignalSpy progress(&adm, &FileCopierAdm::sigProgress);
    QSignalSpy finished(&adm, &FileCopierAdm::sigFinished);
    QSignalSpy error(&adm, &FileCopierAdm::sigError);
    QVERIFY(adm.copyFiles(QStringLiteral("T1"), makeSources(files), m_dst));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, waitMs);
    // Nothing more arrives after the end (the copier is idle).
    QVERIFY(adm.copyFiles(QStringLiteral("T2"), {}, m_dst));
    // Waiting for the empty batch gives stray signals of T1 time to arrive and be counted below.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, waitMs);
    // The second argument is 0 for the failing rows too: failures show in sigError and in the
    // absence of 100.
    QCOMPARE(finished.at(0), QVariantList({"T1", 0}));
    QCOMPARE(error.size(), errors);

    // T2 must be left out: an empty batch reports a 100 of its own, as the "empty list" row
    // expects.
    QList<int> values;
    for (const auto &args : progress) {
        if (args.at(0).toString() == QLatin1String("T1"))
            values << args.at(1).toInt();
    }
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    // 100 means success to the pages: only the end of a clean batch says it, once.
    QCOMPARE(values.count(100), errors ? 0 : 1);
    if (!errors)
        QCOMPARE(values.last(), 100);

    for (const QString &name : copied)
        QCOMPARE(contents(m_dst + '/' + name), contents(m_src + '/' + name));
    // Hidden files and folders count too, so a partial file or a folder left by a failed source
    // breaks the comparison. When everything fails, the count must be 0.
    QCOMPARE(QDir(m_dst).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).size(),
             copied.size());
}

void TestFileCopierAdm::busyRefusesSecondBatch()
{
    FileCopierAdm adm;
    QSignalSpy finished(&adm, &FileCopierAdm::sigFinished);
    QSignalSpy progress(&adm, &FileCopierAdm::sigProgress);
    // No event loop runs between these three calls, so the first batch is still under way when the
    // others are offered. Even an empty list is refused then.
    QVERIFY(adm.copyFile(QStringLiteral("first"), makeSources({"f.bin:300000"}).first(), m_dst));
    QVERIFY(!adm.copyFiles(QStringLiteral("second"), makeSources({"g.bin:10"}), m_dst));
    QVERIFY(!adm.copyFiles(QStringLiteral("third"), {}, m_dst));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, waitMs);
    QCOMPARE(finished.at(0).at(0).toString(), QStringLiteral("first"));
    // A refused batch must leave no trace: no progress under its key, no second end, and no g.bin
    // below.
    for (const auto &args : progress)
        QCOMPARE(args.at(0).toString(), QStringLiteral("first"));
    QVERIFY(!QFileInfo::exists(m_dst + "/g.bin"));
}

void TestFileCopierAdm::existingDestinationIsOverwritten()
{
    // 31 old bytes against 5 new ones: writing over the start without truncating would leave 26
    // old bytes at the end.
    QFile old(m_dst + "/h.bin");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old and longer than the new one");
    old.close();
    FileCopierAdm adm;
    QSignalSpy finished(&adm, &FileCopierAdm::sigFinished);
    QVERIFY(adm.copyFile(QStringLiteral("t"), makeSources({"h.bin:5"}).first(), m_dst));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, waitMs);
    QCOMPARE(contents(m_dst + "/h.bin"), QByteArray(5, 'x'));
}

QTEST_GUILESS_MAIN(TestFileCopierAdm)
#include "tst_filecopieradm.moc"
