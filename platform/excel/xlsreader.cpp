/*
 * Reads .xls workbooks along two routes: FreeXL supplies the cell grid, and a record walk over the
 * workbook stream supplies texts that take precedence over it. Opening extracts the stream, checks
 * its declared dimensions, lets FreeXL open the file, then collects formats, date system and sheet
 * offsets from the global records. Reading a sheet first gathers the overriding texts in a table,
 * then places each grid cell, preferring the table's text. The record walks rely on one layout: a
 * two-byte type, a two-byte body length, then the body, all little-endian.
 */
#include "xlsreader.h"

#include "excelnumberformat.h"

#include <QFile>
#include <QHash>
#include <QtEndian>

#include <freexl.h>

XlsReader::XlsReader(const ExcelLimits &limits)
    : m_limits(limits)
{
}

XlsReader::~XlsReader()
{
    // The handle stays null when open() gives up before FreeXL is called.
    if (m_handle)
        freexl_close(m_handle);
}

namespace {

// Ends a sector chain. u32() also returns it for a read past the end of the data, so a truncated
// table stops a chain instead of yielding a sector number.
const quint32 endOfChain = 0xFFFFFFFE;

quint32 u32(const QByteArray &data, qint64 at)
{
    return at + 4 <= data.size() ? qFromLittleEndian<quint32>(data.constData() + at) : endOfChain;
}

quint8 u8(const QByteArray &data, qint64 at)
{
    return at >= 0 && at < data.size() ? quint8(data.at(at)) : 0;
}

quint16 u16(const QByteArray &data, qint64 at)
{
    // A length that lies past the end reads as 0, so a record walk still advances by its four
    // header bytes and terminates.
    return at + 2 <= data.size() ? qFromLittleEndian<quint16>(data.constData() + at) : 0;
}

// Just enough of the OLE compound file format to read one stream: the
// workbook's, whose records declare each sheet's dimensions.
class CompoundFile
{
public:
    bool open(const QString &path)
    {
        m_file.setFileName(path);
        if (!m_file.open(QIODevice::ReadOnly))
            return false;
        m_header = m_file.read(512);
        const quint16 shift = u16(m_header, 0x1E);
        // The header must be complete, and its mini sector shift must be 6, because stream() cuts
        // the mini stream into blocks of 1 << 6 = 64 bytes.
        if (m_header.size() < 512 || (shift != 9 && shift != 12) || u16(m_header, 0x20) != 6)
            return false;
        m_sectorSize = 1 << shift;
        // Rounded up, so that a partial last sector counts: 1300 bytes with 512-byte sectors give
        // (1300 - 512 + 511) / 512 = 2.
        m_sectors = (m_file.size() - 512 + m_sectorSize - 1) / m_sectorSize;
        // The FAT: its sectors are listed in the header, then in a DIFAT chain.
        QList<quint32> fatSectors;
        for (int i = 0; i < 109; ++i)
            fatSectors << u32(m_header, 0x4C + 4 * i);
        quint32 difat = u32(m_header, 0x44);
        // The hop count bounds a DIFAT chain that loops back on itself; a link outside the file
        // ends it too.
        for (qint64 hops = 0; difat < m_sectors && hops < m_sectors; ++hops) {
            const QByteArray sector = read(difat);
            // The last entry of a DIFAT sector is the link to the next one, so a 512-byte sector
            // lists 127 FAT sectors and its 128th entry is read as the link.
            for (int i = 0; i + 1 < m_sectorSize / 4; ++i)
                fatSectors << u32(sector, 4 * i);
            difat = u32(sector, m_sectorSize - 4);
        }
        // Sectors are joined in the order listed, because chain() looks for the link of sector n
        // at byte 4 * n. Unused slots hold numbers outside the file and are skipped.
        for (const quint32 sector : qAsConst(fatSectors)) {
            if (sector < m_sectors)
                m_fat += read(sector);
        }
        return true;
    }

