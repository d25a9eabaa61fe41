import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.2

// The window as a frame: pages, the language switch, the validators and
// quitting while no robot is held. Nothing here needs a robot.
TestCase {
    id: testCase
    name: "MainWindowShell"

    MainWindowHarness { id: harness }

    SignalSpy { id: reloadSpy; signalName: "reloadJsonFinish" }
    SignalSpy { id: talkFinishSpy; signalName: "loadTalkFinish" }
    SignalSpy { id: imageSpy; signalName: "downloadImageProgress" }

    Window {
        id: mapEditor
        width: 100
        height: 100
    }

    property var win

    function child(name) {
        var found = harness.find(win.contentItem, name)
        verify(found !== null, "no " + name)
        return found
    }

    function loader(name) {
        return harness.find(win.contentItem, name)
    }

    function init() {
        movraTranslator.installTranslator("en")
        harness.storedDatabase("", [{ sn: "SN-A" }])
        win = harness.start()
        // No company: close the entry dialog as if it was answered.
        win.company.visible = false
        waitForRendering(win.contentItem)
    }

    function cleanup() {
        mapEditor.visible = false
        movraTranslator.installTranslator("en")
        harness.stop()
        tryCompare(harness, "window", null)
    }

    function test_startLoadsTheRobotPageAndPreloadsTheMapPage() {
        verify(loader("robotPageLoader").item !== null)
        verify(loader("mapPageLoader").item !== null)
        verify(!loader("mapPageLoader").visible)
        compare(win.currentPageIndex, 0)
    }

    function test_navigationSwitchesPages_data() {
        return [
            { tag: "Function Settings", item: "navFunctionSettings", index: 5, loaded: ["typicalSettingLoader"] },
            { tag: "Users", item: "navUsers", index: 2, loaded: ["userPageLoader"] },
            { tag: "Map", item: "navMap", index: 3, loaded: [] },
            { tag: "Center-control", item: "navCenterControl", index: 4, loaded: ["ctrlCtrlLoader"] },
            { tag: "Robot", item: "navRobot", index: 0, loaded: ["robotPageLoader"] }
        ]
    }

    function test_navigationSwitchesPages(data) {
        // Start from another page, so that each entry is left as well.
        win.onSwitchPage(1)
        verify(loader("editorPageLoader").item !== null)

        mouseClick(child(data.item))

        compare(win.currentPageIndex, data.index)
        ;["robotPageLoader", "editorPageLoader", "userPageLoader", "ctrlCtrlLoader",
          "typicalSettingLoader"].forEach(function (name) {
            compare(loader(name).item !== null, data.loaded.indexOf(name) >= 0, name)
        })
        // The map page is never unloaded; it is shown only as its own page.
        verify(loader("mapPageLoader").item !== null)
        compare(loader("mapPageLoader").visible, data.index === 3)
    }

    function test_mapPageShowsTheOpenMapEditorAgain() {
        win.mapWindow = mapEditor
        win.onSwitchPage(3)
        verify(mapEditor.visible)
    }

    function test_languageSwitchRebuildsTheListsOnceAndIsStoredAtOnce() {
        var englishTitle = win.talkList.get(0).title
        reloadSpy.target = win
        reloadSpy.clear()

        mouseClick(child("avatar"))
        mouseClick(child("menuSettings"))
        var settings = win.menuPageLoader.item
        verify(settings !== null)
        waitForRendering(settings)
        mouseClick(harness.find(settings, "languageBox_zh_CN"))
        mouseClick(harness.find(settings, "okButton"))

        compare(movraTranslator.language, "zh_CN")
        compare(reloadSpy.count, 1)
        verify(win.talkList.get(0).title !== englishTitle)
        compare(win.talkList.count, 10)
        compare(harness.query("SELECT language FROM appdata")[0].language, "zh_CN")
        compare(win.menuPageLoader.item, null)
    }

    function test_validators_data() {
        return [
            { tag: "name in English", validator: "languageRegExp", language: "en", text: "Hall 2", ok: true },
            { tag: "CJK name in English", validator: "languageRegExp", language: "en", text: "大厅", ok: false },
            { tag: "CJK name in Chinese", validator: "languageRegExp", language: "zh_CN", text: "大厅2", ok: true },
            { tag: "blank name in Chinese", validator: "languageRegExp", language: "zh_CN", text: "a b", ok: false },
            { tag: "English command", validator: "talkRegExpEnCmd", language: "en", text: "what is this.", ok: true },
            { tag: "English command with comma", validator: "talkRegExpEnCmd", language: "en", text: "a,b", ok: false },
            { tag: "English answer", validator: "talkRegExpEnTts", language: "en",
              text: "Hello I'm Movra...Nice--to meet you!", ok: true },
            { tag: "English answer, doubled sign", validator: "talkRegExpEnTts", language: "en", text: "Hi!!",
              ok: false },
            { tag: "English answer, sign and blank", validator: "talkRegExpEnTts", language: "en", text: "Hi, you",
              ok: false },
            { tag: "English answer, leading blank", validator: "talkRegExpEnTts", language: "en", text: " Hi",
              ok: false },
            { tag: "Chinese command", validator: "talkRegExpZhCmd", language: "en", text: "你好A1", ok: true },
            { tag: "Chinese command, lower case", validator: "talkRegExpZhCmd", language: "en", text: "你好a",
              ok: false },
            { tag: "Chinese answer", validator: "talkRegExpZhTts", language: "en", text: "你好，欢迎！再见。",
              ok: true },
            { tag: "Chinese answer, ASCII comma", validator: "talkRegExpZhTts", language: "en", text: "你好,",
              ok: false }
        ]
    }

    function test_validators(data) {
        movraTranslator.installTranslator(data.language)
        var input = Qt.createQmlObject("import QtQuick 2.12; TextInput {}", testCase)
        input.validator = win[data.validator]
        input.text = data.text
        compare(input.acceptableInput, data.ok)
        input.destroy()
    }

    // An answer that almost matches must not stall the field.
    function test_answerValidatorRejectsLongNearMatchesQuickly() {
        var input = Qt.createQmlObject("import QtQuick 2.12; TextInput {}", testCase)
        input.validator = win.talkRegExpEnTts
        // The window's own work is counted: the wall clock also counts other processes' turns.
        var started = cpuClock.windowThreadsMs()
        input.text = new Array(41).join("ab ") + "#"
        verify(!input.acceptableInput)
        var spent = cpuClock.windowThreadsMs() - started
        verify(spent < 2000, "took " + spent + " ms")
        input.destroy()
    }

    // --- Hooks of the fetch of a robot's questions and answers ---------------

    function test_fetchWithoutAnswerTimesOut() {
        talkFinishSpy.target = win
        talkFinishSpy.clear()
        win.emotionProgressing = true
        win.getTalkTimer.start()

        talkFinishSpy.wait(5000)
        verify(!win.emotionProgressing)
        verify(win.movraMsgBox.visible)
        compare(win.movraMsgBox.msgTitle, "Getting local Q&A")
        compare(win.movraMsgBox.msgContent, "communacation timeout")
    }

    function test_fetchedPicturesAreKeptAndTheFetchEndsWithTheLast() {
        imageSpy.target = win
        imageSpy.clear()
        var urls = ["http://127.0.0.1:9/robot/one.png", "http://127.0.0.1:9/robot/two.png"]
        urls.forEach(function (url, i) {
            verify(movraApp.writeFile(movraHttpAdm.getTempFilePath(url), "picture " + i))
            win.robotTalkListModel.append({ name: "qa" + i, image_name: "pic" + i + ".png", image_url: url,
                                            face_image: movraHttpAdm.getTempFilePath(url), downloadPercent: 0,
                                            downloadId: "DL" + i, downloadStatus: "downloading" })
        })
        win.emotionImageDownloadCount = 2
        win.emotionProgressing = true

        movraApp.onDownloadProgress("DL0", 40)
        compare(win.robotTalkListModel.get(0).downloadPercent, 40)
        compare(win.robotTalkListModel.get(0).downloadStatus, "downloading")
        movraApp.onDownloadProgress("DL0", 100)
        verify(win.emotionProgressing)
        movraApp.onDownloadProgress("DL1", 100)
        verify(!win.emotionProgressing)

        compare(imageSpy.count, 2)
        for (var i = 0; i < 2; ++i) {
            var entry = win.robotTalkListModel.get(i)
            compare(entry.downloadStatus, "success")
            compare(entry.face_image, movraPathAdm.getDirTalkMedia("fromRobot", "qa" + i) + "/pic" + i + ".png")
            compare(movraApp.readFile(entry.face_image), "picture " + i)
            verify(!movraApp.fileExist(movraHttpAdm.getTempFilePath(urls[i])))
        }
    }

    function test_quitWithoutRobotsQuitsAtOnceAndStoresTheState() {
        var media = movraPathAdm.getDirTalkMedia("fromRobot", "greeting")
        verify(movraApp.writeFile(media + "/face.png", "png"))
        harness.run([["INSERT INTO sync_list (file_name, file_type, status) VALUES (?, ?, ?)",
                      ["talk.json", "Talk", "status_wait"]],
                     ["INSERT INTO sync_list (file_name, file_type, status) VALUES (?, ?, ?)",
                      ["talk-ok.json", "Talk", "status_sync_ok"]]])
        win.movraPlayMode = "mode_loop_random"
        win.movraSn = "SN-A"

        win.quitApplication()

        compare(harness.exits, 1)
        verify(!win.busyShow.running)
        verify(!movraApp.fileExist(media + "/face.png"))
        compare(harness.query("SELECT play_mode, movra_sn FROM appdata"),
                [{ play_mode: "mode_loop_random", movra_sn: "SN-A" }])
        compare(harness.query("SELECT file_name FROM sync_list"), [{ file_name: "talk-ok.json" }])
    }

    function test_closeRequestRunsTheQuitSequence() {
        win.close()
        compare(harness.exits, 1)
        verify(win.visible)
    }

    function test_windowIsCentredOnFirstShow() {
        fuzzyCompare(win.x, Screen.virtualX + Screen.desktopAvailableWidth / 2 - win.width / 2, 1)
        fuzzyCompare(win.y, Screen.virtualY + Screen.desktopAvailableHeight / 2 - win.height / 2, 1)
    }

    function test_windowIsCentredOnWakeUp() {
        win.x = 3
        win.y = 4
        movraApp.sigResetWindowPos()
        fuzzyCompare(win.x, Screen.virtualX + Screen.desktopAvailableWidth / 2 - win.width / 2, 1)
        fuzzyCompare(win.y, Screen.virtualY + Screen.desktopAvailableHeight / 2 - win.height / 2, 1)
    }

    function test_windowIsCentredWhenItBecomesActive() {
        mapEditor.visible = true
        mapEditor.requestActivate()
        tryCompare(mapEditor, "active", true, 5000)
        tryCompare(win, "active", false, 5000)
        win.x = 3
        win.y = 4
        win.requestActivate()
        tryCompare(win, "active", true, 5000)
        fuzzyCompare(win.x, Screen.virtualX + Screen.desktopAvailableWidth / 2 - win.width / 2, 1)
        fuzzyCompare(win.y, Screen.virtualY + Screen.desktopAvailableHeight / 2 - win.height / 2, 1)
    }
}
