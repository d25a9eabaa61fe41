import QtQuick 2.12
import QtTest 1.2
import "qrc:/ui/common"

MainWindowFixture {
    id: mainWindow

    // The company dialog as the account menu reaches it.
    Item {
        id: company
        property bool isEditWindow: false
        visible: false
    }

    MainNavBar { id: navBar; width: parent.width }

    // Central control with two video tiles, one of them released already.
    Component {
        id: centralControl
        Item {
            property var videoNodes: [
                { sn: "SN1", channel: "CH1", release: false },
                { sn: "SN2", channel: "CH2", release: true }
            ]
        }
    }

    TitleBar { id: titleBar; y: 200; width: 600; windowTitle: "Remote navigation" }

    SignalSpy { id: switchSpy; target: navBar; signalName: "switchPage" }
    SignalSpy { id: statusSpy; target: titleBar; signalName: "statusChanged" }
    SignalSpy { id: locationSpy; target: titleBar; signalName: "locationChanged" }

    TestCase {
        name: "MainNavBar"
        when: windowShown

        function init() {
            mainWindow.calls = []
            mainWindow.currentPageIndex = 0
            mainWindow.timerPageTag = -1
            ctrlCtrlModel.clear()
            ctrlCtrlLoader.sourceComponent = null
            saveTimerWarn.visible = false
            switchPageWarn.visible = false
            syncPage.visible = false
            menuPageLoader.source = ""
            navBar.showMaximized = false
            titleBar.showMaximized = false
            switchSpy.clear()
            statusSpy.clear()
            locationSpy.clear()
        }

        function child(item, name) {
            var found = findChild(item, name)
            verify(found !== null, "no " + name)
            return found
        }

        function test_itemsSwitchPages_data() {
            return [
                { tag: "Robot", item: "navRobot", page: 0 },
                { tag: "Function Settings", item: "navFunctionSettings", page: 5 },
                { tag: "Users", item: "navUsers", page: 2 },
                { tag: "Map", item: "navMap", page: 3 },
                { tag: "Center-control", item: "navCenterControl", page: 4 }
            ]
        }

        function test_itemsSwitchPages(data) {
            mainWindow.currentPageIndex = 1
            mouseClick(child(navBar, data.item))
            compare(switchSpy.count, 1)
            compare(switchSpy.signalArguments[0][0], data.page)
            compare(mainWindow.currentPageIndex, data.page)
            verify(child(navBar, data.item).current)
        }

        function test_editorEntryIsNeverShown() {
            verify(!child(navBar, "navInteration").visible)
        }

        function test_newTimerAsksBeforeLeaving_data() {
            return [
                { tag: "Map", item: "navMap", action: "pageSwitchToMap" },
                { tag: "Robot", item: "navRobot", action: "pageSwitchToRobot" },
                { tag: "Users", item: "navUsers", action: "pageSwitchToUser" },
                { tag: "Center-control", item: "navCenterControl", action: "pageSwitchToCtl" }
            ]
        }

        function test_newTimerAsksBeforeLeaving(data) {
            mainWindow.currentPageIndex = 5
            mainWindow.timerPageTag = mainWindow.movraConstant.pageCreateTimer
            ctrlCtrlModel.append({ sn: "SN1" })
            mouseClick(child(navBar, data.item))
            verify(saveTimerWarn.visible)
            verify(!switchPageWarn.visible)
            compare(saveTimerWarn.userData.action, data.action)
            compare(saveTimerWarn.warnTitle, "Exit the timer edit")
            compare(saveTimerWarn.warnContent, "Save the current timer change")
            compare(switchSpy.count, 0)
            compare(mainWindow.currentPageIndex, 5)
        }

        function test_functionSettingsDoesNotAskAboutTheTimer() {
            mainWindow.timerPageTag = mainWindow.movraConstant.pageCreateTimer
            mouseClick(child(navBar, "navFunctionSettings"))
            verify(!saveTimerWarn.visible)
            compare(switchSpy.signalArguments[0][0], 5)
        }

        function test_leavingCentralControlAsksAndCancelKeepsAll() {
            mainWindow.currentPageIndex = 4
            ctrlCtrlModel.append({ sn: "SN1" })
            mouseClick(child(navBar, "navFunctionSettings"))
            verify(switchPageWarn.visible)
            compare(switchPageWarn.warnTitle, "Center-control")
            compare(switchPageWarn.warnContent, "Exit from the Center-control?")
            mouseClick(child(switchPageWarn, "cancelButton"))
            compare(switchSpy.count, 0)
            compare(mainWindow.currentPageIndex, 4)
            compare(mainWindow.calls.length, 0)
        }

        function test_confirmedLeaveReleasesTheTiles() {
            mainWindow.currentPageIndex = 4
            ctrlCtrlModel.append({ sn: "SN1" })
            ctrlCtrlLoader.sourceComponent = centralControl
            mouseClick(child(navBar, "navMap"))
            mouseClick(child(switchPageWarn, "okButton"))
            compare(mainWindow.callsNamed("leaveChannel").length, 1)
            var sent = mainWindow.callsNamed("send").map(function (c) {
                return [c.args[0], c.args[1].title, c.args[1].content.action || ""]
            })
            compare(sent, [["SN1", "request_monitor", "stop"], ["SN1", "request_reset_robot", ""],
                           ["SN1", "request_disconnect_robot", ""]])
            compare(mainWindow.callsNamed("send")[0].args[1].content.room, "CH1")
            verify(ctrlCtrlLoader.item.videoNodes[0].release)
            compare(switchSpy.signalArguments[0][0], 3)
        }

        function test_centralControlItemDoesNotAsk() {
            ctrlCtrlModel.append({ sn: "SN1" })
            mouseClick(child(navBar, "navCenterControl"))
            verify(!switchPageWarn.visible)
            compare(switchSpy.signalArguments[0][0], 4)
        }

        function test_secondStartShowsTheWindowAsItWas_data() {
            return [{ tag: "maximised", maximized: true, show: "showMaximized" },
                    { tag: "normal", maximized: false, show: "showNormal" }]
        }

        function test_secondStartShowsTheWindowAsItWas(data) {
            navBar.showMaximized = data.maximized
            movraApp.messageReceived("Wake up!")
            compare(mainWindow.calls.map(function (c) { return c.name }), [data.show, "raise", "requestActivate"])
        }

        function test_maximiseTogglesAndMinimises() {
            mouseClick(child(navBar, "maxButton"))
            verify(navBar.showMaximized)
            mouseClick(child(navBar, "maxButton"))
            verify(!navBar.showMaximized)
            mouseClick(child(navBar, "minButton"))
            mouseClick(child(navBar, "closeButton"))
            compare(mainWindow.calls.map(function (c) { return c.name }),
                    ["showMaximized", "showNormal", "showMinimized", "quitApplication"])
        }

        function test_syncItemCountsAndToggles() {
            syncPage.syncingList.clear()
            syncPage.syncingList.append({ key: "a" })
            syncPage.syncingList.append({ key: "b" })
            compare(child(navBar, "syncCount").text, "2")
            mouseClick(child(navBar, "syncItem"))
            verify(syncPage.visible)
            compare(mainWindow.callsNamed("initSyncPage").length, 1)
            mouseClick(child(navBar, "syncItem"))
            verify(!syncPage.visible)
        }

        function openMenuRow(name) {
            mouseClick(child(navBar, "avatar"))
            var menu = child(navBar, "accountMenu")
            tryCompare(menu, "opened", true)
            mouseClick(child(menu.contentItem, name))
            tryCompare(menu, "visible", false)
        }

        function test_accountMenuOpensTheCompanyDialogForEditing() {
            company.isEditWindow = false
            openMenuRow("menuCompany")
            verify(company.visible)
            verify(company.isEditWindow)
        }

        function test_accountMenuLoadsItsDialogs_data() {
            return [{ tag: "Settings", row: "menuSettings", page: "qrc:/ui/robotpage/SettingPage.qml" },
                    { tag: "Contact Us", row: "menuContact", page: "qrc:/ui/robotpage/ContactUsPage.qml" }]
        }

        function test_accountMenuLoadsItsDialogs(data) {
            openMenuRow(data.row)
            compare(String(menuPageLoader.source), data.page)
            tryCompare(menuPageLoader, "status", Loader.Ready)
        }

        function test_titleBarButtonsReportStatusWords() {
            mouseClick(child(titleBar, "maxButton"))
            mouseClick(child(titleBar, "maxButton"))
            mouseClick(child(titleBar, "minButton"))
            mouseClick(child(titleBar, "closeButton"))
            compare([statusSpy.signalArguments[0][0], statusSpy.signalArguments[1][0],
                     statusSpy.signalArguments[2][0], statusSpy.signalArguments[3][0]],
                    ["max", "normal", "min", "closed"])
        }

        function test_titleBarDragReportsTheMovement() {
            mousePress(titleBar, 300, 20)
            mouseMove(titleBar, 310, 25, -1, Qt.LeftButton)
            mouseMove(titleBar, 330, 35, -1, Qt.LeftButton)
            mouseRelease(titleBar, 330, 35)
            verify(locationSpy.count > 0)
            var last = locationSpy.signalArguments[locationSpy.count - 1]
            compare([last[0], last[1]], [30, 15])
        }
    }
}
