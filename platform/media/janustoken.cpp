/*
 * Mints signed texts and derives numbers from channel names and keys, all from the arguments
 * alone. api() and room() differ just in the text they pass to signedText(), while adminKey()
 * returns the bare signature of a fixed text.
 */
#include "janustoken.h"

#include "channelkey.h"

#include <QCryptographicHash>

namespace media {

namespace JanusToken {

namespace {

constexpr int sha1Length = 20;

QByteArray signedText(const QByteArray &secret, const QByteArray &text)
{
    return text + ':' + hmacSign2(secret, text, sha1Length).toBase64();
}

} // namespace

QByteArray api(const QByteArray &secret, qint64 expiry)
{
    return signedText(secret, QByteArray::number(expiry) + ",janus,janus.plugin.videoroom");
}

QByteArray room(const QByteArray &secret, qint64 expiry, quint64 room)
{
    return signedText(secret, QByteArray::number(expiry) + ",janus.plugin.videoroom,room=" + QByteArray::number(room));
}

QByteArray adminKey(const QByteArray &secret)
{
    return hmacSign2(secret, "janus.plugin.videoroom,admin", sha1Length).toBase64();
}

quint64 roomOf(const QByteArray &channelName)
{
    const QByteArray digest = QCryptographicHash::hash(channelName, QCryptographicHash::Sha256);
    quint64 room = 0;
    // The first six bytes are read high byte first, so the result stays below 2^48. Without the
    // quint8 cast, a byte from 0x80 up could sign-extend and overwrite the bits already gathered.
    for (int i = 0; i < 6; ++i)
        room = (room << 8) | quint8(digest.at(i));
    return room ? room : 1;   // 0 asks Janus for a random room
}

qint64 keyTime(const QByteArray &channelKey)
{
    // "004", 40 signature characters, 32 of the application id, then 10 digits.
    constexpr int timeAt = 3 + 40 + 32;
    // The time starts at 3 + 40 + 32 = 75, so a key needs at least 85 bytes.
    if (!channelKey.startsWith("004") || channelKey.size() < timeAt + 10)
        return -1;
    bool ok = false;
    const qint64 time = channelKey.mid(timeAt, 10).toLongLong(&ok);
    return ok ? time : -1;
}

} // namespace JanusToken

} // namespace media
