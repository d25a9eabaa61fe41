/*
 * Drives Map through import, drawing, export and removal on files in temporary folders. An import
 * first stages its copies; a commit moves them into the maps folder and a discard gives them up,
 * while the result list already names their final places. Drawing, exporting and reading marks
 * answer later by a signal that carries the ticket of the call. initTestCase() sets the settings
 * and the data root before it fetches the singleton, and init() empties the shared folders before
 * each row. The program runs itself as a child process, so that an import can be killed.
 */
#include "dataroot.h"
#include "installationsettings.h"
#include "map.h"
#include "mappackages.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>

namespace {
const char cdn[] = "https://cdn.test/";

QByteArray contents(const QString &path)
{
    // A file that is missing or cannot be opened gives the same empty result as an empty file; a
    // test that has to tell them apart asks QFileInfo as well.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // QVERIFY returns from this helper alone: the test is marked as failed, yet the caller goes
    // on. The bytes can be read back once the function returns, because the QFile closes with it.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QString md5Of(const QString &path)
{
    // Lower-case hex, 32 characters, in the form the map copies use as the start of their names.
    return QString::fromLatin1(QCryptographicHash::hash(contents(path), QCryptographicHash::Md5).toHex());
}

QJsonObject jsonOf(const QString &path)
{
    // Comments are no JSON to Qt, so a commented configuration comes back as an empty object, just
    // as a missing file does. importsValidPackages() uses this to see when it has to strip
    // comments.
    return QJsonDocument::fromJson(contents(path)).object();
}

// Root writes into read-only folders all the same; without this capability
// it obeys their modes as everybody else. Nothing to do for other users.
class WithoutDacOverride
{
public:
    // Remembers whether this object really changed something, so the destructor gives back what
    // was taken and does not raise a capability the process did not have.
    WithoutDacOverride() { m_lowered = setOverride(false); }
    ~WithoutDacOverride()
    {
        if (m_lowered)
            setOverride(true);
    }

private:
    static bool setOverride(bool on)
    {
        // Pid 0 is the calling thread. Capabilities belong to threads, so one that is already
        // running keeps its own.
        __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
        // Version 3 splits the 64 capability bits over two structures. CAP_DAC_OVERRIDE is number
        // 1, so its bit has the value 2 in the first of them.
        __user_cap_data_struct data[2] {};
        if (syscall(SYS_capget, &header, data) != 0)
            return false;
        const __u32 bit = 1u << CAP_DAC_OVERRIDE;
        // The negations turn both sides into bools; without them the masked value 2 would be
        // compared with true, which is 1. An ordinary user lacks the bit, so asking for off ends
        // here with false and nothing is restored later.
        if (!(data[0].effective & bit) == !on)
            return false;
        // Only the effective set changes. The permitted set keeps the bit, and that is what lets
        // the same process raise it again.
        data[0].effective = on ? data[0].effective | bit : data[0].effective & ~bit;
        return syscall(SYS_capset, &header, data) == 0;
    }
    bool m_lowered = false;
};

// Starts the drawing of the staged import's display image; its ticket.
int drawStaged(Map *map, const QStringList &imported, const QString &target)
{
    // Entry 12 of an import result is the display image's final path, where nothing lies before
    // the commit; stagedFile() gives the copy to read now. The import must have succeeded, as the
    // list of a refused one ends long before entry 12.
    return map->drawDisplayImage(map->stagedFile(imported.at(12)), target);
}

// The import as a process that is killed half-way: MOVRA_IMPORT_CHILD holds
// the data root, the configuration file and "stage" or "move" (how far it
// gets); it says "ready" there and waits for its end. With "draw" it starts
// drawing the display image, says "ready" and quits at once.
int importChild()
{
    const QStringList args = qEnvironmentVariable("MOVRA_IMPORT_CHILD").split(QLatin1Char('|'));
    DataRoot::setLocation(args.at(0));
    Map *map = Map::getInstance();
    const QStringList imported = map->inputMap(QStringLiteral("Office"), args.at(1));
    // Exit code 2 stands for a failed import and 3 below for a failed commit. The parent notices
    // either one by the missing "ready".
    if (imported.constFirst() != QLatin1String("success"))
        return 2;
    if (args.at(2) == QLatin1String("draw")) {
        drawStaged(map, imported, map->stagedFile(map->grapFilePath()));
        // Left in the buffer until the process exits, so the parent may see the line only when the
        // child is on its way out.
        std::puts("ready");
        return 0;
    }
    if (args.at(2) == QLatin1String("move") && map->commitImport() != QStringList {"success"})
        return 3;
    std::puts("ready");
    // To a pipe stdout is fully buffered: without the flush the parent would wait for a line that
    // never leaves this process. getchar() then blocks, since the parent keeps the child's input
    // open and does not write to it.
    std::fflush(stdout);
    std::getchar();
    return 0;
}

// Every file below dir with its bytes, to prove that nothing changed.
QMap<QString, QByteArray> snapshot(const QString &dir)
{
    QMap<QString, QByteArray> files;
    // Hidden and system files count too, so a temporary file left behind shows up. Folders have no
    // entry, so an empty one left over must be looked for separately.
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, contents(path));
    }
    return files;
}
}

class TestMap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void commentsAreIgnoredOutsideStrings_data();
    void commentsAreIgnoredOutsideStrings();
    void markPointsOfARobotsFile_data();
    void markPointsOfARobotsFile();
    void typeBeforeImport_data();
    void typeBeforeImport();

    void importsValidPackages_data();
    void importsValidPackages();
    void importsTheSamplePackage();
    void refusesMalformedPackages_data();
    void refusesMalformedPackages();
    void sameDigestLeavesFirstMapUntouched();
    void importIsStagedUntilCommitted();
    void killedImportLeavesNothingAfterRestart_data();
    void killedImportLeavesNothingAfterRestart();
    void failedCopyReportsItsCause_data();
    void failedCopyReportsItsCause();
    void drawsPathsAndWallsOverTheDisplayImage();
    void drawnWallCrossesTheRowsDrawnAtATime();
    void drawingFails_data();
    void drawingFails();
    void ticketsTellDrawingsApart();
    void quitWhileDrawingEndsCleanly();

    void removeMapRemovesOnlyItsOwn_data();
    void removeMapRemovesOnlyItsOwn();
    void writeMarkJsonReplacesOnlyMapFilesWithJson_data();
    void writeMarkJsonReplacesOnlyMapFilesWithJson();
    void mediaPathsTakeOneComponent_data();
    void mediaPathsTakeOneComponent();
    void localMarksName_data();
    void localMarksName();
    void railStatus_data();
    void railStatus();

    void exportWritesAPackageIntoThePickedFolder();
    void exportRefusals_data();
    void exportRefusals();

