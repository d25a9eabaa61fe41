import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "../../tests/ui/mappage"

// The map editor with 1,000 locations and 20 roadmaps: how long it takes to
// open (to its first frame), and the longest frame while zooming in and out
// with 1,000 markers. Run by scripts/run-benchmarks.sh through the Qt Quick
// test runner, which provides the services; prints "FIGURE" lines.
TestCase {
    id: bench
    name: "MapEditorBench"
    when: windowShown

    RestSim { id: rest }
    MapEditorFixture { id: fixture }

    property var frames: []
    property double lastFrame: 0
    property int zoomSteps: 0
    property var editor: null

    function figure(what, value, goal) {
        console.log("FIGURE " + what + "|" + value + "|" + goal)
    }

    // 950 normal locations and 50 charge docks on a 40 x 25 grid; 20 roadmaps
    // of 10 points each, every point introduced.
    function bigMarks() {
        var points = []
        for (var i = 0; i < 1000; ++i) {
            var dx = (i % 40) * 2 + 1
            var dy = Math.floor(i / 40) * 2 + 5
            var dock = i % 20 === 19
            points.push(fixture.point((dock ? "Dock" : "Spot") + String.fromCharCode(65 + i % 26) + "x"
                                      + String.fromCharCode(97 + Math.floor(i / 26) % 26)
                                      + String.fromCharCode(97 + Math.floor(i / 676)),
                                      dock ? "charge_position" : "normal_position",
                                      ((dx / 2) - 10) * 0.05, (12 - dy / 2) * 0.05, dx, dy))
        }
        var routines = []
        for (var r = 0; r < 20; ++r) {
            var path = []
            for (var p = 0; p < 10; ++p) {
                var name = points[(r * 37 + p * 11) % 1000].point_name
                if (name.indexOf("Dock") === 0)
                    name = points[0].point_name
                if (path.some(function (q) { return q.point_name === name }))
                    continue
                path.push({ point_name: name, play_media: [{ media_type: 0, tts: "Stop " + p, image_url: "",
                                                               image_play_time: 0, video_url: "" }] })
            }
            routines.push({ path_name: "Tour " + r, return_point: "", path_points: path })
        }
        return fixture.marksText(points, routines)
    }

    Connections {
        target: bench.editor
        ignoreUnknownSignals: true
        function onFrameSwapped() {
            var now = Date.now()
            if (bench.lastFrame > 0)
                bench.frames.push(now - bench.lastFrame)
            bench.lastFrame = now
        }
    }

    // The wheel turned steadily: a step every 16 ms, in to the end, then out.
    Timer {
        id: wheel
        interval: 16
        repeat: true
        onTriggered: {
            if (bench.zoomSteps === 0) {
                stop()
                return
            }
            --bench.zoomSteps
            bench.editor.mapView.zoom(bench.zoomSteps >= 50 ? 1 : -1)
        }
    }

    function test_openAndZoom() {
        fixture.startWithMap([], rest.baseUrl)
        tryVerify(fixture.mapReady, 5000, "map imported")
        tryCompare(fixture.window.busyShow, "visible", false, 5000)
        var text = bigMarks()
        movraMap.writeMarkJson(fixture.localMarksFile(), text)

        var runs = []
        var created = []
        for (var run = 0; run < 3; ++run) {
            var start = Date.now()
            fixture.openEditor("")
            created.push(Date.now() - start)
            editor = fixture.editor
            lastFrame = 0
            frames = []
            tryVerify(function () { return bench.lastFrame > 0 }, 10000, "first frame")
            runs.push(lastFrame - start)
            compare(editor.gMarkNodes.length, 1000)
            compare(editor.routineListModel.count, 20)
            if (run < 2) {
                editor = null
                fixture.closeEditor()
            }
        }
        runs.sort(function (a, b) { return a - b })
        created.sort(function (a, b) { return a - b })
        figure("open the editor, 1,000 locations and 20 roadmaps (median of 3)", runs[1] + " ms", "<= 1000 ms")
        figure("  of which the window and its markers made", created[1] + " ms", "-")

        tryCompare(editor.mapBusy, "visible", false, 15000)
        // Editing shows a turn handle on every marker; the frames that first
        // draw them are not zooming.
        editor.setEditMode(true)
        editor.showLocTab()
        for (var warm = 0; warm < 2; ++warm) {
            lastFrame = 0
            editor.mapView.zoom(warm === 0 ? 1 : -1)
            tryVerify(function () { return bench.lastFrame > 0 }, 10000, "drawn")
        }
        // Zoom in 50 steps from the start and out again.
        frames = []
        lastFrame = 0
        editor.scaleValue = 50
        zoomSteps = 100
        wheel.start()
        tryVerify(function () { return bench.zoomSteps === 0 }, 120000, "zoomed")
        var sorted = frames.slice().sort(function (a, b) { return a - b })
        figure("zoom with 1,000 markers, longest frame (" + sorted.length + " frames)",
               sorted[sorted.length - 1] + " ms", "<= 33 ms")
        figure("zoom with 1,000 markers, median frame", sorted[Math.floor(sorted.length / 2)] + " ms", "-")
        editor = null
        fixture.closeEditor()
        fixture.stop()
        tryCompare(fixture, "window", null)
    }
}
