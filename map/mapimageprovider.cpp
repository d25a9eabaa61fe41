#include "mapimageprovider.h"

#include "decodercost.h"
#include "mapconfig.h"
#include "outsidepictureresponse.h"
#include "pngrows.h"

#include <QImageReader>
#include <QLoggingCategory>
#include <QUrl>

#include <vector>

Q_LOGGING_CATEGORY(lcMapImage, "movra.mapimage")

const QString MapImageProvider::providerId = QStringLiteral("mapimage");

namespace {

// Averages every block of the picture's pixels into one pixel of the copy,
// reading one row at a time.
QImage scaledWhileRead(PngRowReader &reader, const QSize &out, const std::atomic<bool> *cancelled)
{
    const int width = reader.size().width();
    const int height = reader.size().height();
    const bool alpha = reader.hasAlpha();
    QImage copy(out, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (copy.isNull())
        return QImage();
    std::vector<int> target(static_cast<size_t>(width));
    std::vector<quint64> perColumn(static_cast<size_t>(out.width()));
    for (int x = 0; x < width; ++x) {
        target[size_t(x)] = int(qint64(x) * out.width() / width);
        ++perColumn[size_t(target[size_t(x)])];
    }
    std::vector<QRgb> line(static_cast<size_t>(width));
    std::vector<quint64> sums(static_cast<size_t>(out.width()) * 4);
    int outRow = 0;
    quint64 rows = 0;
    for (int y = 0; y < height; ++y) {
        if ((cancelled && *cancelled) || !reader.readRow(reinterpret_cast<uchar *>(line.data())))
            return QImage();
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = alpha ? qPremultiply(line[size_t(x)]) : line[size_t(x)];
            quint64 *sum = &sums[size_t(target[size_t(x)]) * 4];
            sum[0] += qRed(pixel);
            sum[1] += qGreen(pixel);
            sum[2] += qBlue(pixel);
            sum[3] += qAlpha(pixel);
        }
        ++rows;
        // The copy is never larger: one input row ends at most one copy row.
        if (outRow < int(qint64(y + 1) * out.height() / height)) {
            auto *dest = reinterpret_cast<QRgb *>(copy.scanLine(outRow));
            for (int x = 0; x < out.width(); ++x) {
                quint64 *sum = &sums[size_t(x) * 4];
                const quint64 n = perColumn[size_t(x)] * rows;
                const auto mean = [n](quint64 s) { return int((s + n / 2) / n); };
                dest[x] = qRgba(mean(sum[0]), mean(sum[1]), mean(sum[2]), alpha ? mean(sum[3]) : 255);
                std::fill(sum, sum + 4, 0);
            }
            rows = 0;
            ++outRow;
        }
    }
    return copy;
}

// One display image's way: its copy, which ends early once cancelled.
class MapImageResponse : public OutsidePictureResponse
{
public:
    MapImageResponse(const QUrl &url, const QSize &requestedSize, QThreadPool *decoders)
        : OutsidePictureResponse(requestedSize, decoders)
    {
        load(url, url.isLocalFile() ? url.toLocalFile() : url.toString());
    }

    // The decode ends at its next row; finished() follows as ever.
    void cancel() override { m_cancelled = true; }

private:
    QImage decode(QIODevice *device, bool fetched, QString *error) override
    {
        return MapImageProvider::copy(device, m_requestedSize, error, &m_cancelled, fetched);
    }

    std::atomic<bool> m_cancelled {false};
};

}

MapImageProvider::MapImageProvider()
{
    m_decoders.setMaxThreadCount(decoderThreads);
}

MapImageProvider::~MapImageProvider()
{
    // Responses take their pictures from the pool: none may be left running.
    m_decoders.waitForDone();
}

QQuickImageResponse *MapImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    return new MapImageResponse(QUrl(QUrl::fromPercentEncoding(id.toUtf8())), requestedSize, &m_decoders);
}

QSize MapImageProvider::copySize(const QSize &picture, const QSize &requested)
{
    QSize bound(maxCopySide, maxCopySide);
    if (requested.width() > 0)
        bound.setWidth(qMin(bound.width(), requested.width()));
    if (requested.height() > 0)
        bound.setHeight(qMin(bound.height(), requested.height()));
    if (picture.width() <= bound.width() && picture.height() <= bound.height())
        return picture;
    return picture.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage MapImageProvider::copy(QIODevice *device, const QSize &requested, QString *error,
                              const std::atomic<bool> *cancelled, bool fetched)
{
    const auto refuse = [error](const QString &why) {
        *error = why;
        qCWarning(lcMapImage) << "copy: display image refused:" << why;
        return QImage();
    };
    PngRowReader rows(device);
    QImageReader whole;
    if (!rows.isValid()) {
        // The PNG reader may have read an interlaced picture's head.
        device->seek(0);
        whole.setDevice(device);
    }
    // Asked first: once the head is read, some readers no longer tell.
    const QByteArray format = rows.isValid() ? QByteArray("png") : whole.format();
    const QSize picture = rows.isValid() ? rows.size() : whole.size();
    if (!picture.isValid())
        return refuse(whole.errorString());
    if (picture.width() > MapConfig::maxSide || picture.height() > MapConfig::maxSide)
        return refuse(QStringLiteral("A side passes maxSide of %1").arg(MapConfig::maxSide));
    if (fetched && !rows.isValid() && qint64(picture.width()) * picture.height() > maxWholePixels)
        return refuse(QStringLiteral("A fetched picture decoded whole passes maxWholePixels of %1").arg(maxWholePixels));
    const QSize size = copySize(picture, requested);
    if (rows.isValid()) {
        const QImage image = scaledWhileRead(rows, size, cancelled);
        if (cancelled && *cancelled)
            return QImage();
        return image.isNull() ? refuse(rows.errorString()) : image;
    }
    // Other formats and interlaced PNGs: JPEGs scale while they decode, the
    // rest are decoded whole first: beside the copy, the decoder may hold
    // what the import let it hold to draw the picture.
    const bool scaled = size != picture;
    const qint64 copyBytes = scaled ? qint64(size.width()) * size.height() * 4 : 0;
    const qint64 held = DecoderCost::heldBytes(format, device, 0, picture, scaled ? size : QSize());
    if (held < 0 || held - copyBytes > MapConfig::maxDecodedWholeBytes)
        return refuse(QStringLiteral("Decoding the picture would hold more than %1 bytes").arg(MapConfig::maxDecodedWholeBytes));
    whole.setScaledSize(size);
    QImage image;
    return whole.read(&image) ? image : refuse(whole.errorString());
}
