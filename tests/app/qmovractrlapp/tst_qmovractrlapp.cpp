/*
 * Tests one live QMovraCtrlApp against a data root made for the run: start-up, the single
 * instance, path and file rules, installation values and digests. main() sets the environment and
 * writes the settings file before it constructs the application, then passes that object to the
 * test class, so the tests share it and its folders. Some tests check what main() did earlier,
 * such as the warning it logged and the umask it set. Once the application object is destroyed,
 * main() also checks that the HTTP client's thread has ended.
 */
#include "qmovractrlapp.h"
#include "movrahttpadm.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// QVERIFY returns from this helper alone: the failure is recorded, but the calling test goes on.
// Existing content is replaced.
void writeBytes(const QString &path, qint64 size, char fill = 'x')
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(int(size), fill));
}

// Empty for a file that cannot be opened as well as for an empty one, so tests that need a file to
// be absent check that separately.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

class TestQMovraCtrlApp : public QObject
{
    Q_OBJECT

public:
    // Borrows the application. main() declares it before the test object in the same block, so it
    // is destroyed after it.
    explicit TestQMovraCtrlApp(QMovraCtrlApp *app) : m_app(app) {}

private slots:
    void firstStartCreatesDataRootAndLog();
    void dataRootIsOwnerOnly();
    void logFileGetsWarnings();
    void secondStartWakesFirstAndCreatesNothing();
    void onlyExactWakeUpResetsWindow_data();
    void onlyExactWakeUpResetsWindow();

    void timing_data();
    void timing();
    void displayTimeOfTextIsEpoch();
    void createUuidIsNew32HexDigits();
    void canonicalFilePath_data();
    void canonicalFilePath();
    void localUrlFilePathIsIdempotent();

    void writeFileIsOwnerOnlyAndConfined();
    void readFileStopsAtNul();
    void copyFileRules();
    void failedCopyKeepsOldTarget();
    void removalsStayInDataRoot();
    void removeDirReportsFailure();
    void createDirMakesOneChild();

    void settingsFileIsOutOfPagesReach();
    void installationValuesForPages_data();
    void installationValuesForPages();

    void md5MatchesRfc1321_data();
    void md5MatchesRfc1321();
    void fileDigestsAndCloudKeys();

private:
    // The first test compares this global with Qt's AppConfigLocation, which lies under the
    // temporary home because main() set XDG_CONFIG_HOME.
    QString root() const { return g_writableLocation; }

    QMovraCtrlApp *m_app;
};

