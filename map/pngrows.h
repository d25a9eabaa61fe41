#pragma once

#include <QSize>
#include <QString>

#include <memory>

class QIODevice;

// PNG pictures a row at a time, so that a map of 16384 x 16384 costs a few
// rows of memory instead of a gigabyte. Rows are 32-bit pixels laid out as
// QImage::Format_ARGB32 (alpha 255 where the picture has none). Any thread;
// one object per thread.

// Reads the picture in device. Not valid when device holds no PNG, or an
// interlaced one (its rows come in seven passes over the whole picture):
// callers read those whole with QImageReader.
class PngRowReader
{
public:
    explicit PngRowReader(QIODevice *device);
    ~PngRowReader();

    bool    isValid() const;
    QSize   size() const;
    bool    hasAlpha() const;
    QString errorString() const;

    // The next row into line (size().width() * 4 bytes); false once the
    // picture turns out corrupt.
    bool readRow(uchar *line);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Writes a PNG of size into device, RGB or RGBA, row after row; finish()
// after the last.
class PngRowWriter
{
public:
    PngRowWriter(QIODevice *device, const QSize &size, bool alpha);
    ~PngRowWriter();

    bool writeRow(const uchar *line);
    bool finish();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
