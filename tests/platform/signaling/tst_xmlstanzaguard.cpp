// The stanza guard on raw stream bytes: whole stanzas within the bounds pass,
// others are dropped, however the bytes are cut into reads.
#include "xmlstanzaguard.h"

#include <QtTest>

namespace {

// The stream element is left open, as on a live connection: stanzas are its children, and depth
// and size are counted for each of them and not for the stream.
const QByteArray header = "<?xml version='1.0'?><stream:stream xmlns='jabber:client' "
                          "xmlns:stream='http://etherx.jabber.org/streams' id='s1' version='1.0'>";

// The message itself is one level, so nested(31) reaches a depth of 32 and passes, while
// nested(32) reaches 33 and is dropped. The body is closed before the nesting and adds nothing to
// it.
QByteArray nested(int levels)
{
    return "<message><body>deep</body>" + QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels)
           + "</message>";
}

// A message whose extra element carries this many attributes (the message's own two come on top).
QByteArray attributes(int count, const QByteArray &value = "v")
{
    // The names are numbered because an element may not carry the same attribute twice. A count of
    // 2 gives <x a0='v' a1='v'/>.
    QByteArray xml = "<message to='a@b' id='1'><x";
    for (int i = 0; i < count; ++i)
        xml += " a" + QByteArray::number(i) + "='" + value + "'";
    return xml + "/></message>";
}

// A message with this many children, each carrying this many attributes.
QByteArray spread(int children, int each)
{
    // The message has no attributes of its own, so the stanza holds exactly children times each of
    // them.
    QByteArray child = "<a";
    for (int i = 0; i < each; ++i)
        child += " a" + QByteArray::number(i) + "='v'";
    return "<message>" + (child + "/>").repeated(children) + "</message>";
}

// A message holding this many elements, itself included; each child as given.
QByteArray elements(int count, const QByteArray &child = "<a/>")
{
    // The message is the first element, hence one child less than the count. A child made of
    // several items counts several times.
    return "<message>" + child.repeated(count - 1) + "</message>";
}

// A message with this many namespace declarations, each on an element of its own.
QByteArray namespaces(int count)
{
    // Default and prefixed declarations take turns, so a guard that knew only one form would count
    // half of them. Number 0 declares xmlns:p and number 1 declares xmlns.
    QByteArray xml = "<message>";
    for (int i = 0; i < count; ++i)
        xml += (i % 2 ? "<a xmlns='urn:x:" : "<p:a xmlns:p='urn:x:") + QByteArray::number(i) + "'/>";
    return xml + "</message>";
}

} // namespace

