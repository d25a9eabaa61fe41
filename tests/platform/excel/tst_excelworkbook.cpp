/*
 * Tests the workbook reader on .xlsx and .xls files, most of them written by the tests themselves
 * and some taken from a folder of fixtures. The usual path is to write a file, open it under some
 * limits, read "sheet1" and compare cells or the error text. Some faults are expected at open and
 * others only when the sheet is read, and the tests keep the two apart. Further tests measure heap
 * use, peak memory, time and the answer to an interrupted thread, so they lean on glibc and Linux.
 */
#include "excelnumberformat.h"
#include "excelworkbook.h"
#include "xlsbiff.h"
#include "xlsxparts.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <malloc.h>

using XlsxParts::Parts;
// Lets a set of parts travel in a QVariant, which the table of broken files needs to hold either
// parts or nothing.
Q_DECLARE_METATYPE(XlsxParts::Parts)

class TestExcelWorkbook : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void test_cellTextsAsDriversGiveThem_data();
    void test_cellTextsAsDriversGiveThem();
    void test_cellsReadAsTheSpreadsheetShowsThem_data();
    void test_cellsReadAsTheSpreadsheetShowsThem();
    void test_numbersShowAsTheirFormatSays_data();
    void test_numbersShowAsTheirFormatSays();
    void test_sheetRenamedByLibreOfficeStandsForItsName_data();
    void test_sheetRenamedByLibreOfficeStandsForItsName();
    void test_usedRangeCountsValuesAndMergedCells();
    void test_xlsIsReadByItsMagicBytes();
    void test_hostileOrBrokenFilesAreRefused_data();
    void test_hostileOrBrokenFilesAreRefused();
    void test_farCellsAreRefusedBeforeTheRestOfTheSheet_data();
    void test_farCellsAreRefusedBeforeTheRestOfTheSheet();
    void test_rowsHoldOnlyTheirCellsWithValues();
    void test_textsBeyondTheMemoryBoundAreRefused_data();
    void test_textsBeyondTheMemoryBoundAreRefused();
    void test_xlsBooleansBeyondTheMemoryBoundAreRefused();
    void test_xlsDeclaringAHugeRangeIsRefusedBeforeItsGridExists();
    void test_archiveOfTooManyPartsIsRefusedAtOpen();
    void test_formatCodesPastTheBoundAreRefusedAtOpen_data();
    void test_formatCodesPastTheBoundAreRefusedAtOpen();
    void test_aLongFormatCostsNoMoreThanAShortOne();
    void test_aReadOnAThreadAskedToStopEndsWithNothing_data();
    void test_aReadOnAThreadAskedToStopEndsWithNothing();

private:
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    // A short write counts as a failure, so a test never runs on half a file.
    bool writeRaw(const QString &file, const QByteArray &bytes) const
    {
        QFile out(file);
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    }

    // The folder lasts as long as the test object. Rows of one test share a file name and
    // overwrite each other's file.
    QTemporaryDir m_dir;
};

