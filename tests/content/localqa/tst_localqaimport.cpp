/*
 * Runs LocalQaImport against workbook files, an SQLite database and picture files on disk, and
 * checks the status, messages, stored rows and files it leaves. The tests cover its steps: a
 * workbook is parsed into source rows, names and shared questions are checked, cover choices are
 * set and the rows are saved. Several tests of saving skip the workbook and fill the source rows
 * with addSourceData. One importer object and one database serve the whole run, so init has to
 * restore both before each test.
 */
#include "dataroot.h"
#include "localqafixture.h"
#include "localqaimport.h"
#include "qaworkbook.h"
#include "xlsxparts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using LocalQaFixture::row;
using LocalQaFixture::sourceRow;

// Qt Test runs the private slots in order and calls a slot ending in _data first, to fill the
// table for the slot it is named after. In the expected results, status 0 is success, 1 a workbook
// that cannot be imported, 2 a failed name check, 3 shared questions and 4 a failed save.
class TestLocalQaImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void test_templatesImportNoRows_data();
    void test_templatesImportNoRows();
    void test_sampleWorkbooksImportWhole_data();
    void test_sampleWorkbooksImportWhole();
    void test_workbooksSavedByLibreOfficeImport_data();
    void test_workbooksSavedByLibreOfficeImport();
    void test_malformedWorkbooks_data();
    void test_malformedWorkbooks();
    void test_cellsAreCheckedAndLeftOutsCounted();
    void test_chineseCommandsRefuseLowerCase();
    void test_zhHkNamesFollowTheChineseRule();
    void test_newImportForgetsCoverChoices();
    void test_nameCheckFindsStoredNames();
    void test_saveReplacesOrKeepsStoredEntries();
    void test_failedSaveStoresNothing();
    void test_pictureThatCannotBeCopiedFailsTheSave();
    void test_saveWaitsForAnotherWriter();
    void test_namesThatCannotNameAFolderAreSkipped();
    void test_contentCheckFindsSharedCommands();
    void test_unlistedLanguageNeverReachesSql_data();
    void test_unlistedLanguageNeverReachesSql();

private:
    QString file(const QString &name) const { return m_work.filePath(name); }
    // An entry's pictures are expected in a folder named after the entry.
    QString mediaFolder(const QString &name) const { return DataRoot::localTalk() + "/userDefined/" + name; }
    // The three bytes are no real image: the tests look at where files end up, not at what they
    // show. The folder is made first because QFile does not create it.
    bool writePicture(const QString &path) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile picture(path);
        return picture.open(QIODevice::WriteOnly) && picture.write("png") == 3;
    }
    // Goes through a workbook file on disk, so reading the sheet is tested along with the cell
    // rules. Each call overwrites the same rows.xlsx. A status of -1, which no test expects, tells
    // a failed write apart from the importer's own refusals.
    LocalQaImport::Result parse(const QVector<QStringList> &rows, const QString &language = "en")
    {
        const QString path = file("rows.xlsx");
        if (!QaWorkbook::write(path, language, rows))
            return {-1, {"cannot write the workbook"}};
        m_import.setExcelFilePath(path);
        return m_import.parseExcelFile(language);
    }

    // Two folders keep the workbooks and source pictures apart from the data root, whose localTalk
    // folder init deletes.
    QTemporaryDir m_root;
    QTemporaryDir m_work;
    LocalQaImport m_import;
};

void TestLocalQaImport::initTestCase()
{
    QVERIFY(m_root.isValid() && m_work.isValid());
    QVERIFY(LocalQaFixture::setUp(m_root.path()));
}

// Qt Test calls this before each test function and before each data row of one. The zh_CN table is
// not cleared because no test stores rows in it.
void TestLocalQaImport::init()
{
    // A new object drops the source rows, counters and cover choices of the test before.
    m_import = LocalQaImport();
    QVERIFY(LocalQaFixture::execute("DELETE FROM \"local_emotions_en\""));
    // The trigger made by test_failedSaveStoresNothing would otherwise stay in the database after
    // that test.
    QVERIFY(LocalQaFixture::execute("DROP TRIGGER IF EXISTS refuse"));
    QDir(DataRoot::localTalk()).removeRecursively();
}

