/*
 * Reads .xlsx workbooks, which are zip archives of XML parts, parsing a part token by token while
 * libzip inflates it. Parts are read through walkPart, which applies the size limits, the stop
 * check and the integrity checks, and hands tokens to a callback that may consume more of them
 * itself. Opening goes in order of dependence: relationships name the parts, the workbook part
 * lists the sheets, then styles and shared strings fill tables that cells refer to by index. The
 * text charged while opening, m_sharedBytes, is where each sheet's own budget starts.
 */
#include "xlsxreader.h"

#include "excelnumberformat.h"

#include <QFile>
#include <QXmlStreamReader>

#include <zip.h>

namespace {

const QString workbookPart = QStringLiteral("xl/workbook.xml");
const QString workbookRels = QStringLiteral("xl/_rels/workbook.xml.rels");

// One part inflated as the XML reader asks for it. It never gives more than
// the declared size (a lying header is a corrupt part, not a bigger one).
class ZipPartDevice : public QIODevice
{
public:
    ZipPartDevice(zip_file_t *file, qint64 size)
        : m_file(file)
        , m_size(size)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // The device owns the open entry and closes it. walkPart() keeps it local, so the entry is
    // gone before the archive is discarded.
    ~ZipPartDevice() override { zip_fclose(m_file); }

    bool isSequential() const override { return true; }
    // Reading fewer bytes than declared counts as damage, just like a read error or an excess
    // byte.
    bool intact() const { return !m_failed && m_got == m_size; }
    qint64 inflated() const { return m_got; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_failed)
            return -1;
        // Ask for one byte past the declared size, to notice a lie.
        const zip_int64_t n = zip_fread(m_file, data, zip_uint64_t(qMin(maxSize, m_size + 1 - m_got)));
        // With 100 bytes declared and 100 read, one more is asked for: 0 means a proper end, while
        // 1 makes 101 > 100 and fails the part for good.
        if (n < 0 || m_got + n > m_size) {
            m_failed = true;
            return -1;
        }
        m_got += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    zip_file_t *m_file;
    qint64      m_size;
    qint64      m_got = 0;
    bool        m_failed = false;
};

// Part names inside the zip from a relationship target (relative to xl/).
QString partName(const QString &target)
{
    // "/xl/styles.xml" loses its slash; "worksheets/sheet1.xml" becomes
    // "xl/worksheets/sheet1.xml".
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    return QStringLiteral("xl/") + target;
}

// "AF12" -> column 31, row 11; false for anything else or beyond the sheet format.
bool parseReference(const QStringRef &ref, int *column, int *row)
{
    int i = 0;
    int col = 0;
    while (i < ref.size() && ref.at(i) >= QLatin1Char('A') && ref.at(i) <= QLatin1Char('Z') && i < 3) {
        // Letters count from 1, not 0: "AF" gives 1, then 1 * 26 + 6 = 32, and the final
        // subtraction makes it column 31.
        col = col * 26 + (ref.at(i).unicode() - 'A' + 1);
        ++i;
    }
    // Refuses a reference with no leading capital letters or with nothing after them; this also
    // keeps ref.at(i) below within range.
    if (i == 0 || i == ref.size())
        return false;
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    // The format ends at row 1048576 and column 16384 ("XFD"). A leading zero as in "A01" is
    // refused. The outputs are written only on success.
    if (!ok || r < 1 || r > 1048576 || col > 16384 || ref.at(i) == QLatin1Char('0'))
        return false;
    *column = col - 1;
    *row = r - 1;
    return true;
}

// Rich and plain string items (<si> or <is>): the <t> texts, without phonetic runs.
QString readStringItem(QXmlStreamReader &xml, QLatin1String end)
{
    // Expects the reader on the item's start element and leaves it on the matching end element, so
    // the caller goes on with what follows. Several <t> texts, one per rich text run, are joined.
    // Malformed XML ends the loop as well, and walkPart() then reports it.
    QString text;
    int phonetic = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0)
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
            else if (xml.name() == end)
                break;
        }
    }
    return text;
}

} // namespace

XlsxReader::XlsxReader(const ExcelLimits &limits)
    : m_limits(limits)
{
}

XlsxReader::~XlsxReader()
{
    // Discarding closes the archive without writing anything back. The pointer is null when open()
    // failed early.
    if (m_zip)
        zip_discard(m_zip);
}

bool XlsxReader::hasPart(const QString &name) const
{
    return zip_name_locate(m_zip, name.toUtf8().constData(), 0) >= 0;
}