namespace {

// The sheet as a full grid, for comparing small sheets.
QVector<QStringList> grid(const ExcelSheet &sheet)
{
    // Rows store only the cells that have values, so each position is asked for through cell(),
    // which gives an empty text for a gap.
    QVector<QStringList> rows;
    for (int r = 0; r < sheet.rows.size(); ++r) {
        QStringList cells;
        for (int c = 0; c < sheet.columnCount; ++c)
            cells << sheet.cell(r, c);
        rows << cells;
    }
    return rows;
}

// Bytes the process has allocated on the heap right now.
qint64 heapBytes()
{
    // Large blocks are mapped on their own and are not part of uordblks, so both figures are
    // added.
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// The peak resident size of this process so far (VmHWM), in kilobytes.
qint64 peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    // Without this file the result is -1, which callers see as a peak that does not move.
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The line reads like "VmHWM:   12345 kB": six characters of label, then blanks, the
        // number and the unit.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// A cell with a number in each of `rows` rows from `first`, in the column `letters`.
QByteArray columnOfCells(const char *letters, int first, int rows)
{
    // The value is the row number itself, so a test can tell which row a cell came from.
    QByteArray xml;
    for (int r = first; r < first + rows; ++r)
        xml += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"" + letters + QByteArray::number(r) + "\"><v>"
               + QByteArray::number(r) + "</v></c></row>";
    return xml;
}

// A date format padded to `length` characters ("_)" pads and shows nothing).
QByteArray paddedDateCode(int length)
{
    // For 255 the loop adds 122 pairs to the 10 characters, which makes 254, and one space fills
    // the rest. The exact length matters, as the tests sit on both sides of the bound.
    QByteArray code = "yyyy-mm-dd";
    while (code.size() + 2 <= length)
        code += "_)";
    return code.leftJustified(length, ' ');
}

// `rows` rows of one number cell shown under `code`: 45413 is 2024-05-01.
XlsxParts::Parts formattedCells(const QByteArray &code, int rows)
{
    // The cells carry no reference of their own, so the reader has to place them by order, here in
    // column A. The s="1" ties each one to the format added below.
    QByteArray body = "<sheetData>";
    for (int r = 1; r <= rows; ++r)
        body += "<row r=\"" + QByteArray::number(r) + "\"><c s=\"1\"><v>45413</v></c></row>";
    XlsxParts::Parts parts = XlsxParts::workbook(body + "</sheetData>");
    XlsxParts::addNumberFormat(&parts, code);
    return parts;
}

} // namespace

void TestExcelWorkbook::test_cellTextsAsDriversGiveThem_data()
{
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<QByteArray>("shared");
    QTest::addColumn<QString>("expected");

    // Item 1 is split into two runs and carries a phonetic guide, so its text must come out as
    // "rich", without the x.
    const QByteArray shared = "<si><t>zero</t></si><si><r><t>ri</t></r><r><t>ch</t></r><rPh><t>x</t></rPh></si>";
    QTest::newRow("shared string") << QByteArray("<c r=\"B2\" t=\"s\"><v>0</v></c>") << shared << "zero";
    QTest::newRow("rich shared string without phonetics") << QByteArray("<c r=\"B2\" t=\"s\"><v>1</v></c>") << shared << "rich";
    QTest::newRow("inline string") << QByteArray("<c r=\"B2\" t=\"inlineStr\"><is><t>in line</t></is></c>") << QByteArray() << "in line";
    // A whole number loses its decimal point, and the next row shows that a large one is written
    // out in digits and not with an exponent.
    QTest::newRow("integral number") << QByteArray("<c r=\"B2\"><v>3.0</v></c>") << QByteArray() << "3";
    QTest::newRow("large integral number") << QByteArray("<c r=\"B2\"><v>1.3800138E10</v></c>") << QByteArray() << "13800138000";
    QTest::newRow("decimal number") << QByteArray("<c r=\"B2\" t=\"n\"><v>2.5</v></c>") << QByteArray() << "2.5";
    // The stored result is taken and the formula is not computed.
    QTest::newRow("formula by cached number") << QByteArray("<c r=\"B2\"><f>1+1</f><v>2</v></c>") << QByteArray() << "2";
    QTest::newRow("formula by cached text") << QByteArray("<c r=\"B2\" t=\"str\"><f>A1&amp;\"b\"</f><v>ab</v></c>") << QByteArray() << "ab";
    QTest::newRow("boolean") << QByteArray("<c r=\"B2\" t=\"b\"><v>1</v></c>") << QByteArray() << "TRUE";
    // An error value reads as an empty cell, not as its code.
    QTest::newRow("error value") << QByteArray("<c r=\"B2\" t=\"e\"><v>#DIV/0!</v></c>") << QByteArray() << "";
    QTest::newRow("escaped text") << QByteArray("<c r=\"B2\" t=\"inlineStr\"><is><t>a&lt;b&amp;c</t></is></c>") << QByteArray() << "a<b&c";
}

void TestExcelWorkbook::test_cellTextsAsDriversGiveThem()
{
    QFETCH(QByteArray, cell);
    QFETCH(QByteArray, shared);
    QFETCH(QString, expected);

    const QString file = path("cells.xlsx");
    // The cell under test stands in B2, after a plain A2. Row 1 is absent from the XML but still
    // counts, hence two rows below. The sheet is written as "Sheet1" and read as "sheet1", so each
    // row also checks that case is ignored.
    QVERIFY(XlsxParts::write(file, XlsxParts::workbook("<sheetData><row r=\"2\"><c r=\"A2\"><v>1</v></c>" + cell
                                                           + "</row></sheetData>", shared, "Sheet1")));
    ExcelWorkbook workbook;
    QVERIFY2(workbook.open(file), qPrintable(workbook.errorString()));
    ExcelSheet sheet;
    QVERIFY2(workbook.readSheet(QStringLiteral("sheet1"), &sheet), qPrintable(workbook.errorString()));
    QCOMPARE(sheet.rows.size(), 2);
    // Indexes start at zero, so (1, 1) is B2.
    QCOMPARE(sheet.cell(1, 1), expected);
}

void TestExcelWorkbook::test_cellsReadAsTheSpreadsheetShowsThem_data()
{
    QTest::addColumn<QString>("workbook");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");

    // Column A of each fixture names the kind of the cell in column B.
    const QVector<QPair<const char *, QString>> kinds = {
        {"text", QStringLiteral("plain text")}, {"rich text", QStringLiteral("问答 rich")},
        {"formula text", QStringLiteral("QA")}, {"formula number", QStringLiteral("3")},
        {"true", QStringLiteral("TRUE")}, {"false", QStringLiteral("FALSE")},
        {"formula boolean", QStringLiteral("TRUE")}, {"date", QStringLiteral("2024-05-01")},
        {"integer", QStringLiteral("42")}, {"decimal", QStringLiteral("2.5")}};
    // openpyxl writes no rich text and no formula results.
    const QStringList notByOpenpyxl = {"rich text", "formula text", "formula number", "formula boolean"};
    // Five files with ten kinds each would give 50 rows. The openpyxl file lacks four kinds and
    // one LibreOffice file leaves out one, so 45 remain.
    for (const char *workbook : {"cells-libreoffice.xlsx", "cells-libreoffice.xls", "cells-gnumeric.xlsx",
                                 "cells-gnumeric.xls", "cells-openpyxl.xlsx"}) {
        for (const auto &kind : kinds) {
            if (QByteArray(workbook).contains("openpyxl") && notByOpenpyxl.contains(QLatin1String(kind.first)))
                continue;
            // LibreOffice's .xls keeps 0 as a text formula's result: only a
            // program that computes the formula shows its text.
            if (qstrcmp(workbook, "cells-libreoffice.xls") == 0 && qstrcmp(kind.first, "formula text") == 0)
                continue;
            QTest::addRow("%s, %s", workbook, kind.first) << QString::fromLatin1(workbook)
                                                          << QString::fromLatin1(kind.first) << kind.second;
        }
    }
}

void TestExcelWorkbook::test_cellsReadAsTheSpreadsheetShowsThem()
{
    QFETCH(QString, workbook);
    QFETCH(QString, kind);
    QFETCH(QString, expected);

    ExcelWorkbook book;
    // The macro has to be a string literal, because it is joined to the slash at compile time.
    QVERIFY2(book.open(QStringLiteral(MOVRA_WORKBOOK_FIXTURES "/") + workbook), qPrintable(book.errorString()));
    ExcelSheet sheet;
    QVERIFY2(book.readSheet(QStringLiteral("sheet1"), &sheet), qPrintable(book.errorString()));
    // The row is looked up by its label, so the fixtures need not keep their kinds in the same
    // order. The size is tested first, so cell() is not asked for a row past the end.
    int row = 0;
    while (row < sheet.rows.size() && sheet.cell(row, 0) != kind)
        ++row;
    // A missing label gets its own message, so it is not mistaken for a wrong value.
    QVERIFY2(row < sheet.rows.size(), "no row of that kind");
    QCOMPARE(sheet.cell(row, 1), expected);
}

void TestExcelWorkbook::test_numbersShowAsTheirFormatSays_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("date1904");
    QTest::addColumn<QString>("shown");