private:
    QString packageDir(const QString &name) const { return m_outside.filePath(QStringLiteral("packages/") + name); }
    QString mapsDir() const { return g_writableLocation + QStringLiteral("/maps"); }
    QString stagingDir() const { return g_writableLocation + QStringLiteral("/mapImport"); }
    QStringList importKind(const QString &kind, const QString &mapName, int seed = 1);
    QImage drawnDisplayImage(const QString &kind, int seed, const QJsonArray &paths, const QJsonArray &walls);
    // Runs this program as an import child (see importChild()) until it says "ready".
    void startImportChild(QProcess &child, const QString &cfgFile, const QString &until);
    // Answers the folder dialog that chooseExportFolder() opens with folder.
    QString pickExportFolder(const QString &folder);
    // Starts an export and waits for its result.
    QStringList exportMap(const QString &folder, const QString &mapName, const QString &mapCfg);

    QTemporaryDir m_rootDir;
    QTemporaryDir m_outside;
    Map *m_map = nullptr;
};

void TestMap::initTestCase()
{
    QVERIFY(m_rootDir.isValid() && m_outside.isValid());
    // Written and named in the environment before reload(), so that the links Map builds start
    // with the test's base URL and not with one from the machine's own settings.
    putFile(m_outside.filePath("installation.ini"), QByteArray("[storage]\ncontentDeliveryBaseUrl=") + cdn + "\n");
    qputenv("MOVRA_SETTINGS", QFile::encodeName(m_outside.filePath("installation.ini")));
    InstallationSettings::getInstance()->reload();
    DataRoot::setLocation(m_rootDir.filePath("root"));
    DataRoot::createStartFolders();
    m_map = Map::getInstance();
}

void TestMap::init()
{
    // Takes the copies and the media below maps/tempData with it. Without this a package with the
    // same raw map as an earlier row would be refused as fail_same_map. The staging folder stays,
    // so a test that leaves an import open hands it on to the next.
    QDir(mapsDir()).removeRecursively();
    QDir(m_outside.filePath("packages")).removeRecursively();
    QDir(m_outside.filePath("export")).removeRecursively();
}

// Imports and, when the import succeeds, registers (commits) the map.
QStringList TestMap::importKind(const QString &kind, const QString &mapName, int seed)
{
    // The seed decides the raw map's content and with it the digest: withLocal and plain count as
    // the same map with seed 3, while plain with 1 and with 2 can be imported side by side. Seed 1
    // of withLocal goes to packages/withLocal1, a path the export test relies on. inputMap() gets
    // a URL here and a plain path elsewhere, and takes both.
    const QString dir = packageDir(kind + QString::number(seed));
    const QStringList result = m_map->inputMap(mapName, QUrl::fromLocalFile(MapPackages::write(dir, kind, seed)).toString());
    // commitImport() runs only after a success, as a refused import leaves nothing to commit. Its
    // failure gets a text of its own so that it is not taken for a refusal.
    if (result.constFirst() == QLatin1String("success") && m_map->commitImport() != QStringList {"success"})
        return {QStringLiteral("commit failed")};
    return result;
}

void TestMap::commentsAreIgnoredOutsideStrings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The comment goes up to the line break, which stays, and the space before it stays too.
    QTest::newRow("after values") << "{\"a\": 1, // one\n\"b\": 2 // two\n}" << "{\"a\": 1, \n\"b\": 2 \n}";
    QTest::newRow("url value") << "{\"u\": \"http://x/y\" // z\n}" << "{\"u\": \"http://x/y\" \n}";
    // The text holds an escaped quote followed by two slashes. A scan that took this quote for the
    // end of the string would see a comment next and cut off the rest.
    QTest::newRow("escaped quote") << "{\"u\": \"a\\\"//b\"}" << "{\"u\": \"a\\\"//b\"}";
    QTest::newRow("last line") << "{}// end" << "{}";
}

void TestMap::commentsAreIgnoredOutsideStrings()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(MapConfig::stripComments(text), expected);
}

void TestMap::markPointsOfARobotsFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("not JSON") << QByteArray("<html>") << QStringList();
    QTest::newRow("no points") << QByteArray("{}") << QStringList();
    QTest::newRow("points not a list") << QByteArray(R"({"points": {"point_name": "A"}})") << QStringList();
    QTest::newRow("two points") << QByteArray(R"({"points": [{"point_name": "A", "map_x": 1}, {"point_name": "B"}]})")
                                << QStringList {"A", "B"};
}

// The robot's file is read and parsed off the GUI thread; the page makes
// its marks of the points.
void TestMap::markPointsOfARobotsFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    const QString path = m_rootDir.filePath("root/TempData/downloadMap.json");
    putFile(path, bytes);
    // Listens before the reading starts, so the answer cannot be missed.
    QSignalSpy read(m_map, &Map::markPointsRead);
    const int ticket = m_map->startReadMarkPoints(path);
    QVERIFY(read.wait(10000));
    QCOMPARE(read.constFirst().at(0).toInt(), ticket);
    QStringList got;
    for (const QVariant &point : read.constFirst().at(1).toList())
        got << point.toMap().value(QStringLiteral("point_name")).toString();
    QCOMPARE(got, names);
}

void TestMap::typeBeforeImport_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("original");
    QTest::newRow("plain") << "plain" << 1 << "raw.pgm";
    QTest::newRow("comments") << "comments" << 1 << "raw.pgm";
    QTest::newRow("kind 2") << "type2" << 2 << "raw.pgm";
    // Content that cannot be read as a configuration still gives type 1, with the original empty
    // and the width and resolution zero. Of these rows only the last, with no file, gives -1.
    QTest::newRow("not JSON") << "notJson" << 1 << "";
    QTest::newRow("not an object") << "notObject" << 1 << "";
    QTest::newRow("no file") << "" << -1 << "";
}

void TestMap::typeBeforeImport()
{
    QFETCH(QString, kind);
    QFETCH(int, type);
    QFETCH(QString, original);
    // A leftover from an earlier package. The rows without an original prove that the call clears
    // it instead of leaving the old value for the page to use.
    m_map->setMapOriginal(QStringLiteral("left over"));
    const QString file = kind.isEmpty() ? packageDir("none/x.map") : MapPackages::write(packageDir(kind), kind);
    QCOMPARE(m_map->getMapTypeBeforeInput(file), type);
    if (type < 0)
        return;
    QCOMPARE(m_map->getMapOriginal(), original);
    QCOMPARE(m_map->getMapBmpW(), original.isEmpty() ? 0 : 40);
    QCOMPARE(m_map->getMapResolution(), original.isEmpty() ? 0.0 : 0.05);
}

void TestMap::importsValidPackages_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString &kind : MapPackages::validKinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