// Walks a part's XML as it inflates; false (with the reason) on a part too
// large or too highly compressed, a corrupt part, malformed XML or any DTD.
template<typename OnToken>
bool XlsxReader::walkPart(const QString &name, QString *error, OnToken onToken)
{
    const QByteArray utf8 = name.toUtf8();
    zip_stat_t st;
    zip_stat_init(&st);
    // The declared size is required, since the limits and the device both depend on it.
    if (zip_stat(m_zip, utf8.constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        *error = QStringLiteral("missing part ") + name;
        return false;
    }
    const qint64 size = static_cast<qint64>(st.size);
    const qint64 compressed = (st.valid & ZIP_STAT_COMP_SIZE) ? static_cast<qint64>(st.comp_size) : 0;
    // Checked on the declared sizes, before anything is inflated. Parts up to ratioFloor are
    // exempt from the ratio; above it, an unknown or zero compressed size is refused, which also
    // avoids a division by zero. m_bytesRead adds up over the reader's lifetime, so reading the
    // same sheet twice counts twice.
    if (size > m_limits.maxPartBytes || m_bytesRead + size > m_limits.maxTotalBytes
        || (size > m_limits.ratioFloor && (compressed <= 0 || size / compressed > m_limits.maxRatio))) {
        *error = QStringLiteral("part too large or too highly compressed: ") + name;
        return false;
    }
    zip_file_t *file = zip_fopen(m_zip, utf8.constData(), 0);
    if (!file) {
        *error = QStringLiteral("cannot read part ") + name;
        return false;
    }
    ZipPartDevice part(file, size);
    QXmlStreamReader xml(&part);
    bool ok = true;
    while (ok && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Asked once per token seen here; tokens that a callback consumes itself pass without a
        // check.
        if (stopRequested(error)) {
            ok = false;
        } else if (token == QXmlStreamReader::DTD) {
            *error = QStringLiteral("document type declarations are refused");
            ok = false;
        } else {
            // A callback that returns false must have set the reason, because it is passed on
            // unchanged.
            ok = onToken(xml);
        }
    }
    // Counts what was really inflated, also when the walk failed or stopped early.
    m_bytesRead += part.inflated();
    if (!ok)
        return false;
    // Tested before the XML error, since a part that breaks off usually looks malformed too; the
    // damage is the more useful reason.
    if (!part.intact()) {
        *error = QStringLiteral("corrupt part ") + name;
        return false;
    }
    if (xml.hasError()) {
        *error = QStringLiteral("malformed XML: ") + xml.errorString();
        return false;
    }
    return true;
}

bool XlsxReader::open(const QString &path, QString *error)
{
    int code = 0;
    const QByteArray file = QFile::encodeName(path);
    // The consistency check reads every entry: count them first.
    zip *index = zip_open(file.constData(), ZIP_RDONLY, &code);
    const zip_int64_t entries = index ? zip_get_num_entries(index, 0) : 0;
    if (index)
        zip_discard(index);
    if (entries > m_limits.maxParts) {
        *error = QStringLiteral("too many parts in the archive");
        return false;
    }
    m_zip = zip_open(file.constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!m_zip) {
        *error = QStringLiteral("not a readable zip archive");
        return false;
    }
    if (!hasPart(workbookPart)) {
        *error = hasPart(QStringLiteral("xl/workbook.bin")) ? QStringLiteral("binary workbooks are not supported")
                                                            : QStringLiteral("no workbook part");
        return false;
    }

    // Maps relationship ids to part names. The workbook part names its sheets by such ids, so this
    // map must be filled before that part is read.
    QHash<QString, QString> targets;
    QString sharedStringsPart;
    QString stylesPart;
    const bool relsOk = walkPart(workbookRels, error, [&](QXmlStreamReader &xml) {
        if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")) {
            const QXmlStreamAttributes a = xml.attributes();
            const QString target = partName(a.value(QLatin1String("Target")).toString());
            targets.insert(a.value(QLatin1String("Id")).toString(), target);
            // Only the ending of the type is compared, because the address in front differs
            // between the variants of the standard.
            if (a.value(QLatin1String("Type")).endsWith(QLatin1String("/sharedStrings")))
                sharedStringsPart = target;
            else if (a.value(QLatin1String("Type")).endsWith(QLatin1String("/styles")))
                stylesPart = target;
        }
        return true;
    });
    if (!relsOk)
        return false;
    const bool workbookOk = walkPart(workbookPart, error, [&](QXmlStreamReader &xml) {
        if (xml.isStartElement() && xml.name() == QLatin1String("workbookPr")) {
            const QStringRef system = xml.attributes().value(QLatin1String("date1904"));
            m_date1904 = system == QLatin1String("1") || system == QLatin1String("true");
        }
        if (xml.isStartElement() && xml.name() == QLatin1String("sheet")) {
            const QXmlStreamAttributes a = xml.attributes();
            QString id;
            // The id attribute carries a namespace prefix, and the file may choose which one, so
            // it is found by its local name.
            for (const QXmlStreamAttribute &attribute : a) {
                if (attribute.name() == QLatin1String("id"))
                    id = attribute.value().toString();
            }
            m_sheetNames.append(a.value(QLatin1String("name")).toString());
            // Appended together with the name to keep both lists aligned by index. An unknown id
            // stores an empty part name, so the fault shows only if that sheet is read.
            m_sheetParts.append(targets.value(id));
        }
        return true;
    });
    if (!workbookOk)
        return false;

    ExcelSheet none;
    // The sheet is a throwaway: this builder serves only to charge styles and shared strings to
    // m_sharedBytes.
    ExcelSheetBuilder budget(m_limits, &none, &m_sharedBytes);
    // Styles and shared strings are both optional. Without styles, m_cellFormats stays empty and
    // cells get a default format.
    if (!stylesPart.isEmpty() && !readStyles(stylesPart, budget, error))
        return false;
    if (sharedStringsPart.isEmpty())
        return true;
    return walkPart(sharedStringsPart, error, [&](QXmlStreamReader &xml) {
        if (!xml.isStartElement() || xml.name() != QLatin1String("si"))
            return true;
        // Appended in file order, since cells refer to a shared string by its position.
        m_sharedStrings.append(readStringItem(xml, QLatin1String("si")));
        return budget.charge(ExcelSheetBuilder::stringCost(m_sharedStrings.constLast()), error);
    });
}

