import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0

// The control view of the robot page against simulated robots: connecting,
// the battery, charging, volume, language and voice, and powering off.
TestCase {
    id: testCase
    name: "RobotCtrl"
    when: windowShown

    RobotPageFixture { id: fixture }
    // Another program holding the database's write lock.
    DatabaseLock { id: dbLock }

    RobotSim { id: robot; sn: "Movra.01.0000000000c1"; name: "Lobby" }
    RobotSim { id: second; sn: "Movra.01.0000000000c2"; name: "Annex" }

    SignalSpy { id: robotCommands; target: robot; signalName: "commandReceived" }
    SignalSpy { id: secondCommands; target: second; signalName: "commandReceived" }
    SignalSpy { id: sendErrors; target: agoraSigEngine; signalName: "messageSendError" }

    property var win: null
    property var view: null
    property var statusSpy: null
    property var pristineMap

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Collects the texts a notice shows, also after its view is gone.
    Component {
        id: textRecorder
        Connections {
            property var texts: []
            function onTextChanged() { texts.push(target.text) }
        }
    }

    function initTestCase() {
        pristineMap = JSON.parse(JSON.stringify(robot.map))
        robot.company = fixture.company
        second.company = fixture.company
    }

    function init() {
        for (var sim of [robot, second]) {
            sim.failures = {}
            sim.silentCommands = []
            sim.replyDelay = 0
            sim.statusCode = "1"
            sim.lockedBy = ""
            sim.battery = 80
            sim.charging = false
            sim.chargeStates = [2, 5, 8]
            sim.map = pristineMap
            sim.handMotion = true
            sim.chassisMotion = true
            sim.language = "zh"
            sim.country = "CN"
            sim.speakers = ["xiaoyan", "xiaofeng", "qzvf1"]
            sim.currentSpeaker = "xiaoyan"
            sim.volume = 8
            if (!sim.online)
                sim.goOnline()
        }
        tryVerify(function () { return robot.online && second.online }, 5000, "robots online")
        robotCommands.clear()
        secondCommands.clear()
        sendErrors.clear()
    }

    function cleanup() {
        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
        fixture.stop()
        tryCompare(fixture, "window", null)
    }

    // The window with the robot chosen; its control view once the robot said it is free.
    function openCtrl(robots) {
        win = fixture.startWith(robots || [{ sn: robot.sn, name: "Lobby" }, { sn: second.sn, name: "Annex" }],
                                robot.sn)
        statusSpy = spyComponent.createObject(testCase, { target: win, signalName: "robotStatus" })
        tryVerify(function () {
            var item = fixture.central()
            return item && item.objectName === "robotPageCtrl" && !item.uncontrollable
        }, 5000, "control view")
        view = fixture.central()
        return view
    }

    function part(name) {
        return fixture.find(view, name)
    }

    function connect() {
        mouseClick(part("connectButton"))
        tryVerify(function () { return view.robotTurnOn }, 5000, "connected")
        tryCompare(win.busyShow, "running", false)
    }

    function statuses(sn) {
        var found = []
        for (var i = 0; i < statusSpy.count; ++i) {
            if (statusSpy.signalArguments[i][0] === sn)
                found.push(statusSpy.signalArguments[i][1])
        }
        return found
    }

    function heard(spy, key) {
        for (var i = 0; i < spy.count; ++i) {
            if (spy.signalArguments[i][1] === key)
                return true
        }
        return false
    }

    function rows(model, role) {
        var values = []
        for (var i = 0; i < model.count; ++i)
            values.push(model.get(i)[role])
        return values
    }

    function expectMessage(title, text) {
        tryCompare(win.movraMsgBox, "visible", true)
        compare(win.movraMsgBox.msgTitle, title)
        compare(win.movraMsgBox.msgContent, text)
    }

    // A reply as the signaling layer delivers it from `from`.
    function deliver(from, title, content) {
        agoraSigEngine.messageInstantReceive(from, 0, JSON.stringify({ title: title, content: content }))
    }

    // Connecting ------------------------------------------------------------

    function test_connectTakesTheRobotsSettings() {
        robot.currentSpeaker = "xiaofeng"
        robot.country = "TW"
        robot.volume = 5
        robot.handMotion = false
        openCtrl()
        mouseClick(part("connectButton"))
        verify(win.busyShow.running)
        compare(win.busyShow.tips, "Connecting")
        tryVerify(function () { return view.robotTurnOn })
        verify(!win.busyShow.running)

        compare(robot.lockedBy, win.userName)
        compare(win.currentConnectedSn, robot.sn)
        // The new status went through the status signal, so the list re-sorted.
        verify(statuses(robot.sn).indexOf("locked_by_you") >= 0)
        compare(win.getRobotStatus(robot.sn), "locked_by_you")
        compare(win.gRbts.get(0).sortIndicator, 1)
        compare(win.movraSpeaker, "xiaofeng")
        compare(rows(win.movraSpeakers, "value"), ["xiaoyan", "xiaofeng", "qzvf1"])
        compare(rows(win.movraSpeakers, "name"), ["Voice(Female)", "Voice(Male)", "Voice(Sweet)"])
        compare(rows(win.movraSpeakers, "checked"), [0, 1, 0])
        compare(part("voiceText").text, "Voice(Male)")
        compare(win.movraLang, "TW")
        compare(rows(win.movraLangs, "value"), ["CN", "TW", "US"])
        compare(rows(win.movraLangs, "lang"), ["zh", "zh", "en"])
        compare(rows(win.movraLangs, "checked"), [0, 1, 0])
        compare(part("languageText").text, "Traditional Chinese")
        compare(win.movraVolume, 5)
        compare(win.armsMotionEnabled, false)
        compare(win.chassisMotionEnabled, true)
        verify(part("powerOffButton").enabled)
    }

    // Another program holds the store when the robot accepts: the robot is
    // still shown held, and the window says it could not read its data;
    // connected again once the lock is gone, it reads them without a word.
    function test_connectWhileAnotherProgramLocksTheStore() {
        openCtrl()
        dbLock.hold(fixture.databaseName())
        tryCompare(dbLock, "held", true, 30000)
        connect()
        compare(win.getRobotStatus(robot.sn), "locked_by_you")
        expectMessage("Notice", "Unable to read the data")
        win.movraMsgBox.visible = false

        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
        mouseClick(part("connectButton"))
        tryVerify(function () { return !view.robotTurnOn })
        connect()
        verify(!win.movraMsgBox.visible)
    }

    // The control view opens while the store cannot be read (the robot
    // table gone, as in a damaged file): it shows the robot without its
    // stored battery and says so; opened again once the table is back, it
    // reads them without a word. Another program's lock no longer keeps it
    // from reading.
    function test_openWhileTheStoreCannotBeRead() {
        openCtrl()
        fixture.run([["ALTER TABLE robot RENAME TO robot_away"]])
        win.onSwitchPage(1)
        win.onSwitchPage(0)
        tryVerify(function () {
            fixture.page = fixture.child("robotPage")
            var item = fixture.page && fixture.central()
            return item && item !== view && item.objectName === "robotPageCtrl"
        }, 5000, "control view again")
        view = fixture.central()
        expectMessage("Notice", "Unable to read the data")
        verify(part("connectButton").enabled)
        win.movraMsgBox.visible = false

        fixture.run([["ALTER TABLE robot_away RENAME TO robot"]])
        var before = view
        win.onSwitchPage(1)
        win.onSwitchPage(0)
        tryVerify(function () {
            fixture.page = fixture.child("robotPage")
            var item = fixture.page && fixture.central()
            return item && item !== before && item.objectName === "robotPageCtrl"
        }, 5000, "control view once more")
        verify(!win.movraMsgBox.visible)
    }

    function test_connectRefused_data() {
        return [
            { tag: "occupied", failure: "fail_locked", title: "Notice", text: "The robot is occupied ",
              greyed: true },
            { tag: "parameters", failure: "fail_invalid_data", title: "Notice", text: "Connection parameters error ",
              greyed: false },
            { tag: "internal error", failure: "fail_inner_error", title: "Notice",
              text: "Failed. There was a robot internal error", greyed: false },
            { tag: "company mismatch", failure: "fail_not_in_some_room", title: "Notice",
              text: "Failed. Company name mismatch", greyed: false },
            { tag: "not bound", failure: "fail_not_bound", title: "Notice",
              text: "No robot. Please link a robot first", greyed: true },
            { tag: "dancing", statusCode: "7", toast: "The robot is dancing", greyed: true },
            { tag: "in a video chat", statusCode: "20", toast: "The robot is in a video chat", greyed: true }
        ]
    }

    function test_connectRefused(data) {
        if (data.statusCode)
            robot.statusCode = data.statusCode
        if (data.failure)
            robot.failures = { "request_connect_robot": data.failure }
        openCtrl()
        mouseClick(part("connectButton"))
        if (data.toast) {
            tryCompare(win.toastBox, "visible", true)
            compare(win.toastBox.type, "error")
            compare(win.toastBox.text, data.toast)
            verify(!win.movraMsgBox.visible)
        } else {
            expectMessage(data.title, data.text)
        }
        verify(!win.busyShow.running)
        verify(!view.robotTurnOn)
        compare(part("connectButton").enabled, !data.greyed)
        verify(!part("powerOffButton").enabled)
        compare(robot.lockedBy, "")
        compare(win.currentConnectedSn, "")
    }

    function test_notBoundMessageLeadsToTheBindDialog() {
        robot.failures = { "request_connect_robot": "fail_not_bound" }
        openCtrl()
        mouseClick(part("connectButton"))
        expectMessage("Notice", "No robot. Please link a robot first")
        mouseClick(fixture.find(win.movraMsgBox, "okButton"))
        var bind = fixture.child("bindRobot")
        verify(bind.visible)
        tryVerify(function () { return fixture.find(bind, "snField") !== null })
        compare(fixture.find(bind, "snField").text, robot.sn)
    }

    function test_connectTimesOut() {
        robot.silentCommands = ["request_connect_robot"]
        openCtrl()
        fixture.expire("connect")
        mouseClick(part("connectButton"))
        expectMessage("Notice", "Connection timed out ")
        verify(!win.busyShow.running)
        verify(!view.robotTurnOn)
        verify(part("connectButton").enabled)
    }

    function test_lateConnectReply_data() {
        return [
            { tag: "from the robot: released", from: robot, released: true },
            { tag: "from another account: ignored", from: second, released: false }
        ]
    }

    // A robot that accepts a connect after the page gave up would stay locked
    // by an operator who does not know it: the page releases it.
    function test_lateConnectReply(data) {
        robot.silentCommands = ["request_connect_robot"]
        openCtrl()
        fixture.expire("connect")
        mouseClick(part("connectButton"))
        var id = view.connectMsgID
        verify(id !== "")
        expectMessage("Notice", "Connection timed out ")
        robotCommands.clear()
        deliver(data.from.sn, "response_connect_robot",
                { id: id, timestamp: Number(movraApp.timestamp()), account: robot.sn, result: "success",
                  speaker_list: ["xiaoyan"], cur_speaker: "xiaoyan", country: "CN", cur_volume: 8,
                  hand_motion: "true", chassic_motion: "true" })
        if (data.released)
            tryVerify(function () { return heard(robotCommands, "request_disconnect_robot") }, 5000)
        else
            wait(200)
        compare(heard(robotCommands, "request_disconnect_robot"), data.released)
        verify(!view.robotTurnOn)
        compare(win.currentConnectedSn, "")
    }

    function test_replyFromAnotherSenderIsNotTakenForTheRobots() {
        robot.silentCommands = ["request_connect_robot"]
        openCtrl()
        fixture.expire("connect")
        mouseClick(part("connectButton"))
        deliver(second.sn, "response_connect_robot",
                { id: view.connectMsgID, timestamp: Number(movraApp.timestamp()), account: robot.sn,
                  result: "success", speaker_list: ["xiaoyan"], cur_speaker: "xiaoyan", cur_volume: 8 })
        wait(50)
        verify(win.busyShow.running)
        verify(!view.robotTurnOn)
        expectMessage("Notice", "Connection timed out ")
    }

    function test_disconnect() {
        openCtrl()
        connect()
        mouseClick(part("connectButton"))
        compare(win.busyShow.tips, "Disconnecting")
        tryVerify(function () { return !view.robotTurnOn })
        verify(!win.busyShow.running)
        compare(robot.lockedBy, "")
        compare(win.currentConnectedSn, "")
        compare(win.getRobotStatus(robot.sn), "unlocked")
        verify(statuses(robot.sn).indexOf("unlocked") >= 0)
        verify(part("connectButton").enabled)
        verify(!part("powerOffButton").enabled)
    }

    function test_disconnectTimesOut() {
        openCtrl()
        connect()
        robot.silentCommands = ["request_disconnect_robot"]
        fixture.expire("disconnect")
        mouseClick(part("connectButton"))
        expectMessage("Disconnect", "Disconnection timed out")
        verify(view.robotTurnOn)
        compare(robot.lockedBy, win.userName)
    }

    function test_connectReleasesTheOtherHeldRobot() {
        openCtrl()
        second.lockedBy = win.userName
        tryCompare(win.gRbts.get(1), "status", "locked_by_you")
        connect()
        tryCompare(second, "lockedBy", "")
        verify(heard(secondCommands, "request_disconnect_robot"))
    }

    function test_busyRobotGreysTheConnectButton() {
        openCtrl()
        robot.statusCode = "11"
        tryVerify(function () { return view.uncontrollable })
        verify(!part("connectButton").enabled)
        robot.statusCode = "1"
        tryVerify(function () { return !view.uncontrollable })
        verify(part("connectButton").enabled)
        verify(!view.robotTurnOn)
    }

    // Battery -----------------------------------------------------------------

    function test_battery_data() {
        return [
            { tag: "37 %", level: 37, text: "Current: 37%, Used: 6 h 18 min, Estimated: 3 h 42 min",
              row: { battery_level: 37, battery_usedtime: "22680000", battery_lefttime: "13320000" } },
            { tag: "130 % is full", level: 130, text: "Current: 100%, Used: 0 h 0 min, Estimated: 10 h 0 min",
              row: { battery_level: 100, battery_usedtime: "0", battery_lefttime: "36000000" } }
        ]
    }

    function test_battery(data) {
        robot.battery = data.level
        openCtrl()
        tryCompare(part("batteryText"), "text", data.text)
        compare(view.chargeValue, Math.min(data.level, 100))
        compare(fixture.query("SELECT battery_level, battery_usedtime, battery_lefttime FROM robot WHERE sn = ?",
                              [robot.sn]), [data.row])
    }

    function test_storedBatteryUntilRefreshed() {
        robot.silentCommands = ["get_battery_info"]
        fixture.storedDatabase(fixture.company, [])
        fixture.run([["INSERT INTO robot (sn, name, battery_level, battery_usedtime, battery_lefttime)"
                      + " VALUES (?, 'Lobby', 55, '3600000', '7260000')", [robot.sn]]])
        // startWith stores its own robots: give none and keep this row.
        win = null
        fixture._memberList.clear()
        fixture.run([["UPDATE appdata SET movra_sn = ?", [robot.sn]]])
        win = fixture.start({})
        fixture._memberList.wait(5000)
        fixture.page = fixture.child("robotPage")
        fixture.shorten(fixture.page)
        tryVerify(function () { var c = fixture.central(); return c && c.objectName === "robotPageCtrl" })
        view = fixture.central()
        compare(part("batteryText").text, "Current: 55%, Used: 1 h 0 min, Estimated: 2 h 1 min")

        robot.silentCommands = []
        robot.battery = 37
        mouseClick(part("refreshButton"))
        tryCompare(part("batteryText"), "text", "Current: 37%, Used: 6 h 18 min, Estimated: 3 h 42 min")
    }

    // Charging ------------------------------------------------------------------

    function test_charging_data() {
        return [
            { tag: "searching", states: [2], dialog: "Searching for the charge dock" },
            { tag: "docking", states: [2, 5], dialog: "Getting on the charge dock" },
            { tag: "dock not found", states: [2, 3], notice: "Unable to find the charge dock " },
            { tag: "docking failed", states: [2, 5, 6], notice: "Unable to dock to the charge dock " },
            { tag: "no connection to the base", states: [-1], notice: "Unable to dock to charge pile " },
            { tag: "charging already", charging: true, notice: "Robot is already charging" },
            { tag: "no dock on the map", noDock: true, notice: "No charge dock location" },
            { tag: "charging", states: [2, 5, 8],
              notice: "Start charging. The robot has powered off automatically ", offline: true }
        ]
    }

    function test_charging(data) {
        if (data.states)
            robot.chargeStates = data.states
        robot.charging = data.charging === true
        if (data.noDock) {
            var map = JSON.parse(JSON.stringify(pristineMap))
            map.points = []
            robot.map = map
        }
        openCtrl()
        connect()
        mouseClick(part("chargeButton"))
        var confirm = part("chargeConfirm")
        verify(confirm.visible)
        compare(confirm.warnTitle, "Confirm charging")
        compare(confirm.warnContent,
                "The robot will power off during charging. Do you really want to let the robot go charging?")
        var notice = textRecorder.createObject(testCase, { target: part("chargeNotice") })
        mouseClick(fixture.find(confirm, "okButton"))

        if (data.dialog) {
            tryCompare(part("chargeDialogText"), "text", data.dialog)
            verify(part("chargeDialog").visible)
            return
        }
        tryVerify(function () { return notice.texts.indexOf(data.notice) >= 0 }, 5000, "notice")
        if (data.offline) {
            tryVerify(function () { return fixture.central().objectName === "robotPageOffline" })
            verify(statuses(robot.sn).indexOf("offline") >= 0)
            return
        }
        verify(!part("chargeDialog").visible)
        verify(part("chargeNotice").visible)
        compare(part("chargeNotice").text, data.notice)
        // A click on the view hides the notice.
        mouseClick(view, 5, 5)
        verify(!part("chargeNotice").visible)
    }

    function test_cancelCharging() {
        robot.chargeStates = [2]
        openCtrl()
        connect()
        mouseClick(part("chargeButton"))
        mouseClick(fixture.find(part("chargeConfirm"), "okButton"))
        tryCompare(part("chargeDialogText"), "text", "Searching for the charge dock")
        mouseClick(part("cancelChargeButton"))
        verify(!part("chargeDialog").visible)
        tryCompare(part("chargeNotice"), "visible", true)
        compare(part("chargeNotice").text, "Charging was cancelled")
        verify(heard(robotCommands, "cancel_charge"))
    }

    function test_chassisDisabledRefuses_data() {
        return [
            { tag: "robot location", button: "locationButton" },
            { tag: "remote charge", button: "chargeButton" }
        ]
    }

    function test_chassisDisabledRefuses(data) {
        robot.chassisMotion = false
        openCtrl()
        connect()
        compare(win.chassisMotionEnabled, false)
        compare(part(data.button).opacity, 0.3)
        robotCommands.clear()
        mouseClick(part(data.button))
        verify(win.toastBox.visible)
        compare(win.toastBox.type, "warn_with_timer")
        compare(win.toastBox.text, "Chassis motion closed\nthis function was forbidden")
        verify(!part("chargeConfirm").visible)
        verify(!win.busyShow.running)
        wait(50)
        compare(robotCommands.count, 0)
    }

    function test_robotLocationRefused_data() {
        return [
            { tag: "not linked", failure: "fail_not_bound", text: "Robot not linked yet" },
            { tag: "locked", failure: "fail_locked", text: "Failed to lock the robot." },
            { tag: "illegal data", failure: "fail_invalid_data", text: "Illegal Data" }
        ]
    }

    function test_robotLocationRefused(data) {
        openCtrl()
        connect()
        robot.failures = { "get_position": data.failure }
        mouseClick(part("locationButton"))
        compare(win.busyShow.tips, "getting location...")
        expectMessage("Current location", data.text)
        verify(!win.busyShow.running)
    }

    function test_robotLocationTimesOut() {
        openCtrl()
        connect()
        robot.silentCommands = ["get_position"]
        fixture.expire("position")
        mouseClick(part("locationButton"))
        tryCompare(win.toastBox, "visible", true)
        compare(win.toastBox.type, "error")
        compare(win.toastBox.text, "Request for robot location timeout.")
        verify(!win.busyShow.running)
    }

    // Volume, language and voice -------------------------------------------------

    function test_volume() {
        openCtrl()
        connect()
        part("volumeItem").onVolumeChanged(3)
        compare(win.movraVolume, 3)
        tryCompare(robot, "volume", 3)
        part("volumeItem").onVolumeChanged(0)
        tryCompare(robot, "volume", 0)
    }

    // Opens the popup of a name and clicks its row.
    function choose(label, row) {
        mouseClick(part(label))
        var item = null
        tryVerify(function () { item = fixture.find(win.contentItem, "popupRow" + row); return item && item.visible })
        mouseClick(item)
    }

    function test_language() {
        openCtrl()
        connect()
        choose("languageText", 2)
        compare(part("languageText").text, "English")
        compare(win.movraLang, "US")
        tryCompare(win.busyShow, "running", false)
        compare(robot.country, "US")
        compare(robot.language, "en")
        compare(win.movraSpeaker, "Samantha")
        compare(rows(win.movraSpeakers, "value"), ["Samantha"])
        compare(rows(win.movraLangs, "checked"), [0, 0, 1])
        compare(part("voiceText").text, "Samantha")
    }

    function test_languageTimesOut() {
        openCtrl()
        connect()
        robot.silentCommands = ["set_language"]
        fixture.expire("language")
        choose("languageText", 1)
        compare(win.busyShow.tips, "Setting language...")
        tryCompare(win.busyShow, "running", false)
        compare(win.toastBox.type, "error")
        compare(win.toastBox.text, "Switching robot language timeout")
    }

    function test_voice() {
        openCtrl()
        connect()
        // A new UI language renames the choices; the names keep following them.
        movraTranslator.languageChanged()
        compare(part("voiceText").text, "Voice(Female)")
        choose("voiceText", 1)
        compare(part("voiceText").text, "Voice(Male)")
        compare(win.movraSpeaker, "xiaofeng")
        compare(rows(win.movraSpeakers, "checked"), [0, 1, 0])
        tryCompare(robot, "currentSpeaker", "xiaofeng")
    }

    // Idle -------------------------------------------------------------------------

    // Once the view has opened and the robot breathed, the window is not drawn
    // again while nothing changes. The robot's slow answer, which changes
    // nothing, gives the time to look.
    function test_idleViewDrawsNothing() {
        openCtrl()
        connect()
        tryCompare(part("robotPicture"), "frame", 0, 5000)
        tryCompare(part("batteryNeedle"), "rotation", 80 * 1.8 - 90, 5000)
        // Every frame starts on this thread with afterAnimating. A frame already
        // on its way may still be swapped after this point, so frames are
        // counted where they start: the first one to start after this request
        // takes the last changes along, and no other may start after it.
        var frames = spyComponent.createObject(testCase, { target: win, signalName: "afterAnimating" })
        win.update()
        frames.wait(5000)
        frames.clear()
        var answers = spyComponent.createObject(testCase, { target: agoraSigEngine,
                                                            signalName: "messageInstantReceive" })
        robot.replyDelay = 400
        var id = win.requestRobotStatus(robot.sn)
        tryVerify(function () {
            for (var i = 0; i < answers.count; ++i) {
                if (answers.signalArguments[i][2].indexOf(id) >= 0)
                    return true
            }
            return false
        }, 5000, "slow answer")
        compare(frames.count, 0)
    }

    // Power off --------------------------------------------------------------------

    function powerOff() {
        mouseClick(part("powerOffButton"))
        var confirm = part("powerOffConfirm")
        verify(confirm.visible)
        compare(confirm.warnTitle, "Power Off")
        compare(confirm.warnContent, "Shut down the robot?")
        var notice = textRecorder.createObject(testCase, { target: part("powerNotice") })
        mouseClick(fixture.find(confirm, "okButton"))
        return notice
    }

    function test_powerOff() {
        openCtrl()
        connect()
        var notice = powerOff()
        tryVerify(function () { return !robot.online }, 5000)
        tryVerify(function () { return fixture.central().objectName === "robotPageOffline" })
        compare(notice.texts.slice(0, 2), ["Powering off", "The robot has powered off"])
        verify(statuses(robot.sn).indexOf("offline") >= 0)
        compare(win.getRobotStatus(robot.sn), "offline")
    }

    // Right after the robot powered off, neither its leaving nor the quit
    // sends it anything, so no failed send is reported.
    function test_poweredOffRobotIsSentNothingMore() {
        openCtrl()
        connect()
        var notice = powerOff()
        tryVerify(function () { return notice.texts.length === 2 }, 5000)
        compare(notice.texts[1], "The robot has powered off")
        win.quitApplication()
        compare(fixture.exits, 1)
        tryVerify(function () { return !robot.online }, 5000)
        // The other robot hears a command sent after anything sent before.
        secondCommands.clear()
        win.requestRobotStatus(second.sn)
        tryVerify(function () { return heard(secondCommands, "request_robot_status") }, 5000)
        compare(sendErrors.count, 0)
        verify(!win.movraMsgBox.visible)
    }

    function test_powerOffRefused() {
        openCtrl()
        connect()
        robot.failures = { "request_power_control": "fail_inner_error" }
        var notice = powerOff()
        tryVerify(function () { return notice.texts.length === 2 })
        compare(notice.texts, ["Powering off", "The robot was unable to power off "])
        tryCompare(part("powerNotice"), "visible", false)
        compare(win.getRobotStatus(robot.sn), "locked_by_you")
        verify(robot.online)
    }

    function test_powerOffTimesOut() {
        openCtrl()
        connect()
        robot.silentCommands = ["request_power_control"]
        fixture.expire("powerOff")
        var notice = powerOff()
        tryVerify(function () { return notice.texts.length === 2 }, 5000)
        compare(notice.texts, ["Powering off", "Power off timed out"])
        tryCompare(part("powerNotice"), "visible", false)
        compare(win.getRobotStatus(robot.sn), "locked_by_you")
        verify(statuses(robot.sn).indexOf("offline") < 0)
    }
}
