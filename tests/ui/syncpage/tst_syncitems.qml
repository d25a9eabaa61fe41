import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "../common"

// Every kind of sync item end to end: queued in the picker of the real root
// window, uploaded to the local object store, fetched by simulated robots
// from there, and ended in the completed list and in sync_list.
TestCase {
    id: testCase
    name: "SyncItems"
    when: windowShown

    SyncFixture { id: fixture }
    ObjectStoreSim { id: store; commandReplyWait: 3000 }
    RestSim { id: rest }

    RobotSim { id: robotA; sn: "Movra.01.00000000c0a1"; company: fixture.company; fetchFiles: true }
    RobotSim { id: robotB; sn: "Movra.01.00000000c0b1"; company: fixture.company; fetchFiles: true }

    SignalSpy { id: finishedSpy; signalName: "syncFinished" }
    SignalSpy { id: commandsA; target: robotA; signalName: "commandReceived" }
    StallMeter { id: stallMeter }

    property var win

    function init() {
        movraTranslator.installTranslator("en")
        ;[robotA, robotB].forEach(function (robot) {
            robot.lockedBy = ""
            robot.failures = {}
            robot.silentCommands = []
            if (!robot.online)
                robot.goOnline()
        })
        tryVerify(function () { return robotA.online && robotB.online }, 5000, "robots online")
        win = fixture.startSync([{ sn: robotA.sn, name: "Hall" }, { sn: robotB.sn, name: "Door" }], rest.baseUrl)
        tryVerify(function () {
            return fixture.robotStatus(robotA.sn) === "unlocked" && fixture.robotStatus(robotB.sn) === "unlocked"
        }, 5000, "robots free")
        finishedSpy.target = win.syncPage
        finishedSpy.clear()
        commandsA.clear()
    }

    // The transfer service outlives the windows: no robot keeps a command flag.
    function cleanup() {
        transferFile.setSyncStatus(robotA.sn, false)
        transferFile.setSyncStatus(robotB.sn, false)
        fixture.stop()
        tryCompare(fixture, "window", null)
    }

    function waitFinished(sn, type, status, timeout) {
        tryVerify(function () { return fixture.finished(sn, type) !== undefined }, timeout || 20000,
                  type + " of " + sn + " should finish, is " + fixture.statusOf(sn, type))
        compare(fixture.finished(sn, type).status, status || "status_sync_ok")
    }

    function commandsHeard(spy) {
        var keys = []
        for (var i = 0; i < spy.count; ++i)
            keys.push(spy.signalArguments[i][1])
        return keys
    }

    function test_mediaFileReachesTheRobotAndTheRobotIsLetGo() {
        var path = fixture.file("song.mp3", fixture.bytes(5000, 1))
        fixture.queueFiles([path], [robotA.sn])
        tryCompare(fixture.picker, "visible", false)
        verify(win.syncPage.visible)
        waitFinished(robotA.sn, "Music")
        compare(robotA.fetched[movraApp.getMd5RemoteFileUrl(path)], 5000)
        verify(robotA.music.indexOf("song.mp3") >= 0)
        verify(store.hasObject(movraApp.remoteFileName(path)))
        // Rows are written once per event-loop turn.
        tryVerify(function () { return fixture.rows("status = 'status_sync_ok'").length === 1 })
        var rows = fixture.rows()
        compare(rows.length, 1)
        verify(rows[0].sync_time !== "" && rows[0].sync_time !== null)
        compare(finishedSpy.count, 1)
        compare(Array.prototype.slice.call(finishedSpy.signalArguments[0], 1), [robotA.sn, "song.mp3", "Music"])
        tryCompare(robotA, "lockedBy", "")
        compare(win.syncPage.syncingList.count, 0)
    }

    function test_userReachesTheRobotWithItsNote() {
        win.rbtsBox.users.clear()
        win.rbtsBox.users.append({ id: 42, name: "Ann", title: "Guide", gender: 1, status: 0, note: "line one\nline two",
                                   size: 10, face_info: [{ face_url: "http://faces/42.jpg", face_feature: "f42" }] })
        fixture.queue(movraConstant().sync_type_user, [robotA.sn])
        waitFinished(robotA.sn, "Users")
        var users = robotA.users.filter(function (u) { return u.id === "42" })
        compare(users.length, 1)
        compare(users[0].note, "line one\nline two")
        compare(users[0].face_info[0].face_feature, "f42")
        tryCompare(robotA, "lockedBy", "")
    }

    function movraConstant() {
        return win.movraConstant
    }

    // A map as the map page keeps it: its files, a marks file named by its
    // digest with one charge dock, and its row.
    function storeMap(name) {
        var original = fixture.file(name + ".map", fixture.bytes(4000, 2))
        var md5 = movraApp.fileContentMd5(original)
        var marks = fixture.file(md5 + ".json", JSON.stringify({ points: [
            { point_name: "Dock", point_type: "charge_position", map_x: 1.5, map_y: 2.5, theta: 0.5 },
            { point_name: "Desk", point_type: "normal", map_x: 3, map_y: 4, theta: 0 }] }))
        var config = fixture.file(name + ".cfg.json", JSON.stringify({ map_name: name }))
        fixture.run([["INSERT INTO map (mapName, mapType, original, bmp, resolution, bmp_w, bmp_h, bmp_x, bmp_y, "
                      + "beautify, beautify_w, beautify_h, json, map_cfg, status) "
                      + "VALUES (?, NULL, ?, ?, 0.05, 100, 80, 0, 0, ?, 100, 80, ?, ?, 'ok')",
                      [name, original, fixture.file(name + ".bmp", fixture.bytes(300, 3)),
                       fixture.file(name + ".png", fixture.bytes(200, 4)), marks, config]]])
        return { mapName: name, mapOriginal: original, mapBmp: name + ".bmp", mapBeautify: name + ".png",
                 mapJson: marks }
    }

    function test_mapReachesTheRobotAndItsDocksAreStoredOnce() {
        var map = storeMap("Lobby")
        win.rbtsBox.maps.append(map)
        fixture.queue(movraConstant().sync_type_map, [robotA.sn])
        waitFinished(robotA.sn, "Maps")
        compare(robotA.map.map_name, "Lobby")
        compare(robotA.map.map_type, 1)
        compare(robotA.fetched[robotA.map.map_original_url], 4000)
        verify(robotA.fetched[robotA.map.map_data_url] > 0)
        compare(win.syncPage.syncedChargePosMapList, ["Lobby"])
        compare(rest.docks(movraApp.baseFileName(map.mapJson)).length, 1)
        // The second robot's map has the docks the first one stored: they are
        // not stored again, and its map is complete.
        win.rbtsBox.maps.append(map)
        fixture.queue(movraConstant().sync_type_map, [robotB.sn])
        waitFinished(robotB.sn, "Maps")
        tryVerify(function () {
            return fixture.rows("rbt_sn = ?", [robotB.sn])[0].status === "status_sync_ok"
        })
        verify(!win.syncPage.hasPartial)
        compare(win.syncPage.syncedChargePosMapList, ["Lobby"])
    }

    // Both robots at once: the second's docks query may come while the first
    // is still storing them.
    function test_mapToTwoRobotsAtOnceEndsCompleteOnBoth() {
        var map = storeMap("Atrium")
        win.rbtsBox.maps.append(map)
        fixture.queue(movraConstant().sync_type_map, [robotA.sn, robotB.sn])
        waitFinished(robotA.sn, "Maps")
        waitFinished(robotB.sn, "Maps")
        verify(!win.syncPage.hasPartial)
        compare(win.syncPage.storedChargePosMapList, ["Atrium"])
    }

    // A large raw map (100 MB here): its files' cloud keys are made while
    // the window goes on, until the robot has its command; the map then
    // reaches the robot as any other.
    function test_largeRawMapKeepsTheWindowGoing() {
        var map = storeMap("Hangar")
        var size = 100 * 1024 * 1024
        verify(mapPackages.sparseFile(map.mapOriginal, size))
        win.rbtsBox.maps.append(map)
        stallMeter.during = function () { return commandsA.count === 0 }
        stallMeter.begin()
        fixture.queue(movraConstant().sync_type_map, [robotA.sn])
        tryVerify(function () { return commandsA.count > 0 }, 60000, "the robot should have its command")
        stallMeter.stop()
        verify(stallMeter.longest <= stallMeter.boundMs, "longest GUI stall " + stallMeter.longest + " ms")
        // Its upload of 100 MB may take as long as its digests did.
        waitFinished(robotA.sn, "Maps", "status_sync_ok", 60000)
        compare(robotA.map.map_name, "Hangar")
        compare(robotA.map.map_original_url, movraApp.getRemoteUrl(movraApp.fileContentMd5(map.mapOriginal) + ".map"))
        compare(robotA.fetched[robotA.map.map_original_url], size)
    }

    // Content of its own for each case: robots remember what they fetched.
    function picture(name, size, seed) {
        return fixture.file(name, fixture.bytes(size, seed))
    }

    function addAdvert(name, media) {
        win.adListModel.append({ id: movraApp.createUuid(), name: name, latelySync: 0, adChecked: false,
                                 displayList: [{ idx: 0, type: 5, tts: "Buy", fileUrl: media, imageTime: 5,
                                                 imageValid: true }] })
        return win.adListModel.get(win.adListModel.count - 1)
    }

    function test_packageReachesTheRobotAfterItsMedia_data() {
        return [
            { tag: "greeting", type: "Greets", business: ["set_greets"], media: true, marked: "" },
            { tag: "advert", type: "Advertise", business: ["set_ad"], media: true, marked: "Sale" },
            { tag: "timer with an advert", type: "Timer", business: ["set_ad", "set_timer"], media: true,
              marked: "Noon" },
            { tag: "questions and answers", type: "Talk", business: ["set_emotions"], media: false, marked: "" }
        ]
    }

    function test_packageReachesTheRobotAfterItsMedia(data) {
        var media = picture("shown.png", 700, data.tag.length)
        var mode = movraConstant().sync_type_greet
        if (data.type === "Greets") {
            win.greetListModel.clear()
            win.greetListModel.append({ id: 1, greetType: 0, setScheme: 0, schemeList: [{ idx: 1, performList: [
                { idx: 0, tts: "Hello", display_type: 2, display_content: media, display_time: 5, imageValid: true,
                  action: "" }] }] })
        } else if (data.type === "Advertise") {
            win.rbtsBox.ads.clear()
            win.rbtsBox.ads.append(addAdvert("Sale", media))
            mode = movraConstant().sync_type_ad
        } else if (data.type === "Timer") {
            addAdvert("Noon", media)
            win.listModelTimer.append({ id: "t1", type: 2, selected: false, startTime: 3600, endTime: 7200,
                                        playMode: 1, playList: [{ idx: 0, name: "Noon" }] })
            fixture.run([["INSERT INTO timer_settings (uuid, type, start_time, end_time, play_event, play_mode) "
                          + "VALUES ('t1', 2, 3600, 7200, 'Noon', '1')"]])
            mode = movraConstant().sync_type_timer
        } else {
            win.emotionUploadItems = [{ name: "Hours", face: "happy", face_image: media, actionList: [],
                                        commandList: [{ command: "when" }], ttsList: [{ tts: "nine" }] }]
            win.emotionUploadFiles = [media]
            mode = movraConstant().sync_type_talk
        }
        fixture.queue(mode, [robotA.sn])
        waitFinished(robotA.sn, data.type)
        data.business.forEach(function (business) {
            var url = robotA.packages[business] || (business === "set_emotions" ? robotA.emotions.en : "")
            verify(url, business + " told")
            verify(robotA.fetched[url] > 0, business + " package fetched")
        })
        compare(robotA.fetched[movraApp.getMd5RemoteFileUrl(media)] === 700, data.media)
        // The advert that went last is marked on the advert pages.
        if (data.marked)
            compare(fixture.entries(win.adListModel).filter(function (ad) { return ad.latelySync === 1 })
                    .map(function (ad) { return ad.name }), [data.marked])
        compare(commandsHeard(commandsA).indexOf("request_transport") >= 0, data.media)
        // The package files went with the item.
        var key = finishedSpy.signalArguments[0][0]
        verify(!movraApp.fileExist(movraPathAdm.greetJsonFilePath(key)))
        verify(!movraApp.fileExist(movraPathAdm.adJsonFilePath(key)))
        verify(!movraApp.fileExist(movraPathAdm.timerJsonFilePath(key)))
        verify(!movraApp.fileExist(movraPathAdm.talkJsonFilePath(key)))
    }

    // Three files for one robot: the last queued goes first, one command at a time.
    function test_filesOfOneRobotGoOneAfterAnother() {
        var paths = [fixture.file("a.mp3", "aaa"), fixture.file("b.mp3", "bbbb"), fixture.file("c.mp3", "ccccc")]
        fixture.queueFiles(paths, [robotA.sn])
        tryCompare(fixture.picker, "visible", false)
        compare(fixture.entries(win.syncPage.syncingList).map(function (e) { return e.fileName }),
                ["c.mp3", "b.mp3", "a.mp3"])
        tryCompare(win.syncPage.finishedList, "count", 3, 8000)
        compare(fixture.entries(win.syncPage.finishedList).map(function (e) { return e.fileName }),
                ["a.mp3", "b.mp3", "c.mp3"])
        compare(robotA.music.filter(function (n) { return ["a.mp3", "b.mp3", "c.mp3"].indexOf(n) >= 0 }),
                ["c.mp3", "b.mp3", "a.mp3"])
    }

    // One file for two robots is uploaded once.
    function test_oneUploadServesEveryRobot() {
        var path = fixture.file("clip.mp4", fixture.bytes(3000, 9))
        var before = store.chunkRequests()
        fixture.queueFiles([path], [robotA.sn, robotB.sn])
        tryCompare(fixture.picker, "visible", false)
        waitFinished(robotA.sn, "Movies")
        waitFinished(robotB.sn, "Movies")
        compare(store.chunkRequests() - before, 1)
    }
}
