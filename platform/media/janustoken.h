#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace media {

// Janus's signed tokens, made from the installation's token secret (the
// server holds the same): one for the API, one per room for its join, and the
// VideoRoom admin key that lets a client make a room. Whoever holds the secret
// can mint them: it stays in the settings and in this process, never in a log.
namespace JanusToken {

// "<expiry>,janus,janus.plugin.videoroom:<base64 HMAC-SHA1>"
QByteArray api(const QByteArray &secret, qint64 expiry);
// "<expiry>,janus.plugin.videoroom,room=<room>:<base64 HMAC-SHA1>"
QByteArray room(const QByteArray &secret, qint64 expiry, quint64 room);
QByteArray adminKey(const QByteArray &secret);

// The VideoRoom room of a media channel: 48 bits of its name's SHA-256, so
// that the number stays exact in JSON.
quint64 roomOf(const QByteArray &channelName);

// The time a channel key (version "004") was made, in seconds since the
// epoch; -1 when the text is not such a key.
qint64 keyTime(const QByteArray &channelKey);

} // namespace JanusToken

} // namespace media
