/*
 * Exercises the log in two ways. The first tests call its parts directly: the choice of file, the
 * format of one line and the default category rules. The later ones call LogFile::open() on a
 * temporary directory, log through Qt, close gOutputDebug and then read the files back. The
 * message handler and the category rules are shared by the whole process, which is why the tests
 * that install the handler come last.
 */
#include "logfile.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

Q_LOGGING_CATEGORY(lcRobot, "movra.robot")

// Which file the log goes to, what reaches it, and that every message stays
// one whole line of bounded length.
class TestLogFile : public QObject
{
    Q_OBJECT

private slots:
    void rotation_data();
    void rotation();
    void lineIsOneBoundedLine_data();
    void lineIsOneBoundedLine();
    void userRulesAreKept();
    void debugOfOurCategoriesIsOffByDefault();
    // These install the handler for the rest of the run.
    void fullFileRotatesDuringTheRun();
    void soundLibraryNoiseStaysOutOfTheFile();
    void fileGetsInfoAndAboveInWholeLines();

private:
    static void writeBytes(const QString &path, qint64 size, char fill)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(int(size), fill));
    }
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

void TestLogFile::rotation_data()
{
    QTest::addColumn<qint64>("size1"); // -1: missing
    QTest::addColumn<qint64>("size2");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<char>("log1Fill"); // what log1.txt holds afterwards ('\0': nothing)

    const qint64 full = LogFile::fullSize;
    QTest::newRow("no logs") << qint64(-1) << qint64(-1) << "log1.txt" << '\0';
    // Full means a size of at least fullSize: at fullSize - 1 log1.txt is still chosen, at
    // fullSize the choice moves on to log2.txt.
    QTest::newRow("first one byte short of full") << full - 1 << qint64(-1) << "log1.txt" << 'a';
    QTest::newRow("first full, no second") << full << qint64(-1) << "log2.txt" << 'a';
    QTest::newRow("first full, second not full") << full << full - 1 << "log2.txt" << 'a';
    // The older log is given up: log2.txt, filled with 'b', takes the name log1.txt, and log2.txt
    // is chosen again as a new file.
    QTest::newRow("both full: second becomes first") << full << full << "log2.txt" << 'b';
}

void TestLogFile::rotation()
{
    QFETCH(qint64, size1);
    QFETCH(qint64, size2);
    QFETCH(QString, chosen);
    QFETCH(char, log1Fill);

    QTemporaryDir dir;
    if (size1 >= 0)
        writeBytes(dir.filePath("log1.txt"), size1, 'a');
    if (size2 >= 0)
        writeBytes(dir.filePath("log2.txt"), size2, 'b');

    QCOMPARE(LogFile::choose(dir.path()), dir.filePath(chosen));
    const QByteArray log1 = contents(dir.filePath("log1.txt"));
    if (log1Fill)
        QVERIFY(!log1.isEmpty() && log1.count(log1Fill) == log1.size());
    else
        QVERIFY(log1.isEmpty());
    // After the renaming no log2.txt remains; choose() returns its path without creating it.
    if (size1 >= 0 && size2 >= 0 && log1Fill == 'b')
        QVERIFY(!QFile::exists(dir.filePath("log2.txt")));
}

void TestLogFile::lineIsOneBoundedLine_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("tail"); // how the line ends

    QTest::newRow("short") << "robot online" << ": robot online";
    QTest::newRow("line breaks escaped") << "a\nb\r\nc" << ": a\\nb\\r\\nc";
    QTest::newRow("flood title cut") << QString(205 * 1024, 'x') << "xxx...";
    // Either alignment of four-byte characters against the cut.
    const QString faces = QString::fromUtf8("😀").repeated(LogFile::maxLineLength);
    // Each of these characters takes four bytes in UTF-8, so the leading x of the next row moves
    // them all by one byte against the cut.
    QTest::newRow("cut between characters") << faces << "...";
    QTest::newRow("cut inside a character") << "x" + faces << "...";
}

void TestLogFile::lineIsOneBoundedLine()
{
    QFETCH(QString, message);
    QFETCH(QString, tail);
    const QByteArray line = LogFile::formatLine(QtWarningMsg, "movra.robot", message);
    const QString text = QString::fromUtf8(line);
    QVERIFY(!line.contains('\n') && !line.contains('\r'));
    QVERIFY(text.size() <= LogFile::maxLineLength);
    QVERIFY2(text.endsWith(tail), line.right(40).constData());
    QVERIFY(text.contains(QStringLiteral(" warning movra.robot: ")));
    // Half a character left by the cut would decode to U+FFFD.
    QVERIFY(!text.contains(QChar(QChar::ReplacementCharacter)));
}

void TestLogFile::userRulesAreKept()
{
    // While the variable is set, applyDefaultRules() must leave debug output of our categories on.
    // It is unset again before the checks, so that a failing one does not carry it into later
    // tests.
    qputenv("QT_LOGGING_RULES", "");
    LogFile::applyDefaultRules();
    qunsetenv("QT_LOGGING_RULES");
    QVERIFY(lcRobot().isDebugEnabled());
    // The TLS layer's warnings stay hidden unless the user's rules say otherwise.
    QVERIFY(!QLoggingCategory("qt.network.ssl").isWarningEnabled());
}

