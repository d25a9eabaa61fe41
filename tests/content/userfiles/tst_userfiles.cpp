/*
 * Writes, reads and removes content files through YoxTalk and YoxEmotion and compares the results
 * with what lies on disk. Two temporary folders are used, one set as the data root and one
 * standing for everything outside it. Helpers pick the service by file name, so the same rows
 * cover both user files. The tests depend on their order: the root is set before the services are
 * first asked for, the first test looks at a root nobody has written to, and later ones work on
 * files left by earlier ones.
 */
#include "dataroot.h"
#include "installationsettings.h"
#include "yoxemotion.h"
#include "yoxtalk.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

// The operator's own content files, a robot's question-and-answer file and
// the media folders of questions and answers, all under a private data root.
class TestUserFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshRootGivesEmptyUserTexts();
    void userFileRoundTrip_data();
    void userFileRoundTrip();
    void writeReplacesWholeContent();
    void writeMakesExistingFileOwnerOnly();
    void talkTypeChoosesTarget_data();
    void talkTypeChoosesTarget();
    void unreadableUserFileReadsEmpty_data();
    void unreadableUserFileReadsEmpty();
    void robotFileDropsByteOrderMark();
    void robotFileIsNeverTheSettings();
    void removeEmotion_data();
    void removeEmotion();

private:
    QString editorFile(const QString &name) const { return m_root.path() + "/editor/" + name; }

    QTemporaryDir m_root;
    // Holds the robot's file and the settings file, and is what "@" stands for in the rows of
    // removeEmotion.
    QTemporaryDir m_outside;
};

namespace {
const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Qt reports the owner's rights twice (owner and user) on Unix.
const QFileDevice::Permissions othersAndGroup = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                | QFileDevice::WriteOther | QFileDevice::ExeOther;

// The fallback is a text no test writes, so a file that cannot be opened fails a comparison
// instead of passing for an empty one.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Creates missing parent folders, so a caller can name a file in a folder that does not exist yet.
// A failing QVERIFY leaves only this helper; the caller runs on, with the failure recorded.
void putFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Needs both owner bits and none of the group's or others'. Mode 0600 passes, while 0644 fails on
// ReadGroup and ReadOther. The owner's execute bit is not looked at.
bool isOwnerOnly(const QString &path)
{
    const QFileDevice::Permissions permissions = QFileInfo(path).permissions();
    return (permissions & ownerOnly) == ownerOnly && !(permissions & othersAndGroup);
}

// What the editor page writes: one entry holding the text in its spoken field.
QString userFileText(const QString &file, const QString &text)
{
    QJsonObject entry;
    QString listKey;
    // The two files differ in the key of their list and in the fields of an entry, but both have a
    // title, which the round trip reads back.
    if (file == "user_talk.json") {
        listKey = "talk_list";
        entry = {{"title", text}, {"content", text}};
    } else {
        listKey = "emotion_list";
        entry = {{"title", text}, {"action", QJsonArray()}, {"delay", "2"}, {"text", text}};
    }
    // toJson() does the escaping: a single backslash in the text becomes two in the file. The
    // services must pass these characters on untouched.
    return QString::fromUtf8(QJsonDocument(QJsonObject{{listKey, QJsonArray{entry}}}).toJson());
}

// Every name but "user_talk.json" goes to the emotion service, and readUserFile chooses the same
// way, so a new kind of file needs a branch in both.
void writeUserFile(const QString &file, const QString &data)
{
    if (file == "user_talk.json")
        YoxTalk::getInstance()->writeTalkJson("user", data);
    else
        YoxEmotion::getInstance()->writeUserEmotionJson(data);
}

QString readUserFile(const QString &file)
{
    return file == "user_talk.json" ? YoxTalk::getInstance()->readUserTalkJson()
                                    : YoxEmotion::getInstance()->readUserEmotionJson();
}
}

