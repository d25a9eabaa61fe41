import QtQuick 2.12
import QtTest 1.2
import "qrc:/ui/common"

MainWindowFixture {
    id: mainWindow

    Loader { id: host; anchors.fill: parent }
    Component { id: boxComponent; SingleRobotBox { parentLoader: host } }

    SignalSpy { id: confirmSpy; target: host.item; signalName: "confirm" }
    SignalSpy { id: cancelSpy; target: host.item; signalName: "cancel" }

    TestCase {
        name: "SingleRobotBox"
        when: windowShown

        function init() {
            mainWindow.movraMsgBox.visible = false
            confirmSpy.clear()
            cancelSpy.clear()
        }

        function cleanup() {
            host.sourceComponent = null
        }

        function open(robots) {
            gRbts.clear()
            robots.forEach(function (r) { gRbts.append({ sn: r[0], name: "Robot " + r[0], status: r[1] }) })
            host.sourceComponent = boxComponent
            return host.item
        }

        function rows(box) {
            var list = findChild(box, "robotList")
            var result = []
            for (var i = 0; i < list.count; ++i)
                result.push(list.model.get(i).rbtSN)
            return result
        }

        function row(box, index) {
            var list = findChild(box, "robotList")
            tryVerify(function () { return list.itemAtIndex(index) !== null })
            return list.itemAtIndex(index)
        }

        function test_availableRobotsComeFirst() {
            var box = open([["A", "offline"], ["B", "unlocked"], ["C", "locked"], ["D", "locked_by_you"]])
            compare(rows(box), ["D", "B", "A", "C"])
        }

        function test_unavailableRobotsAreGreyedWithTheirReason_data() {
            return [
                { tag: "locked", status: "locked", note: "(occupied)" },
                { tag: "offline", status: "offline", note: "(Offline)" },
                { tag: "not_bound", status: "not_bound", note: "(Offline)" },
                { tag: "upgrading", status: "upgrading", note: "(upgrading)" },
                { tag: "emergency_stop", status: "emergency_stop", note: "(emergency stop)" },
                { tag: "chassis_emergency_stop", status: "chassis_emergency_stop", note: "(emergency stop)" },
                { tag: "e_skin", status: "e_skin", note: "(E-skin)" }
            ]
        }

        function test_unavailableRobotsAreGreyedWithTheirReason(data) {
            var box = open([["SN1", data.status]])
            var item = row(box, 0)
            compare(findChild(item, "robotText").text, "SN1" + data.note)
            verify(!findChild(item, "robotCheckBox").visible)
            mouseClick(item)
            verify(!findChild(box, "confirmButton").enabled)
        }

        function test_onlyOfflineRobotsListedWithConfirmDisabled() {
            var box = open([["A", "offline"], ["B", "offline"]])
            compare(rows(box), ["A", "B"])
            verify(!findChild(box, "confirmButton").enabled)
            verify(!mainWindow.movraMsgBox.visible)
        }

        function test_noRobotShowsTheMessage() {
            open([])
            verify(mainWindow.movraMsgBox.visible)
            compare(mainWindow.movraMsgBox.msgTitle, "Select robot")
            compare(mainWindow.movraMsgBox.msgContent, "No robot is available")
        }

        function test_checkingOneRobotUnchecksTheOthers() {
            var box = open([["A", "unlocked"], ["B", "unlocked"]])
            var confirm = findChild(box, "confirmButton")
            mouseClick(row(box, 0))
            mouseClick(row(box, 1))
            compare(box._checkedSn, "A")
            mouseClick(confirm)
            compare(confirmSpy.count, 1)
            compare(confirmSpy.signalArguments[0][0], "A")
            verify(host.item !== null)
            mouseClick(row(box, 1))
            verify(!confirm.enabled)
        }

        function test_cancelAndCloseUnloadThroughTheLoader_data() {
            return [{ tag: "Cancel", button: "cancelButton" }, { tag: "close", button: "closeButton" }]
        }

        function test_cancelAndCloseUnloadThroughTheLoader(data) {
            var box = open([["A", "unlocked"]])
            mouseClick(findChild(box, data.button))
            compare(cancelSpy.count, 1)
            compare(host.item, null)
        }

        function test_tipText() {
            var box = open([["A", "unlocked"]])
            box.tipText = "Getting data again"
            compare(findChild(box, "tipText").text, "Getting data again")
        }
    }
}
