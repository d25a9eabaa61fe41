#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QNetworkReply;
class QObject;
class QUrl;

// A picture named from outside (a robot's face, answer picture or map),
// fetched whole over http(s) up to BoundedReply::maxPictureBytes and
// maxPictureMs, redirects no less safe than the request. done(body, error)
// runs once, on owner's thread, with an empty error when the body came.
// Answers the reply, for its progress.
namespace PictureFetch {

// A server that stops sending must not leave a picture loading for ever.
constexpr int silenceMs = 30000;

QNetworkReply *start(QObject *owner, const QUrl &url,
                     const std::function<void(const QByteArray &body, const QString &error)> &done);

}
