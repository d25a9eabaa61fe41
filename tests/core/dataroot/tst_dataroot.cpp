/*
 * Checks the paths DataRoot derives from its location, the rights on the folders it makes, and
 * which paths allowsChange and allowsChangeIn accept. The tests share process-wide state: the
 * location, the MOVRA_SETTINGS variable and the settings singleton, which needs a reload() to
 * notice a changed variable. init therefore resets all three and rebuilds the folders before each
 * test and data row. Rows write paths with "@" and "%", which the tests replace with the real
 * folders.
 */
#include "dataroot.h"
#include "installationsettings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// The layout of the data root, who may change what in it, and that it is
// nobody else's to read.
class TestDataRoot : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void noRootNoPaths();
    void startFoldersAreOwnerOnlyUnderUsualUmask();
    void makePathTightensOlderFolders();
    void allowsChange_data();
    void allowsChange();
    void allowsChangeIn_data();
    void allowsChangeIn();
    void settingsFileLiesOutsideTheRoot();
    void settingsFileIsNeverChangeable_data();
    void settingsFileIsNeverChangeable();

private:
    QString root() const { return m_home.path() + "/root"; }
    // A sibling of the root, so "../outside" seen from the root leads here.
    QString outside() const { return m_home.path() + "/outside"; }

    QTemporaryDir m_home;
};

