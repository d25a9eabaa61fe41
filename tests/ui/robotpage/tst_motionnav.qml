import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "../common"

// The motion switches and the remote-navigation window of the control view,
// against a simulated robot held by this operator.
TestCase {
    id: testCase
    name: "MotionNav"
    when: windowShown

    RobotPageFixture { id: fixture }

    RobotSim { id: robot; sn: "Movra.01.0000000000d1"; name: "Lobby" }

    SignalSpy { id: robotCommands; target: robot; signalName: "commandReceived" }

    // The content-delivery base and the cloud storage that the map files come
    // from; a silent host's check gives up after a second here.
    ObjectStoreSim { id: store; existsDeadline: 1000 }
    StallMeter { id: stallMeter }
    HostileDataSim { id: hostile }

    property var win: null
    property var view: null

    // Locations near the map's corner, so their markers sit inside the window.
    readonly property var smallMap: ({
        map_name: "Office", map_type: 1, resolution: 0.05, bmp_x: -10, bmp_y: 10, bmp_w: 400, bmp_h: 400,
        display_w: 800, display_h: 800, rail_mode: "no_rail", rail_mode_in_use: "no_rail",
        map_original_url: "", map_modify_url: "", map_data_url: "",
        points: [
            { point_name: "Reception", point_type: "normal_position", map_x: 2, map_y: 3, theta: 0,
              display_x: 60, display_y: 40 },
            { point_name: "Dock", point_type: "charge_position", map_x: -4, map_y: 1, theta: 0,
              display_x: 180, display_y: 40 }
        ]
    })
    readonly property var here: ({ map_x: 0, map_y: 0, map_theta: 0, display_x: 100, display_y: 120,
                                   display_theta: 30 })

    Component {
        id: textRecorder
        Connections {
            property var texts: []
            function onTextChanged() { texts.push(target.text) }
        }
    }

    function initTestCase() {
        robot.company = fixture.company
    }

    function init() {
        store.delay = 0
        // A navigation left going by the last case would make this one a conflict.
        robot.finishNavigation()
        robot.failures = {}
        robot.silentCommands = []
        robot.replyDelay = 0
        robot.lockedBy = ""
        robot.handMotion = true
        robot.chassisMotion = true
        robot.map = smallMap
        robot.position = here
        robot.navigationStates = [0, 1, 2]
        tryVerify(function () { return robot.online }, 5000, "robot online")
        win = fixture.startWith([{ sn: robot.sn, name: "Lobby" }], robot.sn)
        tryVerify(function () {
            var item = fixture.central()
            return item && item.objectName === "robotPageCtrl" && !item.uncontrollable
        }, 5000, "control view")
        view = fixture.central()
        mouseClick(fixture.find(view, "connectButton"))
        tryVerify(function () { return view.robotTurnOn }, 5000, "connected")
        tryCompare(win.busyShow, "running", false)
        robotCommands.clear()
    }

    function cleanup() {
        fixture.stop()
        tryCompare(fixture, "window", null)
    }

    function heard(key) {
        for (var i = 0; i < robotCommands.count; ++i) {
            if (robotCommands.signalArguments[i][1] === key)
                return true
        }
        return false
    }

    // Motion switches ----------------------------------------------------------

    function openMotion() {
        mouseClick(fixture.find(view, "motionButton"))
        var dialog = fixture.find(view, "motionSettings")
        tryCompare(dialog, "visible", true)
        return dialog
    }

    function test_motionSwitches_data() {
        return [
            { tag: "arms off", which: "arms", busy: "Disabling arms function", arms: false, chassis: true },
            { tag: "chassis off", which: "chassis", busy: "Disabling chassis movement", arms: true, chassis: false },
            { tag: "arms on", which: "arms", startArms: false, busy: "Enabling arms function", arms: true,
              chassis: true }
        ]
    }

    function test_motionSwitches(data) {
        if (data.startArms === false) {
            win.armsMotionEnabled = false
            robot.handMotion = false
        }
        // Answered, the setting ends well before the time-out on a loaded machine.
        fixture.page.timeouts.motionSet = 30000
        var dialog = openMotion()
        robot.replyDelay = 100
        mouseClick(fixture.find(dialog, data.which + "Switch"))
        compare(win.busyShow.tips, data.busy)
        verify(win.busyShow.running)
        tryCompare(win.busyShow, "running", false)
        compare(robot.handMotion, data.arms)
        compare(robot.chassisMotion, data.chassis)
        compare(win.armsMotionEnabled, data.arms)
        compare(win.chassisMotionEnabled, data.chassis)
        compare(fixture.find(dialog, "armsSwitch").checked, data.arms)
        compare(fixture.find(dialog, "chassisSwitch").checked, data.chassis)
        verify(!win.movraToast.visible)
    }

    function test_motionBoxMovesByItsTitle() {
        var dialog = openMotion()
        var box = dialog.container
        var x = box.x
        var y = box.y
        var strip = fixture.find(dialog, "motionTitleDrag")
        mousePress(strip, 100, 20)
        mouseMove(strip, 60, 10)
        mouseRelease(strip, 60, 10)
        compare(box.x, x - 40)
        compare(box.y, y - 10)
        // Shown again, it is in the middle again.
        dialog.visible = false
        dialog.visible = true
        compare(box.x, x)
    }

    function test_motionRefusedPutsTheSwitchBack() {
        robot.failures = { "set_motion_setting": "fail_inner_error" }
        var dialog = openMotion()
        mouseClick(fixture.find(dialog, "chassisSwitch"))
        tryCompare(win.movraToast, "visible", true)
        compare(win.movraToast.toastText, "Operation failed")
        verify(!win.busyShow.running)
        verify(fixture.find(dialog, "chassisSwitch").checked)
        verify(win.chassisMotionEnabled)
        verify(robot.chassisMotion)
    }

    function test_motionTimeout_data() {
        return [
            // The robot never answers: the switch goes back.
            { tag: "silent", silent: true, robotArms: true },
            // The robot took the change but answered too late: its answer is
            // dropped and the switch shows what the robot reports when asked.
            { tag: "late", delay: 600, robotArms: false }
        ]
    }

    function test_motionTimeout(data) {
        fixture.page.timeouts.motionSet = 300
        var dialog = openMotion()
        if (data.silent)
            robot.silentCommands = ["set_motion_setting"]
        else
            robot.replyDelay = data.delay
        mouseClick(fixture.find(dialog, "armsSwitch"))
        tryCompare(win.toastBox, "visible", true)
        compare(win.toastBox.text, "Setting robot motion state timeout")
        compare(win.toastBox.type, "error")
        verify(!win.busyShow.running)
        tryVerify(function () { return heard("get_motion_setting") }, 5000, "read back")
        compare(robot.handMotion, data.robotArms)
        tryCompare(win, "armsMotionEnabled", data.robotArms)
        tryCompare(fixture.find(dialog, "armsSwitch"), "checked", data.robotArms)
        verify(!win.movraToast.visible)
    }

    // Remote navigation ----------------------------------------------------------

    function openNavigation() {
        // Answered waits are long enough for a loaded machine; a test of the
        // time-out shortens the one it waits for before the step that starts it.
        fixture.page.timeouts.navigationStart = 30000
        fixture.page.timeouts.navigationStop = 30000
        mouseClick(fixture.find(view, "locationButton"))
        var nav = null
        tryVerify(function () { nav = findNav(); return nav !== null },
                  5000, "navigation window")
        return nav
    }

    // The window is a child of the control view's loader, not of its items.
    function findNav() {
        var loaders = view.children
        for (var i = 0; i < loaders.length; ++i) {
            if (loaders[i].item && loaders[i].item.objectName === "remoteNavPage")
                return loaders[i].item
        }
        return null
    }

    function markPoints() {
        return JSON.parse(JSON.stringify(smallMap.points))
    }

    function markerOf(nav, name) {
        var layer = fixture.find(nav.contentItem, "markerLayer")
        for (var i = 0; i < layer.children.length; ++i) {
            var child = layer.children[i]
            if (child.objectName === "locationNode" && child.mark.markName === name)
                return child
        }
        return null
    }

    function go(nav, name) {
        var marker = markerOf(nav, name)
        var button = fixture.find(marker, "goButton")
        // Hovering reaches the window once it is on the screen.
        var step = 0
        tryVerify(function () {
            mouseMove(marker, marker.width / 2 + (++step % 2), marker.height / 2)
            return button.visible
        }, 3000, "Go... shown")
        mouseClick(button)
    }

    function test_navigationStates_data() {
        return [
            // The marker follows the going reports: the robot on its way from (140, 90) to
            // Reception at (60, 40), there by the last report before a finish, else half-way.
            { tag: "finished", states: [0, 1, 2], navigating: false, toast: "The navigation is successful",
              type: "Info", robotAt: [60, 40] },
            { tag: "going", states: [0, 1], navigating: true, robotAt: [100, 65] },
            { tag: "going, second code", states: [0, 1000], navigating: true, robotAt: [100, 65] },
            { tag: "obstacle", states: [0, 4], navigating: true, toast: "There is an obstacle", type: "Info" },
            { tag: "unreachable", states: [0, 5], navigating: false,
              toast: "The navigation failure, location cannot be reached", type: "error" },
            { tag: "conflict", states: [0, 6], navigating: false,
              toast: "Navigation device conflict, please use navigation later", type: "Info" },
            { tag: "unknown state", states: [0, 9], navigating: true },
            { tag: "refused", failure: "fail_inner_error", navigating: false, toast: "Failed to start navigation.",
              type: "error" },
            { tag: "never answered", silent: true, navigating: false, toast: "Start navigation timeout",
              type: "error" }
        ]
    }

    function test_navigationStates(data) {
        robot.navigationStates = data.states || []
        if (data.failure)
            robot.failures = { "start_navigate": data.failure }
        if (data.silent)
            robot.silentCommands = ["start_navigate"]
        var nav = openNavigation()
        if (data.silent)
            fixture.page.timeouts.navigationStart = 1000
        verify(fixture.find(nav.contentItem, "robotNode") !== null)
        verify(!fixture.find(nav.contentItem, "noLocationTip").visible)
        nav.showMarks(markPoints())
        compare(markerOf(nav, "Dock").mark.markType, "charge_position")
        // The robot moved since the window asked where it was.
        robot.position = { map_x: 1, map_y: 1, map_theta: 0, display_x: 140, display_y: 90, display_theta: 0 }
        go(nav, "Reception")
        var tip = fixture.find(nav.contentItem, "navigatingTip")
        compare(fixture.find(nav.contentItem, "navigatingText").text, "navigating to Reception ...")
        verify(nav.isNavigating)
        var toast = fixture.find(nav.contentItem, "navToast")
        if (data.toast) {
            tryCompare(toast, "text", data.toast)
            compare(toast.type, data.type)
            verify(toast.visible)
        } else {
            tryVerify(function () { return heard("start_navigate") })
        }
        tryCompare(nav, "isNavigating", data.navigating)
        compare(tip.visible, data.navigating)
        if (data.robotAt) {
            var marker = fixture.find(nav.contentItem, "robotNode")
            tryVerify(function () { return marker.mapX === data.robotAt[0] && marker.mapY === data.robotAt[1] },
                      5000, "robot marker at " + data.robotAt)
        }
    }

    // Standing at its dock, or near it, the robot's label and the dock's name
    // are both readable: neither covers the other.
    function test_robotAtTheDockKeepsBothLabels_data() {
        return [{ tag: "at the dock", at: [180, 40] }, { tag: "just beside it", at: [186, 44] },
                { tag: "maximised, at the dock", at: [180, 40], maximised: true }]
    }

    function test_robotAtTheDockKeepsBothLabels(data) {
        robot.position = { map_x: -4, map_y: 1, map_theta: 0, display_x: data.at[0], display_y: data.at[1],
                           display_theta: 0 }
        var nav = openNavigation()
        if (data.maximised)
            nav.showMaximized()
        nav.showMarks(markPoints())
        var dockName = fixture.find(markerOf(nav, "Dock"), "locationName")
        var robotLabel = fixture.find(nav.contentItem, "robotLabel")
        verify(dockName.visible && robotLabel.visible)
        tryVerify(function () {
            var a = dockName.mapToItem(nav.contentItem, 0, 0, dockName.width, dockName.height)
            var b = robotLabel.mapToItem(nav.contentItem, 0, 0, robotLabel.width, robotLabel.height)
            return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y
        }, 5000, "labels apart")
    }

    function test_noGoWhileNavigating() {
        robot.navigationStates = [0]
        var nav = openNavigation()
        nav.showMarks(markPoints())
        go(nav, "Reception")
        var dock = markerOf(nav, "Dock")
        mouseMove(dock, dock.width / 2, dock.height / 2)
        verify(!fixture.find(dock, "goButton").visible)
    }

    function test_cancelNavigation_data() {
        return [
            { tag: "cancelled", toast: "Stop navigation successfully.", type: "Info" },
            { tag: "stop refused", failure: "fail_inner_error", toast: "Stop navigation failed.", type: "error",
              navigating: true },
            { tag: "stop unanswered", silent: true, toast: "Stop navigation timeout", type: "error" }
        ]
    }

    function test_cancelNavigation(data) {
        robot.navigationStates = [0]
        var nav = openNavigation()
        nav.showMarks(markPoints())
        go(nav, "Reception")
        tryVerify(function () { return heard("start_navigate") })
        if (data.failure)
            robot.failures = { "stop_navigate": data.failure }
        if (data.silent) {
            robot.silentCommands = ["stop_navigate"]
            fixture.page.timeouts.navigationStop = 1000
        }
        mouseClick(fixture.find(nav.contentItem, "cancelNavigation"))
        var toast = fixture.find(nav.contentItem, "navToast")
        tryCompare(toast, "text", data.toast)
        compare(toast.type, data.type)
        compare(nav.isNavigating, data.navigating === true)
    }

    function test_noLocationOpensWithoutRobot() {
        robot.position = {}
        var nav = openNavigation()
        verify(fixture.find(nav.contentItem, "robotNode") === null)
        verify(fixture.find(nav.contentItem, "noLocationTip").visible)
        nav.showMarks(markPoints())
        verify(markerOf(nav, "Reception") !== null)
        // The robot does not know where it is: it cannot go anywhere.
        go(nav, "Reception")
        var toast = fixture.find(nav.contentItem, "navToast")
        tryCompare(toast, "text", "Navigation failed.Please get the robot location firstly.")
        verify(!nav.isNavigating)
    }

    // No display image in cloud storage: one notice, and no load time-out later.
    function test_missingMapIsNoTimeout() {
        fixture.page.timeouts.navigationMap = 100
        robot.silentCommands = ["start_navigate"]
        var nav = openNavigation()
        fixture.page.timeouts.navigationStart = 1000
        var toast = fixture.find(nav.contentItem, "navToast")
        var recorder = textRecorder.createObject(testCase, { target: toast })
        verify(fixture.find(nav.contentItem, "noMapText").visible)
        nav.showMarks(markPoints())
        go(nav, "Reception")
        tryCompare(toast, "text", "Start navigation timeout")
        compare(recorder.texts, ["Start navigation timeout"])
        recorder.destroy()
    }

    // A plain-text picture: 100 by 100 grey pixels.
    function picture() {
        var pixels = []
        for (var i = 0; i < 100 * 100; ++i)
            pixels.push("200 200 200")
        return "P3\n100 100\n255\n" + pixels.join("\n") + "\n"
    }

    function test_mapFromTheDeliveryBase_data() {
        return [
            { tag: "map and marks", image: "office.ppm", stored: true, marks: "office.json", storeMarks: true,
              shown: true, markers: ["Reception", "Dock"] },
            { tag: "marks file missing", image: "office.ppm", stored: true, marks: "office.json",
              storeMarks: false, shown: true, markers: [], toast: "Request robot location timeout" },
            { tag: "map not in storage", image: "office.ppm", stored: false, shown: false, markers: [] },
            { tag: "map at another host", imageUrl: "http://127.0.0.2:9/office.ppm", stored: true,
              shown: false, markers: [] }
        ]
    }

    function test_mapFromTheDeliveryBase(data) {
        store.removeObject("office.ppm")
        store.removeObject("office.json")
        if (data.stored)
            store.seedObject("office.ppm", picture())
        if (data.storeMarks)
            store.seedObject("office.json", JSON.stringify({ points: smallMap.points }))
        var map = JSON.parse(JSON.stringify(smallMap))
        map.map_modify_url = data.imageUrl || movraApp.getRemoteUrl(data.image)
        map.map_data_url = data.marks ? movraApp.getRemoteUrl(data.marks) : ""
        robot.map = map
        var nav = openNavigation()
        var image = fixture.find(nav.contentItem, "mapImage")
        if (data.shown) {
            tryCompare(image, "status", Image.Ready)
            verify(!fixture.find(nav.contentItem, "noMapText").visible)
        } else {
            tryCompare(fixture.find(nav.contentItem, "noMapText"), "visible", true)
            compare(image.source, "")
        }
        var toast = fixture.find(nav.contentItem, "navToast")
        if (data.toast)
            tryCompare(toast, "text", data.toast)
        if (data.markers.length > 0)
            tryVerify(function () { return markerOf(nav, data.markers[0]) !== null })
        data.markers.forEach(function (name) { verify(markerOf(nav, name) !== null, name) })
        if (data.markers.length === 0)
            compare(markerOf(nav, "Reception"), null)
    }

    // A map as large as the import takes showed "No map available.": the
    // window shows a copy bounded as the map editor's, and the robot and the
    // locations keep their places on the picture, in its own pixels.
    function test_robotOnALargeMap_data() {
        return [{ tag: "800 x 800", side: 800 }, { tag: "8192 x 8192", side: 8192 }]
    }

    function test_robotOnALargeMap(data) {
        store.seedFile("office.png", hostile.writePngBomb("office.png", data.side, data.side))
        var map = JSON.parse(JSON.stringify(smallMap))
        map.display_w = data.side
        map.display_h = data.side
        map.map_modify_url = movraApp.getRemoteUrl("office.png")
        robot.map = map
        robot.position = { map_x: 0, map_y: 0, map_theta: 0, display_x: data.side / 4, display_y: data.side * 3 / 4,
                           display_theta: 0 }
        var nav = openNavigation()
        var image = fixture.find(nav.contentItem, "mapImage")
        tryCompare(image, "status", Image.Ready, 60000)
        verify(!fixture.find(nav.contentItem, "noMapText").visible)
        verify(image.sourceSize.width <= 4096 && image.sourceSize.height <= 4096,
               "decoded at " + image.sourceSize.width + " x " + image.sourceSize.height)
        var points = markPoints()
        points[0].display_x = data.side * 3 / 4
        points[0].display_y = data.side / 8
        nav.showMarks(points)
        var layer = fixture.find(nav.contentItem, "markerLayer")
        verify(layer.width > 0 && layer.height > 0)
        var robotNode = fixture.find(nav.contentItem, "robotNode")
        fuzzyCompare((robotNode.x + robotNode.width / 2) / layer.width, 0.25, 0.001)
        fuzzyCompare((robotNode.y + robotNode.height / 2) / layer.height, 0.75, 0.001)
        var reception = markerOf(nav, "Reception")
        fuzzyCompare((reception.x + reception.width / 2) / layer.width, 0.75, 0.001)
        fuzzyCompare((reception.y + reception.height / 2) / layer.height, 0.125, 0.001)
    }

    // The robot's display map comes from outside: one that declares more
    // pixels than a map may have is refused unread, as a map that does not
    // load.
    function test_mapDeclaringTooManyPixelsIsNotShown() {
        store.seedFile("office.png", hostile.writePngBomb("office.png", 20000, 20000))
        var map = JSON.parse(JSON.stringify(smallMap))
        map.map_modify_url = movraApp.getRemoteUrl("office.png")
        robot.map = map
        var nav = openNavigation()
        tryCompare(fixture.find(nav.contentItem, "noMapText"), "visible", true)
        compare(fixture.find(nav.contentItem, "mapImage").status, Image.Error)
    }

    // A storage host that never answers keeps the window running; past the
    // check's deadline the area shows that no map is available, without a
    // load time-out after it.
    function test_silentStorageHostLeavesTheWindowRunning() {
        store.seedObject("office.ppm", picture())
        var map = JSON.parse(JSON.stringify(smallMap))
        map.map_modify_url = movraApp.getRemoteUrl("office.ppm")
        robot.map = map
        fixture.page.timeouts.navigationMap = 100
        store.delay = 3600000
        // While storage is asked: opening the window is not the check's.
        var asked = false
        stallMeter.during = function () {
            var nav = findNav()
            asked = asked || (nav !== null && nav._mapCheck !== "")
            return nav !== null && nav._mapCheck !== ""
        }
        stallMeter.begin()
        var nav = openNavigation()
        var toast = fixture.find(nav.contentItem, "navToast")
        var recorder = textRecorder.createObject(testCase, { target: toast })
        tryCompare(fixture.find(nav.contentItem, "noMapText"), "visible", true, 10000)
        stallMeter.stop()
        store.delay = 0
        stallMeter.during = null
        verify(asked, "storage asked")
        verify(stallMeter.longest <= store.existsDeadline / 2, "longest GUI stall " + stallMeter.longest + " ms")
        compare(fixture.find(nav.contentItem, "mapImage").source, "")
        // The map timer's interval passes many times over before anything else shows.
        robot.silentCommands = ["start_navigate"]
        fixture.page.timeouts.navigationStart = 1000
        nav.showMarks(markPoints())
        go(nav, "Reception")
        tryCompare(toast, "text", "Start navigation timeout")
        compare(recorder.texts, ["Start navigation timeout"])
        recorder.destroy()
    }

    // A marks file as large as a download may be is read and parsed while
    // the window goes on.
    function test_largeMarksFileLeavesTheWindowRunning() {
        store.seedObject("office.ppm", picture())
        var text = JSON.stringify({ points: smallMap.points, note: "" })
        // Just under the download's bound of 16 MiB.
        text = text.replace('"note":""', '"note":"' + "x".repeat(16 * 1024 * 1024 - text.length - 64) + '"')
        store.seedObject("office.json", text)
        var map = JSON.parse(JSON.stringify(smallMap))
        map.map_modify_url = movraApp.getRemoteUrl("office.ppm")
        map.map_data_url = movraApp.getRemoteUrl("office.json")
        robot.map = map
        var nav = null
        // From the display image's arrival on: the download and the reading.
        // The fault computes: the window threads' CPU time is the clock, which
        // other programs' load does not stretch as it does the wall clock.
        stallMeter.clock = "cpu"
        stallMeter.during = function () {
            nav = findNav()
            return nav !== null && fixture.find(nav.contentItem, "mapImage").status === Image.Ready
        }
        stallMeter.begin()
        openNavigation()
        tryVerify(function () { return nav !== null && markerOf(nav, "Reception") !== null }, 30000, "markers shown")
        var ticks = stallMeter.ticks
        tryVerify(function () { return stallMeter.ticks > ticks + 5 }, 5000, "ticking after")
        stallMeter.stop()
        stallMeter.during = null
        verify(markerOf(nav, "Dock") !== null)
        // The fault read and parsed the file on the GUI thread: its parse
        // alone, there and now, is the anchor.
        var parseMs = stallMeter.timed(function () { JSON.parse(text) })
        stallMeter.clock = "own"
        verify(stallMeter.longest < parseMs / 2,
               "longest GUI stall " + stallMeter.longest + " ms, parsing the file " + parseMs + " ms")
    }
}
