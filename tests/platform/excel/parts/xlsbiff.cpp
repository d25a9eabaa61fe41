/*
 * Builds an .xls file byte by byte, without a spreadsheet library, as input for the tests. The
 * workbook stream comes first: a globals part and then one sheet, both of them chains of records.
 * The stream is padded to whole sectors and wrapped in a compound file with one FAT sector and one
 * directory sector. The order matters, because the globals hold the byte offset of the sheet, and
 * the FAT and the directory depend on the length of the finished stream.
 */
#include "xlsbiff.h"

#include <QDataStream>
#include <QFile>

namespace XlsBiff {
namespace {

const quint32 endOfChain = 0xFFFFFFFE;
const quint32 freeSector = 0xFFFFFFFF;
const quint32 fatSector = 0xFFFFFFFD;
const int sectorSize = 512;

// The length field has 16 bits, so a body must stay under 65,536 bytes.
QByteArray record(quint16 type, const QByteArray &body)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s << type << quint16(body.size());
    out.append(body);
    return out;
}

// The type of each argument sets how many bytes it takes, so the casts at the calls are part of
// the file layout: quint16(1) gives 01 00, quint32(1) gives 01 00 00 00.
template<typename... T>
QByteArray le(T... values)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    (s << ... << values);
    return out;
}

QByteArray utf16(const QString &text)
{
    QByteArray out;
    for (const QChar c : text)
        out += le(quint16(c.unicode()));
    return out;
}

// XLUnicodeString with 16-bit characters.
QByteArray unicodeString(const QString &text, bool shortLength)
{
    return (shortLength ? le(quint8(text.size())) : le(quint16(text.size()))) + le(quint8(1)) + utf16(text);
}

QByteArray bof(quint16 kind)
{
    return record(0x0809, le(quint16(0x0600), kind, quint16(0x0DBB), quint16(0x07CC), quint32(0), quint32(6)));
}

} // namespace

bool write(const QString &path, const QString &sheetName, const QVector<QVector<QVariant>> &rows,
           quint32 declaredRows, quint16 declaredColumns)
{
    quint16 columns = 0;
    for (const auto &row : rows)
        columns = qMax(columns, quint16(row.size()));

    QByteArray sheet = bof(0x0010);
    sheet += record(0x0200, le(quint32(0), declaredRows ? declaredRows : quint32(rows.size()), quint16(0),
                               declaredColumns ? declaredColumns : columns, quint16(0)));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c) {
            // An invalid QVariant matches no branch, so no record is written for it. The 15 in the
            // cell records is the index of the last of the sixteen format records in the globals.
            const QVariant &v = rows.at(r).at(c);
            if (v.type() == QVariant::String)
                sheet += record(0x0204, le(quint16(r), quint16(c), quint16(15)) + unicodeString(v.toString(), false));
            else if (v.type() == QVariant::Bool)
                sheet += record(0x0205, le(quint16(r), quint16(c), quint16(15), quint8(v.toBool()), quint8(0)));
            else if (v.isValid())
                sheet += record(0x0203, le(quint16(r), quint16(c), quint16(15), v.toDouble()));
        }
    }
    sheet += record(0x000A, {});

    QByteArray globals = bof(0x0005) + record(0x0042, le(quint16(1200))) + record(0x0022, le(quint16(0)));
    for (int i = 0; i < 4; ++i)   // fonts 0-3 (index 4 does not exist in BIFF)
        globals += record(0x0031, le(quint16(200), quint16(0), quint16(0x7FFF), quint16(400), quint16(0),
                                     quint8(0), quint8(0), quint8(0), quint8(0)) + unicodeString("Arial", true));
    for (int i = 0; i < 16; ++i)  // the built-in cell formats, all "General"
        globals += record(0x00E0, le(quint16(0), quint16(0), quint16(i < 15 ? 0xFFF5 : 0x0001), quint16(0x20),
                                     quint16(0), quint32(0), quint32(0), quint16(0x20C0)));
    // A filler record keeps the stream above the mini-stream cut-off of 4096 bytes.
    globals += record(0x00E1, QByteArray(4200, '\0'));
    const QByteArray sheetEntry = le(quint16(0)) + unicodeString(sheetName, true);
    const int boundSheetSize = 4 + 4 + sheetEntry.size();
    const int eofSize = 4;
    // The offset must be known before the record that holds it is written, so the sizes still to
    // come are added by hand. For "Sheet1" the entry takes 16 bytes and its record 24, so the
    // sheet starts 28 bytes after the present end of the globals.
    const quint32 sheetOffset = quint32(globals.size() + boundSheetSize + eofSize);
    globals += record(0x0085, le(sheetOffset) + sheetEntry) + record(0x000A, {});
    QByteArray stream = globals + sheet;

    // Rounds up: 5,000 bytes need 10 sectors, and 120 zero bytes fill the last one.
    const int streamSectors = (stream.size() + sectorSize - 1) / sectorSize;
    stream.append(QByteArray(streamSectors * sectorSize - stream.size(), '\0'));

    // Sector 0: the FAT; sector 1: the directory; then the stream.
    QByteArray fat = le(fatSector, endOfChain);
    // FAT entry 2 + i names the following sector, 3 + i, until the last one ends the chain. The
    // single FAT sector has 128 entries, two of them taken, so the stream may fill at most 126
    // sectors.
    for (int i = 0; i < streamSectors; ++i)
        fat += le(i + 1 < streamSectors ? quint32(3 + i) : endOfChain);
    while (fat.size() < sectorSize)
        fat += le(freeSector);

    const auto entry = [](const QString &name, quint8 type, quint32 child, quint32 start, quint32 size) {
        QByteArray e = utf16(name);
        e.append(QByteArray(64 - e.size(), '\0'));
        // The name length is in bytes and counts the terminator: "Workbook" gives 18. An entry
        // comes to 128 bytes.
        e += le(quint16((name.size() + 1) * 2), type, quint8(1), quint32(0xFFFFFFFF), quint32(0xFFFFFFFF), child);
        e.append(QByteArray(16 + 4 + 8 + 8, '\0'));
        e += le(start, size, quint32(0));
        return e;
    };
    // The root's child is entry 1, the stream, which starts at sector 2. Its size is the one
    // before padding.
    QByteArray directory = entry(QStringLiteral("Root Entry"), 5, 1, endOfChain, 0)
                           + entry(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, 2, quint32(globals.size() + sheet.size()));
    directory.append(QByteArray(sectorSize - directory.size(), '\0'));

    QByteArray header = QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(16, '\0')
                        + le(quint16(0x3E), quint16(3), quint16(0xFFFE), quint16(9), quint16(6))
                        + QByteArray(6, '\0') + le(quint32(0), quint32(1), quint32(1), quint32(0), quint32(4096),
                                                   endOfChain, quint32(0), endOfChain, quint32(0));
    // The fixed fields end at byte 76. The list of FAT sectors follows, and its first item is
    // sector 0.
    header += le(quint32(0));
    while (header.size() < sectorSize)
        header += le(freeSector);

    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header + fat + directory + stream) > 0;
}

} // namespace XlsBiff
