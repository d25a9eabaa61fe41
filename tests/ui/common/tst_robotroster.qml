import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "qrc:/ui/common"

// The member list of the company channel as the roster works through it: a
// few bound robots per event-loop turn, each bound robot marked offline and
// each one present asked for its status, also those of later turns, and a
// robot that left before its turn not asked at all. Real signaling on the
// loopback hub, simulated robots.
TestCase {
    id: root
    name: "RobotRoster"

    readonly property string operator: "PC_" + movraApp.createUuid()
    readonly property string company: "RosterCo"
    readonly property var absent: ["Movra.01.0000000000e1", "Movra.01.0000000000e2", "Movra.01.0000000000e3"]

    // What the protocol library reads of the root window.
    Item {
        id: mainWindow
        property string userName: root.operator
        property string userCompany: root.company
        property bool playingMovements: false
    }

    MessageRouter { id: messageRouter }

    RobotSim { id: first; sn: "Movra.01.0000000000d1"; name: "First"; company: root.company }
    RobotSim { id: last; sn: "Movra.01.0000000000d2"; name: "Last"; company: root.company }
    RobotSim { id: leaving; sn: "Movra.01.0000000000d3"; name: "Leaving"; company: root.company }

    RobotRoster {
        id: roster
        memberSlice: 2
        userName: root.operator
        onStatusFound: apply(sn, status)
    }

    SignalSpy { id: members; target: agoraSigEngine; signalName: "channelUserList" }
    SignalSpy { id: found; target: roster; signalName: "statusFound" }
    SignalSpy { id: firstAsked; target: first; signalName: "commandReceived" }
    SignalSpy { id: lastAsked; target: last; signalName: "commandReceived" }
    SignalSpy { id: leavingAsked; target: leaving; signalName: "commandReceived" }

    // Bound in this order: the robots online fall into the first, third and last turn.
    function bound() {
        return [first.sn, absent[0], absent[1], absent[2], last.sn, leaving.sn]
    }

    function offlineCount() {
        var count = 0
        for (var i = 0; i < found.count; ++i) {
            if (found.signalArguments[i][1] === "offline")
                ++count
        }
        return count
    }

    function statusOfRow(sn) {
        return roster.robots.get(roster.indexOf(sn)).status
    }

    function initTestCase() {
        bound().forEach(function (sn) {
            roster.robots.append({ sn: sn, name: sn, status: "offline", agoraRtcUUid: 0, sortIndicator: 4 })
        })
        tryVerify(function () { return first.online && last.online && leaving.online }, 5000, "robots online")
        agoraSigEngine.login(operator, company)
        tryCompare(members, "count", 1, 5000)
        ;[first, last, leaving].forEach(function (sim) {
            tryVerify(function () { return statusOfRow(sim.sn) === "unlocked" }, 5000, sim.sn + " shown")
        })
    }

    function test_memberListIsWorkedThroughInTurns() {
        found.clear()
        firstAsked.clear()
        lastAsked.clear()
        leavingAsked.clear()
        roster.robots.setProperty(roster.indexOf(last.sn), "status", "offline")

        agoraSigEngine.channelUserList([first.sn, last.sn, leaving.sn], ["0", "0", "0"])
        // Only the first turn ran; the robot of the last turn leaves before it.
        compare(found.count, 2)
        agoraSigEngine.channelUserLeaved(leaving.sn, 0)

        tryVerify(function () { return offlineCount() === bound().length + 1 }, 5000, "every robot marked offline")
        tryVerify(function () { return statusOfRow(last.sn) === "unlocked" }, 5000, "robot of a later turn shown")
        tryVerify(function () { return firstAsked.count > 0 }, 5000, "robot of the first turn asked")
        compare(lastAsked.signalArguments[0][1], "request_robot_status")
        compare(statusOfRow(leaving.sn), "offline")
        compare(leavingAsked.count, 0)
    }
}