void TestQMovraCtrlApp::firstStartCreatesDataRootAndLog()
{
    QCOMPARE(root(), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    for (const char *dir : {"Databases", "editor", "Log", "TempData"})
        QVERIFY2(QDir(root() + "/" + dir).exists(), dir);
    const QByteArray log = contents(root() + "/Log/log1.txt");
    // Without the multiline option, ^ matches at the very beginning of the text, so the two
    // newlines and the start line must be the first thing in the log.
    const QRegularExpression startLine(QStringLiteral(
        "^\n\n%1 run started at \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\n").arg(QCoreApplication::applicationName()));
    QVERIFY2(startLine.match(QString::fromLocal8Bit(log)).hasMatch(), log.constData());
}

// Under umask 022 a new folder would get mode 755 and a new file 644, both readable by group and
// others. Passing therefore needs the application to have narrowed the access itself.
void TestQMovraCtrlApp::dataRootIsOwnerOnly()
{
    // main() set the usual umask 022 before the application object started.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther
                                            | QFileDevice::ExeOther;
    for (const QString &path : {root(), root() + "/Databases", root() + "/editor", root() + "/Log",
                                root() + "/TempData", root() + "/Log/log1.txt"})
        QVERIFY2(!(QFileInfo(path).permissions() & others), qPrintable(path));
    // What the pages' database and downloads create later follows suit.
    const QString later = root() + "/Databases/later.sqlite";
    // Opened without naming permissions, so an owner-only result comes from what the application
    // set up, not from this call.
    QFile file(later);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(!(QFileInfo(later).permissions() & others));
}

void TestQMovraCtrlApp::logFileGetsWarnings()
{
    // Written by main() before the test log took Qt's messages over.
    const QByteArray log = contents(root() + "/Log/log1.txt");
    // "default" is the category Qt gives to a plain qWarning(). main() sends the debug line right
    // after this warning, and that one must be filtered out.
    QVERIFY(log.contains("warning default: logFileGetsWarnings: a warning for support\n"));
    QVERIFY(!log.contains("a debug line"));
}

void TestQMovraCtrlApp::secondStartWakesFirstAndCreatesNothing()
{
    // The real program, with our configuration home: it finds this process
    // running. Its own data root would be <config>/movra.
    const QString otherRoot = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/movra";
    // The last check looks for this folder, so it must not exist beforehand.
    QDir(otherRoot).removeRecursively();

    QSignalSpy reset(m_app, &QMovraCtrlApp::sigResetWindowPos);
    QSignalSpy received(m_app, &SingleApplication::messageReceived);
    QProcess second;
    QSignalSpy finished(&second, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    // The child inherits the environment set in main(), so it uses the same configuration home and
    // settings file.
    second.start(QStringLiteral(MOVRA_BINARY), QStringList());
    // Waits in the event loop, because this process has to receive the second start's message
    // meanwhile. A blocking QProcess::waitForFinished() would not let it be handled.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("Wake up!"));
    QCOMPARE(reset.count(), 1);
    QVERIFY2(!QFileInfo::exists(otherRoot), "the second start created its data root");
}

void TestQMovraCtrlApp::onlyExactWakeUpResetsWindow_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("resets");
    QTest::newRow("wake up") << "Wake up!" << 1;
    QTest::newRow("other case") << "wake up!" << 0;
    QTest::newRow("other text") << "hello" << 0;
}

void TestQMovraCtrlApp::onlyExactWakeUpResetsWindow()
{
    QFETCH(QString, message);
    QFETCH(int, resets);
    QSignalSpy reset(m_app, &QMovraCtrlApp::sigResetWindowPos);
    // Emitting the signal here stands for a message from another process. The count is read
    // straight afterwards, so the reset has to be emitted during this call. The match is
    // case-sensitive: "wake up!" gives 0.
    emit m_app->messageReceived(message);
    QCOMPARE(reset.count(), resets);
}

void TestQMovraCtrlApp::timing_data()
{
    QTest::addColumn<int>("secs");
    QTest::addColumn<QString>("text");
    QTest::newRow("midnight") << 0 << "00:00";
    // 10800 + 1500 + 59 = 12359 seconds; the 59 seconds are cut off, not rounded up to 03:26.
    QTest::newRow("seconds dropped") << 3 * 3600 + 25 * 60 + 59 << "03:25";
    QTest::newRow("last second") << 86399 << "23:59";
    // The valid range is 0 to 86399. Beyond either end the text is empty; it does not wrap round
    // to 00:00.
    QTest::newRow("a day") << 86400 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestQMovraCtrlApp::timing()
{
    QFETCH(int, secs);
    QFETCH(QString, text);
    QCOMPARE(m_app->timing(secs), text);
}

// Text that is no number counts as 0 milliseconds. The expected value is built in local time too,
// so the test does not depend on the machine's time zone.
void TestQMovraCtrlApp::displayTimeOfTextIsEpoch()
{
    const QString epoch = QDateTime::fromMSecsSinceEpoch(0).toString(QStringLiteral("hh:mm:ss MM-dd-yyyy"));
    QCOMPARE(m_app->displayTime(QStringLiteral("not a number")), epoch);
}

// QUuid's usual text has braces and dashes around the same 32 digits; here neither may appear, and
// the letters are upper case.
void TestQMovraCtrlApp::createUuidIsNew32HexDigits()
{
    const QString a = QMovraCtrlApp::createUuid();
    const QString b = QMovraCtrlApp::createUuid();
    const QRegularExpression form(QStringLiteral("^[0-9A-F]{32}$"));
    QVERIFY2(form.match(a).hasMatch(), qPrintable(a));
    QVERIFY2(form.match(b).hasMatch(), qPrintable(b));
    QVERIFY(a != b);
}

void TestQMovraCtrlApp::canonicalFilePath_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    QTest::newRow("absolute url") << "file:///Users/op/map.zip" << "/Users/op/map.zip";
    // Before a drive letter the third slash goes as well, while "/Users/op/map.zip" above keeps it
    // as the root of the path.
    QTest::newRow("drive url") << "file:///C:/maps/a.map" << "C:/maps/a.map";
    QTest::newRow("plain path") << "/tmp/a b.mp3" << "/tmp/a b.mp3";
    QTest::newRow("percent escapes") << "file:///home/op/my%20song%23.mp3" << "/home/op/my song#.mp3";
    // The three escaped bytes E6 AD 8C are the UTF-8 form of one character, so they must be
    // decoded together.
    QTest::newRow("unicode escapes") << "file:///home/op/%E6%AD%8C.mp3" << QString::fromUtf8("/home/op/歌.mp3");
    // Text with another scheme comes back unchanged, as a plain path does.
    QTest::newRow("not a file url") << "http://x/y" << "http://x/y";
}

void TestQMovraCtrlApp::canonicalFilePath()
{
    QFETCH(QString, text);
    QFETCH(QString, path);
    QCOMPARE(QMovraCtrlApp::canonicalFilePath(text), path);
}

void TestQMovraCtrlApp::localUrlFilePathIsIdempotent()
{
    const QString once = QMovraCtrlApp::localUrlFilePath(QStringLiteral("/home/op/a b.mp3"));
    QCOMPARE(once, QStringLiteral("file:///home/op/a b.mp3"));
    QCOMPARE(QMovraCtrlApp::localUrlFilePath(once), once);
    QCOMPARE(QMovraCtrlApp::canonicalFilePath(once), QStringLiteral("/home/op/a b.mp3"));
}

void TestQMovraCtrlApp::writeFileIsOwnerOnlyAndConfined()
{
    const QString inside = root() + "/TempData/w.json";
    // The ü takes two bytes in UTF-8, so the round trip also shows that writing and reading agree
    // on the encoding.
    const QString text = QString::fromUtf8("{\"a\":\"ü\"}");
    QVERIFY(QMovraCtrlApp::writeFile(inside, text));
    QCOMPARE(m_app->readFile(inside), text);
    QCOMPARE(QFile::permissions(inside) & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup
                                           | QFileDevice::WriteGroup),
             QFileDevice::Permissions());

    QTemporaryDir outside;
    QVERIFY(!QMovraCtrlApp::writeFile(outside.filePath("x.json"), text));
    QVERIFY(!QFile::exists(outside.filePath("x.json")));
    // The text begins with the data root, but the first ".." leads back to the root and the second
    // to its parent. Comparing prefixes without resolving the path would let it through.
    QVERIFY(!QMovraCtrlApp::writeFile(root() + "/TempData/../../escape.json", text));
    QVERIFY(!QMovraCtrlApp::writeFile(QStringLiteral("relative.json"), text));
    // Writing does not create missing folders, even inside the root.
    QVERIFY(!QMovraCtrlApp::writeFile(root() + "/no/such/dir/x.json", text));

    // A link inside the root that points out of it does not open a way out.
    QVERIFY(QFile::link(outside.path(), root() + "/TempData/link"));
    QVERIFY(!QMovraCtrlApp::writeFile(root() + "/TempData/link/x.json", text));
    QVERIFY(!QFile::exists(outside.filePath("x.json")));
    // Removes the link itself and not the folder it points to, so later tests find no link in
    // TempData.
    QFile::remove(root() + "/TempData/link");
}

