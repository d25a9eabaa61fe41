/*
 * Gets a picture's bytes from the network or a file, has a pool thread decode them and publishes
 * the outcome through finish(). A failed fetch skips decoding and calls finish() directly, so the
 * result can be written on either thread; m_mutex guards it there and in both getters.
 */
#include "outsidepictureresponse.h"
#include "picturefetch.h"

#include <QBuffer>
#include <QFile>
#include <QMutexLocker>
#include <QQuickTextureFactory>
#include <QThreadPool>
#include <QUrl>

OutsidePictureResponse::OutsidePictureResponse(const QSize &requestedSize, QThreadPool *decoders)
    : m_requestedSize(requestedSize)
    , m_decoders(decoders)
{
}

QQuickTextureFactory *OutsidePictureResponse::textureFactory() const
{
    QMutexLocker lock(&m_mutex);
    return QQuickTextureFactory::textureFactoryForImage(m_image);
}

QString OutsidePictureResponse::errorString() const
{
    QMutexLocker lock(&m_mutex);
    return m_error;
}

QNetworkReply *OutsidePictureResponse::load(const QUrl &url, const QString &path)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        startDecoding(QByteArray(), path);
        return nullptr;
    }
    return PictureFetch::start(this, url, [this](const QByteArray &body, const QString &error) {
        if (error.isEmpty())
            startDecoding(body, QString());
        else
            finish(QImage(), error);
    });
}

// From the bytes, or from the file when there are none.
void OutsidePictureResponse::startDecoding(const QByteArray &bytes, const QString &path)
{
    // The task works on this object from a pool thread, so the object must stay alive until
    // finish() has emitted.
    m_decoders->start([this, bytes, path] {
        QString error;
        QImage image;
        // The path decides, not the bytes: an empty fetched body comes with an empty path and
        // still goes to decode() as a buffer.
        if (path.isEmpty()) {
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            image = decode(&buffer, true, &error);
        } else {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                image = decode(&file, false, &error);
            else
                error = file.errorString();
        }
        finish(image, error);
    });
}

void OutsidePictureResponse::finish(const QImage &image, const QString &error)
{
    {
        QMutexLocker lock(&m_mutex);
        m_image = image;
        m_error = error;
    }
    // Emitted with the lock released: a slot called directly may ask for textureFactory() or
    // errorString(), which take the same mutex.
    emit finished();
}
