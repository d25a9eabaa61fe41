#include "decodercost.h"

#include <QByteArrayList>
#include <QIODevice>
#include <QPoint>
#include <QVector>

namespace {

// A camera's JPEG has a dozen segments before its first scan (EXIF, the
// parts of a colour profile, tables); a thousand is far past any real one and
// keeps the walk to them a few thousand small reads.
constexpr int maxJpegSegments = 1000;

// n bytes of device from at, the device's place left as it was (the reader
// goes on from there).
QByteArray bytesAt(QIODevice *device, qint64 at, int n)
{
    const qint64 place = device->pos();
    QByteArray bytes;
    if (!device->isSequential() && device->seek(at))
        bytes = device->read(n);
    device->seek(place);
    return bytes;
}

// The bytes libjpeg keeps to decode a JPEG of the declared size, beyond its
// output: none when its one scan holds every component, which it decodes as
// it comes; else the coefficients of every block of every component, 64 of 2
// bytes each (progressive, or components in scans of their own). Reads the
// segments from start to the first scan; a head it cannot follow is charged
// as four full components.
qint64 jpegCoefficientBytes(QIODevice *device, qint64 start, const QSize &declared)
{
    QVector<QPoint> sampling{{1, 1}, {1, 1}, {1, 1}, {1, 1}};
    bool progressive = false;
    bool framed = false;
    bool whole = true;
    const qint64 place = device->pos();
    qint64 at = start + 2;
    if (!device->isSequential() && device->seek(start) && device->read(2) == "\xFF\xD8") {
        for (int segment = 0; segment < maxJpegSegments; ++segment) {
            if (!device->seek(at))
                break;
            const QByteArray head = device->read(4);
            const uchar marker = head.size() == 4 ? uchar(head.at(1)) : 0;
            if (head.size() < 4 || uchar(head.at(0)) != 0xFF || marker == 0xD9)
                break;
            // Fill bytes, and markers that stand alone.
            if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
                at += marker == 0xFF ? 1 : 2;
                continue;
            }
            const int length = (uchar(head.at(2)) << 8) | uchar(head.at(3));
            const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame || marker == 0xDA) {
                const QByteArray body = device->read(length - 2);
                if (frame && body.size() >= 6 && body.size() >= 6 + 3 * uchar(body.at(5))) {
                    sampling.clear();
                    for (int c = 0; c < uchar(body.at(5)); ++c) {
                        const uchar factors = uchar(body.at(6 + 3 * c + 1));
                        sampling.append({qMax(1, factors >> 4), qMax(1, factors & 15)});
                    }
                    progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
                    framed = !sampling.isEmpty();
                } else if (marker == 0xDA && framed && !body.isEmpty()) {
                    whole = progressive || uchar(body.at(0)) < sampling.size();
                    break;
                }
            }
            at += 2 + length;
        }
    }
    device->seek(place);
    if (!whole)
        return 0;
    int hMax = 1, vMax = 1;
    for (const QPoint &factors : qAsConst(sampling)) {
        hMax = qMax(hMax, factors.x());
        vMax = qMax(vMax, factors.y());
    }
    const auto blocks = [](qint64 pixels, int factor, int most) {
        const qint64 samples = (pixels * factor + most - 1) / most;
        const qint64 count = (samples + 7) / 8;
        return (count + factor - 1) / factor * factor;
    };
    qint64 bytes = 0;
    for (const QPoint &factors : qAsConst(sampling))
        bytes += blocks(declared.width(), factors.x(), hMax) * blocks(declared.height(), factors.y(), vMax) * 64 * 2;
    return bytes;
}

}

qint64 DecoderCost::heldBytes(const QByteArray &format, QIODevice *device, qint64 start, const QSize &declared,
                              const QSize &scaled)
{
    const auto pixels = [](const QSize &size) { return qint64(size.width()) * size.height(); };
    // The copy at the size asked for, made from what the decoder gave.
    const qint64 copy = scaled.isValid() ? pixels(scaled) * 4 : 0;
    if (format == "jpeg") {
        // Decoded at 1/2, 1/4 or 1/8 of the declared size, the smallest that
        // still covers the size asked for.
        int part = 1;
        while (scaled.isValid() && part < 8 && declared.width() / (part * 2) >= scaled.width()
               && declared.height() / (part * 2) >= scaled.height())
            part *= 2;
        const QSize output((declared.width() + part - 1) / part, (declared.height() + part - 1) / part);
        return jpegCoefficientBytes(device, start, declared) + pixels(output) * 4 + copy;
    }
    if (format == "png") {
        // 16 bits a sample come out as 8 bytes a pixel.
        const QByteArray depth = bytesAt(device, start + 24, 1);
        return pixels(declared) * (depth.isEmpty() || uchar(depth.at(0)) == 16 ? 8 : 4) + copy;
    }
    // The frame and the screen behind it, both whole.
    if (format == "gif")
        return pixels(declared) * 8 + copy;
    static const QByteArrayList wholeAtFour{"bmp", "ppm", "pgm", "pbm", "xbm", "xpm"};
    if (wholeAtFour.contains(format))
        return pixels(declared) * 4 + copy;
    return -1;
}
