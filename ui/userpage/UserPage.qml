import QtQuick 2.12
import SortFilterProxyModel 1.0
import "../common"
import "../syncpage"
import "../robotpage"

// The robot users page: the bound robots at the left, the chosen robot's
// users (or why they cannot be shown) in the middle, and a robot picker of
// its own for pushing users to other robots.
Item {
    id: userPage
    objectName: "userPage"

    property bool listShown: true
    // Details or editor open, or the reload question: the list stays as it is.
    property bool listLocked: false
    readonly property var content: contentLoader.item

    // How long the page waits, in ms; tests shorten them.
    property QtObject timeouts: QtObject {
        property int load: 60000
        property int save: 60000
        property int headImages: 1000
    }

    function downloadingIcons() {
        return !!content && content.objectName === "userContent" && content.iconsDownloading()
    }

    function _usable(status) {
        return status === "unlocked" || status === "locked_by_you"
    }

    function reloadContent() {
        contentLoader.source = ""
        if (mainWindow.movraSn === "")
            return
        contentLoader.source = _usable(mainWindow.movraStatus) ? "UserContent.qml" : "RbtOffline.qml"
    }

    function selectRobot(sn, name) {
        mainWindow.movraSn = sn
        mainWindow.movraName = name
        mainWindow.movraStatus = mainWindow.getRobotStatus(sn)
        reloadContent()
    }

    // users: records of the list; the picker gets plain copies.
    function pushUsers(users) {
        rbtsBox.users.clear()
        users.forEach(function (user) { rbtsBox.users.append(user) })
        rbtsBox.syncType = movraConstant.sync_type_user
        rbtsBox.visible = true
    }

    Component.onCompleted: {
        if (mainWindow.movraSn !== "" && mainWindow.currentPageIndex === 2) {
            mainWindow.movraStatus = mainWindow.getRobotStatus(mainWindow.movraSn)
            reloadContent()
        }
    }

    Connections {
        target: mainWindow
        function onRobotStatus(sn, status) {
            robotView.model = null
            robotView.model = robotsModel
            if (sn !== mainWindow.movraSn)
                return
            var wasUsable = userPage._usable(mainWindow.movraStatus)
            mainWindow.movraStatus = status
            if (wasUsable !== userPage._usable(status) || !userPage.content)
                userPage.reloadContent()
        }
    }

    SortFilterProxyModel {
        id: robotsModel
        source: mainWindow.gRbts.count > 0 ? mainWindow.gRbts : null
        sortRole: "sortIndicator"
        sortOrder: Qt.AscendingOrder
        sortCaseSensitivity: Qt.CaseInsensitive
    }

    Rectangle {
        id: robotPanel
        width: userPage.listShown ? 240 : 0
        height: parent.height
        color: "#ffffff"
        clip: true

        ListView {
            id: robotView
            objectName: "userRobotList"
            anchors.fill: parent
            anchors.topMargin: 8
            model: robotsModel
            delegate: RbtNode {
                width: ListView.view.width
                sn: model.sn
                name: model.name
                status: model.status
                onClicked: userPage.selectRobot(model.sn, model.name)
            }
        }
    }

    IconButton {
        objectName: "hideListButton"
        anchors.verticalCenter: parent.verticalCenter
        x: robotPanel.width
        z: 2
        enabled: !userPage.listLocked
        opacity: enabled ? 1 : 0.4
        rotation: userPage.listShown ? 90 : -90
        source: "../images/icon_arrow_down.png"
        onClicked: userPage.listShown = !userPage.listShown
    }

    Loader {
        id: contentLoader
        objectName: "userContentLoader"
        anchors.left: robotPanel.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }

    Connections {
        target: contentLoader.item
        ignoreUnknownSignals: true
        function onBindClicked() {
            bindRobot.bindRbtSnText = mainWindow.movraSn
            bindRobot.visible = true
        }
    }

    BindRobot {
        id: bindRobot
        objectName: "userBindRobot"
    }

    RobotBox {
        id: rbtsBox
        objectName: "userRobotBox"
        visible: false
    }

    Connections {
        target: rbtsBox
        ignoreUnknownSignals: true
        function onOk(userData) {
            if (userPage.content && userPage.content.objectName === "userContent")
                userPage.content.leaveManageMode()
        }
    }
}
