#include "logfile.h"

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
    // Last: it installs the handler for the rest of the run.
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
    QTest::newRow("first one byte short of full") << full - 1 << qint64(-1) << "log1.txt" << 'a';
    QTest::newRow("first full, no second") << full << qint64(-1) << "log2.txt" << 'a';
    QTest::newRow("first full, second not full") << full << full - 1 << "log2.txt" << 'a';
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
    QVERIFY(!text.contains(QChar(QChar::ReplacementCharacter)));
}

void TestLogFile::userRulesAreKept()
{
    qputenv("QT_LOGGING_RULES", "");
    LogFile::applyDefaultRules();
    QVERIFY(lcRobot().isDebugEnabled());
    qunsetenv("QT_LOGGING_RULES");
}

void TestLogFile::debugOfOurCategoriesIsOffByDefault()
{
    LogFile::applyDefaultRules();
    QVERIFY(!lcRobot().isDebugEnabled());
    QVERIFY(lcRobot().isInfoEnabled() && lcRobot().isWarningEnabled());
    QLoggingCategory pages("qml");
    QVERIFY(!pages.isDebugEnabled() && pages.isWarningEnabled());
    QLoggingCategory other("movrasim.other");
    QVERIFY(other.isDebugEnabled());
    QLoggingCategory::setFilterRules(QString());
}

void TestLogFile::fileGetsInfoAndAboveInWholeLines()
{
    QTemporaryDir dir;
    LogFile::open(dir.path(), QStringLiteral("movra"));
    qCDebug(lcRobot) << "debug line";
    qCInfo(lcRobot) << "info line";

    // Four threads at once, each line long and of one letter.
    const int perThread = 200;
    QList<QThread *> threads;
    for (char letter : {'A', 'B', 'C', 'D'}) {
        threads << QThread::create([letter] {
            for (int i = 0; i < perThread; ++i)
                qCWarning(lcRobot).noquote() << QString(3000, QLatin1Char(letter));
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
    QCOMPARE(lines.count(), 3 + 1 + 4 * perThread + 1);
    QVERIFY(!lines.at(3).contains("debug line"));
    QVERIFY(lines.at(3).endsWith("info movra.robot: info line"));
    const QRegularExpression whole("^\\S+ \\S+ warning movra\\.robot: (A{3000}|B{3000}|C{3000}|D{3000})$");
    for (int i = 4; i < lines.count() - 1; ++i)
        QVERIFY2(whole.match(QString::fromUtf8(lines.at(i))).hasMatch(), lines.at(i).left(80).constData());
}

QTEST_GUILESS_MAIN(TestLogFile)
#include "tst_logfile.moc"
