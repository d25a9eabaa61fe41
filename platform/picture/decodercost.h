#pragma once

#include <QByteArray>
#include <QSize>

class QIODevice;

// What decoding a picture from outside costs, read from its head before any
// pixel is decoded.
namespace DecoderCost {

// A picture of 4096 x 4096, more than any camera a robot carries (a 16 MP
// photo fits), decoded whole at 4 bytes a pixel: one decode at a time keeps
// the window within 100 MB of outside pictures.
constexpr qint64 maxHeldBytes = qint64(4096) * 4096 * 4;

// The bytes the decoder of format holds to decode a picture of the declared
// size at scaled (invalid: its own size); device holds the picture from start
// on, for what the reader does not tell. Each format is charged what its
// decoder keeps: a JPEG read in one scan is decoded at 1/2, 1/4 or 1/8 as it
// comes, so a camera's large photo shown small fits, while one whose scans
// come apart (progressive) keeps the coefficients of every declared pixel; a
// PNG or GIF is decoded whole. -1 for any other format, whose cost is not
// known here (an icon's declared size does not bound the PNG it may hold).
qint64 heldBytes(const QByteArray &format, QIODevice *device, qint64 start, const QSize &declared,
                 const QSize &scaled);

}
