import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.2
import MovraTest 1.0
import "../common"
import "../robotpage"
import "qrc:/ui/common/movra.js" as Movra

// Remote control of a simulated robot from the real window: the camera, the
// movement keys, talk, the play lists and the robot going away.
TestCase {
    id: testCase
    name: "RemoteCtrl"
    when: windowShown

    RobotPageFixture { id: fixture }
    DatabaseLock { id: dbLock }
    ActiveWindowFocus { id: keys; testCase: testCase }

    RobotSim { id: robot; sn: "Movra.01.0000000000e1"; name: "Hall" }
    // The media service's own faults, in the page's channel.
    MediaRobotSim { id: mediaService; running: false }

    SignalSpy { id: heard; target: robot; signalName: "commandHeard" }
    SignalSpy { id: peerMessages; target: agoraSigEngine; signalName: "messageInstantReceive" }

    // Takes the activation from the main window.
    Window { id: otherWindow; width: 100; height: 100 }

    property var win: null
    property var page: null
    property var closing: null
    // The sender the protocol library names when the test itself sends a command.
    property var mainWindow: null
    property var clockTexts: []

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function initTestCase() {
        robot.company = fixture.company
    }

    function init() {
        robot.failures = {}
        robot.failureDetails = {}
        robot.silentCommands = []
        robot.lockedBy = ""
        robot.statusCode = "1"
        robot.handMotion = true
        robot.chassisMotion = true
        robot.legacyMediaLists = false
        robot.music = ["a.mp3", "b.mp3", "c.mp3"]
        robot.videos = ["Welcome.mp4"]
        if (!robot.online)
            robot.goOnline()
        tryVerify(function () { return robot.online }, 5000, "robot online")
        otherWindow.visible = false
    }

    function cleanup() {
        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
        fixture.stop()
        tryCompare(fixture, "window", null)
        agoraRtcEngine.leaveChannel()
    }

    function part(name) {
        return fixture.find(page, name)
    }

    // The window with the robot connected and its remote control open.
    function openRemote() {
        win = fixture.startWith([{ sn: robot.sn, name: "Hall" }], robot.sn)
        tryVerify(function () {
            var item = fixture.central()
            return item && item.objectName === "robotPageCtrl" && !item.uncontrollable
        }, 5000, "control view")
        var ctrl = fixture.central()
        mouseClick(fixture.find(ctrl, "connectButton"))
        tryVerify(function () { return ctrl.robotTurnOn }, 5000, "connected")
        tryCompare(win.busyShow, "running", false)
        closing = spyComponent.createObject(testCase, { target: win, signalName: "remoteCtrlClosing" })
        heard.clear()
        mouseClick(fixture.find(ctrl, "remoteCtrlButton"))
        tryVerify(function () { return win.remoteCtrlLoader.item !== null }, 5000, "remote control open")
        page = win.remoteCtrlLoader.item
        // The clock starts with the page: its readings are taken from there on,
        // as a loaded machine may let seconds pass before the test looks.
        var clock = fixture.find(page, "clockText")
        clockTexts = [clock.text]
        clock.textChanged.connect(function () { clockTexts.push(clock.text) })
        return page
    }

    function waitForVideo() {
        tryVerify(function () { return page.videoUUid !== 0 }, 5000, "first frame")
        verify(part("videoItem").visible)
        verify(!part("connectingPanel").visible)
    }

    // The contents of the commands the robot heard under this key.
    function commands(key) {
        var found = []
        for (var i = 0; i < heard.count; ++i) {
            if (heard.signalArguments[i][1] === key)
                found.push(heard.signalArguments[i][2])
        }
        return found
    }

    // Returns once the robot has heard everything sent so far: it answers a
    // status request in turn.
    function settle() {
        peerMessages.clear()
        var id = win.requestRobotStatus(robot.sn)
        tryVerify(function () {
            for (var i = 0; i < peerMessages.count; ++i) {
                if (peerMessages.signalArguments[i][2].indexOf(id) >= 0)
                    return true
            }
            return false
        }, 5000, "answer of the robot")
    }

    function pad() {
        return part("motionPad")
    }

    function focusPad() {
        tryVerify(function () { return keys.give(pad()) }, 5000, "pad focused")
    }

    function tap(key) {
        focusPad()
        keyPress(key)
        keyRelease(key)
    }

    // Camera ---------------------------------------------------------------------

    function test_openingShowsTheRobotsCamera() {
        openRemote()
        compare(part("titleText").text, "Remotely controlling the robot " + robot.sn)
        verify(page.monitorChannel !== "")
        tryVerify(function () { return commands("request_monitor").length > 0 })
        var start = commands("request_monitor")[0]
        compare([start.action, start.room], ["start", page.monitorChannel])
        compare(robot.cameraRoom, page.monitorChannel)
        waitForVideo()
        compare(page.videoUUid, robot.mediaUid)
        verify(part("cameraOffButton").visible)
        compare(clockTexts[0], "00:00:00")
        tryVerify(function () { return clockTexts.length >= 2 }, 5000, "clock counts")
        compare(clockTexts[1], "00:00:01")
    }

    function test_connectingPanelWhileTheRobotIsSilent() {
        robot.silentCommands = ["request_monitor"]
        openRemote()
        verify(part("connectingPanel").visible)
        verify(!part("videoItem").visible)
        // Another media user's frame and departure are none of the page's business.
        agoraRtcEngine.firstRemoteVideoDecoded(robot.mediaUid + 1, 640, 480, 0)
        agoraRtcEngine.userOffline(robot.mediaUid + 1, 0)
        compare(page.videoUUid, 0)
        verify(part("connectingPanel").visible)
        verify(win.remoteCtrlLoader.item !== null)
    }

    // The stop names the channel asked for, and Reopen starts on a new one.
    function test_cameraTimeOutAndReopen() {
        robot.silentCommands = ["request_monitor"]
        openRemote()
        tryVerify(function () { return commands("request_monitor").length === 1 })
        var first = commands("request_monitor")[0].room
        page.timeouts.camera = 150
        tryCompare(part("failurePanel"), "visible", true, 5000)
        compare(part("failureText").text, "Unable to open the CCTV ")
        verify(!part("connectingPanel").visible)
        tryVerify(function () { return commands("request_monitor").length === 2 })
        compare(commands("request_monitor")[1].action, "stop")
        compare(commands("request_monitor")[1].room, first)

        robot.silentCommands = []
        page.timeouts.camera = 60000
        mouseClick(part("reopenButton"))
        verify(!part("failurePanel").visible)
        verify(page.monitorChannel !== first)
        waitForVideo()
        compare(robot.cameraRoom, page.monitorChannel)
    }

    function test_cameraOffAndReopenWithoutNewMonitoring() {
        openRemote()
        waitForVideo()
        settle()
        var started = commands("request_monitor").length
        mouseClick(part("cameraOffButton"))
        verify(part("failurePanel").visible)
        compare(part("failureText").text, "The CCTV has been turned off")
        verify(!part("cameraOffButton").visible)
        mouseClick(part("reopenButton"))
        verify(part("videoItem").visible)
        verify(!part("failurePanel").visible)
        settle()
        compare(commands("request_monitor").length, started)
        compare(robot.cameraRoom, page.monitorChannel)
    }

    function test_monitorIconSwitch() {
        openRemote()
        waitForVideo()
        mouseClick(part("monitorSwitch"))
        tryCompare(robot, "monitorIcon", true)
        var display = commands("request_monitor").pop()
        compare([display.action, display.room], ["display", agoraRtcEngine.getChannelName()])
        mouseClick(part("monitorSwitch"))
        tryCompare(robot, "monitorIcon", false)
    }

    // Movement keys ---------------------------------------------------------------

    function test_tapSendsOneHeadCommand() {
        openRemote()
        tap(Qt.Key_S)
        settle()
        compare(commands("request_eye_control").map(function (c) { return c.direction }), ["down"])
    }

    function test_heldKeyRepeatsAndStopsOnRelease() {
        openRemote()
        pad().repeatInterval = 100
        focusPad()
        keyPress(Qt.Key_A)
        tryVerify(function () { return commands("request_eye_control").length >= 2 }, 5000, "repeats")
        keyRelease(Qt.Key_A)
        verify(!pad().repeating)
        compare(win.keyPressingDown, Qt.Key_unknown)
        settle()
        var sent = commands("request_eye_control")
        verify(sent.length >= 3)
        verify(sent.every(function (c) { return c.direction === "left" }))
        // A head at its end stops the presses of that way.
        for (var i = 0; i < 8 && !pad().outOfRangeLeft; ++i) {
            tap(Qt.Key_A)
            settle()
        }
        verify(pad().outOfRangeLeft)
        var before = commands("request_eye_control").length
        tap(Qt.Key_A)
        settle()
        compare(commands("request_eye_control").length, before)
        tap(Qt.Key_D)
        verify(!pad().outOfRangeLeft)
        settle()
        compare(commands("request_eye_control").pop().direction, "right")
    }

    function test_repeatEndsWithoutTheRelease_data() {
        return [
            { tag: "box takes the focus", cause: "box" },
            { tag: "focus elsewhere", cause: "focus" },
            { tag: "window deactivated", cause: "window" },
            { tag: "page hidden", cause: "hide" }
        ]
    }

    function test_repeatEndsWithoutTheRelease(data) {
        openRemote()
        pad().repeatInterval = 100
        focusPad()
        keyPress(Qt.Key_W)
        tryVerify(function () { return pad().repeating })
        if (data.cause === "box") {
            part("quitRemoteBox").visible = true
        } else if (data.cause === "focus") {
            part("ttsEditItem").forceActiveFocus()
        } else if (data.cause === "window") {
            otherWindow.visible = true
            otherWindow.requestActivate()
        } else {
            page.visible = false
        }
        tryVerify(function () { return !pad().repeating }, 5000, "repeat ended")
        compare(win.keyPressingDown, Qt.Key_unknown)
        settle()
        var sent = commands("request_eye_control").length
        // The late release sends nothing more.
        keyRelease(Qt.Key_W)
        settle()
        compare(commands("request_eye_control").length, sent)
    }

    function test_chassisKeys_data() {
        return [
            { tag: "forward", key: Qt.Key_Up, right: 0, up: 1 },
            { tag: "left", key: Qt.Key_Left, right: -1, up: 0 },
            { tag: "right", key: Qt.Key_Right, right: 1, up: 0 }
        ]
    }

    function test_chassisKeys(data) {
        openRemote()
        win.movraSpeed = 0.4
        tap(data.key)
        settle()
        var sent = commands("request_robot_exercise")
        compare(sent.length, 1)
        compare([sent[0].v_right, sent[0].v_up], [data.right * 0.4, data.up * 0.4])
        compare(pad().robotExerciseMsgID, sent[0].id)
    }

    function test_disabledChassisOnlyWarns() {
        openRemote()
        win.chassisMotionEnabled = false
        tap(Qt.Key_Up)
        tryCompare(win.toastBox, "visible", true, 20000)
        compare(win.toastBox.text, "Chassis motion closed\nthis function was forbidden")
        compare(win.keyPressingDown, Qt.Key_unknown)
        settle()
        compare(commands("request_robot_exercise").length, 0)
    }

    function test_chassisFailures_data() {
        return [
            { tag: "impeded", failure: "fail_impeded", text: "Oops. There're blocks on the way" },
            { tag: "inner error", failure: "fail_inner_error", detail: "errorCode:5", text: "Internal robot error" },
            { tag: "inner error code 1", failure: "fail_inner_error", detail: "errorCode:1", text: "" }
        ]
    }

    function test_chassisFailures(data) {
        openRemote()
        robot.failures = { "request_robot_exercise": data.failure }
        if (data.detail)
            robot.failureDetails = { "request_robot_exercise": data.detail }
        tap(Qt.Key_Right)
        settle()
        var box = fixture.find(page, "robotMovesBox")
        if (data.text === "") {
            verify(!box.visible)
            return
        }
        tryCompare(box, "visible", true)
        compare(box.msgTitle, "Robot moves")
        compare(box.msgContent, data.text)
    }

    // Talk and play lists -------------------------------------------------------------

    function test_talkDrawsTheRandomAction() {
        openRemote()
        page.playTalk(0, "Hello", 0, "smile", ["random"])
        compare(win.busyShow.tips, "Executing …Please wait.")
        tryVerify(function () { return commands("request_play_behavior").length > 0 })
        var talk = commands("request_play_behavior").pop()
        compare(talk.txt, "Hello")
        compare(talk.action_list.length, 1)
        verify(/^(talk([1-9]|1[0-6])|blockleft2|action2|action5|swingarm|wuxiongkou)$/.test(talk.action_list[0]),
               talk.action_list[0])
        tryCompare(win.busyShow, "running", false)
        verify(!win.playingMovements)
    }

    // Any reply of the robot to a talk ends the wait; only the latest talk's failure is shown.
    function test_talkReplyEndsTheWaitOnlyFromTheRobot() {
        robot.silentCommands = ["request_play_behavior"]
        openRemote()
        var reply = function (from, id, result) {
            agoraSigEngine.messageInstantReceive(from, 0, JSON.stringify({
                title: "response_play_behavior", content: { id: id, result: result } }))
        }
        page.playTalk(0, "Hello", 0, "smile", ["wave"])
        var earlier = page.playingMsgID
        reply("Movra.01.0000000000e9", page.playingMsgID, "complete")
        verify(win.busyShow.running)
        verify(win.playingMovements)
        reply(robot.sn, "0123456789ABCDEF0123456789ABCDEF", "fail_inner_error")
        verify(!win.busyShow.running)
        verify(!win.playingMovements)
        verify(!win.movraToast.visible)

        page.playTalk(0, "Again", 0, "smile", ["wave"])
        verify(page.playingMsgID !== earlier)
        reply(robot.sn, earlier, "complete")
        verify(!win.busyShow.running)
        reply(robot.sn, page.playingMsgID, "fail_inner_error")
        tryCompare(win.movraToast, "visible", true)
    }

    // Music the robot plays that this page did not start (an earlier page, central
    // control) shows its progress.
    function test_progressOfMusicThePageDidNotStart() {
        openRemote()
        mainWindow = win
        Movra.jsonRequestPlayMedia("Music", robot.sn, { names: ["c.mp3"], mode: "recycle", exeTime: "now" })
        tryCompare(robot, "playing", "c.mp3")
        robot.advancePlayback(61000)
        tryCompare(part("playTime"), "text", "01:01/03:20")
        compare(part("playName").text, "c.mp3")
        compare(page.playMediaType, "media_music")
        // Another robot's report under its own name changes nothing.
        agoraSigEngine.messageInstantReceive("Movra.01.0000000000e9", 0, JSON.stringify({
            title: "response_play_music",
            content: { id: "x", account: "Movra.01.0000000000e9", name: "/m/a.mp3", current: 1000, total: 2000 } }))
        robot.advancePlayback(1000)
        tryCompare(part("playTime"), "text", "01:02/03:20")
        compare(part("playName").text, "c.mp3")
    }

    function test_quickTalkCopiesAndPlays() {
        openRemote()
        win.quickTalkListModel.append({ id: "Q1", face: "smile", action: "wave", tts: "Welcome" })
        var row = null
        tryVerify(function () { return (row = part("quickTalk0")) !== null })
        mouseClick(row)
        compare(part("ttsField").text, "Welcome")
        mouseDoubleClickSequence(row)
        tryVerify(function () { return commands("request_play_behavior").length > 0 })
        var talk = commands("request_play_behavior").pop()
        compare([talk.txt, talk.face, talk.action_list], ["Welcome", "smile", ["wave"]])
    }

    function test_speedIsStoredForTheRobot_data() {
        return [{ tag: "no lock", kind: "" }, { tag: "another program reads", kind: "read" },
                { tag: "another program writes", kind: "write" }, { tag: "our own import writes", kind: "own" }]
    }

    // The speed is the robot's own, kept with it; the robot is told nothing.
    // A store that another program or our own import holds refuses it with a
    // message, and the earlier speed stays; the second try goes through.
    function test_speedIsStoredForTheRobot(data) {
        openRemote()
        var item = part("speedItem")
        var bar = Array.prototype.filter.call(item.resources, function (r) { return r.objectName === "speedBar" })[0]
        var choose = function () {
            mouseClick(item)
            tryCompare(bar, "opened", true)
            mouseClick(fixture.find(bar.contentItem, "speedFast"))
        }
        var stored = function () { return fixture.query("SELECT speed FROM robot WHERE sn = ?", [robot.sn])[0].speed }
        var before = { shown: win.movraSpeed, stored: stored() }
        verify(before.stored !== 0.6)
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
        compare(stored(), 0.6)
    }

    function test_playListInOrderThenRepeat_data() {
        return [{ tag: "new list form", legacy: false }, { tag: "names only", legacy: true }]
    }

    function test_playListInOrderThenRepeat(data) {
        robot.legacyMediaLists = data.legacy
        openRemote()
        win.movraPlayMode = "mode_loop_normal"
        mouseClick(part("musicTab"))
        tryVerify(function () { return part("entry_c.mp3") !== null }, 5000, "music list")
        verify(!win.busyShow.running)
        mouseDoubleClickSequence(part("entry_b.mp3"))
        tryVerify(function () { return commands("request_play_music").length === 1 })
        tryCompare(robot, "playing", "b.mp3")
        var play = commands("request_play_music").pop()
        compare([play.music_list, play.mode, play.exe_time], [["b.mp3", "c.mp3", "a.mp3"], "recycle", "now"])

        robot.advancePlayback(65000)
        tryCompare(part("playTime"), "text", "01:05/03:20")
        compare(part("playName").text, "b.mp3")
        verify(part("playBar").visible)
        compare(page.playMediaType, "media_music")
        verify(part("entry_b.mp3").color !== part("entry_a.mp3").color)

        page.choosePlayMode("mode_loop_one")
        tryVerify(function () { return commands("request_play_music").length === 2 })
        play = commands("request_play_music").pop()
        compare([play.music_list, play.mode, play.exe_time], [["b.mp3"], "recycle", "next_time"])

        mouseClick(part("playPauseButton"))
        tryCompare(robot, "playbackPaused", true)
        compare(page.playStatus, "status_pause")
        mouseClick(part("playPauseButton"))
        tryCompare(robot, "playbackPaused", false)
        // The end of the file clears the bar; repeat plays it again.
        robot.advancePlayback(200000)
        tryCompare(part("playTime"), "text", "00:00")
        compare(robot.playing, "b.mp3")
    }

    // Leaving --------------------------------------------------------------------------

    function test_robotGoingOfflineClosesThePage() {
        openRemote()
        waitForVideo()
        robot.goOffline()
        tryCompare(win.remoteCtrlLoader, "item", null, 5000)
        verify(closing.count >= 1)
    }

    // The media server dropped the session: the page closes at once, as on any
    // hang-up, and the window tells the operator why.
    function test_lostMediaServerClosesThePageAndSaysWhy() {
        openRemote()
        waitForVideo()
        var channel = page.monitorChannel
        mediaService.channel = agoraRtcEngine.getChannelName()
        mediaService.injectConnectionLost()
        tryCompare(win.remoteCtrlLoader, "item", null, 5000)
        compare(closing.count, 1)
        verify(win.movraMsgBox.visible)
        compare(win.movraMsgBox.msgTitle, "Notice")
        compare(win.movraMsgBox.msgContent, "The network is broken .Please connect to network first")
        tryVerify(function () { return commands("request_reset_robot").length === 1 })
        verify(commands("request_monitor").some(function (c) { return c.action === "stop" && c.room === channel }))
        mouseClick(fixture.find(win.movraMsgBox, "okButton"))
        verify(!win.movraMsgBox.visible)
    }

    function test_statusNoticeHangsUp_data() {
        return [
            { tag: "offline", status: "offline", title: "NOTICE : OFFLINE ",
              text: "The robot has gone offline. Please check your network" },
            { tag: "upgrading", status: "upgrading", title: "NOTICE : UPGRADING",
              text: "Robot is upgrading, quit video chat!" },
            { tag: "chassis", status: "chassis_emergency_stop", title: "NOTICE : CHASSIS EMERGENCY STOP",
              text: "The chassis at emergency stop, quit video chat!" }
        ]
    }

    // The window announces the status as it heard it.
    function test_statusNoticeHangsUp(data) {
        openRemote()
        waitForVideo()
        win.robotStatus(robot.sn, data.status)
        var box = fixture.find(page, "remoteStatusBox")
        tryCompare(box, "visible", true)
        compare(box.msgTitle, data.title)
        compare(box.msgContent, data.text)
        mouseClick(fixture.find(box, "okButton"))
        tryCompare(win.remoteCtrlLoader, "item", null)
        tryCompare(robot, "cameraRoom", "")
    }

    function test_closeAsksThenHangsUp() {
        openRemote()
        waitForVideo()
        var channel = page.monitorChannel
        mouseClick(part("closeButton"))
        var box = part("quitRemoteBox")
        verify(box.visible)
        compare(box.warnContent, "Quit from remote control?")
        mouseClick(fixture.find(box, "okButton"))
        tryCompare(win.remoteCtrlLoader, "item", null)
        tryCompare(robot, "cameraRoom", "")
        compare(closing.count, 1)
        tryVerify(function () { return commands("request_reset_robot").length === 1 })
        verify(commands("request_monitor").some(function (c) { return c.action === "stop" && c.room === channel }))
    }
}
