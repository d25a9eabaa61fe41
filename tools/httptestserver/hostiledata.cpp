/*
 * Builds small inputs that decode to far larger data, and reads how much memory the process took
 * at its peak. deflateZeros() makes the compressed zeros for both gzip and PNG, chunk() frames the
 * PNG parts, and the JPEG is assembled by hand from segments without an encoder. The peak is a
 * counter the kernel keeps, so reset it before the work and read it afterwards.
 */
#include "hostiledata.h"

#include <QFile>
#include <QtEndian>

#include <zlib.h>

namespace {

// count zero bytes through deflate; windowBits 31 makes gzip, 15 zlib.
QByteArray deflateZeros(qint64 count, int windowBits)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY);
    // One block of zeros is fed again and again, so memory does not grow with count. 2.5 MiB goes
    // in as 1, 1 and 0.5 MiB, the last with Z_FINISH; a count of 0 still makes one pass and gives
    // a complete empty stream.
    const QByteArray zeros(1024 * 1024, '\0');
    QByteArray out;
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    int flush = Z_NO_FLUSH;
    do {
        const qint64 take = qMin<qint64>(count, zeros.size());
        count -= take;
        flush = count == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        stream.avail_in = uInt(take);
        // A full buffer may mean that deflate has more to give, so it is called again until space
        // is left over.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
            stream.avail_out = uInt(buffer.size());
            deflate(&stream, flush);
            out.append(buffer.constData(), buffer.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    return out;
}

QByteArray chunk(const char *type, const QByteArray &data)
{
    QByteArray out(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(data.size()), out.data());
    // The checksum covers type and data but not the length, which counts the data alone.
    const QByteArray typed = QByteArray(type) + data;
    QByteArray crc(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))),
                          crc.data());
    return out + typed + crc;
}

}

QByteArray HostileData::gzipBomb(qint64 inflatedBytes)
{
    return deflateZeros(inflatedBytes, 31);
}

QByteArray HostileData::pngBomb(int width, int height)
{
    // Bytes 10 to 12 stay zero: standard compression and filtering, no interlacing. The pixel size
    // below is worked out in 64 bits because 30000 x 30000 already needs 3,600,030,000 bytes, too
    // many for an int.
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), header.data());
    qToBigEndian<quint32>(quint32(height), header.data() + 4);
    header[8] = 8;  // bits per sample
    header[9] = 6;  // RGBA
    // Each row: filter byte 0, then zero pixels.
    const QByteArray pixels = deflateZeros(qint64(height) * (1 + qint64(width) * 4), 15);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", pixels) + chunk("IEND", {});
}

QByteArray HostileData::jpegBomb(int width, int height, JpegScans scans)
{
    const auto segment = [](quint8 marker, const QByteArray &data) {
        QByteArray out("\xFF", 1);
        out += char(marker);
        // The length counts its own two bytes but not the marker: 65 bytes of quantisers give 67.
        QByteArray length(2, Qt::Uninitialized);
        qToBigEndian<quint16>(quint16(data.size() + 2), length.data());
        return out + length + data;
    };
    // Every quantiser 1; each Huffman table one code of one bit: DC difference
    // 0, end of block. The data's zero bits are then blocks of zeros.
    const QByteArray quantisers = QByteArray(1, '\0') + QByteArray(64, '\1');
    QByteArray oneCode(16, '\0');
    oneCode[0] = 1;
    QByteArray frame(6, Qt::Uninitialized);
    frame[0] = 8;
    qToBigEndian<quint16>(quint16(height), frame.data() + 1);
    qToBigEndian<quint16>(quint16(width), frame.data() + 3);
    frame[5] = 3;
    for (char id = 1; id <= 3; ++id)
        frame += QByteArray(1, id) + "\x11" + QByteArray(1, '\0');
    // 512 zero bits, whatever size the frame declares. A sequential block uses two of them, a
    // block of the progressive DC scan one.
    const QByteArray data(64, '\0');
    QByteArray jpeg = QByteArray("\xFF\xD8", 2) + segment(0xDB, quantisers)
        + segment(scans == JpegScans::Progressive ? 0xC2 : 0xC0, frame)
        + segment(0xC4, QByteArray(1, '\x00') + oneCode + QByteArray(1, '\0'))
        + segment(0xC4, QByteArray(1, '\x10') + oneCode + QByteArray(1, '\0'));
    // Components, then spectral start and end, then approximation bits.
    if (scans == JpegScans::Progressive) {
        // The explicit sizes keep the zero bytes, at which a plain literal would end. This scan
        // covers coefficient 0 only; the sequential ones run from 0 to 0x3F, that is 63.
        jpeg += segment(0xDA, QByteArray("\x03\x01\x00\x02\x00\x03\x00\x00\x00\x00", 10)) + data;
    } else if (scans == JpegScans::Separate) {
        for (char id = 1; id <= 3; ++id)
            jpeg += segment(0xDA, QByteArray("\x01", 1) + QByteArray(1, id) + QByteArray("\x00\x00\x3F\x00", 4)) + data;
    } else {
        jpeg += segment(0xDA, QByteArray("\x03\x01\x00\x02\x00\x03\x00\x00\x3F\x00", 10)) + data;
    }
    return jpeg + QByteArray("\xFF\xD9", 2);
}

void HostileData::resetPeakResident()
{
    // Writing 5 lowers the recorded peak to the present resident size. If the file can't be
    // opened, the old peak stands.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

double HostileData::peakResidentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The kernel reports kB: "VmHWM: 20480 kB" gives 20. A result of 0 means that no figure was
    // found.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}
