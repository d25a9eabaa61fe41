#pragma once

#include <QByteArray>

// Stands between the socket and the XMPP library's parser, which builds every
// stanza into a tree by recursion and parses the whole unfinished buffer again
// whenever bytes arrive: a peer's deeply nested or huge stanza would exhaust
// the stack or stall the stream. The guard reads the raw bytes of the stream,
// counts element depth and stanza size, and hands on only whole stanzas within
// both bounds; a stanza beyond either is dropped as it streams in, without
// being held, and the stream goes on with the next one.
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

    explicit XmlStanzaGuard(int maxDepth = defaultMaxDepth, int maxStanzaBytes = defaultMaxStanzaBytes);

    // Bytes as they come from the socket; returns what may reach the parser.
    QByteArray feed(const QByteArray &bytes);
    // Stanzas dropped so far.
    int refused() const { return m_refused; }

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
    void refuse();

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
    QByteArray m_out;
    int        m_refused = 0;
};
