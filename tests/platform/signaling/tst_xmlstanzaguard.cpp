// The stanza guard on raw stream bytes: whole stanzas within the bounds pass,
// others are dropped, however the bytes are cut into reads.
#include "xmlstanzaguard.h"

#include <QtTest>

namespace {

const QByteArray header = "<?xml version='1.0'?><stream:stream xmlns='jabber:client' "
                          "xmlns:stream='http://etherx.jabber.org/streams' id='s1' version='1.0'>";

QByteArray nested(int levels)
{
    return "<message><body>deep</body>" + QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels)
           + "</message>";
}

} // namespace

class TestXmlStanzaGuard : public QObject
{
    Q_OBJECT

private slots:
    void passesAndDrops_data();
    void passesAndDrops();
    void holdsAStanzaUntilItIsWhole();
};

void TestXmlStanzaGuard::passesAndDrops_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("refused");

    const QByteArray ok = "<message to='a@b' id='1'><body>hi</body></message>";
    QTest::newRow("plain stanzas") << header + ok + " " + ok << header + ok + " " + ok << 0;
    QTest::newRow("empty stanza") << header + "<presence/>" + ok << header + "<presence/>" + ok << 0;
    QTest::newRow("markup characters in attributes and text")
        << header + "<message id='a>b' x=\"</c>\"><body>1 &lt; 2 > 0</body></message>" + ok
        << header + "<message id='a>b' x=\"</c>\"><body>1 &lt; 2 > 0</body></message>" + ok << 0;
    QTest::newRow("CDATA and comments do not nest")
        << header + "<message><body><![CDATA[<a><b>]]><!-- <c> --></body></message>"
        << header + "<message><body><![CDATA[<a><b>]]><!-- <c> --></body></message>" << 0;
    QTest::newRow("at the depth bound") << header + nested(31) << header + nested(31) << 0;
    QTest::newRow("past the depth bound") << header + nested(32) + ok << header + ok << 1;
    QTest::newRow("thousands of levels") << header + nested(6000) + ok + nested(3000) << header + ok << 2;
    QTest::newRow("self-closing children do not nest")
        << header + "<iq><a/>" + QByteArray("<b/>").repeated(100) + "</iq>"
        << header + "<iq><a/>" + QByteArray("<b/>").repeated(100) + "</iq>" << 0;
    QTest::newRow("too large") << header + "<message><body>" + QByteArray(600 * 1024, 'x') + "</body></message>" + ok
                               << header + ok << 1;
    // The server forwards each quote of a text as "&quot;": a reference counts
    // as the one character it stands for, as the sender's stanza did.
    const QByteArray quoted = "<message><body>" + QByteArray("&quot;").repeated(400 * 1024) + "</body></message>";
    QTest::newRow("escaped characters count once") << header + quoted + ok << header + quoted + ok << 0;
    QTest::newRow("escaped characters past the bound")
        << header + "<message x='" + QByteArray("&apos;").repeated(300 * 1024) + "'><body>"
               + QByteArray("&#x22;").repeated(300 * 1024) + "</body></message>" + ok
        << header + ok << 1;
    QTest::newRow("an ampersand that never ends counts every byte")
        << header + "<message><body>&" + QByteArray(600 * 1024, 'x') + "</body></message>" + ok << header + ok << 1;
    QTest::newRow("stream restart and end")
        << header + "<proceed/>" + header + ok + "</stream:stream>"
        << header + "<proceed/>" + header + ok + "</stream:stream>" << 0;
}

void TestXmlStanzaGuard::passesAndDrops()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QFETCH(int, refused);
    // In one read, and cut into reads of every small size.
    for (const int chunk : {int(input.size()), 1, 2, 7, 1000}) {
        XmlStanzaGuard guard;
        QByteArray passed;
        for (int i = 0; i < input.size(); i += chunk)
            passed += guard.feed(input.mid(i, chunk));
        QCOMPARE(passed, expected);
        QCOMPARE(guard.refused(), refused);
    }
}

void TestXmlStanzaGuard::holdsAStanzaUntilItIsWhole()
{
    XmlStanzaGuard guard;
    QCOMPARE(guard.feed(header + " <message><body>he"), header + " ");
    QCOMPARE(guard.feed("llo</body>"), QByteArray());
    QCOMPARE(guard.feed("</message><pre"), QByteArray("<message><body>hello</body></message>"));
    QCOMPARE(guard.feed("sence/>"), QByteArray("<presence/>"));
}

QTEST_GUILESS_MAIN(TestXmlStanzaGuard)
#include "tst_xmlstanzaguard.moc"
