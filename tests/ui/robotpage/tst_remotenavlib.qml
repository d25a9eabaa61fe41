import QtQuick 2.12
import QtTest 1.2
import "qrc:/ui/robotpage/RemoteNav.js" as RemoteNav

// The remote-navigation window's rules on plain values: map URLs, marks
// files and zoom.
TestCase {
    name: "RemoteNavLib"

    function test_marksFileReading_data() {
        return [
            { tag: "empty file", text: "", names: [] },
            { tag: "no points", text: "{}", names: [] },
            { tag: "not JSON", text: "<html>", names: [] },
            { tag: "two points", text: JSON.stringify({ points: [
                { point_name: "A", point_type: "normal_position", map_x: 1, map_y: 2, theta: "0.5",
                  display_x: 10, display_y: 20, description: "front" },
                { point_name: "B", point_type: "standby", map_x: 3, map_y: 4, theta: 1, display_x: 30,
                  display_y: 40 }] }), names: ["A", "B"], first: { theta: 0.5, mapX: 10, mapY: 20,
                  markDesc: "front" } }
        ]
    }

    function test_marksFileReading(data) {
        var n = 0
        var marks = RemoteNav.marksFromText(data.text, function () { return "id" + (++n) })
        compare(marks.map(function (m) { return m.markName }), data.names)
        if (data.first) {
            for (var key in data.first)
                compare(marks[0][key], data.first[key], key)
            verify(marks[0].markID !== marks[1].markID)
        }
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
}