    QTest::newRow("general") << 2.5 << "General" << false << "2.5";
    QTest::newRow("no format") << 42.0 << "" << false << "42";
    // Only date, time and quoted-text formats change what is shown; the number of decimals in the
    // code is ignored, so 3 stays "3".
    QTest::newRow("decimals") << 3.0 << "0.00" << false << "3";
    // The backslashes only mark the hyphens as literal characters and must not keep the code from
    // being seen as a date.
    QTest::newRow("date") << 45413.0 << "yyyy\\-mm\\-dd" << false << "2024-05-01";
    QTest::newRow("built-in date") << 45413.0 << ExcelNumberFormat::builtin(14) << false << "2024-05-01";
    // Dates counted from 1904 run 1,462 days behind the usual ones: 45413 - 1462 = 43951, the same
    // day.
    QTest::newRow("1904 dates") << 43951.0 << "m/d/yyyy" << true << "2024-05-01";
    // The fraction is the time of day: 0.5625 x 24 = 13.5 hours. Seconds are shown although the
    // code has none.
    QTest::newRow("date and time") << 45413.5625 << "yyyy-mm-dd hh:mm" << false << "2024-05-01 13:30:00";
    // With no date in the code, the time is shown alone.
    QTest::newRow("time") << 0.5625 << "[h]:mm:ss" << false << "13:30:00";
    // A code that names only part of a date still gives the whole date.
    QTest::newRow("month name") << 45413.0 << "mmm" << false << "2024-05-01";
    // The sections stand for positive, negative and zero, so 1 takes the first text and 0, in the
    // next row, takes the third.
    QTest::newRow("quoted true") << 1.0 << "\"TRUE\";\"TRUE\";\"FALSE\"" << false << "TRUE";
    QTest::newRow("quoted false") << 0.0 << "\"TRUE\";\"TRUE\";\"FALSE\"" << false << "FALSE";
    // Quoted text beside a digit placeholder is dropped, and only the number is left.
    QTest::newRow("quoted text with the number") << 5.0 << "0\" pcs\"" << false << "5";
    // The d inside the brackets must not be taken for a day, which would turn 7 into a date.
    QTest::newRow("colour") << 7.0 << "[Red]0" << false << "7";
}

void TestExcelWorkbook::test_numbersShowAsTheirFormatSays()
{
    QFETCH(double, value);
    QFETCH(QString, code);
    QFETCH(bool, date1904);
    QFETCH(QString, shown);
    // Parsing and showing are separate steps, so a parsed code can serve many values.
    QCOMPARE(ExcelNumberFormat::shown(value, ExcelNumberFormat::parse(code), date1904), shown);
}

void TestExcelWorkbook::test_sheetRenamedByLibreOfficeStandsForItsName_data()
{
    QTest::addColumn<QStringList>("sheets");
    QTest::addColumn<QString>("read");   // the sheet read for "sheet1", empty for none

    // The accepted form is the name, a space, a hyphen and digits.
    QTest::newRow("renamed") << QStringList {"sheet1 -1", "Table"} << "sheet1 -1";
    // Case is ignored for a renamed sheet too, and its place in the list does not matter.
    QTest::newRow("renamed twice over") << QStringList {"Table", "Sheet1 -2"} << "Sheet1 -2";
    // The renamed sheet is listed first, so taking the first match would fail here.
    QTest::newRow("the name itself wins") << QStringList {"sheet1 -1", "sheet1"} << "sheet1";
    // With two candidates there is no telling which is meant, so the read fails instead of picking
    // one.
    QTest::newRow("two renamed: neither") << QStringList {"sheet1 -1", "sheet1 -2"} << "";
    // Near misses: a letter after the digits, no space before the hyphen, a space after it, and no
    // separator at all.
    QTest::newRow("another suffix") << QStringList {"sheet1 -1a", "sheet1-1", "sheet1 - 1", "sheet12"} << "";
}

