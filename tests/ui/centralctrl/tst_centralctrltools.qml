import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "../common"
import "../robotpage"

// The tools of central control against simulated robots: speed, volume,
// monitor icon and play mode for all robots, the head keys, quick talks,
// the answers to talk and dances, each tile's playback bar, the motion
// settings of older robots and a camera that never came.
TestCase {
    id: testCase
    name: "CentralCtrlTools"
    when: windowShown

    RobotPageFixture { id: fixture }
    DatabaseLock { id: dbLock }
    ActiveWindowFocus { id: keys; testCase: testCase }

    Component {
        id: robotComponent
        RobotSim {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    property var robots: []
    property var heard: []
    property var win: null
    property var page: null

    function initTestCase() {
        for (var i = 0; i < 3; ++i) {
            var robot = robotComponent.createObject(testCase, {
                sn: "Movra.01.00000000d" + i, name: "Desk " + i, company: fixture.company })
            robots.push(robot)
            heard.push(spy(robot, "commandHeard"))
        }
    }

    function init() {
        robots.forEach(function (robot) {
            robot.failures = {}
            robot.failureDetails = {}
            robot.silentCommands = []
            robot.motionOnConnect = true
            robot.handMotion = true
            robot.dances = ["swing"]
            robot.music = ["a.mp3", "b.mp3", "c.mp3"]
            robot.videos = ["Welcome.mp4"]
            robot.mediaDurations = {}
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
        // Long enough that on a loaded machine only a robot that keeps silent runs it out.
        page.timeouts.send = 30000
        heard.forEach(function (h) { h.clear() })
    }

    function cleanup() {
        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
        fixture.stop()
        tryCompare(fixture, "window", null)
        agoraRtcEngine.leaveChannel()
    }

    function spy(target, signalName) {
        return spyComponent.createObject(testCase, { target: target, signalName: signalName })
    }

    function part(name) {
        return fixture.find(page, name)
    }

    function add(indexes) {
        page.addRobots(indexes.map(function (i) {
            return { rbtSN: robots[i].sn, rbtName: robots[i].name, rbtStatus: "unlocked" }
        }))
    }

    // Puts these robots under central control; returns once each has heard
    // what its tile sent on connecting.
    function control(indexes) {
        add(indexes)
        indexes.forEach(function (i) {
            tryCompare(tile(i), "connedted", true, 5000, robots[i].sn)
            settle(i)
        })
    }

    function tile(i) {
        return page.tileOf(robots[i].sn)
    }

    // The contents of the commands robot i heard under this key.
    function commands(i, key) {
        var found = []
        for (var n = 0; n < heard[i].count; ++n) {
            if (heard[i].signalArguments[n][1] === key)
                found.push(heard[i].signalArguments[n][2])
        }
        return found
    }

    // Returns once robot i has heard everything sent to it so far.
    function settle(i) {
        var id = win.requestRobotStatus(robots[i].sn)
        tryVerify(function () {
            return commands(i, "request_robot_status").some(function (c) { return c.id === id })
        }, 5000, "robot " + i + " heard all")
    }

    // Top bar -----------------------------------------------------------------------

    function test_speedIsKeptForEveryControlledRobotAndNotSent_data() {
        return [{ tag: "no lock", kind: "" }, { tag: "another program reads", kind: "read" },
                { tag: "another program writes", kind: "write" }, { tag: "our own import writes", kind: "own" }]
    }

    // A store that another program or our own import holds refuses the speed
    // with a message, and the earlier one stays; the second try goes through.
    function test_speedIsKeptForEveryControlledRobotAndNotSent(data) {
        control([0, 1])
        var item = part("speedItem")
        var bar = popupOf(item, "speedBar")
        heard.forEach(function (h) { h.clear() })
        var choose = function () {
            mouseClick(item)
            tryCompare(bar, "opened", true)
            mouseClick(fixture.find(bar.contentItem, "speedFast"))
        }
        var stored = function () {
            return robots.map(function (robot) {
                return fixture.query("SELECT speed FROM robot WHERE sn = ?", [robot.sn])[0].speed
            })
        }
        var before = { shown: win.movraSpeed, stored: stored() }
        if (data.kind !== "") {
            dbLock.hold(fixture.databaseName(), data.kind)
            tryCompare(dbLock, "held", true, 10000)
        }
        choose()
        if (data.kind === "write" || data.kind === "own") {
            verify(win.movraMsgBox.visible, "refusal told")
            compare(win.movraMsgBox.msgContent, "Unable to save the data")
            compare({ shown: win.movraSpeed, stored: stored() }, before)
            dbLock.release()
            tryCompare(dbLock, "held", false, 10000)
            win.movraMsgBox.visible = false
            choose()
        }
        verify(!win.movraMsgBox.visible)
        compare(win.movraSpeed, 0.6)
        var speeds = stored()
        compare(speeds.slice(0, 2), [0.6, 0.6])
        verify(speeds[2] !== 0.6)
        settle(0)
        compare(heard[0].count, 1)
    }

    function test_volumeGoesToEveryRobotWhenItChanges() {
        control([0, 1])
        compare(win.movraVolume, 15)
        heard.forEach(function (h) { h.clear() })
        part("volumeItem").onVolumeChanged(15)
        part("volumeItem").onVolumeChanged(4)
        compare(win.movraVolume, 4)
        ;[0, 1].forEach(function (i) {
            tryCompare(robots[i], "volume", 4, 5000)
            settle(i)
            compare(commands(i, "request_change_volume").length, 1)
        })
        compare(commands(2, "request_change_volume").length, 0)
    }

    function test_monitorIconShownAndHiddenOnEveryRobot() {
        control([0, 1])
        var tip = part("monitorIconTip")
        compare(tip.text, "Choose to show the monitor icon")
        mouseClick(part("monitorIconButton"))
        compare(tip.text, "Choose to hide the monitor icon")
        ;[0, 1].forEach(function (i) { tryCompare(robots[i], "monitorIcon", true, 5000) })
        mouseClick(part("monitorIconButton"))
        compare(tip.text, "Choose to show the monitor icon")
        ;[0, 1].forEach(function (i) {
            tryCompare(robots[i], "monitorIcon", false, 5000)
            var sent = commands(i, "request_monitor").filter(function (c) { return c.action !== "start" })
            compare(sent.map(function (c) { return c.action }), ["display", "hide"])
            verify(sent.every(function (c) { return c.room === page.channel }))
        })
        // The camera stays on.
        compare(robots[0].cameraRoom, page.channel)
    }

    function test_playModeMenuOnlyOnMediaTabsWithTiles() {
        var button = part("playModeButton")
        page.chooseTab("music")
        verify(!button.enabled)
        control([0])
        page.chooseTab("chat")
        verify(!button.enabled)
        page.chooseTab("video")
        verify(button.enabled)
        page.chooseTab("dance")
        verify(!button.enabled)
    }

    // The popup declared in an item (popups are no children).
    function popupOf(item, name) {
        return Array.prototype.filter.call(item.resources, function (r) { return r.objectName === name })[0]
    }

    // Chooses a play mode through the top bar's menu.
    function chooseMode(row) {
        mouseClick(part("playModeButton"))
        var menu = popupOf(part("playModeButton"), "playModeMenu")
        tryCompare(menu, "opened", true)
        mouseClick(fixture.find(menu.contentItem, "popupRow" + row))
        tryCompare(menu, "opened", false)
    }

    function test_playModeChangeGoesOnFromThePlayingFile_data() {
        return [
            { tag: "no loop", row: 0, mode: "mode_no_loop", list: [], word: "no_recycle" },
            { tag: "repeat", row: 1, mode: "mode_loop_one", list: ["b.mp3"], word: "recycle" },
            { tag: "shuffle", row: 2, mode: "mode_loop_random", word: "recycle" },
            { tag: "in order", row: 3, mode: "mode_loop_normal", list: ["c.mp3", "a.mp3", "b.mp3"], word: "recycle" }
        ]
    }

    function test_playModeChangeGoesOnFromThePlayingFile(data) {
        win.movraPlayMode = "mode_no_loop"
        control([0, 1])
        mediaList("music", "b.mp3")
        page.playMedia("Music", "b.mp3")
        ;[0, 1].forEach(function (i) { tryCompare(robots[i], "playing", "b.mp3", 5000) })
        robots[1].advancePlayback(1000)
        tryVerify(function () { return tile(1).hasMedium }, 5000, "progress")
        verify(!tile(0).hasMedium)

        chooseMode(data.row)

        compare(win.movraPlayMode, data.mode)
        ;[0, 1].forEach(function (i) {
            tryVerify(function () {
                return commands(i, "request_play_music").some(function (c) { return c.exe_time === "next_time" })
            }, 5000, "next_time to robot " + i)
            var next = commands(i, "request_play_music").pop()
            compare(next.mode, data.word)
            if (data.list) {
                compare(next.music_list, data.list)
            } else {
                compare(next.music_list.length, 3)
                compare(next.music_list[2], "b.mp3")
            }
        })
    }

    function test_playModeChangeWithNothingPlayingSendsNothing() {
        control([0])
        mediaList("music", "a.mp3")
        chooseMode(1)
        compare(win.movraPlayMode, "mode_loop_one")
        settle(0)
        compare(commands(0, "request_play_music").length, 0)
    }

    // Head keys ------------------------------------------------------------------------

    function pad() {
        return part("motionPad")
    }

    function selectPad() {
        mouseClick(pad())
        tryVerify(function () { return keys.give(pad()) }, 5000, "pad focused")
        compare(page.curSelectItem, "robot_move_ctrl_item")
    }

    function eyes(i, direction) {
        return commands(i, "request_eye_control").filter(function (c) { return c.direction === direction })
    }

    function test_heldHeadKeyTurnsEveryHeadAndOnceMoreOnRelease() {
        control([0, 1])
        verify(!part("keyUp").visible)
        compare(pad().repeatInterval, 700)
        pad().repeatInterval = 100
        selectPad()
        keyPress(Qt.Key_W)
        tryVerify(function () { return eyes(0, "up").length >= 2 && eyes(1, "up").length >= 2 }, 5000, "repeats")
        keyRelease(Qt.Key_W)
        verify(!pad().repeating)
        var counts = [0, 1].map(function (i) { settle(i); return eyes(i, "up").length })
        settle(0)
        compare(eyes(0, "up").length, counts[0])
        compare(commands(2, "request_eye_control").length, 0)
        // A tap sends one.
        keyClick(Qt.Key_D)
        tryVerify(function () { return eyes(1, "right").length === 1 }, 5000, "tap")
    }

    function test_headKeysIgnored_data() {
        return [
            { tag: "talk entry selected", prepare: function () { selectPad(); mouseClick(part("ttsEditItem")) } },
            { tag: "movements playing", prepare: function () { selectPad(); win.playingMovements = true } }
        ]
    }

    function test_headKeysIgnored(data) {
        control([0])
        data.prepare()
        keyClick(Qt.Key_A)
        settle(0)
        compare(commands(0, "request_eye_control").length, 0)
        win.playingMovements = false
    }

    function test_choosingTheTalkEntryEndsAHeldKey() {
        control([0])
        selectPad()
        keyPress(Qt.Key_S)
        tryVerify(function () { return pad().repeating })
        mouseClick(part("ttsEditItem"))
        compare(page.curSelectItem, "play_talk_item")
        verify(!pad().repeating)
        compare(win.keyPressingDown, Qt.Key_unknown)
        keyRelease(Qt.Key_S)
    }

    // Quick talks ---------------------------------------------------------------------

    function test_quickTalkFillsTheEntryAndPlaysOnEveryRobot() {
        control([0, 1])
        win.quickTalkListModel.append({ id: "Q1", face: "smile", action: "wave", tts: "Welcome" })
        var row = null
        tryVerify(function () { return (row = part("quickTalk0")) !== null })
        mouseClick(row)
        compare(part("ttsField").text, "Welcome")
        mouseClick(row, 5, 5, Qt.RightButton)
        tryCompare(win.quickTalkMenu, "opened", true)
        compare(win.quickTalkMenu.talkData.tts, "Welcome")
        win.quickTalkMenu.close()
        mouseDoubleClickSequence(row)
        ;[0, 1].forEach(function (i) {
            tryVerify(function () { return commands(i, "request_play_behavior").length > 0 }, 5000)
            var talk = commands(i, "request_play_behavior")[0]
            compare([talk.txt, talk.face, talk.action_list], ["Welcome", "smile", ["wave"]])
        })
    }

    function test_quickTalkWithAKeyHeldIsAConflict() {
        control([0])
        win.quickTalkListModel.append({ id: "Q1", face: "", action: "", tts: "Hi" })
        var row = null
        tryVerify(function () { return (row = part("quickTalk0")) !== null })
        win.keyPressingDown = Qt.Key_W
        mouseDoubleClickSequence(row)
        verify(win.movraMsgBox.visible)
        compare(win.movraMsgBox.msgContent, "Instruction conflicts!")
        win.keyPressingDown = Qt.Key_unknown
        settle(0)
        compare(commands(0, "request_play_behavior").length, 0)
    }

    // Answers to talk and dances -----------------------------------------------------------

    function test_talkAnswers_data() {
        return [
            { tag: "done", toast: "" },
            { tag: "refused", failures: { request_play_behavior: "fail_inner_error" },
              toast: "Error occurred! Desk 1" },
            { tag: "refused, update needed", failures: { request_play_behavior: "fail_inner_error" },
              details: { request_play_behavior: "errorCode=10" },
              toast: "Invalid, please send another action, or update software! Desk 1" },
            { tag: "silent", silent: ["request_play_behavior"], toast: "Time out! Desk 1" }
        ]
    }

    function test_talkAnswers(data) {
        // Short only when the wait is what the row is about.
        page.timeouts.behavior = data.silent ? 1500 : 30000
        control([0, 1])
        robots[1].failures = data.failures || {}
        robots[1].failureDetails = data.details || {}
        robots[1].silentCommands = data.silent || []
        page.playTalk(0, "Hello", 0, "", ["wave"])
        verify(win.busyShow.running)
        verify(win.playingMovements)
        // The first answer, or the wait, ends the busy indicator and frees the head keys.
        tryCompare(win.busyShow, "running", false, 5000)
        verify(!win.playingMovements)
        if (data.toast === "") {
            settle(1)
            verify(!win.movraToast.visible)
        } else {
            tryCompare(win.movraToast, "toastText", data.toast, 5000)
        }
    }

    function test_danceAnswers() {
        control([0, 1])
        page.playDance("swing")
        verify(win.playingMovements)
        tryCompare(win.movraToast, "toastText", "Successfully sent!", 5000)
        verify(win.playingMovements)
        robots[1].finishPlayback()
        tryCompare(win, "playingMovements", false, 5000)
    }

    // Playback bars ---------------------------------------------------------------------

    // The shared list of that tab shows the entry; a click right after a
    // double click would count as another, so tests play through the page.
    function mediaList(tab, entry) {
        page.chooseTab(tab)
        tryVerify(function () { return part("entry_" + entry) !== null }, 5000, "shared list")
        tryCompare(win.busyShow, "running", false, 5000)
    }

    function playMusic(indexes) {
        mediaList("music", "a.mp3")
        page.playMedia("Music", "a.mp3")
        indexes.forEach(function (i) { tryCompare(robots[i], "playing", "a.mp3", 5000) })
    }

    function bar(i) {
        return fixture.find(tile(i), "tilePlayBar")
    }

    function test_playbackBarShowsEachRobotsProgress() {
        win.movraPlayMode = "mode_loop_normal"
        robots[0].mediaDurations = { "a.mp3": 125000 }
        control([0, 1])
        playMusic([0, 1])
        verify(!bar(0).visible)
        robots[0].advancePlayback(61000)
        tryCompare(bar(0), "visible", true, 5000)
        compare(fixture.find(tile(0), "tilePlayName").text, "a.mp3")
        compare(fixture.find(tile(0), "tilePlayTime").text, "01:01/02:05")
        // The other robot reported nothing.
        verify(!bar(1).visible)
        // The end of the file clears the medium.
        robots[0].advancePlayback(64000)
        tryCompare(bar(0), "visible", false, 5000)
        compare(tile(0).playMediaType, "media_none")
    }

    function test_resetAndTalkHideTheBars_data() {
        return [
            { tag: "reset", act: function () { mouseClick(part("resetButton")) } },
            { tag: "talk", act: function () { page.playTalk(0, "Hi", 0, "", [""]) } }
        ]
    }

    function test_resetAndTalkHideTheBars(data) {
        control([0])
        playMusic([0])
        robots[0].advancePlayback(1000)
        tryCompare(bar(0), "visible", true, 5000)
        data.act()
        compare(page.mediaPlayStatus, "status_stop")
        verify(!bar(0).visible)
        compare(tile(0).playMediaType, "media_none")
    }

    function test_playPauseGoesToItsRobotAlone_data() {
        return [
            { tag: "music", tab: "music", type: "Music", entry: "a.mp3", key: "request_play_music" },
            { tag: "video", tab: "video", type: "Movies", entry: "Welcome.mp4", key: "request_play_video" }
        ]
    }

    function test_playPauseGoesToItsRobotAlone(data) {
        control([0, 1])
        mediaList(data.tab, data.entry)
        page.playMedia(data.type, data.entry)
        ;[0, 1].forEach(function (i) {
            tryCompare(robots[i], "playing", data.entry, 5000)
            robots[i].advancePlayback(1000)
            tryCompare(bar(i), "visible", true, 5000)
        })
        var button = fixture.find(tile(0), "tilePlayPause")
        mouseClick(button)
        tryCompare(robots[0], "playbackPaused", true, 5000)
        compare(tile(0).playStatus, "status_pause")
        verify(bar(0).visible)
        mouseClick(button)
        tryCompare(robots[0], "playbackPaused", false, 5000)
        var actions = commands(0, data.key).map(function (c) { return c.action })
        compare(actions.slice(-2), ["pause", "resume"])
        settle(1)
        compare(commands(1, data.key).map(function (c) { return c.action }), ["play"])
        verify(!robots[1].playbackPaused)
    }

    // Motion settings ------------------------------------------------------------------

    function test_motionSettingsOfOlderRobots_data() {
        return [
            { tag: "arm off", hand: false, note: "Arm action off. Chatting&dancing disabled", arm: "disable" },
            { tag: "arm on", hand: true, note: "", arm: "enable" },
            { tag: "refused", hand: true, failures: { get_motion_setting: "fail_inner_error" },
              note: "Getting robot's motion settings failed", arm: "enable" },
            { tag: "silent", hand: true, silent: ["get_motion_setting"],
              note: "Getting robot's motion settings failed", arm: "enable" }
        ]
    }

    function test_motionSettingsOfOlderRobots(data) {
        page.timeouts.motion = data.silent ? 1500 : 30000
        robots[0].motionOnConnect = false
        robots[0].handMotion = data.hand
        robots[0].failures = data.failures || {}
        robots[0].silentCommands = data.silent || []
        control([0, 1])
        tryVerify(function () { return commands(0, "get_motion_setting").length === 1 }, 5000, "asked")
        tryCompare(tile(0), "motionMsgID", "", 5000)
        compare(fixture.find(tile(0), "tileNote").text, data.note)
        compare(win.ctrlCtrlModel.get(0).armMotionStatus, data.arm)
        // Robots that tell their settings on connecting are not asked.
        settle(1)
        compare(commands(1, "get_motion_setting").length, 0)
    }

    function test_armOffRobotIsLeftOutOfDances() {
        robots[0].motionOnConnect = false
        robots[0].handMotion = false
        control([0, 1])
        tryVerify(function () { return win.ctrlCtrlModel.get(0).armMotionStatus === "disable" }, 5000)
        page.playDance("swing")
        tryCompare(win.movraToast, "toastText", "Successfully sent!", 5000)
        compare(commands(0, "request_play_dance").length, 0)
        compare(commands(1, "request_play_dance").length, 1)
    }

    // Camera that never came --------------------------------------------------------------

    function test_cameraWaitStopsOnlyThatRobot() {
        robots[1].silentCommands = ["request_monitor"]
        var leaving = spy(agoraRtcEngine, "leavingChannel")
        // The robots that answer have their cameras before the short wait starts.
        add([0, 2])
        ;[0, 2].forEach(function (i) { tryCompare(tile(i), "rtcUserUid", robots[i].mediaUid, 5000) })
        page.timeouts.camera = 1500
        add([1])
        var silent = tile(1)
        spy(silent, "onRequestMonitorTimeout").wait(5000)
        compare(silent.monitorMsgID, "")
        tryVerify(function () {
            return commands(1, "request_monitor").some(function (c) { return c.action === "stop" })
        }, 5000, "stop heard")
        var stop = commands(1, "request_monitor").filter(function (c) { return c.action === "stop" })[0]
        compare(stop.room, page.channel)
        // The others keep their video on the one channel.
        compare(leaving.count, 0)
        compare(agoraRtcEngine.getChannelName(), page.channel)
        ;[0, 2].forEach(function (i) {
            tryCompare(tile(i), "rtcUserUid", robots[i].mediaUid, 5000)
            spy(tile(i).video, "frameDelivered").wait(5000)
            compare(robots[i].cameraRoom, page.channel)
            verify(!commands(i, "request_monitor").some(function (c) { return c.action === "stop" }))
        })
    }
}
