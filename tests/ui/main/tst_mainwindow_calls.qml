import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0

// Robots asking for a video call: the call list and its ring. The simulated
// robots are online in the company's channel and ask the operator directly or
// on the channel.
TestCase {
    id: testCase
    name: "MainWindowCalls"

    readonly property string company: "MovraCallCo"

    MainWindowHarness { id: harness }

    RobotSim {
        id: hall
        sn: "Movra.01.0000000000d1"
        company: testCase.company
    }
    RobotSim {
        id: lobby
        sn: "Movra.01.0000000000d2"
        company: testCase.company
    }
    // In the channel, not bound from this computer.
    RobotSim {
        id: stranger
        sn: "Movra.01.0000000000d3"
        company: testCase.company
    }

    SignalSpy { id: peerMessages; target: agoraSigEngine; signalName: "messageInstantReceive" }

    property var win

    function row(sn) {
        for (var i = 0; i < win.gRbts.count; ++i) {
            if (win.gRbts.get(i).sn === sn)
                return win.gRbts.get(i)
        }
        return null
    }

    // The robot asks the operator, or the company channel when onChannel is
    // set; returns what it sent.
    function call(sim, action, onChannel) {
        var sent = sim.requestCallVideo(action, onChannel ? "" : win.userName)
        verify(sent.id !== undefined, "call request sent")
        return sent
    }

    // Returns once the window has handled everything the robot sent so far:
    // the robot answers a status request of the window in turn with them.
    function settle(sim) {
        peerMessages.clear()
        var id = win.requestRobotStatus(sim.sn)
        tryVerify(function () {
            for (var i = 0; i < peerMessages.count; ++i) {
                var args = peerMessages.signalArguments[i]
                if (args[0] === sim.sn && args[2].indexOf(id) >= 0)
                    return true
            }
            return false
        }, 5000, "answer of " + sim.sn)
    }

    function accounts() {
        var found = []
        for (var i = 0; i < win.csReceivedList.count; ++i)
            found.push(win.csReceivedList.get(i).account)
        return found
    }

    function init() {
        ;[hall, lobby, stranger].forEach(function (sim) {
            sim.failures = {}
            if (!sim.online)
                sim.goOnline()
            sim.lockedBy = ""
        })
        tryVerify(function () { return hall.online && lobby.online && stranger.online }, 5000, "robots online")
        harness.storedDatabase(company, [{ sn: hall.sn }, { sn: lobby.sn }])
        win = harness.start()
        tryVerify(function () { return row(hall.sn).status === "unlocked" && row(lobby.sn).status === "unlocked" },
                  5000, "robots seen free")
    }

    function cleanup() {
        harness.stop()
        tryCompare(harness, "window", null)
    }

    function test_firstCallRingsAndLoadsTheCallList_data() {
        return [{ tag: "to the operator", onChannel: false }, { tag: "on the channel", onChannel: true }]
    }

    function ringing() {
        return win.csSound !== null && win.csSound.playing
    }

    function test_firstCallRingsAndLoadsTheCallList(data) {
        // No sound effect while idle: it would have the sound library look
        // for its server every 30 s.
        compare(win.csSound, null)
        compare(win.csReceivedLoader.item, null)

        var sent = call(hall, "start", data.onChannel)

        tryCompare(win.csReceivedList, "count", 1, 5000)
        var entry = win.csReceivedList.get(0)
        compare([entry.account, entry.room, entry.id, entry.timestamp],
                [hall.sn, sent.room, sent.id, String(sent.timestamp)])
        verify(ringing())
        compare(String(win.csSound.source), "qrc:/ui/data/sound_cs.wav")
        compare(win.csSound.loops, -2)
        verify(win.csReceivedLoader.item !== null)
    }

    function test_ringGoesOnUntilTheLastCallEnds() {
        call(hall, "start")
        call(lobby, "start", true)
        // Asking again, either way, adds nothing.
        call(hall, "start")
        call(hall, "start", true)
        settle(hall)
        settle(lobby)
        compare(accounts(), [hall.sn, lobby.sn])

        call(hall, "stop")
        tryVerify(function () { return accounts().indexOf(hall.sn) < 0 }, 5000, "first call withdrawn")
        compare(accounts(), [lobby.sn])
        verify(ringing())
        verify(win.csReceivedLoader.item !== null)

        call(lobby, "stop", true)
        tryCompare(win.csReceivedList, "count", 0, 5000)
        compare(win.csSound, null)
        compare(win.csReceivedLoader.item, null)
    }

    function test_callEndsWhenItsRobotCannotTakeIt() {
        call(hall, "start")
        call(lobby, "start")
        tryCompare(win.csReceivedList, "count", 2, 5000)
        // Held by this operator, the robot may still take the call.
        hall.lockedBy = win.userName
        tryVerify(function () { return row(hall.sn).status === "locked_by_you" }, 5000)
        compare(accounts(), [hall.sn, lobby.sn])

        lobby.lockedBy = "PC_FFEEDDCCBBAA99887766554433221100"
        tryVerify(function () { return row(lobby.sn).status === "locked" }, 5000)
        compare(accounts(), [hall.sn])

        hall.goOffline()
        tryVerify(function () { return row(hall.sn).status === "offline" }, 5000)
        compare(win.csReceivedList.count, 0)
        verify(!ringing())
    }

    // The robot answers the window's status request as not bound to the company.
    function showNotBound(sim) {
        sim.failures = { "request_robot_status": "fail_not_bound" }
        sim.goOffline()
        sim.goOnline()
        tryVerify(function () { return row(sim.sn).status === "not_bound" }, 5000, "robot shown not bound")
    }

    function test_callsCountOnlyFromBoundRobots_data() {
        return [
            { tag: "robot not bound here", sender: "stranger" },
            { tag: "robot shown not bound", sender: "hall", notBound: true }
        ]
    }

    function test_callsCountOnlyFromBoundRobots(data) {
        var sim = { hall: hall, stranger: stranger }[data.sender]
        if (data.notBound)
            showNotBound(sim)
        call(sim, "start")
        call(sim, "start", true)
        settle(sim)
        compare(win.csReceivedList.count, 0)
        verify(!ringing())
    }

    // A robot names only itself, and the service names the sender: a request
    // that names another robot comes from nothing but a forged message.
    function test_callNamingAnotherRobotCountsForNone() {
        var text = JSON.stringify({ title: "request_call_video", content: {
            action: "start", account: hall.sn, room: "room-" + hall.sn, id: "CALL-1", timestamp: 1700000000123 } })
        agoraSigEngine.messageInstantReceive(stranger.sn, 0, text)
        agoraSigEngine.messageChannelReceive(company, stranger.sn, 0, text)
        compare(win.csReceivedList.count, 0)
        verify(!ringing())
    }
}
