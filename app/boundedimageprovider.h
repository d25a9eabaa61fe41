#pragma once

#include "decodercost.h"

#include <QPointer>
#include <QImageReader>
#include <QQuickAsyncImageProvider>
#include <QThreadPool>

class PictureProgress;

// Pictures that come from outside, robots' faces above all, for Image items
// as "image://picture/" + the percent-encoded local path, qrc: or http(s) URL. The
// head is read before anything is decoded, and a picture whose decoder would
// hold more than maxHeldBytes at the size asked for is refused (the item
// shows its Error status); the rest is decoded at that size (sourceSize),
// one at a time, on a thread of its own: never on the GUI thread. Remote
// pictures are fetched whole, up to the bound on picture bytes, on the image
// loader's thread; how far they have come is told to progress.
class BoundedImageProvider : public QQuickAsyncImageProvider
{
public:
    static const QString providerId;

    static constexpr qint64 maxHeldBytes = DecoderCost::maxHeldBytes;

    explicit BoundedImageProvider(PictureProgress *progress = nullptr);
    ~BoundedImageProvider() override;

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    // The picture in device at the size asked for (an invalid size: its own),
    // or a null image and why in *error when it is unreadable or its decoder
    // would hold more than maxHeldBytes. Reads only the head before deciding.
    static QImage decode(QIODevice *device, const QSize &requestedSize, QString *error);

private:
    QThreadPool               m_decoders;
    QPointer<PictureProgress> m_progress;
};
