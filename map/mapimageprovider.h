#pragma once

#include <QImage>
#include <QQuickAsyncImageProvider>
#include <QThreadPool>

#include <atomic>

// The maps' display images for Image items, as "image://mapimage/" + the
// percent-encoded local path, or http(s) URL of a robot's map (fetched up to
// the bound on pictures from outside): a copy no larger than the screen needs
// (maxCopySide, and within the size asked for), decoded on threads of its
// own, never on the GUI thread. A PNG is scaled while it is read, a row at a
// time, so a map of 16384 x 16384 costs the copy and a few rows instead of a
// gigabyte of pixels and a texture no graphics card takes. Items place
// locations and robots by the display image's own size, which the map record
// holds, not by the copy's.
class MapImageProvider : public QQuickAsyncImageProvider
{
public:
    static const QString providerId;

    // The largest texture every graphics card takes, 64 MB at 4 bytes a
    // pixel: sharp on a 4K screen at the fitted size, and a 4000 x 3000 map
    // still shows whole.
    static constexpr int maxCopySide = 4096;
    // Two maps load at once (a list of cards and the view): each holds at
    // most one copy.
    static constexpr int decoderThreads = 2;
    // A fetched picture that is not read a row at a time (other formats,
    // interlaced PNGs) is decoded whole: no more pixels than a full copy, as
    // the bound on pictures from outside held it before.
    static constexpr qint64 maxWholePixels = qint64(maxCopySide) * maxCopySide;

    MapImageProvider();
    ~MapImageProvider() override;

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    // The picture of size picture as the copy shows it: within maxCopySide and
    // within requested where it is given (either side may be), the aspect
    // kept, never enlarged.
    static QSize copySize(const QSize &picture, const QSize &requested);

    // The copy of the picture in an open, seekable device, or a null image
    // and why in *error. A picture with a side past the import's bound is
    // refused unread; a PNG stops between two rows once *cancelled holds (an
    // item that no longer shows it); a fetched picture decoded whole is held
    // to maxWholePixels.
    static QImage copy(QIODevice *device, const QSize &requested, QString *error,
                       const std::atomic<bool> *cancelled = nullptr, bool fetched = false);

private:
    QThreadPool m_decoders;
};
