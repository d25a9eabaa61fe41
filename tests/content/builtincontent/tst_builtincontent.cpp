/*
 * Checks the JSON content files in the application's resources, five kinds in three languages, and
 * the pictures they name. Some tests look at raw bytes, parsing and agreement between languages,
 * others compare the English entries with fixed lists, and one goes through the reader singletons
 * after switching the content language. rawFile() loads the bytes, builtin() turns them into an
 * object, and entries() flattens that into comparable rows. The installed language is the state
 * that carries over between tests, and the test that depends on it sets it first.
 */
#include "movratranslator.h"
#include "yoxdance.h"
#include "yoxemotion.h"
#include "yoxtalk.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

// The built-in content as the pages rely on it: every file of every content
// language, the entries the lists are built from, and their pictures.
class TestBuiltinContent : public QObject
{
    Q_OBJECT

private slots:
    void filesAreJsonObjects_data();
    void filesAreJsonObjects();
    void readerFollowsContentLanguage_data();
    void readerFollowsContentLanguage();
    void languagesAlign_data();
    void languagesAlign();
    void englishTalks();
    void englishEmotions();
    void englishActions();
    void englishFaces();
    void englishDances();
    void faceFileHoldsPublicAndUnusedSets();
    void iconsArePresent();
};

namespace {
// These words are part of the resource file names. With "_list" added they are also the keys of
// the lists inside, except for face, which nests its lists in company_list.
const QStringList kinds = {"emotion", "face", "action", "talk", "dance"};
const QStringList languages = {"en", "zh_CN", "zh_TW"};
const QByteArray byteOrderMark("\xEF\xBB\xBF");

// For example, talk and zh_TW give :/ui/data/sys_talk_zh_TW.json.
QString resourcePath(const QString &kind, const QString &language)
{
    return QStringLiteral(":/ui/data/sys_%1_%2.json").arg(kind, language);
}

// A file that cannot be opened gives an empty array, just as an empty file does.
// filesAreJsonObjects rejects both.
QByteArray rawFile(const QString &kind, const QString &language)
{
    QFile file(resourcePath(kind, language));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Parse errors are not reported here: bad or absent data gives an empty object, and so empty
// lists. filesAreJsonObjects parses for itself to show the error.
QJsonObject builtin(const QString &kind, const QString &language)
{
    QByteArray bytes = rawFile(kind, language);
    // Some files start with a byte order mark. Dropping its three bytes lets files with and
    // without one take the same path.
    if (bytes.startsWith(byteOrderMark))
        bytes.remove(0, byteOrderMark.size());
    return QJsonDocument::fromJson(bytes).object();
}

// Keeps one value per element, in order. A missing or non-text value becomes an empty string
// instead of being skipped, so positions still line up with the array.
QStringList strings(const QJsonArray &array, const QString &key)
{
    QStringList values;
    for (const QJsonValue &value : array)
        values << value.toObject().value(key).toString();
    return values;
}

// The entries that become list rows, flattened: an emotion's movements are
// joined, and a face file gives the public set's technical then lovely faces.
QList<QJsonObject> entries(const QString &kind, const QJsonObject &file)
{
    QJsonArray list;
    // Faces sit one level deeper than the other kinds. The first set is the one used, and
    // faceFileHoldsPublicAndUnusedSets makes sure that it is the public one. Its 18 technical and
    // 14 lovely faces give 32 entries.
    if (kind == "face") {
        const QJsonObject set = file.value("company_list").toArray().first().toObject();
        list = set.value("tech_face_list").toArray();
        for (const QJsonValue &face : set.value("lovely_face_list").toArray())
            list.append(face);
    } else {
        list = file.value(kind + "_list").toArray();
    }
    QList<QJsonObject> result;
    for (const QJsonValue &value : list) {
        QJsonObject entry = value.toObject();
        if (kind == "emotion") {
            // take() removes the nested array, so the three flat keys stand in its place.
            // Movements named a and b would become "a|b", so a difference in their number or order
            // shows up in a plain text comparison.
            const QJsonArray movements = entry.take("action").toArray();
            entry.insert("action.name", strings(movements, "name").join('|'));
            entry.insert("action.title", strings(movements, "title").join('|'));
            entry.insert("action.desc", strings(movements, "desc").join('|'));
        }
        result << entry;
    }
    return result;
}

// One Han character is enough, so Chinese text mixed with Latin words passes too. The static
// expression is built once and reused by later calls.
bool hasChinese(const QString &text)
{
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return text.contains(han);
}

// The translator is a singleton, so the language stays installed for whatever runs next.
void installLanguage(const QString &language)
{
    MovraTranslator::getInstance()->installTranslator(language);
}
}

void TestBuiltinContent::filesAreJsonObjects_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("startsWithBom");
    QTest::addColumn<QString>("stamp");