void TestQMovraCtrlApp::readFileStopsAtNul()
{
    const QString path = root() + "/TempData/nul.txt";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The length is given because a plain literal would end at the NUL: 6 + 1 + 5 = 12 bytes.
    file.write(QByteArray("before\0after", 12));
    file.close();
    QCOMPARE(m_app->readFile(path), QStringLiteral("before"));
    // A missing file reads as an empty string, without a separate sign of failure.
    QCOMPARE(m_app->readFile(root() + "/TempData/missing.txt"), QString());
}

void TestQMovraCtrlApp::copyFileRules()
{
    QTemporaryDir picked; // a file the user picked may lie anywhere
    const QString source = picked.filePath("song.mp3");
    writeBytes(source, 10, 's');
    const QString target = root() + "/TempData/copy.mp3";
    // The first copy below must create the target itself and not meet one that is already there.
    QFile::remove(target);

    // The source may be given as a file URL or as a plain path; both forms are used in this test.
    QVERIFY(m_app->copyFile(QMovraCtrlApp::localUrlFilePath(source), target));
    QCOMPARE(contents(target), QByteArray(10, 's'));

    // Existing target, no replacing: true without looking at the source.
    QVERIFY(m_app->copyFile(picked.filePath("missing.mp3"), target, false));
    QCOMPARE(contents(target), QByteArray(10, 's'));

    // A missing source never costs the existing target.
    QVERIFY(!m_app->copyFile(picked.filePath("missing.mp3"), target, true));
    QCOMPARE(contents(target), QByteArray(10, 's'));

    // The limits differ by direction: a source may lie outside the data root, but a target may
    // not, even when the source is readable.
    QVERIFY(!m_app->copyFile(source, picked.filePath("out.mp3")));
    QVERIFY(!QFile::exists(picked.filePath("out.mp3")));
}