void TestUserFiles::initTestCase()
{
    QVERIFY(m_root.isValid() && m_outside.isValid());
    // The folder is made by hand, as this test does not call DataRoot::createStartFolders().
    QVERIFY(QDir(m_root.path()).mkdir("editor"));
    // Has to come before the first getInstance() of YoxEmotion, which is expected to put its file
    // under this root.
    DataRoot::setLocation(m_root.path());
}

void TestUserFiles::freshRootGivesEmptyUserTexts()
{
    // Checked before the services are asked for, so that the file found below can only come from
    // getting them. This is why the test has to stay first.
    QVERIFY(!QFile::exists(editorFile("user_emotion.json")));

    YoxTalk *talk = YoxTalk::getInstance();
    YoxEmotion *emotion = YoxEmotion::getInstance();

    // The emotion service prepares an empty file; the talk service creates nothing.
    QVERIFY(QFile::exists(editorFile("user_emotion.json")));
    QCOMPARE(QFileInfo(editorFile("user_emotion.json")).size(), qint64(0));
    QVERIFY(isOwnerOnly(editorFile("user_emotion.json")));
    QVERIFY(!QFile::exists(editorFile("user_talk.json")));
    QCOMPARE(emotion->readUserEmotionJson(), QString());
    QCOMPARE(talk->readUserTalkJson(), QString());
}

void TestUserFiles::userFileRoundTrip_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");

    const QList<QPair<const char *, QString>> texts = {
        {"double quotes", QStringLiteral("She said \"hello\" and \"bye\"")},
        {"backslashes", QStringLiteral("C:\\robots\\new\\")},
        {"tab", QStringLiteral("left\tright")},
        {"line feed", QStringLiteral("line one\nline two\n")},
        {"carriage return and line feed", QStringLiteral("one\r\ntwo")},
        {"all together", QStringLiteral("\"\\\t\n\r\\\"")},
        {"json inside", QStringLiteral("{\"talk_list\": [\"x\"]}")},
        {"chinese", QStringLiteral("你好，\"小墨\"\n再見\\")},
        {"empty", QString()},
    };
    // Crosses 2 files with 9 texts into 18 rows, named for instance "user_talk.json tab".
    for (const QString &file : {QStringLiteral("user_talk.json"), QStringLiteral("user_emotion.json")})
        for (const auto &t : texts)
            QTest::addRow("%s %s", qPrintable(file), t.first) << file << t.second;
}

void TestUserFiles::userFileRoundTrip()
{
    QFETCH(QString, file);
    QFETCH(QString, text);

    const QString data = userFileText(file, text);
    writeUserFile(file, data);

    // Compared three ways: as the string the service returns, as raw bytes on disk, which rules
    // out converted line ends or an added byte order mark, and as parsed JSON.
    const QString read = readUserFile(file);
    QCOMPARE(read, data);
    QCOMPARE(fileContent(editorFile(file)), data.toUtf8());
    const QJsonObject root = QJsonDocument::fromJson(read.toUtf8()).object();
    // The root object has a single key, so its first value is the list, whether that is called
    // talk_list or emotion_list.
    const QJsonObject entry = root.constBegin().value().toArray().first().toObject();
    QCOMPARE(entry.value("title").toString(), text);
    QVERIFY(isOwnerOnly(editorFile(file)));
}

void TestUserFiles::writeReplacesWholeContent()
{
    // The long text appears twice in the entry, giving over 1000 characters. A write that did not
    // cut the file off would leave the tail of this one behind the shorter text.
    YoxTalk::getInstance()->writeTalkJson("user", userFileText("user_talk.json", QString(500, 'x')));
    const QString shorter = userFileText("user_talk.json", "short");
    YoxTalk::getInstance()->writeTalkJson("user", shorter);
    QCOMPARE(fileContent(editorFile("user_talk.json")), shorter.toUtf8());
}

void TestUserFiles::writeMakesExistingFileOwnerOnly()
{
    // setPermissions fails on a missing file, so this relies on the emotion file left by the tests
    // before. The bits below amount to mode 0646.
    const QString path = editorFile("user_emotion.json");
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther));
    YoxEmotion::getInstance()->writeUserEmotionJson(userFileText("user_emotion.json", "mine"));
    QVERIFY(isOwnerOnly(path));
}

