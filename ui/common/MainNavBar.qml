import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import "MainNavBar.js" as Nav
import "WebPages.js" as WebPages
import "movra.js" as Movra

// The navigation bar at the top of the root window: page entries, the sync
// counter, the account menu and the window controls of the frameless window.
Rectangle {
    id: root

    property bool showMaximized: false
    property string headIconImg: "../images/bg_avator.png"
    property alias syncCircle: syncCircle
    property alias syncLabel: syncLabel

    // The window's own controls (those of the other system are hidden).
    readonly property var windowControls: [macCloseButton, macMinButton, macFullButton,
                                           minButton, maxButton, closeButton]

    signal switchPage(int pageIdx)

    readonly property bool _mac: movraApp.checkOs() === "mac"
    // Left to right after the logo; "Interation" (the editor page) is never shown.
    readonly property var _items: [
        { name: "navRobot", text: QT_TR_NOOP("Robot"), page: 0, timerAction: "pageSwitchToRobot",
          asksCentralControl: true, shown: true },
        { name: "navFunctionSettings", text: QT_TR_NOOP("Function Settings"), page: 5, timerAction: "",
          asksCentralControl: true, shown: true },
        { name: "navInteration", text: QT_TR_NOOP("Interation"), page: 1, timerAction: "pageSwitchToEdit",
          asksCentralControl: true, shown: false },
        { name: "navUsers", text: QT_TR_NOOP("Users "), page: 2, timerAction: "pageSwitchToUser",
          asksCentralControl: true, shown: true },
        { name: "navMap", text: QT_TR_NOOP("Map "), page: 3, timerAction: "pageSwitchToMap",
          asksCentralControl: true, shown: true },
        { name: "navCenterControl", text: QT_TR_NOOP("Center-control"), page: 4, timerAction: "pageSwitchToCtl",
          asksCentralControl: false, shown: true }
    ]

    function doSwitchPage(pageIdx) {
        mainWindow.currentPageIndex = pageIdx
        switchPage(pageIdx)
    }

    function onSwitchPageWarn(userData) {
        if (mainWindow.currentPageIndex === 4 && ctrlCtrlLoader.item) {
            agoraRtcEngine.leaveChannel()
            Nav.releaseCentralControlTiles(ctrlCtrlLoader.item)
        }
        doSwitchPage(userData)
    }

    function onActivateWindow(message) {
        console.log("onActivateWindow:", message)
        if (showMaximized)
            mainWindow.showMaximized()
        else
            mainWindow.showNormal()
        mainWindow.raise()
        mainWindow.requestActivate()
    }

    function _itemClicked(item) {
        switch (Nav.clickOutcome(item, mainWindow.timerPageTag === movraConstant.pageCreateTimer,
                                 mainWindow.ctrlCtrlModel.count)) {
        case "timer":
            saveTimerWarn.userData = { action: item.timerAction }
            saveTimerWarn.warnTitle = qsTr("Exit the timer edit", "Notice")
            saveTimerWarn.warnContent = qsTr("Save the current timer change")
            saveTimerWarn.visible = true
            break
        case "centralControl":
            switchPageWarn.userData = item.page
            switchPageWarn.warnTitle = qsTr("Center-control", "Notice")
            switchPageWarn.warnContent = qsTr("Exit from the Center-control?")
            switchPageWarn.visible = true
            break
        default:
            doSwitchPage(item.page)
        }
    }

    function _toggleMaximized() {
        if (showMaximized) {
            showMaximized = false
            mainWindow.showNormal()
        } else {
            showMaximized = true
            mainWindow.showMaximized()
        }
    }

    function _openPlatform() {
        WebPages.open(movraApp, WebPages.cloudSignIn, toastBox)
    }

    function _openMenuPage(file) {
        accountMenu.close()
        menuPageLoader.source = Qt.resolvedUrl(file)
    }

    height: 71
    color: "#ffffff"

    Connections {
        target: movraApp
        function onMessageReceived(message) { root.onActivateWindow(message) }
    }

    Connections {
        target: switchPageWarn
        function onOk(userData) { root.onSwitchPageWarn(userData) }
    }

    // Dragging the bar moves the window; the controls lie above this area.
    MouseArea {
        property point pressPos
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onPressed: pressPos = Qt.point(mouse.x, mouse.y)
        onPositionChanged: {
            mainWindow.x += mouse.x - pressPos.x
            mainWindow.y += mouse.y - pressPos.y
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#e3e8ef"
    }

    // "mac" window controls with the platform link under them
    Column {
        id: macControls
        visible: root._mac
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Row {
            spacing: 2
            IconButton {
                id: macCloseButton
                objectName: "macCloseButton"
                iconSize: 14
                source: "../images/icon_mac_close.png"
                onClicked: mainWindow.quitApplication()
            }
            IconButton {
                id: macMinButton
                objectName: "macMinButton"
                iconSize: 14
                source: root.showMaximized ? "../images/icon_mac_disabled.png" : "../images/icon_mac_min.png"
                onClicked: {
                    if (!root.showMaximized)
                        mainWindow.showMinimized()
                }
            }
            IconButton {
                id: macFullButton
                objectName: "macFullButton"
                iconSize: 14
                source: "../images/icon_mac_full.png"
                onClicked: root._toggleMaximized()
            }
        }
        PlatformLink {
            objectName: "macPlatformLink"
            onClicked: root._openPlatform()
        }
    }

    Row {
        id: navigation
        anchors.left: root._mac ? macControls.right : parent.left
        anchors.leftMargin: 20
        height: parent.height
        spacing: 8

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            source: "../images/icon_logo.png"
        }

        Item { width: 24; height: 1 }

        Repeater {
            model: root._items
            delegate: Item {
                readonly property bool current: mainWindow.currentPageIndex === modelData.page
                objectName: modelData.name
                visible: modelData.shown
                // As wide as the bold text of the current item, so that the
                // items do not shift when another page is chosen.
                width: visible ? Math.max(90, boldText.width + 24) : 0
                height: navigation.height

                TextMetrics {
                    id: boldText
                    font.pixelSize: itemText.font.pixelSize
                    font.bold: true
                    text: itemText.text
                }

                Text {
                    id: itemText
                    anchors.centerIn: parent
                    font.pixelSize: 16
                    font.bold: parent.current
                    color: parent.current || itemMouse.containsMouse ? "#2f80ed" : "#3b4a5c"
                    text: qsTr(modelData.text) + movraTranslator.emptyString
                }

                Rectangle {
                    visible: parent.current
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: itemText.implicitWidth
                    height: 3
                    color: "#2f80ed"
                }

                MouseArea {
                    id: itemMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root._itemClicked(modelData)
                }
            }
        }
    }

    Row {
        id: rightSide
        anchors.right: parent.right
        anchors.rightMargin: 16
        height: parent.height
        spacing: 18

        // Sync counter
        Item {
            objectName: "syncItem"
            width: 44
            height: parent.height

            Rectangle {
                id: syncCircle
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                width: 30
                height: 30
                radius: 15
                color: "#2f80ed"

                Text {
                    objectName: "syncCount"
                    anchors.centerIn: parent
                    font.pixelSize: 13
                    font.bold: true
                    color: "#ffffff"
                    text: syncPage.syncingList.count
                }
            }

            Text {
                id: syncLabel
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: syncCircle.bottom
                anchors.topMargin: 4
                font.pixelSize: 12
                color: "#3b4a5c"
                text: qsTr("Sync") + movraTranslator.emptyString
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (syncPage.visible) {
                        syncPage.visible = false
                    } else {
                        syncPage.initSyncPage()
                        syncPage.visible = true
                    }
                }
            }
        }

        // Account menu
        Image {
            id: avatar
            objectName: "avatar"
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            source: root.headIconImg

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (accountMenu.opened)
                        accountMenu.close()
                    else
                        accountMenu.open()
                }
            }
        }

        // Window controls of the other systems, the platform link under "minimise"
        Row {
            visible: !root._mac
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Column {
                spacing: 0
                IconButton {
                    id: minButton
                    objectName: "minButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "../images/icon_min.png"
                    onClicked: mainWindow.showMinimized()
                }
                PlatformLink {
                    objectName: "platformLink"
                    onClicked: root._openPlatform()
                }
            }
            IconButton {
                id: maxButton
                objectName: "maxButton"
                source: root.showMaximized ? "../images/icon_restore.png" : "../images/icon_max.png"
                onClicked: root._toggleMaximized()
            }
            IconButton {
                id: closeButton
                objectName: "closeButton"
                source: "../images/icon_close.png"
                onClicked: mainWindow.quitApplication()
            }
        }
    }

    // The script imports of this file are not seen inside an inline
    // component: the users of the link open the page.
    component PlatformLink: Text {
        id: platformLink
        signal clicked()
        font.pixelSize: 11
        font.underline: true
        color: "#2f80ed"
        text: qsTr("QVE Platform") + movraTranslator.emptyString

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: platformLink.clicked()
        }
    }

    TipPopup {
        id: accountMenu
        objectName: "accountMenu"
        // Below the bar's right end; a press on the avatar is left to its
        // click, which toggles the menu.
        parent: avatar
        closePolicy: QQC2.Popup.CloseOnPressOutsideParent | QQC2.Popup.CloseOnEscape
        x: root.width - width - 10 - rightSide.x - avatar.x
        y: root.height - avatar.y
        width: 200
        height: 4 * 44 + 3

        background: Rectangle {
            radius: 4
            color: "#ffffff"
            border.color: "#dde3ea"
        }

        contentItem: Column {
            // The company name with its edit mark
            MenuRow {
                objectName: "menuCompany"
                onClicked: {
                    accountMenu.close()
                    company.isEditWindow = true
                    company.visible = true
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    anchors.right: editIcon.left
                    anchors.leftMargin: 16
                    anchors.rightMargin: 6
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    font.bold: true
                    color: "#1f2d3d"
                    text: mainWindow.userCompany
                }
                Image {
                    id: editIcon
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    width: 16
                    height: 16
                    source: "../images/icon_edit.png"
                }
            }
            MenuLine {}
            MenuRow {
                objectName: "menuSettings"
                label: qsTr("Settings") + movraTranslator.emptyString
                onClicked: root._openMenuPage("../robotpage/SettingPage.qml")
            }
            MenuLine {}
            MenuRow {
                objectName: "menuHelp"
                label: qsTr("Help") + movraTranslator.emptyString
                onClicked: {
                    accountMenu.close()
                    WebPages.openAddress(String(Movra.getJsonField(movraApp.readFile(movraApp.configFilePath()),
                                                                   "HelpWebsite")), toastBox)
                }
            }
            MenuLine {}
            MenuRow {
                objectName: "menuContact"
                label: qsTr("Contact Us") + movraTranslator.emptyString
                onClicked: root._openMenuPage("../robotpage/ContactUsPage.qml")
            }
        }
    }

    component MenuRow: Rectangle {
        id: menuRow
        property string label
        signal clicked()
        width: parent ? parent.width : 0
        height: 44
        color: rowMouse.containsMouse ? "#eef4fd" : "transparent"

        Text {
            visible: menuRow.label !== ""
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            font.pixelSize: 14
            color: "#3b4a5c"
            text: menuRow.label
        }
        MouseArea {
            id: rowMouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: menuRow.clicked()
        }
    }

    component MenuLine: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: "#e3e8ef"
    }
}
