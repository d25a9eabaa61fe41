/*
 * Reads and writes PNG pictures through libpng, one row per call, with a QIODevice as source or
 * target. A constructor creates libpng's structures and has start() handle the picture's head and
 * set the conversion to or from 32-bit pixels; each later call passes one row. A fault in libpng
 * ends in noteError(), which keeps the message and jumps back, so that the call returns false.
 * From then on valid stays false and libpng is called only to free its structures.
 */
#include "pngrows.h"

#include <QIODevice>
#include <QtEndian>

#include <csetjmp>
#include <png.h>

// libpng reports a fault by a long jump back to the setjmp() of the call
// that made it: the functions below that call it hold no object that needs
// its destructor between the two.

namespace {

// The error pointer is the error member of the Private that owns png. libpng requires that this
// function does not return, hence the jump.
void noteError(png_structp png, png_const_charp message)
{
    *static_cast<QString *>(png_get_error_ptr(png)) = QString::fromLatin1(message);
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp)
{
}

void readFrom(png_structp png, png_bytep data, png_size_t length)
{
    auto *device = static_cast<QIODevice *>(png_get_io_ptr(png));
    // Fewer bytes than asked for count as a fault; png_error() does not come back.
    if (device->read(reinterpret_cast<char *>(data), qint64(length)) != qint64(length))
        png_error(png, "The picture ends early");
}

void writeTo(png_structp png, png_bytep data, png_size_t length)
{
    auto *device = static_cast<QIODevice *>(png_get_io_ptr(png));
    if (device->write(reinterpret_cast<const char *>(data), qint64(length)) != qint64(length))
        png_error(png, "The picture could not be written");
}

// Handed to libpng because without a flush function it would use its own, which expects a C FILE.
void flushNothing(png_structp)
{
}

// 32-bit pixels in QImage's ARGB32 order, whatever the machine's byte order.
void toArgb32Layout(png_structp png, bool filler)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // PNG stores R, G, B, A. A little-endian ARGB32 pixel lies in memory as B, G, R, A, so red and
    // blue change places and the filler comes last.
    png_set_bgr(png);
    if (filler)
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
#else
    // A big-endian pixel lies as A, R, G, B, so alpha or the filler comes first.
    png_set_swap_alpha(png);
    if (filler)
        png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
#endif
}

}

struct PngRowReader::Private
{
    // Null until created, which tells the destructor what there is to free.
    png_structp png  = nullptr;
    png_infop   info = nullptr;
    QString     error;
    QSize       size;
    bool        alpha = false;
    bool        valid = false;

    bool start(QIODevice *device)
    {
        // setjmp() gives 0 when called and a nonzero value when a fault jumps back here. png and
        // info must exist by now.
        if (setjmp(png_jmpbuf(png)))
            return false;
        png_set_read_fn(png, device, readFrom);
        png_read_info(png, info);
        if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
            error = QStringLiteral("The picture is interlaced");
            return false;
        }
        const int type = png_get_color_type(png, info);
        // A palette or a single colour may carry transparency in a tRNS chunk, without an alpha
        // bit in the type. png_set_expand() makes an alpha channel of it, so no filler may be
        // added then.
        alpha = (type & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        toArgb32Layout(png, !alpha);
        // Must follow the conversions: only then does png_get_rowbytes() tell the size of the
        // converted row.
        png_read_update_info(png, info);
        size = QSize(int(png_get_image_width(png, info)), int(png_get_image_height(png, info)));
        // Callers give readRow() width * 4 bytes, 400 for a width of 100; a longer row would be
        // written past their buffer.
        if (png_get_rowbytes(png, info) != png_size_t(size.width()) * 4) {
            error = QStringLiteral("The picture's rows are not of 32-bit pixels");
            return false;
        }
        return true;
    }

    bool read(uchar *line)
    {
        // Set anew for each row, since the jump target of start() ended when that function
        // returned.
        if (setjmp(png_jmpbuf(png)))
            return false;
        png_read_row(png, line, nullptr);
        return true;
    }
};

PngRowReader::PngRowReader(QIODevice *device)
    : d(new Private)
{
    png_byte signature[8];
    // peek() leaves the bytes in the device: libpng reads the signature itself, and after a
    // refusal here another reader finds the picture's beginning.
    if (device->peek(reinterpret_cast<char *>(signature), 8) != 8 || png_sig_cmp(signature, 0, 8) != 0) {
        d->error = QStringLiteral("Not a PNG picture");
        return;
    }
    d->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d->error, noteError, ignoreWarning);
    d->info = d->png ? png_create_info_struct(d->png) : nullptr;
    d->valid = d->info && d->start(device);
}

PngRowReader::~PngRowReader()
{
    if (d->png)
        png_destroy_read_struct(&d->png, d->info ? &d->info : nullptr, nullptr);
}

bool PngRowReader::isValid() const
{
    return d->valid;
}

QSize PngRowReader::size() const
{
    return d->size;
}

bool PngRowReader::hasAlpha() const
{
    return d->alpha;
}

QString PngRowReader::errorString() const
{
    return d->error;
}

bool PngRowReader::readRow(uchar *line)
{
    // After a fault no more rows are read. Rows are not counted here: the caller stops after
    // size().height().
    d->valid = d->valid && d->read(line);
    return d->valid;
}

struct PngRowWriter::Private
{
    png_structp png  = nullptr;
    png_infop   info = nullptr;
    QString     error;
    bool        valid = false;

    bool start(QIODevice *device, const QSize &size, bool alpha)
    {
        if (setjmp(png_jmpbuf(png)))
            return false;
        png_set_write_fn(png, device, writeTo, flushNothing);
        png_set_IHDR(png, info, png_uint_32(size.width()), png_uint_32(size.height()), 8,
                     alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // The header goes out before the layout is set, because png_set_filler() depends on the
        // colour type that libpng notes while writing it.
        png_write_info(png, info);
        // On writing, the filler byte is dropped.
        toArgb32Layout(png, !alpha);
        return true;
    }

    bool write(const uchar *line)
    {
        if (setjmp(png_jmpbuf(png)))
            return false;
        png_write_row(png, line);
        return true;
    }

    bool end()
    {
        if (setjmp(png_jmpbuf(png)))
            return false;
        // Writes the closing chunk, without which the PNG is incomplete.
        png_write_end(png, info);
        return true;
    }
};

PngRowWriter::PngRowWriter(QIODevice *device, const QSize &size, bool alpha)
    : d(new Private)
{
    d->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &d->error, noteError, ignoreWarning);
    d->info = d->png ? png_create_info_struct(d->png) : nullptr;
    // A failure here shows as false from the first writeRow().
    d->valid = d->info && d->start(device, size, alpha);
}

PngRowWriter::~PngRowWriter()
{
    if (d->png)
        png_destroy_write_struct(&d->png, d->info ? &d->info : nullptr);
}

bool PngRowWriter::writeRow(const uchar *line)
{
    d->valid = d->valid && d->write(line);
    return d->valid;
}

bool PngRowWriter::finish()
{
    // False also when an earlier row failed, so a caller may check this result alone.
    d->valid = d->valid && d->end();
    return d->valid;
}