void TestExcelWorkbook::test_sheetRenamedByLibreOfficeStandsForItsName()
{
    QFETCH(QStringList, sheets);
    QFETCH(QString, read);

    // Each sheet holds its own name in A1.
    XlsxParts::Parts parts = XlsxParts::workbook("<sheetData/>");
    QByteArray list;
    QByteArray rels;
    // List entry, relationship and part are tied together by n: the second sheet has rId2 and
    // lives in s2.xml.
    for (int i = 0; i < sheets.size(); ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        const QByteArray name = sheets.at(i).toUtf8();
        list += "<sheet name=\"" + name + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                "relationships/worksheet\" Target=\"worksheets/s" + n + ".xml\"/>";
        parts.insert(QStringLiteral("xl/worksheets/s%1.xml").arg(i + 1),
                     "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                     "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" + name + "</t></is></c></row>"
                     "</sheetData></worksheet>");
    }
    QByteArray &workbookXml = parts[QStringLiteral("xl/workbook.xml")];
    // Swaps everything between the two sheets tags for the new list; 8 is the length of
    // "<sheets>". The arguments are worked out before the text changes, so the positions still
    // hold.
    workbookXml.replace(workbookXml.indexOf("<sheets>") + 8, workbookXml.indexOf("</sheets>") - workbookXml.indexOf("<sheets>") - 8, list);
    // The whole part is replaced, since the ids of the first version would clash with the new
    // ones. The two sheets from workbook() stay in the zip, but nothing links to them any more.
    parts[QStringLiteral("xl/_rels/workbook.xml.rels")]
        = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" + rels
          + "</Relationships>";
    const QString file = path("renamed.xlsx");
    QVERIFY(XlsxParts::write(file, parts));
    ExcelWorkbook workbook;
    QVERIFY2(workbook.open(file), qPrintable(workbook.errorString()));
    ExcelSheet sheet;
    // An empty expectation means that the read itself must fail.
    QCOMPARE(workbook.readSheet(QStringLiteral("sheet1"), &sheet), !read.isEmpty());
    if (read.isEmpty())
        QCOMPARE(workbook.errorString(), QStringLiteral("no sheet of that name"));
    else
        QCOMPARE(sheet.cell(0, 0), read);
}

void TestExcelWorkbook::test_usedRangeCountsValuesAndMergedCells()
{
    const QString file = path("merged.xlsm");
    // The first two cells of row 3 have no reference and fall into A3 and B3. E3 has a style but
    // no value, so it must not widen the sheet. The merged range A1:D1 does, to four columns.
    QVERIFY(XlsxParts::write(file, XlsxParts::workbook(
        "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>rules</t></is></c></row>"
        "<row r=\"3\"><c><v>5</v></c><c><v>6</v></c><c r=\"E3\" s=\"1\"/></row></sheetData>"
        "<mergeCells count=\"1\"><mergeCell ref=\"A1:D1\"/></mergeCells>")));
    ExcelWorkbook workbook;
    QVERIFY(workbook.open(file));
    ExcelSheet sheet;
    QVERIFY(workbook.readSheet(QStringLiteral("SHEET1"), &sheet));
    QCOMPARE(sheet.columnCount, 4);
    QCOMPARE(grid(sheet), (QVector<QStringList>{{"rules", "", "", ""}, {"", "", "", ""}, {"5", "6", "", ""}}));
    // A sheet that does not exist makes the read fail even after a good one from the same
    // workbook.
    QVERIFY(!workbook.readSheet(QStringLiteral("sheet2"), &sheet));
}

void TestExcelWorkbook::test_xlsIsReadByItsMagicBytes()
{
    // Named .xlsx on purpose: the content decides, not the suffix.
    const QString file = path("legacy.xlsx");
    // The invalid QVariant leaves A3 out of the file, so the reader has to fill that gap itself.
    QVERIFY(XlsBiff::write(file, QStringLiteral("Sheet1"),
                           {{QStringLiteral("Name"), QStringLiteral("Count")},
                            {QStringLiteral("问答"), 3.0},
                            {QVariant(), 2.5}}));
    ExcelWorkbook workbook;
    QVERIFY2(workbook.open(file), qPrintable(workbook.errorString()));
    ExcelSheet sheet;
    QVERIFY2(workbook.readSheet(QStringLiteral("sheet1"), &sheet), qPrintable(workbook.errorString()));
    QCOMPARE(sheet.columnCount, 2);
    // The text comes back from its 16-bit characters, and 3.0 loses its decimals just as in an
    // .xlsx.
    QCOMPARE(grid(sheet), (QVector<QStringList>{{"Name", "Count"}, {QStringLiteral("问答"), "3"}, {"", "2.5"}}));
}

