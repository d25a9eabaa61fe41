/*
 * Builds the login token as text. make formats the expiry once and uses that same string in the
 * token and in the digest, so the two cannot disagree.
 */
#include "signalingtoken.h"

#include <QCryptographicHash>

namespace SignalingToken {

QString digest(const QString &appId, const QString &appCertificate, const QString &account,
               const QString &expiredTime)
{
    // The account comes first here, although the token itself does not contain it.
    const QByteArray text = (account + appId + appCertificate + expiredTime).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex().toUpper());
}

// 64-bit seconds: a 32-bit expiry turns negative in January 2038.
QString make(const QString &appId, const QString &appCertificate, const QString &account, qint64 nowSecs)
{
    const QString expiredTime = QString::number(nowSecs + lifetimeSecs);
    return QStringLiteral("1:") + appId + QLatin1Char(':') + expiredTime + QLatin1Char(':')
           + digest(appId, appCertificate, account, expiredTime);
}

} // namespace SignalingToken
