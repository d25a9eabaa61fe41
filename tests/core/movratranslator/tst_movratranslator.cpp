/*
 * Checks which language MovraTranslator settles on for a requested name and which text the
 * application then shows. The tests go through one singleton, so what one row installs is still in
 * force when the next begins; each test therefore installs the languages it needs itself.
 * greeting() is the probe: it asks Qt for the text after each change.
 */
#include "movratranslator.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QtTest>

namespace {
QString greeting()
{
    // Looked up at each call, so it follows the translators installed at that moment; without a
    // translation Qt gives back the source text, which is what the English rows expect.
    return QCoreApplication::translate("main", "Hello, $name$. Welcome to here!");
}
}

class TestMovraTranslator : public QObject
{
    Q_OBJECT

private slots:
    void install_data();
    void install();
    void sameLanguageAgainEmitsNothing();
    void lastInstalledWins();
    void englishAfterChineseIsEnglish();

private:
    MovraTranslator *m_tr = MovraTranslator::getInstance();
};

void TestMovraTranslator::install_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("simplified");
    QTest::addColumn<bool>("traditional");
    QTest::addColumn<QString>("text");

    const QString source = QStringLiteral("Hello, $name$. Welcome to here!");
    QTest::newRow("simplified") << "zh_CN" << "zh_CN" << true << false << QString::fromUtf8("你好，$name$。欢迎光临！");
    QTest::newRow("hong kong reads taiwan's file")
        << "zh_HK" << "zh_HK" << false << true << QString::fromUtf8("你好，$name$。歡迎光臨！");
    QTest::newRow("traditional") << "zh_TW" << "zh_TW" << false << true << QString::fromUtf8("你好，$name$。歡迎光臨！");
    QTest::newRow("english") << "en" << "en" << false << false << source;
    QTest::newRow("capitals are not a code") << "ZH_CN" << "en" << false << false << source;
    QTest::newRow("system locale name") << "de_DE" << "en" << false << false << source;
}

void TestMovraTranslator::install()
{
    QFETCH(QString, name);
    QFETCH(QString, language);
    QFETCH(bool, simplified);
    QFETCH(bool, traditional);
    QFETCH(QString, text);

    m_tr->installTranslator(name);
    QCOMPARE(m_tr->getLanguage(), language);
    QCOMPARE(m_tr->isSimpleCN(), simplified);
    QCOMPARE(m_tr->isTraditionCN(), traditional);
    QCOMPARE(greeting(), text);
}

void TestMovraTranslator::sameLanguageAgainEmitsNothing()
{
    m_tr->installTranslator(QStringLiteral("zh_TW"));
    // Attached after the first install, whose signal depends on the language left by the test
    // before.
    QSignalSpy changed(m_tr, &MovraTranslator::languageChanged);
    m_tr->installTranslator(QStringLiteral("zh_TW"));
    QCOMPARE(changed.count(), 0);
    m_tr->installTranslator(QStringLiteral("zh_CN"));
    QCOMPARE(changed.count(), 1);
}

void TestMovraTranslator::lastInstalledWins()
{
    m_tr->installTranslator(QStringLiteral("zh_CN"));
    m_tr->installTranslator(QStringLiteral("zh_TW"));
    // Qt asks the translator installed last first, so a zh_CN that is taken for already present
    // would leave the zh_TW text showing.
    m_tr->installTranslator(QStringLiteral("zh_CN"));
    QCOMPARE(greeting(), QString::fromUtf8("你好，$name$。欢迎光临！"));
}

void TestMovraTranslator::englishAfterChineseIsEnglish()
{
    m_tr->installTranslator(QStringLiteral("zh_TW"));
    m_tr->installTranslator(QStringLiteral("en"));
    QCOMPARE(greeting(), QStringLiteral("Hello, $name$. Welcome to here!"));
}

QTEST_GUILESS_MAIN(TestMovraTranslator)
#include "tst_movratranslator.moc"
