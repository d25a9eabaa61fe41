import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "../robotpage"
import "../common"

// The Dance, Music and Video lists of central control against simulated
// robots that fetch from the local object store: what every robot shares,
// what only some hold, and pushing those files to every controlled robot
// through the sync page's items.
TestCase {
    id: testCase
    name: "CentralCtrlLists"
    when: windowShown

    RobotPageFixture { id: fixture }
    DatabaseLock { id: dbLock }
    // A silent host's check gives up after a second here.
    ObjectStoreSim { id: store; existsDeadline: 1000 }
    StallMeter { id: stallMeter }

    RobotSim { id: robotA; sn: "Movra.01.00000000d0a1"; name: "Hall"; company: fixture.company; fetchFiles: true }
    RobotSim { id: robotB; sn: "Movra.01.00000000d0b1"; name: "Door"; company: fixture.company; fetchFiles: true }
    RobotSim { id: robotC; sn: "Movra.01.00000000d0c1"; name: "Stair"; company: fixture.company; fetchFiles: true }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // The sync page's items as they were put in: a robot that holds the
    // file already may have finished its item before a test looks.
    Component {
        id: itemRecorder
        Connections {
            property var inserted: []
            function onRowsInserted(parent, first, last) {
                for (var i = first; i <= last; ++i)
                    inserted.push(JSON.parse(JSON.stringify(target.get(i))))
            }
        }
    }

    readonly property var robots: [robotA, robotB, robotC]
    readonly property var kinds: [{ kind: "music", suffix: ".mp3", type: "Music", noData: "No Music Data" },
                                  { kind: "video", suffix: ".mp4", type: "Movies", noData: "No Video Data" }]
    property var win: null
    property var page: null

    function init() {
        store.delay = 0
        robots.forEach(function (robot) {
            robot.failures = {}
            robot.silentCommands = []
            robot.legacyMediaLists = false
            robot.music = []
            robot.videos = []
            robot.mediaFiles = {}
            robot.lockedBy = ""
            if (!robot.online)
                robot.goOnline()
        })
        tryVerify(function () { return robots.every(function (robot) { return robot.online }) }, 5000)
        win = fixture.startWith(robots.map(function (robot) { return { sn: robot.sn, name: robot.name } }))
        tryVerify(function () {
            return robots.every(function (robot) { return win.getRobotStatus(robot.sn) === "unlocked" })
        }, 5000, "every robot free")
        win.onSwitchPage(4)
        page = win.ctrlCtrlLoader.item
    }

    // The transfer service outlives the windows: no robot keeps a command flag.
    function cleanup() {
        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
        robots.forEach(function (robot) { transferFile.setSyncStatus(robot.sn, false) })
        fixture.stop()
        tryCompare(fixture, "window", null)
        agoraRtcEngine.leaveChannel()
    }

    function spy(target, signalName) {
        return spyComponent.createObject(testCase, { target: target, signalName: signalName })
    }

    // The robot holds these files of a kind; files: name -> {size, url}.
    function hold(robot, kind, names, files) {
        robot[kind === "music" ? "music" : "videos"] = names
        robot.mediaFiles = files || {}
    }

    // Puts the robots under central control and waits until they answer it.
    function add(added) {
        page.addRobots(added.map(function (robot) {
            return { rbtSN: robot.sn, rbtName: robot.name, rbtStatus: "unlocked" }
        }))
        tryVerify(function () {
            return added.every(function (robot) { return page.tileOf(robot.sn).connedted })
        }, 5000, "robots connected")
    }

    function showTab(kind) {
        mouseClick(fixture.find(page, kind + "Tab"))
    }

    function sharedEntry(name) {
        return fixture.find(page, "entry_" + name)
    }

    function privateEntry(name) {
        return fixture.find(page, "privateEntry_" + name)
    }

    function pushButton(name) {
        var entry = privateEntry(name)
        return entry ? fixture.find(entry, "pushButton") : null
    }

    function privateRow(name, kind) {
        var model = fixture.find(page, "privateList").model
        for (var i = 0; i < model.count; ++i) {
            if (model.get(i)[kind] === name)
                return model.get(i)
        }
        return null
    }

    function recordItems() {
        return itemRecorder.createObject(testCase, { target: win.syncPage.syncingList })
    }

    function items(name) {
        var found = []
        var list = win.syncPage.syncingList
        for (var i = 0; i < list.count; ++i) {
            if (list.get(i).fileName === name)
                found.push(list.get(i))
        }
        return found
    }

    function rows(name, sn) {
        return fixture.query("SELECT * FROM sync_list WHERE file_name = ? AND rbt_sn = ?", [name, sn])
    }

    function heard(robotSpy, key) {
        var n = 0
        for (var i = 0; i < robotSpy.count; ++i) {
            if (robotSpy.signalArguments[i][1] === key)
                ++n
        }
        return n
    }

    function test_sharedAndPrivateLists_data() {
        var table = []
        kinds.forEach(function (k) {
            table.push({ tag: k.kind + " with an address", k: k, legacy: false, url: "http://cdn.test/KEY" + k.suffix,
                         offered: true })
            table.push({ tag: k.kind + " without an address", k: k, legacy: false, url: "", offered: false })
            table.push({ tag: k.kind + " names only", k: k, legacy: true, url: "", offered: true })
        })
        return table
    }

    // A holds x and y, B holds y: y is shared, x private, offered for a push
    // when A said where it lies or listed names only.
    function test_sharedAndPrivateLists(data) {
        var x = "x" + data.k.suffix
        var y = "y" + data.k.suffix
        var files = {}
        files[x] = { size: 5000, url: data.url }
        hold(robotA, data.k.kind, [x, y], files)
        hold(robotB, data.k.kind, [y])
        robotA.legacyMediaLists = data.legacy
        robotB.legacyMediaLists = data.legacy
        add([robotA, robotB])

        showTab(data.k.kind)
        verify(win.busyShow.running)
        compare(win.busyShow.tips, "Loading the " + data.k.kind + " list")
        tryVerify(function () { return sharedEntry(y) !== null }, 5000, "shared y")
        verify(!win.busyShow.running)
        compare(sharedEntry(x), null)
        compare(privateEntry(y), null)
        compare(fixture.find(page, "privateHeading").text, data.k.kind === "music" ? "Private music" : "Private video")
        compare(privateEntry(x) !== null, data.offered)
        if (data.offered) {
            verify(pushButton(x) !== null)
            var row = privateRow(x, data.k.kind)
            compare([row.sn, row.size, row.url], [robotA.sn, 5000, data.url])
        }
        var own = data.k.kind === "music" ? "musicList" : "videoList"
        compare(page.tileOf(robotB.sn)[own].map(function (entry) { return entry.name }), [y])
        compare(page.tileOf(robotA.sn)[own].map(function (entry) { return entry.name }), [x, y])
    }

    // A later list changes only the rows it concerns: the row under the
    // operator's pointer stays the same row.
    function test_aListThatArrivesKeepsTheOtherRows() {
        hold(robotA, "music", ["x.mp3", "y.mp3"])
        hold(robotB, "music", ["y.mp3"])
        robotA.legacyMediaLists = true
        robotB.legacyMediaLists = true
        add([robotA, robotB])
        robotB.replyDelay = 500
        showTab("music")
        tryVerify(function () { return privateEntry("y.mp3") !== null }, 5000, "A's list alone")
        var row = privateEntry("x.mp3")
        tryVerify(function () { return sharedEntry("y.mp3") !== null }, 5000, "B's list")
        compare(privateEntry("x.mp3"), row)
        compare(privateEntry("y.mp3"), null)
    }

    function test_loadingNoticeEndsWithoutASharedList() {
        page.timeouts.list = 300
        hold(robotA, "music", ["x.mp3"])
        robotA.legacyMediaLists = true
        add([robotA, robotB])
        showTab("music")
        tryVerify(function () { return privateEntry("x.mp3") !== null }, 5000)
        verify(win.busyShow.running)
        tryCompare(win.busyShow, "running", false, 5000)
    }

    // A holds x, B does not; x is in cloud storage under its key (made up
    // unless given).
    function offerPrivate(k, legacy, givenKey) {
        var x = "x" + k.suffix
        var key = givenKey || (legacy ? movraApp.md5(x).toUpperCase() + k.suffix : movraApp.createUuid() + k.suffix)
        store.seedObject(key, "0123456789".repeat(300))
        var files = {}
        files[x] = { size: 3000, url: legacy ? "" : movraApp.getRemoteUrl(key) }
        hold(robotA, k.kind, [x, "y" + k.suffix], files)
        hold(robotB, k.kind, ["y" + k.suffix])
        robotA.legacyMediaLists = legacy
        robotB.legacyMediaLists = legacy
        add([robotA, robotB])
        showTab(k.kind)
        tryVerify(function () { return pushButton(x) !== null && sharedEntry("y" + k.suffix) !== null }, 5000,
                  "both lists in")
        return { name: x, key: key }
    }

    function test_pushingAPrivateFileSharesIt_data() {
        var table = []
        kinds.forEach(function (k) {
            table.push({ tag: k.kind + " with an address", k: k, legacy: false })
            table.push({ tag: k.kind + " names only", k: k, legacy: true })
        })
        return table
    }

    // Every controlled robot gets an item, A included; x is shared once B
    // has fetched it. Rows of other files and robots stay.
    function test_pushingAPrivateFileSharesIt(data) {
        var file = offerPrivate(data.k, data.legacy)
        var others = [["x" + data.k.suffix, robotA.sn, "status_sync_ok"], ["x" + data.k.suffix, robotC.sn, "status_sync_ok"],
                      ["z" + data.k.suffix, robotA.sn, "status_sync_failed"]]
        fixture.run(others.map(function (row) {
            return ["INSERT INTO sync_list (file_name, remote_file_name, file_type, file_url, rbt_sn, rbt_name, "
                    + "file_size, sync_time, status) VALUES (?, 'OLD', ?, ?, ?, 'old', '1', '', ?)",
                    [row[0], data.k.type, row[0], row[1], row[2]]]
        }))
        var transports = spy(robotB, "commandHeard")
        var recorder = recordItems()

        mouseClick(pushButton(file.name))

        // Once cloud storage has answered.
        tryVerify(function () { return recorder.inserted.length === 2 }, 5000, "push under way")
        var queued = recorder.inserted
        compare(queued.map(function (item) { return item.rbtSN }).sort(), [robotA.sn, robotB.sn].sort())
        queued.forEach(function (item) {
            compare([item.fileType, item.fileUrl, item.fileSize, item.status, item.rbtStatus],
                    [data.k.type, file.name, "3000", "status_sync_wait", "status_sync_wait"])
        })
        tryVerify(function () { return sharedEntry(file.name) !== null }, 8000, "x shared")
        compare(privateEntry(file.name), null)
        compare(robotB.fetched[movraApp.getRemoteUrl(file.key)], 3000)
        var sent = transports.signalArguments.filter(function (args) { return args[1] === "request_transport" })
        compare(sent.length, 1)
        compare(sent[0][2].file_list, [{ file_type: data.k.type, file_name: file.name,
                                         file_url: movraApp.getRemoteUrl(file.key) }])
        compare(page.tileOf(robotB.sn)[data.k.kind === "music" ? "musicList" : "videoList"]
                .map(function (entry) { return entry.name }), ["y" + data.k.suffix, file.name])
        tryVerify(function () {
            return [robotA.sn, robotB.sn].every(function (sn) {
                var own = rows(file.name, sn)
                return own.length === 1 && own[0].status === "status_sync_ok" && own[0].remote_file_name === file.key
                        && own[0].file_url === file.name && own[0].file_size === "3000"
            })
        }, 5000, "one finished row per robot")
        compare(rows(file.name, robotC.sn).map(function (r) { return r.remote_file_name }), ["OLD"])
        compare(rows("z" + data.k.suffix, robotA.sn).map(function (r) { return r.status }), ["status_sync_failed"])
    }

    // A robot that cannot fetch the file leaves it private; the push has
    // ended all the same.
    function test_failedPushStopsTheSpinnerAndKeepsTheFilePrivate() {
        var file = offerPrivate(kinds[0], false)
        robotB.failures = { request_transport: "fail_download" }
        mouseClick(pushButton(file.name))
        tryVerify(function () {
            return items(file.name).some(function (item) { return item.status === "status_sync_failed" })
        }, 5000, "B failed")
        tryVerify(function () { return pushButton(file.name) !== null && !pushButton(file.name).spinning }, 5000)
        compare(sharedEntry(file.name), null)
    }

    function test_pushRefusedWithoutTheFileInTheCloud_data() {
        var table = []
        kinds.forEach(function (k) {
            var x = "x" + k.suffix
            table.push({ tag: k.kind + " expired", kind: k.kind,
                         entry: { sn: robotA.sn, name: x, size: 10, url: movraApp.getRemoteUrl("GONE" + k.suffix),
                                  oldList: false },
                         text: x + " has expired. Please re-sync." })
            table.push({ tag: k.kind + " names only, expired", kind: k.kind,
                         entry: { sn: robotA.sn, name: x, size: 10, url: "", oldList: true },
                         text: x + " has expired. Please re-sync." })
            table.push({ tag: k.kind + " without an address", kind: k.kind,
                         entry: { sn: robotA.sn, name: x, size: 10, url: "", oldList: false }, text: k.noData })
        })
        return table
    }

    function test_pushRefusedWithoutTheFileInTheCloud(data) {
        add([robotA, robotB])
        var spies = robots.map(function (robot) { return spy(robot, "commandReceived") })
        page.pushPrivate(data.kind, data.entry)
        tryCompare(win.movraMsgBox, "visible", true, 5000)
        compare([win.movraMsgBox.msgTitle, win.movraMsgBox.msgContent], ["Sync files", data.text])
        compare(win.syncPage.syncingList.count, 0)
        compare(fixture.query("SELECT * FROM sync_list").length, 0)
        // A command the page would have sent arrives before this one's answer.
        var probe = spy(robotA, "commandReceived")
        page.resetAll()
        probe.wait(3000)
        spies.forEach(function (h) { compare(heard(h, "request_transport"), 0) })
    }

    // A storage host that never answers keeps the window running; past the
    // check's deadline the file counts as expired, and once the host answers
    // again a second push goes out.
    function test_silentStorageHostLeavesTheWindowRunning() {
        var file = offerPrivate(kinds[0], false)
        store.delay = 3600000
        var asking = stallMeter.timed(function () { mouseClick(pushButton(file.name)) })
        verify(asking <= 100, "asking took " + asking + " ms")
        stallMeter.begin()
        var message = win.movraMsgBox
        verify(!message.visible)
        tryCompare(message, "visible", true, 10000)
        stallMeter.stop()
        store.delay = 0
        verify(stallMeter.longest <= store.existsDeadline / 2, "longest GUI stall " + stallMeter.longest + " ms")
        compare([message.msgTitle, message.msgContent], ["Sync files", file.name + " has expired. Please re-sync."])
        compare(items(file.name).length, 0)
        message._close()
        var recorder = recordItems()
        mouseClick(pushButton(file.name))
        tryVerify(function () { return recorder.inserted.length === 2 }, 5000, "pushed on the second try")
        tryVerify(function () { return sharedEntry(file.name) !== null }, 8000, "x shared")
    }

    function test_pushBesideALock_data() {
        return [{ tag: "another program reads", kind: "read" }, { tag: "another program writes", kind: "write" },
                { tag: "our own import writes", kind: "own" }]
    }

    // A push the store refuses says so and queues nothing, lists or rows;
    // the second push after the lock goes out.
    function test_pushBesideALock(data) {
        var file = offerPrivate(kinds[0], false)
        var message = win.movraMsgBox
        dbLock.hold(fixture.databaseName(), data.kind)
        tryCompare(dbLock, "held", true, 10000)
        mouseClick(pushButton(file.name))
        if (data.kind !== "read") {
            tryCompare(message, "visible", true, 10000)
            compare(message.msgContent, "Unable to save the data")
            compare(items(file.name).length, 0)
            compare(fixture.query("SELECT * FROM sync_list").length, 0)
            dbLock.release()
            tryCompare(dbLock, "held", false, 10000)
            message._close()
            mouseClick(pushButton(file.name))
        }
        tryVerify(function () { return rows(file.name, robotA.sn).length + rows(file.name, robotB.sn).length === 2 },
                  8000, "pushed")
        verify(!message.visible)
    }

    // While the push runs its button shows the sync page; a robot's item
    // still fetching the file is neither replaced nor doubled.
    function test_secondPushWhileRunningShowsTheSyncPage() {
        var file = offerPrivate(kinds[0], false)
        robotB.silentCommands = ["request_transport"]
        var transports = spy(robotB, "commandReceived")
        mouseClick(pushButton(file.name))
        tryVerify(function () { return rows(file.name, robotA.sn).some(function (r) { return r.status === "status_sync_ok" }) },
                  8000, "A done")
        var waiting = items(file.name).filter(function (item) { return item.rbtSN === robotB.sn })
        compare(waiting.length, 1)
        verify(pushButton(file.name).spinning)
        win.syncPage.visible = false

        mouseClick(pushButton(file.name))

        tryCompare(win.syncPage, "visible", true, 5000)
        compare(items(file.name).filter(function (item) { return item.rbtSN === robotB.sn })
                .map(function (item) { return item.key }), [waiting[0].key])
        compare(heard(transports, "request_transport"), 1)
    }

    // An item of the file that the sync page itself runs for B stays as it
    // is, row included; only A gets a new one.
    function test_pushKeepsAnItemInProgress() {
        var folder = movraApp.filePath(movraPathAdm.getDirTempData(), movraApp.createUuid())
        movraApp.createDir(movraPathAdm.getDirTempData(), movraApp.fileName(folder))
        var local = movraApp.filePath(folder, "x.mp3")
        movraApp.writeFile(local, "0123456789".repeat(300))
        var file = offerPrivate(kinds[0], false, movraApp.remoteFileName(local))
        robotB.silentCommands = ["request_transport"]
        var transports = spy(robotB, "commandReceived")
        var picker = win.rbtsBox
        picker.fileUrls = [local]
        picker.visible = true
        for (var i = 0; i < picker.robots.count; ++i) {
            if (picker.robots.get(i).rbtSN === robotB.sn)
                picker.toggleRow(i)
        }
        picker.queue()
        tryVerify(function () { return heard(transports, "request_transport") === 1 }, 5000, "B fetching")
        var running = items(file.name)
        compare(running.length, 1)
        compare(running[0].status, "status_syncing")
        // The picker showed the sync page over central control.
        win.syncPage.visible = false
        var recorder = recordItems()

        mouseClick(pushButton(file.name))

        tryVerify(function () { return recorder.inserted.length > 0 }, 5000, "A's item")
        compare(recorder.inserted.map(function (item) { return item.rbtSN }), [robotA.sn])
        compare(items(file.name).filter(function (item) { return item.rbtSN === robotB.sn })
                .map(function (item) { return item.key }), [running[0].key])
        tryVerify(function () { return rows(file.name, robotA.sn).some(function (r) { return r.status === "status_sync_ok" }) },
                  5000, "A done")
        compare(rows(file.name, robotB.sn).map(function (r) { return r.status }), ["status_syncing"])
        compare(heard(transports, "request_transport"), 1)
        tryVerify(function () { return pushButton(file.name) !== null && !pushButton(file.name).spinning }, 5000)
    }
}
