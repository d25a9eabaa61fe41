import QtQuick 2.12
import QtTest 1.2
import "qrc:/ui/robotpage/RemoteNav.js" as RemoteNav

// The remote-navigation window's rules on plain values: map URLs, marks
// files and zoom.
TestCase {
    name: "RemoteNavLib"

    function test_marksFileReading_data() {
        return [
            { tag: "no points", points: [], names: [] },
            { tag: "not a list", points: { point_name: "A" }, names: [] },
            { tag: "not objects", points: [1, "A", null], names: [] },
            { tag: "two points", points: [
                { point_name: "A", point_type: "normal_position", map_x: 1, map_y: 2, theta: "0.5",
                  display_x: 10, display_y: 20, description: "front" },
                { point_name: "B", point_type: "standby", map_x: 3, map_y: 4, theta: 1, display_x: 30,
                  display_y: 40 }], names: ["A", "B"], first: { theta: 0.5, mapX: 10, mapY: 20,
                  markDesc: "front" } }
        ]
    }

    function test_marksFileReading(data) {
        var n = 0
        var marks = RemoteNav.marksFromPoints(data.points, function () { return "id" + (++n) })
        compare(marks.map(function (m) { return m.markName }), data.names)
        if (data.first) {
            for (var key in data.first)
                compare(marks[0][key], data.first[key], key)
            verify(marks[0].markID !== marks[1].markID)
        }
    }

    // The robot's coordinates stay in the picture's own pixels when the
    // window shows a smaller copy of a large map.
    function test_pictureSize_data() {
        var reported = { display_w: 16384, display_h: 8192 }
        return [
            { tag: "shown whole", model: { display_w: 800, display_h: 600 }, shown: { width: 100, height: 75 },
              size: { width: 100, height: 75 } },
            { tag: "a copy", model: reported, shown: { width: 4096, height: 2048 }, size: { width: 16384, height: 8192 } },
            { tag: "a copy, no size reported", model: {}, shown: { width: 4096, height: 2048 },
              size: { width: 4096, height: 2048 } },
            { tag: "a copy, a size not a number", model: { display_w: "wide", display_h: 8192 },
              shown: { width: 4096, height: 2048 }, size: { width: 4096, height: 2048 } }
        ]
    }

    function test_pictureSize(data) {
        var size = RemoteNav.pictureSize(data.model, data.shown)
        compare(size.width, data.size.width)
        compare(size.height, data.size.height)
    }

    function test_mapUrlGate_data() {
        var base = "https://cdn.example.test/movra/"
        return [
            { tag: "at the base", url: base + "map.png", base: base, fetched: true },
            { tag: "other host", url: "https://elsewhere.test/movra/map.png", base: base, fetched: false },
            { tag: "local file", url: "file:///etc/passwd", base: base, fetched: false },
            { tag: "base only", url: base, base: base, fetched: false },
            { tag: "no base set", url: "https://cdn.example.test/map.png", base: "", fetched: false },
            { tag: "prefix of a longer host", url: "https://cdn.example.test.evil/movra/x", base: "https://cdn.example.test", fetched: false },
            { tag: "empty", url: "", base: base, fetched: false }
        ]
    }

    function test_mapUrlGate(data) {
        compare(RemoteNav.isFetchableMapUrl(data.url, data.base), data.fetched)
    }

    function test_zoomScale_data() {
        return [
            { tag: "middle", value: 50, label: "2.25" },
            { tag: "one in", value: 51, label: (2.25 / 1.05).toFixed(2) },
            { tag: "one out", value: 49, label: (2.25 * 1.05).toFixed(2) }
        ]
    }

    function test_zoomScale(data) {
        compare(RemoteNav.scaleLabel(RemoteNav.imageScale(data.value)), data.label)
        compare(RemoteNav.stepScale(100, 1), 100)
        compare(RemoteNav.stepScale(0, -1), 0)
    }

    // The robot's label climbs above every location name it would cover:
    // positions in display pixels, widths and the line in screen pixels.
    function test_robotLabelLift_data() {
        var robot = { x: 100, y: 100, width: 90 }
        return [
            { tag: "no locations", robot: robot, names: [], lift: 0 },
            { tag: "far away", robot: robot, names: [{ x: 300, y: 100, width: 30 }], lift: 0 },
            { tag: "at the dock", robot: robot, names: [{ x: 100, y: 100, width: 30 }], lift: 16 },
            { tag: "a little below it", robot: robot, names: [{ x: 110, y: 95, width: 30 }], lift: 21 },
            { tag: "side by side", robot: robot, names: [{ x: 161, y: 100, width: 30 }], lift: 0 },
            { tag: "well below it", robot: robot, names: [{ x: 100, y: 130, width: 30 }], lift: 0 },
            { tag: "two names stacked", robot: robot,
              names: [{ x: 100, y: 100, width: 30 }, { x: 100, y: 84, width: 40 }], lift: 32 },
            { tag: "zoomed out, near", robot: robot, names: [{ x: 120, y: 100, width: 30 }], scale: 0.5, lift: 16 }
        ]
    }

    function test_robotLabelLift(data) {
        var scale = data.scale || 1
        compare(RemoteNav.robotLabelLift(data.robot, data.names, scale, scale, 16), data.lift)
    }
}