// The number format of each cell style: a cell shows a number as its style
// says. Each code is parsed once here, not once per cell that uses it.
bool XlsxReader::readStyles(const QString &part, ExcelSheetBuilder &budget, QString *error)
{
    QHash<int, QString> codes;
    QHash<int, ExcelNumberFormat::Format> formats;
    // <xf> elements also occur in the list of named styles, but a cell's style number counts only
    // those inside <cellXfs>.
    bool inCellStyles = false;
    return walkPart(part, error, [&](QXmlStreamReader &xml) {
        if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs"))
            inCellStyles = false;
        if (!xml.isStartElement())
            return true;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("numFmt")) {
            const QString code = a.value(QLatin1String("formatCode")).toString();
            // The length is checked before the code is parsed or stored.
            if (!ExcelNumberFormat::withinBound(code, m_limits, error))
                return false;
            const int id = a.value(QLatin1String("numFmtId")).toInt();
            codes.insert(id, code);
            formats.insert(id, ExcelNumberFormat::parse(code));
            return budget.charge(ExcelSheetBuilder::stringCost(code), error);
        }
        if (xml.name() == QLatin1String("cellXfs"))
            inCellStyles = true;
        if (!inCellStyles || xml.name() != QLatin1String("xf"))
            return true;
        const int id = a.value(QLatin1String("numFmtId")).toInt();
        // The part lists its own formats ahead of the cell styles, so an id still unknown here has
        // to be a built-in one.
        if (!codes.contains(id)) {
            codes.insert(id, ExcelNumberFormat::builtin(id));
            formats.insert(id, ExcelNumberFormat::parse(codes.value(id)));
        }
        // The position in this list is the number a cell gives in its "s" attribute. Each style is
        // charged for its code, even when several share one.
        m_cellFormats.append(formats.value(id));
        return budget.charge(ExcelSheetBuilder::stringCost(codes.value(id)), error);
    });
}

QStringList XlsxReader::sheetNames() const
{
    return m_sheetNames;
}

