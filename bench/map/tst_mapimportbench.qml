import QtQuick 2.12
import QtTest 1.2
import "../../tests/ui/mappage"

// Map packages imported through the map list page as a click on Save does:
// the longest stall of the GUI thread until the import has ended (refused,
// or the map ready), and how long that took. Run by scripts/run-benchmarks.sh
// through the Qt Quick test runner; prints "FIGURE" lines.
TestCase {
    id: bench
    name: "MapImportBench"
    when: windowShown

    MapPageFixture { id: fixture }

    property double lastTick: 0
    property double longest: 0

    // Ticks with the animation timer; a longer gap between two ticks is a
    // stall of the GUI thread.
    Timer {
        id: ticker
        interval: 1
        repeat: true
        onTriggered: {
            var now = Date.now()
            bench.longest = Math.max(bench.longest, now - bench.lastTick)
            bench.lastTick = now
        }
    }

    function figure(what, value, goal) {
        console.log("FIGURE " + what + "|" + value + "|" + goal)
    }

    function median(values) {
        return values.slice().sort(function (a, b) { return a - b })[Math.floor(values.length / 2)]
    }

    function init() {
        fixture.startPage()
        tryCompare(fixture.window.busyShow, "visible", false, 5000)
    }

    function cleanup() {
        ticker.stop()
        fixture.stop()
        tryCompare(fixture, "window", null)
    }

    // Imports the package; returns { stall, total } in ms.
    function importOnce(kind, seed, name, refused) {
        var page = fixture.page
        var url = fixture.packageUrl(kind, seed)
        page.openImportBox(url)
        var box = page.inputMapBox
        fixture.find(box, "mapNameField").text = name
        ticker.start()
        // A tick from before the click starts the measure.
        lastTick = 0
        tryVerify(function () { return bench.lastTick > 0 }, 5000, "ticking")
        longest = 0
        var start = Date.now()
        mouseClick(fixture.find(box, "inputMapSave"))
        if (refused) {
            tryVerify(function () { return box.message !== "" }, 60000, "refused")
        } else {
            tryVerify(function () { var r = fixture.record(name); return r && r.status === "status_upload_ok" },
                      60000, "imported")
            verify(!box.visible)
        }
        var total = Date.now() - start
        // The tick after the end closes the last gap.
        var ended = lastTick
        tryVerify(function () { return bench.lastTick > ended }, 5000, "ticking")
        ticker.stop()
        return { stall: longest, total: total, message: box.message }
    }

    // Three imports of one kind; the medians.
    function measure(kind, label, refused) {
        var stalls = [], totals = []
        for (var run = 0; run < 3; ++run) {
            var r = importOnce(kind, 40 + run, "map" + run, refused)
            if (refused)
                compare(r.message, "Failed. Please check the map file ")
            stalls.push(r.stall)
            totals.push(r.total)
        }
        figure(label + ", longest GUI stall (median of 3)", median(stalls) + " ms", "<= 100 ms")
        figure("  " + (refused ? "time to refusal" : "time until the map is ready"), median(totals) + " ms", "-")
    }

    // The display image's check alone, as the import's first step runs it.
    function measureChecks(kind, label) {
        var times = []
        for (var run = 0; run < 3; ++run) {
            var url = fixture.packageUrl(kind, 50 + run)
            var start = Date.now()
            compare(movraMap.inputMap("check" + run, url)[0], "success")
            times.push(Date.now() - start)
            movraMap.discardImport()
        }
        figure(label + ", the package's checks and copies (median of 3)", median(times) + " ms", "<= 100 ms")
    }

    function test_declaredHuge() {
        measure("declaredHuge", "import declaring 16384 x 16384, image 80 x 60", true)
    }

    function test_largeDisplayImage() {
        measureChecks("largeBeautify", "import of a 4000 x 3000 display image")
        measure("largeBeautify", "import of a 4000 x 3000 display image", false)
    }

    function test_plain() {
        measure("plain", "import of an 80 x 60 display image", false)
    }
}