void TestLogFile::debugOfOurCategoriesIsOffByDefault()
{
    LogFile::applyDefaultRules();
    QVERIFY(!lcRobot().isDebugEnabled());
    QVERIFY(lcRobot().isInfoEnabled() && lcRobot().isWarningEnabled());
    QLoggingCategory pages("qml");
    QVERIFY(!pages.isDebugEnabled() && pages.isWarningEnabled());
    // Shares the letters "movra" but not "movra." with our categories, so their rule must not
    // reach it.
    QLoggingCategory other("movrasim.other");
    QVERIFY(other.isDebugEnabled());
    QLoggingCategory ssl("qt.network.ssl");
    QVERIFY(!ssl.isWarningEnabled() && ssl.isCriticalEnabled());
    // Filter rules hold for the whole process; clearing them keeps them out of the tests that
    // follow.
    QLoggingCategory::setFilterRules(QString());
}

// One long run fills log1.txt, then log2.txt, then log2.txt becomes log1.txt
// and a new log2.txt begins, as at start; no line is split between files.
void TestLogFile::fullFileRotatesDuringTheRun()
{
    QTemporaryDir dir;
    LogFile::open(dir.path(), QStringLiteral("movra"));
    const QString filler(3000, QLatin1Char('L'));
    // Each line is longer than 3000 bytes, so this many pass 2 * fullSize by about 100 lines and
    // force the second change of files.
    const int lines = int(2 * LogFile::fullSize / 3000) + 100;
    for (int i = 0; i < lines; ++i)
        qCWarning(lcRobot).noquote() << QStringLiteral("%1 %2").arg(i).arg(filler);
    gOutputDebug.close();

    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"log1.txt", "log2.txt"}));
    const QByteArray first = contents(dir.filePath("log1.txt"));
    const QByteArray second = contents(dir.filePath("log2.txt"));
    // The line that reaches fullSize is still written whole, so log1.txt may pass the limit, but
    // by no more than one longest line with its line break.
    QVERIFY(first.size() >= LogFile::fullSize && first.size() < LogFile::fullSize + LogFile::maxLineLength + 1);
    QVERIFY(second.size() > 0 && second.size() < LogFile::fullSize);
    // The numbers run on from the older file into the newer one and end with the last line.
    const QRegularExpression numbered("^\\S+ \\S+ warning movra\\.robot: (\\d+) L{3000}$");
    // split() yields an empty piece after a file's last line break, and those are dropped. A line
    // cut between the files would leave pieces that fail the pattern.
    QList<QByteArray> all = first.split('\n') + second.split('\n');
    all.removeAll(QByteArray());
    // -1 until the first line is seen: the lowest numbers went with the first log1.txt, so the
    // count starts at whatever number comes first.
    int expected = -1;
    for (const QByteArray &line : qAsConst(all)) {
        const QRegularExpressionMatch match = numbered.match(QString::fromUtf8(line));
        QVERIFY2(match.hasMatch(), line.left(80).constData());
        const int number = match.captured(1).toInt();
        QVERIFY(expected < 0 || number == expected);
        expected = number + 1;
    }
    QCOMPARE(expected, lines);
}

// The sound library retries its server every 30 s and says so each time.
void TestLogFile::soundLibraryNoiseStaysOutOfTheFile()
{
    QTemporaryDir dir;
    LogFile::open(dir.path(), QStringLiteral("movra"));
    qWarning("PulseAudioService: pa_context_connect() failed");
    // A warning that must arrive, so that an empty log cannot pass for a filtered one.
    qCWarning(lcRobot) << "after";
    gOutputDebug.close();
    const QByteArray log = contents(dir.filePath("log1.txt"));
    QVERIFY(!log.contains("PulseAudioService"));
    QVERIFY(log.contains("warning movra.robot: after\n"));
}

void TestLogFile::fileGetsInfoAndAboveInWholeLines()
{
    QTemporaryDir dir;
    LogFile::open(dir.path(), QStringLiteral("movra"));
    qCDebug(lcRobot) << "debug line";
    qCInfo(lcRobot) << "info line";

    // Four threads at once, each line long and of one letter; all of it
    // below the size at which the log moves on to the next file.
    const int perThread = 200;
    const int length = 2000;
    QList<QThread *> threads;
    for (char letter : {'A', 'B', 'C', 'D'}) {
        // perThread and length are constant integers with constant initialisers, so the lambda
        // reads them without capturing them; letter changes with each pass and is copied.
        threads << QThread::create([letter] {
            for (int i = 0; i < perThread; ++i)
                qCWarning(lcRobot).noquote() << QString(length, QLatin1Char(letter));
        });
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        QVERIFY(thread->wait(20000));
        delete thread;
    }
    gOutputDebug.close();

    const QList<QByteArray> lines = contents(dir.filePath("log1.txt")).split('\n');
    QVERIFY(QRegularExpression("^movra run started at ").match(QString::fromUtf8(lines.value(2))).hasMatch());
    // Three opening lines, the info line, 4 * 200 = 800 thread lines and the empty piece after the
    // last line break make 805. A debug line let through would make it 806.
    QCOMPARE(lines.count(), 3 + 1 + 4 * perThread + 1);
    QVERIFY(!lines.at(3).contains("debug line"));
    QVERIFY(lines.at(3).endsWith("info movra.robot: info line"));
    // arg() replaces every %1, so one letter has to fill all 2000 places; text of two threads
    // mixed in one line matches none of the four.
    const QRegularExpression whole(QStringLiteral("^\\S+ \\S+ warning movra\\.robot: (A{%1}|B{%1}|C{%1}|D{%1})$").arg(length));
    for (int i = 4; i < lines.count() - 1; ++i)
        QVERIFY2(whole.match(QString::fromUtf8(lines.at(i))).hasMatch(), lines.at(i).left(80).constData());
}

QTEST_GUILESS_MAIN(TestLogFile)
#include "tst_logfile.moc"
