#include "xmlstanzaguard.h"

namespace {

const QByteArray streamName = QByteArrayLiteral("stream:stream");
const QByteArray commentStart = QByteArrayLiteral("--");
const QByteArray cdataStart = QByteArrayLiteral("[CDATA[");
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
    keep(c);

    switch (m_lex) {
    case Lex::Text:
        break;
    case Lex::Open:
        m_prev = m_prev2 = 0;
        if (c == '/') {
            m_lex = Lex::EndTag;
        } else if (c == '?') {
            m_lex = Lex::Instruction;
        } else if (c == '!') {
            m_markup.clear();
            m_lex = Lex::Bang;
        } else {
            m_name = QByteArray(1, c);
            m_lex = Lex::StartName;
        }
        break;
    case Lex::StartName:
        if (c == '>') {
            startTagDone();
        } else if (c == '/' || isSpace(c)) {
            m_lex = Lex::StartTag;
        } else if (m_name.size() <= streamName.size()) {
            m_name.append(c);
        }
        m_prev = c;
        break;
    case Lex::StartTag:
        if (c == '>')
            startTagDone();
        else if (c == '"' || c == '\'') {
            m_quote = c;
            m_lex = Lex::Quoted;
        }
        m_prev = c;
        break;
    case Lex::Quoted:
        if (c == m_quote)
            m_lex = Lex::StartTag;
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
    if (m_reference > 0) {
        const bool ends = c == ';';
        if (ends || m_reference < maxReferenceBytes) {
            m_reference = ends ? 0 : m_reference + 1;
            return;
        }
        // Too long for a reference: count it byte by byte.
        m_reference = 0;
    }
    if (c == '&' && (m_lex == Lex::Text || m_lex == Lex::Quoted))
        m_reference = 1;
    if (++m_heldSize > m_maxBytes)
        refuse();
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
        m_inStanza = true;
        m_holding = false;
    }
    if (empty) {
        if (m_open == 1)
            release();
        return;
    }
    ++m_open;
    if (m_inStanza && m_open - 1 > m_maxDepth)
        refuse();
}

void XmlStanzaGuard::endTagDone()
{
    m_lex = Lex::Text;
    if (m_open > 0)
        --m_open;
    if (m_open <= 1)
        release();
}

void XmlStanzaGuard::otherMarkupDone()
{
    m_lex = Lex::Text;
    if (!m_inStanza)
        release();
}

// The stanza, or the markup at stanza level, is complete: on to the parser
// unless it was refused.
void XmlStanzaGuard::release()
{
    if (!m_skipping)
        m_out.append(m_held);
    m_held.clear();
    m_heldSize = 0;
    m_reference = 0;
    m_holding = false;
    m_inStanza = false;
    m_skipping = false;
}

void XmlStanzaGuard::refuse()
{
    if (m_skipping)
        return;
    m_skipping = true;
    ++m_refused;
    m_held.clear();
    m_held.squeeze();
    m_heldSize = 0;
    m_reference = 0;
}