void TestUserFiles::talkTypeChoosesTarget_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("writesUserFile");

    QTest::newRow("user") << "user" << true;
    QTest::newRow("system") << "system" << false;
    // Only the exact word names the built-in texts.
    QTest::newRow("System") << "System" << true;
    // An empty type is expected to land in the user file as well.
    QTest::newRow("empty") << "" << true;
}

void TestUserFiles::talkTypeChoosesTarget()
{
    QFETCH(QString, type);
    QFETCH(bool, writesUserFile);

    YoxTalk *talk = YoxTalk::getInstance();
    // The two texts differ, so the user file tells afterwards whether the second write reached it.
    const QString before = userFileText("user_talk.json", "before");
    const QString after = userFileText("user_talk.json", "after");
    talk->writeTalkJson("user", before);
    // Kept to show that no type changes the built-in texts. With "system" the write therefore
    // alters neither of the two.
    const QString builtin = talk->readSysTalkJson();

    talk->writeTalkJson(type, after);

    QCOMPARE(talk->readUserTalkJson(), writesUserFile ? after : before);
    QCOMPARE(talk->readSysTalkJson(), builtin);
}

void TestUserFiles::unreadableUserFileReadsEmpty_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("talk") << "user_talk.json";
    QTest::newRow("emotion") << "user_emotion.json";
}

void TestUserFiles::unreadableUserFileReadsEmpty()
{
    QFETCH(QString, file);

    // A folder in the file's place cannot be opened as a file, even by root.
    const QString path = editorFile(file);
    // Both user files exist by now from the round trip; without them remove() would fail here.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));

    // Has to be announced before the call that logs. Qt Test also fails the test if the message
    // never comes, so this checks the warning as well as silencing it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^readText: cannot open"));
    QCOMPARE(readUserFile(file), QString());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^writeText: cannot write"));
    writeUserFile(file, userFileText(file, "dropped"));
    // The failed write must not clear the folder away to make room for its file.
    QVERIFY(QFileInfo(path).isDir());

    // Frees the name again, so that a later write can create the file.
    QVERIFY(QDir(path).removeRecursively());
}

void TestUserFiles::robotFileDropsByteOrderMark()
{
    const QString path = m_outside.path() + "/robot_talk.json";
    const QByteArray json = QJsonDocument(QJsonArray{QJsonObject{
                                              {"name", "Opening hours"},
                                              {"face", "face_smile"},
                                              {"image_name", ""},
                                              {"image_url", ""},
                                              {"action_list", QJsonArray{"nod"}},
                                              {"command_list", QJsonArray{"When do you open?"}},
                                              {"tts_list", QJsonArray{"From nine to five.\tEvery day."}},
                                          }})
                                .toJson();
    // The three bytes are the UTF-8 byte order mark. The expected text below is the JSON without
    // it, tabs and quotes unchanged.
    putFile(path, "\xEF\xBB\xBF" + json);

    YoxEmotion *emotion = YoxEmotion::getInstance();
    QCOMPARE(emotion->readRobotEmotionJson(path), QString::fromUtf8(json));
    // A missing file reads as an empty string, the same result as for a user file that cannot be
    // opened.
    QCOMPARE(emotion->readRobotEmotionJson(m_outside.path() + "/missing.json"), QString());
}

void TestUserFiles::robotFileIsNeverTheSettings()
{
    // Lies in the same folder as the robot file that was read successfully above, so the empty
    // result comes from what the file is and not from where it is.
    const QString settings = m_outside.path() + "/installation.ini";
    putFile(settings, "[storage]\nsecretKey=not-for-pages\n");
    qputenv("MOVRA_SETTINGS", QFile::encodeName(settings));
    // The variable alone is not enough: the settings object has to reload to take up the new path.
    InstallationSettings::getInstance()->reload();
    QCOMPARE(YoxEmotion::getInstance()->readRobotEmotionJson(settings), QString());
    // Undone for the tests that follow, again with a reload.
    qunsetenv("MOVRA_SETTINGS");
    InstallationSettings::getInstance()->reload();
}

