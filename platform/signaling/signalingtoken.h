#pragma once

#include <QString>

// The login token of the signaling service, which the server checks:
// "1:" appId ":" expiry ":" digest, where the expiry is the login time plus
// 365 days in seconds since the epoch and the digest is the upper-case hex MD5
// of account, appId, certificate and expiry text, concatenated.
namespace SignalingToken {

constexpr qint64 lifetimeSecs = 31536000; // 365 days

QString digest(const QString &appId, const QString &appCertificate, const QString &account,
               const QString &expiredTime);
QString make(const QString &appId, const QString &appCertificate, const QString &account, qint64 nowSecs);

} // namespace SignalingToken