// The data table stores its cells as QVariant, which needs the enum to be a known metatype.
Q_DECLARE_METATYPE(XmlStanzaGuard::Bound)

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
    QTest::addColumn<XmlStanzaGuard::Bound>("bound");  // the last one passed

    const XmlStanzaGuard::Bound None = XmlStanzaGuard::Bound::None;
    const QByteArray ok = "<message to='a@b' id='1'><body>hi</body></message>";
    // The blank between two stanzas passes through as well, so the output equals the input byte
    // for byte.
    QTest::newRow("plain stanzas") << header + ok + " " + ok << header + ok + " " + ok << 0 << None;
    QTest::newRow("empty stanza") << header + "<presence/>" + ok << header + "<presence/>" + ok << 0 << None;
    QTest::newRow("markup characters in attributes and text")
        << header + "<message id='a>b' x=\"</c>\"><body>1 &lt; 2 > 0</body></message>" + ok
        << header + "<message id='a>b' x=\"</c>\"><body>1 &lt; 2 > 0</body></message>" + ok << 0 << None;
    // The tags inside CDATA and the comment have no end tags. Counted as elements they would leave
    // the message open, and it would never be released.
    QTest::newRow("CDATA and comments do not nest")
        << header + "<message><body><![CDATA[<a><b>]]><!-- <c> --></body></message>"
        << header + "<message><body><![CDATA[<a><b>]]><!-- <c> --></body></message>" << 0 << None;
    QTest::newRow("at the depth bound") << header + nested(31) << header + nested(31) << 0 << None;
    QTest::newRow("past the depth bound") << header + nested(32) + ok << header + ok << 1 << XmlStanzaGuard::Bound::Depth;
    // Two stanzas are refused, and the good one between them still passes: the guard finds its
    // place again after a drop.
    QTest::newRow("thousands of levels") << header + nested(6000) + ok + nested(3000) << header + ok << 2 << XmlStanzaGuard::Bound::Depth;
    QTest::newRow("self-closing children do not nest")
        << header + "<iq><a/>" + QByteArray("<b/>").repeated(100) + "</iq>"
        << header + "<iq><a/>" + QByteArray("<b/>").repeated(100) + "</iq>" << 0 << None;
    QTest::newRow("too large") << header + "<message><body>" + QByteArray(600 * 1024, 'x') + "</body></message>" + ok
                               << header + ok << 1 << XmlStanzaGuard::Bound::Bytes;
    // The server forwards each quote of a text as "&quot;": a reference counts
    // as the one character it stands for, as the sender's stanza did.
    const QByteArray quoted = "<message><body>" + QByteArray("&quot;").repeated(400 * 1024) + "</body></message>";
    // The text is 409,600 references of six bytes each, 2,457,600 bytes on the wire, and passes
    // because each counts as one.
    QTest::newRow("escaped characters count once") << header + quoted + ok << header + quoted + ok << 0 << None;
    // Attribute and text are summed: 1,300 plus 523,264 characters is 524,564, just over 512 KiB
    // (524,288), while the text alone stays below. The attribute takes 7,800 bytes as written,
    // under the 8,192 of a value, so it is not what refuses the stanza.
    QTest::newRow("escaped characters past the bound")
        << header + "<message x='" + QByteArray("&apos;").repeated(1300) + "'><body>"
               + QByteArray("&#x22;").repeated(511 * 1024) + "</body></message>" + ok
        << header + ok << 1 << XmlStanzaGuard::Bound::Bytes;
    QTest::newRow("an ampersand that never ends counts every byte")
        << header + "<message><body>&" + QByteArray(600 * 1024, 'x') + "</body></message>" + ok << header + ok << 1
        << XmlStanzaGuard::Bound::Bytes;
    // A second stream header after <proceed/> must not be taken for a child of the first, and the
    // closing stream tag passes too.
    QTest::newRow("stream restart and end")
        << header + "<proceed/>" + header + ok + "</stream:stream>"
        << header + "<proceed/>" + header + ok + "</stream:stream>" << 0 << None;

    // The parser's cost grows with the square of these: past its bound, a
    // stanza is dropped however small it is.
    QTest::newRow("at the attribute bound of an element")
        << header + attributes(32) + ok << header + attributes(32) + ok << 0 << None;
    QTest::newRow("past the attribute bound of an element")
        << header + attributes(33) + ok << header + ok << 1 << XmlStanzaGuard::Bound::AttributesPerElement;
    QTest::newRow("24,000 attributes, the server's size limit")
        << header + attributes(24000) + ok << header + ok << 1 << XmlStanzaGuard::Bound::AttributesPerElement;
    // Four children of 32 attributes make 128, which is at both the bound of an element and that
    // of a stanza.
    QTest::newRow("at the attribute bound of a stanza")
        << header + spread(4, 32) + ok << header + spread(4, 32) + ok << 0 << None;
    // Five children of 26 make 130. Each child is well under 32, so only the sum for the stanza
    // can refuse it.
    QTest::newRow("past the attribute bound of a stanza")
        << header + spread(5, 26) + ok << header + ok << 1 << XmlStanzaGuard::Bound::AttributesPerStanza;
    // The 32 attributes are at the bound already, so a single one wrongly counted from inside a
    // value would drop the stanza.
    QTest::newRow("equals signs and quotes in values are no attributes")
        << header + attributes(32, "a=b c=&quot;d&quot;") + ok << header + attributes(32, "a=b c=&quot;d&quot;") + ok
        << 0 << None;
    QTest::newRow("at the element bound") << header + elements(128) + ok << header + elements(128) + ok << 0 << None;
    QTest::newRow("past the element bound")
        << header + elements(129) + ok << header + ok << 1 << XmlStanzaGuard::Bound::ElementsPerStanza;
    QTest::newRow("60,000 elements, the server's size limit")
        << header + elements(60000) + ok << header + ok << 1 << XmlStanzaGuard::Bound::ElementsPerStanza;
    // The message plus 43 children of three items each makes 130 against a bound of 128, though
    // only one of them is a real element.
    QTest::newRow("comments, CDATA and instructions count as elements")
        << header + elements(44, "<!--c--><![CDATA[d]]><?e?>") + ok << header + ok << 1
        << XmlStanzaGuard::Bound::ElementsPerStanza;
    QTest::newRow("at the namespace bound") << header + namespaces(32) + ok << header + namespaces(32) + ok << 0 << None;
    QTest::newRow("past the namespace bound")
        << header + namespaces(33) + ok << header + ok << 1 << XmlStanzaGuard::Bound::NamespaceDeclarations;
    // Cutting the first 9 characters removes the <message> tag, so that this opening with its two
    // lookalikes takes its place. With 32 real declarations inside, one lookalike too many would
    // pass the bound.
    QTest::newRow("names that only begin like a declaration")
        << header + "<message xmlnsx='1' xmlns_y='2'>" + namespaces(32).mid(9) + ok
        << header + "<message xmlnsx='1' xmlns_y='2'>" + namespaces(32).mid(9) + ok << 0 << None;
    QTest::newRow("at the attribute value bound")
        << header + attributes(1, QByteArray(8192, 'v')) + ok << header + attributes(1, QByteArray(8192, 'v')) + ok
        << 0 << None;
    QTest::newRow("past the attribute value bound")
        << header + attributes(1, QByteArray(8193, 'v')) + ok << header + ok << 1
        << XmlStanzaGuard::Bound::AttributeValueBytes;
    // References cost the parser what they take on the wire.
    QTest::newRow("references in a value count as written")
        << header + attributes(1, QByteArray("&quot;").repeated(1366)) + ok << header + ok << 1
        << XmlStanzaGuard::Bound::AttributeValueBytes;
    // The last character of the header is its closing bracket, taken off to add 40 attributes.
    // That is more than the 32 a stanza's element may have, and it still passes.
    QTest::newRow("the stream header is no stanza")
        << header + "<proceed/>" + header.left(header.size() - 1) + QByteArray(" b='1'").repeated(40) + ">" + ok
        << header + "<proceed/>" + header.left(header.size() - 1) + QByteArray(" b='1'").repeated(40) + ">" + ok << 0
        << None;
}