void TestLocalQaImport::test_templatesImportNoRows_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("zh_CN") << "zh_CN";
    // The fixture makes no zh_TW table, and parsing has to succeed without one.
    QTest::newRow("zh_TW") << "zh_TW";
}

// A template is a workbook written without rows. The skipped count has to be zero too: nothing the
// template holds may be taken for an entry and then refused.
void TestLocalQaImport::test_templatesImportNoRows()
{
    QFETCH(QString, language);
    const QString path = file(QaWorkbook::templateFileName(language));
    QVERIFY(QaWorkbook::write(path, language));
    m_import.setExcelFilePath(path);

    const LocalQaImport::Result result = m_import.parseExcelFile(language);

    QCOMPARE(result.status, 0);
    QCOMPARE(result.msg, QStringList());
    QVERIFY(m_import.sourceRows().isEmpty());
    QCOMPARE(m_import.skippedRows(), 0);
}

void TestLocalQaImport::test_sampleWorkbooksImportWhole_data()
{
    test_templatesImportNoRows_data();
}

// The try-out's workbooks: every row and cell passes the checks.
void TestLocalQaImport::test_sampleWorkbooksImportWhole()
{
    QFETCH(QString, language);
    const QVector<QStringList> rows = QaWorkbook::sampleRows(language);
    // A sample without rows would let the checks below pass without testing anything.
    QVERIFY(rows.size() > 1);

    const LocalQaImport::Result result = parse(rows, language);

    QCOMPARE(result.status, 0);
    // Source rows are looked up by name, so equal sizes also mean that no sample name occurs
    // twice.
    QCOMPARE(m_import.sourceRows().size(), rows.size());
    QCOMPARE(m_import.skippedRows(), 0);
    QCOMPARE(m_import.emptiedCells(), 0);
}

void TestLocalQaImport::test_workbooksSavedByLibreOfficeImport_data()
{
    QTest::addColumn<QString>("workbook");
    QTest::newRow("xlsx") << "libreoffice-qa.xlsx";
    QTest::newRow("xls") << "libreoffice-qa.xls";
}

// LibreOffice names the saved sheet "sheet1 -1".
void TestLocalQaImport::test_workbooksSavedByLibreOfficeImport()
{
    QFETCH(QString, workbook);
    // The macro has to expand to a string literal, since it is joined to "/" at compile time.
    m_import.setExcelFilePath(QStringLiteral(MOVRA_WORKBOOK_FIXTURES "/") + workbook);

    const LocalQaImport::Result result = m_import.parseExcelFile("en");

    QCOMPARE(result.status, 0);
    QCOMPARE(m_import.sourceRows().keys(), (QStringList {"Farewell", "Greeting"}));
    QCOMPARE(m_import.sourceRows().value("Greeting"),
             sourceRow(row("Greeting", "techface_smile", {"pose1"}, {"Hello there"}, {"Nice to meet you"})));
}

void TestLocalQaImport::test_malformedWorkbooks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("wrong column count") << "narrow" << "invalid column num";
    QTest::newRow("duplicate names") << "duplicate" << "multiple model name";
    QTest::newRow("corrupt file") << "corrupt" << "open database failed";
    QTest::newRow("missing file") << "missing" << "open database failed";
    QTest::newRow("binary workbook") << "xlsb" << "open database failed";
    QTest::newRow("no sheet1") << "nosheet" << "read data from excel failed";
    QTest::newRow("zip bomb") << "bomb" << "read data from excel failed";
    QTest::newRow("DTD") << "dtd" << "read data from excel failed";
}