void TestExcelWorkbook::test_hostileOrBrokenFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("raw");      // written as is when not empty
    QTest::addColumn<QVariant>("parts");      // else these parts are zipped
    QTest::addColumn<bool>("opens");          // refused at open, or when the sheet is read
    QTest::addColumn<int>("maxRows");

    // A sheet that reads well by itself, so that in the cases built on it only the added fault can
    // be the cause.
    const QByteArray row = "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>";
    // Entity b stands for just 40 characters and is never used, so no size bound can be what stops
    // it: the DTD itself has to be refused.
    const QByteArray entity = "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>";
    Parts dtdSheet = XlsxParts::workbook(row);
    dtdSheet[QStringLiteral("xl/worksheets/sheet1.xml")].replace("<?xml version=\"1.0\"?>", entity);
    Parts dtdWorkbook = XlsxParts::workbook(row);
    dtdWorkbook[QStringLiteral("xl/workbook.xml")].replace("<?xml version=\"1.0\"?>", entity);
    Parts bomb = XlsxParts::workbook(row);
    // Blanks after the root element are legal XML, so the 48 MB leave the sheet well formed. They
    // shrink to very little in the zip, and only the unpacked size gives them away.
    bomb[QStringLiteral("xl/worksheets/sheet1.xml")].append(QByteArray(48 * 1024 * 1024, ' '));
    Parts binary = XlsxParts::workbook(row);
    // The right side runs first: take() removes the XML part and hands over its bytes, which are
    // then stored under the binary name.
    binary[QStringLiteral("xl/workbook.bin")] = binary.take(QStringLiteral("xl/workbook.xml"));
    // The c element is never closed.
    const Parts notXml = XlsxParts::workbook("<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></row></sheetData>");
    // Asks for item 4 of a list that has only item 0.
    const Parts badShared = XlsxParts::workbook("<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>4</v></c></row></sheetData>", "<si><t>a</t></si>");
    // Row numbers in references start at 1.
    const Parts badReference = XlsxParts::workbook("<sheetData><row r=\"1\"><c r=\"A0\"><v>1</v></c></row></sheetData>");
    // XFD is column 16,384, far past AMJ, column 1,024, which other tests here use as the last
    // one.
    const Parts farColumn = XlsxParts::workbook("<sheetData><row r=\"1\"><c r=\"XFD1\"><v>1</v></c></row></sheetData>");
    const Parts manyRows = XlsxParts::workbook("<sheetData><row r=\"11\"><c r=\"A11\"><v>1</v></c></row></sheetData>");
    // Each cell is within its own bound, as 200,000 rows are allowed for this case. Together they
    // span 1,024 x 100,000, over 102 million cells.
    const Parts farCorners = XlsxParts::workbook("<sheetData><row r=\"1\"><c r=\"AMJ1\"><v>1</v></c></row>"
                                                 "<row r=\"100000\"><c r=\"A100000\"><v>1</v></c></row></sheetData>");
    // The only value is in row 1; the merged range alone reaches row 12, past the ten rows
    // allowed.
    const Parts farMerge = XlsxParts::workbook(row + "<mergeCells><mergeCell ref=\"A1:A12\"/></mergeCells>");

    const QVariant none;
    QTest::newRow("plain text") << QByteArray("name,question\n") << none << false << 1000;
    // The garbage starts with a real zip signature, so the file gets as far as the zip reader. The
    // xls row below does the same with its own signature.
    QTest::newRow("truncated zip") << QByteArray("PK\x03\x04garbage", 11) << none << false << 1000;
    QTest::newRow("corrupt xls") << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1garbage", 15) << none << false << 1000;
    QTest::newRow("binary workbook") << QByteArray() << QVariant::fromValue(binary) << false << 1000;
    QTest::newRow("DTD in the workbook part") << QByteArray() << QVariant::fromValue(dtdWorkbook) << false << 1000;
    // Sheet parts are not looked into at open, so from here on the workbook opens and the read has
    // to fail.
    QTest::newRow("DTD in the sheet") << QByteArray() << QVariant::fromValue(dtdSheet) << true << 1000;
    QTest::newRow("zip bomb") << QByteArray() << QVariant::fromValue(bomb) << true << 1000;
    QTest::newRow("malformed XML") << QByteArray() << QVariant::fromValue(notXml) << true << 1000;
    QTest::newRow("shared string out of range") << QByteArray() << QVariant::fromValue(badShared) << true << 1000;
    QTest::newRow("row zero") << QByteArray() << QVariant::fromValue(badReference) << true << 1000;
    QTest::newRow("column beyond the bound") << QByteArray() << QVariant::fromValue(farColumn) << true << 1000;
    QTest::newRow("row beyond the bound") << QByteArray() << QVariant::fromValue(manyRows) << true << 10;
    QTest::newRow("grid beyond the cell bound") << QByteArray() << QVariant::fromValue(farCorners) << true << 200000;
    QTest::newRow("merge beyond the bound") << QByteArray() << QVariant::fromValue(farMerge) << true << 10;
}

void TestExcelWorkbook::test_hostileOrBrokenFilesAreRefused()
{
    QFETCH(QByteArray, raw);
    QFETCH(QVariant, parts);
    QFETCH(bool, opens);
    QFETCH(int, maxRows);

    const QString file = path("hostile.xlsx");
    // Raw bytes win when there are any; the parts are then an invalid QVariant and are not
    // touched.
    QVERIFY(raw.isEmpty() ? XlsxParts::write(file, parts.value<Parts>()) : writeRaw(file, raw));
    ExcelLimits limits;
    limits.maxRows = maxRows;
    ExcelWorkbook workbook(limits);
    QCOMPARE(workbook.open(file), opens);
    // A refusal at open has to leave a reason.
    QVERIFY(!workbook.errorString().isEmpty() || opens);
    if (!opens)
        return;
    ExcelSheet sheet;
    QVERIFY(!workbook.readSheet(QStringLiteral("sheet1"), &sheet));
    QVERIFY(!workbook.errorString().isEmpty());
    // A failed read must hand back no rows, not the ones read before the fault.
    QVERIFY(sheet.rows.isEmpty());
}