    // The stream of that name (case-insensitive), empty when missing or broken.
    QByteArray stream(const QStringList &names)
    {
        const QByteArray directory = chain(u32(m_header, 0x30), m_fat, m_sectorSize,
                                           [this](quint32 s) { return read(s); });
        // Directory entries are 128 bytes each. The first matching entry wins, whichever of the
        // given names it bears.
        for (qint64 at = 0; at + 128 <= directory.size(); at += 128) {
            // The length field counts bytes with the terminating zero: "Workbook" stores 18,
            // giving 18 / 2 - 1 = 8 characters. The clamp keeps a bad length inside the 64-byte
            // name field.
            const int length = qBound(0, u16(directory, at + 64) / 2 - 1, 31);
            const QString name = QString::fromUtf16(reinterpret_cast<const char16_t *>(directory.constData() + at), length);
            // Type 2 marks a stream; storages and the root entry have other types.
            if (directory.at(at + 66) != 2 || !names.contains(name, Qt::CaseInsensitive))
                continue;
            const quint32 start = u32(directory, at + 116);
            const qint64 size = u32(directory, at + 120);
            // The header holds the size from which a stream lives in ordinary sectors. A chain
            // comes in whole sectors, so the result is cut back to the stream's real size.
            if (size >= u32(m_header, 0x38))
                return chain(start, m_fat, m_sectorSize, [this](quint32 s) { return read(s); }).left(size);
            // Small streams live in the mini stream, itself a stream of the root entry.
            const QByteArray miniFat = chain(u32(m_header, 0x3C), m_fat, m_sectorSize, [this](quint32 s) { return read(s); });
            // The root is the first directory entry, hence the fixed offset 116 with no entry
            // position added.
            const QByteArray ministream = chain(u32(directory, 116), m_fat, m_sectorSize, [this](quint32 s) { return read(s); });
            // Here sector numbers count 64-byte blocks of the mini stream, linked through the mini
            // FAT instead of the FAT.
            return chain(start, miniFat, 64, [&](quint32 s) { return ministream.mid(qint64(s) * 64, 64); }).left(size);
        }
        return QByteArray();
    }

private:
    QByteArray read(quint32 sector)
    {
        if (sector >= m_sectors || !m_file.seek(512 + qint64(sector) * m_sectorSize))
            return QByteArray();
        return m_file.read(m_sectorSize);
    }

    // A chain of sectors; a loop or a chain longer than the file ends it.
    template<typename Read>
    QByteArray chain(quint32 sector, const QByteArray &fat, int sectorSize, Read readSector) const
    {
        QByteArray data;
        // A sound chain visits a sector once at most, so it can't take more hops than the table
        // has entries.
        for (qint64 hops = 0; sector != endOfChain && hops <= fat.size() / 4 && data.size() <= m_file.size(); ++hops) {
            const QByteArray block = readSector(sector);
            // A short or failed read discards the whole chain. Callers get an empty stream, never
            // one with a piece missing.
            if (block.size() != sectorSize)
                return QByteArray();
            data += block;
            sector = u32(fat, qint64(sector) * 4);
        }
        return data;
    }

