import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "../common"
import "qrc:/ui/mappage"

// A location's picture costs the window little however it is made: one that
// declares too many pixels is refused unread and the notice shows; the
// others are decoded off the GUI thread at the size of their tile.
TestCase {
    id: testCase
    name: "MarkNodeMedia"
    when: windowShown
    width: 500
    height: 300
    visible: true

    HostileDataSim { id: hostile }
    StallMeter { id: stallMeter; clock: "cpu" }

    QtObject {
        id: mediaList
        property ListModel items: ListModel {}
        property bool editable: false
        property bool tour: false
        function choose(kind, index) {}
        function sendAction(action, index) {}
    }

    Component {
        id: listComponent
        Column {
            width: 460
            Repeater {
                model: mediaList.items
                MarkNodeMediaDelegate { list: mediaList; width: 460 }
            }
        }
    }

    function test_pictures_data() {
        return [
            { tag: "picture bomb", width: 8000, height: 8000, ready: false },
            { tag: "ordinary picture", width: 640, height: 480, ready: true }
        ]
    }

    function test_pictures(data) {
        var path = hostile.writePngBomb(data.tag.replace(/ /g, "_") + ".png", data.width, data.height)
        verify(path !== "")
        mediaList.items.clear()
        mediaList.items.append({ idx: 0, type: "type_tts_image", tts: "Hello", image_url: "", image_time: 3,
                                 imageValid: true, media_url: "" })
        // The item is drawn first, so only the picture is measured.
        var column = createTemporaryObject(listComponent, testCase)
        var picture = findChild(column, "picture")
        verify(picture)
        waitForRendering(column)
        hostile.resetPeakMemory()
        stallMeter.begin()

        if (!data.ready)
            ignoreWarning(/QML Image: Decoding the picture would hold more than \d+ bytes/)
        mediaList.items.setProperty(0, "image_url", movraApp.localUrlFilePath(path))
        tryCompare(picture, "status", data.ready ? Image.Ready : Image.Error, 20000)
        waitForRendering(column)
        var ticks = stallMeter.ticks
        tryVerify(function () { return stallMeter.ticks > ticks + 5 }, 5000, "ticking after")
        stallMeter.stop()
        var added = hostile.peakMemoryAddedMiB()
        verify(added <= 100, added + " MiB added")
        verify(stallMeter.longest <= stallMeter.boundMs, "the window stood still for " + stallMeter.longest + " ms")
        if (data.ready) {
            // Covers its tile, no more.
            compare(picture.implicitHeight, Math.ceil(picture.height))
            verify(picture.implicitWidth < data.width, "decoded " + picture.implicitWidth + " wide")
        } else {
            verify(findChild(column, "pictureNotice").visible)
        }
    }
}
