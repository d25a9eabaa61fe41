#pragma once

#include <QPointer>
#include <QImageReader>
#include <QQuickAsyncImageProvider>
#include <QThreadPool>

class PictureProgress;

// Pictures that come from outside, robots' faces above all, for Image items
// as "image://picture/" + the percent-encoded local path, qrc: or http(s) URL. The
// declared dimensions are read before anything is decoded and a picture past
// maxPicturePixels where it would be decoded whole is refused (the item shows
// its Error status); the rest is decoded at the size asked for (sourceSize),
// one at a time, on a thread of its own: never on the GUI thread. Remote
// pictures are fetched whole, up to the bound on picture bytes, on the image
// loader's thread; how far they have come is told to progress.
class BoundedImageProvider : public QQuickAsyncImageProvider
{
public:
    static const QString providerId;

    // More than any camera a robot carries (a 16 MP photo fits) and, decoded
    // whole at 4 bytes a pixel, 64 MB: a PNG is decoded whole before it is
    // scaled, and one decode at a time keeps the window within 100 MB of
    // outside pictures.
    static constexpr qint64 maxPicturePixels = 4096 * 4096;

    explicit BoundedImageProvider(PictureProgress *progress = nullptr);
    ~BoundedImageProvider() override;

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    // The picture in device at the size asked for (an invalid size: its own),
    // or a null image and why in *error when it is unreadable or declares more
    // than maxPicturePixels. Reads only the head before deciding.
    static QImage decode(QIODevice *device, const QSize &requestedSize, QString *error);

    // The pixels reader works through to decode a picture of the declared
    // size at scaled (invalid: its own size). A JPEG decoder that scales while
    // it reads holds a fraction of them, so a camera's large photo shown small
    // fits.
    static qint64 heldPixels(QImageReader &reader, const QSize &declared, const QSize &scaled);

private:
    QThreadPool               m_decoders;
    QPointer<PictureProgress> m_progress;
};