void TestQMovraCtrlApp::failedCopyKeepsOldTarget()
{
    const QString target = root() + "/TempData/kept.mp3";
    writeBytes(target, 10, 'k');
    // A regular file that fails on reading: the copy breaks off half-way.
    QVERIFY(QFileInfo(QStringLiteral("/proc/self/mem")).isFile());
    // The file can be opened, but reading from its start fails because nothing is mapped at
    // address 0. The isFile() check above rules out a refusal for not being a regular file.
    QVERIFY(!m_app->copyFile(QStringLiteral("/proc/self/mem"), target, true));
    QCOMPARE(contents(target), QByteArray(10, 'k'));
    // The pattern and the Hidden flag also find a partial file whose name extends the target's, so
    // nothing may be left beside the old file.
    QCOMPARE(QDir(root() + "/TempData").entryList({"kept.mp3*"}, QDir::Files | QDir::Hidden), {"kept.mp3"});
}

void TestQMovraCtrlApp::removeDirReportsFailure()
{
    // A file that cannot go: immutable for root, in a read-only folder otherwise.
    const QString dir = root() + "/TempData/stuck";
    QVERIFY(QDir().mkpath(dir + "/inner"));
    writeBytes(dir + "/inner/f", 1);
    // From here on the name hides the member function root(), so dir has to be built above this
    // line. Root ignores permission bits, which is why it needs the immutable flag instead.
    const bool root = geteuid() == 0;
    if (root)
        QCOMPARE(QProcess::execute("chattr", {"+i", dir + "/inner/f"}), 0);
    else
        QVERIFY(QFile::setPermissions(dir + "/inner", QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    // Deleting a file needs write access to its folder, not to the file, so in the other case it
    // is the folder "inner" that was made read-only.
    QVERIFY(!m_app->removeDir(dir));
    QVERIFY(QFileInfo::exists(dir + "/inner/f"));

    // Takes the obstacle away again: the same call must now succeed, and the temporary home can be
    // deleted at the end of the run.
    if (root)
        QProcess::execute("chattr", {"-i", dir + "/inner/f"});
    else
        QFile::setPermissions(dir + "/inner", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(m_app->removeDir(dir));
}

void TestQMovraCtrlApp::removalsStayInDataRoot()
{
    QTemporaryDir outside;
    writeBytes(outside.filePath("keep.txt"), 3);
    // Removing, and making writable, are confined to the data root as writing is. The file is
    // checked afterwards, so a false return that still deleted something would show.
    QVERIFY(!m_app->removeFile(outside.filePath("keep.txt")));
    QVERIFY(!m_app->removeDir(outside.path()));
    QVERIFY(QFile::exists(outside.filePath("keep.txt")));
    QVERIFY(!m_app->setFileWritable(outside.filePath("keep.txt")));

    // An empty path is not the working directory.
    const QString cwd = QDir::currentPath();
    // QDir takes an empty path as the current directory, so a removal passed straight on would
    // take this marker with it.
    writeBytes(cwd + "/cwd-marker.txt", 1);
    // True, because there was nothing to remove. The same goes for the two missing paths below:
    // success means that the thing is not there afterwards.
    QVERIFY(m_app->removeDir(QString()));
    QVERIFY(QFile::exists(cwd + "/cwd-marker.txt"));
    QFile::remove(cwd + "/cwd-marker.txt");

    QVERIFY(m_app->removeFile(root() + "/TempData/never-there"));
    QVERIFY(m_app->removeDir(root() + "/TempData/never-there"));

    QVERIFY(QDir().mkpath(root() + "/TempData/tree/sub"));
    writeBytes(root() + "/TempData/tree/sub/f", 1);
    QVERIFY(m_app->removeDir(root() + "/TempData/tree"));
    QVERIFY(!QFileInfo::exists(root() + "/TempData/tree"));
}

void TestQMovraCtrlApp::createDirMakesOneChild()
{
    // The parent is given as a URL here and as a plain path in the refused calls below.
    const QString parent = QMovraCtrlApp::localUrlFilePath(root() + "/TempData");
    QVERIFY(QMovraCtrlApp::createDir(parent, QStringLiteral("child")));
    QVERIFY(QDir(root() + "/TempData/child").exists());
    // The parent must exist already: one folder is made, not the whole path.
    QVERIFY(!QMovraCtrlApp::createDir(root() + "/TempData/absent", QStringLiteral("child")));
    // The name must not lead elsewhere: from TempData, "../../out" would lie beside the data root.
    QVERIFY(!QMovraCtrlApp::createDir(root() + "/TempData", QStringLiteral("../../out")));
}

void TestQMovraCtrlApp::settingsFileIsOutOfPagesReach()
{
    const QString settings = QFile::decodeName(qgetenv("MOVRA_SETTINGS"));
    const QByteArray before = contents(settings);
    // Makes sure that there is something to protect; the empty results below would mean nothing
    // for a file without the key.
    QVERIFY(before.contains("secretKey"));
    QCOMPARE(m_app->readFile(settings), QString());
    // The same file spelt with "/./", so a refusal that compared the plain text of the path would
    // miss it.
    QCOMPARE(m_app->readFile(QFileInfo(settings).path() + "/./installation.ini"), QString());
    // Copying takes sources from outside the data root, so this file needs a refusal of its own.
    // Otherwise pages could copy it to TempData and read it there.
    QVERIFY(!m_app->copyFile(QMovraCtrlApp::localUrlFilePath(settings), root() + "/TempData/copied.ini"));
    QVERIFY(!QFile::exists(root() + "/TempData/copied.ini"));
    QVERIFY(!QMovraCtrlApp::writeFile(settings, QStringLiteral("[storage]\nsecretKey=mine\n")));
    QVERIFY(!m_app->removeFile(settings));
    // Compares the bytes, so a write or removal that returned false but still touched the file
    // would show.
    QCOMPARE(contents(settings), before);
}

void TestQMovraCtrlApp::installationValuesForPages_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("REST base") << "rest/defaultBaseUrl" << "https://rest.test/movra-rest";
    QTest::newRow("sign-in page") << "web/cloudSignInUrl" << "https://cloud.test/signin";
    QTest::newRow("downloads page") << "web/downloadsUrl" << "https://www.test/downloads";
    // main() writes values for this key and the next into the settings file, so an empty answer
    // means that they are withheld. Pages get the same answer for an unknown key.
    QTest::newRow("certificate stays native") << "media/appCertificate" << "";
    QTest::newRow("secret key stays native") << "storage/secretKey" << "";
    QTest::newRow("unknown") << "nothing" << "";
}

void TestQMovraCtrlApp::installationValuesForPages()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QCOMPARE(m_app->installationValue(key), value);
}

void TestQMovraCtrlApp::md5MatchesRfc1321_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digest");
    // The digests are in upper case, unlike those of fileContentMd5(), which the last test
    // compares with lower-case hex.
    QTest::newRow("empty") << "" << "D41D8CD98F00B204E9800998ECF8427E";
    QTest::newRow("a") << "a" << "0CC175B9C0F1B6A831C399E269772661";
    QTest::newRow("abc") << "abc" << "900150983CD24FB0D6963F7D28E17F72";
    QTest::newRow("message digest") << "message digest" << "F96B697D7CB7938D525A2F31AAF161D0";
    QTest::newRow("alphabet") << "abcdefghijklmnopqrstuvwxyz" << "C3FCD3D76192E4007DFB496CCA67E13B";
    QTest::newRow("alphanumeric")
        << "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789" << "D174AB98D277D9F5A5611C2C9F419D9F";
    QTest::newRow("digits")
        << "12345678901234567890123456789012345678901234567890123456789012345678901234567890"
        << "57EDF4A22BE3C955AC49DA2E2107B67A";
}

