// Hostile workbooks under 10 MB through the import's parse job: for each, the
// peak memory it adds to a fresh process and the time until it is refused.
// Goal: at most 100 MB and 1 s each.
#include "benchreport.h"
#include "localqaimport.h"
#include "xlsbiff.h"
#include "xlsxparts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

namespace {

// CPU time of this process so far: on a loaded machine the wall time of a
// refusal says more about the neighbours than about the reader.
double cpuMs()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    // Adds user and system time, seconds times 1000 and microseconds over 1000: 1 s and 250,000 us
    // make 1250 ms.
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

const QByteArray sheetPart = "xl/worksheets/sheet1.xml";

// Numbers the rows from 1 and hands the number to `cells` as text, for use in cell references or
// as a value. The XML is built whole in memory, which is harmless to the figures because the parse
// is measured in another process.
QByteArray rowsOf(int count, const std::function<QByteArray(const QByteArray &)> &cells)
{
    QByteArray xml = "<sheetData>";
    for (int r = 1; r <= count; ++r) {
        const QByteArray n = QByteArray::number(r);
        xml += "<row r=\"" + n + "\">" + cells(n) + "</row>";
    }
    return xml + "</sheetData>";
}

// 20,031 number cells (607 rows of 33) in cell style 1,
// whose number format is `code`.
XlsxParts::Parts formattedNumbers(const QByteArray &code)
{
    // Each cell holds its row number and has no reference of its own, so its column follows from
    // its place in the row.
    XlsxParts::Parts parts = XlsxParts::workbook(rowsOf(607, [](const QByteArray &n) {
        QByteArray cells;
        for (int c = 0; c < 33; ++c)
            cells += "<c s=\"1\"><v>" + n + "</v></c>";
        return cells;
    }));
    XlsxParts::addNumberFormat(&parts, code);
    return parts;
}

// One workbook to measure; `write` creates it at the given path and returns false if that fails.
struct Case
{
    QString name;
    std::function<bool(const QString &)> write;
};

// Returns functions, not data: a workbook is generated only when main calls its `write`, so the
// large inputs are not all in memory at once.
QVector<Case> cases()
{
    return {
        {QStringLiteral("far cells: 199,999 rows x column 1,024"), [](const QString &file) {
             // AMJ is column 1 x 676 + 13 x 26 + 10 = 1024. One cell per row spans almost 205
             // million positions, so a reader that fills a dense grid pays for the empty ones.
             return XlsxParts::write(file, XlsxParts::workbook(rowsOf(199999, [](const QByteArray &n) {
                 return "<c r=\"AMJ" + n + "\"><v>1</v></c>";
             })));
         }},
        {QStringLiteral("far corners: A1 and AMJ200000"), [](const QString &file) {
             // Two cells alone span the same kind of area, 200,000 x 1024 = 204.8 million
             // positions, in a tiny file.
             return XlsxParts::write(file, XlsxParts::workbook(
                 "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                 "<row r=\"200000\"><c r=\"AMJ200000\"><v>1</v></c></row></sheetData>"));
         }},
        {QStringLiteral("many sheets: 100,000 declared"), [](const QString &file) {
             XlsxParts::Parts parts = XlsxParts::workbook(rowsOf(10, [](const QByteArray &) { return "<c><v>1</v></c>"; }),
                                                          QByteArray(), "other");
             QByteArray sheets;
             for (int i = 0; i < 100000; ++i)
                 sheets += "<sheet name=\"" + (i == 99999 ? QByteArray("sheet1") : "s" + QByteArray::number(i))
                           + "\" sheetId=\"" + QByteArray::number(i + 1) + "\" r:id=\"rId1\"/>";
             // A reference into `parts`, so the edit reaches the file written below. The new
             // entries go in front of the existing one and share one relationship id. The name
             // sheet1 falls to the last of them, so a search in document order passes 99,999
             // others first.
             QByteArray &workbook = parts[QStringLiteral("xl/workbook.xml")];
             workbook.replace("<sheets>", "<sheets>" + sheets);
             return XlsxParts::write(file, parts);
         }},
        {QStringLiteral("shared strings: 2,500,000 short items"), [](const QString &file) {
             QByteArray items;
             // The factor needs 64 bits: 2,499,999 x 7919 is about 19.8 billion. The modulus is
             // prime, so the first 1,000,003 values all differ and only then repeat; i = 127 gives
             // 1,005,713 % 1,000,003 = 5710.
             for (int i = 0; i < 2500000; ++i)
                 items += "<si><t>" + QByteArray::number(qint64(i) * 7919 % 1000003) + "</t></si>";
             return XlsxParts::write(file, XlsxParts::workbook("<sheetData/>", items));
         }},
        {QStringLiteral("30,000-char shared string in 2M cells"), [](const QString &file) {
             // 62,500 rows of 32 cells all point to string 0. A copy of the text for each cell
             // would come to 60 billion characters, though the file stores it once.
             return XlsxParts::write(file, XlsxParts::workbook(
                 rowsOf(62500, [](const QByteArray &) {
                     QByteArray cells;
                     for (int c = 0; c < 32; ++c)
                         cells += "<c t=\"s\"><v>0</v></c>";
                     return cells;
                 }),
                 "<si><t>" + QByteArray(30000, 'q') + "</t></si>"));
         }},
        {QStringLiteral("300,000 random inline texts"), [](const QString &file) {
             // The fixed seed gives the same file on each run. The generator is captured by
             // reference so that it moves on from row to row; random letters leave little to
             // compress or to share between cells.
             QRandomGenerator random(7);
             return XlsxParts::write(file, XlsxParts::workbook(rowsOf(10000, [&](const QByteArray &) {
                 QByteArray cells;
                 for (int c = 0; c < 30; ++c) {
                     QByteArray text(40, 'a');
                     for (char &ch : text)
                         ch = char('a' + random.bounded(26));
                     cells += "<c t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
                 }
                 return cells;
             })));
         }},
        {QStringLiteral("deep zip: 60,000 parts"), [](const QString &file) {
             XlsxParts::Parts parts = XlsxParts::workbook("<sheetData/>");
             // arg() replaces each %1, so every part gets folders of its own: 5 becomes
             // xl/media/d5/e5/f5.xml. The cost lies in the archive's directory, as the sheet
             // itself is empty.
             for (int i = 0; i < 60000; ++i)
                 parts.insert(QStringLiteral("xl/media/d%1/e%1/f%1.xml").arg(i), "<x/>");
             return XlsxParts::write(file, parts);
         }},
        {QStringLiteral("deep XML: nested 300,000 deep"), [](const QString &file) {
             // Neither the sheetData element nor the nested ones are closed, so the depth only
             // grows until the body ends.
             QByteArray body = "<sheetData>";
             for (int i = 0; i < 300000; ++i)
                 body += "<x>";
             return XlsxParts::write(file, XlsxParts::workbook(body));
         }},
        // One number format for every number cell: the anchor shows the
        // cells under "0.00", the hostile file under a code of 1,000,000
        // characters (minutes when it was parsed per cell).
        {QStringLiteral("anchor: 20,031 number cells under \"0.00\""), [](const QString &file) {
             return XlsxParts::write(file, formattedNumbers("0.00"));
         }},
        {QStringLiteral("20,031 number cells under a 255-char format (within)"), [](const QString &file) {
             // One digit and 254 underscores make 255 characters.
             return XlsxParts::write(file, formattedNumbers("0" + QByteArray(254, '_')));
         }},
        {QStringLiteral("20,031 number cells under a 1,000,000-char format"), [](const QString &file) {
             return XlsxParts::write(file, formattedNumbers("0" + QByteArray(999999, '_')));
         }},
        {QStringLiteral(".xls declaring 65,536 x 256"), [](const QString &file) {
             // A single cell is filled while the declared size covers 65,536 x 256 = 16,777,216
             // positions; memory must follow the content, not the declaration.
             return XlsBiff::write(file, QStringLiteral("sheet1"), {{QStringLiteral("Name")}}, 65536, 256);
         }},
        {QStringLiteral(".xls declaring 65,536 x 61 (within)"), [](const QString &file) {
             // 65,536 x 61 is 3,997,696 positions, just under four million.
             return XlsBiff::write(file, QStringLiteral("sheet1"), {{QStringLiteral("Name")}}, 65536, 61);
         }},
    };
}

} // namespace

