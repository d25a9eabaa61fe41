import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "../robotpage"

// Customer-service calls with simulated robots in the real window: robots
// calling (the list, the ring, accepting, ignoring, hanging up, the robot
// withdrawing) and the operator calling a robot (answer, no answer, occupied).
TestCase {
    id: testCase
    name: "Calls"
    when: windowShown

    RobotPageFixture { id: fixture }

    RobotSim { id: hall; sn: "Movra.01.0000000000f1"; name: "Hall" }
    RobotSim { id: lobby; sn: "Movra.01.0000000000f2"; name: "Lobby" }
    // The media service's own faults, in the call's channel.
    MediaRobotSim { id: mediaService; running: false }

    SignalSpy { id: hallHeard; target: hall; signalName: "commandHeard" }
    SignalSpy { id: lobbyHeard; target: lobby; signalName: "commandHeard" }
    SignalSpy { id: peerMessages; target: agoraSigEngine; signalName: "messageInstantReceive" }

    property var win: null

    // Central control with one live tile, as far as a call sees it.
    Component {
        id: centralStandIn
        Item { property var videoNodes: [{ sn: "Movra.01.0000000000f9", channel: "C", release: false }] }
    }

    function initTestCase() {
        hall.company = fixture.company
        lobby.company = fixture.company
    }

    function init() {
        for (var sim of [hall, lobby]) {
            sim.failures = {}
            sim.silentCommands = []
            sim.lockedBy = ""
            if (!sim.online)
                sim.goOnline()
        }
        tryVerify(function () { return hall.online && lobby.online }, 5000, "robots online")
        hallHeard.clear()
        lobbyHeard.clear()
    }

    function cleanup() {
        fixture.stop()
        tryCompare(fixture, "window", null)
        agoraRtcEngine.leaveChannel()
        win = null
    }

    function start(selected) {
        win = fixture.startWith([{ sn: hall.sn, name: "Hall" }, { sn: lobby.sn, name: "Lobby" }], selected || lobby.sn)
        win.hasCamera = function () { return true }
        win.csRequestVideo.setupTimeout = 60000
        tryVerify(function () {
            return win.getRobotStatus(hall.sn) === "unlocked" && win.getRobotStatus(lobby.sn) === "unlocked"
        }, 5000, "robots seen free")
        return win
    }

    function commands(spy, key) {
        var found = []
        for (var i = 0; i < spy.count; ++i) {
            if (spy.signalArguments[i][1] === key)
                found.push(spy.signalArguments[i][2])
        }
        return found
    }

    function settle(sim) {
        peerMessages.clear()
        var id = win.requestRobotStatus(sim.sn)
        tryVerify(function () {
            for (var i = 0; i < peerMessages.count; ++i) {
                if (peerMessages.signalArguments[i][2].indexOf(id) >= 0)
                    return true
            }
            return false
        }, 5000, "answer of " + sim.sn)
    }

    function panel() {
        return win.csReceivedLoader.item
    }

    function inPanel(name) {
        return fixture.find(panel().contentItem, name)
    }

    function ring(sim) {
        var sent = sim.requestCallVideo("start", win.userName)
        tryVerify(function () {
            for (var i = 0; i < win.csReceivedList.count; ++i) {
                if (win.csReceivedList.get(i).account === sim.sn)
                    return panel() !== null
            }
            return false
        }, 5000, "call of " + sim.sn + " listed")
        return sent
    }

    function accept() {
        tryVerify(function () { return panel().visible })
        mouseClick(inPanel("csAcceptButton"))
    }

    function expectCallWindow(sim) {
        tryCompare(win.csVideo, "visible", true, 5000)
        verify(!win.csRequestVideo.visible)
        compare(fixture.child("csTitle").text, "Communication with robot " + sim.sn)
    }

    function expectSetupMessage(title, text) {
        var box = fixture.child("csSetupBox")
        tryCompare(box, "visible", true, 5000)
        compare(box.msgTitle, title)
        compare(box.msgContent, text)
        return box
    }

    function confirm(box) {
        mouseClick(fixture.find(box, "okButton"))
    }

    // Robots call -------------------------------------------------------------------

    function test_twoCallsShowOneAtATime() {
        start()
        ring(hall)
        ring(lobby)
        tryCompare(inPanel("csPosition"), "text", "1/2")
        compare(inPanel("csCallRobot").text, hall.sn)
        mouseClick(inPanel("csNext"))
        compare(inPanel("csCallRobot").text, lobby.sn)
        compare(inPanel("csPosition").text, "2/2")

        mouseClick(inPanel("csIgnoreButton"))
        tryCompare(win.csReceivedList, "count", 1)
        compare(win.csReceivedList.get(0).account, hall.sn)
        verify(win.csSound !== null && win.csSound.playing)
        compare(inPanel("csPosition").text, "1/1")
        settle(lobby)
        compare(commands(lobbyHeard, "request_control_video").length, 0)
    }

    function test_acceptedCallRunsAndHangsUp() {
        start()
        var sent = ring(hall)
        ring(lobby)
        // The call's clock is read when its window shows: a loaded machine may let
        // a second pass before the test looks.
        var clockAtShow = ""
        var shown = function () {
            if (win.csVideo.visible && clockAtShow === "")
                clockAtShow = fixture.child("csClock").text
        }
        win.csVideo.visibleChanged.connect(shown)
        accept()
        tryVerify(function () { return commands(hallHeard, "request_control_video").length === 1 }, 5000)
        var answer = commands(hallHeard, "request_control_video")[0]
        compare([answer.action, answer.id, answer.timestamp], ["start", sent.id, sent.timestamp])
        compare(win.movraSn, hall.sn)
        // Only the accepted robot's row goes; the other still rings.
        tryCompare(win.csReceivedList, "count", 1)
        compare(win.csReceivedList.get(0).account, lobby.sn)
        verify(win.csSound !== null && win.csSound.playing)

        tryCompare(hall, "cameraRoom", sent.room)
        expectCallWindow(hall)
        win.csVideo.visibleChanged.disconnect(shown)
        compare(clockAtShow, "00:00:00")

        mouseClick(fixture.child("csHangupButton"))
        var quit = fixture.child("csQuitBox")
        verify(quit.visible)
        compare(quit.warnContent, "Are you sure to quit?")
        mouseClick(fixture.find(quit, "okButton"))
        verify(!win.csVideo.visible)
        tryCompare(hall, "cameraRoom", "")
        var stop = commands(hallHeard, "request_control_video").pop()
        compare([stop.action, stop.id], ["stop", sent.id])
    }

    function test_robotLeavingEndsTheCall() {
        start()
        ring(hall)
        accept()
        expectCallWindow(hall)
        hall.goOffline()
        tryCompare(win.csVideo, "visible", false, 5000)
    }

    // The media server dropped the session: the call ends at once, as a hang-up
    // does, and the window tells the operator why.
    function test_lostMediaServerEndsTheCallAndSaysWhy() {
        start()
        var sent = ring(hall)
        accept()
        expectCallWindow(hall)
        mediaService.channel = agoraRtcEngine.getChannelName()
        mediaService.injectConnectionLost()
        tryCompare(win.csVideo, "visible", false, 5000)
        verify(win.movraMsgBox.visible)
        compare(win.movraMsgBox.msgTitle, "Video Custom Service")
        compare(win.movraMsgBox.msgContent, "The network is broken .Please connect to network first")
        tryVerify(function () {
            var stop = commands(hallHeard, "request_control_video").pop()
            return stop && stop.action === "stop" && stop.id === sent.id
        }, 5000, "robot told to stop")
        mouseClick(fixture.find(win.movraMsgBox, "okButton"))
        verify(!win.movraMsgBox.visible)
    }

    function test_voiceModeEndsWithTheCall() {
        start()
        ring(hall)
        accept()
        expectCallWindow(hall)
        mouseClick(fixture.child("csVoiceButton"))
        verify(win.csVideo.voiceCSMode)
        verify(!fixture.child("csRemoteVideo").visible)
        verify(fixture.child("csVoiceBackground").visible)
        win.csVideo.onHangupCSVideo()
        verify(!win.csVideo.voiceCSMode)
    }

    function test_callWithdrawnDuringSetUp_data() {
        return [
            { tag: "by its robot", withdrawer: "hall", cancels: true },
            { tag: "by another robot", withdrawer: "lobby", cancels: false }
        ]
    }

    function test_callWithdrawnDuringSetUp(data) {
        start()
        hall.silentCommands = ["request_control_video"]
        ring(hall)
        lobby.requestCallVideo("start", "")
        accept()
        tryVerify(function () { return win.csRequestVideo.visible })
        compare(fixture.child("csConnectingRobot").text, hall.sn)
        var withdrawer = data.withdrawer === "hall" ? hall : lobby
        withdrawer.requestCallVideo("stop", "")
        settle(withdrawer)
        if (!data.cancels) {
            verify(!fixture.child("csSetupBox").visible)
            verify(win.csRequestVideo.visible)
            return
        }
        var box = expectSetupMessage("Video Custom Service", "The call has been cancelled")
        confirm(box)
        verify(!win.csRequestVideo.visible)
    }

    function test_answerRefused_data() {
        return [
            { tag: "occupied", failure: "fail_locked", text: "The robot is occupied", stop: false },
            { tag: "ended", failure: "fail_calling_has_stoped", text: "The robot has end the communication",
              stop: true },
            { tag: "timestamp", failure: "fail_timestamp_not_match", text: "Unmatched timestamp", stop: true }
        ]
    }

    function test_answerRefused(data) {
        start()
        ring(hall)
        hall.failures = { "request_control_video": data.failure }
        accept()
        var box = expectSetupMessage("Video Custom Service", data.text)
        hall.failures = {}
        confirm(box)
        verify(!win.csRequestVideo.visible)
        settle(hall)
        var stops = commands(hallHeard, "request_control_video").filter(function (c) { return c.action === "stop" })
        compare(stops.length, data.stop ? 1 : 0)
    }

    function test_acceptAsksWhileTheChannelIsHeld_data() {
        return [
            { tag: "remote control", holder: "remote", text: "You're controlling the robot. Are you sure to quit？" },
            { tag: "central control", holder: "central", text: "You're controlling the robot. Are you sure to quit？" }
        ]
    }

    function test_acceptAsksWhileTheChannelIsHeld(data) {
        start()
        if (data.holder === "remote") {
            var ctrl = null
            tryVerify(function () {
                ctrl = fixture.central()
                return ctrl && ctrl.objectName === "robotPageCtrl" && !ctrl.uncontrollable
            }, 5000, "control view")
            mouseClick(fixture.find(ctrl, "connectButton"))
            tryVerify(function () { return ctrl.robotTurnOn }, 5000, "connected")
            win.remoteCtrlLoader.source = "qrc:/ui/remotectrl/RemoteCtrlForm.qml"
            tryVerify(function () { return lobby.cameraRoom !== "" }, 5000, "monitoring")
        } else {
            win.ctrlCtrlLoader.sourceComponent = centralStandIn
        }
        ring(hall)
        accept()
        tryCompare(win.movraWarnBox, "visible", true)
        compare(win.movraWarnBox.warnContent, data.text)
        verify(!win.csRequestVideo.visible)
        mouseClick(fixture.find(win.movraWarnBox, "okButton"))
        tryCompare(win.csRequestVideo, "visible", true)
        if (data.holder === "remote") {
            compare(win.remoteCtrlLoader.item, null)
            tryCompare(lobby, "cameraRoom", "")
        } else {
            verify(win.ctrlCtrlLoader.item.videoNodes[0].release)
        }
        expectCallWindow(hall)
    }

    function test_setUpEndsWith_data() {
        return [
            { tag: "upgrading", status: "upgrading", title: "NOTICE : UPGRADING ",
              text: "Robot is upgrading, quit video chat!", stop: true },
            { tag: "emergency stop", status: "emergency_stop", title: "NOTICE : EMERGENCY STOP ",
              text: "Robot is at emergency stop, quit video chat!", stop: true },
            { tag: "taken by another operator", taken: true, title: "Unable to establish a communication",
              text: "The robot is occupied", stop: false }
        ]
    }

    // The window announces the status as it heard it; another operator's
    // hold comes as the robot's broadcast.
    function test_setUpEndsWith(data) {
        start()
        hall.silentCommands = ["request_control_video"]
        ring(hall)
        accept()
        tryVerify(function () { return win.csRequestVideo.visible })
        if (data.taken) {
            agoraSigEngine.messageChannelReceive(fixture.company, hall.sn, 0, JSON.stringify({
                title: "response_robot_status",
                content: { result: "locked", locked_by: "PC_FFEEDDCCBBAA99887766554433221100", status: "1" } }))
        } else {
            win.robotStatus(hall.sn, data.status)
        }
        var box = expectSetupMessage(data.title, data.text)
        hall.silentCommands = []
        confirm(box)
        verify(!win.csRequestVideo.visible)
        settle(hall)
        var stops = commands(hallHeard, "request_control_video").filter(function (c) { return c.action === "stop" })
        compare(stops.length, data.stop ? 1 : 0)
    }

    function test_acceptWithoutCameraDismisses() {
        start()
        win.hasCamera = function () { return false }
        ring(hall)
        accept()
        tryCompare(win.movraMsgBox, "visible", true)
        compare(win.movraMsgBox.msgContent, "Oops ,no available camera detected.")
        mouseClick(fixture.find(win.movraMsgBox, "okButton"))
        tryCompare(win.csReceivedList, "count", 0)
        verify(!win.csRequestVideo.visible)
    }

    // The operator calls -----------------------------------------------------------

    // The robot chosen and held by this operator, as the control page leaves it.
    function callLobby() {
        start(lobby.sn)
        var ctrl = null
        tryVerify(function () {
            ctrl = fixture.central()
            return ctrl && ctrl.objectName === "robotPageCtrl" && !ctrl.uncontrollable
        }, 5000, "control view")
        mouseClick(fixture.find(ctrl, "connectButton"))
        tryVerify(function () { return ctrl.robotTurnOn }, 5000, "connected")
        lobbyHeard.clear()
        win.csRequestVideo.csType = "request"
        win.csRequestVideo.visible = true
    }

    function test_callingARobot() {
        callLobby()
        tryVerify(function () { return commands(lobbyHeard, "request_video").length === 1 }, 5000)
        var request = commands(lobbyHeard, "request_video")[0]
        compare([request.action, request.room], ["start", win.csRequestVideo.channelName])
        expectCallWindow(lobby)
        mouseClick(fixture.child("csHangupButton"))
        mouseClick(fixture.find(fixture.child("csQuitBox"), "okButton"))
        tryCompare(lobby, "cameraRoom", "")
        var stop = commands(lobbyHeard, "request_video").pop()
        compare([stop.action, stop.room], ["stop", request.room])
    }

    function test_callingARobotThatDoesNotAnswer() {
        lobby.silentCommands = ["request_video"]
        callLobby()
        tryVerify(function () { return commands(lobbyHeard, "request_video").length === 1 }, 5000)
        win.csRequestVideo.setupTimeout = 150
        var box = expectSetupMessage("Unable to establish a communication", "Connection timed out.")
        confirm(box)
        verify(!win.csRequestVideo.visible)
        tryVerify(function () { return commands(lobbyHeard, "request_video").length === 2 }, 5000)
        var stop = commands(lobbyHeard, "request_video")[1]
        compare([stop.action, stop.room], ["stop", win.csRequestVideo.channelName])
    }

    function test_callingAnOccupiedRobot() {
        lobby.failures = { "request_video": "fail_not_connect" }
        callLobby()
        var box = expectSetupMessage("Video Custom Service", "Unable to establish a communication")
        confirm(box)
        verify(!win.csRequestVideo.visible)
        verify(!win.csVideo.visible)
    }
}