// Every kind is saved under a .xlsx name, even the binary one, so the refusal has to come from the
// content. "missing" has no branch below, so its file is never written and the path leads nowhere.
void TestLocalQaImport::test_malformedWorkbooks()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);

    const QString path = file(kind + ".xlsx");
    const QStringList valid = row("Hello", "", {}, {"Hi robot"}, {"Hello there"});
    // AH is the 34th column, which makes this sheet wider than the "narrow" one: that ends at AE,
    // the 31st, and is refused for its width.
    const QByteArray oneRow = "<sheetData><row r=\"1\"><c r=\"AH1\"><v>1</v></c></row></sheetData>";
    XlsxParts::Parts parts = XlsxParts::workbook(oneRow);
    if (kind == "narrow") {
        QVERIFY(XlsxParts::write(path, XlsxParts::workbook("<sheetData><row r=\"3\"><c r=\"AE3\"><v>1</v></c></row></sheetData>")));
    } else if (kind == "duplicate") {
        QVERIFY(QaWorkbook::write(path, "en", {valid, valid}));
    } else if (kind == "corrupt") {
        QVERIFY(QaWorkbook::write(path, "en", {valid}));
        QFile damaged(path);
        // ReadWrite keeps the existing bytes, where WriteOnly alone would truncate the file. The
        // file object closes at the end of this block, so the damage is on disk before the import
        // reads it.
        QVERIFY(damaged.open(QIODevice::ReadWrite));
        QVERIFY(damaged.seek(damaged.size() / 2));
        damaged.write(QByteArray(64, '\xff'));
    } else if (kind == "xlsb") {
        // take also removes the XML part, so the package is left with the binary workbook name
        // alone.
        parts["xl/workbook.bin"] = parts.take("xl/workbook.xml");
        QVERIFY(XlsxParts::write(path, parts));
    } else if (kind == "nosheet") {
        QVERIFY(XlsxParts::write(path, XlsxParts::workbook(oneRow, QByteArray(), "Sheet2")));
    } else if (kind == "bomb") {
        // 40 MiB of blanks shrink to very little in a zip, so the size on disk gives no hint of
        // what unpacking costs. Blanks after the last tag are still legal XML.
        parts["xl/worksheets/sheet1.xml"].append(QByteArray(40 * 1024 * 1024, ' '));
        QVERIFY(XlsxParts::write(path, parts));
    } else if (kind == "dtd") {
        // Expanding b gives only 12 characters, three times the four of a. The refusal therefore
        // has to come from the DTD being there, not from the size of its result.
        parts["xl/worksheets/sheet1.xml"].replace("<?xml version=\"1.0\"?>",
            "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]>");
        QVERIFY(XlsxParts::write(path, parts));
    }
    m_import.setExcelFilePath(path);

    const LocalQaImport::Result result = m_import.parseExcelFile("en");

    QCOMPARE(result.status, 1);
    QCOMPARE(result.msg, QStringList{message});
}

void TestLocalQaImport::test_cellsAreCheckedAndLeftOutsCounted()
{
    // The first "Twice" loses its only question, as one letter is too short, and with it the whole
    // row. Only a row that is kept takes its name, so the second "Twice" is not reported as a
    // duplicate.
    const LocalQaImport::Result result = parse({
        row("Greeting", "smile#techface_smile", {"salute#pose1", "pose1"},
            {"Hello robot.", "a", "Hello robot.", "Good day"}, {"Hello robot", "Hello, robot"}),
        row("Bad/Name", "", {}, {"Hi robot"}, {"Hi there"}),
        row("No questions", "", {}, {}, {"Hi there"}),
        row("No answers", "", {}, {"Hi robot"}, {}),
        row("Twice", "", {}, {"x"}, {"Hi there"}),
        row("Twice", "#techface_smile", {}, {"Hi twice"}, {"Hi there"}),
    });

    QCOMPARE(result.status, 0);
    QCOMPARE(m_import.sourceRows().keys(), (QStringList{"Greeting", "Twice"}));
    // An emptied cell keeps its place and later ones do not move up: the second question is too
    // short, the third repeats the first, and "Good day" stays fourth, at index 16. The identifier
    // is the part after "#", so "salute#pose1" becomes "pose1" while a bare "pose1" is emptied.
    QCOMPARE(m_import.sourceRows().value("Greeting"),
             (QStringList{"Greeting", "techface_smile", "", "pose1", "", "", "", "", "", "", "", "", "",
                          "Hello robot.", "", "", "Good day", "", "", "", "", "", "",
                          "Hello robot", "", "", "", "", "", "", "", "", ""}));
    QCOMPARE(m_import.sourceRows().value("Twice").at(1), QString());
    // Four rows left out; in the rows kept, a movement without "#", a short
    // question, a repeated one, an answer with ", " and a face after a lone "#".
    QCOMPARE(m_import.skippedRows(), 4);
    QCOMPARE(m_import.emptiedCells(), 5);
}

