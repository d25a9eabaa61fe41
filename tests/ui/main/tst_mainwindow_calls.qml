import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0

// Robots asking for a video call: the call list and its ring. The simulated
// robots are online in the company's channel; their call requests reach the
// window through the signaling wrapper's signals, with the sender as the
// signaling service would name it.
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

    property var win

    function row(sn) {
        for (var i = 0; i < win.gRbts.count; ++i) {
            if (win.gRbts.get(i).sn === sn)
                return win.gRbts.get(i)
        }
        return null
    }

    function callText(action, sn, id) {
        return JSON.stringify({ title: "request_call_video", content: {
            action: action, account: sn, room: "room-" + sn, id: id || "CALL-" + sn, timestamp: 1700000000123 } })
    }

    function peerCall(sender, action, claimed) {
        agoraSigEngine.messageInstantReceive(sender, 0, callText(action, claimed || sender))
    }

    function channelCall(sender, action) {
        agoraSigEngine.messageChannelReceive(company, sender, 0, callText(action, sender))
    }

    function accounts() {
        var found = []
        for (var i = 0; i < win.csReceivedList.count; ++i)
            found.push(win.csReceivedList.get(i).account)
        return found
    }

    function init() {
        ;[hall, lobby, stranger].forEach(function (sim) {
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

    function test_firstCallRingsAndLoadsTheCallList() {
        verify(!win.csSound.playing)
        compare(win.csReceivedLoader.item, null)

        peerCall(hall.sn, "start")

        compare(win.csReceivedList.count, 1)
        var call = win.csReceivedList.get(0)
        compare([call.account, call.room, call.id, call.timestamp],
                [hall.sn, "room-" + hall.sn, "CALL-" + hall.sn, "1700000000123"])
        verify(win.csSound.playing)
        compare(String(win.csSound.source), "qrc:/ui/data/sound_cs.wav")
        compare(win.csSound.loops, -2)
        verify(win.csReceivedLoader.item !== null)
    }

    function test_ringGoesOnUntilTheLastCallEnds() {
        peerCall(hall.sn, "start")
        channelCall(lobby.sn, "start")
        // A second request of a robot adds nothing.
        peerCall(hall.sn, "start")
        compare(accounts(), [hall.sn, lobby.sn])

        peerCall(hall.sn, "stop")
        compare(accounts(), [lobby.sn])
        verify(win.csSound.playing)
        verify(win.csReceivedLoader.item !== null)

        channelCall(lobby.sn, "stop")
        compare(win.csReceivedList.count, 0)
        verify(!win.csSound.playing)
        compare(win.csReceivedLoader.item, null)
    }

    function test_callEndsWhenItsRobotCannotTakeIt() {
        peerCall(hall.sn, "start")
        peerCall(lobby.sn, "start")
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
        verify(!win.csSound.playing)
    }

    function test_callsCountOnlyFromBoundRobots_data() {
        return [
            { tag: "robot not bound here", sender: "stranger", claimed: "" },
            { tag: "stranger naming a bound robot", sender: "stranger", claimed: "hall" },
            { tag: "robot shown not bound", sender: "hall", claimed: "", notBound: true }
        ]
    }

    function test_callsCountOnlyFromBoundRobots(data) {
        var sims = { hall: hall, stranger: stranger }
        if (data.notBound)
            win.robotStatus(hall.sn, "not_bound")
        peerCall(sims[data.sender].sn, "start", data.claimed ? sims[data.claimed].sn : "")
        agoraSigEngine.messageChannelReceive(company, sims[data.sender].sn, 0,
                                             callText("start", data.claimed ? sims[data.claimed].sn
                                                                            : sims[data.sender].sn))
        compare(win.csReceivedList.count, 0)
        verify(!win.csSound.playing)
    }
}