// The program has two roles: the parent writes the workbooks and starts itself again with --parse
// for each. A process's peak memory never falls, so parsing in one process would let a large case
// hide the later ones.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();

    // A child parses one workbook and reports its figures: added peak in MiB,
    // wall ms, CPU ms, status, message.
    if (args.value(1) == QLatin1String("--parse")) {
        // Taken before the importer exists, so what the process needs to start is not charged to
        // the workbook.
        const double before = BenchReport::residentMiB();
        const double cpuBefore = cpuMs();
        QElapsedTimer timer;
        timer.start();
        LocalQaImport import;
        import.setExcelFilePath(args.value(2));
        const LocalQaImport::Result result = import.parseExcelFile(QStringLiteral("en"));
        // Fields are split at spaces by the parent, so the message, which may contain spaces
        // itself, has to come last.
        out << BenchReport::peakResidentMiB() - before << ' ' << timer.nsecsElapsed() / 1e6 << ' ' << cpuMs() - cpuBefore
            << ' ' << result.status
            << ' ' << result.msg.join(QLatin1Char(' ')) << Qt::endl;
        // A refused workbook also exits with 0; the status travels in the printed line, which
        // leaves other exit codes to mean that the process itself failed.
        return 0;
    }

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    bool ok = true;
    out << "hostile workbooks, each parsed in a fresh process:" << Qt::endl;
    for (const Case &c : cases()) {
        // One path serves every case, so the previous workbook is removed before the next is
        // written.
        const QString file = dir.filePath(QStringLiteral("hostile"));
        QFile::remove(file);
        if (!c.write(file)) {
            BenchReport::failure(c.name, QStringLiteral("could not be written"));
            ok = false;
            continue;
        }
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--parse"), file});
        child.waitForFinished(-1);
        const QStringList figures = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
        // Fewer than four fields means the child ended before it printed its line. The message is
        // not counted, since it may be empty.
        if (child.exitCode() != 0 || figures.size() < 4) {
            BenchReport::failure(c.name, QStringLiteral("the parsing process failed"));
            ok = false;
            continue;
        }
        const double sizeMiB = QFileInfo(file).size() / 1048576.0;
        const double peak = figures.at(0).toDouble();
        const double ms = figures.at(1).toDouble();
        // Status 0 means accepted; otherwise everything from the fifth field on is joined again
        // into the message.
        const QString verdict = figures.at(3) == QLatin1String("0") ? QStringLiteral("accepted")
                                                                     : QStringLiteral("refused: ") + figures.mid(4).join(QLatin1Char(' '));
        // The goal is judged on file size, added peak and wall time. CPU time is printed only to
        // help read a slow result, and being accepted or refused doesn't count.
        BenchReport::figure(c.name + QStringLiteral(" (%1 MB)").arg(sizeMiB, 0, 'f', 2),
                            QStringLiteral("+%1 MB, %2 (CPU %3), %4")
                                .arg(peak, 0, 'f', 0)
                                .arg(BenchReport::ms(ms), BenchReport::ms(figures.at(2).toDouble()), verdict),
                            QStringLiteral("<= 100 MB, <= 1 s"), sizeMiB < 10 && peak <= 100 && ms <= 1000);
    }
    // Reports only workbooks that could not be written or parsing processes that failed; a missed
    // goal leaves `ok` as it is.
    return ok ? 0 : 1;
}
