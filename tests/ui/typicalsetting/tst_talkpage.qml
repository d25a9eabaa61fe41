import QtQuick 2.12
import QtTest 1.2
import QtQuick.LocalStorage 2.0
import "qrc:/ui/common/LocalDatabase.js" as LocalDatabase
import "qrc:/ui/typicalsetting/TalkPage.js" as TalkPage

// The content parsers as the root window runs them: they read the window's
// userCompany and localStorage, which this document stands in for.
TestCase {
    id: root
    name: "TalkPage"

    property string userCompany: ""
    property var localStorage: null
    property string startLanguage: ""

    ListModel { id: talkList }
    // Separate lists as in the root window: a list model keeps the type of a
    // role, and delays are numbers in the built-in files, strings in the user file.
    ListModel { id: emotionList }
    ListModel { id: userEmotionList }
    ListModel { id: actionList }
    ListModel { id: faceList }
    ListModel { id: danceList }
    ListModel { id: quickTalkList }
    ListModel { id: localList }

    readonly property var brokenTexts: [
        { tag: "not json", text: "{\"talk_list\": [" },
        { tag: "array", text: "[{\"title\": \"a\"}]" },
        { tag: "string", text: "\"talk_list\"" },
        { tag: "null", text: "null" }
    ]

    function rows(list, roles) {
        var result = []
        for (var i = 0; i < list.count; ++i) {
            var entry = {}
            for (var r = 0; r < roles.length; ++r)
                entry[roles[r]] = list.get(i)[roles[r]]
            result.push(entry)
        }
        return result
    }

    function column(list, role) {
        return rows(list, [role]).map(function (entry) { return entry[role] })
    }

    function face(name) {
        return { title: "T " + name, icon: "icon_" + name + ".png", name: name }
    }

    function faceText(sets) {
        return JSON.stringify({ stamp: "20180323", company_list: sets })
    }

    // What reloadJson does, for one content language.
    function reload() {
        talkList.clear()
        emotionList.clear()
        actionList.clear()
        faceList.clear()
        TalkPage.parseTalkJson("user", yoxTalk.readUserTalkJson(), talkList)
        TalkPage.parseTalkJson("system", yoxTalk.readSysTalkJson(), talkList)
        TalkPage.parseEmotionJson(yoxEmotion.readSysEmotionJson(), emotionList)
        TalkPage.parseActionJson(yoxEmotion.readActionJson(), actionList)
        TalkPage.parseFaceJson(yoxEmotion.readFaceJson(), faceList)
        TalkPage.parseDanceJson(yoxDance.readDanceJson(), danceList)
    }

    function initTestCase() {
        startLanguage = movraTranslator.getLanguage()
    }

    function init() {
        userCompany = ""
        var lists = [talkList, emotionList, userEmotionList, actionList, faceList, danceList, quickTalkList]
        for (var i = 0; i < lists.length; ++i)
            lists[i].clear()
    }

    function cleanupTestCase() {
        movraTranslator.installTranslator(startLanguage)
    }

    function test_talkTextsNumberedAcrossCalls() {
        TalkPage.parseTalkJson("user", JSON.stringify({ talk_list: [{ title: "Mine", content: "My text" }] }),
                               talkList)
        TalkPage.parseTalkJson("system", JSON.stringify({ stamp: "20171214", talk_list: [
                                   { title: "Name", content: "I am Mo." },
                                   { title: "Age", content: "Young." }] }), talkList)
        compare(rows(talkList, ["idx", "type", "title", "content"]), [
                    { idx: 1, type: "user", title: "Mine", content: "My text" },
                    { idx: 2, type: "system", title: "Name", content: "I am Mo." },
                    { idx: 3, type: "system", title: "Age", content: "Young." }])
    }

    function test_emptyTextAppendsNothing() {
        talkList.append({ idx: 1, type: "user", title: "kept", content: "kept" })
        TalkPage.parseTalkJson("user", "", talkList)
        TalkPage.parseEmotionJson("", emotionList)
        TalkPage.parseActionJson("", actionList)
        TalkPage.parseFaceJson("", faceList)
        compare(column(talkList, "title"), ["kept"])
        compare(emotionList.count + actionList.count + faceList.count, 0)
    }

    function test_brokenTextAppendsNothingWithWarning_data() {
        return brokenTexts
    }

    function test_brokenTextAppendsNothingWithWarning(data) {
        var parsers = [
            { name: "parseTalkJson", run: function () { TalkPage.parseTalkJson("user", data.text, talkList) } },
            { name: "parseEmotionJson", run: function () { TalkPage.parseEmotionJson(data.text, emotionList) } },
            { name: "parseActionJson", run: function () { TalkPage.parseActionJson(data.text, actionList) } },
            { name: "parseFaceJson", run: function () { TalkPage.parseFaceJson(data.text, faceList) } },
            { name: "parseDanceJson", run: function () { TalkPage.parseDanceJson(data.text, danceList) } }
        ]
        danceList.append({ idx: 0, title: "old", name: "old" })
        for (var i = 0; i < parsers.length; ++i) {
            ignoreWarning(parsers[i].name + ": content is not a JSON object")
            parsers[i].run()
        }
        compare(talkList.count + emotionList.count + actionList.count + faceList.count + danceList.count, 0)
    }

    function test_entriesOfWrongShapeAreSkipped() {
        TalkPage.parseActionJson(JSON.stringify({ action_list: [
                                     7, null, ["nod"], { title: "nod", name: "nod", desc: 5 }] }), actionList)
        compare(rows(actionList, ["title", "name", "desc"]), [{ title: "nod", name: "nod", desc: "" }])
        TalkPage.parseTalkJson("user", JSON.stringify({ talk_list: "none" }), talkList)
        compare(talkList.count, 0)
    }

    function test_emotions() {
        TalkPage.parseEmotionJson(JSON.stringify({ stamp: "20171214", emotion_list: [
            { title: "Proud", action: [{ title: "Salute", name: "pose1", desc: "Salutes" }],
              action_icon: "icon_monitor_action_proud.png", face_title: "Proud", face_icon: "icon_p.png",
              face_name: "face_proud", delay: 2, text: "Hi" },
            { title: "Shy", action: [{ title: "Raise hands", name: "talk3", desc: "Raises" }],
              action_icon: "icon_monitor_action_shy.png", face_title: "Shy", face_icon: "icon_s.png",
              face_name: "face_shy", delay: 0, text: "Oh" }] }), emotionList)
        TalkPage.parseEmotionJson(JSON.stringify({ emotion_list: [
            { title: "Mine", action: [{ title: "Nod", name: "nod", desc: "Nods" },
                                      { title: "Hug", name: "hug", desc: "Hugs" }],
              action_icon: "icon_monitor_action_default.png", face_title: "", face_icon: "",
              face_name: "", delay: "1.5", text: "" }] }), userEmotionList)

        compare(rows(emotionList, ["title", "action_icon", "face_title", "face_icon", "face_name", "delay", "text"]), [
                    { title: "Proud", action_icon: "icon_monitor_action_proud.png", face_title: "Proud",
                      face_icon: "icon_p.png", face_name: "face_proud", delay: 2, text: "Hi" },
                    { title: "Shy", action_icon: "icon_monitor_action_shy.png", face_title: "Shy",
                      face_icon: "icon_s.png", face_name: "face_shy", delay: 0, text: "Oh" }])
        verify(/^[0-9A-F]{32}$/.test(emotionList.get(0).id), emotionList.get(0).id)
        verify(emotionList.get(0).id !== emotionList.get(1).id)
        compare(rows(emotionList.get(0).action, ["title", "name", "desc"]),
                [{ title: "Salute", name: "pose1", desc: "Salutes" }])

        compare(rows(userEmotionList, ["title", "face_name", "delay", "text"]),
                [{ title: "Mine", face_name: "", delay: "1.5", text: "" }])
        compare(rows(userEmotionList.get(0).action, ["title", "name", "desc"]), [
                    { title: "Nod", name: "nod", desc: "Nods" }, { title: "Hug", name: "hug", desc: "Hugs" }])
    }

    function test_faceSetChoice_data() {
        var sets = [
            { company_num: "public", tech_face_list: [face("t1"), face("t2")], lovely_face_list: [face("l1")] },
            { company_num: "unused", face_list: [] },
            { company_num: "Acme", tech_face_list: [face("a1")], lovely_face_list: [face("a2")] },
            { company_num: "NoTech", lovely_face_list: [face("n1")] },
            { company_num: "NoLovely", tech_face_list: [face("h1")] }
        ]
        var withoutPublic = sets.slice(2)
        return [
            { tag: "public", company: "public", sets: sets, names: ["t1", "t2", "l1"] },
            { tag: "company without own set", company: "Other", sets: sets, names: ["t1", "t2", "l1"] },
            { tag: "no company yet", company: "", sets: sets, names: ["t1", "t2", "l1"] },
            { tag: "unused set has no faces", company: "unused", sets: sets, names: ["t1", "t2", "l1"] },
            { tag: "own set", company: "Acme", sets: sets, names: ["a1", "a2"] },
            { tag: "own set without technical faces", company: "NoTech", sets: sets, names: ["t1", "t2", "l1"] },
            { tag: "own set without lovely faces", company: "NoLovely", sets: sets, names: [] },
            { tag: "no public set", company: "Other", sets: withoutPublic, names: [] }
        ]
    }

    function test_faceSetChoice(data) {
        userCompany = data.company
        TalkPage.parseFaceJson(faceText(data.sets), faceList)
        compare(column(faceList, "name"), data.names)
        if (data.names.length > 0)
            compare(rows(faceList, ["title", "icon", "name"])[0], face(data.names[0]))
    }

    function test_dancesReplaceTheList() {
        var text = JSON.stringify({ dance_list: [{ title: "Zufall", name: "Random" },
                                                 { title: "Modern", name: "Modern Dance" }] })
        TalkPage.parseDanceJson(text, danceList)
        TalkPage.parseDanceJson(text, danceList)
        compare(rows(danceList, ["idx", "title", "name"]), [
                    { idx: 0, title: "Zufall", name: "Random" }, { idx: 1, title: "Modern", name: "Modern Dance" }])
        TalkPage.parseDanceJson("", danceList)
        compare(danceList.count, 0)
    }

    function test_quickTalksNewestFirst() {
        localStorage = LocalDatabase.openDatabase(LocalStorage, "scratch_" + movraApp.createUuid(), "test")
        LocalDatabase.createTables(localStorage, "en", "mode_loop_normal", movraApp.createUuid())
        localStorage.transaction(function (tx) {
            var talks = [["A", "face_smile", "nod", "first"], ["B", "", "", "say \"hi\"\n\tnow"],
                         ["C", "face_love", "hug", "third"]]
            for (var i = 0; i < talks.length; ++i)
                tx.executeSql("INSERT INTO quick_talk_list (talk_id, face, action, tts) VALUES (?, ?, ?, ?)", talks[i])
            // Moving "A" to the top gives its row the largest id.
            var largest = tx.executeSql("SELECT MAX(id) AS top FROM quick_talk_list").rows.item(0).top
            tx.executeSql("UPDATE quick_talk_list SET id = ? WHERE talk_id = ?", [largest + 1, "A"])
        })
        quickTalkList.append({ id: "stale", face: "", action: "", tts: "" })

        TalkPage.loadQuickTalks(quickTalkList)

        compare(rows(quickTalkList, ["id", "face", "action", "tts"]), [
                    { id: "A", face: "face_smile", action: "nod", tts: "first" },
                    { id: "C", face: "face_love", action: "hug", tts: "third" },
                    { id: "B", face: "", action: "", tts: "say \"hi\"\n\tnow" }])
    }

    function test_quickTalksWithoutTableGiveEmptyList() {
        localStorage = LocalDatabase.openDatabase(LocalStorage, "scratch_" + movraApp.createUuid(), "test")
        quickTalkList.append({ id: "stale", face: "", action: "", tts: "" })
        ignoreWarning(/^loadQuickTalks: /)
        TalkPage.loadQuickTalks(quickTalkList)
        compare(quickTalkList.count, 0)
    }

    function test_userTextsRoundTrip_data() {
        return [
            { tag: "double quotes", text: "She said \"hello\"" },
            { tag: "backslashes", text: "C:\\robots\\new\\" },
            { tag: "tab", text: "left\tright" },
            { tag: "line breaks", text: "one\ntwo\r\nthree" },
            { tag: "all together", text: "\"\\\t\n\\\"" },
            { tag: "chinese", text: "你好，\"小墨\"\n再見" }
        ]
    }

    function test_userTextsRoundTrip(data) {
        yoxTalk.writeTalkJson("user", JSON.stringify({ talk_list: [{ title: data.text, content: data.text }] }))
        yoxEmotion.writeUserEmotionJson(JSON.stringify({ emotion_list: [{
            title: data.text, action: [{ title: data.text, name: "nod", desc: data.text }],
            action_icon: "icon_monitor_action_default.png", face_title: "", face_icon: "", face_name: "",
            delay: "3", text: data.text }] }))

        TalkPage.parseTalkJson("user", yoxTalk.readUserTalkJson(), talkList)
        TalkPage.parseEmotionJson(yoxEmotion.readUserEmotionJson(), userEmotionList)

        compare(rows(talkList, ["title", "content"]), [{ title: data.text, content: data.text }])
        compare(rows(userEmotionList, ["title", "text", "delay"]), [{ title: data.text, text: data.text, delay: "3" }])
        compare(userEmotionList.get(0).action.get(0).desc, data.text)
    }

    function test_emptyUserFilesGiveEmptyLists() {
        yoxTalk.writeTalkJson("user", "")
        yoxEmotion.writeUserEmotionJson("")
        TalkPage.parseTalkJson("user", yoxTalk.readUserTalkJson(), talkList)
        TalkPage.parseEmotionJson(yoxEmotion.readUserEmotionJson(), userEmotionList)
        compare(talkList.count + userEmotionList.count, 0)
    }

    // Every content language gives the lists the same entries in the same order.
    function test_builtinContentInEveryLanguage() {
        var languages = ["en", "zh_CN", "zh_TW"]
        var firstTitles = { en: "Proud", zh_CN: "骄傲", zh_TW: "驕傲" }
        var invariant = null
        yoxTalk.writeTalkJson("user", "")
        for (var i = 0; i < languages.length; ++i) {
            movraTranslator.installTranslator(languages[i])
            reload()
            var lists = {
                talks: column(talkList, "type"),
                emotions: rows(emotionList, ["action_icon", "face_icon", "face_name", "delay"]),
                actions: column(actionList, "name"),
                faces: rows(faceList, ["icon", "name"]),
                dances: rows(danceList, ["idx", "name"])
            }
            compare(talkList.count, 10, languages[i])
            compare(emotionList.count, 10, languages[i])
            compare(actionList.count, 16, languages[i])
            compare(faceList.count, 32, languages[i])
            compare(danceList.count, 6, languages[i])
            compare(danceList.get(0).name, "Random")
            compare(emotionList.get(0).title, firstTitles[languages[i]])
            compare(emotionList.get(0).action.get(0).name, "pose1")
            if (invariant === null)
                invariant = lists
            else
                compare(lists, invariant, languages[i])
        }
    }

    // --- Local questions and answers ---------------------------------------------

    function localEntry(name, actions) {
        return { name: name, face: "face_smile", face_image: "", actions: actions,
                 commands: ["HELLO", "HI"], answers: ["Hello there"] }
    }

    function test_localEntriesRoundTripThroughTheLanguagesTable() {
        movraTranslator.installTranslator("en")
        localStorage = LocalDatabase.openDatabase(LocalStorage, "scratch_" + movraApp.createUuid(), "test")
        actionList.append({ title: "Nod", name: "nod", desc: "nods" })
        var list = localList
        TalkPage.loadLocalEmotions(list)
        compare(list.count, 0)
        TalkPage.addEmotionToDatabase("local_emotions_en", localEntry("Moves", ["nod", "unknown"]))
        TalkPage.addEmotionToDatabase("local_emotions_en", localEntry("Still", ["unknown"]))

        TalkPage.loadLocalEmotions(list)

        compare(rows(list, ["name", "face", "face_image", "talkChecked", "downloadPercent", "downloadStatus"]), [
                    { name: "Moves", face: "face_smile", face_image: "", talkChecked: false, downloadPercent: 100,
                      downloadStatus: "success" },
                    { name: "Still", face: "face_smile", face_image: "", talkChecked: false, downloadPercent: 100,
                      downloadStatus: "success" }])
        compare(rows(list.get(0).actionList, ["title", "name", "desc"]), [{ title: "Nod", name: "nod", desc: "nods" }])
        // None of the movements is known: one empty movement.
        compare(rows(list.get(1).actionList, ["title", "name", "desc"]), [{ title: "", name: "", desc: "" }])
        compare(rows(list.get(0).commandList, ["command"]), [{ command: "HELLO" }, { command: "HI" }])

        TalkPage.deleteEmotionFromDatabase("local_emotions_en", "Moves")
        TalkPage.loadLocalEmotions(list)
        compare(column(list, "name"), ["Still"])
    }

    function test_tablesOtherThanTheLanguagesAreRefused_data() {
        return [
            { tag: "another table", table: "robot" },
            { tag: "unknown language", table: "local_emotions_xx" },
            { tag: "injection", table: "local_emotions_en\" DROP TABLE robot --" }
        ]
    }

    function test_tablesOtherThanTheLanguagesAreRefused(data) {
        localStorage = LocalDatabase.openDatabase(LocalStorage, "scratch_" + movraApp.createUuid(), "test")
        var refused = false
        try {
            TalkPage.addEmotionToDatabase(data.table, localEntry("x", []))
        } catch (e) {
            refused = true
        }
        verify(refused)
    }
}
