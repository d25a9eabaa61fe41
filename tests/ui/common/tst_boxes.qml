import QtQuick 2.12
import QtTest 1.2
import "qrc:/ui/common"

MainWindowFixture {
    id: mainWindow

    // Counts presses that reach the page behind the boxes.
    MouseArea {
        id: page
        property int presses: 0
        anchors.fill: parent
        onPressed: ++presses
    }

    MsgBox { id: msgBox }
    WarnBox { id: warnBox }
    SelectionBox { id: selectionBox }
    ProgressDialog { id: progressDialog }

    SignalSpy { id: msgOkSpy; target: msgBox; signalName: "ok" }
    SignalSpy { id: warnOkSpy; target: warnBox; signalName: "ok" }
    SignalSpy { id: warnCancelSpy; target: warnBox; signalName: "cancel" }
    SignalSpy { id: selOkSpy; target: selectionBox; signalName: "ok" }
    SignalSpy { id: selCancelSpy; target: selectionBox; signalName: "cancel" }

    ActiveWindowFocus { id: keys; testCase: boxesTest }

    TestCase {
        id: boxesTest
        name: "Boxes"
        when: windowShown

        function init() {
            [msgBox, warnBox, selectionBox, progressDialog, mainWindow.busyShow].forEach(function (box) {
                box.visible = false
            })
            ;[msgOkSpy, warnOkSpy, warnCancelSpy, selOkSpy, selCancelSpy].forEach(function (spy) { spy.clear() })
            page.presses = 0
        }

        function child(item, name) {
            var found = findChild(item, name)
            verify(found !== null, "no " + name)
            return found
        }

        // Escape answers as the box's Cancel; the yes/no box passes its check box along.
        function test_escapeActsAsCancel_data() {
            return [
                { tag: "message", box: msgBox, spy: msgOkSpy, forAll: false },
                { tag: "question", box: warnBox, spy: warnCancelSpy, forAll: false },
                { tag: "yes or no", box: selectionBox, spy: selCancelSpy, forAll: false },
                { tag: "yes or no, for all", box: selectionBox, spy: selCancelSpy, forAll: true }
            ]
        }

        function test_escapeActsAsCancel(data) {
            data.box.userData = "row 3"
            data.box.visible = true
            if (data.forAll)
                mouseClick(child(data.box, "forAllCheckBox"))
            verify(keys.clickUntil(data.box, Qt.Key_Escape, function () { return !data.box.visible }),
                   "Escape closed the box")
            compare(data.spy.count, 1)
            compare(data.spy.signalArguments[0][0], "row 3")
            if (data.box === selectionBox)
                compare(data.spy.signalArguments[0][1], data.forAll)
        }

        function test_msgBoxButtonsHideAndReport_data() {
            return [{ tag: "OK", button: "okButton" }, { tag: "close", button: "closeButton" }]
        }

        function test_msgBoxButtonsHideAndReport(data) {
            msgBox.msgTitle = "Title"
            msgBox.msgContent = "Robot <b>A</b>"
            msgBox.userData = { key: 7 }
            msgBox.visible = true
            compare(child(msgBox, "msgContent").textFormat, Text.PlainText)
            mouseClick(child(msgBox, data.button))
            verify(!msgBox.visible)
            compare(msgOkSpy.count, 1)
            compare(msgOkSpy.signalArguments[0][0].key, 7)
        }

        function test_warnBoxButtons_data() {
            return [
                { tag: "OK", button: "okButton", ok: 1, cancel: 0 },
                { tag: "Cancel", button: "cancelButton", ok: 0, cancel: 1 },
                { tag: "close", button: "closeButton", ok: 0, cancel: 0 }
            ]
        }

        function test_warnBoxButtons(data) {
            warnBox.userData = "page"
            warnBox.visible = true
            mouseClick(child(warnBox, data.button))
            verify(!warnBox.visible)
            compare(warnOkSpy.count, data.ok)
            compare(warnCancelSpy.count, data.cancel)
            if (data.ok)
                compare(warnOkSpy.signalArguments[0][0], "page")
            if (data.cancel)
                compare(warnCancelSpy.signalArguments[0][0], "page")
        }

        function test_selectionBoxPassesApplyAll_data() {
            return [
                { tag: "yes, all", tick: true, button: "yesButton", spy: selOkSpy },
                { tag: "yes, this one", tick: false, button: "yesButton", spy: selOkSpy },
                { tag: "no, all", tick: true, button: "noButton", spy: selCancelSpy }
            ]
        }

        function test_selectionBoxPassesApplyAll(data) {
            selectionBox.userData = "file.mp3"
            selectionBox.visible = true
            if (data.tick)
                mouseClick(child(selectionBox, "forAllCheckBox"))
            mouseClick(child(selectionBox, data.button))
            verify(!selectionBox.visible)
            compare(data.spy.count, 1)
            compare(data.spy.signalArguments[0][0], "file.mp3")
            compare(data.spy.signalArguments[0][1], data.tick)
        }

        function test_boxContentStartsFreshOnEveryOpening() {
            selectionBox.visible = true
            mouseClick(child(selectionBox, "forAllCheckBox"))
            verify(child(selectionBox, "forAllCheckBox").checkStatus)
            selectionBox.visible = false
            compare(selectionBox.body, null)
            selectionBox.visible = true
            verify(!child(selectionBox, "forAllCheckBox").checkStatus)
        }

        function test_layerTakesEveryPress() {
            warnBox.visible = true
            mousePress(mainWindow, 5, 5)
            mouseRelease(mainWindow, 5, 5)
            compare(page.presses, 0)
            warnBox.visible = false
            mouseClick(mainWindow, 5, 5)
            compare(page.presses, 1)
        }

        function test_progressDialogHidesAtItsMaximum_data() {
            return [{ tag: "99", progress: 99, visible: true }, { tag: "100", progress: 100, visible: false }]
        }

        function test_progressDialogHidesAtItsMaximum(data) {
            progressDialog.progress = 0
            progressDialog.visible = true
            progressDialog.progress = data.progress
            compare(progressDialog.visible, data.visible)
            if (data.visible)
                compare(child(progressDialog, "progressText").text, "99%")
        }

        function test_busyIndicatorShowsItsTextAndTurns() {
            var busy = mainWindow.busyShow
            busy.animationDuration = 10
            busy.show("Connect to network")
            verify(busy.running)
            compare(child(busy, "busyTips").text, "Connect to network")
            var first = busy.frame
            tryVerify(function () { return busy.frame !== first }, 5000)
            busy.hide()
            verify(!busy.running)
        }
    }
}