    const QHash<QString, QString> stamps = {{"talk", "20171214"}, {"emotion", "20171214"},
                                            {"action", "20180423"}, {"face", "20180323"},
                                            {"dance", "20180522"}};
    // Five kinds in three languages give 15 rows. The byte order mark is expected in four of the
    // files, the English ones other than dance. The stamp depends on the kind alone.
    for (const QString &kind : kinds)
        for (const QString &language : languages)
            QTest::addRow("%s %s", qPrintable(kind), qPrintable(language))
                << kind << language << (language == "en" && kind != "dance") << stamps.value(kind);
}

void TestBuiltinContent::filesAreJsonObjects()
{
    QFETCH(QString, kind);
    QFETCH(QString, language);
    QFETCH(bool, startsWithBom);
    QFETCH(QString, stamp);

    QByteArray bytes = rawFile(kind, language);
    QVERIFY(!bytes.isEmpty());
    QCOMPARE(bytes.startsWith(byteOrderMark), startsWithBom);
    if (startsWithBom)
        bytes.remove(0, byteOrderMark.size());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(document.isObject());
    QCOMPARE(document.object().value("stamp").toString(), stamp);
    // A valid object can still have its list empty or under another key, which the checks above
    // would not notice.
    QVERIFY(!entries(kind, document.object()).isEmpty());
}

void TestBuiltinContent::readerFollowsContentLanguage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("fileLanguage");

    // The first code is installed, the second names the file that must then be read. zh_HK shares
    // the zh_TW files, and ZH_CN shows that the case of a code matters.
    const QList<QPair<QString, QString>> cases = {
        {"zh_CN", "zh_CN"}, {"zh_TW", "zh_TW"}, {"zh_HK", "zh_TW"}, {"en", "en"},
        // Not a supported code: the translator falls back to English.
        {"fr_FR", "en"}, {"ZH_CN", "en"}};
    for (const QString &kind : kinds)
        for (const auto &c : cases)
            QTest::addRow("%s %s", qPrintable(kind), qPrintable(c.first)) << kind << c.first << c.second;
}

void TestBuiltinContent::readerFollowsContentLanguage()
{
    QFETCH(QString, kind);
    QFETCH(QString, installed);
    QFETCH(QString, fileLanguage);

    // The lambdas put off the reading until a kind is picked, after the language has been
    // installed. Calling the readers while building this table would come before the switch.
    const QHash<QString, std::function<QString()>> readers = {
        {"emotion", [] { return YoxEmotion::getInstance()->readSysEmotionJson(); }},
        {"face", [] { return YoxEmotion::getInstance()->readFaceJson(); }},
        {"action", [] { return YoxEmotion::getInstance()->readActionJson(); }},
        {"talk", [] { return YoxTalk::getInstance()->readSysTalkJson(); }},
        {"dance", [] { return YOXDance::getInstance()->readDanceJson(); }}};

    installLanguage(installed);
    const QString text = readers.value(kind)();
    QByteArray expected = rawFile(kind, fileLanguage);
    if (expected.startsWith(byteOrderMark))
        expected.remove(0, byteOrderMark.size());
    // A reader has to return the text of the file unchanged apart from the byte order mark.
    QCOMPARE(text, QString::fromUtf8(expected));
    // Rules out two empty strings comparing equal, and a mark left in front of the object.
    QVERIFY(text.startsWith('{'));
    // For dance the path can be compared as well, which checks the choice of file directly and not
    // just through its text.
    if (kind == "dance")
        QCOMPARE(YOXDance::getInstance()->filePath(), resourcePath(kind, fileLanguage));
}

