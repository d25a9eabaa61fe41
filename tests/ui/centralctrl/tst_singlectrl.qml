import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "../common"
import "../robotpage"

// The single-robot view of central control from the real window, over two
// simulated robots: what it takes from its tile, the voices, the camera through
// the tile, the commands to the tile's robot, and closing.
TestCase {
    id: testCase
    name: "SingleCtrl"
    when: windowShown

    RobotPageFixture { id: fixture }
    ActiveWindowFocus { id: keys; testCase: testCase }
    LayoutWait { id: layout; testCase: testCase }

    RobotSim { id: viewed; sn: "Movra.01.00000000d0"; name: "Hall A" }
    RobotSim { id: other; sn: "Movra.01.00000000d1"; name: "Hall B" }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    property var win: null
    property var page: null
    property var tile: null
    property var view: null
    property string openedClock

    function spy(target, signalName) {
        return spyComponent.createObject(testCase, { target: target, signalName: signalName })
    }

    function initTestCase() {
        viewed.company = fixture.company
        other.company = fixture.company
    }

    function init() {
        [viewed, other].forEach(function (robot) {
            robot.silentCommands = []
            robot.music = ["a.mp3", "b.mp3", "c.mp3"]
            robot.speakers = ["xiaoyan", "xiaofeng", "qzvf1", "Samantha", "lisa"]
            robot.currentSpeaker = "xiaofeng"
            if (!robot.online)
                robot.goOnline()
        })
        tryVerify(function () { return viewed.online && other.online }, 5000)
        win = fixture.startWith([{ sn: viewed.sn, name: viewed.name }, { sn: other.sn, name: other.name }])
        tryVerify(function () {
            for (var i = 0; i < win.gRbts.count; ++i) {
                if (win.gRbts.get(i).status !== "unlocked")
                    return false
            }
            return win.gRbts.count === 2
        }, 5000, "both robots free")
        win.onSwitchPage(4)
        page = win.ctrlCtrlLoader.item
        page.addRobots([viewed, other].map(function (robot) {
            return { rbtSN: robot.sn, rbtName: robot.name, rbtStatus: "unlocked" }
        }))
        tile = page.tileOf(viewed.sn)
    }

    function cleanup() {
        fixture.stop()
        tryCompare(fixture, "window", null)
        agoraRtcEngine.leaveChannel()
    }

    function waitForVideo() {
        tryCompare(tile, "rtcUserUid", viewed.mediaUid, 5000, "tile's video")
    }

    function open() {
        page.openSingle(tile)
        view = page.singleCtrlPageLoader.item
        verify(view !== null)
        // The clock's reading at the opening, before a wait lets it count on.
        openedClock = fixture.find(view, "clockText").text
        // Clicks find the bars laid out as a user sees them.
        layout.placed([view], true)
        return view
    }

    function part(name) {
        return fixture.find(view, name)
    }

    // The contents of the commands a spy on commandHeard caught under this key.
    function commands(heard, key) {
        var found = []
        for (var i = 0; i < heard.count; ++i) {
            if (heard.signalArguments[i][1] === key)
                found.push(heard.signalArguments[i][2])
        }
        return found
    }

    // Opening --------------------------------------------------------------------------

    function test_openingTakesTheTilesState_data() {
        return [
            { tag: "video", cover: null, notice: "", elapsed: 0, clock: "00:00:00" },
            { tag: "occupied robot", cover: function () { win.robotStatus(viewed.sn, "locked") },
              notice: "The robot is occupied ", elapsed: 3725, clock: "01:02:05" },
            { tag: "camera turned off", cover: function () { tile.hideVideo() },
              notice: "The CCTV has been turned off ", elapsed: 59, clock: "00:00:59" }
        ]
    }

    function test_openingTakesTheTilesState(data) {
        waitForVideo()
        if (data.cover)
            data.cover()
        page.timeElapsed = data.elapsed
        var frames = spy(fixture.find(open(), "videoItem"), "frameDelivered")
        compare(part("failurePanel").visible, data.notice !== "")
        compare(part("cameraOffButton").visible, data.notice === "")
        if (data.notice !== "")
            compare(part("failureText").text, data.notice)
        compare(part("titleText").text, "Remotely controlling the robot " + viewed.sn)
        compare(openedClock, data.clock)
        // The tile's stream is drawn in the view, covered or not.
        frames.wait(5000)
        tryVerify(function () { return part("clockText").text !== data.clock }, 5000, "clock counts on")
        compare(part("chatList").visible, true)
    }

    function test_voiceListNamedAndTicked_data() {
        return [
            { tag: "robot answers", silent: [], label: "Voice(Male)" },
            { tag: "robot silent", silent: ["request_robot_cur_speaker", "request_robot_speaker_list"],
              label: "Woman Voice" }
        ]
    }

    function test_voiceListNamedAndTicked(data) {
        viewed.silentCommands = data.silent
        var heard = spy(viewed, "commandHeard")
        win.movraSpeakers.clear()
        open()
        tryVerify(function () { return commands(heard, "request_robot_speaker_list").length === 1 })
        compare(commands(heard, "request_robot_cur_speaker").length, 1)
        if (data.silent.length > 0) {
            // The view waits for the answers to the ids it sent.
            compare(commands(heard, "request_robot_cur_speaker")[0].id, view.curSpeakerMsgID)
            compare(commands(heard, "request_robot_speaker_list")[0].id, view.speakerLstMsgID)
            compare(part("voiceText").text, data.label)
            return
        }
        tryCompare(part("voiceText"), "text", data.label)
        compare(win.movraSpeaker, "xiaofeng")
        var names = []
        var ticked = []
        for (var i = 0; i < win.movraSpeakers.count; ++i) {
            names.push(win.movraSpeakers.get(i).name)
            ticked.push(win.movraSpeakers.get(i).checked)
        }
        compare(names, ["Voice(Female)", "Voice(Male)", "Voice(Sweet)", "Samantha", "Voice(Sweet)"])
        compare(ticked, [0, 1, 0, 0, 0])

        // Choosing a voice changes the robot's, not the window's.
        var menu = Array.prototype.filter.call(part("voiceText").resources, function (r) {
            return r.objectName === "voiceMenu"
        })[0]
        mouseClick(part("voiceText"))
        tryCompare(menu, "opened", true)
        var row = null
        tryVerify(function () { return (row = fixture.find(menu.contentItem, "popupRow0")) !== null })
        mouseClick(row)
        compare(part("voiceText").text, "Voice(Female)")
        compare(win.movraSpeakers.get(0).checked, 1)
        compare(win.movraSpeakers.get(1).checked, 0)
        tryCompare(viewed, "currentSpeaker", "xiaoyan")
        compare(win.movraSpeaker, "xiaofeng")
    }

    // Closing --------------------------------------------------------------------------

    function test_closingSendsNothingAndGivesTheTileItsVideo() {
        waitForVideo()
        open()
        spy(part("videoItem"), "frameDelivered").wait(5000)
        tryCompare(part("voiceText"), "text", "Voice(Male)")
        var heard = spy(viewed, "commandHeard")
        part("closeButton").clicked()
        compare(page.singleCtrlPageLoader.item, null)
        compare(page.videoNode, null)
        spy(tile.video, "frameDelivered").wait(5000)
        // The robot still publishes on the session's channel and heard nothing.
        compare(viewed.cameraRoom, page.channel)
        compare(heard.count, 0)
    }

    function test_statusMessageClosesTheView_data() {
        return [
            { tag: "offline", status: "offline", title: "NOTICE : OFFLINE ",
              text: "The robot has gone offline. Please check your network" },
            { tag: "upgrading", status: "upgrading", title: "NOTICE : UPGRADING",
              text: "Robot is upgrading, quit video chat!" },
            { tag: "emergency stop", status: "emergency_stop", title: "NOTICE : EMERGENCY STOP",
              text: "Robot is at emergency stop, quit video chat!" },
            { tag: "chassis", status: "chassis_emergency_stop", title: "NOTICE : CHASSIS EMERGENCY STOP",
              text: "The chassis at emergency stop, quit video chat!" }
        ]
    }

    function test_statusMessageClosesTheView(data) {
        waitForVideo()
        open()
        // Another robot's status is none of the view's business.
        win.robotStatus(other.sn, data.status)
        var box = part("remoteStatusBox")
        verify(!box.visible)
        win.robotStatus(viewed.sn, data.status)
        verify(box.visible)
        compare(box.msgTitle, data.title)
        compare(box.msgContent, data.text)
        mouseClick(fixture.find(box, "okButton"))
        tryCompare(page.singleCtrlPageLoader, "item", null)
        verify(page.tileOf(viewed.sn) !== null)
    }

    // Camera ---------------------------------------------------------------------------

    function test_cameraOffAndOnThroughTheTile() {
        waitForVideo()
        open()
        var heard = spy(viewed, "commandHeard")
        mouseClick(part("cameraOffButton"))
        verify(tile.noticeShown)
        verify(part("failurePanel").visible)
        compare(part("failureText").text, "The CCTV has been turned off")
        verify(!part("cameraOffButton").visible)
        verify(!view.monitorIconShown)
        mouseClick(part("reopenButton"))
        compare(part("reopenButton").text, "Turn on")
        verify(!tile.noticeShown)
        verify(!part("failurePanel").visible)
        verify(part("videoItem").visible)
        verify(part("cameraOffButton").visible)
        spy(part("videoItem"), "frameDelivered").wait(5000)
        // The stream never stopped: nothing was asked of the robot.
        compare(commands(heard, "request_monitor").length, 0)
    }

    function test_turnOnAfterTheTilesTimeOut() {
        viewed.silentCommands = ["request_monitor"]
        // The robot's status after the connection shows the tile's "off" notice;
        // the short camera wait starts once it is in, or a status that a loaded
        // machine delayed would replace the time-out's notice.
        tryVerify(function () { return tile.connedted && win.getRobotStatus(viewed.sn) === "locked_by_you" },
                  5000, "connected")
        var withdrawn = spy(viewed, "commandHeard")
        page.timeouts.camera = 300
        spy(tile, "onRequestMonitorTimeout").wait(5000)
        // The tile withdraws the request it gave up on; the robot hears that
        // before the new one is counted.
        tryVerify(function () {
            return commands(withdrawn, "request_monitor").some(function (c) { return c.action === "stop" })
        }, 5000, "the request given up is withdrawn")
        open()
        compare(part("failureText").text, "Unable to turn on the CCTV")
        var heard = spy(viewed, "commandHeard")

        mouseClick(part("reopenButton"))
        verify(part("connectingPanel").visible)
        verify(!part("failurePanel").visible)
        tryVerify(function () { return commands(heard, "request_monitor").length === 1 })
        compare([commands(heard, "request_monitor")[0].action, commands(heard, "request_monitor")[0].room],
                ["start", page.channel])
        tryCompare(part("failurePanel"), "visible", true, 5000)
        compare(part("failureText").text, "Unable to turn on the surveillance footage!")
        verify(!part("connectingPanel").visible)

        viewed.silentCommands = []
        page.timeouts.camera = 60000
        mouseClick(part("reopenButton"))
        waitForVideo()
        verify(!part("connectingPanel").visible)
        verify(part("cameraOffButton").visible)
        spy(part("videoItem"), "frameDelivered").wait(5000)
    }

    // Commands -------------------------------------------------------------------------

    function tap(key) {
        var pad = part("motionPad")
        tryVerify(function () { return keys.give(pad) }, 5000, "pad focused")
        keyPress(key)
        keyRelease(key)
    }

    function playMusic() {
        win.movraPlayMode = "mode_loop_normal"
        mouseClick(part("musicTab"))
        tryVerify(function () { return part("entry_c.mp3") !== null }, 5000, "music list")
        mouseDoubleClickSequence(part("entry_b.mp3"))
        tryCompare(viewed, "playing", "b.mp3")
        viewed.advancePlayback(5000)
        tryCompare(part("playName"), "text", "b.mp3")
        view.choosePlayMode("mode_loop_normal")
    }

    function test_quickTalkRowPlaysOnTheTilesRobot() {
        waitForVideo()
        open()
        win.quickTalkListModel.append({ id: "Q1", face: "", action: "", tts: "Welcome" })
        var row = null
        tryVerify(function () { return (row = part("quickTalk0")) !== null })
        var lines = Array.prototype.filter.call(row.children[0].children, function (item) {
            return item.text !== undefined
        }).map(function (item) { return item.text })
        compare(lines, ["Emoji ", "Motion ", "Tts Welcome"])
        var heard = spy(viewed, "commandHeard")
        mouseDoubleClickSequence(row)
        tryVerify(function () { return commands(heard, "request_play_behavior").length === 1 })
        compare(commands(heard, "request_play_behavior")[0].txt, "Welcome")
    }

    function test_hiddenViewStopsThePlayback() {
        waitForVideo()
        open()
        playMusic()
        tryCompare(view, "playStatus", "status_play")
        view.visible = false
        compare(view.playStatus, "status_stop")
        verify(!view.mediaPlaying)
    }

    function test_commandsGoToTheTilesRobot_data() {
        return [
            { tag: "head key", act: function () { tap(Qt.Key_W) }, key: "request_eye_control",
              expect: function (c) { return c.direction === "up" } },
            { tag: "chassis key", act: function () { win.movraSpeed = 0.4; tap(Qt.Key_Left) },
              key: "request_robot_exercise", expect: function (c) { return c.v_right === -0.4 && c.v_up === 0 } },
            { tag: "talk", act: function () { view.playTalk(0, "Hello", 0, "smile", ["wave"]) },
              key: "request_play_behavior", expect: function (c) { return c.txt === "Hello" } },
            { tag: "monitor icon", act: function () { mouseClick(part("monitorSwitch")) }, key: "request_monitor",
              expect: function (c) { return c.action === "display" && c.room === page.channel } },
            { tag: "play mode", act: playMusic, key: "request_play_music",
              expect: function (c) {
                  return c.exe_time === "next_time" && c.mode === "recycle"
                          && JSON.stringify(c.music_list) === JSON.stringify(["c.mp3", "a.mp3", "b.mp3"])
              } }
        ]
    }

    function test_commandsGoToTheTilesRobot(data) {
        waitForVideo()
        open()
        var heard = spy(viewed, "commandHeard")
        var elsewhere = spy(other, "commandHeard")
        data.act()
        tryVerify(function () { return commands(heard, data.key).some(data.expect) }, 5000, data.key)
        compare(commands(elsewhere, data.key).length, 0)
    }
}
