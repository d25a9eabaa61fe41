import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "../main"

// The local questions-and-answers pages in the real root window: workbook
// imports and their messages, the replace questions, deleting, the sync
// checks, and the fetch from and copy of a simulated robot's entries.
TestCase {
    id: testCase
    name: "TalkMainPage"
    when: windowShown

    readonly property string company: "MovraQaCo"
    readonly property string otherOperator: "PC_FFEEDDCCBBAA99887766554433221100"
    readonly property string work: movraPathAdm.getDirTempData() + "/qa-tests"

    MainWindowHarness { id: harness }

    RobotSim {
        id: robot
        sn: "Movra.01.00000000qa01"
        name: "Hall"
        company: testCase.company
    }

    FileServerSim { id: files }

    SignalSpy { id: robotCommands; target: robot; signalName: "commandReceived" }
    SignalSpy { id: downloads; target: movraApp; signalName: "onDownloadProgress" }
    SignalSpy { id: jobs; target: yoxEmotion; signalName: "onEmotionOperationStatus" }
    // Another program holding the database's write lock.
    DatabaseLock { id: dbLock }

    property var win
    property var page

    function initTestCase() {
        movraTranslator.installTranslator("en")
    }

    function init() {
        movraTranslator.installTranslator("en")
        movraApp.removeDir(work)
        verify(movraApp.createDir(movraPathAdm.getDirTempData(), "qa-tests"))
        robot.lockedBy = ""
        robot.failures = {}
        robot.emotions = {}
        harness.storedDatabase(company, [{ sn: robot.sn, name: "Hall" }])
        // A fetch that works never meets the time-out, however slow the machine;
        // the test of the time-out shortens it once the fetch is where it wants.
        win = harness.start({ talkTimeout: 5000 })
        tryCompare(win.busyShow, "running", false, 5000)
        tryVerify(function () { return win.getRobotStatus(robot.sn) === "unlocked" }, 5000)
        var loader = harness.child("typicalSettingLoader")
        loader.source = "qrc:/ui/typicalsetting/TalkMainPage.qml"
        page = loader.item
        page.editLoader = harness.child("menuPageLoader")
        robotCommands.clear()
    }

    function cleanup() {
        contentTasks.release()
        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
        harness.stop()
        tryCompare(harness, "window", null)
    }

    // --- Helpers ------------------------------------------------------------------

    function padded(list) {
        var result = (list || []).slice()
        while (result.length < 10)
            result.push("")
        return result
    }

    function sheetRow(name, commands, answers, face, movements) {
        return [name, face || ""].concat(padded(movements), padded(commands), padded(answers))
    }

    function workbook(fileName, rows) {
        var path = work + "/" + fileName
        verify(qaWorkbooks.write(path, "en", rows))
        return movraApp.localUrlFilePath(path)
    }

    function importAndWait(url) {
        page.importWorkbook(url)
        tryVerify(function () { return !win.busyShow.running || page.replaceBox.visible }, 5000)
    }

    function stored() {
        return harness.query("SELECT name, command1, face_image FROM local_emotions_en ORDER BY name")
    }

    function names(model) {
        var result = []
        for (var i = 0; i < model.count; ++i)
            result.push(model.get(i).name)
        return result
    }

    function storeEntries(entries) {
        harness.run(entries.map(function (e) {
            return ["INSERT INTO local_emotions_en (name, command1, tts1) VALUES (?, ?, ?)", [e[0], e[1], e[2]]]
        }))
        win.reloadJson()
    }

    function answer(yes, forAll) {
        var box = page.replaceBox
        tryVerify(function () { return box.visible && box.body !== null })
        if (forAll)
            mouseClick(harness.find(box, "forAllCheckBox"))
        mouseClick(harness.find(box, yes ? "yesButton" : "noButton"))
    }

    // The window's own close button while an import blocks the window: the
    // quit sequence runs at once, and the job in hand, which the end of the
    // application stops, stores nothing.
    function test_closeButtonQuitsDuringAnImportWithNothingStored() {
        var url = workbook("quit.xlsx", [sheetRow("Leaving", ["GOOD BYE"], ["Bye"])])
        jobs.clear()
        contentTasks.hold()
        page.importWorkbook(url)
        verify(win.busyShow.running)
        tryVerify(function () { return contentTasks.jobWaits() }, 10000, "the job is in hand")
        mouseClick(harness.find(win.mainNavBar, "closeButton"))
        compare(harness.exits, 1)
        contentTasks.shutdown()
        contentTasks.release()
        tryVerify(function () { return jobs.count > 0 }, 10000)
        compare(jobs.signalArguments[0][0], 1)
        verify(jobs.signalArguments[0][1] !== 0, "the read of the workbook stopped")
        // The thread ends before the next test starts its jobs.
        contentTasks.shutdown()
        compare(jobs.count, 1)
        compare(stored(), [])
    }

    // The window's list holds the entries of the UI language, at start and after a change.
    function test_editDialogOpensAboveTheTypicalSettingsPage() {
        storeEntries([["Hours", "when do you open", "At nine"]])
        var loader = harness.child("typicalSettingLoader")
        loader.source = "qrc:/ui/typicalsetting/TypicalSettingPage.qml"
        var settings = loader.item
        settings.selectEntry("talkItem")
        tryVerify(function () { return settings.pageLoader.item && settings.pageLoader.item.openEditor !== undefined })
        settings.pageLoader.item.openEditor(win.localTalkListModel.get(0), false)
        compare(settings.popupPageLoader.item.objectName, "talkEditPage")
        verify(settings.popupPageLoader.visible)
    }

    function test_customListFollowsTheLanguage() {
        storeEntries([["English", "HELLO", "Hi"]])
        compare(names(win.localTalkListModel), ["English"])
        movraTranslator.installTranslator("zh_CN")
        win.reloadJson()
        compare(win.localTalkListModel.count, 0)
        harness.run([["INSERT INTO local_emotions_zh_CN (name, command1, tts1) VALUES (?, ?, ?)",
                      ["问候", "你好", "欢迎光临"]]])
        harness.stop()
        tryCompare(harness, "window", null)
        win = harness.start({})
        compare(names(win.localTalkListModel), ["问候"])
        movraTranslator.installTranslator("en")
        win.reloadJson()
        compare(names(win.localTalkListModel), ["English"])
    }

    // --- Import -------------------------------------------------------------------

    // The empty list offers its whole top bar beside "Create Now": a first
    // import starts from there.
    function test_emptyListOffersImport() {
        compare(win.localTalkListModel.count, 0)
        verify(harness.find(page, "localEmpty").visible)
        for (var name of ["newButton", "importButton", "templateButton"])
            verify(harness.find(page, name).visible, name)
        verify(!harness.find(page, "optionButton").enabled)
    }

    function test_importMessages_data() {
        return [
            { tag: "the template", file: "template", toast: "Info", text: "Successfully import/copy Q&A", names: [] },
            { tag: "new rows", rows: [["Hours", ["OPEN TIME"], ["We open at nine"]], ["Exit", ["EXIT"], ["Go left"]]],
              toast: "Info", text: "Successfully import/copy Q&A", names: ["Hours", "Exit"] },
            { tag: "rows left out are told", rows: [["Hours", ["OPEN TIME", "x"], ["We open at nine"]],
                                                  ["bad/name", ["EXIT"], ["Go left"]]],
              toast: "warn", text: "Successfully import/copy Q&A (1 rows skipped, 1 cells left empty)", names: ["Hours"] },
            { tag: "duplicate names", rows: [["Hours", ["OPEN"], ["Nine"]], ["Hours", ["CLOSE"], ["Six"]]],
              toast: "error", text: "Failed to resolve Excel file:multiple model name", names: [] },
            { tag: "corrupt file", file: "corrupt", toast: "error", text: "Failed to resolve Excel file:open database failed",
              names: [] }
        ]
    }

    function test_importMessages(data) {
        var url
        if (data.file === "template") {
            verify(movraApp.copyFile(":/ui/data/localTalk_en.xlsx", work + "/template.xlsx"))
            url = movraApp.localUrlFilePath(work + "/template.xlsx")
        } else if (data.file === "corrupt") {
            verify(movraApp.writeFile(work + "/corrupt.xlsx", "PK not a workbook"))
            url = movraApp.localUrlFilePath(work + "/corrupt.xlsx")
        } else {
            url = workbook("rows.xlsx", data.rows.map(function (r) { return sheetRow(r[0], r[1], r[2]) }))
        }
        importAndWait(url)
        verify(!page.replaceBox.visible)
        compare(win.toastBox.type, data.toast)
        compare(win.toastBox.text, data.text)
        compare(names(win.localTalkListModel).sort(), data.names.slice().sort())
        compare(stored().length, data.names.length)
    }

    // Exported into the folder chosen in the native dialog, outside the data
    // root; a second export there asks before it replaces the file.
    function test_templateIsTheLanguagesWorkbook() {
        var folder = qaWorkbooks.outsideFolder()
        var file = folder + "/localTalk_en.xlsx"
        mapPackages.answerFolderChooser(folder)
        page.chooseTemplateFolder("Template")
        compare(movraApp.fileSize(file), movraApp.fileSize(":/ui/data/localTalk_en.xlsx"))
        compare(win.toastBox.text, "Template saved: " + file)
        verify(mapPackages.sparseFile(file, 10))

        mapPackages.answerFolderChooser(folder)
        page.chooseTemplateFolder("Template")
        verify(page.warnBox.visible)
        compare(page.warnBox.warnContent, file + " already exists, replace it or not?")
        compare(movraApp.fileSize(file), 10)
        mouseClick(harness.find(page.warnBox, "okButton"))
        compare(movraApp.fileSize(file), movraApp.fileSize(":/ui/data/localTalk_en.xlsx"))
    }

    // zh_HK has no workbook of its own: it gets the English one.
    function test_templateOfEachLanguage_data() {
        return [{ tag: "en", language: "en", workbook: "localTalk_en.xlsx" },
                { tag: "zh_CN", language: "zh_CN", workbook: "localTalk_zh_CN.xlsx" },
                { tag: "zh_TW", language: "zh_TW", workbook: "localTalk_zh_TW.xlsx" },
                { tag: "zh_HK", language: "zh_HK", workbook: "localTalk_en.xlsx" }]
    }

    function test_templateOfEachLanguage(data) {
        movraTranslator.installTranslator(data.language)
        var folder = qaWorkbooks.outsideFolder()
        mapPackages.answerFolderChooser(folder)
        page.chooseTemplateFolder("Template")
        compare(mapPackages.snapshot(folder), [data.workbook + " " + movraApp.fileContentMd5(":/ui/data/" + data.workbook)])
    }

    function test_templateGoesOnlyIntoTheChosenFolder() {
        var chosen = qaWorkbooks.outsideFolder()
        var other = qaWorkbooks.outsideFolder()
        mapPackages.answerFolderChooser("")
        page.chooseTemplateFolder("Template")
        mapPackages.answerFolderChooser(chosen)
        compare(yoxEmotion.chooseTemplateFolder("Template"), chosen)
        page.exportTemplate(other, true)
        verify(!movraApp.fileExist(other + "/localTalk_en.xlsx"))
        verify(win.movraMsgBox.visible)
        compare(win.movraMsgBox.msgContent, "Failed to save the template")
    }

    function test_replaceQuestionsAnsweredForAll() {
        storeEntries([["A", "OLD A", "Old"], ["B", "OLD B", "Old"], ["C", "OLD C", "Old"]])
        importAndWait(workbook("three.xlsx", [sheetRow("A", ["NEW A"], ["New"]), sheetRow("B", ["NEW B"], ["New"]),
                                              sheetRow("C", ["NEW C"], ["New"]), sheetRow("D", ["NEW D"], ["New"])]))
        verify(page.replaceBox.visible)
        compare(page.replaceBox.selTitle, "Notice")
        compare(page.replaceBox.selContent, "The Q&A name \"A\" exists,replace it or not?")
        verify(page.replaceBox.showForAll)
        answer(true, true)
        tryCompare(win.toastBox, "text", "Successfully import/copy Q&A", 5000)
        verify(!page.replaceBox.visible)
        compare(stored().map(function (r) { return r.name + ":" + r.command1 }), ["A:NEW A", "B:NEW B", "C:NEW C", "D:NEW D"])
        compare(win.localTalkListModel.count, 4)
    }

    function test_replaceQuestionsOneByOne() {
        storeEntries([["A", "OLD A", "Old"], ["B", "OLD B", "Old"]])
        importAndWait(workbook("two.xlsx", [sheetRow("A", ["NEW A"], ["New"]), sheetRow("B", ["NEW B"], ["New"])]))
        answer(false, false)
        compare(page.replaceBox.selContent, "The Q&A name \"B\" exists,replace it or not?")
        // The last name has no "Apply  all".
        verify(!page.replaceBox.showForAll)
        answer(true, false)
        tryCompare(win.toastBox, "text", "Successfully import/copy Q&A", 5000)
        compare(stored().map(function (r) { return r.name + ":" + r.command1 }), ["A:OLD A", "B:NEW B"])
    }

    // A new import asks again: the answers of the last one are forgotten.
    function test_eachImportAsksItsOwnQuestions() {
        storeEntries([["A", "OLD A", "Old"]])
        var url = workbook("one.xlsx", [sheetRow("A", ["NEW A"], ["New"])])
        importAndWait(url)
        answer(false, false)
        tryCompare(win.toastBox, "text", "Successfully import/copy Q&A", 5000)
        importAndWait(url)
        verify(page.replaceBox.visible)
        answer(true, false)
        tryVerify(function () { return stored()[0].command1 === "NEW A" }, 5000)
    }

    // --- Delete and sync checks ----------------------------------------------------

    function test_deleteAskedEntriesAndTheirMedia() {
        storeEntries([["A", "CMD A", "Answer"], ["B", "CMD B", "Answer"]])
        var folder = movraPathAdm.getDirTalkMedia("userDefined", "A")
        verify(movraApp.writeFile(folder + "/a.png", "png"))
        harness.run([["UPDATE local_emotions_en SET face_image = ? WHERE name = 'A'", [folder + "/a.png"]]])
        win.reloadJson()
        page.customPage.talkList.batchMode = true
        page.askDeleteSelected(win.localTalkListModel)
        compare(win.movraMsgBox.msgContent, "Please select the local Q&A  to delete")
        win.movraMsgBox.visible = false
        win.localTalkListModel.setProperty(0, "talkChecked", true)
        page.askDeleteSelected(win.localTalkListModel)
        compare(page.warnBox.warnContent, "Are you sure to delete this 1 local Q&A?")
        mouseClick(harness.find(page.warnBox, "okButton"))
        compare(names(win.localTalkListModel), ["B"])
        compare(stored().map(function (r) { return r.name }), ["B"])
        verify(!movraApp.fileExist(folder + "/a.png"))
    }

    function test_syncWithNothingChosen() {
        page.sync()
        verify(win.movraMsgBox.visible)
        compare(win.movraMsgBox.msgTitle, "Sync local q&a")
        compare(win.movraMsgBox.msgContent, "Please select a local q&a before sync")
    }

    function test_syncWithSharedCommandShowsTheConflicts() {
        storeEntries([["A", "HELLO", "Hi"], ["B", "HELLO", "Hey"], ["C", "OTHER", "Ho"]])
        for (var i = 0; i < 3; ++i)
            win.localTalkListModel.setProperty(i, "talkChecked", true)
        page.sync()
        var box = win.conflictMsgBox
        tryVerify(function () { return box.visible }, 5000)
        compare(box.msgTitle, "Notice")
        compare(box.summaryText, "Command conflict, sync failed")
        compare(box.summaryNumText, "Number of conflicts:1")
        compare(box.detailText, "conflict details <p>\"HELLO\"，同时存在于<b>[A]</b><b>[B]</b><p>")
        verify(!win.rbtsBox.visible)
    }

    function test_syncWithoutConflictOpensThePicker() {
        storeEntries([["A", "HELLO", "Hi"], ["B", "BYE", "Hey"]])
        win.localTalkListModel.setProperty(1, "talkChecked", true)
        page.sync()
        tryVerify(function () { return win.rbtsBox.visible }, 5000)
        compare(win.rbtsBox.syncType, 7)
        compare(win.emotionUploadItems.map(function (e) { return e.name }), ["B"])
    }

    // --- A robot's entries ---------------------------------------------------------

    function robotFile(entries) {
        robot.emotions = { "en": files.put("qa.json", JSON.stringify(entries)) }
    }

    function startFetch() {
        page.chooseTab("fromRobot")
        verify(page.robotPage !== null)
        page.robotPage.chooseRobot()
        tryVerify(function () { return page.robotBoxLoader.item !== null })
        page.robotBoxLoader.item.confirm(robot.sn)
        verify(win.emotionProgressing)
    }

    function fetchFromRobot() {
        startFetch()
        tryCompare(win, "emotionProgressing", false, 5000)
    }

    function test_fetchAndCopyFromTheRobot() {
        var picture = files.put("hall.png", "PICTURE")
        robotFile([
            { name: "Greeting", face: "face_smile", image_name: "hall.png", image_url: picture,
              action_list: ["nod", "unknown"], command_list: ["HELLO", "<b>HI</b>"], tts_list: ["Welcome"] },
            { name: "Plain", face: "", image_name: "", image_url: "", action_list: [], command_list: ["PLAIN"],
              tts_list: ["Plain answer"] },
            { name: "../evil", face: "", image_name: "", image_url: "", action_list: [], command_list: ["EVIL"],
              tts_list: ["No"] },
            { name: "Local", face: "", image_name: "passwd.png", image_url: "file:///etc/passwd", action_list: [],
              command_list: ["LOCAL"], tts_list: ["No"] }
        ])
        fetchFromRobot()
        var list = win.robotTalkListModel
        compare(names(list), ["Greeting", "Plain", "Local"])
        var greeting = list.get(0)
        compare(greeting.downloadStatus, "success")
        compare(greeting.face_image, movraPathAdm.getDirTalkMedia("fromRobot", "Greeting") + "/hall.png")
        compare(movraApp.readFile(greeting.face_image), "PICTURE")
        compare(greeting.actionList.count, 1)
        compare(greeting.actionList.get(0).name, "nod")
        compare(list.get(1).actionList.get(0).name, "")
        // A local file is never fetched.
        compare(list.get(2).face_image, "")
        compare(list.get(2).downloadStatus, "success")
        tryVerify(function () { return robot.lockedBy === "" }, 5000)

        // Robot texts are shown as plain text.
        var card = harness.find(page.robotPage, "talkNode_Greeting")
        verify(card !== null)
        var commandLine = harness.find(card, "talkLine_command")
        compare(commandLine.text, "HELLO; <b>HI</b>")
        compare(commandLine.textFormat, Text.PlainText)

        // One entry, with its picture, into the custom list.
        page.copyOne(0)
        tryVerify(function () { return win.localTalkListModel.count === 1 }, 5000)
        var copy = win.localTalkListModel.get(0)
        var folder = movraPathAdm.getDirTalkMedia("userDefined", "Greeting")
        compare(copy.face_image, folder + "/hall.png")
        compare(movraApp.readFile(folder + "/hall.png"), "PICTURE")
        compare(stored(), [{ name: "Greeting", command1: "HELLO", face_image: folder + "/hall.png" }])
        verify(!win.busyShow.running)

        // The batch copy asks before it replaces.
        list.setProperty(0, "talkChecked", true)
        list.setProperty(1, "talkChecked", true)
        page.copySelected()
        tryVerify(function () { return page.replaceBox.visible }, 5000)
        compare(page.replaceBox.selContent, "The Q&A name \"Greeting\" exists,replace it or not?")
        answer(false, false)
        tryCompare(win.toastBox, "text", "Successfully import/copy Q&A", 5000)
        compare(names(win.localTalkListModel).sort(), ["Greeting", "Plain"])
    }

    // zh_HK names follow the Chinese rule here as in the import and the edit dialog.
    function test_fetchUnderZhHkKeepsChineseNames() {
        movraTranslator.installTranslator("zh_HK")
        robot.emotions = { "zh_HK": files.put("qa.json", JSON.stringify([
            { name: "營業", face: "", image_name: "", image_url: "", action_list: [], command_list: ["營業時間"],
              tts_list: ["九點開門"] },
            { name: "a b", face: "", image_name: "", image_url: "", action_list: [], command_list: ["AB"],
              tts_list: ["No"] }])) }
        fetchFromRobot()
        compare(names(win.robotTalkListModel), ["營業"])
    }

    function test_copyOneOverAnExistingEntryAsks() {
        storeEntries([["Plain", "OLD", "Old"]])
        robotFile([{ name: "Plain", face: "", image_name: "", image_url: "", action_list: [],
                     command_list: ["NEW"], tts_list: ["New answer"] }])
        fetchFromRobot()
        page.copyOne(0)
        verify(page.warnBox.visible)
        compare(page.warnBox.warnContent, "Q&A name <Plain> has existed, replace it or not?")
        mouseClick(harness.find(page.warnBox, "okButton"))
        tryVerify(function () { return stored().length === 1 && stored()[0].command1 === "NEW" }, 5000)
        compare(names(win.localTalkListModel), ["Plain"])
    }

    // The existing entry goes only once its replacement's picture is there.
    function test_failedCopyOverAnExistingEntryKeepsIt() {
        storeEntries([["Greeting", "OLD", "Old"]])
        robotFile([{ name: "Greeting", face: "", image_name: "hall.png", image_url: files.put("hall.png", "PICTURE"),
                     action_list: [], command_list: ["NEW"], tts_list: ["New answer"] }])
        fetchFromRobot()
        verify(movraApp.removeFile(win.robotTalkListModel.get(0).face_image))
        page.copyOne(0)
        mouseClick(harness.find(page.warnBox, "okButton"))
        tryVerify(function () { return win.movraMsgBox.visible }, 5000)
        compare(win.movraMsgBox.msgTitle, "Copy to custom area")
        compare(win.movraMsgBox.msgContent, "Copy failed")
        verify(!win.busyShow.running)
        compare(stored().map(function (row) { return row.name + "|" + row.command1 }), ["Greeting|OLD"])
        compare(names(win.localTalkListModel), ["Greeting"])
        compare(win.localTalkListModel.get(0).commandList.get(0).command, "OLD")
    }

    // A custom "Greeting" with its picture hall.png, replaced by the robot's
    // "Greeting" whose hall.png has the same size and other content.
    function test_copyOverAnEntryWithASameNamedPicture_data() {
        return [{ tag: "copy fails: the kept picture stays", fetchedGone: true, picture: "OLDPIC!" },
                { tag: "same size, other content: copied", fetchedGone: false, picture: "NEWPIC!" }]
    }

    function test_copyOverAnEntryWithASameNamedPicture(data) {
        var kept = movraPathAdm.getDirTalkMedia("userDefined", "Greeting") + "/hall.png"
        verify(movraApp.writeFile(kept, "OLDPIC!"))
        harness.run([["INSERT INTO local_emotions_en (name, face_image, command1, tts1) VALUES (?, ?, ?, ?)",
                      ["Greeting", kept, "OLD", "Old"]]])
        win.reloadJson()
        robotFile([{ name: "Greeting", face: "", image_name: "hall.png", image_url: files.put("hall.png", "NEWPIC!"),
                     action_list: [], command_list: ["NEW"], tts_list: ["New answer"] }])
        fetchFromRobot()
        if (data.fetchedGone)
            verify(movraApp.removeFile(win.robotTalkListModel.get(0).face_image))
        page.copyOne(0)
        mouseClick(harness.find(page.warnBox, "okButton"))
        if (data.fetchedGone) {
            tryVerify(function () { return win.movraMsgBox.visible }, 5000)
            compare(win.movraMsgBox.msgContent, "Copy failed")
        } else {
            tryVerify(function () { return stored().length === 1 && stored()[0].command1 === "NEW" }, 5000)
        }
        compare(stored()[0].face_image, kept)
        compare(movraApp.readFile(kept), data.picture)
    }

    // Another program holds the database's write lock while an entry is
    // copied: the busy state ends with the failure and the custom list stays
    // as stored; once the lock is gone the same copy goes through.
    function test_copyWhileAnotherProgramLocksTheStore() {
        robotFile([{ name: "Plain", face: "", image_name: "", image_url: "", action_list: [],
                     command_list: ["PLAIN"], tts_list: ["Plain answer"] }])
        fetchFromRobot()
        dbLock.hold(harness.databaseName())
        tryCompare(dbLock, "held", true, 10000)
        page.copyOne(0)
        tryCompare(win.movraMsgBox, "visible", true, 10000)
        compare(win.movraMsgBox.msgTitle, "Copy to custom area")
        compare(win.movraMsgBox.msgContent, "Copy failed")
        verify(!win.busyShow.running)
        compare(win.localTalkListModel.count, 0)

        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
        win.movraMsgBox.visible = false
        page.copyOne(0)
        tryVerify(function () { return win.localTalkListModel.count === 1 }, 5000)
        verify(!win.busyShow.running)
        compare(stored().map(function (row) { return row.name + "|" + row.command1 }), ["Plain|PLAIN"])
    }

    // "Copy to custom area" over a kept entry with a same-named picture while
    // another program or our own import holds a lock on the store. A reader
    // keeps nothing from being stored. A writer refuses the store: the kept
    // row, its picture and the list stay as they were, and a second try once
    // the lock ends replaces all three.
    function test_copyOverAnEntryBesideALock_data() {
        return [{ tag: "another program reads", kind: "read", stored: true },
                { tag: "another program writes", kind: "write", stored: false },
                { tag: "our own import writes", kind: "own", stored: false }]
    }

    function test_copyOverAnEntryBesideALock(data) {
        var kept = movraPathAdm.getDirTalkMedia("userDefined", "Greeting") + "/hall.png"
        verify(movraApp.writeFile(kept, "OLDPIC!"))
        harness.run([["INSERT INTO local_emotions_en (name, face_image, command1, tts1) VALUES (?, ?, ?, ?)",
                      ["Greeting", kept, "OLD", "Old"]]])
        win.reloadJson()
        robotFile([{ name: "Greeting", face: "", image_name: "hall.png", image_url: files.put("hall.png", "NEWPIC!"),
                     action_list: [], command_list: ["NEW"], tts_list: ["New answer"] }])
        fetchFromRobot()
        var copyOver = function () {
            page.copyOne(0)
            mouseClick(harness.find(page.warnBox, "okButton"))
            tryVerify(function () { return !win.busyShow.running }, 10000)
        }
        var shown = function () {
            return names(win.localTalkListModel) + "|" + win.localTalkListModel.get(0).commandList.get(0).command
        }
        dbLock.hold(harness.databaseName(), data.kind)
        tryCompare(dbLock, "held", true, 10000)
        copyOver()
        if (!data.stored) {
            tryCompare(win.movraMsgBox, "visible", true, 10000)
            compare(win.movraMsgBox.msgContent, "Copy failed")
            compare(stored(), [{ name: "Greeting", command1: "OLD", face_image: kept }])
            compare(movraApp.readFile(kept), "OLDPIC!")
            compare(shown(), "Greeting|OLD")
        }
        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
        if (!data.stored) {
            win.movraMsgBox.visible = false
            copyOver()
        }
        tryVerify(function () { return stored().length === 1 && stored()[0].command1 === "NEW" }, 5000)
        compare(stored()[0].face_image, kept)
        compare(movraApp.readFile(kept), "NEWPIC!")
        compare(shown(), "Greeting|NEW")
        // What the next start reads.
        win.reloadJson()
        tryCompare(win.localTalkListModel, "count", 1, 5000)
        compare(shown(), "Greeting|NEW")
    }

    function test_fetchEndsWithTheRobotsWord_data() {
        return [
            { tag: "refused connection", lockedBy: true, text: "Unable to connect the robot" },
            { tag: "nothing on the robot", text: "There is no Q&A on this robot" },
            { tag: "inner error", failure: "fail_inner_error", text: "Failed to get Q&A data" },
            { tag: "downloading", failure: "downloading", text: "The robot is synchronizing data, please try again later" },
            { tag: "uploading", failure: "uploading", text: "The robot is uploading data, please try again later" }
        ]
    }

    function test_fetchEndsWithTheRobotsWord(data) {
        win.robotTalkListModel.append({ name: "Kept", face: "", face_image: "", image_name: "", image_url: "",
                                        actionList: [{ title: "", name: "", desc: "" }], commandList: [],
                                        ttsList: [], talkChecked: false, downloadPercent: 100, downloadId: "",
                                        downloadStatus: "success" })
        if (data.lockedBy)
            robot.lockedBy = otherOperator
        if (data.failure)
            robot.failures = { "get_all_emotions": data.failure }
        fetchFromRobot()
        verify(win.movraMsgBox.visible)
        compare(win.movraMsgBox.msgTitle, "Getting local Q&A")
        compare(win.movraMsgBox.msgContent, data.text)
        compare(names(win.robotTalkListModel), ["Kept"])
        if (!data.lockedBy)
            tryVerify(function () { return robot.lockedBy === "" }, 5000)
    }

    // The file has the time-out of the requests; once it ran out, a late file is dropped.
    function test_slowFileTimesOut() {
        robot.emotions = { "en": files.hold("qa.json", JSON.stringify([{ name: "Late", command_list: ["LATE"],
                                                                        tts_list: ["Late"] }])) }
        startFetch()
        // The robot has answered and the file is on its way: from here on only
        // the file can run out of time. A new interval restarts a running timer.
        tryVerify(function () { return win.emotionHttpRequestID !== "" }, 5000)
        win.talkTimeout = 200
        tryCompare(win, "emotionProgressing", false, 5000)
        compare(win.movraMsgBox.msgContent, "communacation timeout")
        compare(win.emotionHttpRequestID, "")
        downloads.clear()
        files.release("qa.json")
        tryVerify(function () {
            return downloads.signalArguments.some(function (args) { return args[1] === 100 })
        }, 5000)
        compare(win.robotTalkListModel.count, 0)
    }

    function test_missingFileEndsTheFetch() {
        robot.emotions = { "en": files.url("missing.json") }
        fetchFromRobot()
        compare(win.toastBox.text, "Network error")
        verify(!win.movraMsgBox.visible)
        compare(win.robotTalkListModel.count, 0)
    }

    function test_failedPictureEndsTheFetch() {
        robotFile([{ name: "Lost", face: "", image_name: "lost.png", image_url: files.url("lost.png"),
                     action_list: [], command_list: ["LOST"], tts_list: ["Gone"] }])
        fetchFromRobot()
        compare(win.robotTalkListModel.get(0).downloadStatus, "failed")
        compare(win.emotionImageDownloadCount, 0)
        var card = harness.find(page.robotPage, "talkNode_Lost")
        compare(harness.find(card, "talkLine_display").text, "Load failed")
        verify(harness.find(card, "talkReload").visible)
    }

    function test_changeWhileFetchingWaits() {
        page.chooseTab("fromRobot")
        win.emotionProgressing = true
        page.robotPage.chooseRobot()
        compare(win.movraMsgBox.msgContent, "Waiting for data, please wait")
        verify(page.robotBoxLoader.item === null)
        win.emotionProgressing = false
    }
}