bool XlsxReader::readSheet(int index, ExcelSheet *sheet, QString *error)
{
    // A local copy: shared text counts towards each sheet's limit, but reading one sheet leaves no
    // charge behind for the next.
    qint64 textBytes = m_sharedBytes;
    ExcelSheetBuilder builder(m_limits, sheet, &textBytes);
    // Before the first row and cell both are -1, so that counting on from them gives 0.
    int row = -1;
    int column = -1;
    // Only cells with a value (and merged ranges) widen the used range.
    const bool ok = walkPart(m_sheetParts.value(index), error, [&](QXmlStreamReader &xml) {
        if (!xml.isStartElement())
            return true;
        const QStringRef element = xml.name();
        if (element != QLatin1String("c") && element != QLatin1String("row") && element != QLatin1String("mergeCell"))
            return true;
        const QXmlStreamAttributes a = xml.attributes();
        if (element == QLatin1String("row")) {
            const QStringRef r = a.value(QLatin1String("r"));
            bool numeric = false;
            const int given = r.toInt(&numeric);
            // A row without a number follows the previous one. "5" gives index 4; text, zero or a
            // number beyond the format gives -2, which the test below refuses.
            row = r.isEmpty() ? row + 1 : (numeric && given >= 1 && given <= 1048576 ? given - 1 : -2);
            column = -1;
            if (row < 0) {
                *error = QStringLiteral("bad row number");
                return false;
            }
            return true;
        }
        if (element == QLatin1String("mergeCell")) {
            const QStringRef ref = a.value(QLatin1String("ref"));
            const int colon = ref.indexOf(QLatin1Char(':'));
            int c = 0, r = 0;
            // Only the bottom right corner matters for the used range: "B2:D5" widens it to row 4,
            // column 3.
            if (colon < 0 || !parseReference(ref.mid(colon + 1), &c, &r)) {
                *error = QStringLiteral("bad merged range");
                return false;
            }
            return builder.widen(r, c, error);
        }
        const QStringRef ref = a.value(QLatin1String("r"));
        int r = row;
        // A cell without a reference comes right after the previous one. Since parseReference()
        // writes to column, counting resumes from the last explicit position. Inside a row, a
        // reference to another row is an error.
        if (ref.isEmpty())
            ++column;
        else if (!parseReference(ref, &column, &r) || (row >= 0 && r != row)) {
            *error = QStringLiteral("bad cell reference");
            return false;
        }
        // Reached when a cell has no reference and no row has been opened.
        if (r < 0) {
            *error = QStringLiteral("cell outside a row");
            return false;
        }
        const QStringRef type = a.value(QLatin1String("t"));
        // A missing style number converts to 0, the first cell style; a number beyond the list
        // gives a default format.
        const ExcelNumberFormat::Format format = m_cellFormats.value(a.value(QLatin1String("s")).toInt());
        QString value;
        QString inlineText;
        // Consumes everything up to the cell's end tag, so the next callback starts after the
        // cell. A formula's own text is passed over; only its stored value counts.
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("v"))
                value = xml.readElementText();
            else if (xml.isStartElement() && xml.name() == QLatin1String("is"))
                inlineText = readStringItem(xml, QLatin1String("is"));
            else if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                break;
        }
        QString text;
        bool shared = false;
        if (type == QLatin1String("s")) {
            bool isIndex = false;
            const int i = value.toInt(&isIndex);
            // An empty value is allowed and means empty text; any other value must be a valid
            // index into the shared strings.
            if (!value.isEmpty() && (!isIndex || i < 0 || i >= m_sharedStrings.size())) {
                *error = QStringLiteral("bad shared string index");
                return false;
            }
            text = value.isEmpty() ? QString() : m_sharedStrings.at(i);
            // Marks text that open() has already charged.
            shared = true;
        } else if (type == QLatin1String("inlineStr")) {
            text = inlineText;
        } else if (type == QLatin1String("b")) {
            // Any value other than "0" counts as true.
            text = value.isEmpty() ? QString() : (value == QLatin1String("0") ? QStringLiteral("FALSE") : QStringLiteral("TRUE"));
        } else if (type == QLatin1String("str") || type == QLatin1String("d")) {
            text = value;
        } else if (type.isEmpty() || type == QLatin1String("n")) {
            // A value that isn't a number leaves the cell empty. Types with no branch here, such
            // as "e" for errors, also end with empty text.
            bool isNumber = false;
            const double number = value.toDouble(&isNumber);
            text = isNumber ? ExcelNumberFormat::shown(number, format, m_date1904) : QString();
        }
        return builder.place(r, column, text, shared, error);
    });
    // What was placed before the failure is dropped, so the caller gets an empty sheet with the
    // error.
    if (!ok) {
        *sheet = ExcelSheet();
        return false;
    }
    builder.finish();
    return true;
}
