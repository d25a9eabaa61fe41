import QtQuick 2.12
import QtTest 1.2
import QtQuick.LocalStorage 2.0
import MovraTest 1.0
import "qrc:/ui/common"
import "qrc:/ui/common/LocalDatabase.js" as LocalDatabase
import "qrc:/ui/common/MainWindow.js" as MainWindow
import "qrc:/ui/typicalsetting/TypicalSettingFunc.js" as Func
import "qrc:/ui/typicalsetting/TimerRules.js" as TimerRules

// Greetings, adverts and timers as the typical-settings pages compose them:
// the root window's models and the rows a restart loads them from.
TestCase {
    id: root
    name: "TypicalSettingFunc"

    Constant { id: movraConstant }

    Item {
        id: mainWindow
        width: 800
        height: 600
        property var localStorage: null
        property ListModel greetListModel: ListModel {}
        property ListModel adListModel: ListModel {}
        property ListModel listModelTimer: ListModel {}
        property alias conflictMsgBox: conflictBox
        property alias movraMsgBox: msgBox
        MsgBox { id: conflictBox }
        MsgBox { id: msgBox }
        function _showMessage(box, title, text) {
            box.msgTitle = title
            box.msgContent = text
            box.visible = true
        }
    }

    DatabaseLock { id: dbLock }
    property string databaseName

    ListModel { id: timerAdverts }

    property string mediaDir

    function hm(h, m) {
        return h * 3600 + m * 60
    }

    function initTestCase() {
        // The message box is looked at.
        root.visible = true
        var folder = "func-" + movraApp.createUuid()
        verify(movraApp.createDir(movraPathAdm.getDirTempData(), folder))
        mediaDir = movraPathAdm.getDirTempData() + "/" + folder
    }

    function cleanupTestCase() {
        movraApp.removeDir(mediaDir)
    }

    function init() {
        // The application's own database, which its Q&A import also writes
        // (see test_writeBesideALock), emptied of what these pages store.
        var version = movraDBAdm.databaseVersion()
        databaseName = LocalDatabase.databaseName(version)
        mainWindow.localStorage = LocalDatabase.openDatabase(LocalStorage, databaseName, version)
        LocalDatabase.createTables(mainWindow.localStorage, "en", "mode_loop_normal", movraApp.createUuid())
        LocalDatabase.atomicTransaction(mainWindow.localStorage, function (tx) {
            ["greet_list", "function_settings", "ad_list", "ad_display_list", "timer_settings"].forEach(function (table) {
                tx.executeSql("DELETE FROM " + table)
            })
        })
        LocalDatabase.insertDefaultRows(mainWindow.localStorage, "Hello, $name$. Welcome to here!")
        reload()
        timerAdverts.clear()
        conflictBox.visible = false
        msgBox.visible = false
    }

    function cleanup() {
        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
    }

    // What a restart shows: the models rebuilt from the rows.
    function reload() {
        MainWindow.fillModel(mainWindow.greetListModel, MainWindow.loadGreetings(mainWindow.localStorage))
        MainWindow.fillModel(mainWindow.adListModel, MainWindow.loadAdverts(mainWindow.localStorage))
        MainWindow.fillModel(mainWindow.listModelTimer, MainWindow.loadTimers(mainWindow.localStorage))
    }

    function rows(sql, args) {
        var result = []
        mainWindow.localStorage.readTransaction(function (tx) {
            var rs = tx.executeSql(sql, args || [])
            for (var i = 0; i < rs.rows.length; ++i)
                result.push(rs.rows.item(i))
        })
        return result
    }

    function file(name, content) {
        var path = mediaDir + "/" + name
        verify(movraApp.writeFile(path, content))
        return path
    }

    // What the file-copy service does for an editor before it saves.
    function copyInto(paths, dir) {
        Func.filesToCopy(paths, dir).forEach(function (source) {
            verify(movraApp.copyFile(source, dir + "/" + movraApp.fileName(source)))
        })
    }

    // --- Greetings ------------------------------------------------------------

    function say(text) {
        return { tts: text, display_type: movraConstant.display_type_null, display_content: "", display_time: 0,
                 action: "" }
    }

    function greetShape() {
        var shape = []
        for (var g = 0; g < mainWindow.greetListModel.count; ++g) {
            var greet = mainWindow.greetListModel.get(g)
            var schemes = []
            for (var s = 0; s < greet.schemeList.count; ++s) {
                var scheme = greet.schemeList.get(s)
                var texts = []
                for (var p = 0; p < scheme.performList.count; ++p)
                    texts.push(scheme.performList.get(p).tts)
                schemes.push(scheme.idx + ":" + texts.join("|"))
            }
            shape.push({ id: greet.id, type: greet.greetType, plan: greet.setScheme, schemes: schemes })
        }
        return shape
    }

    function test_greetCategories_data() {
        return [
            { tag: "stranger and visitor", type: 21, names: [7, 3] },
            { tag: "stranger, visitor, admin", type: 84, names: [7, 3, 4] },
            { tag: "admin and super admin", type: 20, names: [4, 5] },
            { tag: "default single", type: 0, names: [] },
            { tag: "default multiple", type: 1, names: [] },
            { tag: "not yet a greeting", type: -1, names: [] }
        ]
    }

    function test_greetCategories(data) {
        compare(Func.greetCategories(data.type), data.names)
    }

    function test_categoryChooserOffersFreeCategories() {
        compare(Func.saveScheme(21, 0, "mode_add", [say("hi")]), "created")
        var fresh = Func.categoryChoices(movraConstant.enum_null)
        compare(fresh.map(function (c) { return [c.value, c.checked, c.enabled] }),
                [[7, true, false], [3, true, false], [4, false, true], [5, false, true]])
        var editing = Func.categoryChoices(21)
        compare(editing.map(function (c) { return [c.value, c.checked, c.enabled] }),
                [[7, true, true], [3, true, true], [4, false, true], [5, false, true]])
    }

    function test_composeGreetingWithPlans() {
        var face = { tts: "", display_type: movraConstant.display_type_face, display_content: "happy",
                     display_time: 0, action: "nod" }
        compare(Func.saveScheme(84, 0, "mode_add", [say("first"), say(""), face]), "created")
        compare(Func.saveScheme(84, 2, "mode_add", [say("second")]), "saved")
        compare(Func.saveScheme(84, 3, "mode_add", [say("third")]), "saved")
        Func.findGreetItem(84).setScheme = 2
        Func.updateDBSetScheme(84, 2)
        compare(Func.saveScheme(84, 2, "mode_edit", [say("second, edited"), say("more")]), "saved")
        var composed = greetShape()
        compare(composed[2], { id: 2, type: 84, plan: 2, schemes: ["1:first|", "2:second, edited|more", "3:third"] })
        reload()
        compare(greetShape(), composed)
    }

    function test_editorWithoutItemsStoresNothing_data() {
        return [
            { tag: "new greeting", mode: "mode_add", idx: 0, result: "", count: 2 },
            { tag: "new plan", mode: "mode_add", idx: 2, result: "", count: 3 },
            { tag: "last plan emptied", mode: "mode_edit", idx: 1, result: "removed", count: 2 }
        ]
    }

    function test_editorWithoutItemsStoresNothing(data) {
        if (data.count === 3 || data.result === "removed")
            Func.saveScheme(12, 0, "mode_add", [say("x")])
        compare(Func.saveScheme(data.tag === "new greeting" ? 35 : 12, data.idx, data.mode, [say("")]), data.result)
        compare(mainWindow.greetListModel.count, data.count)
        reload()
        compare(mainWindow.greetListModel.count, data.count)
    }

    function test_deleteGreetingRenumbersLaterOnes() {
        Func.saveScheme(21, 0, "mode_add", [say("two")])
        Func.saveScheme(20, 0, "mode_add", [say("three")])
        Func.deleteGreetModel(2)
        var left = greetShape().map(function (g) { return [g.id, g.type] })
        compare(left, [[0, 0], [1, 1], [2, 20]])
        reload()
        compare(greetShape().map(function (g) { return [g.id, g.type] }), left)
    }

    function test_deletePlanRenumbersLaterOnes() {
        Func.saveScheme(21, 0, "mode_add", [say("one")])
        Func.saveScheme(21, 2, "mode_add", [say("two")])
        Func.saveScheme(21, 3, "mode_add", [say("three")])
        Func.deleteSchemeModel(21, 2)
        compare(greetShape()[2].schemes, ["1:one", "2:three"])
        reload()
        compare(greetShape()[2].schemes, ["1:one", "2:three"])
    }

    function test_categoryChangeMovesAllRows() {
        Func.saveScheme(21, 0, "mode_add", [say("one")])
        Func.saveScheme(21, 2, "mode_add", [say("two")])
        Func.updateDBGreetType(21, 20)
        reload()
        compare(greetShape()[2].type, 20)
        compare(greetShape()[2].schemes.length, 2)
    }

    function test_performChecks_data() {
        var k = movraConstant
        return [
            { tag: "face alone", item: { tts: "", action: "", display_type: k.display_type_face }, tip: "It is not allowed to set emoji separately" },
            { tag: "face with action", item: { tts: "", action: "nod", display_type: k.display_type_face }, tip: "" },
            { tag: "broken picture", item: { tts: "hi", action: "", display_type: k.display_type_image, imageValid: false, display_time: 3 },
              tip: "The picture data is wrong. Please replace it" },
            { tag: "picture without delay", item: { tts: "hi", action: "", display_type: k.display_type_image, display_time: -1 },
              tip: "Please set the display duration" },
            { tag: "picture with delay 0", item: { tts: "", action: "", display_type: k.display_type_image, display_time: 0 }, tip: "" }
        ]
    }

    function test_performChecks(data) {
        compare(Func.performProblem(data.item), data.tip)
    }

    function test_greetFreeTime_data() {
        return [
            { tag: "seeded row", empty: false, row: [3, 4, 120] },
            { tag: "empty table", empty: true, row: [2, 5, 120] }
        ]
    }

    function test_greetFreeTime(data) {
        if (data.empty)
            LocalDatabase.atomicTransaction(mainWindow.localStorage, function (tx) {
                tx.executeSql("DELETE FROM function_settings")
            })
        Func.saveGreetFreeTime(120)
        var stored = rows("SELECT greet_idle_time, greet_duration, greet_free_time FROM function_settings")
        compare(stored.length, 1)
        compare([stored[0].greet_idle_time, stored[0].greet_duration, stored[0].greet_free_time], data.row)
        compare(Func.greetFreeTime(), 120)
    }

    // --- Adverts ------------------------------------------------------------

    function imageText(tts, path, time) {
        return { type: movraConstant.display_type_imagetxt, tts: tts, fileUrl: path ? movraApp.localUrlFilePath(path) : "",
                 imageTime: time, imageValid: true }
    }

    function media(type, path) {
        return { type: type, tts: "", fileUrl: movraApp.localUrlFilePath(path), imageTime: -1, imageValid: true }
    }

    function test_advertPlayListWithMedia() {
        var picture = file("shop.jpg", "shop picture")
        var song = file("jingle.mp3", "jingle")
        var items = [imageText("Welcome", picture, 3), imageText("", "", -1), media(movraConstant.display_type_mp3, song),
                     imageText("Text only", "", -1)]
        var ad = Func.saveAdvert("", "Spring", items)
        var dir = movraPathAdm.getDirAdvertiseMedia("Spring")
        compare(ad.displayList.count, 3)
        compare(ad.displayList.get(0).fileUrl, movraApp.localUrlFilePath(dir + "/shop.jpg"))
        compare(ad.displayList.get(1).fileUrl, movraApp.localUrlFilePath(dir + "/jingle.mp3"))
        compare([ad.displayList.get(2).idx, ad.displayList.get(2).tts, ad.displayList.get(2).imageTime], [2, "Text only", -1])
        reload()
        var loaded = mainWindow.adListModel.get(0)
        compare(loaded.name, "Spring")
        compare(loaded.displayList.count, 3)
        compare(loaded.displayList.get(1).type, movraConstant.display_type_mp3)
    }

    function test_advertChecks_data() {
        return [
            { tag: "empty name", name: " \n ", id: "", items: [], tip: "The name cannot be null" },
            { tag: "taken name", name: "Taken", id: "", items: [], tip: "The advertsing name already exists" },
            { tag: "own name", name: "Taken", id: "own", items: [], tip: "" },
            { tag: "picture without delay", name: "New", id: "", items: [imageText("", "/x.jpg", -1)],
              tip: "Pic delay cannot be empty" },
            { tag: "text without picture", name: "New", id: "", items: [imageText("t", "", -1)], tip: "" },
            { tag: "broken picture", name: "New", id: "", tip: "The picture data is wrong. Please replace it",
              items: [{ type: 5, tts: "", fileUrl: "file:///x.jpg", imageTime: 2, imageValid: false }] }
        ]
    }

    function test_advertChecks(data) {
        Func.createDefaultAdModel("own", "Taken", 0)
        compare(Func.adNameProblem(data.name, data.id) || Func.adItemsProblem(data.items), data.tip)
    }

    function test_mediaCopiesComparedByContent() {
        var dir = movraPathAdm.getDirAdvertiseMedia("Copies")
        var same = file("same.mp3", "abc")
        var other = file("other.mp3", "abc")
        verify(movraApp.copyFile(same, dir + "/same.mp3"))
        verify(movraApp.writeFile(dir + "/other.mp3", "xyz"))
        var fresh = file("fresh.mp4", "video")
        compare(Func.filesToCopy([movraApp.localUrlFilePath(same), other, fresh, fresh], dir), [other, fresh])
        verify(!movraApp.fileExist(dir + "/other.mp3"))
    }

    function test_renameMovesMediaAndTimers() {
        var song = file("renamed.mp3", "tune")
        var oldDir = movraPathAdm.getDirAdvertiseMedia("Old")
        copyInto([song], oldDir)
        var ad = Func.saveAdvert("", "Old", [media(movraConstant.display_type_mp3, song)])
        Func.saveTimer("", movraConstant.timer_ad, hm(8, 0), hm(9, 0), 1, ["Old"])
        var items = [media(movraConstant.display_type_mp3, oldDir + "/renamed.mp3")]
        var newDir = movraPathAdm.getDirAdvertiseMedia("New")
        copyInto([items[0].fileUrl], newDir)
        Func.saveAdvert(ad.id, "New", items)
        verify(!movraApp.dirExist(oldDir))
        reload()
        compare(mainWindow.adListModel.get(0).name, "New")
        compare(mainWindow.adListModel.get(0).displayList.get(0).fileUrl, movraApp.localUrlFilePath(newDir + "/renamed.mp3"))
        compare(mainWindow.listModelTimer.get(0).playList.get(0).name, "New")
    }

    function test_deleteKeepsAdvertsThatTimersPlay() {
        Func.saveAdvert("", "Played", [])
        Func.saveAdvert("", "Free", [])
        Func.saveTimer("", movraConstant.timer_ad, hm(8, 0), hm(9, 0), 1, ["Played"])
        var kept = Func.deleteAdverts(["Played", "Free"])
        compare(kept, ["Played"])
        compare(Func.keptAdvertsText(kept), "《Played》 Can't delete\n")
        reload()
        compare(mainWindow.adListModel.count, 1)
        compare(mainWindow.adListModel.get(0).name, "Played")
    }

    function test_syncMarksAdverts() {
        ["A", "B", "C"].forEach(function (name) { Func.saveAdvert("", name, []) })
        Func.updateAdSyncStatus("B")
        reload()
        compare([0, 1, 2].map(function (i) { return mainWindow.adListModel.get(i).latelySync }), [0, 1, 0])
        Func.updateTimerAdSyncStatus(["A", "C"])
        compare([0, 1, 2].map(function (i) { return mainWindow.adListModel.get(i).latelySync }), [1, 0, 1])
        reload()
        compare([0, 1, 2].map(function (i) { return mainWindow.adListModel.get(i).latelySync }), [1, 0, 1])
    }

    function test_timerAdvertsListedOnce() {
        ["A", "B", "C"].forEach(function (name) { Func.saveAdvert("", name, []) })
        Func.saveTimer("", movraConstant.timer_ad, hm(8, 0), hm(9, 0), 1, ["C", "A"])
        Func.saveTimer("", movraConstant.timer_ad, hm(10, 0), hm(11, 0), 1, ["A", "C"])
        Func.getTimingAdModels(timerAdverts)
        compare([timerAdverts.get(0).name, timerAdverts.get(1).name, timerAdverts.count], ["C", "A", 2])
    }

    // --- Timers -------------------------------------------------------------

    function span(sh, sm, eh, em) {
        return { startTime: hm(sh, sm), endTime: hm(eh, em) }
    }

    function test_overlapRules_data() {
        var k = movraConstant
        var eight = [span(8, 0, 9, 0)]
        var nine = [span(9, 0, 10, 0)]
        return [
            { tag: "start at the other's end", others: eight, kind: "start", type: k.timer_music, t: hm(9, 0), illegal: false },
            { tag: "start inside", others: eight, kind: "start", type: k.timer_music, t: hm(8, 30), illegal: true },
            { tag: "start at the other's start", others: eight, kind: "start", type: k.timer_music, t: hm(8, 0), illegal: true },
            { tag: "end at the other's start", others: eight, kind: "end", start: hm(7, 0), t: hm(8, 0), illegal: false },
            { tag: "end inside", others: eight, kind: "end", start: -1, t: hm(8, 30), illegal: true },
            { tag: "enclosing", others: eight, kind: "end", start: hm(7, 0), t: hm(10, 0), illegal: true },
            { tag: "enclosing, start last", others: eight, kind: "start", type: k.timer_video, end: hm(10, 0), t: hm(7, 0),
              illegal: true },
            { tag: "end before start", others: [], kind: "end", start: hm(10, 0), t: hm(9, 0), illegal: true },
            { tag: "charge ending at the next start", others: nine, kind: "start", type: k.timer_charge, t: hm(8, 40),
              illegal: false },
            { tag: "charge running into the next", others: nine, kind: "start", type: k.timer_charge, t: hm(8, 45),
              illegal: true },
            { tag: "dance enclosing nothing", others: nine, kind: "start", type: k.timer_dance, t: hm(10, 0), illegal: false },
            { tag: "after a dance past midnight", others: [{ startTime: hm(23, 58), endTime: hm(23, 58) + 300 }],
              kind: "start", type: k.timer_music, t: hm(0, 0), illegal: true },
            { tag: "after the tail of midnight", others: [{ startTime: hm(23, 58), endTime: hm(23, 58) + 300 }],
              kind: "start", type: k.timer_music, t: hm(0, 5), illegal: false },
            { tag: "power-on past midnight into a morning timer", others: [span(0, 0, 1, 0)], kind: "start",
              type: k.timer_power_on, t: hm(23, 58), illegal: true }
        ]
    }

    function test_overlapRules(data) {
        var illegal = data.kind === "start"
            ? TimerRules.startIllegal(movraConstant, data.type, data.t, data.end === undefined ? -1 : data.end, data.others)
            : TimerRules.endIllegal(data.t, data.start, data.others)
        compare(illegal, data.illegal)
    }

    function test_fixedEnds() {
        compare(TimerRules.fixedEnd(movraConstant, movraConstant.timer_charge, hm(8, 40)), hm(9, 0))
        compare(TimerRules.fixedEnd(movraConstant, movraConstant.timer_dance, hm(23, 58)), 86580)
        compare(TimerRules.fixedEnd(movraConstant, movraConstant.timer_music, hm(8, 0)), -1)
        compare(Func.getTiming(hm(23, 58), 86580), "23:58-00:03")
    }

    function timerOrder() {
        var order = []
        for (var i = 0; i < mainWindow.listModelTimer.count; ++i)
            order.push(Func.getTiming(mainWindow.listModelTimer.get(i).startTime, mainWindow.listModelTimer.get(i).endTime))
        return order
    }

    function test_timersOrderedByTime() {
        var k = movraConstant
        Func.saveTimer("", k.timer_dance, hm(8, 0), hm(9, 0), 1, ["dance_01"])
        Func.saveTimer("", k.timer_ad, hm(10, 0), hm(11, 0), 1, ["A"])
        Func.saveTimer("", k.timer_ad, hm(9, 0), hm(10, 0), 1, ["B"])
        Func.saveTimer("", k.timer_ad, hm(11, 0), hm(12, 0), 1, ["C"])
        Func.saveTimer("", k.timer_charge, hm(7, 0), hm(8, 0), 1, [])
        compare(timerOrder(), ["07:00-08:00", "08:00-09:00", "09:00-10:00", "10:00-11:00", "11:00-12:00"])
        // Edited, it leaves its place without clashing with itself.
        var first = mainWindow.listModelTimer.get(0).id
        compare(Func.saveTimer(first, k.timer_charge, hm(12, 0), hm(12, 20), 1, []), 4)
        compare(timerOrder(), ["08:00-09:00", "09:00-10:00", "10:00-11:00", "11:00-12:00", "12:00-12:20"])
        reload()
        compare(timerOrder(), ["08:00-09:00", "09:00-10:00", "10:00-11:00", "11:00-12:00", "12:00-12:20"])
    }

    function test_fixedTimersStoredWithoutPlayList_data() {
        return [
            { tag: "charge", type: movraConstant.timer_charge },
            { tag: "power-on", type: movraConstant.timer_power_on }
        ]
    }

    function test_fixedTimersStoredWithoutPlayList(data) {
        Func.saveTimer("", data.type, hm(6, 0), hm(6, 5), 1, ["stray"])
        var stored = rows("SELECT play_event FROM timer_settings")
        compare(stored.length, 1)
        compare(stored[0].play_event, "")
        reload()
        compare(mainWindow.listModelTimer.count, 1)
        compare(mainWindow.listModelTimer.get(0).type, data.type)
        compare(mainWindow.listModelTimer.get(0).playList.count, 0)
        compare(Func.checkPowerOffTimer(), data.type === movraConstant.timer_power_on)
    }

    function test_musicTimerRefersToItsCopies() {
        var song = file("morning.tune.mp3", "morning")
        var index = Func.saveTimer("", movraConstant.timer_music, hm(8, 0), hm(9, 0), 2, [song])
        var timer = mainWindow.listModelTimer.get(index)
        compare(timer.playList.get(0).name, movraApp.localUrlFilePath(movraPathAdm.getDirTimerMedia(timer.id)
                                                                      + "/morning.tune.mp3"))
        reload()
        compare(mainWindow.listModelTimer.get(0).playMode, 2)
    }

    function test_deleteTimerRemovesItsMediaOnly() {
        var index = Func.saveTimer("", movraConstant.timer_music, hm(8, 0), hm(9, 0), 1, [file("a.mp3", "a")])
        var id = mainWindow.listModelTimer.get(index).id
        var dir = movraPathAdm.getDirTimerMedia(id)
        verify(movraApp.writeFile(dir + "/a.mp3", "a"))
        var keeper = movraPathAdm.getDirTimerMedia("keeper")
        verify(movraApp.writeFile(keeper + "/b.mp3", "b"))
        Func.deleteTimer("")
        compare(mainWindow.listModelTimer.count, 1)
        verify(movraApp.fileExist(keeper + "/b.mp3"))
        Func.deleteTimer(id)
        compare(mainWindow.listModelTimer.count, 0)
        verify(!movraApp.dirExist(dir))
        verify(movraApp.fileExist(keeper + "/b.mp3"))
        compare(rows("SELECT uuid FROM timer_settings").length, 0)
    }

    // --- Question-and-answer conflicts ----------------------------------------

    function test_talkConflictsMessage() {
        Func.showTalkConflicts([])
        verify(!conflictBox.visible)
        Func.showTalkConflicts([{ name: "Hours", command_list: ["open", "when"] },
                                { name: "Way", command_list: ["a", "b", "c", "d", "e"] }])
        verify(conflictBox.visible)
        compare(conflictBox.msgTitle, "Command conflicted")
        compare(conflictBox.msgContent, "The QAs are not synchronized:\nHours(open when )\nWay(a b c d e )\n")
        compare([conflictBox.container.width, conflictBox.container.height], [450, 155])
    }

    // --- Every write of the pages beside a lock --------------------------------

    function adShape() {
        var shape = []
        for (var a = 0; a < mainWindow.adListModel.count; ++a) {
            var ad = mainWindow.adListModel.get(a)
            var files = []
            for (var d = 0; d < ad.displayList.count; ++d)
                files.push(ad.displayList.get(d).tts + "|" + ad.displayList.get(d).fileUrl)
            shape.push({ id: ad.id, name: ad.name, latelySync: ad.latelySync, display: files })
        }
        return shape
    }

    function timerShape() {
        var shape = []
        for (var t = 0; t < mainWindow.listModelTimer.count; ++t) {
            var timer = mainWindow.listModelTimer.get(t)
            var names = []
            for (var p = 0; p < timer.playList.count; ++p)
                names.push(timer.playList.get(p).name)
            shape.push({ id: timer.id, type: timer.type, start: timer.startTime, end: timer.endTime, play: names })
        }
        return shape
    }

    // What the pages show and what the store holds.
    function shown() {
        return { greets: greetShape(), ads: adShape(), timers: timerShape() }
    }

    function stored() {
        var tables = ["greet_list", "function_settings", "ad_list", "ad_display_list", "timer_settings"]
        return tables.map(function (table) { return JSON.stringify(rows("SELECT * FROM " + table + " ORDER BY id")) })
    }

    function test_writeBesideALock_data() {
        var k = movraConstant
        // prepare() makes the state before and returns the write; refused: what the write returns then.
        var paths = {
            "greeting plan chosen": { refused: false, prepare: function () {
                Func.saveScheme(21, 0, "mode_add", [say("one")])
                Func.saveScheme(21, 2, "mode_add", [say("two")])
                // The detail page shows the choice once stored.
                return function () {
                    var done = Func.updateDBSetScheme(21, 2)
                    if (done)
                        Func.findGreetItem(21).setScheme = 2
                    return done
                }
            } },
            "greeting category": { refused: false, prepare: function () {
                Func.saveScheme(21, 0, "mode_add", [say("one")])
                return function () {
                    var done = Func.updateDBGreetType(21, 20)
                    if (done)
                        Func.findGreetItem(21).greetType = 20
                    return done
                }
            } },
            "greeting deleted": { refused: false, prepare: function () {
                Func.saveScheme(21, 0, "mode_add", [say("one")])
                Func.saveScheme(20, 0, "mode_add", [say("two")])
                return function () { return Func.deleteGreetModel(2) }
            } },
            "plan deleted": { refused: false, prepare: function () {
                Func.saveScheme(21, 0, "mode_add", [say("one")])
                Func.saveScheme(21, 2, "mode_add", [say("two")])
                return function () { return Func.deleteSchemeModel(21, 1) }
            } },
            "plan saved": { refused: "", prepare: function () {
                Func.saveScheme(21, 0, "mode_add", [say("one")])
                return function () { return Func.saveScheme(21, 1, "mode_edit", [say("edited")]) }
            } },
            "new greeting": { refused: "", prepare: function () {
                return function () { return Func.saveScheme(21, 0, "mode_add", [say("one")]) }
            } },
            "greeting free time": { refused: false, prepare: function () {
                return function () { return Func.saveGreetFreeTime(45) }
            } },
            "new advert": { refused: null, prepare: function () {
                var spoken = { type: k.display_type_imagetxt, tts: "hi", fileUrl: "", imageTime: 0, imageValid: true }
                return function () { return Func.saveAdvert("", "Fresh", [spoken]) }
            } },
            "advert renamed": { refused: null, prepare: function () {
                var ad = Func.saveAdvert("", "Old", [])
                Func.saveTimer("", k.timer_ad, hm(8, 0), hm(9, 0), 1, ["Old"])
                return function () { return Func.saveAdvert(ad.id, "New", []) }
            } },
            "advert deleted": { refused: [], prepare: function () {
                Func.saveAdvert("", "Free", [])
                return function () { return Func.deleteAdverts(["Free"]) }
            } },
            "advert synced": { refused: undefined, prepare: function () {
                ["A", "B"].forEach(function (name) { Func.saveAdvert("", name, []) })
                return function () { return Func.updateAdSyncStatus("B") }
            } },
            "timer adverts synced": { refused: undefined, prepare: function () {
                ["A", "B"].forEach(function (name) { Func.saveAdvert("", name, []) })
                return function () { return Func.updateTimerAdSyncStatus(["A"]) }
            } },
            "new timer": { refused: -1, prepare: function () {
                Func.saveAdvert("", "A", [])
                return function () { return Func.saveTimer("", k.timer_ad, hm(8, 0), hm(9, 0), 1, ["A"]) }
            } },
            "timer edited": { refused: -1, prepare: function () {
                Func.saveAdvert("", "A", [])
                var at = Func.saveTimer("", k.timer_ad, hm(8, 0), hm(9, 0), 1, ["A"])
                var id = mainWindow.listModelTimer.get(at).id
                return function () { return Func.saveTimer(id, k.timer_ad, hm(10, 0), hm(11, 0), 1, []) }
            } },
            "timer deleted": { refused: false, prepare: function () {
                var at = Func.saveTimer("", k.timer_charge, hm(8, 0), hm(9, 0), 1, [])
                var id = mainWindow.listModelTimer.get(at).id
                return function () { return Func.deleteTimer(id) }
            } }
        }
        var table = []
        for (var path in paths) {
            table.push({ tag: path + ", another program reads", path: paths[path], kind: "read" })
            table.push({ tag: path + ", another program writes", path: paths[path], kind: "write" })
            table.push({ tag: path + ", our own import writes", path: paths[path], kind: "own" })
        }
        return table
    }

    // Stored and shown, or refused with the message and nothing changed; a
    // second try after the lock works; a restart shows the same.
    function test_writeBesideALock(data) {
        var write = data.path.prepare()
        var before = { shown: shown(), stored: stored() }
        dbLock.hold(databaseName, data.kind)
        tryCompare(dbLock, "held", true, 10000)
        var result = write()
        if (data.kind !== "read") {
            verify(msgBox.visible, "refusal told")
            compare(msgBox.msgContent, "Unable to save the data")
            compare(result, data.path.refused)
            compare(shown(), before.shown)
            compare(stored(), before.stored)
            dbLock.release()
            tryCompare(dbLock, "held", false, 10000)
            msgBox.visible = false
            write()
        }
        verify(!msgBox.visible, "stored without a message")
        verify(JSON.stringify(stored()) !== JSON.stringify(before.stored), "rows changed")
        var after = shown()
        reload()
        compare(shown(), after)
    }
}
