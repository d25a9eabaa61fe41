#pragma once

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

    // A picture of 4096 x 4096, more than any camera a robot carries (a 16 MP
    // photo fits), decoded whole at 4 bytes a pixel: one decode at a time
    // keeps the window within 100 MB of outside pictures.
    static constexpr qint64 maxHeldBytes = qint64(4096) * 4096 * 4;

    explicit BoundedImageProvider(PictureProgress *progress = nullptr);
    ~BoundedImageProvider() override;

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    // The picture in device at the size asked for (an invalid size: its own),
    // or a null image and why in *error when it is unreadable or its decoder
    // would hold more than maxHeldBytes. Reads only the head before deciding.
    static QImage decode(QIODevice *device, const QSize &requestedSize, QString *error);

    // The bytes the decoder of format holds to decode a picture of the
    // declared size at scaled (invalid: its own size); device holds the
    // picture from start on, for what the reader does not tell. Each format is
    // charged what its decoder keeps: a JPEG read in one scan is decoded at
    // 1/2, 1/4 or 1/8 as it comes, so a camera's large photo shown small fits,
    // while one whose scans come apart (progressive) keeps the coefficients of
    // every declared pixel; a PNG or GIF is decoded whole. -1 for any other
    // format, whose cost is not known here (an icon's declared size does not
    // bound the PNG it may hold).
    static qint64 heldBytes(const QByteArray &format, QIODevice *device, qint64 start, const QSize &declared,
                            const QSize &scaled);

private:
    QThreadPool               m_decoders;
    QPointer<PictureProgress> m_progress;
};
