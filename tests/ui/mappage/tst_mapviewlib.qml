import QtQuick 2.12
import QtTest 1.2
import "qrc:/ui/mappage/MapView.js" as MapView
import "qrc:/ui/mappage/MapEditor.js" as MapEditor

// The map editor's arithmetic and rules on worked examples.
TestCase {
    name: "MapViewLib"

    // A map of 400 x 200 cells of 0.05 m whose top-left cell is (-12.5, 3),
    // shown as an 800 x 400 image painted at 200 x 100.
    readonly property var geometry: ({ mapBmpW: 400, mapBmpH: 200, mapBmpX: -12.5, mapBmpY: 3, mapResolution: 0.05 })

    function test_paintedPointToMetres_data() {
        return [
            // painted (50, 25) -> display (200, 100) -> cell (100, 50) -> ((100 - 12.5) x 0.05, (3 - 50) x 0.05)
            { tag: "inside", px: 50, py: 25, mapX: 200, mapY: 100, x: 4.375, y: -2.35 },
            { tag: "top left", px: 0, py: 0, mapX: 0, mapY: 0, x: -0.625, y: 0.15 },
            { tag: "bottom right", px: 200, py: 100, mapX: 800, mapY: 400, x: 19.375, y: -9.85 },
            // display 4/3 rounds to 4 decimals; 0.6667 cells -> (0.6667 - 12.5) x 0.05
            { tag: "rounded", px: 1 / 3, py: 1 / 3, mapX: 1.3333, mapY: 1.3333, x: -0.5917, y: 0.1167 }
        ]
    }

    function test_paintedPointToMetres(data) {
        var d = MapView.displayPoint(data.px, data.py, 200, 100, 800, 400)
        compare(d.mapX, data.mapX)
        compare(d.mapY, data.mapY)
        var m = MapView.mapPoint(d.mapX, d.mapY, geometry, 800, 400)
        compare(m.x, data.x)
        compare(m.y, data.y)
        var back = MapView.paintedPoint(d.mapX, d.mapY, 200, 100, 800, 400)
        fuzzyCompare(back.x, data.px, 0.001)
        fuzzyCompare(back.y, data.py, 0.001)
    }

    function test_zoom_data() {
        return [
            { tag: "start", value: 50, scale: 1, bar: "2.25" },
            { tag: "fifty steps in", value: 100, scale: 11.4674, bar: "0.20" },
            { tag: "fifty steps out", value: 0, scale: 0.0872, bar: "25.80" },
            { tag: "one step in", value: 51, scale: 1.05, bar: "2.14" }
        ]
    }

    function test_zoom(data) {
        var scale = MapView.scaleOf(data.value)
        fuzzyCompare(scale, data.scale, 0.0001)
        compare(MapView.scaleBarText(0.05, scale), data.bar)
    }

    // A fifth of the image stays in the view, also when it is zoomed.
    function test_dragBounds() {
        compare(MapView.dragBounds(400, 300, 1000, 800, 1), { minX: -320, maxX: 920, minY: -240, maxY: 740 })
        compare(MapView.dragBounds(400, 300, 1000, 800, 3), { minX: -720, maxX: 1320, minY: -540, maxY: 1040 })
    }

    function test_heading_data() {
        return [
            { tag: "none", theta: 0, dial: 0 },
            { tag: "quarter", theta: 1.57, dial: 90 },
            { tag: "half", theta: 3.14, dial: 180 },
            { tag: "minus half", theta: -3.14, dial: -180 },
            { tag: "three quarters wraps", theta: 4.71, dial: -90 }
        ]
    }

    function test_heading(data) {
        fuzzyCompare(MapView.dialOf(data.theta), data.dial, 0.0001)
        compare(MapView.thetaOf(data.dial), data.theta > 3.14 ? -1.57 : data.theta)
    }

    function test_troubles_data() {
        var sub = "subscribe_position_failed"
        var one = [{ troubleKey: "12", troubleValue: "1" }]
        var two = [{ troubleKey: "12", troubleValue: "1" }, { troubleKey: "13", troubleValue: "4" }]
        return [
            { tag: "500 with 1 recovers", list: null, key: "500", value: "1", result: null, status: "online", battery: true },
            { tag: "500 with 0 is a trouble", list: null, key: "500", value: "0",
              result: [{ troubleKey: "500", troubleValue: "0" }], status: "trouble", battery: false },
            { tag: "700 with 1 recovers", list: null, key: "700", value: "1", result: null, status: "online", battery: true },
            { tag: "other key with 0 recovers", list: one, key: "12", value: "0", result: null, status: "online", battery: true },
            { tag: "one of two recovers", list: two, key: "12", value: "0",
              result: [{ troubleKey: "13", troubleValue: "4" }], status: "trouble", battery: false },
            { tag: "value replaced", list: one, key: "12", value: "7",
              result: [{ troubleKey: "12", troubleValue: "7" }], status: "trouble", battery: false },
            { tag: "subscription of a robot without troubles", list: null, key: sub, value: "0", result: null,
              status: "online", battery: false },
            { tag: "last subscription", list: [{ troubleKey: sub, troubleValue: "1" }], key: sub, value: "0",
              result: null, status: "online", battery: true }
        ]
    }

    function test_troubles(data) {
        var outcome = MapView.applyTrouble(data.list, data.key, data.value)
        compare(outcome.list, data.result)
        compare(outcome.status, data.status)
        compare(outcome.askBattery, data.battery)
    }

    function test_troubleText_data() {
        return [
            { key: "700", value: "-1", text: "Android and Ros connection error" },
            { key: "charge_fault", value: "1", text: "Charging fail" },
            { key: "charge_fault", value: "2", text: "Get off charge pile fail" },
            { key: "charge_fault", value: "9", text: "Malfunction key:charge_fault value:9" },
            { key: "no_location", value: "1", text: "No position data" },
            { key: "2147483647", value: "1", text: "Emergency stop" },
            { key: "42", value: "3", text: "Malfunction key:42 value:3" }
        ].map(function (row) { row.tag = row.key + "=" + row.value; return row })
    }

    function test_troubleText(data) {
        compare(MapView.troubleText(data.key, data.value), data.text)
    }

    function test_battery_data() {
        return [
            { tag: "online at 20", status: "online", level: 20, result: "lowPower" },
            { tag: "online at 21", status: "online", level: 21, result: "online" },
            { tag: "low at 20", status: "lowPower", level: 20, result: "online" },
            { tag: "low at 19", status: "lowPower", level: 19, result: "lowPower" },
            { tag: "trouble stays", status: "trouble", level: 5, result: "trouble" },
            { tag: "offline stays", status: "offline", level: 5, result: "offline" }
        ]
    }

    function test_battery(data) {
        compare(MapView.statusAfterBattery(data.status, data.level), data.result)
    }

    function test_batteryLevelIsClamped() {
        compare(MapView.batteryLevel(120), 100)
        compare(MapView.batteryLevel(-3), 0)
        compare(MapView.batteryLevel("57"), 57)
        compare(MapView.batteryLevel("none"), 0)
    }

    function test_occupiedTime() {
        compare(MapView.occupiedTime(5000, 1000), 4000)
        compare(MapView.occupiedTime(1000, 5000), 0)
        compare(MapView.occupiedTime(1000, null), 0)
        compare(MapView.occupiedParts(3723999), { hours: 1, minutes: 2, seconds: 3 })
        compare(MapView.occupiedParts(-5), { hours: 0, minutes: 0, seconds: 0 })
    }

    function test_sortIndicator() {
        compare(["online", "trouble", "lowPower", "offline"].map(MapView.sortIndicatorOf), [0, 1, 1, 2])
    }

    function test_movedOrder_data() {
        return [
            { tag: "first up", idx: 0, action: "up", order: null },
            { tag: "last down", idx: 2, action: "down", order: null },
            { tag: "first down", idx: 0, action: "down", order: [1, 0, 2] },
            { tag: "last to top", idx: 2, action: "top", order: [2, 0, 1] },
            { tag: "first to top", idx: 0, action: "top", order: null },
            { tag: "first to bottom", idx: 0, action: "bottom", order: [1, 2, 0] }
        ]
    }

    function test_movedOrder(data) {
        compare(MapEditor.movedOrder(3, data.idx, data.action), data.order)
    }

    function test_pictureTime_data() {
        return [
            { text: "", time: 0 }, { text: "0", time: 0 }, { text: "60", time: 60 }, { text: "61", time: 0 },
            { text: "-1", time: 0 }, { text: "2.5", time: 0 }, { text: "7", time: 7 }
        ].map(function (row) { row.tag = "'" + row.text + "'"; return row })
    }

    function test_pictureTime(data) {
        compare(MapEditor.pictureTime(data.text), data.time)
    }
}