void TestExcelWorkbook::test_farCellsAreRefusedBeforeTheRestOfTheSheet_data()
{
    QTest::addColumn<QByteArray>("body");

    // Each sheet ends in broken XML: a reader that refuses early never sees it.
    const QByteArray broken = "<row r=\"9000\"><c r=\"A9000\"><v>1</v></row>";
    // Wide from the first row: 1,024 columns over 5,000 rows come to 5,120,000 cells, though only
    // 5,000 have a value.
    QTest::newRow("a cell in the last column of every row") << columnOfCells("AMJ", 1, 5000) + broken;
    // Here the width comes first and the height later: at row 4,000 the range is 1,024 x 4,000 =
    // 4,096,000 cells, and it grows with each row after that.
    QTest::newRow("a far row below a wide row")
        << "<row r=\"1\"><c r=\"AMJ1\"><v>1</v></c></row>" + columnOfCells("A", 4000, 10) + broken;
    // The merged range alone spans 5,120,000 cells, while the sheet has a single value.
    QTest::newRow("a far merged range") << QByteArray("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                                                      "</sheetData><mergeCells><mergeCell ref=\"A1:AMJ5000\"/>")
                                               + broken;
}

void TestExcelWorkbook::test_farCellsAreRefusedBeforeTheRestOfTheSheet()
{
    QFETCH(QByteArray, body);

    const QString file = path("far.xlsx");
    QVERIFY(XlsxParts::write(file, XlsxParts::workbook("<sheetData>" + body + "</sheetData>")));
    ExcelWorkbook workbook;
    QVERIFY(workbook.open(file));
    ExcelSheet sheet;
    QVERIFY(!workbook.readSheet(QStringLiteral("sheet1"), &sheet));
    // The exact text matters: any other error would mean that the reader went on to the broken end
    // or met a different bound.
    QCOMPARE(workbook.errorString(), QStringLiteral("sheet exceeds the cell bound"));
    QVERIFY(sheet.rows.isEmpty());
}

void TestExcelWorkbook::test_rowsHoldOnlyTheirCellsWithValues()
{
    // 20,000 rows x 200 columns is within the cell bound; held as a grid it
    // would take over 30 MB for 20,000 values.
    const QString file = path("sparse.xlsx");
    // GR is column 200 (7 x 26 + 18), so the range is 4,000,000 cells. The default cell bound must
    // allow that and still refuse the sheets of the test before, which end at row 4,009 and 1,024
    // columns or beyond.
    QVERIFY(XlsxParts::write(file, XlsxParts::workbook("<sheetData>" + columnOfCells("GR", 1, 20000) + "</sheetData>")));
    ExcelWorkbook workbook;
    QVERIFY(workbook.open(file));
    ExcelSheet sheet;
    // Measured after open, so that only what the read leaves behind is counted.
    const qint64 before = heapBytes();
    QVERIFY2(workbook.readSheet(QStringLiteral("sheet1"), &sheet), qPrintable(workbook.errorString()));
    const qint64 held = heapBytes() - before;
    QCOMPARE(sheet.columnCount, 200);
    QCOMPARE(sheet.rows.size(), 20000);
    // The first check finds the value in the last column, the second an empty text right beside
    // it.
    QCOMPARE(sheet.cell(19999, 199), QStringLiteral("20000"));
    QCOMPARE(sheet.cell(19999, 198), QString());
    // 4 MB over 20,000 rows leaves about 209 bytes for a row with its one value.
    QVERIFY2(held < 4 * 1024 * 1024, qPrintable(QStringLiteral("sheet holds %1 bytes").arg(held)));
}

void TestExcelWorkbook::test_textsBeyondTheMemoryBoundAreRefused_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("shared");
    QTest::addColumn<bool>("opens");

    // Even at one byte a character, 2,000 texts of 40 make 80,000 bytes, more than the 65,536 the
    // test allows.
    const QByteArray text(40, 'x');
    QByteArray items;
    QByteArray inlineRows;
    for (int i = 1; i <= 2000; ++i) {
        // The number makes each shared item different. The inline texts are all alike, and each of
        // them has to count all the same.
        items += "<si><t>" + text + QByteArray::number(i) + "</t></si>";
        inlineRows += "<row r=\"" + QByteArray::number(i) + "\"><c r=\"A" + QByteArray::number(i)
                      + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c></row>";
    }
    // Shared strings are loaded at open, so this workbook is refused there even though no cell
    // uses them. Inline strings are met only in the sheet.
    QTest::newRow("shared strings") << QByteArray("<sheetData/>") << items << false;
    QTest::newRow("inline strings") << "<sheetData>" + inlineRows + "</sheetData>" << QByteArray() << true;
}

