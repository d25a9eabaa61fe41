/*
 * Pins down the text CMD5::ToString() returns, which is 32 zeros before any input and upper-case
 * hex digits after it.
 */
#include "cmd5.h"

#include <QtTest>

class TestCmd5 : public QObject
{
    Q_OBJECT

private slots:
    void textBuffer();
};

void TestCmd5::textBuffer()
{
    CMD5 fresh;
    QCOMPARE(QString::fromLatin1(fresh.ToString()), QString(32, QLatin1Char('0')));

    CMD5 a, b;
    a.GenerateMD5(reinterpret_cast<const unsigned char *>("a"), 1);
    b.GenerateMD5(reinterpret_cast<const unsigned char *>("abc"), 3);
    const char *first = a.ToString();
    b.ToString();
    // This is the digest of "abc", b's input, though the pointer came from a: the objects share
    // one text buffer, which each ToString() overwrites.
    QCOMPARE(QString::fromLatin1(first), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
}

QTEST_GUILESS_MAIN(TestCmd5)
#include "tst_cmd5.moc"
