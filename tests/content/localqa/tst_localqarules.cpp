/*
 * Checks the rules for single cells without a workbook or database: which names, faces, movements,
 * questions and answers are accepted, and how an identifier is cut out of its cell. Each data row
 * is one case, and test_cellRules hands it to the rule its field column names. The english flag
 * chooses between the English and the Chinese rule; faces and movements have one rule for both, so
 * the flag has no effect on them.
 */
#include "localqarules.h"

#include <QtTest>

class TestLocalQaRules : public QObject
{
    Q_OBJECT

private slots:
    void test_cellRules_data();
    void test_cellRules();
    void test_innerString_data();
    void test_innerString();
};

void TestLocalQaRules::test_cellRules_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    // 150 times "ab " and a final "ab,," make 454 characters, well below the 601 of another case,
    // so the doubled comma is what gets it refused. It comes at the very end, where a pattern that
    // backtracks would retry the many words before it.
    const QString longRefused = QString(QStringLiteral("ab ")).repeated(150) + QStringLiteral("ab,,");
    QTest::newRow("name en with space") << "name" << true << "Good morning 2" << true;
    QTest::newRow("name en 31 chars") << "name" << true << QString(31, 'a') << false;
    QTest::newRow("name en blank") << "name" << true << "   " << false;
    // A name also serves as a folder name, so ".." and "a/b" would lead to a different folder.
    QTest::newRow("name en dot dot") << "name" << true << ".." << false;
    QTest::newRow("name en slash") << "name" << true << "a/b" << false;
    QTest::newRow("name zh ideographs") << "name" << false << QStringLiteral("打招呼A1") << true;
    QTest::newRow("name zh space") << "name" << false << QStringLiteral("打 招呼") << false;
    QTest::newRow("name zh 11 chars") << "name" << false << QString(11, 'a') << false;
    QTest::newRow("face with underscore") << "face" << true << "techface_smile" << true;
    QTest::newRow("face one letter") << "face" << true << "a" << false;
    // An underscore has to stand between two parts, and a second one is refused.
    QTest::newRow("face trailing underscore") << "face" << true << "smile_" << false;
    QTest::newRow("face two underscores") << "face" << true << "a_b_c" << false;
    QTest::newRow("movement") << "movement" << true << "pose1" << true;
    QTest::newRow("movement with space") << "movement" << true << "pose 1" << false;
    QTest::newRow("command en two words and a period") << "command" << true << "Hello robot." << true;
    QTest::newRow("command en one character") << "command" << true << "a" << false;
    QTest::newRow("command en comma") << "command" << true << "Hi, robot" << false;
    QTest::newRow("command zh upper case") << "command" << false << QStringLiteral("你好ABC") << true;
    QTest::newRow("command zh lower case") << "command" << false << QStringLiteral("你好abc") << false;
    QTest::newRow("command zh 31 chars") << "command" << false << QString(31, 'A') << false;
    QTest::newRow("answer en one space") << "answer" << true << "Hello robot" << true;
    QTest::newRow("answer en comma and space") << "answer" << true << "Hello, robot" << false;
    QTest::newRow("answer en separators") << "answer" << true << "Wait...yes--no (it's) \"ok\"?" << false;
    // Runs of dots or dashes are accepted between words, while the doubled period that ends
    // "Yes.." is not.
    QTest::newRow("answer en dashes and dots") << "answer" << true << "Wait...yes--no-it's`ok`" << true;
    QTest::newRow("answer en ends with a period") << "answer" << true << "Yes." << true;
    QTest::newRow("answer en two periods") << "answer" << true << "Yes.." << false;
    QTest::newRow("answer en 601 chars") << "answer" << true << QString(601, 'a') << false;
    QTest::newRow("answer en long refused text") << "answer" << true << longRefused << false;
    // The full-width comma and exclamation mark belong to the Chinese rule; the ASCII comma below
    // does not.
    QTest::newRow("answer zh punctuation") << "answer" << false << QStringLiteral("你好，很高兴见到你！") << true;
    QTest::newRow("answer zh two marks") << "answer" << false << QStringLiteral("你好，，") << false;
    QTest::newRow("answer zh ascii comma") << "answer" << false << QStringLiteral("你好,见到你") << false;
}

void TestLocalQaRules::test_cellRules()
{
    QFETCH(QString, field);
    QFETCH(bool, english);
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    bool result = false;
    // A field that matches no branch is tested as an answer, so a new kind of field needs its own
    // branch here.
    if (field == QLatin1String("name"))
        result = LocalQaRules::acceptName(text, english);
    else if (field == QLatin1String("face"))
        result = LocalQaRules::acceptFace(text);
    else if (field == QLatin1String("movement"))
        result = LocalQaRules::acceptMovement(text);
    else if (field == QLatin1String("command"))
        result = LocalQaRules::acceptCommand(text, english);
    else
        result = LocalQaRules::acceptAnswer(text, english);
    QCOMPARE(result, accepted);
}

// The importer empties a face or movement cell when nothing comes out of it, so the empty results
// here mean a cell that is lost. A label must stand before the "#", and only the first "#"
// separates: "a#b#c" gives "b#c".
void TestLocalQaRules::test_innerString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("inner");
    QTest::newRow("label and identifier") << "smile#techface_smile" << "techface_smile";
    QTest::newRow("identifier alone") << "techface_smile" << "";
    QTest::newRow("hash first") << "#techface_smile" << "";
    QTest::newRow("second hash kept") << "a#b#c" << "b#c";
}

void TestLocalQaRules::test_innerString()
{
    QFETCH(QString, text);
    QFETCH(QString, inner);
    QCOMPARE(LocalQaRules::getInnerString(text), inner);
}

QTEST_GUILESS_MAIN(TestLocalQaRules)
#include "tst_localqarules.moc"
