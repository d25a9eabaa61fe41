import QtQuick 2.12
import QtTest 1.2
import "qrc:/ui/common"

MainWindowFixture {
    id: mainWindow

    MouseArea {
        id: page
        property int presses: 0
        anchors.fill: parent
        onPressed: ++presses
    }

    ToastBox { id: toast; hideInterval: 100 }
    // A timed toast of the same interval, shown later: once it has hidden, any
    // pending hide of the toast under test has fired too.
    ToastBox { id: clock; hideInterval: 100 }
    ToastItem { id: toastItem }

    TestCase {
        name: "Toasts"
        when: windowShown

        function init() {
            toast.hide()
            clock.hide()
            toastItem.hide()
            page.presses = 0
        }

        function waitForClock() {
            clock.show("Info", "clock")
            tryCompare(clock, "visible", false, 5000)
        }

        function test_toastKindsShowTheirIconAndHideOrStay_data() {
            return [
                { tag: "Info", type: "Info", icon: "icon_toast_success.png", stays: false },
                { tag: "warn_with_timer", type: "warn_with_timer", icon: "icon_toast_warn.png", stays: false },
                { tag: "warn", type: "warn", icon: "icon_toast_warn.png", stays: true },
                { tag: "error", type: "error", icon: "icon_toast_error.png", stays: true },
                { tag: "unknown kind", type: "fatal", icon: "icon_toast_error.png", stays: true }
            ]
        }

        function test_toastKindsShowTheirIconAndHideOrStay(data) {
            toast.show(data.type, "Robot <i>A</i> is offline")
            verify(toast.visible)
            compare(findChild(toast, "toastText").text, "Robot <i>A</i> is offline")
            compare(findChild(toast, "toastText").textFormat, Text.PlainText)
            verify(String(findChild(toast, "toastIcon").source).endsWith(data.icon))
            waitForClock()
            compare(toast.visible, data.stays)
        }

        function test_errorAfterInfoCancelsThePendingHide() {
            toast.show("Info", "Saved")
            toast.show("error", "Network error")
            waitForClock()
            verify(toast.visible)
            compare(findChild(toast, "toastText").text, "Network error")
        }

        function test_clickAnywhereHidesAndReachesThePage() {
            toast.show("warn", "Check the robot")
            mouseClick(mainWindow, 10, 10)
            verify(!toast.visible)
            compare(page.presses, 1)
        }

        function test_toastItemHidesWhenItsTimerFires() {
            toastItem.toastText = "Copied"
            toastItem.show()
            toastItem.startTimer(50)
            tryCompare(toastItem, "visible", false, 5000)
        }

        function test_toastItemStaysWhenItsTimerIsStopped() {
            toastItem.show()
            toastItem.startTimer(50)
            toastItem.stopTimer()
            waitForClock()
            verify(toastItem.visible)
        }
    }
}
