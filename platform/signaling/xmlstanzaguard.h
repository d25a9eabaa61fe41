#pragma once

#include <QByteArray>

// Stands between the socket and the XMPP library's parser, which builds every
// stanza into a tree by recursion and parses the whole unfinished buffer again
// whenever bytes arrive: a peer's deeply nested or huge stanza would exhaust
// the stack or stall the stream. Its tree also finds an attribute by walking
// all of the element's others, and the library copies each stanza's tree
// several times over, so that one message of 10,000 attributes held the
// messaging thread half a minute. The guard reads the raw bytes of the stream,
// counts what makes that cost grow (depth, size, attributes, elements,
// namespace declarations, attribute value length) and hands on only whole
// stanzas within every bound; a stanza beyond one is dropped as it streams in,
// without being held, and the stream goes on with the next one: the operator's
// session outlives whatever a peer sends.
//
// It recognises markup only as far as the bounds need (tags, quoted attribute
// values, comments, CDATA, processing instructions, references); well-formedness
// stays the parser's business.
//
// The size counts a character or entity reference ("&quot;") as the one
// character it stands for: that is what the sender wrote and the server counted
// against its own limit before it escaped the text again on the way to us. What
// is held therefore stays within ten times the bound.
class XmlStanzaGuard
{
public:
    // The stream element is depth 0, a stanza depth 1, its children depth 2...
    static constexpr int defaultMaxDepth = 32;
    static constexpr int defaultMaxStanzaBytes = 512 * 1024;

    // The stanzas of this system are small in shape however long their text:
    // a command or report, however large, is JSON in one body. The busiest we
    // meet is the channel's answer to the discovery query of a join: 30
    // elements, 42 attributes, 5 namespace declarations; a channel presence
    // has 8 elements and 15 attributes, and no element carries more than 5.
    // Each bound leaves three times that or more, and keeps the parser's work
    // on one stanza within a few milliseconds.
    static constexpr int maxAttributesPerElement = 32;
    // The tree's cost per attribute grows with the attributes before it in
    // the stanza: 4,000 of them (128 elements of 32) took 30 ms to build
    // once, and the library builds a message several times.
    static constexpr int maxAttributesPerStanza = 128;
    // Elements, comments, CDATA sections and instructions, the stanza
    // included: each is a node of the tree, some 10 us apiece to build.
    static constexpr int maxElementsPerStanza = 128;
    // "xmlns" and "xmlns:p", one per extension.
    static constexpr int maxNamespaceDeclarations = 32;
    // As written, references included: the longest value we carry is a full
    // JID, at most 3,071 bytes, which escaping may double. The library's
    // time on references in a value grows faster than their count.
    static constexpr int maxAttributeValueBytes = 8192;

    // What refused a stanza.
    enum class Bound {
        None,
        Depth,
        Bytes,
        AttributesPerElement,
        AttributesPerStanza,
        ElementsPerStanza,
        NamespaceDeclarations,
        AttributeValueBytes,
    };

    explicit XmlStanzaGuard(int maxDepth = defaultMaxDepth, int maxStanzaBytes = defaultMaxStanzaBytes);

    // Bytes as they come from the socket; returns what may reach the parser.
    QByteArray feed(const QByteArray &bytes);
    // Stanzas dropped so far, and the bound that dropped the last of them.
    int refused() const { return m_refused; }
    Bound lastRefusal() const { return m_lastRefusal; }
    // The bound's name and value, for the log: "maxAttributesPerElement (32)".
    QByteArray describe(Bound bound) const;

private:
    enum class Lex {
        Text,
        Open,         // after '<'
        StartName,    // name of a start tag
        StartTag,     // attributes of a start tag
        Quoted,       // attribute value
        EndTag,
        Bang,         // after "<!": comment, CDATA or declaration
        Comment,
        CData,
        Declaration,
        Instruction,  // "<?...?>"
    };

    void take(char c);
    void keep(char c);
    void startTagDone();
    void endTagDone();
    void otherMarkupDone();
    void release();
    void refuse(Bound bound);
    bool counting() const { return m_inStanza || m_holding; }
    bool countingAttributes() const;
    void countNode();
    void countAttribute();
    void attributeNameChar(char c);

    const int  m_maxDepth;
    const int  m_maxBytes;
    Lex        m_lex = Lex::Text;
    char       m_quote = 0;
    char       m_prev = 0;           // the character before this one inside markup
    char       m_prev2 = 0;
    QByteArray m_name;               // start of the current tag's name
    QByteArray m_markup;             // what follows "<!" until it says what it is
    int        m_open = 0;           // open elements, the stream element included
    bool       m_holding = false;    // markup at stanza level: held until we know what it opens
    bool       m_inStanza = false;
    bool       m_skipping = false;   // the current stanza is refused
    QByteArray m_held;               // the current stanza so far
    int        m_heldSize = 0;       // its size with each reference counted once
    int        m_reference = 0;      // bytes of the reference being read, 0: none
    // Shape of the current stanza.
    int        m_elements = 0;
    int        m_attributes = 0;
    int        m_namespaces = 0;
    int        m_elementAttributes = 0;
    int        m_valueBytes = 0;
    int        m_attributeName = 0;  // bytes of the attribute name so far
    bool       m_xmlnsName = false;  // that name is "xmlns" or begins with "xmlns:" so far
    QByteArray m_out;
    int        m_refused = 0;
    Bound      m_lastRefusal = Bound::None;
};