void TestMap::importsValidPackages()
{
    QFETCH(QString, kind);
    const QString dir = packageDir(kind);
    const QString cfgFile = MapPackages::write(dir, kind, 7);
    const QJsonObject cfg = jsonOf(cfgFile).isEmpty()
                                ? QJsonDocument::fromJson(MapConfig::stripComments(contents(cfgFile)).toUtf8()).object()
                                : jsonOf(cfgFile);
    const QStringList result = m_map->inputMap(QStringLiteral("Office"), cfgFile);
    // The entries in order: word, map name, type, raw copy and its link, bitmap copy and its link,
    // resolution, width, height, the two origin numbers, display image with width, height and
    // link, marks copy and its link, configuration copy, digest, and one more number. The tests
    // reach for them by index, so a new entry belongs at the end.
    QCOMPARE(result.size(), 21);
    QCOMPARE(result.at(0), QStringLiteral("success"));
    QCOMPARE(m_map->commitImport(), QStringList {"success"});
    QCOMPARE(result.at(1), QStringLiteral("Office"));
    QCOMPARE(result.at(2), kind == "type2" ? QStringLiteral("2") : QStringLiteral("1"));

    const QString digest = md5Of(dir + '/' + cfg.value("original_url").toString());
    QCOMPARE(result.at(19), digest);
    const QString maps = mapsDir() + '/' + digest;
    // The copies start with the MD5 of the raw map, so two packages with the same raw map would
    // claim the same names. completeSuffix() keeps all that follows the first dot: raw.pgm becomes
    // the digest and .0.pgm.
    QCOMPARE(result.at(3), maps + ".0." + QFileInfo(cfg.value("original_url").toString()).completeSuffix());
    QCOMPARE(contents(result.at(3)), contents(dir + '/' + cfg.value("original_url").toString()));
    QCOMPARE(result.at(4), QString(cdn) + QFileInfo(result.at(3)).fileName());
    QCOMPARE(result.at(5), maps + ".1.png");
    QCOMPARE(result.mid(7, 5), QStringList({"0.05", "40", "30", "-10", "12"}));
    if (kind == "emptyBeautify") {
        // Without a picture of its own the map shows the bitmap: same file, same 40 by 30, same
        // link, and no copy with .2. is named.
        QCOMPARE(result.mid(12, 4), QStringList({result.at(5), "40", "30", result.at(6)}));
    } else {
        QCOMPARE(result.mid(12, 4), QStringList({maps + ".2.png", "80", "60", QString(cdn) + digest + ".2.png"}));
        QCOMPARE(m_map->grapFilePath(), maps + ".2.png");
    }
    QCOMPARE(result.at(16), maps + ".3.json");
    QCOMPARE(result.at(17), QString(cdn) + digest + ".3.json");
    QCOMPARE(result.at(18), maps + ".map");
    QCOMPARE(result.at(20), QStringLiteral("1531900000"));

    // Marks copies: the package's, or empty without marks; the local copy
    // from the package's local marks file when it has one.
    const QString data = cfg.value("data_url").toString();
    const QString localCopy = m_map->getLocalSaveMapJsonFile(result.at(16));
    if (data.isEmpty()) {
        QCOMPARE(QFileInfo(result.at(16)).size(), 0);
        QVERIFY(!QFileInfo::exists(localCopy));
    } else {
        QCOMPARE(contents(result.at(16)), contents(dir + '/' + data));
        const QString local = m_map->getLocalSaveMapJsonFile(dir + '/' + data);
        QCOMPARE(contents(localCopy), contents(QFileInfo::exists(local) ? local : dir + '/' + data));
    }

    // The configuration copy is plain JSON naming the copies.
    QJsonParseError error;
    // Parsed as it stands, without stripping, so a comment carried over from the package would
    // fail here.
    const QJsonObject copy = QJsonDocument::fromJson(contents(result.at(18)), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(copy.value("original_url").toString(), QFileInfo(result.at(3)).fileName());
    QCOMPARE(copy.value("bmp_url").toString(), digest + ".1.png");
    QCOMPARE(copy.value("beautify_url").toString(), QFileInfo(result.at(12)).fileName());
    QCOMPARE(copy.value("data_url").toString(), digest + ".3.json");
    QCOMPARE(copy.value("virtual_wall").toArray(), QJsonArray({QJsonArray {0, 0, 10, 0}, QJsonArray {10, 0, 10, 8}}));
    // QJsonObject sorts its members by name, so a copy written by it would not start with
    // resolution. The fixed start shows that the members keep their written order.
    QVERIFY(contents(result.at(18)).startsWith("{\n    \"resolution\": 0.05,\n    \"map_type\": "));
    QCOMPARE(m_map->virtualRailStatus(QString::fromUtf8(contents(result.at(18)))), QStringLiteral("rail"));
}

// The try-out's package imports, and its marks have what syncing and
// navigating need: locations, a charge dock, a roadmap whose points all
// have a tour introduction.
void TestMap::importsTheSamplePackage()
{
    const QStringList result = m_map->inputMap(QStringLiteral("office"), MapPackages::writeSample(packageDir("sample")));
    QCOMPARE(result.value(0), QStringLiteral("success"));
    const QJsonObject marks = jsonOf(m_map->stagedFile(result.at(16)));
    QStringList types;
    for (const QJsonValue &point : marks.value("points").toArray())
        types << point.toObject().value("point_type").toString();
    QVERIFY(types.contains("charge_position"));
    QVERIFY(types.count("travel_position") >= 2);
    const QJsonArray roadmaps = marks.value("travel_routine").toArray();
    QCOMPARE(roadmaps.size(), 1);
    for (const QJsonValue &point : roadmaps.first().toObject().value("path_points").toArray())
        QVERIFY(!point.toObject().value("play_media").toArray().isEmpty());
    // display_w is text in the marks. Taking the result's width through toInt() and back makes
    // both sides the same plain decimal form.
    QCOMPARE(marks.value("display_w").toString(), QString::number(result.at(13).toInt()));
}

void TestMap::refusesMalformedPackages_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("word");
    for (const char *name : {"", "..", "a/b", "a\\b"})
        QTest::addRow("map name \"%s\"", name) << "plain" << name << "fail_input_map";
    // The word tells which part was at fault: missingRaw gives fail_original, missingBitmap
    // fail_bmp, invalidMarks fail_json. What concerns the configuration or the display image, such
    // as zeroSize or missingBeautify, gives fail_input_map.
    const QList<QPair<const char *, const char *>> cases {
        {"notJson", "fail_input_map"},     {"notObject", "fail_input_map"},  {"missingRaw", "fail_original"},
        {"missingBitmap", "fail_bmp"},     {"dotDotRaw", "fail_original"},   {"absoluteBitmap", "fail_bmp"},
        {"backslashData", "fail_json"},    {"httpsRaw", "fail_original"},    {"httpsBitmap", "fail_bmp"},
        {"urlRaw", "fail_original"},       {"zeroSize", "fail_input_map"},   {"hugeSize", "fail_input_map"},
        {"badSegments", "fail_input_map"}, {"invalidMarks", "fail_json"},    {"invalidLocalMarks", "fail_json"},
        {"duplicateNames", "fail_json"},   {"wrappedSize", "fail_input_map"},   {"missingMedia", "fail_json"},    {"mediaDotDot", "fail_json"},
        {"linkOut", "fail_original"},      {"mediaLinkOut", "fail_json"},
        {"urlBitmapNoBeautify", "fail_bmp"}, {"urlBeautify", "fail_input_map"},
        {"missingBeautify", "fail_input_map"}, {"declaredHuge", "fail_input_map"},
        {"costlyBeautify", "fail_input_map"}};
    // A kind added to MapPackages without a word in this table fails here. Only the number is
    // compared, not the names.
    QCOMPARE(cases.size(), MapPackages::malformedKinds().size());
    for (const auto &c : cases)
        QTest::newRow(c.first) << QString::fromLatin1(c.first) << "Office" << QString::fromLatin1(c.second);
}

