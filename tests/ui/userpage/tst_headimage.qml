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

    Component {
        id: headComponent
        HeadImage { width: 120; height: 120 }
    }

    function test_pictures_data() {
        return [
            { tag: "picture bomb", width: 8000, height: 8000, ready: false },
            { tag: "ordinary face", width: 640, height: 480, ready: true }
        ]
    }

    function test_pictures(data) {
        var path = hostile.writePngBomb(data.tag.replace(" ", "_") + ".png", data.width, data.height)
        verify(path !== "")
        // The placeholder is drawn first, so only the picture is measured.
        var head = createTemporaryObject(headComponent, testCase)
        waitForRendering(head)
        var picture = findChild(head, "headPicture")
        hostile.resetPeakMemory()
        var cpuBefore = cpuClock.windowThreadsMs()

        if (!data.ready)
            ignoreWarning(/QML Image: The picture declares more than \d+ pixels/)
        head.source = path
        tryCompare(picture, "status", data.ready ? Image.Ready : Image.Error, 20000)
        waitForRendering(head)

        // The work of the GUI and render threads: a stall of the window is
        // work there, and the CPU clock does not grow with the machine's load.
        var cpu = cpuClock.windowThreadsMs() - cpuBefore
        verify(cpu <= 100, "window threads busy " + cpu + " ms")
        var added = hostile.peakMemoryAddedMiB()
        verify(added <= 100, added + " MiB added")
        if (data.ready) {
            // Covers the 120 x 120 shown, no more.
            compare(picture.implicitHeight, 120)
            compare(picture.implicitWidth, 160)
        }
    }
}
