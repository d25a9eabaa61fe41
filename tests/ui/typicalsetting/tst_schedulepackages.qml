import QtQuick 2.12
import QtTest 1.2
import QtQuick.LocalStorage 2.0
import "qrc:/ui/common"
import "qrc:/ui/common/LocalDatabase.js" as LocalDatabase
import "qrc:/ui/typicalsetting/TypicalSettingFunc.js" as Func

// The four schedule packages as a sync writes them, read back and compared
// field by field (keys in order) with the expected files in data/; "@cdn@"
// there stands for the content-delivery base of this installation.
TestCase {
    id: root
    name: "SchedulePackages"

    Constant { id: movraConstant }

    Item {
        id: mainWindow
        property var localStorage: null
        property ListModel greetListModel: ListModel {}
        property ListModel adListModel: ListModel {}
        property ListModel listModelTimer: ListModel {}
    }

    ListModel { id: chosenAdverts }

    property string mediaDir
    property string picture
    property string video
    property string music
    property string talkPicture
    readonly property string tricky: "Say \"hi\" to C:\\robots\\\tnow\nand\r\nthen"

    function initTestCase() {
        var folder = "packages-" + movraApp.createUuid()
        verify(movraApp.createDir(movraPathAdm.getDirTempData(), folder))
        mediaDir = movraPathAdm.getDirTempData() + "/" + folder
        picture = mediaDir + "/picture.jpg"
        video = mediaDir + "/clip.mp4"
        music = mediaDir + "/tune.one.mp3"
        talkPicture = mediaDir + "/talk.png"
        verify(movraApp.writeFile(picture, "picture one"))
        verify(movraApp.writeFile(video, "video one"))
        verify(movraApp.writeFile(music, "music one"))
        verify(movraApp.writeFile(talkPicture, "talk picture"))
    }

    function cleanupTestCase() {
        movraApp.removeDir(mediaDir)
    }

    function init() {
        mainWindow.localStorage = LocalDatabase.openDatabase(LocalStorage, "scratch_" + movraApp.createUuid(), "test")
        LocalDatabase.createTables(mainWindow.localStorage, "en", "mode_loop_normal", movraApp.createUuid())
        mainWindow.greetListModel.clear()
        mainWindow.adListModel.clear()
        mainWindow.listModelTimer.clear()
        chosenAdverts.clear()
    }

    function expected(name) {
        var text = movraApp.readFile(movraApp.canonicalFilePath(Qt.resolvedUrl("data/" + name)))
        return JSON.parse(text.replace(/@cdn@/g, movraApp.getRemoteUrl("")))
    }

    // Values, types and the order of keys, with the path of the first difference.
    function compareTree(actual, wanted, path) {
        if (wanted !== null && typeof wanted === "object") {
            verify(actual !== null && typeof actual === "object", path + " is not an object or array")
            compare(Array.isArray(actual), Array.isArray(wanted), path + " array")
            compare(Object.keys(actual), Object.keys(wanted), path + " keys")
            Object.keys(wanted).forEach(function (key) { compareTree(actual[key], wanted[key], path + "." + key) })
            return
        }
        compare(typeof actual, typeof wanted, path + " type")
        compare(actual, wanted, path)
    }

    function written(path) {
        verify(movraApp.fileExist(path), path)
        return JSON.parse(movraApp.readFile(path))
    }

    function perform(tts, action, type, content, time) {
        return { idx: 0, tts: tts, display_type: type, display_content: content, display_time: time,
                 imageValid: true, action: action }
    }

    function addGreetings() {
        mainWindow.greetListModel.append({ id: 0, greetType: 0, setScheme: 0, schemeList: [
            { idx: 1, performList: [perform("Hello, $name$. Welcome to here!", "", movraConstant.display_type_null, "", 0)] }
        ] })
        mainWindow.greetListModel.append({ id: 1, greetType: 21, setScheme: 2, schemeList: [
            { idx: 1, performList: [perform("", "nod", movraConstant.display_type_face, "happy", 0)] },
            { idx: 2, performList: [perform(tricky, "wave", movraConstant.display_type_image,
                                            movraApp.localUrlFilePath(picture), 5),
                                    perform("", "", movraConstant.display_type_video, video, 0)] }
        ] })
    }

    function addAdverts() {
        mainWindow.adListModel.append({ id: "1700000000000", name: "Spring \"sale\"", latelySync: 0, adChecked: false,
            displayList: [
                { idx: 0, type: 5, tts: "Tab\there, quote \" and \\ backslash\nnext line",
                  fileUrl: movraApp.localUrlFilePath(picture), imageTime: 0, imageValid: true },
                { idx: 1, type: 5, tts: "Text alone", fileUrl: "", imageTime: -1, imageValid: true },
                { idx: 2, type: 4, tts: "", fileUrl: movraApp.localUrlFilePath(music), imageTime: -1, imageValid: true },
                { idx: 3, type: 3, tts: "", fileUrl: movraApp.localUrlFilePath(video), imageTime: -1, imageValid: true }
            ] })
        mainWindow.adListModel.append({ id: "1700000000001", name: "Empty", latelySync: 0, adChecked: false,
                                        displayList: [] })
    }

    function timer(type, start, end, mode, names) {
        return { id: movraApp.createUuid(), type: type, selected: false, startTime: start, endTime: end,
                 playMode: mode, playList: names.map(function (name, i) { return { idx: i, name: name } }) }
    }

    function addTimers() {
        var t = mainWindow.listModelTimer
        // A charge timer's play list is never sent, whatever it holds.
        t.append(timer(movraConstant.timer_charge, 25200, 26400, 1, ["stray"]))
        t.append(timer(movraConstant.timer_music, 28800, 32400, 2, [movraApp.localUrlFilePath(music)]))
        t.append(timer(movraConstant.timer_video, 32400, 36000, 1, [video]))
        t.append(timer(movraConstant.timer_ad, 36000, 39600, 1, ["Spring \"sale\"", "Empty"]))
        t.append(timer(movraConstant.timer_dance, 43200, 43500, 1, ["dance_01"]))
        // Past midnight the end is sent as it is stored.
        t.append(timer(movraConstant.timer_power_on, 86280, 86580, 1, []))
    }

    function talkItems() {
        return [
            { name: "Opening \"hours\"", face: "happy", face_image: talkPicture,
              actionList: [{ title: "Nod", name: "nod", desc: "" }, { title: "Wave", name: "wave", desc: "" }],
              commandList: [{ command: "when do you open" }, { command: "" }, { command: "opening\\hours" },
                            { command: "" }],
              ttsList: [{ tts: "Nine\tto\nfive" }, { tts: "" }] },
            { name: "Plain", face: "", face_image: "", actionList: [], commandList: [{ command: "hello" }],
              ttsList: [{ tts: "hi" }] }
        ]
    }

    function test_greetingPackage() {
        LocalDatabase.atomicTransaction(mainWindow.localStorage, function (tx) {
            tx.executeSql("INSERT INTO function_settings (greet_idle_time, greet_duration, greet_free_time)"
                          + " VALUES (?, ?, ?)", [2, 5, 45])
            tx.executeSql("INSERT INTO function_settings (greet_idle_time, greet_duration, greet_free_time)"
                          + " VALUES (?, ?, ?)", [1, 1, 1])
        })
        addGreetings()
        var key = movraApp.createUuid()
        compare(Func.createGreetJsonFile(key), "")
        var sent = written(movraPathAdm.greetJsonFilePath(key))
        compareTree(sent, expected("greet_package.json"), "greeting")
        compare(sent.greet_settings[1].scheme_list[1].scheme_data[0].tts, tricky)
    }

    function test_greetingTimesWithoutSettingsRow() {
        var key = movraApp.createUuid()
        compare(Func.createGreetJsonFile(key), "")
        var sent = written(movraPathAdm.greetJsonFilePath(key))
        compare([sent.idle_time, sent.duration_time, sent.free_time], [3, 5, 30])
        compare(sent.greet_settings, [])
    }

    function test_advertPackages_data() {
        return [
            { tag: "one advert", write: function (key) { return Func.createSingleAdJsonFile(mainWindow.adListModel.get(0), key) },
              count: 1 },
            { tag: "list of adverts", write: function (key) {
                chosenAdverts.append(mainWindow.adListModel.get(0))
                chosenAdverts.append(mainWindow.adListModel.get(1))
                return Func.createAdJsonFile(chosenAdverts, key)
            }, count: 2 }
        ]
    }

    function test_advertPackages(data) {
        addAdverts()
        var key = movraApp.createUuid()
        compare(data.write(key), "")
        compareTree(written(movraPathAdm.adJsonFilePath(key)), expected("advert_package.json").slice(0, data.count),
                    "adverts")
    }

    function test_timerPackage() {
        addTimers()
        var key = movraApp.createUuid()
        compare(Func.createTimerJsonFile(key), "")
        compareTree(written(movraPathAdm.timerJsonFilePath(key)), expected("timer_package.json"), "timers")
    }

    function test_talkPackage() {
        var uploads = [talkPicture]
        var key = movraApp.createUuid()
        compare(Func.createUploadTalkJsonFile(talkItems(), uploads, key), "")
        compareTree(written(movraPathAdm.talkJsonFilePath(key)), expected("talk_package.json"), "talks")
        compare(uploads, [talkPicture])

        var fresh = []
        compare(Func.createUploadTalkJsonFile(talkItems(), fresh, movraApp.createUuid()), "")
        compare(fresh, [talkPicture])
    }

    // A package that would send a robot a dead link is not written at all.
    function test_missingMediaWritesNothing_data() {
        var gone = function () { return mediaDir + "/gone.mp3" }
        return [
            { tag: "greeting picture", path: movraPathAdm.greetJsonFilePath, write: function (key) {
                mainWindow.greetListModel.append({ id: 0, greetType: 0, setScheme: 0, schemeList: [
                    { idx: 1, performList: [perform("", "", movraConstant.display_type_image, mediaDir + "/gone.jpg", 0)] }] })
                return Func.createGreetJsonFile(key)
            }, file: "gone.jpg" },
            { tag: "advert music", path: movraPathAdm.adJsonFilePath, write: function (key) {
                mainWindow.adListModel.append({ id: "1", name: "A", latelySync: 0, adChecked: false, displayList: [
                    { idx: 0, type: 4, tts: "", fileUrl: movraApp.localUrlFilePath(gone()), imageTime: -1, imageValid: true }] })
                return Func.createSingleAdJsonFile(mainWindow.adListModel.get(0), key)
            }, file: "gone.mp3" },
            { tag: "timer music", path: movraPathAdm.timerJsonFilePath, write: function (key) {
                mainWindow.listModelTimer.append(timer(movraConstant.timer_music, 0, 60, 1, [gone()]))
                return Func.createTimerJsonFile(key)
            }, file: "gone.mp3" },
            { tag: "talk picture", path: movraPathAdm.talkJsonFilePath, write: function (key) {
                return Func.createUploadTalkJsonFile([{ name: "n", face: "", face_image: mediaDir + "/gone.png",
                                                        actionList: [], commandList: [], ttsList: [] }], [], key)
            }, file: "gone.png" }
        ]
    }

    function test_missingMediaWritesNothing(data) {
        var key = movraApp.createUuid()
        var reason = data.write(key)
        verify(reason.indexOf(data.file) >= 0, reason)
        verify(!movraApp.fileExist(data.path(key)))
    }

    function test_deletedAdvertWritesNothing() {
        var key = movraApp.createUuid()
        verify(Func.createSingleAdJsonFile(null, key) !== "")
        verify(Func.createAdJsonFile(chosenAdverts, key) !== "")
        verify(!movraApp.fileExist(movraPathAdm.adJsonFilePath(key)))
    }

    function test_unwritablePackageIsReported() {
        verify(Func.createTimerJsonFile("../escape") !== "")
    }
}
