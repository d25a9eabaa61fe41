#pragma once

#include <QByteArray>

// The signatures of the object-storage protocol: upload tokens made locally
// from a put policy, and the signed authorisation of management requests.
// Pure functions; the secret key never leaves them.
namespace CloudStorageAuth {

// Standard Base64 with "+" as "-" and "/" as "_", padding kept.
QByteArray urlSafeBase64(const QByteArray &bytes);
// URL-safe Base64 of "<bucket>:<key>".
QByteArray encodedEntryUri(const QByteArray &bucket, const QByteArray &key);
// The raw 20 bytes of HMAC-SHA1.
QByteArray hmacSha1(const QByteArray &key, const QByteArray &data);

// A put policy as compact JSON: scope "<bucket>:<key>", the deadline in Unix
// seconds, deleteAfterDays left out when 0.
QByteArray putPolicy(const QByteArray &bucket, const QByteArray &key, qint64 deadline, uint deleteAfterDays);
// "<accessKey>:<encodedSign>:<encodedPutPolicy>" for a policy text as given.
QByteArray uploadToken(const QByteArray &accessKey, const QByteArray &secretKey, const QByteArray &policy);
// The encoded signature of a management request: over "<path>[?query]\n" and
// the body when it is form data.
QByteArray managementSign(const QByteArray &secretKey, const QByteArray &pathAndQuery,
                          const QByteArray &formBody = QByteArray());
// The Authorization header value "QBox <accessKey>:<encodedSign>".
QByteArray managementAuthorization(const QByteArray &accessKey, const QByteArray &secretKey,
                                   const QByteArray &pathAndQuery);

}
