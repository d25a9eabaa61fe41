import QtQuick 2.12
import QtTest 1.2
import "../main"

// The editor page on the real root window: quick-chat texts and the user's
// emotions are changed in the window's lists and written to the user files.
TestCase {
    id: testCase
    name: "EditorPage"
    when: windowShown

    MainWindowHarness { id: fixture }

    SignalSpy { id: memberList; target: agoraSigEngine; signalName: "channelUserList" }

    property var win: null
    property var page: null
    property string sysTalks

    function init() {
        yoxTalk.writeTalkJson("user", JSON.stringify({ talk_list: [{ title: "Mine", content: "my text" }] }))
        yoxEmotion.writeUserEmotionJson(JSON.stringify({ emotion_list: [] }))
        sysTalks = yoxTalk.readSysTalkJson()
        fixture.storedDatabase("MovraEditorCo", [])
        memberList.clear()
        win = fixture.start({})
        memberList.wait(5000)
        tryCompare(win.busyShow, "running", false)
        tryVerify(function () { return win.talkList.count > 2 }, 5000, "content lists")
        win.mainNavBar.doSwitchPage(1)
        page = fixture.child("editorPage")
        verify(page)
    }

    function cleanup() {
        fixture.stop()
        tryCompare(fixture, "window", null)
    }

    function find(name) {
        return fixture.find(win.contentItem, name)
    }

    function rows(list, role) {
        var values = []
        for (var i = 0; i < list.count; ++i)
            values.push(list.get(i)[role])
        return values
    }

    function userTalkFile() {
        return JSON.parse(yoxTalk.readUserTalkJson()).talk_list
    }

    function userEmotionFile() {
        return JSON.parse(yoxEmotion.readUserEmotionJson()).emotion_list
    }

    function childrenNamed(item, name) {
        return Array.prototype.filter.call(item.contentItem.children, function (c) { return c.objectName === name })
    }

    function talkRow(index) {
        var table = find("talkTable")
        var items = table.contentItem.children
        for (var i = 0; i < items.length; ++i) {
            if (items[i].objectName === "talkRow" && items[i].entry.idx === index + 1)
                return items[i]
        }
        return null
    }

    function operate(index, name) {
        mouseClick(fixture.find(talkRow(index), name))
    }

    // Quick chat -------------------------------------------------------------------

    function test_userTextsComeFirst() {
        compare(win.talkList.get(0).type, "user")
        compare(win.talkList.get(0).title, "Mine")
        compare(win.talkList.get(1).type, "system")
        compare(find("talkCount").text, win.talkList.count + " in total")
    }

    function test_addTalkKeepsTheFileValid() {
        var before = win.talkList.count
        mouseClick(find("newTalk"))
        var dialog = find("addOneTalk")
        tryCompare(dialog, "visible", true)
        find("talkTitleField").text = "Say \"hi\""
        find("talkContentArea").text = "  Hello,\n\"friend\"\\ \r\n"
        mouseClick(find("saveTalk"))
        verify(!dialog.visible)
        tryCompare(win.talkList, "count", before + 1)
        compare(win.talkList.get(0).title, "Say \"hi\"")
        compare(win.talkList.get(0).content, "Hello,\"friend\"")
        compare(rows(win.talkList, "idx").slice(0, 3), [1, 2, 3])
        tryVerify(function () { return userTalkFile().length === 2 })
        var file = userTalkFile()
        compare(file[0], { title: "Say \"hi\"", content: "Hello,\"friend\"" })
        compare(file[1].title, "Mine")
        verify(yoxTalk.readUserTalkJson().indexOf("\n\"friend") < 0)
    }

    function test_emptyTalkRefused_data() {
        return [
            { tag: "title", title: "", content: "x", message: "The title can't be empty" },
            { tag: "content", title: "x", content: "", message: "The content can't be empty " }
        ]
    }

    function test_emptyTalkRefused(data) {
        var before = win.talkList.count
        mouseClick(find("newTalk"))
        find("talkTitleField").text = data.title
        find("talkContentArea").text = data.content
        mouseClick(find("saveTalk"))
        compare(find("talkMessage").text, data.message)
        verify(find("addOneTalk").visible)
        compare(win.talkList.count, before)
    }

    function test_talkTitleIsCut() {
        mouseClick(find("newTalk"))
        find("talkTitleField").text = "abcdefghijk"
        compare(find("talkTitleField").text, "abcdefghij")
        compare(find("talkMessage").text, "No more than 10 characters")
    }

    function test_topMovesAndRenumbers() {
        var third = win.talkList.get(2).title
        operate(2, "topTalk")
        tryCompare(win.talkList.get(0), "title", third)
        compare(rows(win.talkList, "idx"), rows(win.talkList, "idx").map(function (v, i) { return i + 1 }))
        compare(win.talkList.get(1).title, "Mine")
        tryVerify(function () { return userTalkFile().length === 1 })
        compare(yoxTalk.readSysTalkJson(), sysTalks)
    }

    // The choice for built-in texts: an edit makes the entry the user's own.
    function test_editBuiltInBecomesUserText() {
        var builtIn = win.talkList.get(1)
        compare(builtIn.type, "system")
        operate(1, "editTalk")
        var dialog = find("editOneTalk")
        tryCompare(dialog, "visible", true)
        compare(find("talkTitleField").text, builtIn.title)
        find("talkTitleField").text = "Changed"
        find("talkContentArea").text = "changed text"
        mouseClick(find("saveTalk"))
        tryCompare(win.talkList.get(1), "title", "Changed")
        compare(win.talkList.get(1).type, "user")
        tryVerify(function () { return userTalkFile().length === 2 })
        compare(userTalkFile()[1], { title: "Changed", content: "changed text" })
        compare(yoxTalk.readSysTalkJson(), sysTalks)
    }

    function test_deleteBuiltInLeavesTheBuiltInFile() {
        var before = win.talkList.count
        var title = win.talkList.get(1).title
        operate(1, "deleteTalk")
        var confirm = find("deleteTalkConfirm")
        tryCompare(confirm, "visible", true)
        compare(confirm.warnContent, "Delete this quick chat?")
        mouseClick(fixture.find(confirm, "okButton"))
        tryCompare(win.talkList, "count", before - 1)
        verify(rows(win.talkList, "title").indexOf(title) < 0)
        compare(rows(win.talkList, "idx")[before - 2], before - 1)
        compare(yoxTalk.readSysTalkJson(), sysTalks)
        // The next reload brings it back.
        win.reloadJson()
        verify(rows(win.talkList, "title").indexOf(title) >= 0)
    }

    function test_deleteUserText() {
        operate(0, "deleteTalk")
        mouseClick(fixture.find(find("deleteTalkConfirm"), "okButton"))
        tryVerify(function () { return userTalkFile().length === 0 })
        compare(win.talkList.get(0).type, "system")
    }

    // Emotions ---------------------------------------------------------------------

    function openEmotions() {
        mouseClick(find("emotionTab"))
        tryVerify(function () { return find("emotionPage") !== null })
    }

    function test_addEmotionWithTextOnly() {
        openEmotions()
        verify(find("noUserEmotions").visible)
        mouseClick(find("createNow"))
        tryCompare(find("addOneEmotion"), "visible", true)
        find("emotionTitleField").text = "Wave \"hi\""
        find("delayField").text = ""
        find("speechTextArea").text = "Hello\nthere"
        mouseClick(find("saveEmotion"))
        tryCompare(win.userEmotionsList, "count", 1)
        var emotion = win.userEmotionsList.get(0)
        compare(emotion.title, "Wave \"hi\"")
        compare(emotion.delay, "0")
        compare(emotion.action_icon, "icon_monitor_action_default.png")
        tryVerify(function () { return userEmotionFile().length === 1 })
        var stored = userEmotionFile()[0]
        compare(Object.keys(stored), ["title", "action", "action_icon", "face_title", "face_icon", "face_name",
                                      "delay", "text"])
        compare(stored.delay, "0")
        compare(stored.text, "Hellothere")
        compare(stored.action, [])
        verify(!find("noUserEmotions").visible)
    }

    function test_emotionRefused_data() {
        return [
            { tag: "no title", title: "", text: "x", tip: "Please enter the title " },
            { tag: "nothing to do", title: "Idle", text: "", tip: "Please choose the moves ,emoji or enter the voice text" }
        ]
    }

    function test_emotionRefused(data) {
        openEmotions()
        mouseClick(find("newEmotion"))
        find("emotionTitleField").text = data.title
        find("speechTextArea").text = data.text
        mouseClick(find("saveEmotion"))
        compare(find("emotionTip").text, data.tip)
        verify(find("addOneEmotion").visible)
        compare(win.userEmotionsList.count, 0)
    }

    function test_emotionWithMovesAndFace() {
        openEmotions()
        mouseClick(find("newEmotion"))
        find("emotionTitleField").text = "Greet"
        mouseClick(find("addMove"))
        var box = find("actionBox")
        tryCompare(box, "visible", true)
        mouseClick(madeChildren(fixture.find(box, "pickGrid"), "pickEntry")[0])
        tryVerify(function () { return find("moveCounter").text === "1/10" })
        mouseClick(find("chooseFace"))
        var faces = find("faceBox")
        tryCompare(faces, "visible", true)
        mouseClick(madeChildren(fixture.find(faces, "pickGrid"), "pickEntry")[0])
        tryVerify(function () { return find("removeFace").visible })
        mouseClick(find("saveEmotion"))
        tryCompare(win.userEmotionsList, "count", 1)
        tryVerify(function () { return userEmotionFile().length === 1 })
        var stored = userEmotionFile()[0]
        compare(stored.action.length, 1)
        compare(stored.action[0].name, win.actionList.get(0).name)
        compare(stored.face_name, win.faceList.get(0).name)
        compare(stored.text, "")
    }

    // A grid makes the delegates of new rows in its next polish, after its model has them.
    function madeChildren(grid, name) {
        var made = []
        tryVerify(function () { made = childrenNamed(grid, name); return made.length > 0 }, 5000, name)
        return made
    }

    function openFirstEmotion() {
        mouseClick(madeChildren(find("userEmotionGrid"), "emotionCard")[0])
        tryCompare(find("emotionInfo"), "visible", true)
    }

    function addTextEmotion(title) {
        mouseClick(find("newEmotion"))
        find("emotionTitleField").text = title
        find("speechTextArea").text = "text of " + title
        mouseClick(find("saveEmotion"))
    }

    function test_editAndRemoveEmotion() {
        openEmotions()
        addTextEmotion("First")
        tryCompare(win.userEmotionsList, "count", 1)
        openFirstEmotion()
        mouseClick(find("editEmotion"))
        tryCompare(find("editOneEmotion"), "visible", true)
        compare(find("emotionTitleField").text, "First")
        find("emotionTitleField").text = "Renamed"
        mouseClick(find("saveEmotion"))
        tryCompare(win.userEmotionsList.get(0), "title", "Renamed")
        tryVerify(function () { return userEmotionFile()[0].title === "Renamed" })
        openFirstEmotion()
        mouseClick(find("deleteEmotion"))
        var confirm = find("deleteEmotionConfirm")
        tryCompare(confirm, "visible", true)
        mouseClick(fixture.find(confirm, "okButton"))
        tryCompare(win.userEmotionsList, "count", 0)
        tryVerify(function () { return userEmotionFile().length === 0 })
    }

    function test_systemEmotionsCannotBeEdited() {
        openEmotions()
        mouseClick(find("systemTab"))
        mouseClick(madeChildren(find("systemEmotions"), "emotionCard")[0])
        tryCompare(find("emotionInfo"), "visible", true)
        verify(!find("editEmotion").visible)
    }
}