void TestLocalQaImport::test_chineseCommandsRefuseLowerCase()
{
    const LocalQaImport::Result result = parse({row(QStringLiteral("打招呼"), "", {}, {QStringLiteral("你好abc"), QStringLiteral("你好ABC")},
                                                   {QStringLiteral("你好，见到你很高兴")})}, "zh_CN");
    QCOMPARE(result.status, 0);
    const QStringList stored = m_import.sourceRows().value(QStringLiteral("打招呼"));
    // Index 13 is the first question. The lower-case one is emptied there, and the accepted one
    // stays at 14.
    QCOMPARE(stored.mid(13, 2), (QStringList{"", QStringLiteral("你好ABC")}));
}

void TestLocalQaImport::test_zhHkNamesFollowTheChineseRule()
{
    // The name "a b" decides this case: the English rule allows spaces in names and the Chinese
    // rule does not, so the row is kept only if zh_HK is treated as English.
    const LocalQaImport::Result result = parse({row(QStringLiteral("營業"), "", {}, {QStringLiteral("營業時間")}, {QStringLiteral("九點開門")}),
                                                row("a b", "", {}, {"AB"}, {"No"})}, "zh_HK");
    QCOMPARE(result.status, 0);
    QCOMPARE(m_import.sourceRows().keys(), QStringList{QStringLiteral("營業")});
}

void TestLocalQaImport::test_newImportForgetsCoverChoices()
{
    QVERIFY(LocalQaFixture::execute("INSERT INTO \"local_emotions_en\" (name, command1) VALUES ('Hello', 'Old question')"));
    // The choice is made before the import. Parsing has to drop it, or the save would replace the
    // stored "Hello" on the strength of an answer given for earlier rows.
    m_import.setCoverSelection({"Hello"}, {true});
    QCOMPARE(parse({row("Hello", "", {}, {"Hi robot"}, {"Hello there"})}).status, 0);

    QCOMPARE(m_import.saveExcelData("en").status, 0);

    // Without the old answer the row is added beside the stored one.
    QCOMPARE(LocalQaFixture::stored("en"), (QStringList{"Hello||Old question", "Hello||Hi robot"}));
}

void TestLocalQaImport::test_nameCheckFindsStoredNames()
{
    QVERIFY(LocalQaFixture::execute("INSERT INTO \"local_emotions_en\" (name) VALUES ('Beta'), ('Beta'), ('Gamma')"));
    for (const char *name : {"Alpha", "Beta", "Gamma"})
        m_import.addSourceData(name, sourceRow(row(name, "", {}, {"Hi robot"}, {"Hello there"})));

    const LocalQaImport::Result result = m_import.checkNameDuplicate("en");

    // Finding stored names is not a failure: the status stays 0 and the message list carries the
    // names. "Beta" is stored twice but listed once, and "Alpha" is not stored at all.
    QCOMPARE(result.status, 0);
    QCOMPARE(result.msg, (QStringList{"Beta", "Gamma"}));
    // The same source rows meet an empty table here, which shows that the check looks only at the
    // language it is given.
    QCOMPARE(m_import.checkNameDuplicate("zh_CN").msg, QStringList());
}