void TestUserFiles::removeEmotion_data()
{
    QTest::addColumn<QStringList>("files");          // relative to the data root; "@" is the other folder
    QTest::addColumn<QString>("folder");             // folder to create first, same form
    QTest::addColumn<bool>("removed");

    const QString media = "TypicalSetting/LocalTalk/userDefined/Opening hours";
    QTest::newRow("picture in a media folder") << QStringList{media + "/door.png"} << media << true;
    // What counts is the folder: it goes even if the picture named in it does not exist, or, as in
    // the next row, no picture is named.
    QTest::newRow("missing picture") << QStringList{media + "/gone.png"} << media << true;
    QTest::newRow("no picture name") << QStringList{media + "/"} << media << true;
    QTest::newRow("only the first path counts")
        << QStringList{media + "/a.png", "TypicalSetting/keep/b.png"} << media << true;
    QTest::newRow("file url") << QStringList{"file://" + media + "/door.png"} << media << true;
    const QString fetched = "TypicalSetting/LocalTalk/fromRobot/Hello";
    QTest::newRow("fetched media folder") << QStringList{fetched + "/door.png"} << fetched << true;
    QTest::newRow("empty list") << QStringList() << media << false;
    // Never the data root itself, nor anything outside it.
    QTest::newRow("data root") << QStringList{"door.png"} << QString() << false;
    // Becomes a path in the second temporary folder, which exists and holds a door.png, so only
    // its place can be the reason for refusing.
    QTest::newRow("outside") << QStringList{"@/media/door.png"} << "@/media" << false;
    // Climbs from editor to the root and on to the root's parent. Only a check that resolves the
    // dots sees that the path leaves the root.
    QTest::newRow("dot dot") << QStringList{"editor/../../outside/door.png"} << QString() << false;
    // Only a question and answer's own media folder, nothing else in the root.
    QTest::newRow("database folder") << QStringList{"Databases/door.png"} << "Databases" << false;
    QTest::newRow("all media of a kind")
        << QStringList{"TypicalSetting/LocalTalk/userDefined/door.png"} << "TypicalSetting/LocalTalk/userDefined" << false;
    // The media folder itself may be removed, a folder inside it may not: the depth has to match
    // exactly.
    QTest::newRow("below a media folder") << QStringList{media + "/sub/door.png"} << media + "/sub" << false;
}

void TestUserFiles::removeEmotion()
{
    QFETCH(QStringList, files);
    QFETCH(QString, folder);
    QFETCH(bool, removed);

    const auto absolute = [this](QString path) {
        const bool fileUrl = path.startsWith("file://");
        if (fileUrl)
            path.remove(0, 7);
        path = path.startsWith('@') ? m_outside.path() + path.mid(1) : m_root.path() + '/' + path;
        return fileUrl ? "file://" + path : path;
    };
    for (QString &file : files)
        file = absolute(file);
    // No folder in the row means the root itself, which must then survive the call.
    const QString dir = folder.isEmpty() ? m_root.path() : absolute(folder);
    // Creates the folder too, so even the rows without a usable picture have something to remove.
    putFile(dir + "/door.png", "png");
    putFile(m_root.path() + "/TypicalSetting/keep/b.png", "png");

    QCOMPARE(YoxEmotion::getInstance()->removeEmotion(files), removed);

    QCOMPARE(QFileInfo::exists(dir), !removed);
    // Only the folder of the first path may go. This file is the second path in one of the rows
    // and has to survive in all of them.
    QVERIFY(QFileInfo::exists(m_root.path() + "/TypicalSetting/keep/b.png"));
    QVERIFY(QFileInfo::exists(m_root.path() + "/editor"));
    // With an empty folder, dir is the data root, and clearing that would take the editor folder
    // with it.
    if (!folder.isEmpty())
        QDir(dir).removeRecursively();
    QFile::remove(m_root.path() + "/door.png");
}

QTEST_GUILESS_MAIN(TestUserFiles)
#include "tst_userfiles.moc"
