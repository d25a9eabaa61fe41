import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0

// The bind dialog of the robot page against simulated robots.
TestCase {
    id: testCase
    name: "BindRobot"
    when: windowShown

    RobotPageFixture { id: fixture }
    DatabaseLock { id: dbLock }

    // Not yet bound to any company.
    RobotSim { id: fresh; sn: "Movra.01.0000000000f1"; password: "secret"; name: "Lobby" }
    // Bound to another company.
    RobotSim { id: foreign; sn: "Movra.01.0000000000f2"; password: "secret"; company: "OtherCo" }
    // Bound to the operator's company already.
    RobotSim { id: known; sn: "Movra.01.0000000000f3"; password: "secret"; name: "Hall" }

    SignalSpy { id: freshCommands; target: fresh; signalName: "commandReceived" }

    property var win: null

    function initTestCase() {
        known.company = fixture.company
        for (var robot of [fresh, foreign, known])
            tryVerify(function () { return robot.online }, 5000, robot.sn + " online")
    }

    function init() {
        fresh.company = ""
        fresh.name = "Lobby"
        fresh.failures = {}
        fresh.silentCommands = []
        fresh.replyDelay = 0
        freshCommands.clear()
    }

    function cleanup() {
        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
        fixture.stop()
        tryCompare(fixture, "window", null)
    }

    // The dialog opened from the robot list, with its fields filled in.
    function openDialog(robots, serial, password) {
        win = fixture.startWith(robots || [])
        mouseClick(fixture.child("bindButton"))
        var dialog = fixture.child("bindRobot")
        tryVerify(function () { return fixture.find(dialog, "pwField") !== null })
        fixture.find(dialog, "snField").text = serial
        fixture.find(dialog, "pwField").text = password
        return dialog
    }

    function message(dialog) {
        return fixture.find(dialog, "bindMessage").text
    }

    function test_enteredValuesAreCheckedBeforeSending_data() {
        return [
            { tag: "no serial", serial: "", password: "secret", message: "Please enter the serial number" },
            { tag: "no password", serial: fresh.sn, password: "", message: "Please enter the password" },
            { tag: "upper-case digits", serial: "Movra.01.0000000000F1", password: "secret",
              message: "Invalid serial number " },
            { tag: "eleven digits", serial: "Movra.01.000000000f1", password: "secret",
              message: "Invalid serial number " },
            { tag: "blank inside", serial: "Movra.01. 0000000000f1", password: "secret",
              message: "Invalid serial number " }
        ]
    }

    function test_enteredValuesAreCheckedBeforeSending(data) {
        var dialog = openDialog([], data.serial, data.password)
        mouseClick(fixture.find(dialog, "okButton"))
        compare(message(dialog), data.message)
        verify(dialog.visible)
        verify(!win.busyShow.running)
        compare(dialog.bindMsgID, "")
        wait(50)
        compare(freshCommands.count, 0)
    }

    function test_newRobotJoinsTheList() {
        // The control view that opens asks for the battery: keep the stored row as the bind wrote it.
        fresh.silentCommands = ["get_battery_info"]
        var dialog = openDialog([], fresh.sn, "secret")
        mouseClick(fixture.find(dialog, "okButton"))
        verify(win.busyShow.running)
        compare(win.busyShow.tips, "Linking...")
        tryCompare(dialog, "visible", false)
        verify(!win.busyShow.running)

        compare(fresh.company, fixture.company)
        compare(win.movraSn, fresh.sn)
        compare(win.movraName, "Lobby")
        compare(win.gRbts.count, 1)
        compare(win.gRbts.get(0).sn, fresh.sn)
        compare(win.gRbts.get(0).name, "Lobby")
        compare(fixture.query("SELECT sn, name, battery_level, battery_lefttime, battery_usedtime FROM robot"),
                [{ sn: fresh.sn, name: "Lobby", battery_level: 100, battery_lefttime: "36000000",
                   battery_usedtime: "0" }])
        compare(fixture.central().objectName, "robotPageCtrl")
        // The robot is asked for its status at once.
        tryVerify(function () {
            for (var i = 0; i < freshCommands.count; ++i) {
                if (freshCommands.signalArguments[i][1] === "request_robot_status")
                    return true
            }
            return false
        })
        tryCompare(win.gRbts.get(0), "status", "unlocked")
    }

    // The robot accepts the bind while another program or our own import
    // holds the write lock: the dialog stays with the failure, the list and
    // the table as they were; once the lock ends a second OK binds.
    function test_bindBesideAWriteLock_data() {
        return [{ tag: "another program writes", kind: "write" }, { tag: "our own import writes", kind: "own" }]
    }

    function test_bindBesideAWriteLock(data) {
        fresh.silentCommands = ["get_battery_info"]
        var dialog = openDialog([], fresh.sn, "secret")
        dbLock.hold(fixture.databaseName(), data.kind)
        tryCompare(dbLock, "held", true, 10000)
        mouseClick(fixture.find(dialog, "okButton"))
        tryVerify(function () { return message(dialog) === "Unable to save the data" }, 10000, "told")
        verify(dialog.visible)
        verify(!win.busyShow.running)
        compare(win.gRbts.count, 0)
        compare(win.movraSn, "")
        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
        compare(fixture.query("SELECT sn FROM robot"), [])

        mouseClick(fixture.find(dialog, "okButton"))
        tryCompare(dialog, "visible", false)
        compare(win.gRbts.count, 1)
        compare(win.movraSn, fresh.sn)
        compare(fixture.query("SELECT sn, name FROM robot"), [{ sn: fresh.sn, name: "Lobby" }])
    }

    function test_bindingAgainOnlyRenames() {
        var dialog = openDialog([{ sn: known.sn, name: "Old name" }], known.sn, "secret")
        mouseClick(fixture.find(dialog, "okButton"))
        tryCompare(dialog, "visible", false)
        compare(win.gRbts.count, 1)
        compare(win.gRbts.get(0).name, "Hall")
        compare(win.movraName, "Hall")
        compare(fixture.query("SELECT sn, name FROM robot"), [{ sn: known.sn, name: "Hall" }])
    }

    function test_robotWithoutNameIsCalledMovra() {
        fresh.name = ""
        var dialog = openDialog([], fresh.sn, "secret")
        mouseClick(fixture.find(dialog, "okButton"))
        tryCompare(dialog, "visible", false)
        // (The list then shows what the robot's status reply names it.)
        compare(win.movraName, "Movra")
        compare(fixture.query("SELECT name FROM robot"), [{ name: "Movra" }])
    }

    function test_refusedBindKeepsTheDialogOpen_data() {
        return [
            { tag: "wrong password", robot: fresh, password: "guess", message: "Unmatched password " },
            { tag: "another company", robot: foreign, password: "secret", message: "Unmatched company name" },
            { tag: "invalid data", robot: fresh, password: "secret", failure: "fail_invalid_data",
              message: "Invalid serial number " },
            { tag: "inner error", robot: fresh, password: "secret", failure: "fail_inner_error",
              message: "Internal robot error " }
        ]
    }

    function test_refusedBindKeepsTheDialogOpen(data) {
        if (data.failure)
            data.robot.failures = { "request_bound_robot": data.failure }
        var dialog = openDialog([], data.robot.sn, data.password)
        mouseClick(fixture.find(dialog, "okButton"))
        tryCompare(dialog, "bindMsgID", "")
        compare(message(dialog), data.message)
        verify(dialog.visible)
        verify(!win.busyShow.running)
        compare(win.gRbts.count, 0)
        compare(fixture.query("SELECT sn FROM robot"), [])
    }

    function test_timeoutThenALateReplyStillBinds() {
        // The robot answers after the page stopped waiting.
        fresh.replyDelay = 900
        var dialog = openDialog([], fresh.sn, "secret")
        fixture.expire("bind")
        // What the time-out left is taken when it happens: on a loaded machine
        // the late reply may follow before the test looks again.
        var atTimeout = null
        var capture = function () {
            if (atTimeout === null && dialog.message !== "")
                atTimeout = { busy: win.busyShow.running, message: message(dialog), visible: dialog.visible,
                              robots: win.gRbts.count }
        }
        dialog.messageChanged.connect(capture)
        mouseClick(fixture.find(dialog, "okButton"))
        tryVerify(function () { return atTimeout !== null }, 5000, "timed out")
        dialog.messageChanged.disconnect(capture)
        compare(atTimeout, { busy: false, visible: true, robots: 0,
                             message: "Please check the company name or the network condition for the robot" })

        tryCompare(dialog, "visible", false, 5000)
        compare(win.gRbts.count, 1)
        compare(win.gRbts.get(0).sn, fresh.sn)
    }

    function test_silentRobotTimesOut() {
        fresh.silentCommands = ["request_bound_robot"]
        var dialog = openDialog([], fresh.sn, "secret")
        fixture.expire("bind")
        mouseClick(fixture.find(dialog, "okButton"))
        tryCompare(win.busyShow, "running", false, 5000)
        compare(message(dialog), "Please check the company name or the network condition for the robot")
        verify(dialog.visible)
    }

    // Nobody has that serial: the failed send ends the wait long before the
    // bind's own 15 s, and the window's notice is the only report.
    function test_unknownSerialIsReportedOnceAtOnce() {
        var dialog = openDialog([], "Movra.01.00000000ffff", "secret")
        mouseClick(fixture.find(dialog, "okButton"))
        tryCompare(win.movraMsgBox, "visible", true, 5000)
        compare(win.movraMsgBox.msgContent, "Get the Bounded robot false\nReason:The receiver is offline")
        verify(!win.busyShow.running)
        compare(message(dialog), "")
        compare(dialog.bindMsgID, "")
        verify(dialog.visible)
    }

    function test_passwordIsCutAtThirtyCharacters() {
        var dialog = openDialog([], fresh.sn, "")
        var field = fixture.find(dialog, "pwField")
        field.text = "abcdefghijklmnopqrstuvwxyz01234"
        compare(field.text, "abcdefghijklmnopqrstuvwxyz0123")
        compare(message(dialog), "No more than 30 characters")
        field.text = "short"
        compare(message(dialog), "")
    }

    function test_cancelSendsNothingAndTheFieldsStartEmptyAgain() {
        var dialog = openDialog([], fresh.sn, "secret")
        mouseClick(fixture.find(dialog, "cancelButton"))
        verify(!dialog.visible)
        wait(50)
        compare(freshCommands.count, 0)
        fixture.page.openBind(fresh.sn)
        tryVerify(function () { return fixture.find(dialog, "pwField") !== null })
        compare(fixture.find(dialog, "snField").text, fresh.sn)
        compare(fixture.find(dialog, "pwField").text, "")
    }
}