void TestLocalQaImport::test_saveReplacesOrKeepsStoredEntries()
{
    const QString keepPicture = mediaFolder("Keep") + "/keep.png";
    const QString swapPicture = mediaFolder("Swap") + "/old.png";
    QVERIFY(writePicture(keepPicture) && writePicture(swapPicture));
    QVERIFY(LocalQaFixture::execute(QStringLiteral("INSERT INTO \"local_emotions_en\" (name, face_image, command1) VALUES "
                                                   "('Keep', '%1', 'Old'), ('Swap', '%2', 'Old')").arg(keepPicture, swapPicture)));
    const QString newPicture = file("pictures/new.png");
    QVERIFY(writePicture(newPicture));
    // Pictures fetched on Windows-style paths still land in the entry's folder.
    const QString swapSource = QString(newPicture).replace('/', '\\');
    m_import.addSourceData("Keep", sourceRow(row("Keep", "", {}, {"New"}, {"Hello there"})));
    m_import.addSourceData("Swap", sourceRow(row("Swap", "", {}, {"Hi robot"}, {"Hello there"}), swapSource));
    m_import.addSourceData("Fresh", sourceRow(row("Fresh", "", {"", "nod"}, {"Hi robot"}, {"Hello there"})));
    // The flags belong to the names by position: "Keep" is not to be replaced, "Swap" is. "Unused"
    // has neither a flag nor a source row and must do no harm, and "Fresh" needs no choice because
    // nothing is stored under its name.
    m_import.setCoverSelection({"Keep", "Swap", "Unused"}, {false, true});

    const LocalQaImport::Result result = m_import.saveExcelData("en");

    QCOMPARE(result.status, 0);
    const QString swapTarget = mediaFolder("Swap") + "/new.png";
    // For "Keep" the new question is dropped along with the new row. For "Swap" the stored path is
    // that of the copy in the entry's folder, written with forward slashes, not the source path
    // with backslashes.
    QCOMPARE(LocalQaFixture::stored("en"),
             (QStringList{"Fresh||Hi robot", "Keep|" + keepPicture + "|Old", "Swap|" + swapTarget + "|Hi robot"}));
    QVERIFY(QFile::exists(keepPicture));
    // Replacing an entry also removes its old picture, as no row refers to it any more.
    QVERIFY(!QFile::exists(swapPicture));
    QVERIFY(QFile::exists(swapTarget));
}

