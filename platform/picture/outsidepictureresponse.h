#pragma once

#include <QImage>
#include <QMutex>
#include <QQuickImageResponse>
#include <QSize>
#include <QString>

class QIODevice;
class QNetworkReply;
class QThreadPool;
class QUrl;

// A picture named from outside, answered to an image item: fetched whole
// when remote (PictureFetch, on the image loader's thread, where this object
// lives), then decoded on the provider's pool by decode(). finished() follows
// once, with the picture or why not.
class OutsidePictureResponse : public QQuickImageResponse
{
public:
    QQuickTextureFactory *textureFactory() const override;
    QString errorString() const override;

protected:
    OutsidePictureResponse(const QSize &requestedSize, QThreadPool *decoders);

    // Fetches url when it is http(s) and answers its reply; otherwise reads
    // the file at path. Called once the subclass is complete: decode() may
    // run at once.
    QNetworkReply *load(const QUrl &url, const QString &path);

    // On a pool thread; fetched when the bytes came from the network.
    virtual QImage decode(QIODevice *device, bool fetched, QString *error) = 0;

    const QSize m_requestedSize;

private:
    void startDecoding(const QByteArray &bytes, const QString &path);
    void finish(const QImage &image, const QString &error);

    QThreadPool   *m_decoders;
    mutable QMutex m_mutex;
    QImage         m_image;
    QString        m_error;
};
