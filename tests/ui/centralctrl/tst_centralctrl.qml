import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "../robotpage"

// Central control from the real window against ten simulated robots: tiles on
// one channel, each with its robot's video, removing tiles, commands to all
// robots and the single-robot view.
TestCase {
    id: testCase
    name: "CentralCtrl"
    when: windowShown

    RobotPageFixture { id: fixture }

    Component {
        id: robotComponent
        RobotSim {}
    }

    MediaRobotSim { id: mediaEvents; running: false }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    property var robots: []
    property var win: null
    property var page: null

    function initTestCase() {
        for (var i = 0; i < 10; ++i) {
            robots.push(robotComponent.createObject(testCase, {
                sn: "Movra.01.00000000c" + i, name: "Hall " + i, company: fixture.company }))
        }
    }

    function init() {
        robots.forEach(function (robot) {
            robot.failures = {}
            robot.silentCommands = []
            robot.replyDelay = 0
            if (!robot.online)
                robot.goOnline()
        })
        tryVerify(function () { return robots.every(function (robot) { return robot.online }) }, 5000)
        win = fixture.startWith(robots.map(function (robot) { return { sn: robot.sn, name: robot.name } }))
        tryVerify(function () {
            for (var i = 0; i < win.gRbts.count; ++i) {
                if (win.gRbts.get(i).status !== "unlocked")
                    return false
            }
            return win.gRbts.count === robots.length
        }, 5000, "every robot free")
        win.onSwitchPage(4)
        page = win.ctrlCtrlLoader.item
        // Long enough that on a loaded machine only a robot that keeps silent runs it out.
        page.timeouts.send = 30000
    }

    function cleanup() {
        fixture.stop()
        tryCompare(fixture, "window", null)
        agoraRtcEngine.leaveChannel()
    }

    function robotOf(sn) {
        return robots.filter(function (robot) { return robot.sn === sn })[0]
    }

    function spy(target, signalName) {
        return spyComponent.createObject(testCase, { target: target, signalName: signalName })
    }

    // Adds the robots of these indexes through the chooser.
    function add(indexes) {
        mouseClick(fixture.find(page, "addButton"))
        var box = fixture.find(page, "rbtBox")
        verify(box.visible)
        indexes.forEach(function (i) {
            var row = -1
            for (var r = 0; r < box.robotCount(); ++r) {
                if (box.robotAt(r).rbtSN === robots[i].sn)
                    row = r
            }
            verify(row >= 0, robots[i].sn)
            box.toggle(row)
        })
        mouseClick(fixture.find(box.body, "chooserAddButton"))
        verify(!box.visible)
    }

    function waitForVideo(tile) {
        tryCompare(tile, "rtcUserUid", robotOf(tile.sn).mediaUid, 5000, tile.sn)
    }

    function test_nineTilesOnOneChannelEachWithItsRobotsVideo() {
        var leaving = spy(agoraRtcEngine, "leavingChannel")
        add([0, 1, 2, 3, 4])
        compare(page.videoNodes.length, 5)
        page.videoNodes.forEach(waitForVideo)
        // A second batch joins nothing new: the first keeps its video.
        add([5, 6, 7, 8])
        compare(page.videoNodes.length, 9)
        page.videoNodes.forEach(waitForVideo)
        compare(agoraRtcEngine.getChannelName(), page.channel)
        compare(leaving.count, 0)
        for (var i = 0; i < 9; ++i) {
            compare(robots[i].cameraRoom, page.channel, robots[i].sn)
            compare(win.ctrlCtrlModel.get(i).channel, page.channel)
        }
        var frames = spy(page.videoNodes[0].video, "frameDelivered")
        frames.wait(5000)

        mouseClick(fixture.find(page, "addButton"))
        verify(!fixture.find(page, "rbtBox").visible)
        verify(win.movraMsgBox.visible)
        compare(win.movraMsgBox.msgContent, "You can control 9 robots at most")
    }

    function test_chooserOffersOnlyWhatStillFits() {
        add([0, 1, 2, 3, 4, 5, 6])
        mouseClick(fixture.find(page, "addButton"))
        var box = fixture.find(page, "rbtBox")
        compare(box.robotCount(), 3)
        compare(fixture.find(box.body, "remainingText").text, "You still can choose 2 robots")
        box.toggle(0)
        box.toggle(1)
        box.toggle(2)
        compare(box.remaining, 0)
        verify(!box.robotAt(2).rbtChecked)
        mouseClick(fixture.find(box.body, "chooserAddButton"))
        compare(win.ctrlCtrlModel.count, 9)
    }

    function test_silentRobotsTileSaysTheCameraDidNotTurnOn() {
        robots[1].silentCommands = ["request_monitor"]
        // The robot that answers has its camera before the short wait starts.
        add([0])
        waitForVideo(page.tileOf(robots[0].sn))
        page.timeouts.camera = 1500
        add([1])
        var silent = page.tileOf(robots[1].sn)
        var timedOut = spy(silent, "onRequestMonitorTimeout")
        timedOut.wait(5000)
        verify(silent.noticeShown)
        compare(silent.noticeText, "Unable to turn on the CCTV")
        compare(silent.rtcUserUid, 0)
        waitForVideo(page.tileOf(robots[0].sn))
        verify(!page.tileOf(robots[0].sn).noticeShown)
    }

    function test_removingATileStopsOnlyItsRobot() {
        add([0, 1, 2])
        page.videoNodes.forEach(waitForVideo)
        var leaving = spy(agoraRtcEngine, "leavingChannel")
        var heard = spy(robots[1], "commandHeard")

        page.removeRobots([robots[1].sn])

        tryCompare(robots[1], "cameraRoom", "", 5000)
        compare(page.videoNodes.length, 2)
        compare(robots[0].cameraRoom, page.channel)
        compare(robots[2].cameraRoom, page.channel)
        compare(leaving.count, 0)
        tryVerify(function () {
            for (var i = 0; i < heard.count; ++i) {
                if (heard.signalArguments[i][1] === "request_disconnect_robot")
                    return true
            }
            return false
        }, 5000, "disconnected")

        page.removeRobots([robots[0].sn, robots[2].sn])
        compare(leaving.count, 1)
        compare(page.videoNodes.length, 0)
        verify(!page.manageMode)
    }

    function keys(heard) {
        var found = []
        for (var i = 0; i < heard.count; ++i)
            found.push(heard.signalArguments[i][1])
        return found
    }

    function test_robotBackFromOfflineIsConnectedWithoutItsCamera() {
        add([0, 1])
        page.videoNodes.forEach(waitForVideo)
        var tile = page.tileOf(robots[0].sn)
        var other = spy(robots[1], "commandHeard")
        robots[0].goOffline()
        tryCompare(tile, "noticeText", "The robot has gone offline", 5000)
        verify(tile.noticeShown)
        var heard = spy(robots[0], "commandHeard")
        robots[0].lockedBy = ""
        robots[0].goOnline()
        tryVerify(function () { return tile.connedted }, 5000, "connected again")
        compare(keys(heard).filter(function (key) { return key === "request_connect_robot" }).length, 1)
        verify(keys(heard).indexOf("request_monitor") < 0)
        // The robot that stayed was neither connected anew nor asked for its camera.
        verify(keys(other).indexOf("request_connect_robot") < 0)
        verify(keys(other).indexOf("request_monitor") < 0)
        verify(!page.tileOf(robots[1].sn).noticeShown)
    }

    // A status that arrives while the robot still answers the connection
    // keeps that connection and its camera request.
    function test_freeStatusWhileConnectingKeepsTheCamera() {
        robots[0].replyDelay = 300
        add([0])
        win.robotStatus(robots[0].sn, "unlocked")
        waitForVideo(page.videoNodes[0])
    }

    function test_commandToAllNamesTheRobotsThatFailed_data() {
        return [
            { tag: "talk", command: "request_play_behavior", play: function () { page.playTalk(0, "Hi", 0, "", []) },
              failure: "Error occurred!" },
            { tag: "dance", command: "request_play_dance", tab: "dance", entry: "swing",
              failure: "Request failed" },
            { tag: "music", command: "request_play_music", tab: "music", entry: "b.mp3",
              failure: "Request failed" },
            { tag: "video", command: "request_play_video", tab: "video", entry: "Welcome.mp4",
              failure: "Request failed" }
        ]
    }

    function test_commandToAllNamesTheRobotsThatFailed(data) {
        robots.slice(0, 3).forEach(function (robot) {
            robot.dances = ["swing", "wave"]
            robot.music = ["a.mp3", "b.mp3"]
            robot.videos = ["Welcome.mp4"]
        })
        robots[2].music = ["b.mp3"]
        add([0, 1, 2])
        page.videoNodes.forEach(waitForVideo)
        var failures = {}
        failures[data.command] = "fail_inner_error"
        robots[1].failures = failures
        var heard = [0, 1, 2].map(function (i) { return spy(robots[i], "commandReceived") })
        if (data.tab) {
            mouseClick(fixture.find(page, data.tab + "Tab"))
            tryVerify(function () { return fixture.find(page, "entry_" + data.entry) !== null }, 5000, "shared entry")
            if (data.tab === "music")
                verify(fixture.find(page, "entry_a.mp3") === null)
            mouseDoubleClick(fixture.find(page, "entry_" + data.entry))
        } else {
            data.play()
        }
        tryVerify(function () {
            return win.movraToast.visible && win.movraToast.toastText.indexOf(data.failure) === 0
        }, 5000, "report")
        verify(win.movraToast.toastText.indexOf(robots[1].name) > 0)
        verify(win.movraToast.toastText.indexOf(robots[0].name) < 0)
        heard.forEach(function (h) {
            var got = false
            for (var i = 0; i < h.count; ++i)
                got = got || h.signalArguments[i][1] === data.command
            verify(got)
        })
    }

    function test_silentRobotsAreNamedAfterTheWait() {
        add([0, 1])
        page.videoNodes.forEach(waitForVideo)
        robots[0].silentCommands = ["request_play_dance"]
        // The other robot answers within this wait even on a loaded machine.
        page.timeouts.send = 3000
        page.playDance("swing")
        tryVerify(function () { return win.movraToast.toastText.indexOf("Time out!") === 0 }, 5000)
        verify(win.movraToast.toastText.indexOf(robots[0].name) > 0)
        verify(win.movraToast.toastText.indexOf(robots[1].name) < 0)
    }

    function test_singleViewBorrowsAndReturnsTheStream() {
        add([0, 1])
        page.videoNodes.forEach(waitForVideo)
        var tile = page.tileOf(robots[0].sn)
        mouseDoubleClick(tile)
        var view = page.singleCtrlPageLoader.item
        verify(view !== null)
        compare(view.tile, tile)
        compare(fixture.find(view, "titleText").text, "Remotely controlling the robot " + tile.sn)
        var viewFrames = spy(fixture.find(view, "videoItem"), "frameDelivered")
        viewFrames.wait(5000)
        var heard = spy(robots[0], "commandHeard")

        // A click right after the double click would count as a second double click.
        fixture.find(view, "closeButton").clicked()

        tryCompare(page.singleCtrlPageLoader, "item", null)
        spy(tile.video, "frameDelivered").wait(5000)
        compare(heard.count, 0)
        compare(robots[0].cameraRoom, page.channel)
    }

    function test_lostStreamClosesTheSingleView_data() {
        return [
            { tag: "media user left", lose: function () { mediaEvents.injectUserOffline(0) }, covered: [0] },
            { tag: "connection lost", lose: function () { mediaEvents.injectConnectionLost() }, covered: [0, 1] }
        ]
    }

    function test_lostStreamClosesTheSingleView(data) {
        add([0, 1])
        page.videoNodes.forEach(waitForVideo)
        var tile = page.tileOf(robots[0].sn)
        page.openSingle(tile)
        verify(page.singleCtrlPageLoader.item !== null)
        mediaEvents.channel = page.channel
        mediaEvents.uid = robots[0].mediaUid

        data.lose()

        tryCompare(page.singleCtrlPageLoader, "item", null, 5000)
        verify(win.toastBox.visible)
        compare(win.toastBox.text, "Can't get video from Remote robot")
        for (var i = 0; i < 2; ++i) {
            var t = page.tileOf(robots[i].sn)
            var covered = data.covered.indexOf(i) >= 0
            compare(t.noticeShown, covered, t.sn)
            compare(t.rtcUserUid === 0, covered, t.sn)
        }
    }

    // A robot whose camera left the channel (gone offline, its app restarted)
    // and publishes again: its next first frame uncovers its tile, however
    // often it left before.
    function test_returningRobotIsShownAgain_data() {
        return [
            { tag: "left the channel, then Turn on", removeTile: false },
            { tag: "tile removed, then the robot added again", removeTile: true }
        ]
    }

    function test_returningRobotIsShownAgain(data) {
        add([0, 1])
        page.videoNodes.forEach(waitForVideo)
        for (var round = 0; round < 2; ++round) {
            var tile = page.tileOf(robots[0].sn)
            if (data.removeTile) {
                page.removeRobots([robots[0].sn])
                tryCompare(robots[0], "cameraRoom", "", 5000)
                add([0])
                tile = page.tileOf(robots[0].sn)
            } else {
                var offline = spy(agoraRtcEngine, "userOffline")
                mediaEvents.channel = page.channel
                mediaEvents.uid = robots[0].mediaUid
                mediaEvents.injectUserOffline(0)
                offline.wait(5000)
                compare(tile.rtcUserUid, 0)
                verify(tile.noticeShown)
                var turnOn = fixture.find(tile, "turnOnButton")
                verify(turnOn.visible)
                turnOn.clicked()
                verify(tile.connecting)
            }
            waitForVideo(tile)
            verify(!tile.noticeShown, "round " + round)
            verify(!tile.connecting, "round " + round)
            spy(tile.video, "frameDelivered").wait(5000)
        }
        verify(!page.tileOf(robots[1].sn).noticeShown)
    }

    function test_singleViewClockGoesOnFromTheSession() {
        add([0])
        page.timeElapsed = 3725
        page.openSingle(page.videoNodes[0])
        var clock = fixture.find(page.singleCtrlPageLoader.item, "clockText")
        compare(clock.text, "01:02:05")
        tryCompare(clock, "text", "01:02:06", 5000)
        page.closeSingle(false)
    }

    function test_manageModeRemovesTheTickedTiles() {
        add([0, 1, 2])
        var leaving = spy(agoraRtcEngine, "leavingChannel")
        mouseClick(fixture.find(page, "optionButton"))
        verify(page.manageMode)
        // The bar lays out its buttons anew.
        waitForRendering(page)
        mouseClick(fixture.find(page, "removeButton"))
        compare(win.movraMsgBox.msgContent, "Please select the robot to be removed")
        win.movraMsgBox.visible = false
        mouseClick(fixture.find(page, "selectAllButton"))
        page.toggleChecked(robots[1].sn)
        mouseClick(fixture.find(page, "removeButton"))
        var warn = fixture.find(page, "removeWarn")
        verify(warn.visible)
        compare(warn.warnContent, "Remove robots from Central-control?")
        warn.ok(warn.userData)
        compare(page.videoNodes.map(function (t) { return t.sn }), [robots[1].sn])
        verify(page.manageMode)
        compare(leaving.count, 0)
    }

    function test_singleViewOfATileWithoutVideoShowsItsNotice() {
        robots[0].silentCommands = ["request_monitor"]
        page.timeouts.camera = 300
        add([0])
        var tile = page.videoNodes[0]
        spy(tile, "onRequestMonitorTimeout").wait(5000)
        page.openSingle(tile)
        var view = page.singleCtrlPageLoader.item
        verify(fixture.find(view, "failurePanel").visible)
        compare(fixture.find(view, "failureText").text, "Unable to turn on the CCTV")
        verify(!fixture.find(view, "cameraOffButton").visible)
        page.closeSingle(false)
    }
}
