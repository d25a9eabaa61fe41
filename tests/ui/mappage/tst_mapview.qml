import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "../common"

// The map view's live robots and charge docks, against simulated robots and
// the local REST service: robots online at their place, offline when they
// keep silent, battery, troubles, and locked docks with their release.
TestCase {
    id: testCase
    name: "MapView"
    when: windowShown

    readonly property string company: "MovraMapPageCo"

    RestSim { id: rest }
    RobotSim {
        id: robot
        sn: "Movra.01.00000000a001"
        name: "Lobby"
        company: testCase.company
    }
    MapEditorFixture { id: fixture }
    SignalSpy { id: httpSpy; target: movraApp; signalName: "onReceivedHttpMessage" }
    StallMeter { id: stallMeter; clock: "cpu" }

    property var editor
    property var view

    function init() {
        movraTranslator.installTranslator("en")
        robot.failures = {}
        robot.silentCommands = []
        robot.troubles = []
        robot.battery = 80
        robot.map = { map_name: "office" }
        robot.position = { display_x: 40, display_y: 30, display_theta: 0 }
        if (!robot.online)
            robot.goOnline()
        tryVerify(function () { return robot.online }, 5000, "robot online")
        fixture.startWithMap([{ sn: robot.sn, name: "Lobby" }], rest.baseUrl)
        tryVerify(fixture.mapReady, 5000, "map imported")
        // Every test's map has the same digest: no docks of an earlier test.
        rest.setDocks(digest(), [])
        rest.fault = "none"
        tryCompare(fixture.window.busyShow, "visible", false, 5000)
        tryVerify(function () { return fixture.window.gRbts.get(0).status === "unlocked" }, 5000, "robot present")
    }

    function cleanup() {
        fixture.closeEditor()
        fixture.stop()
        tryCompare(fixture, "window", null)
    }

    function digest() {
        return movraApp.baseFileName(fixture.mapRecord.mapJson)
    }

    function open(points) {
        editor = fixture.openEditor(fixture.marksText(points || []))
        view = editor.mapView
        tryCompare(editor.mapBusy, "visible", false, 5000)
        return editor
    }

    function record(sn) {
        var index = view.robotIndex(sn || robot.sn)
        return index >= 0 ? editor.mapRobotList.get(index) : null
    }

    function node(sn) {
        return view.robotNode(sn || robot.sn)
    }

    // A robot that answers its map query is shown "online" at once, while its
    // three subscriptions still count as troubles until each is confirmed; it is
    // online for good only once no trouble is left.
    function waitStatus(status) {
        tryVerify(function () {
            var r = record()
            return r && r.robotStatus === status
                    && (status !== "online" || view.getTroubleList(robot.sn) === null)
        }, 5000, status)
    }

    function cardTexts() {
        var texts = []
        function walk(item) {
            if (item.text !== undefined && item.visible)
                texts.push(item.text)
            for (var i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(fixture.find(node(), "robotCard"))
        return texts
    }

    // Imports the package at url as name and opens its editor on marks with
    // these locations; answers the view's image, still loading.
    function openImported(url, name, points) {
        var page = fixture.page
        page.openImportBox(url)
        page.saveImport(name, url)
        tryVerify(function () { var r = fixture.record(name); return r && r.status === "status_upload_ok" }, 120000)
        var marks = JSON.parse(fixture.marksText(points))
        marks.map_name = name
        movraMap.writeMarkJson(movraMap.getLocalSaveMapJsonFile(fixture.record(name).mapJson),
                               JSON.stringify(marks, null, 4))
        page.openEditor(name)
        editor = page.gMapViewPage.item
        fixture.editor = editor
        view = editor.mapView
        return view.mapImage
    }

    // A display image of 4000 x 3000 is decoded off the GUI thread at the
    // size the view shows it, while the window goes on; a location keeps its
    // place on it meanwhile and after.
    function test_largeDisplayImageLoadsWhileTheWindowGoesOn() {
        var image = openImported(fixture.packageUrl("largeBeautify", 31), "large",
                                 [fixture.point("Hall", "normal_position", 0, 0, 3000, 750)])
        compare(image.status, Image.Loading)
        var hall = fixture.marker("Hall")
        fuzzyCompare(hall.x + hall.width / 2, image.width * 0.75, 0.01)
        // From the editor window's first frame (what every new window costs)
        // until the picture is shown.
        waitForRendering(view, 30000)
        stallMeter.begin()
        tryCompare(image, "status", Image.Ready, 30000)
        var ticks = stallMeter.ticks
        tryVerify(function () { return stallMeter.ticks > ticks + 5 }, 5000, "ticking after")
        stallMeter.stop()
        verify(stallMeter.longest <= stallMeter.boundMs, "the window stood still for " + stallMeter.longest + " ms")
        // Decoded at the picture's own size, so that the highest zoom is sharp.
        compare([image.sourceSize.width, image.sourceSize.height], [4000, 3000])
        compare([image.implicitWidth, image.implicitHeight], [4000, 3000])
        compare(image.width / image.height, 4000 / 3000)
        fuzzyCompare(hall.x + hall.width / 2, image.width * 0.75, 0.01)
        fuzzyCompare(hall.y + hall.height / 2, image.height * 0.25, 0.01)
    }

    // A display image of 16384 x 16384, the largest the import takes, decoded
    // whole held the window for seconds at the first zoom and added gigabytes.
    // Imported, opened and zoomed in to the full, it costs a copy of at most
    // 4096 pixels a side, and the window goes on (limits far from the seconds
    // and gigabytes; the benchmark holds the goals). Locations, the robot
    // and a double click keep the display image's own pixels on the copy.
    function test_largestDisplayImageIsShownAsACopyAtItsOwnCoordinates() {
        robot.map = { map_name: "largest" }
        robot.position = { display_x: 4096, display_y: 12288, display_theta: 0 }
        var url = fixture.packageUrl("largestBeautify", 32)
        processMemory.resetPeak()
        var before = processMemory.residentMiB()
        stallMeter.begin()
        var image = openImported(url, "largest", [fixture.point("Hall", "normal_position", 0, 0, 12288, 4096)])
        tryCompare(image, "status", Image.Ready, 120000)
        waitForRendering(view, 30000)
        verify(image.sourceSize.width <= 4096 && image.sourceSize.height <= 4096,
               "decoded at " + image.sourceSize.width + " x " + image.sourceSize.height)

        var hall = fixture.marker("Hall")
        fuzzyCompare(hall.x + hall.width / 2, image.width * 0.75, 0.01)
        fuzzyCompare(hall.y + hall.height / 2, image.height * 0.25, 0.01)
        waitStatus("online")
        var n = node()
        fuzzyCompare(n.x + n.width / 2, image.width * 0.25, 0.01)
        fuzzyCompare(n.y + n.height / 2, image.height * 0.75, 0.01)
        editor.setEditMode(true)
        mouseDoubleClickSequence(fixture.find(view, "mapImageArea"), image.width * 0.5, image.height * 0.375)
        verify(editor.gMarkAddBox.visible)
        // Within a pixel of the view.
        var pixel = 16384 / image.width
        fuzzyCompare(editor.gMarkAddBox.record.mapX, 8192, pixel)
        fuzzyCompare(editor.gMarkAddBox.record.mapY, 6144, pixel)
        editor.gMarkAddBox.visible = false

        for (var step = 0; step < 5; ++step) {
            view.zoom(10)
            waitForRendering(view, 30000)
        }
        compare(editor.scaleValue, editor.scaleMax)
        var ticks = stallMeter.ticks
        tryVerify(function () { return stallMeter.ticks > ticks + 5 }, 5000, "ticking after")
        stallMeter.stop()
        var added = processMemory.peakMiB() - before
        verify(stallMeter.longest < 1000, "the window stood still for " + stallMeter.longest + " ms")
        verify(added < 800, "the map added " + Math.round(added) + " MiB")
    }

    // --- Live robots ------------------------------------------------------------------

    function test_robotOnThisMapIsOnlineAtItsPlace() {
        open()
        waitStatus("online")
        tryCompare(record(), "battery", 80, 5000)
        compare(record().sortIndicator, 0)
        compare(record().robotName, "Lobby")
        var n = node()
        verify(n.visible)
        var image = view.mapImage
        fuzzyCompare(n.x + n.width / 2, 40 * image.width / 80, 0.01)
        fuzzyCompare(n.y + n.height / 2, 30 * image.height / 60, 0.01)

        robot.moveTo(60, 15, 90)
        tryCompare(record(), "mapX", 60, 5000)
        compare(record().mapTheta, 90)
        fuzzyCompare(n.x + n.width / 2, 60 * image.width / 80, 0.01)

        editor.selectRobot(robot.sn)
        verify(n.selected)
        compare(n.z, 65535)
        var texts = cardTexts()
        verify(texts.indexOf("Lobby (" + robot.sn + ")") >= 0, texts)
        verify(texts.indexOf("Normal online") >= 0, texts)
        verify(texts.indexOf("Battery 80%") >= 0, texts)
    }

    // "Control robot" on a selected robot's marker goes to its control page.
    function test_controlRobotFromItsMarker() {
        open()
        waitStatus("online")
        var n = node()
        mouseClick(n)
        verify(n.selected)
        compare(editor.currentSelectedSn, robot.sn)
        mouseClick(n, n.width / 2, n.height / 2, Qt.RightButton)
        var menu = fixture.find(n, "robotControlMenu")
        verify(menu.visible)
        mouseClick(menu)
        compare(fixture.window.movraSn, robot.sn)
        verify(!editor.visible)
        compare(fixture.window.currentPageIndex, 0)
    }

    function test_robotWithoutPositionIsNotDrawn() {
        robot.position = {}
        open()
        waitStatus("trouble")
        verify(!node().visible)
        tryVerify(function () {
            var list = view.getTroubleList(robot.sn)
            return list && list.length === 1 && list[0].troubleKey === "no_location"
        }, 5000)
        robot.moveTo(20, 20, 0)
        tryCompare(node(), "visible", true, 5000)
    }

    function test_robotOnAnotherMapIsNotShown_data() {
        return [{ tag: "other map", map: { map_name: "warehouse" } }, { tag: "no map", map: {} }]
    }

    function test_robotOnAnotherMapIsNotShown(data) {
        robot.map = data.map
        open()
        tryVerify(function () { return robot.subscribers("subscribe_position").length === 1 }, 5000)
        compare(record(), null)
        compare(node(), null)
    }

    function test_robotLeavingIsOffline() {
        open()
        waitStatus("online")
        robot.goOffline()
        waitStatus("offline")
        compare(record().sortIndicator, 2)
        compare(view.getTroubleList(robot.sn), null)
        compare(view.subscribedRobots.indexOf(robot.sn), -1)
        robot.goOnline()
        tryVerify(function () { return robot.online }, 5000)
    }

    // "Refresh robot status" asks every robot again once confirmed.
    function test_refreshAsksTheRobotsAgain() {
        open()
        waitStatus("online")
        var asked = 0
        var subscribed = []
        var count = function (from, key) {
            if (key === "get_curr_map")
                ++asked
            else if (asked > 0 && key.indexOf("subscribe_") === 0 && subscribed.indexOf(key) < 0)
                subscribed.push(key)
        }
        robot.commandReceived.connect(count)
        editor.onSyncClicked()
        var warn = fixture.find(editor.contentItem, "mapWarnBox")
        verify(warn.visible)
        compare(warn.warnTitle, "Refresh")
        compare(warn.warnContent, "Confirm to refresh robot status?")
        compare(asked, 0)
        mouseClick(fixture.find(warn.body, "okButton"))
        tryVerify(function () { return asked >= 1 }, 5000)
        // The answer makes the view subscribe again; the robot is online once
        // those subscriptions are confirmed, not at the moment it was asked.
        tryVerify(function () { return subscribed.length === 3 }, 5000, "subscribed again")
        waitStatus("online")
        verify(record().updated)
        robot.commandReceived.disconnect(count)
    }

    function test_silentRobotIsOfflineAfterTheAnswerTime() {
        fixture.run([["CREATE TABLE IF NOT EXISTS \"map_office_robots\" (id INTEGER NOT NULL PRIMARY KEY "
                      + "AUTOINCREMENT, robotSn TEXT NOT NULL, robotName TEXT, robotStatus TEXT, battery INTEGER, "
                      + "mapX REAL, mapY REAL, mapTheta REAL)"],
                     ["INSERT INTO \"map_office_robots\" (robotSn, robotName, robotStatus, battery, mapX, mapY, mapTheta) "
                      + "VALUES (?, ?, ?, ?, ?, ?, ?)", [robot.sn, "Lobby", "offline", 55, 12, 34, 45]]])
        robot.silentCommands = ["get_curr_map"]
        open()
        // The last opening's robot, at its last place, waiting for its answer.
        compare(record().mapX, 12)
        compare(record().battery, 55)
        compare(record().sortIndicator, 1)
        verify(!record().updated)
        view.answerTimeout = 100
        tryCompare(record(), "sortIndicator", 2, 5000)
        compare(record().robotStatus, "offline")
        verify(record().updated)
        verify(node().visible)
    }

    function test_closingStoresRobotsAndUnsubscribes() {
        open()
        waitStatus("online")
        robot.moveTo(50, 20, 10)
        tryCompare(record(), "mapX", 50, 5000)
        verify(robot.subscribers("subscribe_trouble").length === 1)
        fixture.closeEditor()
        tryVerify(function () { return robot.subscribers("subscribe_position").length === 0
                                && robot.subscribers("subscribe_trouble").length === 0
                                && robot.subscribers("subscribe_charge_fault").length === 0 }, 5000)
        var rows = fixture.query("SELECT * FROM \"map_office_robots\"")
        compare(rows.length, 1)
        compare(rows[0].robotStatus, "offline")
        compare(rows[0].mapX, 50)
    }

    function test_battery_data() {
        return [
            { tag: "20 is low", levels: [20], status: "lowPower", shown: 20 },
            { tag: "a later 20 is online again", levels: [20, 20], status: "online", shown: 20 },
            { tag: "21 stays online", levels: [21], status: "online", shown: 21 },
            { tag: "120 shows 100", levels: [120], status: "online", shown: 100 }
        ]
    }

    function test_battery(data) {
        open()
        waitStatus("online")
        view.batteryInterval = 60
        data.levels.forEach(function (level, i) {
            robot.battery = level
            tryVerify(function () { return record().battery === Math.min(level, 100)
                                    && (i + 1 < data.levels.length ? record().robotStatus !== "online" : true) },
                      5000)
        })
        waitStatus(data.status)
        compare(record().battery, data.shown)
        view.batteryInterval = 600000
    }

    function test_troubles_data() {
        return [
            { tag: "500 with 0 is a trouble", key: "500", value: "0", status: "trouble",
              text: "Malfunction key:500 value:0" },
            { tag: "500 with 1 is no trouble", key: "500", value: "1", status: "online" },
            { tag: "emergency stop", key: "2147483647", value: "1", status: "trouble", text: "Emergency stop" },
            { tag: "android and ros", key: "700", value: "0", status: "trouble",
              text: "Android and Ros connection error" }
        ]
    }

    function test_troubles(data) {
        open()
        waitStatus("online")
        robot.reportTrouble(data.key, data.value)
        waitStatus(data.status)
        if (data.text) {
            editor.selectRobot(robot.sn)
            verify(cardTexts().indexOf(data.text) >= 0, cardTexts())
            robot.reportTrouble(data.key, data.key === "500" || data.key === "700" ? "1" : "0")
            waitStatus("online")
        }
    }

    function test_chargeFaultAndRecovery() {
        open()
        waitStatus("online")
        robot.reportChargeFault("2")
        waitStatus("trouble")
        editor.selectRobot(robot.sn)
        verify(cardTexts().indexOf("Get off charge pile fail") >= 0)
        robot.reportChargeFault("0")
        waitStatus("online")
    }

    function test_unknownTroubleStatesLeaveTheRobotOnline() {
        robot.troubles = [{ key: "12", value: "255" }, { key: "13", value: "255" }]
        open()
        waitStatus("online")
        tryCompare(record(), "battery", 80, 5000)
        compare(view.getTroubleList(robot.sn), null)
    }

    function test_failedSubscriptionIsATrouble() {
        robot.failures = { subscribe_trouble: "fail_inner_error" }
        open()
        waitStatus("trouble")
        tryVerify(function () { var t = view.getTroubleList(robot.sn); return t && t.length === 1 }, 5000)
        editor.selectRobot(robot.sn)
        verify(cardTexts().indexOf("Subscribe malfunction information failed") >= 0)
    }

    // Only the robot that the signaling layer authenticated speaks for itself,
    // and only a robot bound here and shown on this map.
    function test_repliesOfOthersAreIgnored_data() {
        return [
            { tag: "another sender", sender: "Movra.01.00000000a999", account: robot.sn },
            { tag: "another account", sender: robot.sn, account: "Movra.01.00000000a999" },
            { tag: "channel broadcast", sender: robot.sn, account: robot.sn, broadcast: true }
        ]
    }

    function test_repliesOfOthersAreIgnored(data) {
        open()
        waitStatus("online")
        tryCompare(record(), "battery", 80, 5000)
        view.handleReply({ sender: data.sender, broadcast: data.broadcast === true, title: "response_other_apk_command",
                           id: "X", content: { account: data.account, business: "get_battery_info",
                                               result: "success", battery_level: 5 } })
        view.handleReply({ sender: data.sender, broadcast: data.broadcast === true, title: "response_other_apk_command",
                           id: "Y", content: { account: data.account, business: "get_curr_map",
                                               result: "success", map_name: "office" } })
        compare(record().battery, 80)
        compare(editor.mapRobotList.count, 1)
    }

    // --- Charge docks -------------------------------------------------------------------

    function test_lockedDockFreezesDocksUntilReleased() {
        var modified = Number(movraApp.timestamp()) - 3723000
        rest.setDocks(digest(), [{ name: "Dock", x: 0.5, y: -0.5, orientate: 0, status: 1, deviceId: "Robot-7",
                                   gmtModified: modified }])
        open([fixture.point("Dock", "charge_position", "0.5000", "-0.5", 40, 50),
              fixture.point("Hall", "normal_position", 1.5, -2, 20, 10)])
        tryCompare(editor, "hasLockedChargingPos", true, 5000)
        var dock = fixture.marker("Dock")
        verify(dock.locked)
        verify(dock.frozen)
        verify(!fixture.marker("Hall").frozen)
        // The time counts from the answer's arrival, which a loaded machine may
        // delay by seconds: any second from 1 h 2 min 3 s to now is right.
        var tips = []
        for (var second = 3723; second <= Math.floor((Number(movraApp.timestamp()) - modified) / 1000); ++second)
            tips.push("Dock\nRobot-7\nOccupied:" + Math.floor(second / 3600) + " hour "
                      + Math.floor(second % 3600 / 60) + " min " + second % 60 + " sec")
        verify(tips.indexOf(dock.tipText) >= 0, dock.tipText + " is one of " + JSON.stringify(tips))

        editor.setEditMode(true)
        var area = fixture.find(dock, "markArea")
        mouseClick(area)
        compare(fixture.find(editor.contentItem, "mapMsgBox").msgTitle, "Modify charging pile information")
        fixture.find(editor.contentItem, "mapMsgBox").visible = false
        mousePress(area, 14, 14)
        mouseMove(area, 40, 40)
        mouseRelease(area, 40, 40)
        compare(Number(dock.model.mapX), 40)
        compare(fixture.find(dock, "dialHandle"), null)
        verify(fixture.find(fixture.marker("Hall"), "dialHandle") !== null)

        editor.onUnlockChargePos(dock.chargeStatusModel)
        tryCompare(editor, "hasLockedChargingPos", false, 5000)
        verify(!dock.locked)
        compare(rest.docks(digest())[0].status, 0)
        verify(!editor.conflictWithServer)
    }

    function test_inconsistentDocksAreReportedOnce() {
        rest.setDocks(digest(), [{ name: "Ghost", x: 3, y: 3, orientate: 0, status: 0 }])
        open([fixture.point("Dock", "charge_position", 0.5, -0.5, 40, 50)])
        var box = fixture.find(editor.contentItem, "mapMsgBox")
        tryCompare(box, "visible", true, 5000)
        compare(box.msgTitle, "Get charging pile data")
        compare(box.msgContent, "The charging pile data is inconsistent with the server, please update your map")
        box.visible = false
        var count = view.chargeStatusListModel.count
        view.chargeInterval = 50
        var asked = editor.requestChargeInfoID
        tryVerify(function () { return editor.requestChargeInfoID !== asked }, 5000)
        var again = editor.requestChargeInfoID
        tryVerify(function () {
            return httpSpy.signalArguments.some(function (args) { return args[0] === again })
        }, 5000, "second answer")
        verify(!box.visible)
        compare(view.chargeStatusListModel.count, count)
    }

    function test_dockTimeFromAFastClockIsNeverNegative() {
        rest.setDocks(digest(), [{ name: "Dock", x: 0.5, y: -0.5, orientate: 0, status: 2, deviceId: "R",
                                   gmtModified: Number(movraApp.timestamp()) + 3600000 }])
        open([fixture.point("Dock", "charge_position", 0.5, -0.5, 40, 50)])
        tryCompare(editor, "hasLockedChargingPos", true, 5000)
        compare(view.chargeStatusListModel.get(0).occupiedTime, 0)
        compare(fixture.marker("Dock").tipText, "Dock\nR\nOccupied:0 hour 0 min 0 sec")
    }

    function test_failedChargeQueryChangesNothing() {
        rest.fault = "success-false"
        open([fixture.point("Dock", "charge_position", 0.5, -0.5, 40, 50)])
        compare(view.chargeStatusListModel.count, 0)
        verify(!editor.hasLockedChargingPos)
        verify(!fixture.find(editor.contentItem, "mapMsgBox").visible)
    }
}