namespace {
// True if any one of the four bits is set: 0755 gives true, 0700 false.
bool groupOrOthersMayEnter(const QString &path)
{
    return QFileInfo(path).permissions()
           & (QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
}
}

void TestDataRoot::init()
{
    // Links made by the row before must be gone, since QFile::link fails when the name is taken.
    // Removing the tree deletes a link itself and not what it points to.
    QDir(root()).removeRecursively();
    QDir(outside()).removeRecursively();
    QVERIFY(QDir().mkpath(root() + "/TempData") && QDir().mkpath(outside()));
    DataRoot::setLocation(root());
    qunsetenv("MOVRA_SETTINGS");
    InstallationSettings::getInstance()->reload();
}

void TestDataRoot::noRootNoPaths()
{
    DataRoot::setLocation(QString());
    QCOMPARE(g_writableLocation, QString());
    // With nothing in front, a path such as "/editor" would point to the top of the file system,
    // so an unset root has to give empty strings.
    for (const QString &path : {DataRoot::databases(), DataRoot::userEditor(), DataRoot::log(), DataRoot::tempData(),
                                DataRoot::privateDir(), DataRoot::versionEditor(), DataRoot::localTalk()})
        QCOMPARE(path, QString());
    QVERIFY(!DataRoot::allowsChange(QStringLiteral("/tmp/x")));
}

void TestDataRoot::startFoldersAreOwnerOnlyUnderUsualUmask()
{
    // init has already made the root, and the folders have to be created from scratch under the
    // umask set below.
    QDir(root()).removeRecursively();
    // Under 022 a plain mkdir gives 0755, so owner-only rights can only come from
    // createStartFolders(). The umask belongs to the whole process and is put back at once.
    const mode_t old = umask(022);
    DataRoot::createStartFolders();
    umask(old);
    QCOMPARE(g_writableLocation, root());
    for (const QString &dir : {root(), DataRoot::databases(), DataRoot::userEditor(), DataRoot::log(),
                               DataRoot::tempData()}) {
        QVERIFY2(QFileInfo(dir).isDir(), qPrintable(dir));
        QVERIFY2(!groupOrOthersMayEnter(dir), qPrintable(dir));
    }
    // The content files' editor folder is the root's, not the version's.
    QCOMPARE(DataRoot::userEditor(), root() + "/editor");
    QCOMPARE(DataRoot::versionEditor(), root() + "/private/Core-1-4/editor");
}

void TestDataRoot::makePathTightensOlderFolders()
{
    // What an earlier version left under umask 022.
    QVERIFY(QFile::setPermissions(root(), QFileDevice::Permissions(0x7755)));
    // Qt's value has one hex digit each for owner, user, group and others, so 0x7755 is mode 0755.
    // This makes sure the loose rights took hold before makePath is to remove them.
    QVERIFY(groupOrOthersMayEnter(root()));
    QVERIFY(DataRoot::makePath(root() + "/TypicalSetting/Advertise/Spring"));
    for (const QString &dir : {root(), root() + "/TypicalSetting", root() + "/TypicalSetting/Advertise",
                               root() + "/TypicalSetting/Advertise/Spring"})
        QVERIFY2(!groupOrOthersMayEnter(dir), qPrintable(dir));
    // Folders outside the root are none of its business.
    QVERIFY(QFile::setPermissions(outside(), QFileDevice::Permissions(0x7755)));
    // The folder is still created; only the rights of the one above it stay as they were.
    QVERIFY(DataRoot::makePath(outside() + "/sub"));
    QVERIFY(groupOrOthersMayEnter(outside()));
}

void TestDataRoot::allowsChange_data()
{
    QTest::addColumn<QString>("path"); // "@" is the root, "%" the folder outside it
    QTest::addColumn<bool>("allowed");

    // The file does not exist, and in the next row neither does its folder: a path is judged by
    // where it would lie.
    QTest::newRow("file in a folder") << "@/TempData/a.json" << true;
    QTest::newRow("new file in a new folder") << "@/TempData/new/a.json" << true;
    QTest::newRow("the root itself") << "@" << false;
    QTest::newRow("outside") << "%/a.json" << false;
    QTest::newRow("relative") << "TempData/a.json" << false;
    QTest::newRow("dot dot out") << "@/TempData/../../outside/a.json" << false;
    // TempData/new is missing, so the file system cannot resolve the dots. Counted by hand they
    // lead from new to TempData, the root and its parent, and so to the outside folder.
    QTest::newRow("dot dot below a missing folder") << "@/TempData/new/../../../outside/a.json" << false;
    QTest::newRow("through a link out") << "@/TempData/out/a.json" << false;
    // Tidied as text this is TempData/a.json, inside the root. The system follows the link first,
    // and ".." of outside/deeper is the outside folder.
    QTest::newRow("link then dot dot") << "@/TempData/deep/../a.json" << false;
    QTest::newRow("dangling link as last component") << "@/TempData/dangling" << false;
    // Refused although its target lies inside the root: the last component must not be a link at
    // all.
    QTest::newRow("link inside as last component") << "@/TempData/inner" << false;
    QTest::newRow("through a dangling link") << "@/TempData/dangling/a.json" << false;
}

void TestDataRoot::allowsChange()
{
    QFETCH(QString, path);
    QFETCH(bool, allowed);

    // out -> the outside folder; deep -> outside/deeper, whose ".." is outside;
    // dangling -> a missing file outside; inner -> a folder inside.
    QVERIFY(QDir().mkpath(outside() + "/deeper"));
    QVERIFY(QDir().mkpath(root() + "/TempData/real"));
    QVERIFY(QFile::link(outside(), root() + "/TempData/out"));
    QVERIFY(QFile::link(outside() + "/deeper", root() + "/TempData/deep"));
    QVERIFY(QFile::link(outside() + "/not-yet", root() + "/TempData/dangling"));
    QVERIFY(QFile::link(root() + "/TempData/real", root() + "/TempData/inner"));

    path.replace('@', root()).replace('%', outside());
    QCOMPARE(DataRoot::allowsChange(path), allowed);
}

void TestDataRoot::allowsChangeIn_data()
{
    QTest::addColumn<QString>("path"); // "@" is the root
    QTest::addColumn<QString>("dir");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("directly in") << "@/TempData/real/a" << "@/TempData/real" << true;
    QTest::newRow("one level deeper") << "@/TempData/real/sub/a" << "@/TempData/real" << false;
    QTest::newRow("the folder itself") << "@/TempData/real" << "@/TempData/real" << false;
    // inner points to real, so both sides name the same folder once links are resolved.
    QTest::newRow("through a link to the folder") << "@/TempData/inner/a" << "@/TempData/real" << true;
    QTest::newRow("a link as the entry") << "@/TempData/inner" << "@/TempData" << false;
    // The entry lies directly in the folder, but that alone is not enough: the rules of
    // allowsChange hold here too.
    QTest::newRow("the folder outside the root") << "%/a" << "%" << false;
}

void TestDataRoot::allowsChangeIn()
{
    QFETCH(QString, path);
    QFETCH(QString, dir);
    QFETCH(bool, allowed);

    // Creates sub as well, so the row one level deeper is refused for its depth and not for a
    // missing folder.
    QVERIFY(QDir().mkpath(root() + "/TempData/real/sub"));
    QVERIFY(QFile::link(root() + "/TempData/real", root() + "/TempData/inner"));

    path.replace('@', root()).replace('%', outside());
    dir.replace('@', root()).replace('%', outside());
    QCOMPARE(DataRoot::allowsChangeIn(path, dir), allowed);
}

void TestDataRoot::settingsFileLiesOutsideTheRoot()
{
    // The program's own root: <config>/movra, with the settings where nobody set them.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/config"));
    QCoreApplication::setApplicationName(QStringLiteral("movra"));
    // Asked only after the variable and the application name are set, as the location is built
    // from both. This also keeps the test out of the user's real configuration.
    DataRoot::setLocation(DataRoot::standardLocation());
    DataRoot::createStartFolders();
    InstallationSettings::getInstance()->reload();

    const QString settings = InstallationSettings::getInstance()->filePath();
    QVERIFY2(QFileInfo::exists(settings), qPrintable(settings));
    // The slash at the end matters: a neighbour whose name merely begins with "movra" does not
    // count as inside the root.
    QVERIFY2(!settings.startsWith(g_writableLocation + '/'), qPrintable(settings));
    QVERIFY(!DataRoot::allowsChange(settings));
}

void TestDataRoot::settingsFileIsNeverChangeable_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("the file") << "@/TempData/installation.ini";
    // A change to the folder could take the settings file with it, so the folder is refused too.
    QTest::newRow("its folder") << "@/TempData";
    QTest::newRow("the file by another way") << "@/TempData/../TempData/installation.ini";
}

void TestDataRoot::settingsFileIsNeverChangeable()
{
    // A test or a script may point $MOVRA_SETTINGS into the root.
    QFETCH(QString, target);
    const QString settings = root() + "/TempData/installation.ini";
    qputenv("MOVRA_SETTINGS", QFile::encodeName(settings));
    InstallationSettings::getInstance()->reload();
    // A neighbour in the same folder stays changeable, which ties the refusal below to the
    // settings file and not to TempData as a whole.
    QVERIFY(DataRoot::allowsChange(root() + "/TempData/other.ini"));
    QVERIFY(!DataRoot::allowsChange(target.replace('@', root())));
}

QTEST_GUILESS_MAIN(TestDataRoot)
#include "tst_dataroot.moc"
