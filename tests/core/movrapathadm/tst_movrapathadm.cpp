/*
 * Checks the folders and package file paths that MovraPathAdm hands out, all below one data root
 * in a temporary home. initTestCase() fixes that root before the singleton is fetched, and the
 * later tests build their expected paths from the same m_root. The folders created there are
 * shared from test to test, so a test that needs an unchanged tree takes a listing of its own
 * first.
 */
#include "movrapathadm.h"
#include "dataroot.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestMovraPathAdm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fixedTreeExists();
    void itemDirectories_data();
    void itemDirectories();
    void packagePaths();
    void removeDirStaysInDataRoot();

private:
    QTemporaryDir m_home;
    QString m_root;
    // Borrowed singleton, null until initTestCase() has run.
    MovraPathAdm *m_paths = nullptr;
};

void TestMovraPathAdm::initTestCase()
{
    qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    // On Linux QStandardPaths reads XDG_CONFIG_HOME at each call, so the variable has to be set
    // first; otherwise the tests would work in the user's own configuration folder.
    m_root = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    DataRoot::setLocation(m_root);
    m_paths = MovraPathAdm::getInstance();
}

void TestMovraPathAdm::fixedTreeExists()
{
    QCOMPARE(m_paths->getPrivateDir(), m_root + "/private/Core-1-4");
    QCOMPARE(m_paths->getDirEditor(), m_root + "/private/Core-1-4/editor");
    for (const QString &dir : {m_paths->getPrivateDir(), m_paths->getDirDatabase(), m_paths->getDirEditor(),
                               m_paths->getDirLog(), m_paths->getDirTempData(), m_paths->getDirTypicalSetting(),
                               m_paths->getDirWelcomeMedia(), m_paths->getDirAdvertise(), m_paths->getDirTimer()})
        QVERIFY2(QDir(dir).exists(), qPrintable(dir));
    QCOMPARE(m_paths->getDirWelcomeMedia(), m_root + "/TypicalSetting/GreetMedia");
}

void TestMovraPathAdm::itemDirectories_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // relative to TypicalSetting; empty: refused

    QTest::newRow("advert") << "ad" << "" << "Spring sale" << "Advertise/Spring sale";
    QTest::newRow("timer") << "timer" << "" << "0A1B" << "TimerMedia/0A1B";
    QTest::newRow("talk") << "talk" << "userDefined" << "greeting" << "LocalTalk/userDefined/greeting";
    // A type folder may be asked for by an empty name for fromRobot, but the same request for
    // userDefined is refused three rows below.
    QTest::newRow("fetched media folder") << "talk" << "fromRobot" << "" << "LocalTalk/fromRobot";
    QTest::newRow("empty advert") << "ad" << "" << "" << "";
    QTest::newRow("empty timer id") << "timer" << "" << "" << "";
    QTest::newRow("own media folder by empty name") << "talk" << "userDefined" << "" << "";
    QTest::newRow("parent") << "ad" << "" << ".." << "";
    QTest::newRow("nested") << "timer" << "" << "a/b" << "";
    QTest::newRow("backslash") << "ad" << "" << "..\\x" << "";
    // LocalTalk/../../x would be x in the data root itself, which is where the listing in
    // itemDirectories() would show it.
    QTest::newRow("type escapes") << "talk" << "../.." << "x" << "";
}

void TestMovraPathAdm::itemDirectories()
{
    QFETCH(QString, kind);
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    // Taken before the call, since a refused name must not only give an empty path but also leave
    // no new entry in the root. The listing covers the root's own level, not the folders below.
    const QStringList before = QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QString path = kind == "ad"      ? m_paths->getDirAdvertiseMedia(name)
                         : kind == "timer" ? m_paths->getDirTimerMedia(name)
                                           : m_paths->getDirTalkMedia(type, name);
    if (expected.isEmpty()) {
        QCOMPARE(path, QString());
        QCOMPARE(QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        return;
    }
    QCOMPARE(path, m_root + "/TypicalSetting/" + expected);
    // An accepted name is a request to create: the folder must be there when the path comes back.
    QVERIFY(QDir(path).exists());
}

void TestMovraPathAdm::packagePaths()
{
    const QString key = QStringLiteral("3F2A");
    QCOMPARE(m_paths->greetJsonFilePath(key),
             QDir::toNativeSeparators(m_root + "/TypicalSetting/GreetMedia/3F2A.json"));
    QCOMPARE(m_paths->adJsonFilePath(key), QDir::toNativeSeparators(m_root + "/TypicalSetting/Advertise/3F2A.json"));
    QCOMPARE(m_paths->timerJsonFilePath(key),
             QDir::toNativeSeparators(m_root + "/TypicalSetting/TimerMedia/3F2A.json"));
    QCOMPARE(m_paths->talkJsonFilePath(key), m_root + "/TypicalSetting/LocalTalk/3F2A.json");
    // A package can be written there at once.
    QVERIFY(QFileInfo(m_root + "/TypicalSetting/LocalTalk").isDir());
    QCOMPARE(m_paths->downloadMapJsonFilePath(), QDir::toNativeSeparators(m_root + "/TempData/downloadMap.json"));
    // A refused key gives no path at all, rather than one without the bad part.
    QCOMPARE(m_paths->timerJsonFilePath(QStringLiteral("../x")), QString());
    QCOMPARE(m_paths->talkJsonFilePath(QString()), QString());
}

void TestMovraPathAdm::removeDirStaysInDataRoot()
{
    QTemporaryDir outside;
    QVERIFY(QDir().mkpath(outside.filePath("keep")));
    // A folder that exists and could be removed, so the refusal can come only from its place
    // outside the root.
    QVERIFY(!m_paths->removeDir(outside.filePath("keep")));
    QVERIFY(QDir(outside.filePath("keep")).exists());

    const QString timer = m_paths->getDirTimerMedia(QStringLiteral("T1"));
    QVERIFY(m_paths->removeDir(timer));
    QVERIFY(!QDir(timer).exists());
    QVERIFY(QDir(m_paths->getDirTimer()).exists());
    QVERIFY(m_paths->removeDir(timer)); // gone already
}

QTEST_GUILESS_MAIN(TestMovraPathAdm)
#include "tst_movrapathadm.moc"
