import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0

// Robots that join the company channel while the map view is open are asked
// for their map at most six per tick of the join timer.
TestCase {
    id: testCase
    name: "MapViewJoins"
    when: windowShown

    readonly property string company: "MovraMapPageCo"

    RestSim { id: rest }
    MapEditorFixture { id: fixture }
    SignalSpy { id: sendErrors; target: agoraSigEngine; signalName: "messageSendError" }

    Instantiator {
        id: fleet
        model: 8
        delegate: RobotSim {
            property int asked: 0
            sn: "Movra.01.00000000b00" + index
            company: testCase.company
            map: ({ map_name: "office" })
            onCommandReceived: if (key === "get_curr_map") ++asked
        }
    }

    function robots() {
        var list = []
        for (var i = 0; i < fleet.count; ++i)
            list.push(fleet.objectAt(i))
        return list
    }

    function askedCount() {
        return robots().reduce(function (sum, robot) { return sum + robot.asked }, 0)
    }

    function test_joinedRobotsAreAskedSixPerTick() {
        robots().forEach(function (robot) { robot.goOffline() })
        fixture.startWithMap(robots().map(function (robot) { return { sn: robot.sn } }), rest.baseUrl)
        tryVerify(fixture.mapReady, 5000, "map imported")
        tryCompare(fixture.window.busyShow, "visible", false, 5000)
        var editor = fixture.openEditor(fixture.marksText([]))
        var view = editor.mapView
        // The view asks every robot for its map as it opens. The asks leave on
        // the messaging thread, which a loaded machine may hold them in until
        // the robots are back: a message sent after them is answered only once
        // they all met the robots offline.
        sendErrors.clear()
        agoraSigEngine.messageInstantSend("Movra.01.nobody", "{}", "after-the-open")
        tryVerify(function () {
            return sendErrors.signalArguments.some(function (args) { return args[0] === "after-the-open" })
        }, 5000, "the open's asks sent")
        robots().forEach(function (robot) { robot.asked = 0 })

        // All of them are in before the first tick, which then comes soon.
        view.joinInterval = 60000
        robots().forEach(function (robot) { robot.goOnline() })
        tryVerify(function () { return view.newJoinedRobots.length === 8 }, 5000, "joined")
        compare(askedCount(), 0)
        // The first tick holds the second one back, so that what it asked is
        // counted by the robots' answers and not by a race with the next tick.
        var ticks = 0
        var hold = function () {
            if (++ticks === 1)
                view.joinInterval = 60000
        }
        view.joinTimer.triggered.connect(hold)
        view.joinInterval = 1000
        tryVerify(function () { return askedCount() >= 6 }, 5000, "first six")
        compare(ticks, 1)
        compare(askedCount(), 6)
        compare(view.newJoinedRobots.length, 2)
        view.joinInterval = 1000
        tryVerify(function () { return askedCount() === 8 }, 5000, "the other two")
        view.joinTimer.triggered.disconnect(hold)
        compare(ticks, 2)
        compare(view.newJoinedRobots.length, 0)
        tryCompare(editor.mapRobotList, "count", 8, 5000)
        fixture.closeEditor()
        fixture.stop()
        tryCompare(fixture, "window", null)
    }
}