void TestBuiltinContent::languagesAlign_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("same");        // equal in every language
    QTest::addColumn<QStringList>("translated");  // Chinese in the Chinese files

    QTest::newRow("talk") << "talk" << QStringList() << QStringList{"title", "content"};
    // The names with a dot are the flat keys made by entries(), not keys of the file itself.
    QTest::newRow("emotion") << "emotion"
                             << QStringList{"action.name", "action_icon", "face_icon", "face_name", "delay"}
                             << QStringList{"title", "face_title", "text", "action.title", "action.desc"};
    QTest::newRow("action") << "action" << QStringList{"name"} << QStringList{"title", "desc"};
    QTest::newRow("face") << "face" << QStringList{"name", "icon"} << QStringList{"title"};
    QTest::newRow("dance") << "dance" << QStringList{"name"} << QStringList{"title"};
}

// Entries are matched by position, so a translated file has to keep the English order as well as
// the same fields.
void TestBuiltinContent::languagesAlign()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, same);
    QFETCH(QStringList, translated);

    const QList<QJsonObject> english = entries(kind, builtin(kind, "en"));
    for (const QString &language : {QStringLiteral("zh_CN"), QStringLiteral("zh_TW")}) {
        const QList<QJsonObject> chinese = entries(kind, builtin(kind, language));
        // QCOMPARE leaves the function on a mismatch, so this also keeps chinese[i] within range
        // below.
        QCOMPARE(chinese.size(), english.size());
        for (int i = 0; i < english.size(); ++i) {
            // Labels a failure with its place; with the key added it reads like "zh_CN entry 3
            // title".
            const QString where = QStringLiteral("%1 entry %2").arg(language).arg(i);
            // keys() is sorted, so the order of the fields within an entry does not matter.
            QCOMPARE(chinese[i].keys(), english[i].keys());
            // The values are compared as QJsonValue, so their type counts too: a delay of 2
            // differs from the text "2".
            for (const QString &key : same)
                QVERIFY2(chinese[i].value(key) == english[i].value(key), qPrintable(where + " " + key));
            for (const QString &key : translated) {
                QVERIFY2(!english[i].value(key).toString().isEmpty(), qPrintable(where + " en " + key));
                QVERIFY2(hasChinese(chinese[i].value(key).toString()), qPrintable(where + " " + key));
            }
        }
    }
}

// The titles are compared as one list, which fixes their order and number as well as their
// wording.
void TestBuiltinContent::englishTalks()
{
    const QList<QJsonObject> talks = entries("talk", builtin("talk", "en"));
    QStringList titles;
    for (const QJsonObject &talk : talks)
        titles << talk.value("title").toString();
    QCOMPARE(titles, QStringList({"Name", "Age", "Height", "Weight", "Gender", "Hobby", "Likes",
                                  "Capability", "Self-intro.", "Co.-intro"}));
}

