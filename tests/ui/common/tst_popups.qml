import QtQuick 2.12
import QtTest 1.2
import QtQuick.LocalStorage 2.0
import "qrc:/ui/common"
import "qrc:/ui/common/LocalDatabase.js" as LocalDatabase
import "qrc:/ui/common/movra.js" as Movra

MainWindowFixture {
    id: mainWindow

    QuickTalkMenu { id: quickTalkMenu }
    ImagePreviewItem { id: preview }
    CameraAnimation { id: camera; visible: false; animationDuration: 10 }
    ToolTip { id: toolTip; x: 100; y: 100; toolTipText: "Battery 80%" }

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
            compare([preview.container.width, preview.container.height], [200, 200])
            verify(!findChild(preview, "previewDeleteButton").visible)
            if (data.key)
                verify(keys.clickUntil(preview, Qt.Key_Escape, function () { return !preview.visible }), "Escape")
            else
                mouseClick(findChild(preview, "previewCloseButton"))
            verify(!preview.visible)
            compare(deleteSpy.count, 0)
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