    QFile      m_file;
    QByteArray m_header;
    QByteArray m_fat;
    int        m_sectorSize = 512;
    qint64     m_sectors = 0;
};

// The workbook stream of an .xls file; empty when it has none.
QByteArray workbookStream(const QString &path)
{
    CompoundFile file;
    return file.open(path) ? file.stream({QStringLiteral("Workbook"), QStringLiteral("Book")}) : QByteArray();
}

// FreeXL sizes a sheet's cell grid from its DIMENSIONS record when it opens
// the file: read those records first, as FreeXL walks them, and refuse a
// workbook whose grids would be too large before any of them exists.
bool declaredRangesWithinBounds(const QByteArray &workbook, const ExcelLimits &limits, QString *error)
{
    qint64 cells = 0;
    for (qint64 at = 0; at + 4 <= workbook.size(); at += 4 + u16(workbook, at + 2)) {
        if (u16(workbook, at) != 0x0200)
            continue;
        // BIFF8 gives 32-bit row numbers, BIFF5 16-bit ones.
        const bool biff8 = u16(workbook, at + 2) >= 14;
        // Both numbers are one past the last used row or column, so they give the size of a grid
        // that starts at the origin, even when the data starts further in.
        const qint64 rows = biff8 ? u32(workbook, at + 8) : u16(workbook, at + 6);
        const qint64 columns = biff8 ? u16(workbook, at + 14) : u16(workbook, at + 10);
        if (rows > limits.maxRows || columns > limits.maxColumns) {
            *error = QStringLiteral("sheet exceeds the row or column bound");
            return false;
        }
        // The total runs over all the sheets: two of 1000 rows by 20 columns make 40000 cells.
        // Both factors have passed their bounds before they are multiplied.
        cells += rows * columns;
    }
    if (cells > limits.maxCells) {
        *error = QStringLiteral("sheet exceeds the cell bound");
        return false;
    }
    return true;
}

// BIFF8 record types read beside FreeXL, which skips them.
enum : quint16 {
    recordBof = 0x0809, recordEof = 0x000A, recordContinue = 0x003C, recordDateMode = 0x0022,
    recordFormat = 0x041E, recordXf = 0x00E0, recordBoundSheet = 0x0085, recordFormula = 0x0006,
    recordText = 0x0207, recordBoolErr = 0x0205, recordRichString = 0x00D6
};

// The string whose length field (of lengthBytes) starts at offset `at` of the
// body of the record at `record`, read on into the CONTINUE records that
// follow when it is longer than its record.
QString recordString(const QByteArray &s, qint64 record, qint64 at, int lengthBytes)
{
    // end marks where the current record's body stops, clipped to the stream, so a false record
    // length can't lead the reads outside the data.
    qint64 end = qMin<qint64>(s.size(), record + 4 + u16(s, record + 2));
    qint64 p = record + 4 + at;
    // There must be room for the length field and the flags byte after it.
    if (p + lengthBytes + 1 > end)
        return QString();
    const int length = lengthBytes == 1 ? u8(s, p) : u16(s, p);
    p += lengthBytes;
    const quint8 flags = u8(s, p++);
    // Rich text runs and phonetic data follow the characters; their sizes come first.
    p += ((flags & 0x08) ? 2 : 0) + ((flags & 0x04) ? 4 : 0);
    bool wide = flags & 0x01;
    QString text;
    while (text.size() < length) {
        if (p >= end) {
            // A continuation needs its four-byte header and one flags byte. Without them the
            // characters read so far are returned.
            if (end + 5 > s.size() || u16(s, end) != recordContinue)
                break;
            // p is set first, because the next record's header is found from the old end. The
            // continuation opens with its own flags byte, so one string can change between 8-bit
            // and 16-bit characters midway.
            p = end + 4;
            end = qMin<qint64>(s.size(), p + u16(s, end + 2));
            wide = u8(s, p++) & 0x01;
            continue;
        }
        if (wide && p + 2 > end)
            break;
        text += wide ? QChar(u16(s, p)) : QChar(u8(s, p));
        p += wide ? 2 : 1;
    }
    return text;
}

} // namespace