void TestQMovraCtrlApp::md5MatchesRfc1321()
{
    QFETCH(QString, text);
    QFETCH(QString, digest);
    QCOMPARE(m_app->md5(text), digest);
}

void TestQMovraCtrlApp::fileDigestsAndCloudKeys()
{
    QTemporaryDir dir;
    // Larger than one read block, so the streaming path is exercised.
    QByteArray data;
    // 3 MiB + 17 = 3145745 bytes; the odd 17 leave a partial block at the end. The largest
    // product, about 97.5 million, fits an int.
    for (int i = 0; i < (3 << 20) + 17; ++i)
        data.append(char(i * 31));
    const QString media = dir.filePath("clip.MP4");
    QFile file(media);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
    // Closed before the digest is taken, so that bytes still buffered are on disk.
    file.close();
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());

    QCOMPARE(QMovraCtrlApp::fileContentMd5(QMovraCtrlApp::localUrlFilePath(media)), digest);
    // The key is the digest, a dot and the suffix with its case kept: ".MP4" does not become
    // ".mp4".
    QCOMPARE(QMovraCtrlApp::remoteFileName(media), digest + ".MP4");

    const QString bare = dir.filePath("README");
    writeBytes(bare, 0);
    // Without a suffix the dot remains. The digest is that of zero bytes, so an empty file still
    // gets a key.
    QCOMPARE(QMovraCtrlApp::remoteFileName(bare), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e."));

    // A file that cannot be read gives no name at all, not the digest of zero bytes, so it cannot
    // be taken for an empty file.
    QCOMPARE(QMovraCtrlApp::remoteFileName(dir.filePath("missing.png")), QString());
    QCOMPARE(m_app->getMd5RemoteFileUrl(dir.filePath("missing.png")), QString());
}

