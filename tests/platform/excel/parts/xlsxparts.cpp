/*
 * Makes small .xlsx files for the tests in two steps: the XML parts are put together in a map from
 * part name to content, and the map is then zipped to disk. Between the steps a test may change,
 * add or remove parts, which is how broken workbooks are made. Nothing here escapes or checks the
 * XML given to it.
 */
#include "xlsxparts.h"

#include <QFile>

#include <zip.h>

namespace XlsxParts {

Parts workbook(const QByteArray &sheetBody, const QByteArray &sharedItems, const QByteArray &sheetName)
{
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    Parts parts;
    // The sheet "Notes" comes first in the list and holds 7 in A1, so a reader that takes the
    // first sheet instead of following name and relationship id gets the wrong cells.
    parts.insert(QStringLiteral("xl/workbook.xml"),
                 "<?xml version=\"1.0\"?><workbook " + ns + " xmlns:r=\"" + rel + "\"><sheets>"
                 "<sheet name=\"Notes\" sheetId=\"2\" r:id=\"rId2\"/>"
                 "<sheet name=\"" + sheetName + "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    // The closing tag is left off until the optional shared-strings relationship has been added.
    QByteArray rels = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                      "<Relationship Id=\"rId1\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                      "<Relationship Id=\"rId2\" Type=\"" + rel + "/worksheet\" Target=\"/xl/worksheets/notes.xml\"/>";
    if (!sharedItems.isEmpty()) {
        rels += "<Relationship Id=\"rId3\" Type=\"" + rel + "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
        parts.insert(QStringLiteral("xl/sharedStrings.xml"), "<?xml version=\"1.0\"?><sst " + ns + ">" + sharedItems + "</sst>");
    }
    parts.insert(QStringLiteral("xl/_rels/workbook.xml.rels"), rels + "</Relationships>");
    parts.insert(QStringLiteral("xl/worksheets/sheet1.xml"), "<?xml version=\"1.0\"?><worksheet " + ns + ">" + sheetBody + "</worksheet>");
    parts.insert(QStringLiteral("xl/worksheets/notes.xml"),
                 "<?xml version=\"1.0\"?><worksheet " + ns + "><sheetData><row r=\"1\"><c r=\"A1\"><v>7</v></c></row></sheetData></worksheet>");
    return parts;
}

// Needs the map that workbook() returns, since the relationship is put in before the closing tag
// of its part. The id rId4 is free there, as workbook() uses rId1 to rId3 at most. The code lands
// in an XML attribute unescaped.
void addNumberFormat(Parts *parts, const QByteArray &code)
{
    (*parts)[QStringLiteral("xl/_rels/workbook.xml.rels")].replace(
        "</Relationships>", "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                            "2006/relationships/styles\" Target=\"styles.xml\"/></Relationships>");
    // A cell's s attribute counts the xf elements from zero, so s="1" picks the second one and
    // through it format 164.
    parts->insert(QStringLiteral("xl/styles.xml"),
                  "<?xml version=\"1.0\"?><styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                  "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"" + code + "\"/></numFmts>"
                  "<cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/></cellXfs></styleSheet>");
}

bool write(const QString &path, const Parts &parts)
{
    int code = 0;
    // An existing file of that name is replaced, which lets the rows of a test reuse one name.
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    for (auto it = parts.constBegin(); it != parts.constEnd(); ++it) {
        // libzip reads the buffers only at zip_close; the map outlives it.
        zip_source_t *source = zip_source_buffer(archive, it.value().constData(), it.value().size(), 0);
        if (!source || zip_file_add(archive, it.key().toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // The source passes to the archive only when the add succeeds, so after a failure it
            // is freed here. Discarding closes the archive without writing it.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

} // namespace XlsxParts
