import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "../common"
import "qrc:/ui/syncpage/SyncQueue.js" as SyncQueue

// The sync page around its items: a start with rows of an earlier run,
// "Resume" and "Continue", the items' menu ("Sync to other robots ",
// "Delete"), the progress a row shows, the files of "Sync Files" and closing.
TestCase {
    id: testCase
    name: "SyncPage"
    when: windowShown

    SyncFixture { id: fixture }
    ObjectStoreSim { id: store; commandReplyWait: 3000; existsDeadline: 1000 }
    StallMeter { id: stallMeter }
    RestSim { id: rest }

    RobotSim { id: robotA; sn: "Movra.01.00000000e0a1"; company: fixture.company; fetchFiles: true }
    RobotSim { id: robotB; sn: "Movra.01.00000000e0b1"; company: fixture.company; fetchFiles: true }

    SignalSpy { id: commandsA; target: robotA; signalName: "commandReceived" }
    // Another program holding the database's write lock.
    DatabaseLock { id: dbLock }

    property var win

    function init() {
        movraTranslator.installTranslator("en")
        store.delay = 0
        store.setEndlessReplies([], 0)
        store.requestDeadline = 0
        ;[robotA, robotB].forEach(function (robot) {
            robot.lockedBy = ""
            robot.failures = {}
            robot.silentCommands = []
            if (!robot.online)
                robot.goOnline()
        })
        tryVerify(function () { return robotA.online && robotB.online }, 5000, "robots online")
        commandsA.clear()
    }

    function cleanup() {
        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
        transferFile.setSyncStatus(robotA.sn, false)
        transferFile.setSyncStatus(robotB.sn, false)
        fixture.stop()
        tryCompare(fixture, "window", null)
    }

    // statements: rows of an earlier run, written before the window starts.
    function startPage(statements) {
        win = fixture.startSync([{ sn: robotA.sn, name: "Hall" }, { sn: robotB.sn, name: "Door" }], rest.baseUrl,
                                statements)
        tryVerify(function () {
            return fixture.robotStatus(robotA.sn) === "unlocked" && fixture.robotStatus(robotB.sn) === "unlocked"
        }, 5000, "robots free")
        tryVerify(function () { return win.syncPage.syncingList.count + win.syncPage.finishedList.count > 0
                                        || !statements }, 2000, "rows loaded")
        return win.syncPage
    }

    function row(name, type, sn, status, extra) {
        var fields = extra || {}
        return ["INSERT INTO sync_list (file_name, remote_file_name, file_type, file_url, rbt_sn, rbt_name, "
                + "file_size, sync_time, status) VALUES (?, ?, ?, ?, ?, 'Hall', ?, ?, ?)",
                [name, fields.remote || "", type, fields.url || "", sn, fields.size || "100", fields.time || "",
                 status]]
    }

    function waitStatus(sn, type, status) {
        tryVerify(function () { return fixture.statusOf(sn, type) === status }, 20000,
                  type + " of " + sn + " should become " + status)
    }

    function userText(id) {
        return JSON.stringify({ id: String(id), name: "Cy", title: "", gender: 0, status: 0, note: "", size: 3,
                                face_info: [] })
    }

    function test_restartBringsUnfinishedItemsBackFailed() {
        var page = startPage([
            row("a.mp3", "Music", robotA.sn, "status_uploading"),
            row("b.mp3", "Music", robotA.sn, "status_upload_wait"),
            row("9", "Users", robotA.sn, "status_syncing", { url: userText(9) }),
            row("Hall", "Maps", robotB.sn, "status_sync_wait"),
            row("c.mp3", "Music", robotB.sn, "status_sync_ok", { time: "2026-12-17 10:00:00" }),
            row("Hall", "Maps", robotA.sn, "status_sync_partial_ok"),
            row("d.mp3", "Music", robotB.sn, "status_upload_failed")
        ])
        compare(fixture.entries(page.finishedList).map(function (e) { return e.fileName + ":" + e.status }),
                ["Hall:status_sync_partial_ok", "c.mp3:status_sync_ok"])
        compare(fixture.entries(page.syncingList).map(function (e) { return e.fileName + ":" + e.status }),
                ["d.mp3:status_upload_failed", "Hall:status_sync_failed", "9:status_sync_failed",
                 "b.mp3:status_upload_failed", "a.mp3:status_upload_failed"])
        fixture.entries(page.syncingList).forEach(function (e) {
            verify(e.rbtStatus !== "success")
            verify(e.key.length === 32, e.key)
        })
        compare(fixture.rows("status IN ('status_uploading', 'status_upload_wait', 'status_syncing', "
                             + "'status_sync_wait')").length, 0)
        verify(page.enableContinue)
        page.initSyncPage()
        page.visible = true
        compare(fixture.child("continueButton").opacity, 1)
        tryVerify(function () { return fixture.child("resumeButton") !== null })
        compare(fixture.child("progressText").text, "Failed")
    }

    // Another program holds the store when the page loads its rows: the page
    // says it cannot read them; shown once the lock is gone, it loads them.
    function test_loadWhileAnotherProgramLocksTheStore() {
        var page = startPage()
        fixture.run([row("a.mp3", "Music", robotA.sn, "status_upload_failed")])
        dbLock.hold(fixture.databaseName())
        tryCompare(dbLock, "held", true, 30000)
        page._load(win.localStorage)
        var notice = win.movraMsgBox
        verify(notice.visible)
        compare([notice.msgTitle, notice.msgContent], ["Sync List", "Unable to read the data"])
        compare(page.syncingList.count, 0)
        notice._close()

        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
        page.showSyncPage()
        compare(fixture.entries(page.syncingList).map(function (e) { return e.fileName + ":" + e.status }),
                ["a.mp3:status_upload_failed"])
        verify(!notice.visible)
    }

    // The store cannot be read when an item's upload reads its rows (the
    // table gone, as in a damaged file): the item fails instead of waiting
    // for good; resumed once the table is back, its file is uploaded.
    // Another program's lock no longer keeps the upload from reading.
    function test_uploadWhileTheStoreCannotBeRead() {
        // Written before the window starts, in a folder of its own.
        var folder = movraApp.createUuid()
        movraApp.createDir(movraPathAdm.getDirTempData(), folder)
        var file = movraApp.filePath(movraApp.filePath(movraPathAdm.getDirTempData(), folder), "one.mp3")
        movraApp.writeFile(file, "one")
        var page = startPage([row("one.mp3", "Music", robotA.sn, "status_upload_failed",
                                  { url: file, remote: movraApp.remoteFileName(file) })])
        page.initSyncPage()
        page.visible = true
        fixture.run([["ALTER TABLE sync_list RENAME TO sync_list_away"]])
        page.resumeItem(page.syncingList.get(0).key)
        compare(page.syncingList.get(0).status, "status_sync_failed")

        fixture.run([["ALTER TABLE sync_list_away RENAME TO sync_list"]])
        page.resumeItem(page.syncingList.get(0).key)
        compare(page.syncingList.get(0).status, "status_uploading")
        tryVerify(function () { return store.hasObject(movraApp.remoteFileName(file)) }, 8000, "file uploaded")
    }

    // A store that drips its answers a byte at a time: the item's stat and
    // upload end by their deadlines and the item fails; resumed once the
    // store answers again, its file is uploaded.
    function test_drippingStoreFailsTheUploadAndResumeSendsIt() {
        var file = fixture.file("drip.mp3", "drip")
        var page = startPage([row("drip.mp3", "Music", robotA.sn, "status_upload_failed",
                                  { url: file, remote: movraApp.remoteFileName(file) })])
        page.initSyncPage()
        page.visible = true
        store.requestDeadline = 1000
        store.setEndlessReplies(["stat", "mkblk", "bput", "mkfile"], 50)
        page.resumeItem(page.syncingList.get(0).key)
        compare(page.syncingList.get(0).status, "status_uploading")
        tryCompare(page.syncingList.get(0), "status", "status_upload_failed", 20000)
        compare(fixture.child("progressText").text, "Failed")
        verify(!store.hasObject(movraApp.remoteFileName(file)))

        store.setEndlessReplies([], 0)
        page.resumeItem(page.syncingList.get(0).key)
        tryVerify(function () { return store.hasObject(movraApp.remoteFileName(file)) }, 8000, "file uploaded")
    }

    // A user item left failed goes back to waiting for sync and asks its robot.
    function test_resumedUserWaitsForSyncAndReachesTheRobot() {
        var page = startPage([row("9", "Users", robotA.sn, "status_syncing", { url: userText(9) })])
        page.initSyncPage()
        page.visible = true
        robotA.silentCommands = ["request_connect_robot"]
        fixture.shortenWaits(["connectWait", "connectReplyWait"])
        var key = page.syncingList.get(0).key
        page.resumeItem(key)
        compare(page.syncingList.get(0).status, "status_sync_wait")
        verify(page.syncingList.get(0).key !== key)
        tryVerify(function () {
            for (var i = 0; i < commandsA.count; ++i) {
                if (commandsA.signalArguments[i][1] === "request_connect_robot")
                    return true
            }
            return false
        }, 5000, "connection asked")
        robotA.silentCommands = []
        // Unanswered, it fails; resumed again, it goes through.
        waitStatus(robotA.sn, "Users", "status_sync_failed")
        win.syncPage.connectWait = win.syncPage.connectReplyWait = 30000
        page.resumeItem(page.syncingList.get(0).key)
        waitStatus(robotA.sn, "Users", "status_sync_ok")
        compare(robotA.users.filter(function (u) { return u.id === "9" }).length, 1)
    }

    function test_continueResumesEveryFailedItemOfAvailableRobots() {
        var first = fixture.file("one.mp3", "one")
        var second = fixture.file("two.mp3", "two!")
        var page = startPage([
            row("one.mp3", "Music", robotA.sn, "status_upload_failed", { url: first, remote: movraApp.remoteFileName(first) }),
            row("two.mp3", "Music", robotA.sn, "status_sync_failed", { url: second, remote: movraApp.remoteFileName(second) }),
            row("x.mp3", "Music", "Movra.01.0000000000ff", "status_sync_failed")
        ])
        page.initSyncPage()
        page.visible = true
        page.continueAll()
        var notice = fixture.child("syncNotice")
        verify(notice.visible)
        compare(notice.msgTitle, "Sync")
        compare(notice.msgContent, "Robot Movra.01.0000000000ff is unavailable.")
        notice._close()
        tryCompare(page.finishedList, "count", 2, 8000)
        compare(fixture.syncing("Movra.01.0000000000ff", "Music").status, "status_sync_failed")
        var connects = 0
        for (var i = 0; i < commandsA.count; ++i) {
            if (commandsA.signalArguments[i][1] === "request_connect_robot")
                ++connects
        }
        compare(connects, 1)
    }

    function test_rowShowsUploadProgress() {
        var page = startPage()
        page.initSyncPage()
        page.visible = true
        var path = fixture.file("half.mp4", "h")
        store.delay = 1500
        fixture.queueFiles([path], [robotA.sn])
        tryCompare(fixture.picker, "visible", false)
        var item = fixture.syncing(robotA.sn, "Movies")
        fixture.run([["UPDATE sync_list SET file_size = '100000'"]])
        page.syncingList.setProperty(0, "fileSize", "100000")
        page.work.onUploadProgress(movraApp.remoteFileName(path), 50000)
        compare(fixture.progressText(item.key), "50.00%")
        tryVerify(function () { return fixture.child("progressFill") !== null })
        compare(fixture.child("progressFill").width, 48)
        store.delay = 0
    }

    // Two media files of 100 and 300 bytes: the second at 50, the first done, the second done.
    function test_packageProgressAndItsCommand() {
        var page = startPage()
        var small = fixture.file("small.png", fixture.bytes(100, 1))
        var large = fixture.file("large.png", fixture.bytes(300, 2))
        win.greetListModel.clear()
        win.greetListModel.append({ id: 1, greetType: 0, setScheme: 0, schemeList: [{ idx: 1, performList: [
            { idx: 0, tts: "", display_type: 2, display_content: small, display_time: 5, imageValid: true, action: "" },
            { idx: 1, tts: "", display_type: 2, display_content: large, display_time: 5, imageValid: true, action: "" }
        ] }] })
        robotA.silentCommands = ["request_transport"]
        fixture.queue(win.movraConstant.sync_type_greet, [robotA.sn])
        compare(fixture.syncing(robotA.sn, "Greets").fileSize, "400")
        waitStatus(robotA.sn, "Greets", "status_syncing")
        var key = fixture.syncing(robotA.sn, "Greets").key
        page.work.onDownloadingFilePackge(key, movraApp.getMd5RemoteFileUrl(large), 50)
        compare(fixture.progressText(key), "37.50%")
        page.work.onDownloadingFilePackge(key, movraApp.getMd5RemoteFileUrl(small), 100)
        compare(fixture.progressText(key), "25.00%")
        page.work.onDownloadingFilePackge(key, movraApp.getMd5RemoteFileUrl(large), 100)
        compare(fixture.progressText(key), "100.00%")
        waitStatus(robotA.sn, "Greets", "status_sync_ok")
        verify(robotA.packages.set_greets)
    }

    function test_expiredFileIsNotSyncedAgain() {
        var path = fixture.file("old.mp3", "old")
        var key = movraApp.remoteFileName(path)
        var page = startPage([row("old.mp3", "Music", robotA.sn, "status_sync_ok", { url: path, remote: key })])
        page.syncToOtherRobots(page.finishedList.get(0).key, true)
        var message = win.movraMsgBox
        tryCompare(message, "visible", true)
        compare(message.msgTitle, "Sync files")
        compare(message.msgContent, "old.mp3 has expired. Please re-sync.")
        verify(!win.rbtsBox.visible)
        message._close()
        store.seedObject(key, "old")
        page.syncToOtherRobots(page.finishedList.get(0).key, true)
        tryCompare(win.rbtsBox, "visible", true)
        compare(win.rbtsBox.fileUrls, [path])
    }

    // A storage host that never answers keeps the window running; when the
    // check's deadline has passed the file is taken as expired, and once the
    // host answers again a second try fills the picker.
    function test_silentStorageHostLeavesTheWindowRunning() {
        var path = fixture.file("late.mp3", "late")
        var key = movraApp.remoteFileName(path)
        store.seedObject(key, "late")
        var page = startPage([row("late.mp3", "Music", robotA.sn, "status_sync_ok", { url: path, remote: key })])
        store.delay = 3600000
        // While storage is asked: what follows its answer is the page's own work.
        stallMeter.during = function () { return page._expiryCheck !== null }
        var asking = stallMeter.timed(function () { page.syncToOtherRobots(page.finishedList.get(0).key, true) })
        verify(asking <= 100, "asking took " + asking + " ms")
        stallMeter.begin()
        var message = win.movraMsgBox
        verify(!message.visible)
        tryCompare(message, "visible", true, 10000)
        stallMeter.stop()
        store.delay = 0
        // Waiting for the answer on the GUI thread would hold it the whole
        // deadline; what a loaded machine adds (the software rasteriser's and
        // the X server's waits for a CPU) stays well below a quarter of it.
        verify(stallMeter.longest <= store.existsDeadline / 2, "longest GUI stall " + stallMeter.longest + " ms")
        compare(message.msgContent, "late.mp3 has expired. Please re-sync.")
        verify(!win.rbtsBox.visible)
        message._close()
        page.syncToOtherRobots(page.finishedList.get(0).key, true)
        tryCompare(win.rbtsBox, "visible", true)
        compare(win.rbtsBox.fileUrls, [path])
        win.rbtsBox.visible = false
    }

    function test_syncToOtherRobotsFillsThePicker() {
        var page = startPage([
            row("9", "Users", robotA.sn, "status_sync_ok", { url: userText(9) }),
            row("Sale", "Advertise", robotA.sn, "status_sync_ok"),
            row("Welcome scheme", "Greets", robotA.sn, "status_sync_failed")
        ])
        win.adListModel.append({ id: "a1", name: "Sale", latelySync: 0, adChecked: false, displayList: [] })
        var user = fixture.entries(page.finishedList).filter(function (e) { return e.fileType === "Users" })[0]
        page.syncToOtherRobots(user.key, true)
        compare(win.rbtsBox.syncType, win.movraConstant.sync_type_user)
        compare(win.rbtsBox.users.get(0).id, "9")
        win.rbtsBox.visible = false
        var ad = fixture.entries(page.finishedList).filter(function (e) { return e.fileType === "Advertise" })[0]
        page.syncToOtherRobots(ad.key, true)
        compare(win.rbtsBox.syncType, win.movraConstant.sync_type_ad)
        compare(win.rbtsBox.ads.get(0).name, "Sale")
        win.rbtsBox.visible = false
        page.syncToOtherRobots(page.syncingList.get(0).key, false)
        compare(win.rbtsBox.syncType, win.movraConstant.sync_type_greet)
        verify(win.rbtsBox.visible)
        win.rbtsBox.visible = false
    }

    // A row goes by its own key: other robots' rows and other kinds of the same name stay.
    function test_deleteRemovesOnlyItsOwnRow() {
        var page = startPage([
            row("Hall", "Maps", robotA.sn, "status_sync_ok"),
            row("Hall", "Advertise", robotA.sn, "status_sync_ok"),
            row("Hall", "Maps", robotB.sn, "status_sync_ok"),
            row("x.mp3", "Music", robotA.sn, "status_sync_failed")
        ])
        var map = fixture.finished(robotA.sn, "Maps")
        page.deleteItem(map.key, true)
        compare(fixture.rows().map(function (r) { return r.file_type + ":" + r.rbt_sn }).sort(),
                ["Advertise:" + robotA.sn, "Maps:" + robotB.sn, "Music:" + robotA.sn])
        compare(page.finishedList.count, 2)
        page.deleteItem(page.syncingList.get(0).key, false)
        compare(page.syncingList.count, 0)
        compare(fixture.rows("file_type = 'Music'").length, 0)
        verify(!page.enableContinue)
    }

    function test_filesWithARefusedCharacterAreNotQueued() {
        var page = startPage()
        var good = fixture.file("good.mp3", "g")
        var bad = fixture.file("b&d.mp3", "b")
        verify(!page.acceptFiles([good, bad]))
        compare(fixture.child("syncNotice").msgContent, "Character & is not allowed.")
        compare(win.rbtsBox.fileUrls, [])
        verify(!win.rbtsBox.visible)
        verify(page.acceptFiles([good]))
        verify(win.rbtsBox.visible)
        compare(win.rbtsBox.fileUrls, [good])
        win.rbtsBox.visible = false
    }

    // The dialog hands out percent-encoded file URLs; names are checked as the user reads them.
    function test_dialogUrlsAreCheckedAsLocalNames_data() {
        return [
            { tag: "number sign", name: "a#b.mp3", refused: "#" },
            { tag: "percent sign", name: "c%d.mp3", refused: "%" },
            { tag: "blank", name: "e f.mp3", refused: "" }
        ]
    }

    function test_dialogUrlsAreCheckedAsLocalNames(data) {
        var page = startPage()
        var path = fixture.file(data.name, "n")
        var accepted = page.acceptFiles([movraApp.localUrlFilePath(path)])
        if (data.refused !== "") {
            verify(!accepted)
            compare(fixture.child("syncNotice").msgContent, "Character " + data.refused + " is not allowed.")
            compare(win.rbtsBox.fileUrls, [])
            return
        }
        verify(accepted)
        compare(win.rbtsBox.fileUrls, [path])
        win.rbtsBox.visible = false
    }

    // Central control keeps the bare file name: the item's cloud key says what to push.
    function test_pushedFileGoesToOtherRobotsByItsCloudKey_data() {
        return [
            { tag: "completed", status: "status_sync_ok", finished: true },
            { tag: "syncing", status: "status_sync_failed", finished: false }
        ]
    }

    function test_pushedFileGoesToOtherRobotsByItsCloudKey(data) {
        var key = movraApp.remoteFileName(fixture.file("cc.mp3", "pushed", "elsewhere"))
        store.seedObject(key, "pushed")
        var page = startPage([row("cc.mp3", "Music", robotA.sn, data.status, { url: "cc.mp3", remote: key, size: "6" })])
        page.initSyncPage()
        page.visible = true
        var list = data.finished ? page.finishedList : page.syncingList
        page.syncToOtherRobots(list.get(0).key, data.finished)
        tryCompare(win.rbtsBox, "visible", true)
        // The item as the picker made it, before the robot is started.
        var queued = null
        var taken = function () {
            var item = fixture.syncing(robotB.sn, "Music")
            queued = { status: item.status, fileSize: item.fileSize }
        }
        win.rbtsBox.ok.connect(taken)
        fixture.queue(0, [robotB.sn])
        tryCompare(win.rbtsBox, "visible", false)
        win.rbtsBox.ok.disconnect(taken)
        compare(queued.status, "status_sync_wait")
        compare(queued.fileSize, "6")
        waitStatus(robotB.sn, "Music", "status_sync_ok")
        compare(robotB.fetched[movraApp.getRemoteUrl(key)], 6)
        verify(!fixture.child("syncNotice").visible)
    }

    // The quit sequence ends the application right after an item moved on.
    function test_writeBesideALock_data() {
        // write(page) stores through the page; retry(page), when the second try differs.
        var paths = {
            // The robot picker queues a greeting plan: the items and their rows.
            queue: {
                write: function () { fixture.queue(win.movraConstant.sync_type_greet, [robotA.sn]) },
                retry: function () { fixture.picker.queue() },
                refusedPicker: true
            },
            // The item menu's Delete: its row and entry go.
            delete: { write: function (page) { page.deleteItem(fixture.finished(robotA.sn, "Maps").key, true) } },
            // Status changes that the sync writes from the event loop: they
            // wait for the next flush.
            "row change": {
                write: function (page) {
                    var item = fixture.finished(robotA.sn, "Maps")
                    page.work._db(function (tx) { SyncQueue.setRowStatus(tx, item, "status_sync_failed") })
                    wait(0)
                },
                retry: function (page) { page.flushRows() },
                // The entry shows the robot's word at once; its row waits for the next flush.
                rowsWait: true
            }
        }
        var table = []
        for (var path in paths) {
            table.push({ tag: path + ", another program reads", path: paths[path], kind: "read" })
            table.push({ tag: path + ", another program writes", path: paths[path], kind: "write" })
            table.push({ tag: path + ", our own import writes", path: paths[path], kind: "own" })
        }
        return table
    }

    // Stored, or refused with the message and the entries and rows as they
    // were; the second try after the lock stores it.
    function test_writeBesideALock(data) {
        var page = startPage([
            row("Hall", "Maps", robotA.sn, "status_sync_ok"),
            row("x.mp3", "Music", robotA.sn, "status_sync_failed")
        ])
        var state = function () {
            var shown = function (list) {
                return fixture.entries(list).map(function (e) { return e.fileName + ":" + e.status })
            }
            return { finished: shown(page.finishedList), syncing: shown(page.syncingList),
                     rows: fixture.rows().map(function (r) { return r.file_name + ":" + r.status }) }
        }
        var before = state()
        var notice = win.movraMsgBox
        notice.visible = false
        dbLock.hold(fixture.databaseName(), data.kind)
        tryCompare(dbLock, "held", true, 10000)
        data.path.write(page)
        if (data.kind !== "read") {
            tryCompare(notice, "visible", true)
            compare(notice.msgContent, "Unable to save the data")
            compare(state().rows, before.rows)
            if (!data.path.rowsWait)
                compare(state(), before)
            if (data.path.refusedPicker)
                verify(fixture.picker.visible, "picker open for a second try")
            dbLock.release()
            tryCompare(dbLock, "held", false, 10000)
            notice.visible = false
            ;(data.path.retry || data.path.write)(page)
        }
        verify(!notice.visible)
        tryVerify(function () { return JSON.stringify(state().rows) !== JSON.stringify(before.rows) }, 5000, "stored")
    }

    function test_rowChangesAreWrittenBeforeTheApplicationEnds() {
        var page = startPage()
        var statusAtExit = ""
        win.exitApplication = function () {
            statusAtExit = fixture.rows("file_name = 'q.mp3'").map(function (r) { return r.status }).join()
        }
        // Slow answers: the upload is still on its way once the picker has queued the file.
        store.delay = 1000
        fixture.queueFiles([fixture.file("q.mp3", "quit")], [robotA.sn])
        tryCompare(fixture.picker, "visible", false)
        compare(fixture.statusOf(robotA.sn, "Music"), "status_uploading")
        win.quitApplication()
        compare(statusAtExit, "status_uploading")
        store.delay = 0
    }

    function test_closingWithoutActiveItemsClosesAtOnce() {
        var page = startPage([row("Q&A settings", "Talk", robotA.sn, "status_sync_failed")])
        page.initSyncPage()
        page.visible = true
        page.onCloseSyncPage()
        verify(!page.visible)
        verify(!fixture.child("syncCloseConfirm").visible)
        compare(page.syncingList.count, 0)
        compare(fixture.rows().length, 0)
    }

    function test_partialMarkGoesWhenTheCompletedTabIsChosen() {
        var page = startPage()
        page.initSyncPage()
        page.visible = true
        page.hasPartial = true
        verify(fixture.child("partialMark").visible)
        page.showSyncingList = false
        verify(!page.hasPartial)
    }
}
