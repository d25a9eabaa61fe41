import QtQuick 2.12
import QtTest 1.2
import QtQuick.Window 2.12
import MovraTest 1.0
import "../main"

// The edit dialog of a local question and answer in the real root window:
// what it takes, what it refuses on saving, and what it stores.
TestCase {
    id: testCase
    name: "TalkEditPage"
    when: windowShown

    readonly property string work: movraPathAdm.getDirTempData() + "/qa-edit"

    MainWindowHarness { id: harness }
    DatabaseLock { id: dbLock }

    property var win
    property var page

    function initTestCase() {
        movraTranslator.installTranslator("en")
    }

    function init() {
        movraApp.removeDir(work)
        verify(movraApp.createDir(movraPathAdm.getDirTempData(), "qa-edit"))
        harness.storedDatabase("MovraQaEditCo", [])
        harness.run([["INSERT INTO local_emotions_en (name, command1, tts1) VALUES (?, ?, ?)",
                      ["Existing", "EXISTING", "Here"]]])
        win = harness.start({})
        tryCompare(win.busyShow, "running", false, 5000)
        var loader = harness.child("typicalSettingLoader")
        loader.source = "qrc:/ui/typicalsetting/TalkMainPage.qml"
        page = loader.item
        page.editLoader = harness.child("menuPageLoader")
    }

    function cleanup() {
        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
        harness.stop()
        tryCompare(harness, "window", null)
    }

    // A picture file of `size` bytes that decodes: a one-pixel bitmap, padded.
    function writeBitmap(path, size) {
        var bytes = [0x42, 0x4D, size & 0xff, (size >> 8) & 0xff, (size >> 16) & 0xff, 0, 0, 0, 0, 0, 54, 0, 0, 0,
                     40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0,
                     0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x20, 0x20, 0x20, 0]
        var text = bytes.map(function (b) { return String.fromCharCode(b) }).join("")
        verify(movraApp.writeFile(path, text + new Array(size - bytes.length + 1).join(" ")))
        compare(movraApp.fileSize(path), size)
    }

    function dialog() {
        return harness.child("menuPageLoader").item
    }

    function open(entry, copyMode) {
        page.openEditor(entry, copyMode)
        var d = dialog()
        verify(d !== null)
        return d
    }

    function fill(d, name, commands, answers) {
        d.setName(name)
        for (var i = d.commands.count; i < commands.length; ++i)
            d.commands.append({ id: "c" + i, cmpType: "command", text: "" })
        for (var j = d.answers.count; j < answers.length; ++j)
            d.answers.append({ id: "t" + j, cmpType: "tts", text: "" })
        commands.forEach(function (text, k) { d.commands.setProperty(k, "text", text) })
        answers.forEach(function (text, k) { d.answers.setProperty(k, "text", text) })
    }

    function stored(name) {
        return harness.query("SELECT name, command1, command2, tts1, face_image FROM local_emotions_en WHERE name = ?",
                             [name])
    }

    function test_saveRefusals_data() {
        return [
            { tag: "no name", name: "", commands: ["OPEN"], answers: ["Nine"], tip: "Please enter the title" },
            { tag: "name of another entry", name: "Existing", commands: ["OPEN"], answers: ["Nine"],
              tip: "The Q&A name already exists" },
            { tag: "every command empty", name: "Hours", commands: [""], answers: ["Nine"], tip: "Command cannot be empty" },
            { tag: "every answer empty", name: "Hours", commands: ["OPEN"], answers: [""], tip: "Tts cannot be empty" },
            { tag: "two empty rows and one filled", name: "Hours", commands: ["", "", "OPEN"], answers: ["Nine"],
              tip: "Repeat command" },
            { tag: "one character command", name: "Hours", commands: ["O"], answers: ["Nine"],
              tip: "The command length is at least 2" },
            { tag: "one character answer", name: "Hours", commands: ["OPEN"], answers: ["N"],
              tip: "The tts length is at least 2" }
        ]
    }

    function test_saveRefusals(data) {
        var d = open(null, false)
        compare(d.title, "New")
        fill(d, data.name, data.commands, data.answers)
        verify(!d.save())
        compare(d.tip, data.tip)
        verify(dialog() !== null)
        compare(stored("Hours").length, 0)
    }

    function test_newEntryIsStoredWithoutItsTrailingSpace() {
        var d = open(null, false)
        fill(d, "Hours ", ["OPEN", "", "CLOSE"], ["We open at nine"])
        verify(d.save())
        tryCompare(harness.child("menuPageLoader"), "item", null)
        compare(stored("Hours"), [{ name: "Hours", command1: "OPEN", command2: "CLOSE", tts1: "We open at nine",
                                    face_image: null }])
        var entry = win.localTalkListModel.get(win.localTalkListModel.count - 1)
        compare(entry.name, "Hours")
        compare(entry.commandList.count, 2)
    }

    function test_copyOfALongNameIsCutAndStartsWithoutCommands() {
        var longName = new Array(31).join("a")
        harness.run([["INSERT INTO local_emotions_en (name, command1, tts1) VALUES (?, ?, ?)",
                      [longName, "LONG", "Long answer"]]])
        win.reloadJson()
        var d = open(win.localTalkListModel.get(1), true)
        compare(d.title, "Copy q&a")
        compare(d.nameText, longName)
        compare(d.tip, "No more than 30 characters")
        compare(d.commands.count, 1)
        compare(d.commands.get(0).text, "")
        compare(d.answers.get(0).text, "Long answer")
        d.setName("Copied")
        verify(!d.save())
        compare(d.tip, "Command cannot be empty")
    }

    function test_editReplacesTheRowsAndKeepsThePicture() {
        var folder = movraPathAdm.getDirTalkMedia("userDefined", "Existing")
        writeBitmap(folder + "/p.bmp", 100)
        harness.run([["UPDATE local_emotions_en SET face_image = ? WHERE name = 'Existing'", [folder + "/p.bmp"]]])
        win.reloadJson()
        var d = open(win.localTalkListModel.get(0), false)
        compare(d.title, "Edit")
        compare(d.picture, folder + "/p.bmp")
        d.commands.setProperty(0, "text", "CHANGED")
        verify(d.save())
        // Same name and size: nothing to copy, stored at once.
        compare(harness.child("menuPageLoader").item, null)
        compare(stored("Existing"), [{ name: "Existing", command1: "CHANGED", command2: null, tts1: "Here",
                                       face_image: folder + "/p.bmp" }])
        compare(win.localTalkListModel.count, 1)
        compare(win.localTalkListModel.get(0).commandList.get(0).command, "CHANGED")
    }

    // Save of an edit that brings a picture of the kept one's name, while
    // another program or our own import holds a lock on the store. A reader
    // keeps nothing from being stored; a write lock refuses it with the tip,
    // and the row, the kept picture and the list stay as they were until a
    // second Save once the lock ends.
    function test_editBesideALock_data() {
        return [{ tag: "another program reads", kind: "read", stored: true },
                { tag: "another program writes", kind: "write", stored: false },
                { tag: "our own import writes", kind: "own", stored: false }]
    }

    function test_editBesideALock(data) {
        var folder = movraPathAdm.getDirTalkMedia("userDefined", "Existing")
        writeBitmap(folder + "/p.bmp", 100)
        writeBitmap(work + "/p.bmp", 120)
        harness.run([["UPDATE local_emotions_en SET face_image = ? WHERE name = 'Existing'", [folder + "/p.bmp"]]])
        win.reloadJson()
        var d = open(win.localTalkListModel.get(0), false)
        d.commands.setProperty(0, "text", "CHANGED")
        d.choosePicture(movraApp.localUrlFilePath(work + "/p.bmp"))
        dbLock.hold(harness.databaseName(), data.kind)
        tryCompare(dbLock, "held", true, 10000)
        verify(d.save())
        if (!data.stored) {
            tryCompare(d, "tip", "Unable to save the data", 5000)
            verify(dialog() !== null)
            compare(stored("Existing")[0].command1, "EXISTING")
            compare(movraApp.fileSize(folder + "/p.bmp"), 100)
            compare(win.localTalkListModel.get(0).commandList.get(0).command, "EXISTING")
            dbLock.release()
            tryCompare(dbLock, "held", false, 10000)
            verify(d.save())
        }
        tryCompare(harness.child("menuPageLoader"), "item", null, 5000)
        compare(stored("Existing")[0].command1, "CHANGED")
        compare(movraApp.fileSize(folder + "/p.bmp"), 120)
        compare(win.localTalkListModel.get(0).commandList.get(0).command, "CHANGED")
    }

    function test_pictureIsCopiedIntoTheEntrysFolder() {
        writeBitmap(work + "/new.bmp", 120)
        var d = open(null, false)
        fill(d, "Pictured", ["SHOW"], ["Look"])
        d.choosePicture(movraApp.localUrlFilePath(work + "/new.bmp"))
        compare(d.picture, work + "/new.bmp")
        verify(d.save())
        tryCompare(harness.child("menuPageLoader"), "item", null, 5000)
        var target = movraPathAdm.getDirTalkMedia("userDefined", "Pictured") + "/new.bmp"
        compare(movraApp.fileSize(target), 120)
        compare(stored("Pictured")[0].face_image, target)
    }

    function test_pictureSizeLimit_data() {
        return [
            { tag: "exactly one megabyte", size: 1048576, taken: true },
            { tag: "one byte more", size: 1048577, taken: false }
        ]
    }

    function test_pictureSizeLimit(data) {
        var path = work + "/size.bmp"
        writeBitmap(path, data.size)
        var d = open(null, false)
        d.choosePicture(movraApp.localUrlFilePath(path))
        compare(d.picture !== "", data.taken)
        compare(win.movraMsgBox.visible, !data.taken)
        if (!data.taken)
            compare(win.movraMsgBox.msgContent, "The picture size is over 1M")
    }

    function test_rowsComeBackThroughTheWorkerUpToTen() {
        var d = open(null, false)
        for (var i = 1; i < 12; ++i)
            d.addRow("command")
        tryCompare(d.commands, "count", 10)
        d.post("ACTION_ADD_COMMAND", { id: "extra", cmpType: "command", text: "" })
        tryVerify(function () { return win.movraMsgBox.visible })
        compare(win.movraMsgBox.msgContent, "No more than 10 commands!")
        compare(d.commands.count, 10)
        d.removeRow("command", d.commands.get(3).id)
        tryCompare(d.commands, "count", 9)
    }

    // A picker of the dialog, opened by its button; pickers open above the window's content.
    function openPicker(d, button, name) {
        var target = harness.child(button)
        waitForRendering(target)
        mouseClick(target)
        var box = null
        tryVerify(function () {
            box = findChild(target.Window.window.contentItem, name)
            return box !== null && box.visible && box.width > 0
        })
        waitForRendering(box)
        return box
    }

    function test_pickersFeedTheDialog() {
        verify(win.faceList.count > 18)
        verify(win.actionList.count > 0)
        var d = open(null, false)
        var face = win.faceList.get(20)
        var faces = openPicker(d, "faceButton", "talkFaceBox")
        mouseClick(findChild(faces, "face_" + face.name))
        tryVerify(function () { return d.face !== null && d.face.name === face.name })
        tryVerify(function () { return !faces.visible })
        compare(harness.child("faceText").text.indexOf(face.title) >= 0, true)

        var action = win.actionList.get(0)
        var actions = openPicker(d, "addMovementButton", "talkActionBox")
        mouseClick(findChild(actions, "action_" + action.name))
        mouseClick(findChild(actions, "action_" + action.name))
        tryCompare(d.movements, "count", 2)
        compare(d.movements.get(1).name, action.name)
        verify(d.movements.get(0).id !== d.movements.get(1).id)
        // Ten movements dim the box.
        for (var i = 2; i < 10; ++i)
            d.post("ACTION_ADD_ACTION", { id: "m" + i, typeBtn: false, title: action.title, name: action.name,
                                          desc: action.desc })
        tryCompare(d.movements, "count", 10)
        verify(!findChild(actions, "action_" + action.name).enabled)
    }

    function test_robotTabEntryStaysInMemory() {
        page.chooseTab("fromRobot")
        var d = open(null, false)
        compare(d.pageTag, "fromRobot")
        fill(d, "Visitor", ["WHO"], ["A guest"])
        verify(d.save())
        compare(win.robotTalkListModel.count, 1)
        compare(win.robotTalkListModel.get(0).name, "Visitor")
        compare(stored("Visitor").length, 0)
    }
}
