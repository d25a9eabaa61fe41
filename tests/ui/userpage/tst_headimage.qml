import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "qrc:/ui/userpage"

// A face that a robot names costs the window little however it is made: one
// that declares too many pixels is refused and the placeholder stays; the
// others are decoded off the GUI thread at the size shown.
TestCase {
    id: testCase
    name: "HeadImage"
    when: windowShown
    width: 300
    height: 300
    visible: true

    HostileDataSim { id: hostile }
    // Where remote faces come from.
    ObjectStoreSim { id: store }

    Component {
        id: headComponent
        HeadImage { width: 120; height: 120 }
    }

    function test_pictures_data() {
        return [
            { tag: "picture bomb", width: 8000, height: 8000, ready: false, remote: false },
            { tag: "ordinary face", width: 640, height: 480, ready: true, remote: false },
            { tag: "picture bomb over HTTP", width: 8000, height: 8000, ready: false, remote: true },
            { tag: "ordinary face over HTTP", width: 640, height: 480, ready: true, remote: true }
        ]
    }

    function test_pictures(data) {
        var name = data.tag.replace(/ /g, "_") + ".png"
        var path = hostile.writePngBomb(name, data.width, data.height)
        verify(path !== "")
        if (data.remote)
            store.seedFile("faces/" + name, path)
        // The placeholder is drawn first, so only the picture is measured.
        var head = createTemporaryObject(headComponent, testCase, { local: !data.remote })
        waitForRendering(head)
        var picture = findChild(head, "headPicture")
        hostile.resetPeakMemory()
        var cpuBefore = cpuClock.windowThreadsMs()

        if (!data.ready)
            ignoreWarning(/QML Image: Decoding the picture would hold more than \d+ bytes/)
        head.source = data.remote ? movraApp.getRemoteUrl("faces/" + name) : path
        tryCompare(picture, "status", data.ready ? Image.Ready : Image.Error, 20000)
        // The work of the GUI and render threads meanwhile: a stall of the
        // window is work there, and the CPU clock does not grow with the
        // machine's load.
        var cpu = cpuClock.windowThreadsMs() - cpuBefore
        var added = hostile.peakMemoryAddedMiB()
        verify(added <= 100, added + " MiB added")
        verify(cpu <= 100, "window threads busy " + cpu + " ms")
        if (data.ready) {
            // Covers the 120 x 120 shown, no more.
            compare(picture.implicitHeight, 120)
            compare(picture.implicitWidth, 160)
        }
    }

    // A remote face shows how much of it has come while it loads.
    function test_remoteFaceShowsItsLoadPercentage() {
        var path = hostile.writePngBomb("slow.png", 640, 480)
        store.seedFile("faces/slow.png", path)
        store.delay = 3600000
        var head = createTemporaryObject(headComponent, testCase, { local: false })
        var percent = findChild(head, "headPercent")
        var picture = findChild(head, "headPicture")
        var url = movraApp.getRemoteUrl("faces/slow.png")
        head.source = url
        tryCompare(picture, "status", Image.Loading)
        pictureProgress.progress(url, 42)
        tryCompare(percent, "text", "42%")
        verify(percent.visible)
        // Another picture's progress is not this one's.
        pictureProgress.progress(url + "x", 7)
        compare(percent.text, "42%")
        store.delay = 0
    }
}
