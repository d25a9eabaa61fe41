import QtQuick 2.12
import QtTest 1.2
import "../main"

// The real root window with its robot page, logged in to the loopback
// signaling service as an operator of `company`.
MainWindowHarness {
    id: fixture

    readonly property string company: "MovraRobotPageCo"
    property var page: null

    property SignalSpy _memberList: SignalSpy { target: agoraSigEngine; signalName: "channelUserList" }

    // robots: [{sn, name}] stored before the start; selected: movraSn stored.
    // Returns the window once it sits in the company channel.
    function startWith(robots, selected) {
        storedDatabase(company, robots)
        if (selected !== undefined)
            run([["UPDATE appdata SET movra_sn = ?", [selected]]])
        _memberList.clear()
        start({})
        _memberList.wait(5000)
        page = child("robotPage")
        shorten(page)
        return window
    }

    // The page keeps its product waits; a test that waits for a time-out
    // shortens that one (name: a property of RobotPage.timeouts).
    function shorten(robotPage) {
        robotPage.timeouts.powerOffNotice = 100
    }

    function expire(name) {
        page.timeouts[name] = 300
    }

    function central() {
        return page.gPageCentral.item
    }

    // Serial numbers in the order the list shows them.
    function listOrder() {
        var model = child("robotListView").model
        var order = []
        for (var i = 0; i < model.count; ++i)
            order.push(model.get(i).sn)
        return order
    }

    // The list row that shows the robot, null when none does.
    function findRow(sn) {
        var view = child("robotListView")
        var rows = view.contentItem.children
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].objectName === "robotItem" && rows[i].sn === sn)
                return rows[i]
        }
        return null
    }

    function rowsOf(table, column, sn) {
        return query("SELECT id FROM " + table + " WHERE " + column + " = ?", [sn]).length
    }
}