bool XlsReader::readGlobals(QString *error)
{
    // Returning early leaves m_sheetOffsets empty, so shownCells() finds no start for a sheet and
    // FreeXL's values stand.
    if (u16(m_stream, 0) != recordBof || u16(m_stream, 4) != 0x0600)
        return true;   // BIFF5 and older: FreeXL alone
    // Each code is parsed once here, not once per formula result that uses it.
    QHash<int, ExcelNumberFormat::Format> formats;
    QVector<int> styleFormats;
    for (qint64 at = 0; at + 4 <= m_stream.size(); at += 4 + u16(m_stream, at + 2)) {
        const quint16 type = u16(m_stream, at);
        const qint64 body = at + 4;
        // The first EOF closes the global records; each sheet's own records come later and are
        // reached through its offset.
        if (type == recordEof)
            break;
        if (type == recordDateMode) {
            m_date1904 = u16(m_stream, body) == 1;
        } else if (type == recordFormat) {
            // The body starts with the two-byte format id, followed by a string with a two-byte
            // length.
            const QString code = recordString(m_stream, at, 2, 2);
            if (!ExcelNumberFormat::withinBound(code, m_limits, error))
                return false;
            formats.insert(u16(m_stream, body), ExcelNumberFormat::parse(code));
        } else if (type == recordXf) {
            // Cells refer to a style by its position among the XF records, so the order of this
            // list must be kept.
            styleFormats.append(u16(m_stream, body + 2));
        } else if (type == recordBoundSheet) {
            // The body holds the position of the sheet's BOF record in its first four bytes and
            // the name, with a one-byte length, at offset 6.
            m_sheetOffsets.append(qMakePair(recordString(m_stream, at, 6, 1), qint64(u32(m_stream, body))));
        }
    }
    // Resolved after the walk, so that the order of format and style records doesn't matter. An id
    // with no format record of its own falls back to the built-in code.
    for (const int id : qAsConst(styleFormats)) {
        if (!formats.contains(id))
            formats.insert(id, ExcelNumberFormat::parse(ExcelNumberFormat::builtin(id)));
        m_styleFormats.append(formats.value(id));
    }
    return true;
}

// The cells FreeXL reads as nothing or as a bare number: formulas by their
// cached result, booleans, and strings with rich text runs, by row << 16 | column.
bool XlsReader::shownCells(int index, QHash<quint32, QString> *cells, ExcelSheetBuilder &builder, QString *error) const
{
    qint64 start = -1;
    // Matched by name, so FreeXL's sheet order and the stream's need not agree. A sheet that isn't
    // found, or whose offset holds no BOF, just gets no overriding texts.
    for (const auto &sheet : m_sheetOffsets) {
        if (sheet.first == m_sheetNames.value(index)) {
            start = sheet.second;
            break;
        }
    }
    if (start < 0 || u16(m_stream, start) != recordBof)
        return true;
    // Cell records begin with row and column, two bytes each: row 3, column 2 gives the key 3 *
    // 65536 + 2 = 196610. A repeated cell replaces the earlier text but is charged again.
    const auto keep = [&](qint64 body, const QString &text) {
        cells->insert(quint32(u16(m_stream, body)) << 16 | u16(m_stream, body + 2), text);
        // The text and its slot in the table.
        return builder.charge(ExcelSheetBuilder::stringCost(text) + 32, error);
    };
    qint64 pendingString = -1;   // the formula whose text the next STRING record holds
    for (qint64 at = start + 4 + u16(m_stream, start + 2); at + 4 <= m_stream.size();
         at += 4 + u16(m_stream, at + 2)) {
        const quint16 type = u16(m_stream, at);
        const qint64 body = at + 4;
        if (type == recordEof || type == recordBof)
            break;
        if (stopRequested(error))
            return false;
        if (type == recordFormula) {
            pendingString = -1;
            // The cached result fills eight bytes from body + 6. If the top two are 0xFFFF it is
            // no finite number, and its first byte tells the kind: 0 for text that follows, 1 for
            // a boolean. Other kinds keep an empty text, which still overrides FreeXL's value.
            const bool special = u16(m_stream, body + 12) == 0xFFFF;
            const quint8 kind = u8(m_stream, body + 6);
            QString text;
            if (!special && body + 14 <= m_stream.size()) {
                double value = 0;
                // Copied out because the bytes have no guaranteed alignment, then converted from
                // little-endian.
                memcpy(&value, m_stream.constData() + body + 6, sizeof value);
                value = qFromLittleEndian(value);
                text = ExcelNumberFormat::shown(value, m_styleFormats.value(u16(m_stream, body + 4)), m_date1904);
            } else if (kind == 0) {
                pendingString = body;
                continue;
            } else if (kind == 1) {
                text = u8(m_stream, body + 8) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            }
            if (!keep(body, text))
                return false;
        } else if (type == recordText && pendingString >= 0) {
            // A STRING record has no row or column of its own, so the formula's body is passed for
            // the position. The pending formula survives other records in between, until its text
            // or the next formula comes.
            if (!keep(pendingString, recordString(m_stream, at, 0, 2)))
                return false;
            pendingString = -1;
        } else if (type == recordBoolErr) {
            // The second value byte tells an error code from a boolean; an error is kept as empty
            // text.
            const bool isError = u8(m_stream, body + 7);
            if (!keep(body, isError ? QString() : u8(m_stream, body + 6) ? QStringLiteral("TRUE") : QStringLiteral("FALSE")))
                return false;
        } else if (type == recordRichString) {
            if (!keep(body, recordString(m_stream, at, 6, 2)))
                return false;
        }
    }
    return true;
}

