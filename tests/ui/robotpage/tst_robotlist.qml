import QtQuick 2.12
import QtTest 1.2
import "../common"

// The robot list of the real root window: order by status, selection,
// robots that stay silent, robots to link again, and removal.
TestCase {
    id: testCase
    name: "RobotList"
    when: windowShown

    RobotPageFixture { id: fixture }
    LayoutWait { id: layout; testCase: testCase }

    readonly property var robots: [
        { sn: "Movra.01.00000000000a", name: "Alpha" },
        { sn: "Movra.01.00000000000b", name: "Bravo" },
        { sn: "Movra.01.00000000000c", name: "Charlie" },
        { sn: "Movra.01.00000000000d", name: "Delta" },
        { sn: "Movra.01.00000000000e", name: "Echo" }
    ]

    function sn(letter) {
        return "Movra.01.00000000000" + letter
    }

    // The list row of the robot, once the list has laid it out.
    function row(serial) {
        var found = null
        tryVerify(function () { found = fixture.findRow(serial); return found !== null })
        // A new status moves rows in the list's next polish: a click goes where the row then stands.
        layout.placed([found])
        return found
    }

    function cleanup() {
        fixture.stop()
        tryCompare(fixture, "window", null)
    }

    function setStatuses(win, statuses) {
        for (var letter in statuses)
            win.robotStatus(sn(letter), statuses[letter])
    }

    function test_orderFollowsStatus_data() {
        return [
            { tag: "one of each key", statuses: { a: "offline", b: "locked", c: "unlocked", d: "not_bound",
                                                  e: "locked_by_you" },
              order: "cebda" },
            { tag: "equal keys keep the list order", statuses: { a: "upgrading", b: "unlocked", c: "e_skin",
                                                                 d: "unlocked", e: "locked" },
              order: "bdace" },
            { tag: "all offline", statuses: { a: "offline", b: "offline", c: "offline", d: "offline",
                                              e: "offline" },
              order: "abcde" }
        ]
    }

    function test_orderFollowsStatus(data) {
        var win = fixture.startWith(robots)
        // Every robot free first, so each row has moved before it settles.
        setStatuses(win, { a: "unlocked", b: "unlocked", c: "unlocked", d: "unlocked", e: "unlocked" })
        setStatuses(win, data.statuses)
        compare(fixture.listOrder(), data.order.split("").map(sn))
    }

    function test_rowShowsTheStatus_data() {
        return [
            { tag: "unlocked", lamp: "free", text: "", shown: false },
            { tag: "not_bound", lamp: "free", text: "", shown: false },
            { tag: "locked_by_you", lamp: "controlled", text: "in use", shown: false },
            { tag: "locked", lamp: "busy", text: "occupied", shown: true },
            { tag: "upgrading", lamp: "busy", text: "upgrading", shown: true },
            { tag: "emergency_stop", lamp: "busy", text: "emergency stop", shown: true },
            { tag: "chassis_emergency_stop", lamp: "busy", text: "emergency stop", shown: true },
            { tag: "e_skin", lamp: "busy", text: "E-skin", shown: true },
            { tag: "offline", lamp: "offline", text: "offline", shown: false },
            { tag: "fail_inner_error", lamp: "offline", text: "offline", shown: false }
        ]
    }

    function test_rowShowsTheStatus(data) {
        var win = fixture.startWith(robots.slice(0, 1))
        win.robotStatus(sn("a"), data.tag)
        var item = row(sn("a"))
        compare(fixture.find(item, "statusLamp").kind, data.lamp)
        var text = fixture.find(item, "statusText")
        compare(text.text, data.text)
        compare(text.visible, data.shown)
        mouseMove(item, 20, 20)
        verify(text.visible)
        compare(fixture.find(item, "robotName").text, "Alpha")
    }

    function test_highlightStaysOnTheSelectedRobotAfterResort() {
        var win = fixture.startWith(robots, sn("c"))
                verify(row(sn("c")).highlighted)
        setStatuses(win, { c: "unlocked", a: "locked" })
        compare(fixture.listOrder()[0], sn("c"))
        for (var i = 0; i < robots.length; ++i)
            compare(row(robots[i].sn).highlighted, robots[i].sn === sn("c"), robots[i].sn)
    }

    function test_withoutRobotsTheListInvitesToLink() {
        fixture.startWith([])
        var view = fixture.child("robotListView")
        compare(view.count, 0)
        compare(view.model.source, null)
        verify(fixture.child("noRobot").visible)
        compare(fixture.central().objectName, "robotPageDefault")
        mouseClick(fixture.child("bindButton"))
        var bind = fixture.child("bindRobot")
        verify(bind.visible)
        tryVerify(function () { return fixture.find(bind, "snField") !== null })
        compare(fixture.find(bind, "snField").text, "Movra.01.0123456789ab")
    }

    function test_silentRobotTurnsOfflineAndDropsToTheEnd() {
        // No robot of this company is in the channel: nobody answers.
        var win = fixture.startWith(robots)
        setStatuses(win, { a: "unlocked", b: "unlocked", c: "unlocked", d: "unlocked", e: "unlocked" })
        fixture.expire("status")
        var statusSpy = signalSpy.createObject(testCase, { target: win, signalName: "robotStatus" })
        mouseClick(row(sn("a")))
        compare(win.movraSn, sn("a"))
        compare(fixture.central().objectName, "robotPageCtrl")
        statusSpy.wait(2000)
        compare(Array.prototype.slice.call(statusSpy.signalArguments[0]), [sn("a"), "offline"])
        compare(fixture.listOrder(), "bcdea".split("").map(sn))
        // The chosen robot's view follows it offline.
        tryCompare(fixture.central(), "objectName", "robotPageOffline")
        compare(win.movraStatus, "offline")
    }

    function test_statusWithinTheWaitStopsTheTimer() {
        var win = fixture.startWith(robots)
        setStatuses(win, { a: "unlocked", b: "unlocked", c: "unlocked", d: "unlocked", e: "unlocked" })
        fixture.expire("status")
        mouseClick(row(sn("b")), 5, 5, Qt.RightButton)
        win.robotStatus(sn("b"), "locked")
        var statusSpy = signalSpy.createObject(testCase, { target: win, signalName: "robotStatus" })
        // Well past the wait of 300 ms: no offline comes.
        wait(600)
        compare(statusSpy.count, 0)
        compare(win.getRobotStatus(sn("b")), "locked")
    }

    function test_robotToLinkAgain() {
        var win = fixture.startWith(robots)
        setStatuses(win, { d: "not_bound" })
        mouseClick(row(sn("d")))
        // The click asked for the status; the page does not wait for the answer.
        win.robotStatus(sn("d"), "not_bound")
        var view = fixture.central()
        compare(view.objectName, "robotPageOffline")
        compare(fixture.find(view, "offlineText").text, "Sorry,please re-link the robot ")
        compare(fixture.find(view, "offlineSn").text, sn("d"))

        // The link opens the bind dialog for this robot.
        mouseClick(fixture.find(view, "offlineText"))
        var bind = fixture.child("bindRobot")
        verify(bind.visible)
        tryVerify(function () { return fixture.find(bind, "snField") !== null })
        compare(fixture.find(bind, "snField").text, sn("d"))
        bind.visible = false

        win.robotStatus(sn("d"), "unlocked")
        tryCompare(fixture.central(), "objectName", "robotPageCtrl")
        compare(win.movraStatus, "unlocked")
    }

    function test_offlineRobot() {
        fixture.startWith(robots, sn("e"))
        var view = fixture.central()
        compare(view.objectName, "robotPageOffline")
        compare(fixture.find(view, "offlineText").text, "Sorry,the robot has gone offline")
        compare(fixture.find(view, "offlineSn").text, sn("e"))
    }

    function openDeleteMenu(win, letter) {
        mouseClick(row(sn(letter)), 5, 5, Qt.RightButton)
        var item = null
        tryVerify(function () { item = fixture.find(win.contentItem, "deleteRobotItem"); return item && item.visible })
        mouseClick(item)
    }

    function test_deleteRobotForgetsItsRows_data() {
        return [
            { tag: "another robot", selected: "a", deleted: "c", central: "robotPageCtrl", shown: "a" },
            // The robot at the top of the list takes its place.
            { tag: "the selected robot", selected: "c", deleted: "c", central: "robotPageCtrl", shown: "a" }
        ]
    }

    function test_deleteRobotForgetsItsRows(data) {
        var win = fixture.startWith(robots, sn(data.selected))
        setStatuses(win, { a: "unlocked", b: "unlocked", c: "unlocked", d: "unlocked", e: "unlocked" })
        win.robotStatus(sn(data.selected), "unlocked")
        fixture.page.showRobot(sn(data.selected))
        fixture.run([["INSERT INTO rbt_user (sn, key, name) VALUES (?, 'k1', 'Ann')", [sn("c")]],
                     ["INSERT INTO rbt_user (sn, key, name) VALUES (?, 'k2', 'Bob')", [sn("b")]],
                     ["INSERT INTO sync_list (file_name, rbt_sn, status) VALUES ('m.mp3', ?, 'waiting')", [sn("c")]],
                     ["INSERT INTO sync_list (file_name, rbt_sn, status) VALUES ('m.mp3', ?, 'waiting')", [sn("b")]]])

        openDeleteMenu(win, "c")
        var confirm = fixture.child("deleteConfirm")
        tryCompare(confirm, "visible", true)
        compare(confirm.warnTitle, "Delete robot")
        compare(confirm.warnContent, "Confirm to deletion of robot " + sn("c") + "?")
        // The serial is not broken over two lines.
        compare(fixture.find(confirm, "warnContent").lineCount, 1)
        mouseClick(fixture.find(confirm, "okButton"))

        compare(fixture.listOrder(), "abde".split("").map(sn))
        compare(fixture.rowsOf("robot", "sn", sn("c")), 0)
        compare(fixture.rowsOf("rbt_user", "sn", sn("c")), 0)
        compare(fixture.rowsOf("sync_list", "rbt_sn", sn("c")), 0)
        // Other robots keep theirs.
        compare(fixture.rowsOf("robot", "sn", sn("b")), 1)
        compare(fixture.rowsOf("rbt_user", "sn", sn("b")), 1)
        compare(fixture.rowsOf("sync_list", "rbt_sn", sn("b")), 1)
        compare(fixture.central().objectName, data.central)
        compare(win.movraSn, sn(data.shown))
        verify(row(sn(data.shown)).highlighted)
        verify(win.toastBox.visible)
        compare(win.toastBox.type, "Info")
        compare(win.toastBox.text, "Delete the robot successfully.")
    }

    function test_deletingTheLastRobotShowsTheEmptyList() {
        var win = fixture.startWith([robots[0]], sn("a"))
        win.robotStatus(sn("a"), "unlocked")
        openDeleteMenu(win, "a")
        var confirm = fixture.child("deleteConfirm")
        tryCompare(confirm, "visible", true)
        mouseClick(fixture.find(confirm, "okButton"))
        compare(win.gRbts.count, 0)
        compare(fixture.central().objectName, "robotPageDefault")
        compare(win.movraSn, "")
        verify(fixture.child("noRobot").visible)
    }

    function test_deleteCancelledKeepsTheRobot() {
        var win = fixture.startWith(robots)
        openDeleteMenu(win, "b")
        var confirm = fixture.child("deleteConfirm")
        tryCompare(confirm, "visible", true)
        mouseClick(fixture.find(confirm, "cancelButton"))
        compare(win.gRbts.count, 5)
        compare(fixture.rowsOf("robot", "sn", sn("b")), 1)
    }

    function test_controlledRobotIsNotDeleted() {
        var win = fixture.startWith(robots)
        setStatuses(win, { b: "locked_by_you" })
        openDeleteMenu(win, "b")
        compare(win.movraMsgBox.visible, true)
        compare(win.movraMsgBox.msgTitle, "Delete robot")
        compare(win.movraMsgBox.msgContent, "The robot is under control. Please exit control first.")
        verify(!fixture.child("deleteConfirm").visible)
        compare(win.gRbts.count, 5)
        compare(fixture.rowsOf("robot", "sn", sn("b")), 1)
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
