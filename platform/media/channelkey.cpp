/*
 * Makes and checks channel keys of fixed layout. generateMediaChannelKey() signs the fields with
 * generateSignature() and strings them together with toString(). verify() goes the other way: it
 * reads time, nonce and expiry out of the key, signs them again with the caller's channel and uid,
 * and compares. Field order and widths must therefore stay the same in all of them.
 */
#include "channelkey.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cstdlib>

namespace media {

namespace {

const QByteArray version = QByteArrayLiteral("004");
const QByteArray mediaService = QByteArrayLiteral("ACS");
// The 20 bytes of an HMAC-SHA1, as two hex digits each.
constexpr int signatureLength = 40;
constexpr int appIdLength = 32;

// Ten digits hold the largest quint32, 4294967295, so the width never varies: 42 becomes
// 0000000042.
QByteArray decimal10(quint32 value)
{
    return QByteArray::number(value).rightJustified(10, '0');
}

// Lower-case digits, padded the same way: 255 becomes 000000ff.
QByteArray hex8(quint32 value)
{
    return QByteArray::number(value, 16).rightJustified(8, '0');
}

// A C string stops at its first zero byte; the key is made from what the service sees.
QByteArray upToZero(const QByteArray &text)
{
    const int zero = text.indexOf('\0');
    return zero < 0 ? text : text.left(zero);
}

} // namespace

QByteArray hmacSign2(const QByteArray &key, const QByteArray &message, int length)
{
    if (key.isEmpty())
        return QByteArray();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha1(), key.constData(), key.size(),
              reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()),
              digest, &size))
        return QByteArray();
    // A length above the digest's 20 bytes yields just those 20.
    return QByteArray(reinterpret_cast<const char *>(digest), qMin(int(size), length));
}

quint32 secureRandom32()
{
    quint32 value = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char *>(&value), sizeof value) != 1)
        std::abort(); // no entropy: a guessable key is worse than no key
    return value;
}

namespace DynamicKey4 {

QByteArray generateSignature(const QByteArray &appId, const QByteArray &appCertificate,
                             const QByteArray &channelName, quint32 unixTs, quint32 randomInt,
                             quint32 uid, quint32 expiredTs, const QByteArray &serviceType)
{
    const QByteArray text = serviceType + appId + decimal10(unixTs) + hex8(randomInt)
        + upToZero(channelName) + decimal10(uid) + decimal10(expiredTs);
    return hmacSign2(appCertificate, text, 20).toHex();
}

QByteArray toString(const QByteArray &appId, const QByteArray &signature, quint32 unixTs,
                    quint32 randomInt, quint32 expiredTs)
{
    return version + signature + appId + decimal10(unixTs) + hex8(randomInt) + decimal10(expiredTs);
}

QByteArray generateMediaChannelKey(const QByteArray &appId, const QByteArray &appCertificate,
                                   const QByteArray &channelName, quint32 unixTs, quint32 randomInt,
                                   quint32 uid, quint32 expiredTs)
{
    const QByteArray signature = generateSignature(appId, appCertificate, channelName, unixTs,
                                                   randomInt, uid, expiredTs, mediaService);
    return toString(appId, signature, unixTs, randomInt, expiredTs);
}

bool verify(const QByteArray &key, const QByteArray &appId, const QByteArray &appCertificate,
            const QByteArray &channelName, quint32 uid)
{
    // 3 + 40 + 32 = 75 is where the time starts; the nonce follows at 85, the expiry at 93, and
    // the key ends at 103.
    const int fields = version.size() + signatureLength + appIdLength;
    if (key.size() != fields + 10 + 8 + 10 || !key.startsWith(version)
        || key.mid(version.size() + signatureLength, appIdLength) != appId)
        return false;
    bool ok[3] = {false, false, false};
    // A field that is no number, or is too large for 32 bits such as 9999999999, clears its flag
    // and the key is refused.
    const quint32 unixTs = key.mid(fields, 10).toUInt(&ok[0]);
    const quint32 randomInt = key.mid(fields + 10, 8).toUInt(&ok[1], 16);
    const quint32 expiredTs = key.mid(fields + 18, 10).toUInt(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2])
        return false;
    // The expiry goes into the signature but is not compared with a clock; that is left to the
    // caller.
    const QByteArray expected = generateSignature(appId, appCertificate, channelName, unixTs,
                                                  randomInt, uid, expiredTs, mediaService);
    const QByteArray given = key.mid(version.size(), signatureLength);
    // Compared in a time that does not depend on where the first difference lies.
    return CRYPTO_memcmp(expected.constData(), given.constData(), signatureLength) == 0;
}

} // namespace DynamicKey4

} // namespace media