void TestMap::refusesMalformedPackages()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, word);
    QCOMPARE(importKind(kind, name), QStringList {word});
    // Refused before or after copying, nothing of it stays.
    QCOMPARE(QDir(mapsDir()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(!QFileInfo::exists(stagingDir()));
}

void TestMap::importIsStagedUntilCommitted()
{
    const QString cfgFile = MapPackages::write(packageDir("plain"), "plain", 5);
    const QStringList result = m_map->inputMap(QStringLiteral("Office"), cfgFile);
    QCOMPARE(result.at(0), QStringLiteral("success"));
    // Nothing in the maps folder until the map is registered; the page
    // draws from the staged copies and saves its drawing beside them.
    QCOMPARE(QDir(mapsDir()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(contents(m_map->stagedFile(result.at(12))), contents(packageDir("plain") + "/pretty.png"));
    QVERIFY(QFileInfo::exists(m_map->stagedFile(result.at(18))));
    // Plays the page saving its drawing over the staged display image. After the commit the final
    // file must hold these bytes, not the package's picture.
    putFile(m_map->stagedFile(m_map->grapFilePath()), "drawn");
    // A well-formed copy name of another map is not part of this import, so it gets no staged
    // path.
    QCOMPARE(m_map->stagedFile(mapsDir() + "/0123456789abcdef0123456789abcdef.map"), QString());

    QCOMPARE(m_map->commitImport(), QStringList {"success"});
    for (int index : {3, 5, 16, 18})
        QVERIFY2(QFileInfo::exists(result.at(index)), qPrintable(result.at(index)));
    QCOMPARE(contents(m_map->grapFilePath()), QByteArray("drawn"));
    QVERIFY(!QFileInfo::exists(stagingDir()));
    QCOMPARE(m_map->commitImport(), QStringList {"fail_input_map"});

    // A staged import that is given up leaves nothing.
    QVERIFY(m_map->removeMap("Office", result.mid(3, 1) + result.mid(5, 1) + result.mid(12, 1) + result.mid(16, 1)
                                           + result.mid(18, 1)
                                           + QStringList {m_map->getLocalSaveMapJsonFile(result.at(16))}));
    // The registered map had to be removed first, as the same raw map would be refused as
    // fail_same_map.
    QCOMPARE(m_map->inputMap(QStringLiteral("Office"), cfgFile).at(0), QStringLiteral("success"));
    m_map->discardImport();
    QVERIFY(!QFileInfo::exists(stagingDir()));
    QCOMPARE(QDir(mapsDir()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestMap::killedImportLeavesNothingAfterRestart_data()
{
    QTest::addColumn<QString>("until");
    QTest::newRow("killed with the copies staged") << "stage";
    QTest::newRow("killed with the copies moved, not registered") << "move";
}

void TestMap::killedImportLeavesNothingAfterRestart()
{
    QFETCH(QString, until);
    // A registered map whose copies must stay, and a file that is no copy.
    const QStringList kept = importKind(QStringLiteral("withLocal"), QStringLiteral("Kept"), 4);
    QCOMPARE(kept.at(0), QStringLiteral("success"));
    const QStringList keptFiles {kept.at(3), kept.at(5), kept.at(12), kept.at(16), kept.at(18)};
    putFile(mapsDir() + "/notes.txt", "mine");

    // A seed other than the kept map's 4, so that the child's import is not refused for the same
    // raw map.
    const QString cfgFile = MapPackages::write(packageDir("plain"), "plain", 6);
    QProcess child;
    startImportChild(child, cfgFile, until);
    // The checks in startImportChild() return from that function only, so a failure there has to
    // be asked for here.
    if (QTest::currentTestFailed())
        return;
    // The child gets no chance to clean up: kill() ends it at once on Unix, and what it had copied
    // stays on disk.
    child.kill();
    QVERIFY(child.waitForFinished(30000));
    QVERIFY(!QDir(mapsDir()).entryList({"*.map"}, QDir::Files).filter(QRegularExpression("^[0-9a-f]{32}\\.map$"))
                 .isEmpty());

    // The next start: the page hands over what its rows name.
    m_map->removeUnregisteredCopies(keptFiles + QStringList {m_map->getLocalSaveMapJsonFile(kept.at(16))});
    // Seven names must be left: the five copies of the kept map, its local marks, and notes.txt,
    // which no row names but whose name is not that of a copy.
    QStringList left = QDir(mapsDir()).entryList(QDir::Files | QDir::Hidden);
    QStringList expected {"notes.txt"};
    for (const QString &file : keptFiles)
        expected << QFileInfo(file).fileName();
    expected << QFileInfo(m_map->getLocalSaveMapJsonFile(kept.at(16))).fileName();
    left.sort();
    expected.sort();
    QCOMPARE(left.join(' '), expected.join(' '));
    QVERIFY(!QFileInfo::exists(stagingDir()));

    // And the same package imports.
    QCOMPARE(m_map->inputMap(QStringLiteral("Office"), cfgFile).at(0), QStringLiteral("success"));
    QCOMPARE(m_map->commitImport(), QStringList {"success"});
}

void TestMap::startImportChild(QProcess &child, const QString &cfgFile, const QString &until)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MOVRA_IMPORT_CHILD", g_writableLocation + '|' + cfgFile + '|' + until);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted(30000));
    // Ends on a whole line or on the child's death. A child that failed has not printed "ready",
    // so the comparison below reports it; a timeout alone just waits once more.
    while (!child.canReadLine() && child.state() == QProcess::Running)
        child.waitForReadyRead(30000);
    QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
}

void TestMap::failedCopyReportsItsCause_data()
{
    QTest::addColumn<QString>("readOnly");   // when the folders turn read-only
    QTest::newRow("before the copies") << "copy";
    QTest::newRow("before the move into the maps folder") << "commit";
}

void TestMap::failedCopyReportsItsCause()
{
    QFETCH(QString, readOnly);
    const QString cfgFile = MapPackages::write(packageDir("plain"), "plain", 8);
    // Made beforehand, as neither could be created once the data root is read-only.
    QVERIFY(QDir().mkpath(mapsDir()) && QDir().mkpath(stagingDir()));
    // Before the copies the whole data root is read-only, later the maps folder.
    const QStringList folders = readOnly == "copy" ? QStringList {g_writableLocation, mapsDir(), stagingDir()}
                                                   : QStringList {mapsDir()};
    // Reading and entering stay allowed, so the folders can still be listed and only new, moved or
    // removed entries fail.
    const auto setReadOnly = [&folders](bool on) {
        for (const QString &folder : folders)
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                              | (on ? QFileDevice::Permissions() : QFileDevice::WriteOwner));
    };
    // Needed when the tests run as root, who would otherwise write in spite of the modes and see
    // the import succeed.
    WithoutDacOverride obeyModes;
    QStringList result;
    QStringList committed;
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Failed to copy file .*Permission denied"));
    if (readOnly == "copy") {
        setReadOnly(true);
        result = m_map->inputMap(QStringLiteral("Office"), cfgFile);
    } else {
        result = m_map->inputMap(QStringLiteral("Office"), cfgFile);
        setReadOnly(true);
        committed = m_map->commitImport();
    }
    // Before the checks, since a failing one returns at once and would leave the folders read-only
    // for the tests that follow.
    setReadOnly(false);
    // Told as a copy that failed, with the reason; nothing half-made stays.
    QCOMPARE(readOnly == "copy" ? result : committed, QStringList({"fail_copy", "Permission denied"}));
    QCOMPARE(QDir(mapsDir()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QDir(stagingDir()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(m_map->commitImport(), QStringList {"fail_input_map"});
}

// Imports a package of the kind with these virtual paths and walls and
// draws its display image: the drawing, null when either failed.
QImage TestMap::drawnDisplayImage(const QString &kind, int seed, const QJsonArray &paths, const QJsonArray &walls)
{
    const QString cfgFile = MapPackages::write(packageDir(kind), kind, seed);
    QJsonObject cfg = jsonOf(cfgFile);
    cfg.insert("virtual_path", paths);
    cfg.insert("virtual_wall", walls);
    putFile(cfgFile, QJsonDocument(cfg).toJson());
    const QStringList imported = m_map->inputMap(QStringLiteral("Office"), cfgFile);
    QImage image;
    if (imported.at(0) == QLatin1String("success")) {
        // In a kind with a picture of its own this is the staged picture itself, so the drawing
        // replaces its source.
        const QString target = m_map->stagedFile(m_map->grapFilePath());
        QSignalSpy drawn(m_map, &Map::displayImageDrawn);
        const int ticket = drawStaged(m_map, imported, target);
        // Both the ticket and the success flag must match. Otherwise the image stays null, with
        // size 0 by 0, and the caller's size check fails.
        if (drawn.wait(60000) && drawn.takeFirst() == QVariantList({ticket, true}))
            image.load(target);
    }
    // After the loading, because the drawing lies in the staging folder and goes with it.
    m_map->discardImport();
    return image;
}

// The display image as the page shows it: the picture at its size, the
// virtual paths over it, the walls over those.
void TestMap::drawsPathsAndWallsOverTheDisplayImage()
{
    // 80 pixels wide for 40 map pixels from (-10, 12): a map point (x, y) is
    // drawn at ((x + 10) * 2, (12 - y) * 2).
    const QImage image = drawnDisplayImage("plain", 9, QJsonArray {QJsonArray {0, 7, 20, 7}},  // (20, 10) to (60, 10)
                                           QJsonArray {QJsonArray {0, -3, 20, -3},         // (20, 30) to (60, 30)
                                                       QJsonArray {10, 10, 10, 4}});       // (40, 4) to (40, 16)
    QCOMPARE(image.size(), QSize(80, 60));
    const QRgb path = 0xff1fb608, wall = 0xffed4948, white = 0xffffffff;
    QCOMPARE(image.pixel(30, 9), path);
    QCOMPARE(image.pixel(30, 10), path);
    QCOMPARE(image.pixel(60, 10), white);   // butt caps end at the point
    QCOMPARE(image.pixel(40, 10), wall);    // where a wall crosses a path
    // The wall runs along y = 30. Four pixels wide, it reaches from 28 to 32 and fills rows 28 to
    // 31.
    QCOMPARE(image.pixel(30, 28), wall);
    QCOMPARE(image.pixel(30, 31), wall);
    QCOMPARE(image.pixel(30, 32), white);   // four pixels wide
    // The cap reaches two pixels past x = 60. Column 60 is still fully covered near the middle
    // row, while in column 61 the curve cuts through the pixel.
    QCOMPARE(image.pixel(60, 29), wall);    // round caps pass the point
    const QRgb rim = image.pixel(61, 30);   // and blend into the picture at their rim
    QVERIFY2(rim != wall && rim != white, qPrintable(QString::number(rim, 16)));
    QCOMPARE(image.pixel(70, 50), white);
}

// A large display image is drawn a band of rows at a time: a wall across
// several bands is drawn whole, at its place in each.
void TestMap::drawnWallCrossesTheRowsDrawnAtATime()
{
    // 4000 pixels wide for 40 map pixels from (-10, 12): a map point (x, y)
    // is drawn at ((x + 10) * 100, (12 - y) * 100).
    // A wall from (2000, 200) to (2000, 800).
    const QImage image = drawnDisplayImage("largeBeautify", 12, QJsonArray(), QJsonArray {QJsonArray {10, 10, 10, 4}});
    // Read back as the reference, as this picture need not be plain: a pixel clear of the wall
    // must equal its own original.
    const QImage picture(packageDir("largeBeautify") + "/pretty.png");
    QCOMPARE(image.size(), QSize(4000, 3000));
    const QRgb wall = 0xffed4948;
    for (int y = 200; y <= 800; ++y)
        QVERIFY2(image.pixel(2000, y) == wall, qPrintable(QString("row %1").arg(y)));
    for (const int y : {100, 196, 805, 1500})   // round caps end two pixels past the ends
        QCOMPARE(image.pixel(2000, y), picture.pixel(2000, y));
    QCOMPARE(image.pixel(2010, 500), picture.pixel(2010, 500));
}

void TestMap::drawingFails_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("target");   // "staged", "folder" (a folder in its place), "outside"
    QTest::newRow("the display image does not decode") << "undecodableBeautify" << "staged";
    // emptyBeautify shows its bitmap instead of a picture, which leaves the place of the drawing
    // free for a folder.
    QTest::newRow("a folder where the drawing goes") << "emptyBeautify" << "folder";
    QTest::newRow("a target outside the staged import") << "plain" << "outside";
}

void TestMap::drawingFails()
{
    QFETCH(QString, kind);
    QFETCH(QString, target);
    const QStringList imported = m_map->inputMap(QStringLiteral("Office"), MapPackages::write(packageDir(kind), kind, 11));
    QCOMPARE(imported.at(0), QStringLiteral("success"));
    const QString staged = m_map->stagedFile(m_map->grapFilePath());
    const QString path = target == "outside" ? packageDir(kind) + "/drawn.png" : staged;
    if (target == "folder")
        QVERIFY(QDir().mkpath(staged));
    const QByteArray before = contents(path);
    QSignalSpy drawn(m_map, &Map::displayImageDrawn);
    // Even a request that must fail gets a ticket. The failure comes by the signal, so the caller
    // has one way to learn how a drawing ended.
    const int ticket = drawStaged(m_map, imported, path);
    QVERIFY(drawn.wait(60000));
    QCOMPARE(drawn.takeFirst(), QVariantList({ticket, false}));
    QCOMPARE(contents(path), before);   // nothing was saved
    m_map->discardImport();
}

// Each drawing ends once, under the ticket its start answered; one whose
// import is given up leaves nothing behind.
void TestMap::ticketsTellDrawingsApart()
{
    const QString cfgFile = MapPackages::write(packageDir("plain"), "plain", 12);
    QSignalSpy drawn(m_map, &Map::displayImageDrawn);
    // Each start imports the package again. That works without a commit or discard in between
    // because a staged import does not count as the same map.
    const auto start = [this, &cfgFile] {
        const QStringList imported = m_map->inputMap(QStringLiteral("Office"), cfgFile);
        return drawStaged(m_map, imported, m_map->stagedFile(m_map->grapFilePath()));
    };
    const int first = start();
    const int second = start();
    QVERIFY(first != second);
    QTRY_COMPARE_WITH_TIMEOUT(drawn.count(), 2, 60000);
    QMap<int, bool> ends;
    for (const QVariantList &end : drawn)
        ends.insert(end.at(0).toInt(), end.at(1).toBool());
    // A QMap sorts its keys, hence the smaller ticket first. Two keys also prove that neither
    // ending was reported under the other's ticket.
    QCOMPARE(ends.keys(), QList<int>({std::min(first, second), std::max(first, second)}));
    // The first drawing may fail, since the second import replaces the staged copies under it; the
    // last one must succeed.
    QCOMPARE(ends.value(second), true);

    drawn.clear();
    const int third = start();
    m_map->discardImport();
    // How the drawing ends is left open, as it may be finished before the discard or not. It must
    // only end, and must not bring the staging folder back.
    QVERIFY(drawn.wait(60000));
    QCOMPARE(drawn.at(0).at(0).toInt(), third);
    QVERIFY(!QFileInfo::exists(stagingDir()));
}

// The application may quit while a drawing runs.
void TestMap::quitWhileDrawingEndsCleanly()
{
    QProcess child;
    startImportChild(child, MapPackages::write(packageDir("largeBeautify"), "largeBeautify", 13), "draw");
    QVERIFY(child.waitForFinished(60000));
    // NormalExit rules out a crash in the shutdown, exit code 0 a refused import, which would give
    // 2.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    m_map->removeUnregisteredCopies({});
}

void TestMap::sameDigestLeavesFirstMapUntouched()
{
    const QStringList first = importKind(QStringLiteral("withLocal"), QStringLiteral("First"), 3);
    QCOMPARE(first.at(0), QStringLiteral("success"));
    // The operator has edited the first map since.
    QVERIFY(m_map->writeMarkJson(first.at(16), QStringLiteral("{\"points\": []}")));
    // Taken after the edit, so a second import that wrote its own marks over the edited ones would
    // be seen.
    const auto before = snapshot(mapsDir());

    // The same raw map in another package, with other marks.
    const QStringList second = importKind(QStringLiteral("plain"), QStringLiteral("Second"), 3);
    QCOMPARE(second, QStringList {"fail_same_map"});
    QCOMPARE(snapshot(mapsDir()), before);
}

void TestMap::removeMapRemovesOnlyItsOwn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("extra");     // more files handed over, relative to the root
    QTest::addColumn<bool>("removed");          // the map's copies and media folder go
    QTest::newRow("own files") << "Office" << QStringList {} << true;
    QTest::newRow("empty name") << "" << QStringList {} << false;
    QTest::newRow("parent name") << ".." << QStringList {} << false;
    // Media folders lie in maps/tempData, so this name would lead to Databases in the data root;
    // the test looks for that folder at its end.
    QTest::newRow("path as name") << "../../Databases" << QStringList {} << false;
    // Three files of different standing: one outside the maps folder, one inside without a copy's
    // name, and one with a proper copy name but another digest.
    QTest::newRow("foreign files kept") << "Office"
                                        << QStringList {"Databases/movra.db", "maps/notes.txt",
                                                        "maps/0123456789abcdef0123456789abcdef.map"}
                                        << true;
}

void TestMap::removeMapRemovesOnlyItsOwn()
{
    QFETCH(QString, name);
    QFETCH(QStringList, extra);
    QFETCH(bool, removed);
    const QStringList result = importKind(QStringLiteral("plain"), QStringLiteral("Office"));
    const QStringList other = importKind(QStringLiteral("plain"), QStringLiteral("Other"), 2);
    QCOMPARE(other.at(0), QStringLiteral("success"));
    const QString media = m_map->mapTempDataDir(QStringLiteral("Office"));
    putFile(media + "/hall.png", "png");
    putFile(m_map->mapTempDataDir(QStringLiteral("Other")) + "/desk.png", "png");
    // The first six are the map's own, and the loop after the call counts on this order. The extra
    // files and the other map's configuration follow.
    QStringList files {result.at(3), result.at(5), result.at(12), result.at(16),
                       m_map->getLocalSaveMapJsonFile(result.at(16)), result.at(18)};
    for (const QString &file : extra) {
        putFile(g_writableLocation + '/' + file, "keep");
        files << g_writableLocation + '/' + file;
    }
    files << other.at(18);
    const auto othersBefore = snapshot(m_map->mapTempDataDir(QStringLiteral("Other")));

    m_map->removeMap(name, files);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(QFileInfo::exists(files.at(i)), !removed);
    QCOMPARE(QFileInfo::exists(media), !removed);
    for (const QString &file : extra)
        QCOMPARE(contents(g_writableLocation + '/' + file), QByteArray("keep"));
    // Another map's configuration copy in the list is not this map's.
    QVERIFY(QFileInfo::exists(other.at(18)));
    QCOMPARE(snapshot(m_map->mapTempDataDir(QStringLiteral("Other"))), othersBefore);
    QVERIFY(QFileInfo::exists(g_writableLocation + "/Databases"));
}

void TestMap::writeMarkJsonReplacesOnlyMapFilesWithJson_data()
{
    QTest::addColumn<QString>("target");   // relative to the root
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("written");
    QTest::newRow("marks file") << "maps/m.3.json" << "{\"points\": []}" << true;
    QTest::newRow("not JSON") << "maps/m.3.json" << "{\"points\": [" << false;
    QTest::newRow("not an object") << "maps/m.3.json" << "[]" << false;
    QTest::newRow("other folder") << "Databases/m.3.json" << "{}" << false;
    // Starts in the maps folder as text but ends in Databases, so the path has to be resolved
    // before it is judged.
    QTest::newRow("climbing out") << "maps/../Databases/m.3.json" << "{}" << false;
    QTest::newRow("media folder") << "maps/tempData/m.3.json" << "{}" << false;
}

void TestMap::writeMarkJsonReplacesOnlyMapFilesWithJson()
{
    QFETCH(QString, target);
    QFETCH(QString, data);
    QFETCH(bool, written);
    const QString path = g_writableLocation + '/' + target;
    putFile(path, "{\"old\": true}");
    QCOMPARE(m_map->writeMarkJson(QUrl::fromLocalFile(path).toString(), data), written);
    QCOMPARE(contents(path), written ? data.toUtf8() : QByteArray("{\"old\": true}"));
    QCOMPARE(m_map->readMapJson(QUrl::fromLocalFile(path).toString()), QString::fromUtf8(contents(path)));
}

void TestMap::mediaPathsTakeOneComponent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("valid");
    // Only the last part of the file is used, so the path ends in a b.png in the map's folder, and
    // the file itself need not exist.
    QTest::newRow("plain") << "Office" << "file:///tmp/a b.png" << true;
    QTest::newRow("empty name") << "" << "/tmp/a.png" << false;
    QTest::newRow("parent") << ".." << "/tmp/a.png" << false;
    QTest::newRow("nested") << "a/b" << "/tmp/a.png" << false;
    QTest::newRow("backslash") << "..\\x" << "/tmp/a.png" << false;
    // The last part of this path is "..", which would name the folder above the map's.
    QTest::newRow("file is a folder") << "Office" << "/tmp/.." << false;
}

void TestMap::mediaPathsTakeOneComponent()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(bool, valid);
    const QString dir = m_map->mapTempDataDir(name);
    const QString path = m_map->mapTempDataFilePath(name, file);
    QCOMPARE(path.isEmpty(), !valid);
    if (valid) {
        QCOMPARE(dir, m_map->oldMapTempDataDir() + '/' + name);
        QVERIFY(QFileInfo(dir).isDir());
        QCOMPARE(path, dir + '/' + QFileInfo(QUrl(file).toLocalFile()).fileName());
    }
    QCOMPARE(QDir(mapsDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             valid ? QStringList {"tempData"} : QDir(mapsDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot));
    QVERIFY(!QFileInfo::exists(g_writableLocation + "/x"));
}

void TestMap::localMarksName_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("local");
    // The addition goes before the first dot of the name, not the last: AB.3.json becomes
    // AB_local.3.json.
    QTest::newRow("copy") << "/x/AB.3.json" << "/x/AB_local.3.json";
    QTest::newRow("package") << "/x/m.json" << "/x/m_local.json";
    // Nothing follows here, yet the dot is written all the same.
    QTest::newRow("no dot") << "/x/m" << "/x/m_local.";
}

void TestMap::localMarksName()
{
    QFETCH(QString, file);
    QFETCH(QString, local);
    QCOMPARE(m_map->getLocalSaveMapJsonFile(file), local);
}

void TestMap::railStatus_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    QTest::newRow("segment") << "{\"virtual_path\": [[1,2,3,4]]} // c" << "rail";
    QTest::newRow("empty list") << "{\"virtual_path\": []}" << "no_rail";
    QTest::newRow("walls only") << "{\"virtual_wall\": [[1,2,3,4]]}" << "no_rail";
    QTest::newRow("not JSON") << "virtual_path" << "no_rail";
}

void TestMap::railStatus()
{
    QFETCH(QString, text);
    QFETCH(QString, status);
    QCOMPARE(m_map->virtualRailStatus(text), status);
}

QString TestMap::pickExportFolder(const QString &folder)
{
    // chooseExportFolder() blocks in its modal dialog, so the answer has to come from a timer that
    // runs inside the dialog's own event loop.
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&answer, &folder] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped first, so that the dialog is not answered twice while it closes.
        answer.stop();
        // An empty folder stands for the operator cancelling, and chooseExportFolder() then gives
        // an empty path.
        if (folder.isEmpty()) {
            dialog->reject();
            return;
        }
        // As if the operator typed the folder's whole path.
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // The line edit with this name exists in Qt's own widget dialog, not in a native one.
        QVERIFY(edit);
        edit->setText(folder);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    answer.start(10);
    return m_map->chooseExportFolder();
}

QStringList TestMap::exportMap(const QString &folder, const QString &mapName, const QString &mapCfg)
{
    QSignalSpy exported(m_map, &Map::mapExported);
    const int ticket = m_map->startExportMap(folder, mapName, mapCfg);
    if (!exported.wait(30000))
        return {QStringLiteral("no answer")};
    if (exported.at(0).at(0).toInt() != ticket)
        return {QStringLiteral("another ticket")};
    return exported.at(0).at(1).toStringList();
}

void TestMap::exportWritesAPackageIntoThePickedFolder()
{
    const QStringList imported = importKind(QStringLiteral("withLocal"), QStringLiteral("Office"));
    QCOMPARE(imported.at(0), QStringLiteral("success"));
    // As the media import of the map list does: the media into the map's folder.
    const QString package = packageDir(QStringLiteral("withLocal1"));
    for (const QString &name : MapPackages::mediaNames())
        QVERIFY(QFile::copy(package + "/mediaFiles/" + name, m_map->mapTempDataFilePath("Office", name)));

    const QString folder = m_outside.filePath(QStringLiteral("export"));
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(pickExportFolder(QString()), QString());
    QCOMPARE(pickExportFolder(folder), folder);

    const QStringList result = exportMap(folder, QStringLiteral("Office"), imported.at(18));
    const QString dir = folder + "/Office";
    // The answer names the export folder and its media folder, then the media files to be copied.
    // The export does not copy them itself, which the copying further down relies on.
    QCOMPARE(result.mid(0, 3), QStringList({"success", dir, dir + "/mediaFiles"}));
    QStringList sources = result.mid(3);
    sources.sort();
    QStringList expected;
    for (const QString &name : MapPackages::mediaNames())
        expected << m_map->mapTempDataDir("Office") + '/' + name;
    expected.sort();
    QCOMPARE(sources, expected);

    // In an export the copies carry the map's name instead of the digest, with the same numbers
    // for the parts.
    QCOMPARE(contents(dir + "/Office.1.png"), contents(imported.at(5)));
    QCOMPARE(contents(dir + "/Office.2.png"), contents(imported.at(12)));
    QCOMPARE(contents(dir + "/Office.3.json"), contents(imported.at(16)));
    QCOMPARE(contents(dir + "/Office.0.pgm"), contents(imported.at(3)));
    const QJsonObject cfg = jsonOf(dir + "/Office.map");
    QCOMPARE(cfg.value("original_url").toString(), QStringLiteral("Office.0.pgm"));
    QCOMPARE(cfg.value("bmp_url").toString(), QStringLiteral("Office.1.png"));
    QCOMPARE(cfg.value("beautify_url").toString(), QStringLiteral("Office.2.png"));
    QCOMPARE(cfg.value("data_url").toString(), QStringLiteral("Office.3.json"));
    const QJsonObject local = jsonOf(dir + "/Office_local.3.json");
    const QJsonObject hall = local.value("points").toArray().at(0).toObject();
    QCOMPARE(hall.value("play_media").toArray().at(0).toObject().value("file_url").toString(),
             QUrl::fromLocalFile(dir + "/mediaFiles/hall.png").toString());
    // Members in their written order, not sorted.
    QVERIFY(QString::fromUtf8(contents(dir + "/Office_local.3.json"))
                .contains(QRegularExpression("\\{\\s*\"media_type\": 5,\\s*\"tts\": \"Hello\",\\s*"
                                             "\"image_extra_time\": 3,\\s*\"file_url\": \"")));
    QVERIFY(QString::fromUtf8(contents(dir + "/Office_local.3.json"))
                .contains(QRegularExpression("^\\{\\s*\"version\": \"1.0\",\\s*\"map_name\"")));
    const QJsonObject tour = local.value("travel_routine").toArray().at(0).toObject();
    QCOMPARE(tour.value("path_name").toString(), QStringLiteral("Tour \"A\""));
    const QJsonArray tourMedia = tour.value("path_points").toArray().at(0).toObject().value("play_media").toArray();
    QCOMPARE(tourMedia.at(1).toObject().value("video_url").toString(),
             QUrl::fromLocalFile(dir + "/mediaFiles/intro.mp4").toString());

    // The export is itself a package: it imports once its media are there.
    for (const QString &source : result.mid(3))
        QVERIFY(QFile::copy(source, dir + "/mediaFiles/" + QFileInfo(source).fileName()));
    // The export holds the same raw map, so the registered one has to go before its package can be
    // imported.
    QVERIFY(m_map->removeMap("Office", imported.mid(3, 1) + imported.mid(5, 1) + imported.mid(12, 1)
                                           + imported.mid(16, 1) + imported.mid(18, 1)
                                           + QStringList {m_map->getLocalSaveMapJsonFile(imported.at(16))}));
    QCOMPARE(m_map->inputMap("Office", dir + "/Office.map").at(0), QStringLiteral("success"));
    QCOMPARE(m_map->commitImport(), QStringList {"success"});

    // A second export finds the folder and changes nothing; a failed media
    // copy takes the export back.
    const auto before = snapshot(folder);
    // The path in entry 18 is valid again: the import of the export gave the same digest and so
    // the same names.
    QCOMPARE(exportMap(folder, QStringLiteral("Office"), imported.at(18)),
             QStringList({"fail_exists", dir}));
    QCOMPARE(snapshot(folder), before);
    QVERIFY(!m_map->removeExport(folder));
    QVERIFY(m_map->removeExport(dir));
    QVERIFY(!QFileInfo::exists(dir));
    QVERIFY(QFileInfo::exists(folder));
}

void TestMap::exportRefusals_data()
{
    QTest::addColumn<QString>("where");    // "picked", "other", "inside"
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("breakFile"); // a copy removed first: its index in the import result
    QTest::addColumn<QString>("word");
    QTest::newRow("not the picked folder") << "other" << "Office" << "" << "fail_export_path";
    QTest::newRow("below the picked folder") << "inside" << "Office" << "" << "fail_export_path";
    QTest::newRow("name with a path") << "picked" << "../Office" << "" << "fail_export_path";
    // The text is an index into the import result, here the bitmap copy; 16 is the marks copy and
    // 3 the raw copy.
    QTest::newRow("bitmap missing") << "picked" << "Office" << "5" << "fail_bmp";
    QTest::newRow("marks missing") << "picked" << "Office" << "16" << "fail_json";
    QTest::newRow("raw map missing") << "picked" << "Office" << "3" << "fail_original";
    QTest::newRow("media missing") << "picked" << "Office" << "media" << "fail_media";
}

void TestMap::exportRefusals()
{
    QFETCH(QString, where);
    QFETCH(QString, name);
    QFETCH(QString, breakFile);
    QFETCH(QString, word);
    const QStringList imported = importKind(QStringLiteral("withLocal"), QStringLiteral("Office"));
    QCOMPARE(imported.at(0), QStringLiteral("success"));
    // With an index the media are not put in place either, so fail_bmp, fail_json and
    // fail_original also show that missing copies are reported before missing media. The rows
    // without a break get all media, which leaves the folder or the name as the one cause.
    if (breakFile == "media")
        QDir(m_map->mapTempDataDir("Office")).removeRecursively();
    else if (!breakFile.isEmpty())
        QVERIFY(QFile::remove(imported.at(breakFile.toInt())));
    else
        for (const QString &media : MapPackages::mediaNames())
            putFile(m_map->mapTempDataFilePath("Office", media), "m");

    const QString picked = m_outside.filePath(QStringLiteral("export/picked"));
    QVERIFY(QDir().mkpath(picked + "/inside") && QDir().mkpath(m_outside.filePath("export/other")));
    QCOMPARE(pickExportFolder(picked), picked);
    const QString folder = where == "picked" ? picked
                           : where == "inside" ? picked + "/inside"
                                               : m_outside.filePath("export/other");
    const auto before = snapshot(m_outside.filePath("export"));
    QCOMPARE(exportMap(folder, name, imported.at(18)), QStringList {word});
    // Whatever the export had made is gone again.
    QCOMPARE(snapshot(m_outside.filePath("export")), before);
    // snapshot() sees files only, so an empty folder left by the export is looked for here.
    QCOMPARE(QDir(picked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList {"inside"});
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // After the application object, which the child needs as well, and before TestMap, which would
    // create temporary folders the child does not use. QTEST_MAIN leaves no room for this branch,
    // hence the main() written out.
    if (qEnvironmentVariableIsSet("MOVRA_IMPORT_CHILD"))
        return importChild();
    TestMap test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_map.moc"
