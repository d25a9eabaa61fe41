import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "../../tests/ui/common"
import "../../tests/ui/syncpage"

// The users page with 1,000, 3,000 and 6,000 users, stored (opening the page)
// and from the robot in pages of 10 as an honest robot sends them, beside 10
// users as the anchor: the longest GUI stall (wall clock: run it on a quiet
// machine), the time until all are shown and the peak memory added. Then the
// faces on disk after loads of 100 users with new ids, each face 8 MiB (the
// bound on one picture), beside one load of 10 users.
// Prints "FIGURE what|value|goal" lines for scripts/run-benchmarks.sh.
TestCase {
    id: bench
    name: "UsersBench"
    when: windowShown

    SyncFixture { id: sync }
    RobotSim { id: robot; sn: "Movra.01.0000000000f5"; name: "Lobby"; company: sync.company }
    ObjectStoreSim { id: store }
    StallMeter { id: stall; clock: "wall" }

    readonly property string faceKey: "faces/bench.jpg"

    function figure(what, value, goal) {
        console.log("FIGURE " + what + "|" + value + "|" + (goal || ""))
    }

    function cleanup() {
        sync.stop()
        tryVerify(function () { return sync.window === null }, 10000)
    }

    function users(count, firstId, faces) {
        var list = []
        for (var i = 0; i < count; ++i) {
            list.push({ id: String(firstId + i), name: "User " + (firstId + i), title: "", gender: 0, status: 3,
                        note: "", size: 0, face_info: faces ? [{ face_url: movraApp.getRemoteUrl(faceKey),
                                                                 face_feature: "f" }] : [] })
        }
        return list
    }

    // The window with the robot chosen and rows stored; the users page not yet shown.
    function start(rows) {
        var win = sync.startSync([{ sn: robot.sn, name: "Lobby" }], "",
                                 [["UPDATE appdata SET movra_sn = ?", [robot.sn]]].concat(rows))
        tryVerify(function () { return robot.online && win.getRobotStatus(robot.sn) === "unlocked" }, 10000)
        tryCompare(win.busyShow, "visible", false, 10000)
        return win
    }

    function content() {
        return sync.child("userContent")
    }

    // Shows count users the given way; {stallMs, ms, memoryMB}.
    function show(way, count) {
        var rows = []
        if (way === "stored") {
            for (var i = 1; i <= count; ++i)
                rows.push(["INSERT INTO rbt_user (sn, key, name, title, gender, status, note, size) "
                           + "VALUES (?, ?, ?, '', 0, 3, '', 0)", [robot.sn, String(i), "User " + i]])
        } else {
            robot.users = users(count, 1, false)
        }
        var win = start(rows)
        if (way !== "stored") {
            win.mainNavBar.doSwitchPage(2)
            tryVerify(function () { return content() !== null }, 10000)
        }
        processMemory.resetPeak()
        var memoryBefore = processMemory.residentMiB()
        stall.begin()
        var started = Date.now()
        if (way === "stored")
            win.mainNavBar.doSwitchPage(2)
        else
            mouseClick(sync.find(content(), "noUsersLoad"))
        tryVerify(function () {
            return content() !== null && content().userList.count === count && !win.busyShow.visible
        }, 300000)
        var ms = Date.now() - started
        waitForItemPolished(sync.find(content(), "userGrid"))
        var ticks = stall.ticks
        tryVerify(function () { return stall.ticks > ticks + 2 }, 5000, "ticking")
        stall.stop()
        var result = { stallMs: stall.longest, ms: ms,
                       memoryMB: Math.max(0, processMemory.peakMiB() - memoryBefore) * 1.048576 }
        cleanup()
        return result
    }

    function test_1_users_data() {
        return [
            { tag: "stored, opening the page", way: "stored" },
            { tag: "from the robot, pages of 10", way: "robot" }
        ]
    }

    function test_1_users(data) {
        var times = {}
        ;[10, 1000, 3000, 6000].forEach(function (count) {
            var shown = bench.show(data.way, count)
            var what = "users page, " + count.toLocaleString(Qt.locale("en_US"), "f", 0) + " " + data.tag
                    + (count === 10 ? " (anchor)" : "")
            figure(what + ": longest GUI stall", Math.round(shown.stallMs) + " ms",
                   count > 10 && count <= 3000 ? "<= 100 ms" : "")
            figure(what + ": time until shown", shown.ms + " ms")
            figure(what + ": memory added", "+" + shown.memoryMB.toFixed(0) + " MB")
            times[count] = shown.ms
        })
        figure("users page, " + data.tag + ": time for 6,000 over 3,000", (times[6000] / times[3000]).toFixed(2),
               "<= 2.2 (about twice)")
    }

    // The names of the face files in the temporary folder.
    function faceFiles() {
        return mapPackages.snapshot(movraPathAdm.getDirTempData()).map(function (line) { return line.split(" ")[0] })
            .filter(function (name) { return /^user_head_[0-9A-F]{32}$/.test(name) })
    }

    // Loads count users with faces, ids from firstId; returns once their
    // faces are stored (or refused) and no other face is left.
    function loadFaces(count, firstId) {
        robot.users = users(count, firstId, true)
        var names = {}
        for (var id = firstId; id < firstId + count; ++id)
            names[content()._localHead(String(id), 0).split("/").pop()] = true
        mouseClick(sync.find(content(), content().userList.count > 0 ? "loadButton" : "noUsersLoad"))
        tryVerify(function () { return content().userList.count === count && !sync.window.busyShow.visible }, 60000)
        tryVerify(function () { return !content().iconsDownloading() }, 600000, "faces stored")
        tryVerify(function () { return faceFiles().every(function (name) { return names[name] }) }, 60000,
                  "unlisted faces gone")
    }

    // "M MB in N files".
    function facesOnDisk() {
        var files = faceFiles()
        var bytes = 0
        files.forEach(function (name) { bytes += movraApp.fileSize(movraApp.filePath(movraPathAdm.getDirTempData(), name)) })
        return (bytes / 1e6).toFixed(0) + " MB in " + files.length + " files"
    }

    function test_2_faces() {
        var face = movraApp.filePath(movraPathAdm.getDirTempData(), "benchFace.jpg")
        verify(mapPackages.sparseFile(face, 8 * 1024 * 1024))
        store.seedFile(faceKey, face)
        movraApp.removeFile(face)
        var win = start([])
        win.mainNavBar.doSwitchPage(2)
        tryVerify(function () { return content() !== null }, 10000)
        loadFaces(10, 1)
        figure("faces on disk after one load of 10 users, 8 MiB each (anchor)", facesOnDisk())
        var started = Date.now()
        for (var load = 1; load <= 3; ++load) {
            loadFaces(100, 1000 * load)
            figure("faces on disk after load " + load + " of 100 users with new ids, 8 MiB each", facesOnDisk(),
                   "<= 268 MB (256 MiB)")
        }
        figure("faces, three loads of 100 users: time", (Date.now() - started) + " ms")
    }
}
