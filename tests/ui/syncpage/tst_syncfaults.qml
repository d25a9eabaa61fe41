import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "qrc:/ui/common/movra.js" as Movra

// What goes wrong during a sync and what the items make of it: refused
// connections, time-outs, robots going offline, refused maps, failed
// downloads, closing the page; and the replies, robots and files that must
// not be taken for an item's own.
TestCase {
    id: testCase
    name: "SyncFaults"
    when: windowShown

    SyncFixture { id: fixture }
    ObjectStoreSim { id: store; commandReplyWait: 3000 }
    RestSim { id: rest }

    RobotSim { id: robotA; sn: "Movra.01.00000000d0a1"; company: fixture.company; fetchFiles: true }
    RobotSim { id: robotB; sn: "Movra.01.00000000d0b1"; company: fixture.company; fetchFiles: true }

    SignalSpy { id: commandsA; target: robotA; signalName: "commandReceived" }
    SignalSpy { id: peerMessages; target: agoraSigEngine; signalName: "messageInstantReceive" }
    SignalSpy { id: sendErrors; target: agoraSigEngine; signalName: "messageSendError" }

    // Takes an object out of the store once the picker has heard that it is
    // there: before the robot can ask for it, however fast the queuing goes.
    Connections {
        id: removeWhenChecked
        target: transferFile
        property string key
        function onUploadedChecked(requestId, presentKeys) {
            if (key !== "")
                store.removeObject(key)
            key = ""
        }
    }

    property var win
    // Shared with the messages that MainWindow.js and movra.js send from here.
    property alias mainWindow: fixture.window

    function init() {
        movraTranslator.installTranslator("en")
        store.delay = 0
        rest.fault = "none"
        ;[robotA, robotB].forEach(function (robot) {
            robot.lockedBy = ""
            robot.failures = {}
            robot.silentCommands = []
            robot.duplicateReplies = false
            robot.replyDelay = 0
            if (!robot.online)
                robot.goOnline()
        })
        tryVerify(function () { return robotA.online && robotB.online }, 5000, "robots online")
        win = fixture.startSync([{ sn: robotA.sn, name: "Hall" }, { sn: robotB.sn, name: "Door" }], rest.baseUrl)
        tryVerify(function () {
            return fixture.robotStatus(robotA.sn) === "unlocked" && fixture.robotStatus(robotB.sn) === "unlocked"
        }, 5000, "robots free")
        commandsA.clear()
    }

    // The transfer service outlives the windows: no robot keeps a command flag.
    function cleanup() {
        transferFile.setSyncStatus(robotA.sn, false)
        transferFile.setSyncStatus(robotB.sn, false)
        fixture.stop()
        tryCompare(fixture, "window", null)
    }

    // Messages between the window and a robot keep their order: once the
    // robot answered a fresh request, whatever went before has arrived.
    function settle(sim) {
        var id = win.requestRobotStatus(sim.sn)
        tryVerify(function () {
            for (var i = 0; i < peerMessages.count; ++i) {
                if (peerMessages.signalArguments[i][0] === sim.sn && peerMessages.signalArguments[i][2].indexOf(id) >= 0)
                    return true
            }
            return false
        }, 5000, "answer of " + sim.sn)
    }

    function heard(spy, key) {
        for (var i = 0; i < spy.count; ++i) {
            if (spy.signalArguments[i][1] === key)
                return true
        }
        return false
    }

    function waitStatus(sn, type, status, timeout) {
        tryVerify(function () { return fixture.statusOf(sn, type) === status }, timeout || 20000,
                  type + " of " + sn + " should be " + status + ", is " + fixture.statusOf(sn, type))
    }

    function toast() {
        var box = fixture.child("toastBox")
        return box.visible ? box.text : ""
    }

    function queueUser(sn, id) {
        win.rbtsBox.users.clear()
        win.rbtsBox.users.append({ id: id || 7, name: "Bo", title: "", gender: 0, status: 0, note: "", size: 5,
                                   face_info: [] })
        fixture.queue(win.movraConstant.sync_type_user, [sn])
    }

    function test_refusedConnectionFailsTheItemsAndTellsWhy_data() {
        return [
            { tag: "other company", word: "fail_not_in_some_room", text: "\nUnmatched company name" },
            { tag: "locked", word: "fail_locked", text: "\nFailed to connect the robot" }
        ]
    }

    function test_refusedConnectionFailsTheItemsAndTellsWhy(data) {
        robotA.failures = { request_connect_robot: data.word }
        var path = fixture.file("x.mp3", "xx")
        store.seedObject(movraApp.remoteFileName(path), "xx")
        fixture.queueFiles([path], [robotA.sn])
        tryCompare(fixture.picker, "visible", false)
        queueUser(robotA.sn)
        waitStatus(robotA.sn, "Users", "status_sync_failed")
        waitStatus(robotA.sn, "Music", "status_sync_failed")
        compare(toast(), robotA.sn + data.text)
        verify(win.syncPage.enableContinue)
        compare(fixture.child("resumeButton").visible, true)
    }

    // files: how many are queued; each of them ends failed, none is left
    // waiting behind one that timed out.
    function test_timeOuts_data() {
        return [
            { tag: "command", name: "tc", silent: ["request_transport"], seeded: true, waits: ["commandWait"],
              files: 1 },
            { tag: "connection after the upload", name: "tu", silent: ["request_connect_robot"], seeded: false,
              waits: connectionWaits, files: 1 },
            { tag: "connection after the upload, two files", name: "tw", silent: ["request_connect_robot"],
              seeded: false, waits: connectionWaits, files: 2 },
            { tag: "connection at queue time", name: "tq", silent: ["request_connect_robot"], seeded: true,
              toast: "\nFailed to connect the robot", waits: connectionWaits, files: 1 }
        ]
    }

    readonly property var connectionWaits: ["connectWait", "connectReplyWait"]

    function test_timeOuts(data) {
        robotA.silentCommands = data.silent
        fixture.shortenWaits(data.waits)
        var paths = musicFiles(data.name, data.files, data.seeded)
        fixture.queueFiles(paths, [robotA.sn])
        tryCompare(fixture.picker, "visible", false)
        paths.forEach(function (path) { waitFileStatus(movraApp.fileName(path), "status_sync_failed") })
        if (data.toast)
            compare(toast(), robotA.sn + data.toast)
    }

    // count music files whose contents differ by name and number, in cloud
    // storage already when seeded.
    function musicFiles(name, count, seeded) {
        var paths = []
        for (var i = 0; i < count; ++i) {
            var text = fixture.bytes(900 + i, i) + name
            paths.push(fixture.file(name + i + ".mp3", text))
            if (seeded)
                store.seedObject(movraApp.remoteFileName(paths[i]), text)
        }
        return paths
    }

    function waitFileStatus(name, status, timeout) {
        tryVerify(function () { return statusOfFile(name) === status }, timeout || 20000,
                  name + " should be " + status)
    }

    function statusesOf(sn) {
        return fixture.entries(win.syncPage.syncingList).concat(fixture.entries(win.syncPage.finishedList))
                      .filter(function (e) { return e.rbtSN === sn }).map(function (e) { return e.status })
    }

    // Two robots asked one after the other: each has its own connection time-out.
    function test_eachRobotHasItsOwnConnectionTimeOut() {
        robotA.silentCommands = ["request_connect_robot"]
        robotB.silentCommands = ["request_connect_robot"]
        fixture.shortenWaits(connectionWaits)
        queueUser(robotA.sn, 1)
        queueUser(robotB.sn, 2)
        waitStatus(robotA.sn, "Users", "status_sync_failed")
        waitStatus(robotB.sn, "Users", "status_sync_failed")
    }

    // Another page's connection reply is not the sync's.
    function test_connectionReplyOfAnotherPageLeavesItemsAlone() {
        robotA.silentCommands = ["set_user"]
        queueUser(robotA.sn)
        waitStatus(robotA.sn, "Users", "status_syncing")
        robotA.failures = { request_connect_robot: "fail_locked" }
        Movra.jsonRequestConnectRobot(robotA.sn)
        settle(robotA)
        compare(fixture.statusOf(robotA.sn, "Users"), "status_syncing")
        compare(toast(), "")
    }

    function test_heldRobotIsNotLetGo() {
        robotA.lockedBy = win.userName
        win.requestRobotStatus(robotA.sn)
        tryVerify(function () { return fixture.robotStatus(robotA.sn) === "locked_by_you" }, 5000)
        var path = fixture.file("h.mp3", "held")
        fixture.queueFiles([path], [robotA.sn])
        tryCompare(fixture.picker, "visible", false)
        waitStatus(robotA.sn, "Music", "status_sync_ok")
        settle(robotA)
        verify(!heard(commandsA, "request_disconnect_robot"))
        compare(robotA.lockedBy, win.userName)
    }

    // Two files of one name and other contents follow their own uploads.
    function test_sameNameOtherContentGoesAsItself() {
        var first = fixture.file("same.jpg", fixture.bytes(900, 1), "one")
        var second = fixture.file("same.jpg", fixture.bytes(1300, 2), "two")
        store.delay = 100
        fixture.queueFiles([first], [robotA.sn])
        tryCompare(fixture.picker, "visible", false)
        fixture.queueFiles([second], [robotB.sn])
        tryCompare(fixture.picker, "visible", false)
        waitStatus(robotA.sn, "Pictures", "status_sync_ok", 8000)
        waitStatus(robotB.sn, "Pictures", "status_sync_ok", 8000)
        compare(robotA.fetched[movraApp.getMd5RemoteFileUrl(first)], 900)
        compare(robotB.fetched[movraApp.getMd5RemoteFileUrl(second)], 1300)
    }

    // The window hears the robot gone while the upload is on its way (the
    // upload's end needs an event-loop turn), and hears it back later.
    function robotGone(sim) {
        win.robotStatus(sim.sn, "offline")
    }

    function test_robotOfflineDuringUploadWaitsAgainWhenItEnds() {
        var path = fixture.file("slow.mp4", fixture.bytes(2000, 4))
        // Slow answers: the upload is still on its way once the picker has queued the file.
        store.delay = 1000
        fixture.queueFiles([path], [robotA.sn])
        tryCompare(fixture.picker, "visible", false)
        compare(fixture.statusOf(robotA.sn, "Movies"), "status_uploading")
        store.delay = 0
        robotGone(robotA)
        compare(fixture.statusOf(robotA.sn, "Movies"), "status_sync_failed")
        compare(fixture.syncing(robotA.sn, "Movies").rbtStatus, "offline")
        // The upload ends: the item waits for its robot again, which is there after all.
        waitStatus(robotA.sn, "Movies", "status_sync_ok")
    }

    // A robot that went offline mid-sync: its items fail and nothing is sent
    // to it while it is away (an upload started then would ask the absent
    // robot for its connection); an ask that could not reach it is over.
    // Back, "Continue" starts it at once.
    function test_robotBackFromOfflineIsStartedByContinue_data() {
        return [
            { tag: "while an item syncs", name: "bs", files: 3, seeded: true, nothingSent: true },
            { tag: "while its file uploads", name: "bu", files: 1, seeded: false, nothingSent: false }
        ]
    }

    function test_robotBackFromOfflineIsStartedByContinue(data) {
        var paths = musicFiles(data.name, data.files, data.seeded)
        robotA.silentCommands = ["request_transport"]
        // An upload under way goes on until the window has heard the robot gone.
        store.delay = data.seeded ? 0 : 2000
        fixture.queueFiles(paths, [robotA.sn])
        tryCompare(fixture.picker, "visible", false)
        if (data.seeded) {
            tryVerify(function () { return statusesOf(robotA.sn).indexOf("status_syncing") >= 0 }, 8000, "one syncing")
            // The item shows as syncing while its request may still be on its
            // way: one that reached a robot gone since would count as sent to it.
            tryVerify(function () { return heard(commandsA, "request_transport") }, 5000, "request arrived")
        } else
            waitStatus(robotA.sn, "Music", "status_uploading", 8000)
        sendErrors.clear()
        robotA.goOffline()
        tryVerify(function () { return fixture.robotStatus(robotA.sn) === "offline" }, 5000, "robot offline")
        store.delay = 0
        tryVerify(function () {
            return !fixture.uploading() && statusesOf(robotA.sn).every(function (s) { return s === "status_sync_failed" })
        }, 10000, "every item failed, no upload followed")
        robotA.silentCommands = []
        robotA.goOnline()
        tryVerify(function () { return fixture.robotStatus(robotA.sn) === "unlocked" }, 5000, "robot back")
        if (data.nothingSent) {
            settle(robotA)
            compare(sendErrors.count, 0)
        }
        win.syncPage.continueAll()
        paths.forEach(function (path) { waitFileStatus(movraApp.fileName(path), "status_sync_ok") })
        tryCompare(robotA, "lockedBy", "")
    }

    // A package whose item fails while its upload runs keeps its file until the upload ended.
    function test_packageFileOutlivesItsUpload() {
        var media = fixture.file("g.png", fixture.bytes(1500, 6))
        win.greetListModel.clear()
        win.greetListModel.append({ id: 1, greetType: 0, setScheme: 0, schemeList: [{ idx: 1, performList: [
            { idx: 0, tts: "Hi", display_type: 2, display_content: media, display_time: 5, imageValid: true,
              action: "" }] }] })
        // Storage answers late: the upload, which starts once its files'
        // cloud keys are made, still runs when the robot goes.
        store.delay = 1000
        fixture.queue(win.movraConstant.sync_type_greet, [robotA.sn])
        var key = fixture.syncing(robotA.sn, "Greets").key
        var packageFile = movraPathAdm.greetJsonFilePath(key)
        tryVerify(function () { return fixture.uploading() })
        robotGone(robotA)
        store.delay = 0
        compare(fixture.statusOf(robotA.sn, "Greets"), "status_sync_failed")
        verify(movraApp.fileExist(packageFile))
        tryVerify(function () { return !movraApp.fileExist(packageFile) }, 8000)
        verify(store.hasObject(movraApp.remoteFileName(media)))
    }

    // set_ad answers first; the timer waits for set_timer and keeps the robot's command.
    function test_timerWithAdvertsCompletesOnlyOnItsTimerReply() {
        var media = fixture.file("ad.png", fixture.bytes(500, 7))
        win.adListModel.append({ id: "a1", name: "Noon", latelySync: 0, adChecked: false,
                                 displayList: [{ idx: 0, type: 5, tts: "", fileUrl: media, imageTime: 5,
                                                 imageValid: true }] })
        win.listModelTimer.append({ id: "t1", type: 2, selected: false, startTime: 3600, endTime: 7200, playMode: 1,
                                    playList: [{ idx: 0, name: "Noon" }] })
        fixture.run([["INSERT INTO timer_settings (uuid, type, start_time, end_time, play_event, play_mode) "
                      + "VALUES ('t1', 2, 3600, 7200, 'Noon', '1')"]])
        robotA.silentCommands = ["set_timer"]
        // The advert's command is answered; the timer's, sent after that answer, waits briefly.
        var shorten = function (from, key) {
            if (key === "set_ad")
                fixture.shortenWaits(["commandWait"])
        }
        robotA.commandHeard.connect(shorten)
        fixture.queue(win.movraConstant.sync_type_timer, [robotA.sn])
        tryVerify(function () { return robotA.packages.set_ad !== undefined }, 8000, "set_ad answered")
        robotA.commandHeard.disconnect(shorten)
        settle(robotA)
        compare(fixture.statusOf(robotA.sn, "Timer"), "status_syncing")
        verify(transferFile.getSyncStatus(robotA.sn))
        waitStatus(robotA.sn, "Timer", "status_sync_failed")
        verify(!transferFile.getSyncStatus(robotA.sn))
    }

    function storeMap(name) {
        var original = fixture.file(name + ".map", fixture.bytes(800, 8))
        var marks = fixture.file(movraApp.fileContentMd5(original) + ".json", JSON.stringify({ points: [
            { point_name: "Dock", point_type: "charge_position", map_x: 1, map_y: 2, theta: 0 }] }))
        fixture.run([["INSERT INTO map (mapName, original, bmp, resolution, bmp_w, bmp_h, bmp_x, bmp_y, beautify, "
                      + "beautify_w, beautify_h, json, map_cfg, status) VALUES (?, ?, ?, 0.05, 10, 10, 0, 0, ?, 10, "
                      + "10, ?, '', 'ok')", [name, original, fixture.file(name + ".bmp", "bmp"),
                                             fixture.file(name + ".png", "png"), marks]]])
        win.rbtsBox.maps.append({ mapName: name, mapOriginal: original, mapBmp: "", mapBeautify: "", mapJson: marks })
    }

    function test_mapThatReachedTheRobotIsNotFailedByGoingOffline() {
        rest.fault = "no-answer"
        win.syncPage.chargeWait = 1500
        storeMap("Hall")
        fixture.queue(win.movraConstant.sync_type_map, [robotA.sn])
        waitStatus(robotA.sn, "Maps", "status_sync_partial_ok")
        robotGone(robotA)
        compare(fixture.syncing(robotA.sn, "Maps").status, "status_sync_partial_ok")
        tryVerify(function () { return fixture.finished(robotA.sn, "Maps") !== undefined }, 5000)
        compare(fixture.finished(robotA.sn, "Maps").status, "status_sync_partial_ok")
    }

    function test_refusedMapFormatIsTold() {
        robotA.failures = { set_map: "map_type_error" }
        storeMap("Old")
        fixture.queue(win.movraConstant.sync_type_map, [robotA.sn])
        waitStatus(robotA.sn, "Maps", "status_sync_failed")
        compare(toast(), robotA.sn + "\nThe map format is not compatible with the robot. Please change another map")
    }

    // The file left cloud storage before the robot fetched it.
    function test_robotThatCannotFetchTheFileFailsTheItem() {
        var path = fixture.file("gone.mp3", "gone")
        var key = movraApp.remoteFileName(path)
        store.seedObject(key, "gone")
        removeWhenChecked.key = key
        fixture.queueFiles([path], [robotA.sn])
        tryCompare(fixture.picker, "visible", false)
        compare(removeWhenChecked.key, "")
        waitStatus(robotA.sn, "Music", "status_sync_failed")
        verify(robotA.fetched[movraApp.getMd5RemoteFileUrl(path)] === undefined)
    }

    function test_failedDownloadFailsTheItem() {
        robotA.failures = { request_transport: "fail_download" }
        fixture.queueFiles([fixture.file("d.mp3", "dd")], [robotA.sn])
        tryCompare(fixture.picker, "visible", false)
        waitStatus(robotA.sn, "Music", "status_sync_failed")
        tryCompare(robotA, "lockedBy", "")
    }

    function statusOfFile(name) {
        var item = fixture.entries(win.syncPage.syncingList).concat(fixture.entries(win.syncPage.finishedList))
                          .filter(function (e) { return e.fileName === name })[0]
        return item ? item.status : ""
    }

    function indexOfFile(name) {
        return fixture.entries(win.syncPage.syncingList).map(function (e) { return e.fileName }).indexOf(name)
    }

    // The operator's robot is not let go, so no disconnection reply comes:
    // closing ends its items itself and keeps the hold; Continue takes them on.
    function test_closingEndsAHeldRobotsItemsAndKeepsTheHold() {
        robotA.lockedBy = win.userName
        win.requestRobotStatus(robotA.sn)
        tryVerify(function () { return fixture.robotStatus(robotA.sn) === "locked_by_you" }, 5000)
        robotA.silentCommands = ["request_transport"]
        win.syncPage.commandWait = 20000
        var first = fixture.file("h1.mp3", "one")
        var second = fixture.file("h2.mp3", "two")
        store.seedObject(movraApp.remoteFileName(first), "one")
        store.seedObject(movraApp.remoteFileName(second), "two")
        fixture.queueFiles([first, second], [robotA.sn])
        tryCompare(fixture.picker, "visible", false)
        tryVerify(function () { return statusOfFile("h2.mp3") === "status_syncing" }, 5000, "h2.mp3 syncing")
        compare(statusOfFile("h1.mp3"), "status_sync_wait")
        // An item that waits can be deleted: its menu is offered.
        var menu = findChild(win.syncPage, "syncItemMenu")
        mouseClick(fixture.child("syncingItem" + indexOfFile("h1.mp3")), 20, 20, Qt.RightButton)
        tryVerify(function () { return menu.visible }, 2000, "menu of a waiting item")
        compare(menu.key, win.syncPage.syncingList.get(indexOfFile("h1.mp3")).key)
        menu.close()
        win.syncPage.closeSyncPage()
        compare(statusOfFile("h1.mp3"), "status_sync_failed")
        compare(statusOfFile("h2.mp3"), "status_sync_failed")
        verify(!transferFile.getSyncStatus(robotA.sn))
        settle(robotA)
        verify(!heard(commandsA, "request_disconnect_robot"))
        compare(robotA.lockedBy, win.userName)
        robotA.silentCommands = []
        win.syncPage.showSyncPage()
        win.syncPage.continueAll()
        tryVerify(function () { return statusOfFile("h1.mp3") === "status_sync_ok" }, 8000, "h1.mp3 synced")
        tryVerify(function () { return statusOfFile("h2.mp3") === "status_sync_ok" }, 8000, "h2.mp3 synced")
        compare(robotA.lockedBy, win.userName)
    }

    // A robot still asked for its connection when the page closes: its item
    // ends at once, and the robot is let go once it has answered.
    function test_closingWhileARobotIsAskedEndsItsItemAndLetsItGoLater() {
        robotA.replyDelay = 300
        queueUser(robotA.sn)
        compare(fixture.statusOf(robotA.sn, "Users"), "status_sync_wait")
        win.syncPage.closeSyncPage()
        compare(fixture.statusOf(robotA.sn, "Users"), "status_sync_failed")
        tryVerify(function () { return heard(commandsA, "request_disconnect_robot") }, 5000, "robot let go")
        tryCompare(robotA, "lockedBy", "")
    }

    // Robots repeat their reports; one that changes nothing leaves the
    // command's time-out running, so the item ends by its reply or by it.
    function test_repeatedDownloadReportsLeaveTheItemToEnd_data() {
        return [
            { tag: "answered", silent: [], status: "status_sync_ok" },
            { tag: "unanswered", silent: ["set_greets"], status: "status_sync_failed" }
        ]
    }

    function test_repeatedDownloadReportsLeaveTheItemToEnd(data) {
        var small = fixture.file("s.png", fixture.bytes(100, 11))
        var large = fixture.file("l.png", fixture.bytes(300, 12))
        win.greetListModel.clear()
        win.greetListModel.append({ id: 1, greetType: 0, setScheme: 0, schemeList: [{ idx: 1, performList: [
            { idx: 0, tts: "", display_type: 2, display_content: small, display_time: 5, imageValid: true, action: "" },
            { idx: 1, tts: "", display_type: 2, display_content: large, display_time: 5, imageValid: true, action: "" }
        ] }] })
        robotA.duplicateReplies = true
        robotA.silentCommands = data.silent
        if (data.silent.length > 0)
            fixture.shortenWaits(["commandWait"])
        fixture.queue(win.movraConstant.sync_type_greet, [robotA.sn])
        waitStatus(robotA.sn, "Greets", data.status, 10000)
        verify(!transferFile.getSyncStatus(robotA.sn))
    }

    // One item syncs and one waits when the page closes: both fail on the
    // robot's disconnection reply whatever its result, and without a reply
    // by the reply's time-out.
    function test_closingFailsSyncingAndWaitingItemsWhateverTheRobotAnswers_data() {
        return [
            { tag: "confirmed", name: "cc", failures: {}, silent: [] },
            { tag: "refused", name: "cr", failures: { request_disconnect_robot: "fail_not_connect" }, silent: [] },
            { tag: "unanswered", name: "cu", failures: {}, silent: ["request_disconnect_robot"] }
        ]
    }

    function test_closingFailsSyncingAndWaitingItemsWhateverTheRobotAnswers(data) {
        robotA.silentCommands = ["request_transport"].concat(data.silent)
        robotA.failures = data.failures
        var paths = musicFiles(data.name, 2, true)
        fixture.queueFiles(paths, [robotA.sn])
        tryVerify(function () {
            var statuses = statusesOf(robotA.sn)
            return statuses.indexOf("status_syncing") >= 0 && statuses.indexOf("status_sync_wait") >= 0
        }, 8000, "one item syncing, one waiting")
        if (data.silent.length > 0)
            fixture.shortenWaits(["disconnectReplyWait"])
        win.syncPage.closeSyncPage()
        tryVerify(function () { return heard(commandsA, "request_disconnect_robot") }, 5000, "robot let go")
        paths.forEach(function (path) { waitFileStatus(movraApp.fileName(path), "status_sync_failed") })
        verify(!transferFile.getSyncStatus(robotA.sn))
        compare(fixture.syncing(robotA.sn, "Music").rbtStatus, "")
    }

    function test_closingDuringASyncLetsTheRobotGoAndFailsItsItem() {
        robotA.silentCommands = ["request_transport"]
        win.syncPage.commandWait = 20000
        fixture.queueFiles([fixture.file("c.mp3", "cc")], [robotA.sn])
        tryCompare(fixture.picker, "visible", false)
        waitStatus(robotA.sn, "Music", "status_syncing")
        win.syncPage.onCloseSyncPage()
        var confirm = fixture.child("syncCloseConfirm")
        verify(confirm.visible)
        compare(confirm.warnContent, "Process interrupted, are you sure you want to quit?")
        confirm._answer(true)
        verify(!win.syncPage.visible)
        waitStatus(robotA.sn, "Music", "status_sync_failed")
        compare(robotA.lockedBy, "")
    }
}
