import QtQuick 2.12
import QtTest 1.2
import QtQuick.LocalStorage 2.0
import MovraTest 1.0
import "qrc:/ui/common"
import "qrc:/ui/common/LocalDatabase.js" as LocalDatabase
import "qrc:/ui/common/movra.js" as Movra

MainWindowFixture {
    id: mainWindow

    QuickTalkMenu { id: quickTalkMenu }
    ImagePreviewItem { id: preview }
    CameraAnimation { id: camera; visible: false; animationDuration: 10 }
    ToolTip { id: toolTip; x: 100; y: 100; toolTipText: "Battery 80%" }

    HostileDataSim { id: hostile }
    StallMeter { id: stallMeter; clock: "cpu" }
    SignalSpy { id: deleteSpy; target: preview; signalName: "onDeleteClicked" }

    ActiveWindowFocus { id: keys; testCase: popupsTest }

    TestCase {
        id: popupsTest
        name: "Popups"
        when: windowShown

        function initTestCase() {
            mainWindow.localStorage = LocalDatabase.openDatabase(LocalStorage, "scratch_" + movraApp.createUuid(),
                                                                 "test")
            LocalDatabase.createTables(mainWindow.localStorage, "en", "mode_loop_normal", movraApp.createUuid())
        }

        function init() {
            preview.visible = false
            deleteSpy.clear()
        }

        function quickTalks(texts) {
            quickTalkListModel.clear()
            texts.forEach(function (text) { Movra.addQuickTalk("", "", text) })
            return quickTalkListModel
        }

        function ttsList() {
            var list = []
            for (var i = 0; i < quickTalkListModel.count; ++i)
                list.push(quickTalkListModel.get(i).tts)
            return list
        }

        function choose(row, entry) {
            quickTalkMenu.talkData = entry
            quickTalkMenu.open()
            tryCompare(quickTalkMenu, "opened", true)
            mouseClick(findChild(quickTalkMenu.contentItem, row))
            tryCompare(quickTalkMenu, "visible", false)
        }

        function test_quickTalkMenuDeletesAndMovesToTop() {
            var list = quickTalks(["one", "two", "three"])
            compare(ttsList(), ["three", "two", "one"])
            choose("topItem", list.get(2))
            compare(ttsList(), ["one", "three", "two"])
            choose("deleteItem", list.get(1))
            compare(ttsList(), ["one", "two"])
        }

        function test_previewShowsThePictureAtItsNaturalSize_data() {
            return [{ tag: "close button", key: false }, { tag: "Escape", key: true }]
        }

        function test_previewShowsThePictureAtItsNaturalSize(data) {
            preview.enableDelete = false
            preview.init("qrc:/ui/images/icon_qrcode.png")
            verify(preview.visible)
            tryVerify(function () { return preview.container.width === 200 && preview.container.height === 200 },
                      5000, "shown at its natural size")
            verify(!findChild(preview, "previewDeleteButton").visible)
            if (data.key)
                verify(keys.clickUntil(preview, Qt.Key_Escape, function () { return !preview.visible }), "Escape")
            else
                mouseClick(findChild(preview, "previewCloseButton"))
            verify(!preview.visible)
            compare(deleteSpy.count, 0)
        }

        // A picture from outside costs the window little however it is made:
        // one that declares too many pixels is refused unread, the others are
        // decoded off the GUI thread at no more than the size shown.
        function test_previewOfPicturesFromOutside_data() {
            return [
                { tag: "picture bomb", width: 8000, height: 8000, ready: false, shown: [120, 80] },
                { tag: "large picture", width: 4000, height: 3000, ready: true, shown: [800, 600] }
            ]
        }

        function test_previewOfPicturesFromOutside(data) {
            var path = hostile.writePngBomb(data.tag.replace(/ /g, "_") + ".png", data.width, data.height)
            verify(path !== "")
            hostile.resetPeakMemory()
            stallMeter.begin()
            if (!data.ready)
                ignoreWarning(/QML Image: Decoding the picture would hold more than \d+ bytes/)
            preview.init(path)
            var image = findChild(preview, "previewImage")
            tryCompare(image, "status", data.ready ? Image.Ready : Image.Error, 20000)
            waitForRendering(preview)
            var ticks = stallMeter.ticks
            tryVerify(function () { return stallMeter.ticks > ticks + 5 }, 5000, "ticking after")
            stallMeter.stop()
            var added = hostile.peakMemoryAddedMiB()
            verify(added <= 100, added + " MiB added")
            verify(stallMeter.longest <= stallMeter.boundMs, "the window stood still for " + stallMeter.longest + " ms")
            // The box takes the picture's size at a later polish on a busy machine.
            tryVerify(function () {
                return preview.container.width === data.shown[0] && preview.container.height === data.shown[1]
            }, 5000, "shown at " + data.shown)
            if (data.ready)
                compare([image.implicitWidth, image.implicitHeight], [800, 600])
            preview.visible = false
        }

        function test_previewDeleteReportsAndCloses() {
            preview.enableDelete = true
            preview.userData = 3
            preview.init("qrc:/ui/images/icon_qrcode.png")
            mouseClick(findChild(preview, "previewDeleteButton"))
            compare(deleteSpy.count, 1)
            compare(deleteSpy.signalArguments[0][0], 3)
            verify(!preview.visible)
        }

        function test_toolTipOpensInItsDirectionAndClosesOnAPressOutside() {
            toolTip.init(1)
            tryCompare(toolTip, "opened", true)
            compare(toolTip.toolTipDir, 1)
            compare(toolTip.height, 30 + toolTip.pointerSize)
            mouseClick(mainWindow, 600, 600)
            tryCompare(toolTip, "visible", false)
        }

        function test_cameraAnimationLoopsWhileVisible() {
            camera.frame = camera.frameCount - 2
            camera.visible = true
            tryCompare(camera, "frame", 0)
            compare(camera.frameCount, 26)
            camera.visible = false
        }
    }
}
