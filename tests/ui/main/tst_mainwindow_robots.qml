import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0

// Robots as the root window sees them: presence in the company channel, the
// status words and sort keys, what ends a remote connection, the controller
// check, the disconnect at quit and the notices of failed sends. The robots
// are simulated on the loopback hub; the window logs in for real.
TestCase {
    id: testCase
    name: "MainWindowRobots"

    readonly property string company: "MovraQmlCo"
    readonly property string otherOperator: "PC_FFEEDDCCBBAA99887766554433221100"
    // Bound here, never online.
    readonly property string absentSn: "Movra.01.0000000000a9"

    MainWindowHarness { id: harness }

    RobotSim {
        id: robot
        sn: "Movra.01.0000000000a1"
        name: "Lobby"
        company: testCase.company
    }

    // In the company's channel, but not bound from this computer.
    RobotSim {
        id: stranger
        sn: "Movra.01.0000000000b1"
        name: "Stranger"
        company: testCase.company
    }

    SignalSpy { id: statusSpy; signalName: "robotStatus" }
    SignalSpy { id: robotCommands; target: robot; signalName: "commandReceived" }
    SignalSpy { id: controllerAnswers; target: robot; signalName: "controllerStatusReceived" }
    SignalSpy { id: strangerAnswers; target: stranger; signalName: "controllerStatusReceived" }
    SignalSpy { id: channelMessages; target: agoraSigEngine; signalName: "messageChannelReceive" }
    SignalSpy { id: sendErrors; target: agoraSigEngine; signalName: "messageSendError" }
    SignalSpy { id: peerMessages; target: agoraSigEngine; signalName: "messageInstantReceive" }

    property var win

    function row(sn) {
        for (var i = 0; i < win.gRbts.count; ++i) {
            if (win.gRbts.get(i).sn === sn)
                return win.gRbts.get(i)
        }
        return null
    }

    function waitForStatus(sn, status) {
        tryVerify(function () { return row(sn).status === status }, 5000,
                  sn + " should be " + status + ", is " + row(sn).status)
    }

    // Waits until the window heard a channel message of sender holding text.
    function waitForBroadcast(sender, text) {
        tryVerify(function () {
            for (var i = 0; i < channelMessages.count; ++i) {
                var args = channelMessages.signalArguments[i]
                if (args[1] === sender && args[3].indexOf(text) >= 0)
                    return true
            }
            return false
        }, 5000, "broadcast of " + sender + " with " + text)
    }

    function statusesOf(sn) {
        var found = []
        for (var i = 0; i < statusSpy.count; ++i) {
            if (statusSpy.signalArguments[i][0] === sn)
                found.push(statusSpy.signalArguments[i][1])
        }
        return found
    }

    function toastText() {
        return harness.find(win.contentItem, "toastText").text
    }

    // Replies between one robot and this window keep their order: once the
    // answer to a fresh request is in, no older status reply can still arrive
    // and overwrite what a test sets.
    function settleStatusReplies() {
        var id = win.requestRobotStatus(robot.sn)
        tryVerify(function () {
            for (var i = 0; i < peerMessages.count; ++i) {
                if (peerMessages.signalArguments[i][2].indexOf(id) >= 0)
                    return true
            }
            return false
        }, 5000, "answer to the settling status request")
    }

    // Messages from this window to one robot and another keep their order on
    // the hub: once sim answers a fresh request, whatever the window sent
    // before has arrived, or bounced.
    function settle(sim) {
        var id = win.requestRobotStatus(sim.sn)
        tryVerify(function () {
            for (var i = 0; i < peerMessages.count; ++i) {
                if (peerMessages.signalArguments[i][0] === sim.sn && peerMessages.signalArguments[i][2].indexOf(id) >= 0)
                    return true
            }
            return false
        }, 5000, "answer of " + sim.sn)
    }

    function startWindow(properties) {
        win = harness.start(properties)
        statusSpy.target = win
        statusSpy.clear()
        return win
    }

    // Both robots online in the company and free; the window logged in and
    // the robot bound here seen free.
    function init() {
        movraTranslator.installTranslator("en")
        ;[robot, stranger].forEach(function (sim) {
            sim.company = testCase.company
            if (!sim.online)
                sim.goOnline()
            sim.statusCode = "1"
            sim.lockedBy = ""
        })
        tryVerify(function () { return robot.online && stranger.online }, 5000, "robots online")
        harness.storedDatabase(company, [{ sn: robot.sn, name: "Hall" }, { sn: absentSn, name: "Away" }])
        startWindow()
        waitForStatus(robot.sn, "unlocked")
        settleStatusReplies()
        robotCommands.clear()
        controllerAnswers.clear()
        strangerAnswers.clear()
        channelMessages.clear()
        sendErrors.clear()
    }

    function cleanup() {
        harness.stop()
        tryCompare(harness, "window", null)
    }

    function test_boundRobotsInTheChannelAreAskedAndShown() {
        compare(row(robot.sn).sortIndicator, 0)
        // The name the robot reports replaces the stored one in the list.
        compare(row(robot.sn).name, "Lobby")
        compare(row(absentSn).status, "offline")
        compare(row(absentSn).sortIndicator, 4)
        compare(row(stranger.sn), null)
        compare(win.gRbts.count, 2)
        compare(win.getRobotStatus(robot.sn), "unlocked")
        compare(win.getRobotStatus(stranger.sn), "offline")
    }

    function test_statusWordAndSortKey_data() {
        return [
            { tag: "unlocked", code: "1", status: "unlocked", key: 0 },
            { tag: "locked_by_you", lockedByMe: true, code: "1", status: "locked_by_you", key: 1 },
            { tag: "locked", lockedBy: otherOperator, code: "1", status: "locked", key: 2 },
            { tag: "upgrading", code: "11", status: "upgrading", key: 2 },
            { tag: "emergency_stop", code: "19", status: "emergency_stop", key: 2 },
            { tag: "chassis_emergency_stop", code: "102", status: "chassis_emergency_stop", key: 2 },
            { tag: "e_skin", code: "24", status: "e_skin", key: 2 },
            { tag: "e_skin while held", lockedByMe: true, code: "24", status: "e_skin", key: 2 },
            { tag: "locked, upgrading", lockedBy: otherOperator, code: "11", status: "locked", key: 2 },
            { tag: "not_bound", company: "OtherCo", code: "1", status: "not_bound", key: 3 }
        ]
    }

    function test_statusWordAndSortKey(data) {
        if (data.company) {
            // Bound to another company, the robot leaves this company's channel first.
            robot.company = data.company
            waitForStatus(robot.sn, "offline")
        }
        robot.lockedBy = data.lockedByMe ? win.userName : (data.lockedBy || "")
        robot.statusCode = data.code
        win.requestRobotStatus(robot.sn)

        waitForStatus(robot.sn, data.status)
        compare(row(robot.sn).sortIndicator, data.key)
        compare(win.getRobotStatus(robot.sn), data.status)
        compare(statusesOf(robot.sn).slice(-1)[0], data.status)
    }

    function test_robotLeavingTheChannelGoesOffline() {
        robot.goOffline()
        waitForStatus(robot.sn, "offline")
        compare(row(robot.sn).sortIndicator, 4)
        compare(row(robot.sn).agoraRtcUUid, 0)

        robot.goOnline()
        waitForStatus(robot.sn, "unlocked")
        compare(row(robot.sn).sortIndicator, 0)
    }

    function test_statusReplyCountsWhateverTheRobotsClockSays() {
        // The robot's clock lags an hour behind this computer's.
        win.userLoginTime = Number(movraApp.timestamp()) + 3600000
        // Shown not bound, the robot's busy broadcast changes nothing; only the reply can.
        win.robotStatus(robot.sn, "not_bound")
        robot.lockedBy = otherOperator
        waitForBroadcast(robot.sn, otherOperator)
        compare(row(robot.sn).status, "not_bound")

        win.requestRobotStatus(robot.sn)
        waitForStatus(robot.sn, "locked")
        compare(row(robot.sn).sortIndicator, 2)
    }

    function test_broadcastsDoNotLiftNotBound() {
        win.robotStatus(robot.sn, "not_bound")
        compare(row(robot.sn).sortIndicator, 3)
        robot.lockedBy = otherOperator
        waitForBroadcast(robot.sn, otherOperator)
        robot.lockedBy = ""
        waitForBroadcast(robot.sn, "\"locked_by\": \"\"")
        compare(row(robot.sn).status, "not_bound")

        // A reply to a status request does.
        win.requestRobotStatus(robot.sn)
        waitForStatus(robot.sn, "unlocked")
    }

    function test_broadcastsCountOnlyFromBoundRobots() {
        stranger.lockedBy = otherOperator
        waitForBroadcast(stranger.sn, otherOperator)
        compare(statusesOf(stranger.sn), [])

        robot.statusCode = "19"
        waitForStatus(robot.sn, "emergency_stop")
    }

    // Only robots bound here to this company hear that their controller is
    // there, and an id goes back only in the shape of an id. Ids that a real
    // robot could not send through the simulator are given to the window as
    // the signaling layer would deliver them.
    function test_controllerQuestion_data() {
        return [
            { tag: "bound robot", asker: "robot", answered: true },
            { tag: "a robot's own id shape", asker: "robot", id: "req-17_b", answered: true },
            { tag: "not bound here", asker: "stranger", answered: false },
            { tag: "bound to another company", asker: "robot", notBound: true, answered: false },
            { tag: "lone surrogate in the id", asker: "robot", id: "AB\ud800CD", answered: false },
            { tag: "quote and line feed in the id", asker: "robot", id: "AB\"\nCD", answered: false },
            { tag: "id not a text", asker: "robot", id: 17, answered: false }
        ]
    }

    function test_controllerQuestion(data) {
        var sim = data.asker === "robot" ? robot : stranger
        var answers = data.asker === "robot" ? controllerAnswers : strangerAnswers
        if (data.notBound)
            win.robotStatus(robot.sn, "not_bound")
        var id = data.id
        if (id === undefined) {
            id = sim.askControllerStatus(win.userName)
        } else {
            agoraSigEngine.messageInstantReceive(sim.sn, 0, JSON.stringify({
                title: "request_controler_status",
                content: { id: id, timestamp: Number(movraApp.timestamp()), account: sim.sn }
            }))
        }
        if (data.answered) {
            answers.wait(5000)
            compare(Array.prototype.slice.call(answers.signalArguments[0]), [win.userName, id, "online"])
        } else {
            settle(sim)
            compare(answers.count, 0)
        }
    }

    // A controlled robot that goes away is sent nothing, so no failed send is
    // reported, and the quit has nothing to release.
    function test_controlledRobotGoingAwayIsSentNothing() {
        robot.lockedBy = win.userName
        waitForStatus(robot.sn, "locked_by_you")
        win.currentConnectedSn = robot.sn
        robot.goOffline()
        waitForStatus(robot.sn, "offline")
        settle(stranger)
        compare(sendErrors.count, 0)
        verify(!win.movraMsgBox.visible)
        win.quitApplication()
        compare(harness.exits, 1)
    }

    function test_connectedRobotThatStopsBeingControllable_data() {
        return [
            { tag: "upgrading", code: "11", keeps: false, text: "Robot is upgrading, quit the remote connection" },
            { tag: "emergency stop", code: "19", keeps: false,
              text: "Robot is at emergency stop, quit the remote connection." },
            { tag: "chassis emergency stop", code: "102", keeps: false,
              text: "The chassis at emergency stop, quit the remote connection" },
            { tag: "E-skin", code: "24", keeps: true, text: "E-skin is displayed on the robot" }
        ]
    }

    function test_connectedRobotThatStopsBeingControllable(data) {
        robot.lockedBy = win.userName
        waitForStatus(robot.sn, "locked_by_you")
        win.currentConnectedSn = robot.sn

        robot.lockedBy = ""
        robot.statusCode = data.code
        tryVerify(function () { return row(robot.sn).sortIndicator === 2 }, 5000)

        compare(win.currentConnectedSn, data.keeps ? robot.sn : "")
        verify(win.toastBox.visible)
        compare(win.toastBox.type, "error")
        compare(toastText(), data.text)
    }

    function test_robotInCentralControlTellsAboutItselfThere() {
        win.currentConnectedSn = robot.sn
        win.ctrlCtrlModel.append({ sn: robot.sn })
        robot.statusCode = "11"
        waitForStatus(robot.sn, "upgrading")
        compare(win.currentConnectedSn, "")
        verify(!win.toastBox.visible)
    }

    function test_connectedRobotGoingOfflineIsReleased() {
        win.currentConnectedSn = robot.sn
        robot.goOffline()
        waitForStatus(robot.sn, "offline")
        compare(win.currentConnectedSn, "")
        verify(!win.toastBox.visible)
    }

    function test_quitWhileHoldingARobotReleasesItFirst() {
        robot.lockedBy = win.userName
        waitForStatus(robot.sn, "locked_by_you")
        win.currentConnectedSn = robot.sn
        robotCommands.clear()

        win.quitApplication()

        verify(win.busyShow.running)
        compare(win.busyShow.tips, "Powering off")
        compare(harness.exits, 0)
        tryVerify(function () { return robot.lockedBy === "" }, 5000, "robot released")
        var keys = []
        for (var i = 0; i < robotCommands.count; ++i)
            keys.push(robotCommands.signalArguments[i][1])
        verify(keys.indexOf("request_disconnect_robot") >= 0, keys)
        // The robot's answer ends the connection of the control page.
        tryCompare(win, "currentConnectedSn", "")
        tryCompare(harness, "exits", 1)
    }

    function test_failedSendShowsWhatFailedAndWhy() {
        var id = win.requestRobotStatus(absentSn)
        sendErrors.wait(5000)
        compare(Array.prototype.slice.call(sendErrors.signalArguments[0]), [id, 703])
        verify(win.movraMsgBox.visible)
        compare(win.movraMsgBox.msgTitle, "Notice")
        compare(win.movraMsgBox.msgContent, "get robot status false\nReason:The receiver is offline")
        // The description is used once.
        compare(agoraSigEngine.getMsgType(id), "")
    }

    // Codes that the loopback service never reports for a send are given to
    // the window through the signaling wrapper's own signal.
    function test_sendErrorNotices_data() {
        return [
            { tag: "undescribed, timeout", description: "", ecode: 401,
              text: "failed to send message\nReason:Sending message timeout" },
            { tag: "described, unknown code", description: "Stop dancing ", ecode: 999,
              text: "Stop dancing false\nReason:unknown" },
            { tag: "code 0", description: "Stop dancing ", ecode: 0, text: "" }
        ]
    }

    function test_sendErrorNotices(data) {
        var id = movraApp.createUuid()
        if (data.description !== "")
            agoraSigEngine.mapMsg(id, data.description)
        var sizeBefore = agoraSigEngine.msgMapSize()

        agoraSigEngine.messageSendError(id, data.ecode)

        compare(agoraSigEngine.getMsgType(id), "")
        compare(agoraSigEngine.msgMapSize(), sizeBefore - (data.description !== "" ? 1 : 0))
        compare(win.movraMsgBox.visible, data.text !== "")
        if (data.text !== "")
            compare(win.movraMsgBox.msgContent, data.text)
    }
}
