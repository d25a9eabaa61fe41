import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "../../tests/ui/common"
import "../../tests/ui/syncpage"
import "../../tests/ui/mappage"

// Outside data that used to hold the window: a database another program has
// locked (saving a user, opening the users page), a storage host that takes
// the connection and never answers (two files queued), a raw map of 100 MB
// (Save, Export), a display image of 4000 x 3000 (opening the map view, beside
// an 80 x 60 one as the anchor), one of 16384 x 16384 (import, open and zoom,
// beside 4000 x 3000) and three media files of 200 MB queued for sync. Each case prints one row of the "hostile
// outside data" table: the longest stall of the GUI thread in wall time (the
// waits are what the rows are about: run it on a quiet machine), and the
// peak memory the case added.
// Run by scripts/run-benchmarks.sh through the Qt Quick test runner.
TestCase {
    id: bench
    name: "GuiStallBench"
    when: windowShown

    SyncFixture { id: sync }
    MapPageFixture { id: maps }
    RobotSim { id: robot; sn: "Movra.01.0000000000f1"; name: "Lobby"; company: sync.company }
    ObjectStoreSim { id: store }
    DatabaseLock { id: dbLock }
    StallMeter { id: stall; clock: "wall" }

    property double _memoryBefore: 0

    function row(what, stallMs, memoryMiB) {
        console.log("ROW hostile outside data | " + what + " | GUI stall " + Math.round(stallMs)
                    + " ms (goal <= 100) | round trip - ms (goal <= 50) | memory +" + memoryMiB.toFixed(1)
                    + " MB (goal <= 150)")
    }

    function begin() {
        processMemory.resetPeak()
        _memoryBefore = processMemory.residentMiB()
        stall.begin()
    }

    // Ends the case once done() holds (or after limitMs), with one tick after it.
    function end(what, done, limitMs) {
        var ended = true
        try {
            tryVerify(done, limitMs, what)
        } catch (e) {
            ended = false
        }
        var ticks = stall.ticks
        tryVerify(function () { return stall.ticks > ticks }, 5000, "ticking")
        stall.stop()
        row(what + (ended ? "" : " (not ended within " + limitMs / 1000 + " s)"), stall.longest,
            Math.max(0, processMemory.peakMiB() - _memoryBefore) * 1.048576)
    }

    function cleanup() {
        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
        store.delay = 0
        sync.stop()
        maps.stop()
        tryVerify(function () { return sync.window === null && maps.window === null }, 10000)
    }

    function lockDatabase() {
        dbLock.hold(sync.databaseName())
        tryCompare(dbLock, "held", true, 10000)
    }

    function usersPage(rows) {
        var win = sync.startSync([{ sn: robot.sn, name: "Lobby" }], "",
                                 [["UPDATE appdata SET movra_sn = ?", [robot.sn]]].concat(rows || []))
        tryVerify(function () { return robot.online && win.getRobotStatus(robot.sn) === "unlocked" }, 10000)
        tryCompare(win.busyShow, "visible", false, 10000)
        return win
    }

    function find(item, name) {
        return sync.find(item, name)
    }

    function test_1_lockedDatabaseSave() {
        robot.users = [{ id: "1", name: "Ann", title: "", gender: 0, status: 3, note: "", size: 0, face_info: [] }]
        var win = usersPage([["INSERT INTO rbt_user (sn, key, name, title, gender, status, note, size) "
                              + "VALUES (?, '1', 'Ann', '', 0, 3, '', 0)", [robot.sn]]])
        win.mainNavBar.doSwitchPage(2)
        var content = null
        tryVerify(function () { content = sync.child("userContent"); return content && content.userList.count === 1 })
        content.showEditor("1")
        find(content, "nameField").text = "Anna"
        lockDatabase()
        begin()
        mouseClick(find(content, "saveUser"))
        end("locked database, saving a user", function () { return !win.busyShow.visible && win.movraMsgBox.visible },
            30000)
    }

    function openUsers(locked, label) {
        var win = usersPage([["INSERT INTO rbt_user (sn, key, name, title, gender, status, note, size) "
                              + "VALUES (?, '1', 'Ann', '', 0, 3, '', 0)", [robot.sn]]])
        if (locked)
            lockDatabase()
        begin()
        win.mainNavBar.doSwitchPage(2)
        end(label, function () {
            var content = sync.child("userContent")
            return content !== null && (locked ? win.movraMsgBox.visible : content.userList.count === 1)
        }, 30000)
    }

    function test_2_lockedDatabaseOpen() {
        openUsers(false, "users page, opening (anchor)")
        cleanup()
        openUsers(true, "locked database, opening the users page")
    }

    function test_3_silentStorageHost() {
        var win = usersPage([])
        var files = [sync.file("one.mp3", "one"), sync.file("two.mp4", "two")]
        store.delay = 3600000
        var picker = sync.picker
        begin()
        picker.fileUrls = files
        picker.syncType = 0
        picker.visible = true
        for (var i = 0; i < picker.robots.count; ++i)
            picker.toggleRow(i)
        picker.queue()
        end("silent storage host, two files queued", function () { return !picker.visible }, 120000)
    }

    function test_4_largeRawMapSave() {
        var page = maps.startPage()
        tryCompare(maps.window.busyShow, "visible", false, 10000)
        var url = maps.packageUrl("largeRaw", 61)
        page.openImportBox(url)
        begin()
        page.saveImport("raw", url)
        end("raw map of 100 MB, Save", function () { var r = maps.record("raw"); return r && r.status === "status_upload_ok" },
            120000)
    }

    function openView(kind, seed, name, label) {
        var page = maps.page
        var url = maps.packageUrl(kind, seed)
        page.openImportBox(url)
        page.saveImport(name, url)
        tryVerify(function () { var r = maps.record(name); return r && r.status === "status_upload_ok" }, 120000)
        begin()
        page.openEditor(name)
        end(label, function () {
            var editor = page.gMapViewPage.item
            return editor && editor.mapView.mapImage.status === Image.Ready
        }, 60000)
        page.gMapViewPage.item.onWindowClosing()
    }

    function test_5_mapViewOpen() {
        maps.startPage()
        tryCompare(maps.window.busyShow, "visible", false, 10000)
        openView("plain", 71, "small", "map view of 80 x 60, opening (anchor)")
        openView("largeBeautify", 72, "large", "map view of 4000 x 3000, opening")
    }

    // Save, the import's drawing, the view opened and zoomed in to the full:
    // the longest GUI stall of each step, the memory added and the time it
    // all took.
    function importOpenZoom(kind, seed, name, what) {
        var page = maps.page
        var url = maps.packageUrl(kind, seed)
        page.openImportBox(url)
        var stalls = []
        // The longest stall since the last step; the meter runs on.
        function step() {
            stalls.push(Math.round(stall.longest))
            stall.longest = 0
        }
        begin()
        var start = Date.now()
        page.saveImport(name, url)
        tryVerify(function () { var r = maps.record(name); return r && r.status === "status_upload_ok" }, 120000)
        step()
        page.openEditor(name)
        var editor = page.gMapViewPage.item
        // The new window's first frame (what every window costs, the
        // smallest map's too), then the picture shown.
        waitForRendering(editor.mapView, 30000)
        step()
        tryCompare(editor.mapView.mapImage, "status", Image.Ready, 120000)
        waitForRendering(editor.mapView, 30000)
        step()
        while (editor.scaleValue < editor.scaleMax) {
            editor.mapView.zoom(10)
            waitForRendering(editor.mapView, 30000)
        }
        var time = Date.now() - start
        var ticks = stall.ticks
        tryVerify(function () { return stall.ticks > ticks }, 5000, "ticking")
        stall.stop()
        step()
        console.log("ROW hostile outside data | " + what + " | GUI stall " + Math.max.apply(null, stalls)
                    + " ms (goal <= 100; import " + stalls[0] + ", window " + stalls[1] + ", picture " + stalls[2]
                    + ", zoom " + stalls[3] + ") | time " + time + " ms | memory +"
                    + (Math.max(0, processMemory.peakMiB() - _memoryBefore) * 1.048576).toFixed(1)
                    + " MB (goal <= 300)")
        editor.onWindowClosing()
    }

    function test_8_largestMapView() {
        maps.startPage()
        tryCompare(maps.window.busyShow, "visible", false, 10000)
        importOpenZoom("largeBeautify", 73, "large", "map of 4000 x 3000: import, open, zoom (anchor)")
        importOpenZoom("largestBeautify", 74, "largest", "map of 16384 x 16384: import, open, zoom")
    }

    function test_6_largeMediaQueued() {
        usersPage([])
        var folder = movraApp.filePath(movraPathAdm.getDirTempData(), "benchMedia")
        verify(movraApp.createDir(movraPathAdm.getDirTempData(), "benchMedia"))
        var files = ["one.mp4", "two.mp3", "three.png"].map(function (name, i) {
            var path = movraApp.filePath(folder, name)
            verify(mapPackages.sparseFile(path, (200 + i) * 1024 * 1024))
            return path
        })
        var picker = sync.picker
        begin()
        picker.fileUrls = files
        picker.syncType = 0
        picker.visible = true
        for (var i = 0; i < picker.robots.count; ++i)
            picker.toggleRow(i)
        picker.queue()
        end("three media files of 200 MB queued", function () { return !picker.visible }, 120000)
        movraApp.removeDir(folder)
    }

    function test_7_largeRawMapExport() {
        var page = maps.startPage()
        tryCompare(maps.window.busyShow, "visible", false, 10000)
        var url = maps.packageUrl("largeRaw", 62)
        page.openImportBox(url)
        page.saveImport("raw", url)
        tryVerify(function () { var r = maps.record("raw"); return r && r.status === "status_upload_ok" }, 120000)
        var folder = movraApp.filePath(movraPathAdm.getDirTempData(), "benchExport")
        movraApp.removeDir(folder)
        verify(movraApp.createDir(movraPathAdm.getDirTempData(), "benchExport"))
        mapPackages.answerFolderChooser(folder)
        begin()
        page.chooseExport("raw")
        end("raw map of 100 MB, Export", function () {
            return maps.window.toastBox.text === "Export map successfully." }, 120000)
        movraApp.removeDir(folder)
    }
}