void TestBuiltinContent::englishEmotions()
{
    // The rows below fill these fields by position, so moving a field here means moving its value
    // in all ten rows.
    struct Emotion {
        const char *title, *movement, *movementTitle, *actionIcon, *faceTitle, *faceName, *faceIcon;
        int delay;
        const char *text;
    };
    const Emotion expected[] = {
        {"Proud", "pose1", "Salute", "icon_monitor_action_proud.png", "Proud", "face_proud",
         "icon_monitor_emotion_proud.png", 2, "I'm too young to be a child prodigy"},
        {"Greeting", "shankhand", "Handshake", "icon_monitor_action_greet.png", "Naughty", "face_naughty",
         "icon_monitor_emotion_naughty.png", 2, "Hello. Good to see you"},
        {"Shy", "talk3", "Raise hands", "icon_monitor_action_shy.png", "Shy", "face_shy",
         "icon_monitor_emotion_shy.png", 0, "Well, you make me nervous"},
        {"Aggrieved", "pose3", "Whatever", "icon_monitor_action_crievance.png", "Aggrieved", "face_crievance",
         "icon_monitor_emotion_crievance.png", 2, "It's OK. I can take it"},
        {"Agreeable", "nod", "Nod", "icon_monitor_action_agree.png", "Empathy", "face_love",
         "icon_monitor_emotion_love.png", 0, "Yes, I can't agree more"},
        {"Disagreeable", "pose3", "Whatever", "icon_monitor_action_disagree.png", "Aggrieved", "face_crievance",
         "icon_monitor_emotion_crievance.png", 1, "Well, I strongly disagree"},
        {"Adorable", "hug", "Hug", "icon_monitor_action_like.png", "Empathy", "face_love",
         "icon_monitor_emotion_love.png", 0, "Come on, give me a hug"},
        {"Goodbye", "goodbye", "Goodbye", "icon_monitor_action_goodbye.png", "Cheer up", "face_smile",
         "icon_monitor_emotion_smile.png", 1, "See you"},
        {"Surprise", "pose3", "Whatever", "icon_monitor_action_default.png", "Surprise", "face_surprise",
         "icon_monitor_emotion_surprise.png", 1, "Well, well, well, you're good"},
        {"Care", "hug", "Hug", "icon_monitor_action_guard.png", "Bored", "face_daze",
         "icon_monitor_emotion_daze.png", 3, "Come here, let me take care of you"},
    };
    const QJsonArray emotions = builtin("emotion", "en").value("emotion_list").toArray();
    // Both sides of QCOMPARE need the same type, hence the cast. Equal sizes also keep expected[i]
    // in range.
    QCOMPARE(emotions.size(), int(std::size(expected)));
    for (int i = 0; i < emotions.size(); ++i) {
        const QJsonObject emotion = emotions[i].toObject();
        const Emotion &e = expected[i];
        QCOMPARE(emotion.value("title").toString(), e.title);
        const QJsonArray movements = emotion.value("action").toArray();
        // Has to pass before movements[0] is read below.
        QCOMPARE(movements.size(), 1);
        QCOMPARE(movements[0].toObject().value("name").toString(), e.movement);
        QCOMPARE(movements[0].toObject().value("title").toString(), e.movementTitle);
        QVERIFY(!movements[0].toObject().value("desc").toString().isEmpty());
        QCOMPARE(emotion.value("action_icon").toString(), e.actionIcon);
        QCOMPARE(emotion.value("face_title").toString(), e.faceTitle);
        QCOMPARE(emotion.value("face_name").toString(), e.faceName);
        QCOMPARE(emotion.value("face_icon").toString(), e.faceIcon);
        // toInt() gives 0 for a value that is not a number, which would look right for Shy,
        // Agreeable and Adorable, where 0 is expected. The type is therefore checked first.
        QVERIFY(emotion.value("delay").isDouble());
        QCOMPARE(emotion.value("delay").toInt(), e.delay);
        QCOMPARE(emotion.value("text").toString(), e.text);
    }
}

// The two lists run in parallel, so shankhand in the names pairs with "shake hand" in the titles.
// languagesAlign checks that the names stay the same in the Chinese files.
void TestBuiltinContent::englishActions()
{
    const QJsonArray actions = builtin("action", "en").value("action_list").toArray();
    QCOMPARE(strings(actions, "name"),
             QStringList({"random", "pose1", "hug", "shankhand", "nod", "applause", "guideright", "guideleft",
                          "swingarm", "searching", "tiaowang", "surprise", "shy", "zhanggao", "fadai", "goodbye"}));
    QCOMPARE(strings(actions, "title"),
             QStringList({"random talking", "salute", "hug", "shake hand", "nod", "clap", "guide to right",
                          "guide to left", "swing arm", "searching", "look around", "surprise", "shy",
                          "grow up", "puzzled", "goodbye"}));
    // strings() gives an empty string for a missing desc, and a null QString equals an empty one,
    // so this catches both missing and empty descriptions.
    QVERIFY(!strings(actions, "desc").contains(QString()));
}

