import QtQuick 2.12
import MovraTest 1.0
import "../../tests/ui/syncpage"

// Drives movra-bench-sync: robots online, the root window logged in, nine
// kinds of content queued for every robot through the picker, then waits
// until every item has ended and prints the figures (benchReport).
Item {
    id: bench

    readonly property int chunk: 262144
    readonly property int limitMs: 600000
    property var robots: []
    property var win: null
    property double queueStarted: 0
    property double queuedAt: 0
    // Bytes of every distinct file that goes up, besides the packages.
    property var uploadSizes: []
    property int packages: 0
    property double longestStall: 0
    property double lastTick: 0
    property string phase: "robots"

    SyncFixture { id: fixture }
    ObjectStoreSim { id: store }
    RestSim { id: rest }

    Instantiator {
        model: benchRobots
        delegate: RobotSim {
            sn: "Movra.01." + ("000000000000" + (index + 1).toString(16)).slice(-12)
            company: fixture.company
            fetchFiles: true
            replyDelay: benchReplyDelay
        }
        onObjectAdded: bench.robots.push(object)
    }

    function sns() {
        return robots.map(function (robot) { return robot.sn })
    }

    // A file of `kilobytes` KiB in the fixture's folder; its size is noted for the uploads.
    function content(name, kilobytes, seed) {
        var path = fixture.file(name, fixture.bytes(1024, seed).repeat(kilobytes))
        uploadSizes.push(kilobytes * 1024)
        return path
    }

    function start() {
        win = fixture.startSync(robots.map(function (robot) { return { sn: robot.sn, name: robot.sn } }), rest.baseUrl)
        // The product's waits, not the tests' short ones.
        var page = win.syncPage
        page.connectWait = 60000
        page.connectReplyWait = 10000
        page.commandWait = 60000
        page.chargeWait = 10000
        phase = "login"
    }

    function prepareContent() {
        var original = content("hall.map", 512, 1)
        var marks = fixture.file(movraApp.fileContentMd5(original) + ".json", JSON.stringify({ points: [
            { point_name: "Dock", point_type: "charge_position", map_x: 1, map_y: 2, theta: 0 }] }))
        uploadSizes.push(Number(movraApp.fileSize(marks)))
        fixture.run([["INSERT INTO map (mapName, original, bmp, resolution, bmp_w, bmp_h, bmp_x, bmp_y, beautify, "
                      + "beautify_w, beautify_h, json, map_cfg, status) VALUES ('Hall', ?, ?, 0.05, 100, 100, 0, 0, ?, "
                      + "100, 100, ?, '', 'ok')",
                      [original, content("hall.bmp", 128, 2), content("hall.png", 96, 3), marks]]])
        win.rbtsBox.maps.append({ mapName: "Hall", mapOriginal: original, mapBmp: "", mapBeautify: "", mapJson: marks })

        win.rbtsBox.users.append({ id: 1001, name: "Guide", title: "Host", gender: 1, status: 0, note: "", size: 64,
                                   face_info: [] })

        win.greetListModel.append({ id: 1, greetType: 0, setScheme: 0, schemeList: [{ idx: 1, performList: [
            { idx: 0, tts: "Welcome", display_type: 2, display_content: content("welcome.png", 48, 4),
              display_time: 5, imageValid: true, action: "" }] }] })

        win.adListModel.append({ id: "ad1", name: "Sale", latelySync: 0, adChecked: false,
                                 displayList: [{ idx: 0, type: 5, tts: "Sale", fileUrl: content("sale.png", 64, 5),
                                                 imageTime: 5, imageValid: true }] })
        win.rbtsBox.ads.append(win.adListModel.get(0))
        win.listModelTimer.append({ id: "t1", type: 2, selected: false, startTime: 3600, endTime: 7200, playMode: 1,
                                    playList: [{ idx: 0, name: "Sale" }] })
        fixture.run([["INSERT INTO timer_settings (uuid, type, start_time, end_time, play_event, play_mode) "
                      + "VALUES ('t1', 2, 3600, 7200, 'Sale', '1')"]])

        var face = content("answer.png", 40, 6)
        win.emotionUploadItems = [{ name: "Hours", face: "happy", face_image: face, actionList: [],
                                    commandList: [{ command: "when" }], ttsList: [{ tts: "nine to five" }] }]
        win.emotionUploadFiles = [face]
        // The packages of all robots are alike: greeting, advert (the timer's
        // advert package is the same file), timer, questions and answers.
        packages = 4
        return [content("song.mp3", 320, 7), content("clip.mp4", 3072, 8), content("poster.jpg", 80, 9)]
    }

    function queue(mode) {
        var picker = win.rbtsBox
        picker.syncType = mode
        picker.visible = true
        picker.toggleSelectAll()
        picker.queue()
    }

    function queueAll() {
        var files = prepareContent()
        var kinds = win.movraConstant
        var started = Date.now()
        queue(kinds.sync_type_map)
        queue(kinds.sync_type_user)
        queue(kinds.sync_type_greet)
        queue(kinds.sync_type_ad)
        queue(kinds.sync_type_timer)
        queue(kinds.sync_type_talk)
        win.rbtsBox.fileUrls = files
        queue(kinds.sync_type_file)
        queueStarted = started
        // The files are queued once cloud storage has said which it holds.
        phase = "files"
    }

    function queued() {
        queuedAt = Date.now()
        benchReport.figure("queuing " + robots.length * 9 + " items in the picker (hashing included)",
                           (queuedAt - queueStarted) + " ms", "", -1)
        lastTick = Date.now()
        longestStall = 0
        stallMeter.start()
        phase = "sync"
    }

    function finish() {
        stallMeter.stop()
        var page = win.syncPage
        var elapsed = Date.now() - queuedAt
        var failed = 0
        for (var i = 0; i < page.syncingList.count; ++i)
            failed += 1
        var done = page.finishedList.count
        var wanted = robots.length * 9
        benchReport.figure("items ended, of " + wanted, String(done), "all", done === wanted ? 1 : 0)
        benchReport.figure("time until every item ended", (elapsed / 1000).toFixed(1) + " s", "", -1)
        benchReport.figure("items failed (spurious time-outs)", String(failed), "0", failed === 0 ? 1 : 0)
        var expected = packages + uploadSizes.reduce(function (sum, size) {
            return sum + Math.max(1, Math.ceil(size / chunk))
        }, 0)
        var sent = store.chunkRequests()
        benchReport.figure("chunks uploaded, of " + expected + " for each file once", String(sent), String(expected),
                           sent === expected ? 1 : 0)
        benchReport.figure("longest GUI stall after the first hashing", longestStall + " ms", "<= 100 ms",
                           longestStall <= 100 ? 1 : 0)
        fixture.stop()
        Qt.quit()
    }

    // Ticks every millisecond it can; the longest wait between two ticks is
    // the longest time the GUI thread was held.
    Timer {
        id: stallMeter
        interval: 1
        repeat: true
        onTriggered: {
            var now = Date.now()
            bench.longestStall = Math.max(bench.longestStall, now - bench.lastTick)
            bench.lastTick = now
        }
    }

    Timer {
        id: poll
        interval: 100
        repeat: true
        running: true
        onTriggered: {
            if (bench.phase === "robots" && bench.robots.length === benchRobots
                    && bench.robots.every(function (robot) { return robot.online })) {
                bench.start()
            } else if (bench.phase === "login" && bench.robots.every(function (robot) {
                return fixture.robotStatus(robot.sn) === "unlocked"
            })) {
                bench.queueAll()
            } else if (bench.phase === "files" && !bench.win.rbtsBox.visible) {
                bench.queued()
            } else if (bench.phase === "sync" && bench.win.syncPage.syncingList.count === 0) {
                bench.finish()
            } else if (bench.phase === "sync" && !bench.win.syncPage.hasSyncingItem()) {
                bench.finish()
            }
        }
    }

    Timer {
        interval: bench.limitMs
        running: true
        onTriggered: {
            benchReport.failure("movra-bench-sync", "gave up in phase " + bench.phase + " after "
                                + bench.limitMs / 1000 + " s")
            if (bench.phase === "sync")
                bench.finish()
            else
                Qt.quit()
        }
    }
}