bool XlsReader::open(const QString &path, QString *error)
{
    m_stream = workbookStream(path);
    if (m_stream.isEmpty()) {
        *error = QStringLiteral("not a readable .xls workbook");
        return false;
    }
    // This must come before freexl_open(), which allocates the grids that the check is meant to
    // bound.
    if (!declaredRangesWithinBounds(m_stream, m_limits, error))
        return false;
    if (freexl_open(QFile::encodeName(path).constData(), &m_handle) != FREEXL_OK) {
        *error = QStringLiteral("not a readable .xls workbook");
        return false;
    }
    unsigned int protectedFile = 0;
    unsigned int count = 0;
    if (freexl_get_info(m_handle, FREEXL_BIFF_PASSWORD, &protectedFile) != FREEXL_OK
        || protectedFile != FREEXL_BIFF_PLAIN
        || freexl_get_info(m_handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
        *error = QStringLiteral("protected or unreadable .xls workbook");
        return false;
    }
    for (unsigned int i = 0; i < count; ++i) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(m_handle, static_cast<unsigned short>(i), &name) != FREEXL_OK) {
            *error = QStringLiteral("unreadable sheet name");
            return false;
        }
        m_sheetNames.append(QString::fromUtf8(name));
    }
    return readGlobals(error);
}

QStringList XlsReader::sheetNames() const
{
    return m_sheetNames;
}

bool XlsReader::readSheet(int index, ExcelSheet *sheet, QString *error)
{
    unsigned int rows = 0;
    unsigned short columns = 0;
    // FreeXL keeps one active sheet per handle, and the size and cell calls below refer to it, so
    // the selection comes first.
    if (freexl_select_active_worksheet(m_handle, static_cast<unsigned short>(index)) != FREEXL_OK
        || freexl_worksheet_dimensions(m_handle, &rows, &columns) != FREEXL_OK) {
        *error = QStringLiteral("unreadable sheet");
        return false;
    }
    qint64 textBytes = 0;
    ExcelSheetBuilder builder(m_limits, sheet, &textBytes);
    QHash<quint32, QString> shown;
    // The declared range is the used range, as the drivers give it.
    bool ok = shownCells(index, &shown, builder, error)
              && (rows == 0 || columns == 0 || builder.widen(int(rows) - 1, columns - 1, error));
    for (unsigned int r = 0; ok && r < rows; ++r) {
        // The stop check runs once per row; a failure here or in a cell ends both loops through
        // ok.
        ok = !stopRequested(error);
        for (unsigned short c = 0; ok && c < columns; ++c) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(m_handle, r, c, &value) != FREEXL_OK) {
                *error = QStringLiteral("unreadable cell");
                ok = false;
                continue;
            }
            QString text;
            switch (value.type) {
            case FREEXL_CELL_INT:
                text = QString::number(value.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                text = numberText(value.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                text = QString::fromUtf8(value.value.text_value);
                break;
            // Empty cells and types not listed give an empty text, which is still placed.
            default:
                break;
            }
            // The key is built as in shownCells(), row in the high 16 bits. Texts found here were
            // charged when they were kept, and are placed with true; FreeXL's own are placed with
            // false.
            const auto own = shown.constFind(r << 16 | c);
            ok = own == shown.constEnd() ? builder.place(int(r), c, text, false, error)
                                         : builder.place(int(r), c, *own, true, error);
        }
    }
    // A failure partway leaves an empty sheet, never a partly filled one.
    if (!ok) {
        *sheet = ExcelSheet();
        return false;
    }
    builder.finish();
    return true;
}