void TestExcelWorkbook::test_textsBeyondTheMemoryBoundAreRefused()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, shared);
    QFETCH(bool, opens);

    const QString file = path("texts.xlsx");
    QVERIFY(XlsxParts::write(file, XlsxParts::workbook(body, shared)));
    ExcelLimits limits;
    limits.maxTextBytes = 64 * 1024;
    ExcelWorkbook workbook(limits);
    QCOMPARE(workbook.open(file), opens);
    ExcelSheet sheet;
    if (opens)
        QVERIFY(!workbook.readSheet(QStringLiteral("sheet1"), &sheet));
    // Both ways must end in the same error, whether it came from open or from the read.
    QCOMPARE(workbook.errorString(), QStringLiteral("workbook texts exceed the memory bound"));
    QVERIFY(sheet.rows.isEmpty());
}

// Booleans are read beside FreeXL: what that holds counts against the same bound.
void TestExcelWorkbook::test_xlsBooleansBeyondTheMemoryBoundAreRefused()
{
    // The sheet has nothing but booleans, so no text of its own can use up the bound.
    QVector<QVector<QVariant>> rows;
    for (int r = 0; r < 2000; ++r)
        rows.append({QVariant(r % 2 == 0)});
    const QString file = path("booleans.xls");
    QVERIFY(XlsBiff::write(file, QStringLiteral("sheet1"), rows));
    ExcelLimits limits;
    limits.maxTextBytes = 64 * 1024;
    ExcelWorkbook workbook(limits);
    // Opening must succeed, which places the refusal in the read of the sheet.
    QVERIFY2(workbook.open(file), qPrintable(workbook.errorString()));
    ExcelSheet sheet;
    QVERIFY(!workbook.readSheet(QStringLiteral("sheet1"), &sheet));
    QCOMPARE(workbook.errorString(), QStringLiteral("workbook texts exceed the memory bound"));
    QVERIFY(sheet.rows.isEmpty());

    // The same file under the default limits reads well, so the refusal above came from the bound
    // and not from the file.
    ExcelWorkbook roomy;
    QVERIFY(roomy.open(file));
    QVERIFY2(roomy.readSheet(QStringLiteral("sheet1"), &sheet), qPrintable(roomy.errorString()));
    // Even rows hold true, so row 1998 is TRUE and row 1999, the last, is FALSE.
    QCOMPARE(sheet.cell(1998, 0), QStringLiteral("TRUE"));
    QCOMPARE(sheet.cell(1999, 0), QStringLiteral("FALSE"));
}

void TestExcelWorkbook::test_xlsDeclaringAHugeRangeIsRefusedBeforeItsGridExists()
{
    // One cell in a sheet that declares 65,536 x 256: a grid of that size
    // would take hundreds of megabytes.
    const QString file = path("declared.xls");
    // The declared range is 16,777,216 cells, while the real one is a single cell.
    QVERIFY(XlsBiff::write(file, QStringLiteral("Sheet1"), {{QStringLiteral("Name")}}, 65536, 256));
    // The peak never falls and includes what earlier tests reached, so only growth past this point
    // can be seen. It is taken after the file is written, to leave that cost out.
    const qint64 peakBefore = peakKb();
    ExcelWorkbook workbook;
    // The refusal comes at open already, before any sheet is asked for.
    QVERIFY(!workbook.open(file));
    QCOMPARE(workbook.errorString(), QStringLiteral("sheet exceeds the cell bound"));
    // The figures are in kilobytes, so 100 * 1024 is 100 MB.
    QVERIFY2(peakKb() - peakBefore < 100 * 1024, "refusing the workbook raised the peak memory by 100 MB or more");
}

void TestExcelWorkbook::test_archiveOfTooManyPartsIsRefusedAtOpen()
{
    XlsxParts::Parts parts = XlsxParts::workbook("<sheetData/>");
    // With the four parts of a plain workbook this makes 24, above the first limit of 20 and below
    // the second of 30. The added parts are linked from nowhere, so the count must cover the whole
    // archive.
    for (int i = 0; i < 20; ++i)
        parts.insert(QStringLiteral("xl/media/m%1.xml").arg(i), "<x/>");
    const QString file = path("parts.xlsx");
    QVERIFY(XlsxParts::write(file, parts));
    ExcelLimits limits;
    limits.maxParts = 20;
    ExcelWorkbook workbook(limits);
    QVERIFY(!workbook.open(file));
    QCOMPARE(workbook.errorString(), QStringLiteral("too many parts in the archive"));
    // Raising the limit alone must let the same file through.
    limits.maxParts = 30;
    ExcelWorkbook roomy(limits);
    QVERIFY2(roomy.open(file), qPrintable(roomy.errorString()));
}

void TestExcelWorkbook::test_formatCodesPastTheBoundAreRefusedAtOpen_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("opens");

    // Excel's own limit is 255 characters; the hostile workbook that took a
    // minute held one code of 1,000,000 over 2,000 cells.
    QTest::newRow("255 characters") << 255 << true;
    // One character past the bound, to catch a comparison that is off by one.
    QTest::newRow("256 characters") << 256 << false;
    QTest::newRow("100,000 characters") << 100000 << false;
}