int main(int argc, char *argv[])
{
    // A data root of our own, fresh for every run.
    QTemporaryDir home;
    // Set before the application object exists, because the data root is derived from it. The
    // temporary home is declared outside the block below and so is deleted after the application
    // has gone.
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    const QString settings = home.filePath("installation.ini");
    qputenv("MOVRA_SETTINGS", QFile::encodeName(settings));
    QFile ini(settings);
    if (!ini.open(QIODevice::WriteOnly))
        return 1;
    ini.write("[rest]\ndefaultBaseUrl=https://rest.test/movra-rest\n"
              "[web]\ncloudSignInUrl=https://cloud.test/signin\ndownloadsUrl=https://www.test/downloads\n"
              "[media]\nappCertificate=0123456789abcdef0123456789abcdef\n"
              "[storage]\nsecretKey=not-for-pages\n");
    // The settings must be on disk before the application starts, as the tests expect their values
    // from it.
    ini.close();
    umask(022);
    int result = 0;
    {
        // The inner block ends the application's life before the thread check that follows.
        QMovraCtrlApp app(argc, argv);
        // If another instance already answers, this process would be the second one and the tests
        // would not have a first instance to check.
        if (app.isRunning())
            return 1;
        qWarning("logFileGetsWarnings: a warning for support");
        qDebug("logFileGetsWarnings: a debug line");
        TestQMovraCtrlApp test(&app);
        result = QTest::qExec(&test, argc, argv);
    }
    // The application object takes the HTTP client's thread with it: nothing
    // may still move sockets while the process tears Qt down.
    if (!MovraHttpAdm::getInstance()->thread()->isFinished()) {
        std::fprintf(stderr, "FAIL: the HTTP client's thread outlived the application object\n");
        // Fails the run even when the tests themselves passed and result is 0.
        return 1;
    }
    return result;
}

#include "tst_qmovractrlapp.moc"