void TestLocalQaImport::test_failedSaveStoresNothing()
{
    const QString swapPicture = mediaFolder("Swap") + "/old.png";
    QVERIFY(writePicture(swapPicture));
    QVERIFY(LocalQaFixture::execute(QStringLiteral("INSERT INTO \"local_emotions_en\" (name, face_image) VALUES ('Swap', '%1')").arg(swapPicture)));
    // ABORT undoes only the refused insert and leaves the transaction open. "Alpha" and the
    // replaced "Swap" therefore disappear only if the save itself rolls everything back.
    QVERIFY(LocalQaFixture::execute("CREATE TRIGGER refuse BEFORE INSERT ON \"local_emotions_en\" "
                                    "WHEN NEW.name = 'Zed' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    for (const char *name : {"Alpha", "Swap", "Zed"})
        m_import.addSourceData(name, sourceRow(row(name, "", {}, {"Hi robot"}, {"Hello there"})));
    m_import.setCoverSelection({"Swap"}, {true});

    const LocalQaImport::Result result = m_import.saveExcelData("en");

    QCOMPARE(result.status, 4);
    QCOMPARE(result.msg, QStringList{"write data to table local_emotions_en failed"});
    QCOMPARE(LocalQaFixture::stored("en"), QStringList{"Swap|" + swapPicture + "|"});
    // The restored row still refers to this file, so old pictures may be deleted only after the
    // rows are stored for good.
    QVERIFY(QFile::exists(swapPicture));
}

// The pictures are copied before the rows are stored: one that cannot be
// (here the entries' folder cannot be made) fails the save, and the stored
// entry stays as it was.
void TestLocalQaImport::test_pictureThatCannotBeCopiedFailsTheSave()
{
    QVERIFY(LocalQaFixture::execute("INSERT INTO \"local_emotions_en\" (name, command1) VALUES ('Swap', 'Old')"));
    const QString newPicture = file("pictures/new.png");
    QVERIFY(writePicture(newPicture));
    // init has removed this folder, and without it the blocking file could not be created.
    QVERIFY(QDir().mkpath(DataRoot::localTalk()));
    // A plain file takes the path where the folder for all entries would go, so no folder can be
    // made beneath it.
    QFile blocker(DataRoot::localTalk() + "/userDefined");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_import.addSourceData("Swap", sourceRow(row("Swap", "", {}, {"Hi robot"}, {"Hello there"}), newPicture));
    m_import.setCoverSelection({"Swap"}, {true});

    const LocalQaImport::Result result = m_import.saveExcelData("en");

    QCOMPARE(result.status, 4);
    QCOMPARE(LocalQaFixture::stored("en"), QStringList{"Swap||Old"});
}

void TestLocalQaImport::test_saveWaitsForAnotherWriter()
{
    QVERIFY(LocalQaFixture::execute("INSERT INTO \"local_emotions_en\" (name, command1) VALUES ('Swap', 'Old')"));
    m_import.addSourceData("Swap", sourceRow(row("Swap", "", {}, {"Hi robot"}, {"Hello there"})));
    m_import.setCoverSelection({"Swap"}, {true});
    // The window writes its own rows on another connection meanwhile.
    QVERIFY(LocalQaFixture::execute("BEGIN IMMEDIATE"));
    // BEGIN IMMEDIATE took the write lock at once, so this row stays uncommitted and other
    // connections cannot write until the COMMIT below.
    QVERIFY(LocalQaFixture::execute("INSERT INTO \"local_emotions_en\" (name, command1) VALUES ('Other', 'Own')"));

    LocalQaImport::Result result{-1, {}};
    // The save needs its own thread because it blocks until this one commits. The lambda holds
    // references to result and m_import, so neither is touched here until the thread has ended.
    QScopedPointer<QThread> worker(QThread::create([&] { result = m_import.saveExcelData("en"); }));
    // The save must still be running after 500 ms. If it had ended by then, it either gave up or
    // did not wait for the lock.
    worker->start();
    // A save that read before asking for the write lock is refused at once.
    QVERIFY(!QTest::qWaitFor([&] { return worker->isFinished(); }, 500));
    QVERIFY(LocalQaFixture::execute("COMMIT"));
    // Waiting for the thread also makes its write to result visible here.
    QVERIFY(worker->wait(10000));

    QCOMPARE(result.status, 0);
    // "Other" was committed while the save waited and must survive it: only the entry chosen for
    // replacement changes.
    QCOMPARE(LocalQaFixture::stored("en"), (QStringList{"Other||Own", "Swap||Hi robot"}));
}

void TestLocalQaImport::test_namesThatCannotNameAFolderAreSkipped()
{
    const QString sibling = DataRoot::localTalk() + "/fromRobot/Other/keep.png";
    QVERIFY(writePicture(sibling));
    const QString picture = file("pictures/p.png");
    QVERIFY(writePicture(picture));
    // Joined to userDefined, ".." is localTalk itself and "../fromRobot/Other" is the folder of
    // the sibling picture. A blank name gives no usable folder either. addSourceData is given all
    // three, and the save counts them as skipped without failing.
    for (const QString &name : {QStringLiteral(".."), QStringLiteral("../fromRobot/Other"), QStringLiteral(" ")}) {
        m_import.addSourceData(name, sourceRow(row(name, "", {}, {"Hi robot"}, {"Hello there"}), picture));
    }
    // Replacing an entry is what removes old pictures, so asking for it puts keep.png at stake.
    m_import.setCoverSelection({"..", "../fromRobot/Other"}, {true, true});

    const LocalQaImport::Result result = m_import.saveExcelData("en");

    QCOMPARE(result.status, 0);
    QCOMPARE(m_import.skippedRows(), 3);
    QCOMPARE(LocalQaFixture::stored("en"), QStringList());
    QVERIFY(QFile::exists(sibling));
    // This is where the picture would land if ".." were used as a folder name.
    QVERIFY(!QFile::exists(DataRoot::localTalk() + "/p.png"));
}

void TestLocalQaImport::test_contentCheckFindsSharedCommands()
{
    // The first item is the entry's name and the rest are its questions. A name already added and
    // an empty list are both refused, which leaves the earlier content of "Alpha" in place.
    QVERIFY(m_import.addEmotionContent({"Beta", "Hi robot", "Bye"}));
    QVERIFY(m_import.addEmotionContent({"Alpha", "Hi robot"}));
    QVERIFY(m_import.addEmotionContent({"Gamma", "Bye now"}));
    QVERIFY(!m_import.addEmotionContent({"Alpha", "Other"}));
    QVERIFY(!m_import.addEmotionContent({}));

    const LocalQaImport::Result result = m_import.checkContentDuplicate();

    QCOMPARE(result.status, 3);
    QCOMPARE(result.msg, QStringList{"Same command was found in different emotions."});
    // Questions are compared whole, so "Bye" and "Bye now" do not clash. The names come back
    // sorted, though "Beta" was added first, and a question held by one entry alone has no
    // conflict list.
    QCOMPARE(m_import.getConflictCmds(), QStringList{"Hi robot"});
    QCOMPARE(m_import.getConflictEmotionsByCmd("Hi robot"), (QStringList{"Alpha", "Beta"}));
    QCOMPARE(m_import.getConflictEmotionsByCmd("Bye"), QStringList());

    // Clearing the content is followed by a new check, after which the conflicts found before must
    // be gone as well.
    m_import.clearEmotionContent();
    QCOMPARE(m_import.checkContentDuplicate().status, 0);
    QCOMPARE(m_import.getConflictCmds(), QStringList());
}

void TestLocalQaImport::test_unlistedLanguageNeverReachesSql_data()
{
    QTest::addColumn<QString>("language");
    // SQL has no bound parameter for a table name, so the language has to be checked before it
    // becomes part of a statement. The quote here would end the table name early and let a second
    // statement follow.
    QTest::newRow("quote and statement") << "en\"; DROP TABLE \"local_emotions_en";
    // SQLite ignores the case of table names, so "zh_cn" would reach the zh_CN table. The refusal
    // has to come from an exact comparison of the language.
    QTest::newRow("lower-case region") << "zh_cn";
    QTest::newRow("empty") << "";
}

void TestLocalQaImport::test_unlistedLanguageNeverReachesSql()
{
    QFETCH(QString, language);
    // This row shows at the end that the table still exists and was not written to.
    QVERIFY(LocalQaFixture::execute("INSERT INTO \"local_emotions_en\" (name) VALUES ('Kept')"));
    m_import.addSourceData("Alpha", sourceRow(row("Alpha", "", {}, {"Hi robot"}, {"Hello there"})));

    QCOMPARE(m_import.checkNameDuplicate(language).status, 2);
    // The message repeats the language unchanged, even when it is refused.
    QCOMPARE(m_import.saveExcelData(language).msg,
             QStringList{QStringLiteral("write data to table local_emotions_%1 failed").arg(language)});

    QCOMPARE(LocalQaFixture::stored("en"), QStringList{"Kept||"});
}

// A guiless main starts only a QCoreApplication, so no display is needed. The moc file is included
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestLocalQaImport)
#include "tst_localqaimport.moc"
