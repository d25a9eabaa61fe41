#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace media {

// Channel keys of version "004": an HMAC-SHA1 signature over the service type,
// application id, time, nonce, channel, user id and expiry, keyed with the
// application certificate. The user id is signed but not written into the key.
namespace DynamicKey4 {

QByteArray generateMediaChannelKey(const QByteArray &appId, const QByteArray &appCertificate,
                                   const QByteArray &channelName, quint32 unixTs, quint32 randomInt,
                                   quint32 uid, quint32 expiredTs);
QByteArray generateSignature(const QByteArray &appId, const QByteArray &appCertificate,
                             const QByteArray &channelName, quint32 unixTs, quint32 randomInt,
                             quint32 uid, quint32 expiredTs, const QByteArray &serviceType);
QByteArray toString(const QByteArray &appId, const QByteArray &signature, quint32 unixTs,
                    quint32 randomInt, quint32 expiredTs);

// True when key is a key that appCertificate signed for this channel and uid.
bool verify(const QByteArray &key, const QByteArray &appId, const QByteArray &appCertificate,
            const QByteArray &channelName, quint32 uid);

} // namespace DynamicKey4

// The first length bytes of HMAC-SHA1(key, message); empty for an empty key.
QByteArray hmacSign2(const QByteArray &key, const QByteArray &message, int length);

// 32 bits from the operating system's generator (OpenSSL RAND_bytes): nonces and
// user ids must not be predictable from the time or an earlier draw.
quint32 secureRandom32();

} // namespace media
