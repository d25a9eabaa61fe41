/*
 * Builds upload tokens and management signatures from one chain: HMAC-SHA1 over the text, then
 * URL-safe Base64. The output of putPolicy goes into uploadToken, which puts it beside its
 * signature. A management signature covers the request's path, query and form body.
 */
#include "cloudstorageauth.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace CloudStorageAuth {

QByteArray urlSafeBase64(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding);
}

QByteArray encodedEntryUri(const QByteArray &bucket, const QByteArray &key)
{
    return urlSafeBase64(bucket + ':' + key);
}

QByteArray hmacSha1(const QByteArray &key, const QByteArray &data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha1(), key.constData(), key.size(),
         reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()), digest, &length);
    // Only the bytes that HMAC reports in length are returned, not the whole buffer.
    return QByteArray(reinterpret_cast<const char *>(digest), int(length));
}

QByteArray putPolicy(const QByteArray &bucket, const QByteArray &key, qint64 deadline, uint deleteAfterDays)
{
    QJsonObject policy{
        {QStringLiteral("scope"), QString::fromUtf8(bucket + ':' + key)},
        {QStringLiteral("deadline"), deadline},
    };
    if (deleteAfterDays > 0)
        policy.insert(QStringLiteral("deleteAfterDays"), qint64(deleteAfterDays));
    return QJsonDocument(policy).toJson(QJsonDocument::Compact);
}

QByteArray uploadToken(const QByteArray &accessKey, const QByteArray &secretKey, const QByteArray &policy)
{
    const QByteArray encodedPolicy = urlSafeBase64(policy);
    // The signature covers the encoded policy, not its JSON, so both places must use the same
    // encodedPolicy.
    return accessKey + ':' + urlSafeBase64(hmacSha1(secretKey, encodedPolicy)) + ':' + encodedPolicy;
}

QByteArray managementSign(const QByteArray &secretKey, const QByteArray &pathAndQuery, const QByteArray &formBody)
{
    // The newline stays even without a body: "/stat/x" is signed as "/stat/x\n".
    return urlSafeBase64(hmacSha1(secretKey, pathAndQuery + '\n' + formBody));
}

QByteArray managementAuthorization(const QByteArray &accessKey, const QByteArray &secretKey,
                                   const QByteArray &pathAndQuery)
{
    // No body is signed here, so a request with form data needs managementSign itself.
    return "QBox " + accessKey + ':' + managementSign(secretKey, pathAndQuery);
}

}
