/*
 * Fetches one picture through a network manager of its own and hands done either the whole body or
 * an error text, while BoundedReply holds the transfer to its size and time limits.
 */
#include "picturefetch.h"

#include "boundedreply.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

QNetworkReply *PictureFetch::start(QObject *owner, const QUrl &url,
                                   const std::function<void(const QByteArray &, const QString &)> &done)
{
    auto *manager = new QNetworkAccessManager(owner);
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkRequest request(url);
    request.setTransferTimeout(silenceMs);
    BoundedReply::prepare(&request);
    QNetworkReply *reply = manager->get(request);
    // Created before the finished connection below: Qt calls slots in connection order, so both
    // deadline timers are stopped before done runs.
    new BoundedReply(reply, BoundedReply::maxPictureBytes, "maxPictureBytes", BoundedReply::maxPictureMs,
                     "maxPictureMs");
    QObject::connect(reply, &QNetworkReply::finished, owner, [reply, done] {
        reply->deleteLater();
        BoundedReply *bounded = BoundedReply::of(reply);
        bounded->drain();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // refuse() stores its reason before it aborts, so a refusal is already known here and its
        // text goes before Qt's own for an aborted reply.
        if (bounded->refused() || reply->error() != QNetworkReply::NoError || status >= 300)
            done(QByteArray(), bounded->refused() ? bounded->errorString() : reply->errorString());
        else
            done(bounded->body(), QString());
    });
    return reply;
}
