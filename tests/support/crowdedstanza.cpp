/*
 * Builds chat stanzas padded to a requested byte size by filling the space between a fixed head
 * and tail with one kind of XML load.
 */
#include "crowdedstanza.h"

namespace CrowdedStanza {

QString shapeName(Shape shape)
{
    switch (shape) {
    case Shape::Attributes:
        return QStringLiteral("attribute-heavy");
    case Shape::Elements:
        return QStringLiteral("element-heavy");
    case Shape::Namespaces:
        return QStringLiteral("namespace-heavy");
    case Shape::LongValue:
        return QStringLiteral("long attribute value");
    }
    return QString();
}

QString chat(Shape shape, const QString &toJid, const QString &id, int bytes)
{
    const QString head = QStringLiteral("<message type='chat' to='%1' id='%2'><body>crowded</body>").arg(toJid, id);
    const QString tail = QStringLiteral("</message>");
    QString crowd;
    // The head is measured in UTF-8 because an address may hold characters of several bytes; the
    // rest is ASCII, where size() equals bytes.
    const int room = bytes - head.toUtf8().size() - tail.size();
    switch (shape) {
    case Shape::Attributes:
        crowd = QStringLiteral("<x");
        // An attribute takes 6 characters plus its digits, so 16 leaves space for it and the
        // closing "/>".
        for (int i = 0; crowd.size() + 16 < room; ++i)
            crowd += QStringLiteral(" a%1='v'").arg(i);
        crowd += QStringLiteral("/>");
        break;
    case Shape::Elements:
        crowd = QStringLiteral("<a/>").repeated(room / 4);
        break;
    case Shape::Namespaces:
        for (int i = 0; crowd.size() + 32 < room; ++i)
            crowd += QStringLiteral("<p:a xmlns:p='urn:x:%1'/>").arg(i);
        break;
    case Shape::LongValue:
        // The markup around the value takes 9 bytes, so room - 10 ends one byte short of the room.
        crowd = QStringLiteral("<x a='") + QString(room - 10, QLatin1Char('v')) + QStringLiteral("'/>");
        break;
    }
    return head + crowd + tail;
}

QByteArray flush()
{
    return QByteArray(serverLimit, ' ');
}

} // namespace CrowdedStanza