void TestXmlStanzaGuard::passesAndDrops()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QFETCH(int, refused);
    QFETCH(XmlStanzaGuard::Bound, bound);
    // In one read, and cut into reads of every small size.
    for (const int chunk : {int(input.size()), 1, 2, 7, 1000}) {
        // Each chunk size gets a new guard, since the refusal count and the last refusal build up
        // over a guard's life.
        XmlStanzaGuard guard;
        QByteArray passed;
        // The last read may be shorter, as mid() stops at the end: 10 bytes in chunks of 7 are fed
        // as 7 and 3.
        for (int i = 0; i < input.size(); i += chunk)
            passed += guard.feed(input.mid(i, chunk));
        QCOMPARE(passed, expected);
        QCOMPARE(guard.refused(), refused);
        QCOMPARE(guard.lastRefusal(), bound);
    }
}

void TestXmlStanzaGuard::holdsAStanzaUntilItIsWhole()
{
    XmlStanzaGuard guard;
    // The stream header and the blank are passed on at once. Only the unfinished stanza is held
    // back.
    QCOMPARE(guard.feed(header + " <message><body>he"), header + " ");
    QCOMPARE(guard.feed("llo</body>"), QByteArray());
    // The end tag releases the whole message in one piece, and the cut tag after it is held in
    // turn, although its name is not complete yet.
    QCOMPARE(guard.feed("</message><pre"), QByteArray("<message><body>hello</body></message>"));
    QCOMPARE(guard.feed("sence/>"), QByteArray("<presence/>"));
}

QTEST_GUILESS_MAIN(TestXmlStanzaGuard)
#include "tst_xmlstanzaguard.moc"
