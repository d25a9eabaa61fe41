import QtQuick 2.12
import QtQuick.LocalStorage 2.0
import QtTest 1.2
import MovraTest 1.0
import "qrc:/ui/common"
import "../common"
import "qrc:/ui/syncpage"
import "qrc:/ui/common/LocalDatabase.js" as LocalDatabase

// The robot picker: which robots it offers, how they are ticked, and the sync
// items and sync_list rows that "Sync" makes, against the real sync page,
// the local database and the local object-storage server. Robot commands go
// to the fixture's recording stand-in.
MainWindowFixture {
    id: mainWindow

    property ListModel greetListModel: ListModel {}
    property ListModel adListModel: ListModel {}
    property var emotionUploadItems: []
    property var emotionUploadFiles: []

    // A silent host's check gives up after a second here.
    ObjectStoreSim { id: store; existsDeadline: 1000 }
    StallMeter { id: stallMeter }

    // Robot replies are the page's tests; here nothing answers.
    QtObject {
        id: messageRouter
        function addRoute(route) {}
        function removeRoute(route) {}
        function expect(id, request) {}
        function forget(id, request) {}
    }

    SyncPage {
        id: page
        picker: box
        // The items' own steps are the page's tests; here only who is started.
        function syncNextItem(sn) { testCase.nextCalls.push(sn) }
    }
    RobotBox { id: box; syncPage: page }

    SignalSpy { id: okSpy; target: box; signalName: "ok" }

    TestCase {
        id: testCase
        name: "RobotBox"
        when: windowShown

        property var nextCalls: []

        function initTestCase() {
            var db = LocalDatabase.openDatabase(LocalStorage, "Movra_picker", "1.0")
            LocalDatabase.createTables(db, "en", "mode_loop_normal", movraApp.createUuid())
            mainWindow.localStorage = db
        }

        function init() {
            box.visible = false
            page.visible = false
            page.syncingList.clear()
            page.finishedList.clear()
            mainWindow.movraMsgBox.visible = false
            mainWindow.calls = []
            nextCalls = []
            okSpy.clear()
            store.delay = 0
            sql("DELETE FROM sync_list")
            sql("DELETE FROM map_node_media")
        }

        function sql(statement, params) {
            var rows = []
            mainWindow.localStorage.transaction(function (tx) {
                var rs = tx.executeSql(statement, params || [])
                for (var i = 0; i < rs.rows.length; ++i)
                    rows.push(rs.rows.item(i))
            })
            return rows
        }

        function robots(list) {
            gRbts.clear()
            list.forEach(function (r) { gRbts.append({ sn: r[0], name: "Robot " + r[0], status: r[1] }) })
        }

        function show(type) {
            box.syncType = type
            box.visible = true
        }

        function tick(sn) {
            for (var i = 0; i < box.robots.count; ++i) {
                if (box.robots.get(i).rbtSN === sn)
                    box.toggleRow(i)
            }
        }

        function entries(list) {
            var result = []
            for (var i = 0; i < list.count; ++i)
                result.push(list.get(i))
            return result
        }

        function connects() {
            return mainWindow.callsNamed("send").filter(function (c) {
                return c.args[1].title === "request_connect_robot"
            }).map(function (c) { return c.args[0] })
        }

        // A file of the given bytes in a fresh folder; returns its path.
        function file(name, text) {
            var folder = movraApp.createUuid()
            verify(movraApp.createDir(movraPathAdm.getDirTempData(), folder))
            var path = movraApp.filePath(movraApp.filePath(movraPathAdm.getDirTempData(), folder), name)
            verify(movraApp.writeFile(path, text))
            return path
        }

        function test_availableRobotsComeFirstAndOthersSayWhy_data() {
            return [
                { tag: "locked", status: "locked", note: "(connected by other device)", lamp: "busy" },
                { tag: "upgrading", status: "upgrading", note: "(upgrading)", lamp: "busy" },
                { tag: "emergency", status: "emergency_stop", note: "(emergency stop)", lamp: "busy" },
                { tag: "chassis", status: "chassis_emergency_stop", note: "(emergency stop)", lamp: "busy" },
                { tag: "e_skin", status: "e_skin", note: "(E-skin)", lamp: "busy" },
                { tag: "offline", status: "offline", note: "(Offline)", lamp: "offline" },
                { tag: "not_bound", status: "not_bound", note: "(Offline)", lamp: "offline" }
            ]
        }

        function test_availableRobotsComeFirstAndOthersSayWhy(data) {
            robots([["A", "unlocked"], ["B", data.status], ["C", "locked_by_you"]])
            show(movraConstant.sync_type_file)
            compare(entries(box.robots).map(function (r) { return r.rbtSN }), ["C", "A", "B"])
            var list = findChild(box, "pickerRobotList")
            tryVerify(function () { return list.itemAtIndex(2) !== null })
            var row = list.itemAtIndex(2)
            compare(findChild(row, "statusNote").text, data.note)
            verify(!findChild(row, "robotCheckBox").visible)
            compare(String(findChild(row, "statusLamp").color), {busy: "#f2994a", offline: "#b8bcc2"}[data.lamp])
            compare(findChild(list.itemAtIndex(0), "statusNote").text, "")
            verify(findChild(list.itemAtIndex(0), "robotCheckBox").visible)
            box.toggleRow(2)
            verify(!box.robots.get(2).rbtChecked)
        }

        function test_selectAllFollowsTheTicks() {
            robots([["A", "unlocked"], ["B", "locked_by_you"]])
            show(movraConstant.sync_type_file)
            var sync = findChild(box, "pickerSync")
            verify(!sync.enabled)
            compare(sync.opacity, 0.7)
            box.toggleRow(0)
            verify(sync.enabled && !box.selectAll)
            box.toggleRow(1)
            verify(box.selectAll)
            box.toggleSelectAll()
            verify(!box.anyChecked && !sync.enabled)
            box.toggleSelectAll()
            verify(box.robots.get(0).rbtChecked && box.robots.get(1).rbtChecked)
        }

        function test_noRobotTellsAndHides() {
            robots([])
            box.maps.append({ mapName: "Hall" })
            show(movraConstant.sync_type_map)
            var message = findChild(box, "pickerEmptyBox")
            verify(message.visible)
            compare(message.msgTitle, "Sync Files")
            compare(message.msgContent, "No robot to sync to ")
            message._close()
            verify(!box.visible)
            compare(box.maps.count, 0)
        }

        function test_hidingResetsModeMapsAndFiles() {
            robots([["A", "unlocked"]])
            box.maps.append({ mapName: "Hall" })
            box.users.append({ id: 1, name: "Ann" })
            box.fileUrls = ["/tmp/a.mp3"]
            show(movraConstant.sync_type_map)
            box.visible = false
            compare(box.syncType, movraConstant.sync_type_null)
            compare(box.maps.count, 0)
            compare(box.fileUrls.length, 0)
            compare(box.users.count, 1)
            box.users.clear()
        }

        function test_syncOpensThePageAndStartsEachRobotInListOrder() {
            robots([["A", "unlocked"], ["B", "locked_by_you"]])
            box.userData = "host data"
            show(movraConstant.sync_type_greet)
            box.toggleSelectAll()
            box.sync()
            compare(okSpy.count, 1)
            compare(okSpy.signalArguments[0][0], "host data")
            verify(page.visible && !box.visible)
            compare(nextCalls, ["B", "A"])
            box.userData = null
        }

        function map(name) {
            return { mapName: name, mapOriginal: file(name + ".map", "0123456789"), mapBmp: file(name + ".bmp", "01234"),
                     mapBeautify: file(name + ".png", "012"), mapJson: file(name + ".json", "{}") }
        }

        function queueMap(record, sns) {
            box.maps.append(record)
            show(movraConstant.sync_type_map)
            sns.forEach(tick)
            box.sync()
        }

        function test_mapItemCountsItsFilesAndDistinctPointMedia() {
            robots([["A", "unlocked"]])
            var record = map("Hall")
            var media = file("intro.mp3", "0123456")
            sql("INSERT INTO map_node_media (mapName, mediaUrl) VALUES (?, ?), (?, ?)",
                ["Hall", media, "Hall", media])
            queueMap(record, ["A"])
            var item = page.syncingList.get(0)
            compare(item.fileType, "Maps")
            compare(item.fileName, "Hall")
            compare(item.fileUrl, record.mapJson)
            compare(item.fileSize, String(10 + 5 + 3 + 7))
            compare(item.status, "status_upload_wait")
            var rows = sql("SELECT * FROM sync_list")
            compare(rows.length, 1)
            compare(rows[0].file_url || "", "")
            compare(connects(), [])
        }

        function test_sameMapTwiceLeavesOneItemAndRow() {
            robots([["A", "unlocked"], ["B", "unlocked"]])
            queueMap(map("Hall"), ["A", "B"])
            sql("UPDATE sync_list SET status = 'status_sync_ok' WHERE rbt_sn = 'A'")
            // Robots are ticked in the picker's order (B, A): A's item stands on top.
            var done = page.syncingList.get(0)
            compare(done.rbtSN, "A")
            page.finishedList.append({ key: done.key, fileName: done.fileName, fileType: done.fileType,
                                       rbtSN: done.rbtSN, status: "status_sync_ok" })
            page.syncingList.remove(0)
            queueMap(map("Hall"), ["A"])
            compare(sql("SELECT * FROM sync_list WHERE rbt_sn = 'A'").length, 1)
            compare(sql("SELECT * FROM sync_list WHERE rbt_sn = 'A'")[0].status, "status_upload_wait")
            compare(page.finishedList.count, 0)
            compare(entries(page.syncingList).map(function (e) { return e.rbtSN }), ["A", "B"])
        }

        function test_greetingReplacesEveryEarlierGreetingOfTheRobot() {
            robots([["A", "unlocked"]])
            sql("INSERT INTO sync_list (file_name, file_type, rbt_sn, status) VALUES (?, ?, ?, ?), (?, ?, ?, ?)",
                ["Begrüßung", "Greets", "A", "status_sync_ok", "Hall", "Maps", "A", "status_sync_ok"])
            page.finishedList.append({ key: "k1", fileName: "Begrüßung", fileType: "Greets", rbtSN: "A" })
            show(movraConstant.sync_type_greet)
            tick("A")
            box.sync()
            compare(page.finishedList.count, 0)
            var rows = sql("SELECT file_name, file_type FROM sync_list ORDER BY file_type")
            compare(rows.map(function (r) { return r.file_type + ":" + r.file_name }),
                    ["Greets:Welcome scheme", "Maps:Hall"])
        }

        function queueUsers(users, sns) {
            box.users.clear()
            users.forEach(function (u) { box.users.append(u) })
            show(movraConstant.sync_type_user)
            sns.forEach(tick)
            box.sync()
        }

        function user(id, note) {
            return { id: id, name: "User " + id, title: "Guide", gender: 1, status: 0, note: note || "", size: 40,
                     face_info: [{ face_url: "http://faces/" + id, face_feature: "f" + id }] }
        }

        // Robots of their own: a request that got no answer is not sent again.
        function test_usersAskEachFreeRobotOnce() {
            robots([["E", "unlocked"], ["F", "unlocked"]])
            queueUsers([user(1), user(2)], ["E", "F"])
            compare(connects().sort(), ["E", "F"])
            compare(page.syncingList.count, 4)
            entries(page.syncingList).forEach(function (item) {
                compare(item.status, "status_sync_wait")
                compare(item.rbtStatus, "unlocked")
            })
        }

        function test_userItemsFollowTheRobotsConnection_data() {
            return [
                { tag: "held", status: "locked_by_you", rbtStatus: "success", item: "status_sync_wait", asks: 0 },
                { tag: "free", status: "unlocked", rbtStatus: "unlocked", item: "status_sync_wait", asks: 1 }
            ]
        }

        function test_userItemsFollowTheRobotsConnection(data) {
            robots([[data.tag, data.status]])
            queueUsers([user(7)], [data.tag])
            compare(page.syncingList.get(0).rbtStatus, data.rbtStatus)
            compare(page.syncingList.get(0).status, data.item)
            compare(connects().length, data.asks)
        }

        function test_userOfARobotThatBecameBusyFailsAtOnce() {
            robots([["A", "unlocked"]])
            show(movraConstant.sync_type_user)
            box.users.clear()
            box.users.append(user(3))
            tick("A")
            box.robots.setProperty(0, "rbtStatus", "locked")
            box.queue()
            compare(page.syncingList.get(0).status, "status_sync_failed")
            compare(sql("SELECT status FROM sync_list")[0].status, "status_sync_failed")
            compare(connects(), [])
        }

        function test_userNoteKeepsItsLineBreakEscaped() {
            robots([["A", "locked_by_you"]])
            queueUsers([user(9, "first\nsecond")], ["A"])
            var text = sql("SELECT file_url FROM sync_list")[0].file_url
            verify(text.indexOf("first\\nsecond") >= 0, text)
            compare(text.indexOf("\n"), -1)
            compare(text, '{"id":"9","name":"User 9","title":"Guide","gender":1,"status":0,'
                    + '"note":"first\\nsecond","size":40,"face_info":[{"face_url":"http://faces/9","face_feature":"f9"}]}')
        }

        function queueFile(path, sns) {
            box.fileUrls = [path]
            show(movraConstant.sync_type_null)
            sns.forEach(tick)
            box.sync()
            // Queued once cloud storage has said which files it holds.
            tryCompare(box, "visible", false, 5000)
        }

        // A storage host that takes the connection and never answers: the
        // window keeps running while the picker waits for it, and once the
        // check's deadline has passed both files are queued for their upload.
        function test_silentStorageHostLeavesTheWindowRunning() {
            robots([["A", "unlocked"]])
            var paths = [file("one.mp3", "one"), file("two.mp4", "two")]
            store.delay = 3600000
            box.fileUrls = paths
            show(movraConstant.sync_type_null)
            tick("A")
            // While storage is asked: what follows its answer is the picker's own work.
            stallMeter.during = function () { return box.checking }
            var asking = stallMeter.timed(function () { box.sync() })
            verify(asking <= 100, "Sync took " + asking + " ms")
            stallMeter.begin()
            verify(box.visible)
            verify(!findChild(box, "pickerSync").enabled)
            compare(page.syncingList.count, 0)
            tryCompare(box, "visible", false, 10000)
            stallMeter.stop()
            store.delay = 0
            // Waiting for the answer on the GUI thread would hold it the whole
            // deadline; what a loaded machine adds (the software rasteriser's and
            // the X server's waits for a CPU) stays well below a quarter of it.
            verify(stallMeter.longest <= store.existsDeadline / 2, "longest GUI stall " + stallMeter.longest + " ms")
            compare(entries(page.syncingList).map(function (e) { return e.fileName + ":" + e.status }),
                    ["two.mp4:status_upload_wait", "one.mp3:status_upload_wait"])
            compare(sql("SELECT status FROM sync_list").length, 2)
            compare(nextCalls, ["A"])
        }

        // Large media (200 MB each here): their cloud keys are made while the
        // window goes on, and the items come in the same order and statuses.
        function test_largeFilesKeepTheWindowGoing() {
            robots([["A", "unlocked"]])
            var folder = movraApp.filePath(movraPathAdm.getDirTempData(), movraApp.createUuid())
            verify(movraApp.createDir(movraPathAdm.getDirTempData(), movraApp.fileName(folder)))
            var paths = ["one.mp4", "two.mp3", "three.png"].map(function (name, i) {
                var path = movraApp.filePath(folder, name)
                verify(mapPackages.sparseFile(path, (200 + i) * 1024 * 1024))
                return path
            })
            box.fileUrls = paths
            show(movraConstant.sync_type_null)
            tick("A")
            stallMeter.during = function () { return box.checking }
            var asking = stallMeter.timed(function () { box.sync() })
            verify(asking <= 100, "Sync took " + asking + " ms")
            stallMeter.begin()
            verify(!findChild(box, "pickerSync").enabled)
            tryCompare(box, "visible", false, 60000)
            stallMeter.stop()
            verify(stallMeter.longest <= stallMeter.boundMs, "longest GUI stall " + stallMeter.longest + " ms")
            compare(entries(page.syncingList).map(function (e) { return e.fileName + ":" + e.status }),
                    ["three.png:status_upload_wait", "two.mp3:status_upload_wait", "one.mp4:status_upload_wait"])
            compare(sql("SELECT remote_file_name FROM sync_list ORDER BY remote_file_name").map(function (r) {
                return r.remote_file_name }), paths.map(function (p) { return movraApp.remoteFileName(p) }).sort())
            verify(movraApp.removeDir(folder))
        }

        function test_fileInCloudAndWaitingIsNotQueuedAgain() {
            robots([["A", "locked_by_you"]])
            var path = file("song.mp3", "la la la")
            store.seedObject(movraApp.remoteFileName(path), "la la la")
            queueFile(path, ["A"])
            compare(page.syncingList.count, 1)
            var item = page.syncingList.get(0)
            compare(item.status, "status_sync_wait")
            compare(item.fileType, "Music")
            compare(item.rbtStatus, "success")
            compare(sql("SELECT remote_file_name FROM sync_list")[0].remote_file_name, movraApp.remoteFileName(path))
            queueFile(path, ["A"])
            compare(page.syncingList.count, 1)
            compare(page.syncingList.get(0).key, item.key)
        }

        function test_fileBeingUploadedForOneRobotFollowsThatUpload() {
            robots([["A", "unlocked"], ["B", "unlocked"]])
            var path = file("clip.mp4", "frames")
            // Slow answers: A's upload is still on its way when B's file is looked up.
            store.delay = 300
            queueFile(path, ["A"])
            compare(page.syncingList.get(0).status, "status_upload_wait")
            page.visible = true
            page.work.syncNextItem("A")
            compare(page.syncingList.get(0).status, "status_uploading")
            queueFile(path, ["B"])
            var item = page.syncingList.get(0)
            compare(item.rbtSN, "B")
            compare(item.status, "status_uploading")
            compare(item.fileSize, "6")
            compare(item.fileType, "Movies")
            // Both leave the upload together; nobody answers their connection here.
            tryVerify(function () {
                return entries(page.syncingList).every(function (e) { return e.status === "status_sync_wait" })
            }, 5000)
            store.delay = 0
        }

        // Another file of the same name is other content: it is not taken for the one uploading.
        function test_sameNameOtherContentIsNotFollowed() {
            robots([["A", "unlocked"], ["B", "unlocked"]])
            queueFile(file("same.png", "first"), ["A"])
            page.visible = true
            page.work.syncNextItem("A")
            queueFile(file("same.png", "second one"), ["B"])
            compare(page.syncingList.get(0).status, "status_upload_wait")
            compare(page.syncingList.get(0).fileSize, "10")
        }

        function test_fileLeftFailedGoesBackToItsUpload() {
            robots([["A", "unlocked"]])
            var path = file("pic.png", "pixels")
            queueFile(path, ["A"])
            page.syncingList.setProperty(0, "status", "status_upload_failed")
            sql("UPDATE sync_list SET status = 'status_upload_failed'")
            queueFile(path, ["A"])
            compare(page.syncingList.count, 1)
            compare(page.syncingList.get(0).status, "status_upload_wait")
            compare(sql("SELECT status FROM sync_list")[0].status, "status_upload_wait")
        }

        function test_talkModeAsksFirst() {
            robots([["A", "unlocked"]])
            show(movraConstant.sync_type_talk)
            verify(findChild(box, "talkNote").visible)
            tick("A")
            box.sync()
            var confirm = findChild(box, "pickerTalkConfirm")
            verify(confirm.visible)
            compare(confirm.warnContent, "The original plan will be covered after synchronization.Continue?")
            confirm._answer(false)
            compare(page.syncingList.count, 0)
            verify(box.visible)
            box.sync()
            confirm._answer(true)
            compare(page.syncingList.count, 1)
            compare(page.syncingList.get(0).fileType, "Talk")
            compare(page.syncingList.get(0).fileName, "Q&A settings")
        }

        function test_greetModeWarnsOfTheReplacement() {
            robots([["A", "unlocked"]])
            show(movraConstant.sync_type_greet)
            var hint = findChild(box, "greetHint")
            verify(hint.visible)
            compare(hint.text, "The previous scheme will be replaced by the new one after sync")
            box.visible = false
            show(movraConstant.sync_type_map)
            verify(!findChild(box, "greetHint").visible)
        }
    }
}