// The two styles have their own titles even where the names match: upset is "Malfunction" as a
// technical face and "Sick" as a lovely one.
void TestBuiltinContent::englishFaces()
{
    const QJsonObject set = builtin("face", "en").value("company_list").toArray().first().toObject();
    const QJsonArray tech = set.value("tech_face_list").toArray();
    const QJsonArray lovely = set.value("lovely_face_list").toArray();
    QCOMPARE(strings(tech, "name"),
             QStringList({"techface_default", "techface_standby", "techface_monitor", "techface_data",
                          "techface_doubt", "techface_proud", "techface_wronged", "techface_grin",
                          "techface_naughty", "techface_amazing", "techface_upset", "techface_speak",
                          "techface_music", "techface_shy", "techface_love", "techface_happy",
                          "techface_smile", "techface_daze"}));
    QCOMPARE(strings(tech, "title"),
             QStringList({"Default", "Standby", "Monitor", "Transfer", "Doubt", "Proud", "Wronged", "Grin",
                          "Naughty", "Amazing", "Malfunction", "Speak", "Music", "Shy", "Love", "Happy",
                          "Smile", "Daze"}));
    QCOMPARE(strings(lovely, "name"),
             QStringList({"face_default", "face_smile", "face_proud", "face_wronged", "face_grin", "face_naughty",
                          "face_amazing", "face_upset", "face_speak", "face_music", "face_shy", "face_love",
                          "face_happy", "face_daze"}));
    QCOMPARE(strings(lovely, "title"),
             QStringList({"Default", "Smile", "Proud", "Wronged", "Grin", "Naughty", "Amazing", "Sick", "Speak",
                          "Music", "Shy", "Love", "Happy", "Daze"}));
    // mid(9) cuts off "techface_", so techface_proud has to use icon_tech_face_proud.png.
    for (const QJsonValue &face : tech) {
        const QString name = face.toObject().value("name").toString();
        QCOMPARE(face.toObject().value("icon").toString(), "icon_tech_face_" + name.mid(9) + ".png");
    }
    // Here the prefix "face_" has five characters, so face_smile has to use
    // icon_lovely_face_smile.png.
    for (const QJsonValue &face : lovely) {
        const QString name = face.toObject().value("name").toString();
        QCOMPARE(face.toObject().value("icon").toString(), "icon_lovely_face_" + name.mid(5) + ".png");
    }
}

void TestBuiltinContent::englishDances()
{
    const QJsonArray dances = builtin("dance", "en").value("dance_list").toArray();
    // In English the title repeats the name, so one list serves both checks. In the Chinese files
    // the name stays as it is here and the title is translated.
    const QStringList names = {"Random", "Modern Dance", "Play Violin", "Arabian Dance", "Flamenco", "Robot Dance"};
    QCOMPARE(strings(dances, "name"), names);
    QCOMPARE(strings(dances, "title"), names);
}

// Guards the layout that entries() relies on when it takes the first set, and does so for all
// three languages.
void TestBuiltinContent::faceFileHoldsPublicAndUnusedSets()
{
    for (const QString &language : languages) {
        const QJsonArray sets = builtin("face", language).value("company_list").toArray();
        QCOMPARE(sets.size(), 2);
        QCOMPARE(sets[0].toObject().value("company_num").toString(), "public");
        QCOMPARE(sets[0].toObject().value("tech_face_list").toArray().size(), 18);
        QCOMPARE(sets[0].toObject().value("lovely_face_list").toArray().size(), 14);
        const QJsonObject unused{{"company_num", "unused"}, {"face_list", QJsonArray()}};
        // Comparing the whole object rejects extra keys too, not just a wrong company_num or a
        // filled face_list.
        QCOMPARE(sets[1].toObject(), unused);
    }
}

void TestBuiltinContent::iconsArePresent()
{
    // A set, because pictures repeat across languages and between emotions. Agreeable and Adorable
    // share one face, Aggrieved and Disagreeable another, so ten emotions give eight face
    // pictures. A different picture name in one language would push the total past the expected
    // number.
    QSet<QString> icons;
    for (const QString &language : languages) {
        for (const QJsonObject &emotion : entries("emotion", builtin("emotion", language)))
            icons << emotion.value("action_icon").toString() << emotion.value("face_icon").toString();
        for (const QJsonObject &face : entries("face", builtin("face", language)))
            icons << face.value("icon").toString();
    }
    // 10 movement pictures, 8 emotion faces, 18 technical and 14 lovely faces.
    QCOMPARE(icons.size(), 50);
    // qAsConst keeps the loop from detaching the set.
    for (const QString &icon : qAsConst(icons)) {
        const QImage image(":/ui/images/" + icon);
        // A null image means that the resource is missing or cannot be decoded. An entry without
        // an icon ends up here as an empty name, if the count has not already failed.
        QVERIFY2(!image.isNull(), qPrintable(icon));
        QCOMPARE(image.size(), QSize(128, 128));
    }
}

// QImage, unlike QPixmap, works without a GUI application, so the pictures can be loaded under
// this main function.
QTEST_GUILESS_MAIN(TestBuiltinContent)
#include "tst_builtincontent.moc"
