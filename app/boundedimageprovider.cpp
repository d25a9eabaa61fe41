#include "boundedimageprovider.h"

#include "boundedreply.h"
#include "pictureprogress.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickTextureFactory>
#include <QRunnable>
#include <QUrl>

Q_LOGGING_CATEGORY(lcPicture, "movra.picture")

const QString BoundedImageProvider::providerId = QStringLiteral("picture");

namespace {

// A server that stops sending must not leave a picture loading for ever.
constexpr int fetchTimeoutMs = 30000;

// One picture's way: fetched when remote (on the image loader's thread, where
// this object lives), then decoded on the provider's pool.
class PictureResponse : public QQuickImageResponse
{
public:
    PictureResponse(const QString &source, const QSize &requestedSize, QThreadPool *decoders,
                    const QPointer<PictureProgress> &progress)
        : m_requestedSize(requestedSize)
        , m_decoders(decoders)
    {
        const QUrl url(source);
        const QString scheme = url.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            fetch(url, source, progress);
        else if (scheme == QLatin1String("qrc"))
            startDecoding(QByteArray(), QLatin1Char(':') + url.path());
        else
            startDecoding(QByteArray(), url.isLocalFile() ? url.toLocalFile() : source);
    }

    QQuickTextureFactory *textureFactory() const override
    {
        QMutexLocker lock(&m_mutex);
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }

    QString errorString() const override
    {
        QMutexLocker lock(&m_mutex);
        return m_error;
    }

private:
    void fetch(const QUrl &url, const QString &source, const QPointer<PictureProgress> &progress)
    {
        auto *manager = new QNetworkAccessManager(this);
        manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkRequest request(url);
        request.setTransferTimeout(fetchTimeoutMs);
        BoundedReply::prepare(&request);
        QNetworkReply *reply = manager->get(request);
        new BoundedReply(reply, BoundedReply::maxPictureBytes, "maxPictureBytes", BoundedReply::maxPictureMs,
                         "maxPictureMs");
        if (progress) {
            PictureProgress *told = progress;
            connect(reply, &QNetworkReply::downloadProgress, this,
                    [told, source](qint64 received, qint64 total) { told->tell(source, received, total); });
        }
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            reply->deleteLater();
            BoundedReply *bounded = BoundedReply::of(reply);
            bounded->drain();
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (bounded->refused() || reply->error() != QNetworkReply::NoError || status >= 300) {
                finish(QImage(), bounded->refused() ? bounded->errorString() : reply->errorString());
                return;
            }
            startDecoding(bounded->body(), QString());
        });
    }

    // From the bytes, or from the file when there are none.
    void startDecoding(const QByteArray &bytes, const QString &path)
    {
        m_decoders->start([this, bytes, path] {
            QString error;
            QImage image;
            if (path.isEmpty()) {
                QBuffer buffer;
                buffer.setData(bytes);
                image = BoundedImageProvider::decode(&buffer, m_requestedSize, &error);
            } else {
                QFile file(path);
                image = file.open(QIODevice::ReadOnly) ? BoundedImageProvider::decode(&file, m_requestedSize, &error)
                                                       : QImage();
                if (!file.isOpen())
                    error = file.errorString();
            }
            finish(image, error);
        });
    }

    void finish(const QImage &image, const QString &error)
    {
        {
            QMutexLocker lock(&m_mutex);
            m_image = image;
            m_error = error;
        }
        emit finished();
    }

    const QSize    m_requestedSize;
    QThreadPool   *m_decoders;
    mutable QMutex m_mutex;
    QImage         m_image;
    QString        m_error;
};

}

BoundedImageProvider::BoundedImageProvider(PictureProgress *progress)
    : m_progress(progress)
{
    m_decoders.setMaxThreadCount(1);
}

BoundedImageProvider::~BoundedImageProvider()
{
    // Responses hand their pictures over from the pool: none may be left running.
    m_decoders.waitForDone();
}

QQuickImageResponse *BoundedImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    return new PictureResponse(QUrl::fromPercentEncoding(id.toUtf8()), requestedSize, &m_decoders, m_progress);
}

QImage BoundedImageProvider::decode(QIODevice *device, const QSize &requestedSize, QString *error)
{
    QImageReader reader(device);
    const QSize declared = reader.size();
    if (!declared.isValid()) {
        *error = reader.errorString();
        qCWarning(lcPicture) << "decode unreadable picture:" << *error;
        return QImage();
    }
    // Covers the size asked for, as the items crop it; never enlarged.
    QSize scaled;
    if (requestedSize.isValid() && !requestedSize.isEmpty()) {
        scaled = declared.scaled(requestedSize, Qt::KeepAspectRatioByExpanding);
        if (scaled.width() >= declared.width())
            scaled = QSize();
    }
    if (heldPixels(reader, declared, scaled) > maxPicturePixels) {
        *error = QStringLiteral("The picture declares more than %1 pixels").arg(maxPicturePixels);
        qCWarning(lcPicture) << "decode picture of" << declared << "passes maxPicturePixels of" << maxPicturePixels << ", refused";
        return QImage();
    }
    if (scaled.isValid())
        reader.setScaledSize(scaled);
    QImage image;
    if (!reader.read(&image)) {
        *error = reader.errorString();
        qCWarning(lcPicture) << "decode picture unreadable:" << *error;
    }
    return image;
}

qint64 BoundedImageProvider::heldPixels(QImageReader &reader, const QSize &declared, const QSize &scaled)
{
    // A JPEG reader decodes at 1/2, 1/4 or 1/8 of the declared size, the
    // smallest that still covers the size asked for. Other readers (PNG
    // among them) work through every declared pixel, even to scale.
    int part = 1;
    if (scaled.isValid() && reader.format() == "jpeg") {
        while (part < 8 && declared.width() / (part * 2) >= scaled.width()
               && declared.height() / (part * 2) >= scaled.height())
            part *= 2;
    }
    return qint64((declared.width() + part - 1) / part) * ((declared.height() + part - 1) / part);
}
