/*
 * Filters an XML stream byte by byte, so input may be cut anywhere between calls. feed passes each
 * byte to take, which lets keep store or forward it and then moves the lexer state on. The tag
 * handlers track open elements in m_open and call release when a stanza or other markup at stanza
 * level ends. A counter beyond its bound calls refuse, which stops storage but not lexing, because
 * the end of the refused stanza must still be found.
 */
#include "xmlstanzaguard.h"

namespace {

const QByteArray streamName = QByteArrayLiteral("stream:stream");
const QByteArray commentStart = QByteArrayLiteral("--");
const QByteArray cdataStart = QByteArrayLiteral("[CDATA[");
const QByteArray xmlnsPrefix = QByteArrayLiteral("xmlns:");
// "&#x10FFFF;" is the longest reference that stands for one character.
constexpr int maxReferenceBytes = 10;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

XmlStanzaGuard::XmlStanzaGuard(int maxDepth, int maxStanzaBytes)
    : m_maxDepth(maxDepth)
    , m_maxBytes(maxStanzaBytes)
{
}

QByteArray XmlStanzaGuard::feed(const QByteArray &bytes)
{
    m_out.clear();
    for (const char c : bytes)
        take(c);
    // A stanza split over two calls adds nothing to the first result and comes whole in the
    // second.
    return m_out;
}

void XmlStanzaGuard::take(char c)
{
    if (m_lex == Lex::Text && c == '<') {
        // Markup at stanza level may open a stanza: hold it from its first byte.
        m_holding = m_open == 1 && !m_inStanza;
        m_lex = Lex::Open;
        keep(c);
        return;
    }
    // Stored before the switch, so that the '>' completing a stanza is already in m_held when
    // release runs.
    keep(c);

    switch (m_lex) {
    case Lex::Text:
        break;
    case Lex::Open:
        // Cleared so that earlier bytes cannot close this markup. The two dashes that open a
        // comment are not recorded here either, so a '>' right after them does not end it.
        m_prev = m_prev2 = 0;
        if (c != '/')
            countNode();
        if (c == '/') {
            m_lex = Lex::EndTag;
        } else if (c == '?') {
            m_lex = Lex::Instruction;
        } else if (c == '!') {
            m_markup.clear();
            m_lex = Lex::Bang;
        } else {
            m_name = QByteArray(1, c);
            m_elementAttributes = 0;
            m_lex = Lex::StartName;
        }
        break;
    case Lex::StartName:
        if (c == '>') {
            startTagDone();
        } else if (c == '/' || isSpace(c)) {
            m_attributeName = 0;
            m_lex = Lex::StartTag;
        } else if (m_name.size() <= streamName.size()) {
            // One byte beyond streamName is enough: a longer name is cut at 14 bytes and still
            // differs from the 13 of "stream:stream".
            m_name.append(c);
        }
        m_prev = c;
        break;
    case Lex::StartTag:
        if (c == '>') {
            startTagDone();
        } else if (c == '"' || c == '\'') {
            m_quote = c;
            m_valueBytes = 0;
            m_lex = Lex::Quoted;
        } else if (c == '=') {
            countAttribute();
        } else if (c != '/' && !isSpace(c)) {
            attributeNameChar(c);
        }
        m_prev = c;
        break;
    case Lex::Quoted:
        if (c == m_quote) {
            m_attributeName = 0;
            m_lex = Lex::StartTag;
        } else if (++m_valueBytes > maxAttributeValueBytes && countingAttributes()) {
            refuse(Bound::AttributeValueBytes);
        }
        // The closing quote lands in m_prev, so with b="x/" just before '>' the slash in the value
        // does not make the element look empty.
        m_prev = c;
        break;
    case Lex::EndTag:
        if (c == '>')
            endTagDone();
        break;
    case Lex::Bang:
        m_markup.append(c);
        if (m_markup == commentStart) {
            m_lex = Lex::Comment;
        } else if (m_markup == cdataStart) {
            m_lex = Lex::CData;
        } else if (!commentStart.startsWith(m_markup) && !cdataStart.startsWith(m_markup)) {
            // The byte that rules out both comment and CDATA may itself be the '>' that ends the
            // declaration.
            m_lex = Lex::Declaration;
            if (c == '>')
                otherMarkupDone();
        }
        break;
    case Lex::Comment:
    case Lex::CData: {
        const char closing = m_lex == Lex::Comment ? '-' : ']';
        if (c == '>' && m_prev == closing && m_prev2 == closing)
            otherMarkupDone();
        m_prev2 = m_prev;
        m_prev = c;
        break;
    }
    case Lex::Declaration:
        if (c == '>')
            otherMarkupDone();
        break;
    case Lex::Instruction:
        if (c == '>' && m_prev == '?')
            otherMarkupDone();
        m_prev = c;
        break;
    }
}

void XmlStanzaGuard::keep(char c)
{
    if (m_skipping)
        return;
    if (!m_inStanza && !m_holding) {
        m_out.append(c);
        return;
    }
    m_held.append(c);
    // Bytes after the '&' are held but not counted: "&quot;" adds six bytes to m_held and one to
    // m_heldSize.
    if (m_reference > 0) {
        const bool ends = c == ';';
        if (ends || m_reference < maxReferenceBytes) {
            m_reference = ends ? 0 : m_reference + 1;
            return;
        }
        // Too long for a reference: count it byte by byte.
        m_reference = 0;
    }
    // In CDATA and comments an ampersand is plain text, so no reference starts there.
    if (c == '&' && (m_lex == Lex::Text || m_lex == Lex::Quoted))
        m_reference = 1;
    if (++m_heldSize > m_maxBytes)
        refuse(Bound::Bytes);
}

// A restarted stream's header comes where a stanza could: its attributes are no stanza's.
bool XmlStanzaGuard::countingAttributes() const
{
    return counting() && m_name != streamName;
}

// Every '<' that is no end tag adds a node to the tree.
void XmlStanzaGuard::countNode()
{
    if (!counting())
        return;
    if (++m_elements > maxElementsPerStanza)
        refuse(Bound::ElementsPerStanza);
}

// In a start tag each '=' outside quotes ends an attribute's name.
void XmlStanzaGuard::countAttribute()
{
    // m_attributeName is the length of the finished name: 5 is "xmlns" itself, 7 or more is
    // "xmlns:p" and the like. A bare "xmlns:" of 6 is not counted as a declaration.
    const bool declaration =
        m_xmlnsName && (m_attributeName == xmlnsPrefix.size() - 1 || m_attributeName > xmlnsPrefix.size());
    m_attributeName = 0;
    if (!countingAttributes())
        return;
    if (++m_elementAttributes > maxAttributesPerElement)
        refuse(Bound::AttributesPerElement);
    else if (++m_attributes > maxAttributesPerStanza)
        refuse(Bound::AttributesPerStanza);
    else if (declaration && ++m_namespaces > maxNamespaceDeclarations)
        refuse(Bound::NamespaceDeclarations);
}

void XmlStanzaGuard::attributeNameChar(char c)
{
    // A new name starts as a possible match; each of its first six bytes can only rule it out.
    if (m_attributeName == 0)
        m_xmlnsName = true;
    if (m_attributeName < xmlnsPrefix.size())
        m_xmlnsName = m_xmlnsName && c == xmlnsPrefix.at(m_attributeName);
    ++m_attributeName;
}

void XmlStanzaGuard::startTagDone()
{
    m_lex = Lex::Text;
    const bool empty = m_prev == '/';
    if (m_name == streamName && !empty) {
        // A stream header, also when the stream restarts after TLS or login.
        m_open = 1;
        m_inStanza = false;
        release();
        return;
    }
    if (m_open == 1 && !m_inStanza) {
        // From here m_inStanza makes keep hold the bytes, so m_holding has done its work.
        m_inStanza = true;
        m_holding = false;
    }
    if (empty) {
        // An empty element leaves m_open alone. At level 1 it is a whole stanza; deeper down it
        // waits for the stanza's end tag.
        if (m_open == 1)
            release();
        return;
    }
    ++m_open;
    // m_open includes the stream element, so a stanza's own tag makes it 2 at depth 1. With a
    // limit of 32, the tag that raises it to 34 is refused.
    if (m_inStanza && m_open - 1 > m_maxDepth)
        refuse(Bound::Depth);
}

void XmlStanzaGuard::endTagDone()
{
    m_lex = Lex::Text;
    if (m_open > 0)
        --m_open;
    // A stanza's end tag takes m_open from 2 to 1. The stream's own end tag, held since its '<',
    // takes it to 0 and is handed on too.
    if (m_open <= 1)
        release();
}

void XmlStanzaGuard::otherMarkupDone()
{
    m_lex = Lex::Text;
    // Inside a stanza this markup is part of it and stays held with the rest.
    if (!m_inStanza)
        release();
}

// The stanza, or the markup at stanza level, is complete: on to the parser
// unless it was refused.
void XmlStanzaGuard::release()
{
    if (!m_skipping)
        m_out.append(m_held);
    // The per-stanza state starts afresh, also after a refusal; m_open stays, as it belongs to the
    // stream.
    m_held.clear();
    m_heldSize = 0;
    m_reference = 0;
    m_elements = m_attributes = m_namespaces = 0;
    m_holding = false;
    m_inStanza = false;
    m_skipping = false;
}

void XmlStanzaGuard::refuse(Bound bound)
{
    // The first bound exceeded wins: later ones in the same stanza change neither the count nor
    // the recorded reason.
    if (m_skipping)
        return;
    m_skipping = true;
    ++m_refused;
    m_lastRefusal = bound;
    m_held.clear();
    m_held.squeeze();
    m_heldSize = 0;
    m_reference = 0;
}

QByteArray XmlStanzaGuard::describe(Bound bound) const
{
    switch (bound) {
    case Bound::None:
        break;
    case Bound::Depth:
        return "maxDepth (" + QByteArray::number(m_maxDepth) + " levels)";
    case Bound::Bytes:
        return "maxStanzaBytes (" + QByteArray::number(m_maxBytes) + ")";
    case Bound::AttributesPerElement:
        return "maxAttributesPerElement (" + QByteArray::number(maxAttributesPerElement) + ")";
    case Bound::AttributesPerStanza:
        return "maxAttributesPerStanza (" + QByteArray::number(maxAttributesPerStanza) + ")";
    case Bound::ElementsPerStanza:
        return "maxElementsPerStanza (" + QByteArray::number(maxElementsPerStanza) + ")";
    case Bound::NamespaceDeclarations:
        return "maxNamespaceDeclarations (" + QByteArray::number(maxNamespaceDeclarations) + ")";
    case Bound::AttributeValueBytes:
        return "maxAttributeValueBytes (" + QByteArray::number(maxAttributeValueBytes) + ")";
    }
    return QByteArray();
}