void TestExcelWorkbook::test_formatCodesPastTheBoundAreRefusedAtOpen()
{
    QFETCH(int, length);
    QFETCH(bool, opens);

    const QString file = path("format.xlsx");
    // Each of the 2,000 cells uses the padded code.
    QVERIFY(XlsxParts::write(file, formattedCells(paddedDateCode(length), 2000)));
    ExcelWorkbook workbook;
    QCOMPARE(workbook.open(file), opens);
    if (!opens) {
        // An .xlsx is refused here before any cell is shown under the code.
        QCOMPARE(workbook.errorString(), QStringLiteral("number format code exceeds the length bound"));
        return;
    }
    ExcelSheet sheet;
    QVERIFY2(workbook.readSheet(QStringLiteral("sheet1"), &sheet), qPrintable(workbook.errorString()));
    // The last row still reads as a date, so the padding did not hide the format.
    QCOMPARE(sheet.cell(1999, 0), QStringLiteral("2024-05-01"));
}

// A code is parsed once per workbook, not once per cell: with the bound on
// its length lifted, a code of 50,000 characters over 10,000 cells costs about
// what "0.00" costs over the same cells (parsed per cell, it took seconds).
void TestExcelWorkbook::test_aLongFormatCostsNoMoreThanAShortOne()
{
    // Both files have the same number of cells, so the code is all that differs between the
    // timings.
    const int rows = 10000;
    const QString longFile = path("long.xlsx");
    const QString shortFile = path("short.xlsx");
    QVERIFY(XlsxParts::write(longFile, formattedCells(paddedDateCode(50000), rows)));
    QVERIFY(XlsxParts::write(shortFile, formattedCells("0.00", rows)));
    ExcelLimits limits;
    // The default bound would refuse the long code at open and leave nothing to time.
    limits.maxFormatChars = 100000;
    // The best of a few reads each, so that a busy neighbour does not decide.
    const auto bestMs = [&limits](const QString &file, const QString &last) {
        // A failed read or a wrong last cell returns -1 at once, so a fast but wrong reader cannot
        // pass. That value is cast because both returns of the lambda must have the same type.
        qint64 best = std::numeric_limits<qint64>::max();
        for (int i = 0; i < 3; ++i) {
            // A new workbook for each round, so nothing parsed in one round helps the next.
            ExcelWorkbook workbook(limits);
            ExcelSheet sheet;
            QElapsedTimer timer;
            timer.start();
            if (!workbook.open(file) || !workbook.readSheet(QStringLiteral("sheet1"), &sheet)
                || sheet.cell(rows - 1, 0) != last)
                return qint64(-1);
            best = qMin(best, timer.elapsed());
        }
        return best;
    };
    // The short code shows the plain number and the long one a date, so each file has its own
    // expected last cell.
    const qint64 shortMs = bestMs(shortFile, QStringLiteral("45413"));
    const qint64 longMs = bestMs(longFile, QStringLiteral("2024-05-01"));
    QVERIFY(shortMs >= 0 && longMs >= 0);
    // The fixed 50 ms keep the comparison steady when the short read takes only a few
    // milliseconds, where a factor alone would be mostly noise.
    QVERIFY2(longMs <= 2 * shortMs + 50,
             qPrintable(QStringLiteral("50,000 characters: %1 ms, \"0.00\": %2 ms").arg(longMs).arg(shortMs)));
}

void TestExcelWorkbook::test_aReadOnAThreadAskedToStopEndsWithNothing_data()
{
    QTest::addColumn<QString>("name");

    // The two formats are read by different code, and both have to notice the request.
    QTest::newRow("xlsx") << QStringLiteral("stop.xlsx");
    QTest::newRow("xls") << QStringLiteral("stop.xls");
}

void TestExcelWorkbook::test_aReadOnAThreadAskedToStopEndsWithNothing()
{
    QFETCH(QString, name);

    const QString file = m_dir.filePath(name);
    QVector<QVector<QVariant>> rows;
    // The booleans go only into the .xls; the .xlsx below gets its own column of numbers.
    for (int r = 0; r < 100; ++r)
        rows.append({QVariant(r), QVariant(r % 2 == 0)});
    // "stop.xlsx" does not end in ".xls", so the suffix is enough to tell the two apart.
    QVERIFY(name.endsWith(QLatin1String(".xls"))
                ? XlsBiff::write(file, QStringLiteral("sheet1"), rows)
                : XlsxParts::write(file, XlsxParts::workbook("<sheetData>" + columnOfCells("A", 1, 100) + "</sheetData>")));

    // The thread is asked to stop before the read begins.
    QSemaphore asked;
    // Starts as true, so the check at the end fails unless the thread really ran and set it.
    bool read = true;
    QString error;
    ExcelSheet sheet;
    std::unique_ptr<QThread> reader(QThread::create([&] {
        // Holds the thread back until the request has been made; without it the read could be over
        // first.
        asked.acquire();
        ExcelWorkbook workbook;
        read = workbook.open(file) && workbook.readSheet(QStringLiteral("sheet1"), &sheet);
        error = workbook.errorString();
    }));
    reader->start();
    // The request has no effect on a thread that is not running, so it has to follow start().
    reader->requestInterruption();
    asked.release();
    // The thread writes to locals of this function, so they are read only after it has ended. The
    // time limit turns a hang into a failed test.
    QVERIFY(reader->wait(60000));

    QVERIFY(!read);
    // The stop has an error text of its own, so it cannot be mistaken for a damaged file.
    QCOMPARE(error, QStringLiteral("reading stopped"));
    QVERIFY(sheet.rows.isEmpty());
}

// Needs no display, as only a core application is created. The moc file below it is included
// because the test class is declared in this source file.
QTEST_GUILESS_MAIN(TestExcelWorkbook)
#include "tst_excelworkbook.moc"
