/*
 * Decodes outside pictures under a memory bound. requestImageResponse turns an id back into its
 * source and starts a response that loads it and reports download progress. The response's decode
 * passes the device to the static BoundedImageProvider::decode, which reads the size, has the cost
 * worked out and only then touches the pixels. The responses share the provider's one-thread pool,
 * which the destructor drains before the members go.
 */
#include "boundedimageprovider.h"

#include "decodercost.h"
#include "outsidepictureresponse.h"
#include "pictureprogress.h"

#include <QImageReader>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QUrl>

Q_LOGGING_CATEGORY(lcPicture, "movra.picture")

const QString BoundedImageProvider::providerId = QStringLiteral("picture");

namespace {

// One picture's way, at the size the item asks for.
class PictureResponse : public OutsidePictureResponse
{
public:
    PictureResponse(const QString &source, const QSize &requestedSize, QThreadPool *decoders,
                    const QPointer<PictureProgress> &progress)
        : OutsidePictureResponse(requestedSize, decoders)
    {
        // QFile opens resources by a leading colon, so "qrc:/ui/a.png" becomes ":/ui/a.png". A
        // bare path has no scheme and goes on as it came.
        const QUrl url(source);
        const QString path = url.scheme().toLower() == QLatin1String("qrc") ? QLatin1Char(':') + url.path()
                             : url.isLocalFile()                             ? url.toLocalFile()
                                                                             : source;
        QNetworkReply *reply = load(url, path);
        if (reply && progress) {
            PictureProgress *told = progress;
            connect(reply, &QNetworkReply::downloadProgress, this,
                    [told, source](qint64 received, qint64 total) { told->tell(source, received, total); });
        }
    }

private:
    QImage decode(QIODevice *device, bool, QString *error) override
    {
        return BoundedImageProvider::decode(device, m_requestedSize, error);
    }
};

}

BoundedImageProvider::BoundedImageProvider(PictureProgress *progress)
    : m_progress(progress)
{
    // With one thread, two large decodes never add up their memory, so maxHeldBytes bounds the
    // pool and not just one picture.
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
    // Reading the head can move the device on, so the place where the picture begins is kept for
    // heldBytes.
    const qint64 start = device->pos();
    QImageReader reader(device);
    // Asked first: once the head is read, some readers no longer tell.
    const QByteArray format = reader.format();
    const QSize declared = reader.size();
    if (!declared.isValid()) {
        *error = reader.errorString();
        qCWarning(lcPicture) << "decode unreadable picture:" << *error;
        return QImage();
    }
    // Covers the size asked for, as the items crop it; never enlarged.
    QSize scaled;
    if (requestedSize.isValid() && !requestedSize.isEmpty()) {
        // A 4000x2000 picture asked for at 200x200 becomes 400x200: the shorter side fits and the
        // longer one is left for cropping.
        scaled = declared.scaled(requestedSize, Qt::KeepAspectRatioByExpanding);
        // The ratio is kept, so comparing widths is enough. A 100x100 picture asked for at 200x200
        // gets an invalid size here, which later skips setScaledSize.
        if (scaled.width() >= declared.width())
            scaled = QSize();
    }
    const qint64 held = DecoderCost::heldBytes(format, device, start, declared, scaled);
    // A negative cost is refused just like one that is too high.
    if (held < 0 || held > maxHeldBytes) {
        *error = QStringLiteral("Decoding the picture would hold more than %1 bytes").arg(maxHeldBytes);
        qCWarning(lcPicture) << "decode" << format << "picture of" << declared << "passes maxHeldBytes of"
                             << maxHeldBytes << ", refused";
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
