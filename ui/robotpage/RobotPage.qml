import QtQuick 2.12
import "../common"
import "../common/LocalDatabase.js" as LocalDatabase
import "RobotPage.js" as RobotPage

// The robot page: the bound robots at the left, sorted by status, and in the
// middle the chosen robot's control view, or why it cannot be controlled.
// The central views are loaded from this document and reach it as robotPage.
Item {
    id: robotPage
    objectName: "robotPage"

    // 1 while the robot list is shown.
    property int bLeftBarShowed: 1
    property alias gPageCentral: central

    // How long the page waits for robots, in ms.
    property QtObject timeouts: QtObject {
        property int status: 5000
        property int bind: 15000
        property int connect: 30000
        property int disconnect: 30000
        property int motion: 5000
        property int position: 10000
        property int language: 10000
        property int powerOff: 30000
        property int motionSet: 3000
        property int navigationMap: 10000
        property int navigationStart: 10000
        property int navigationStop: 10000
        // The power-off notice stays this long after the outcome.
        property int powerOffNotice: 5000
    }

    // view: "RobotPageDefault", "RobotPageOffline" or "RobotPageCtrl".
    function loadCentral(view) {
        central.source = ""
        central.source = view + ".qml"
    }

    // Shows the view that the robot's status calls for.
    function showRobot(sn) {
        var index = RobotPage.indexOfRobot(mainWindow.gRbts, sn)
        if (index < 0)
            return
        mainWindow.movraStatus = mainWindow.gRbts.get(index).status
        loadCentral(RobotPage.centralViewFor(mainWindow.movraStatus))
    }

    // Opened from the list with the example serial, elsewhere with movraSn.
    function openBind(sn) {
        bindRobot.bindRbtSnText = sn
        bindRobot.visible = true
    }

    function deleteRobot(sn) {
        if (mainWindow.getRobotStatus(sn) === "locked_by_you") {
            movraMsgBox.msgTitle = qsTr("Delete robot") + movraTranslator.emptyString
            movraMsgBox.msgContent = qsTr("The robot is under control. Please exit control first.")
                    + movraTranslator.emptyString
            movraMsgBox.visible = true
            return
        }
        deleteConfirm.userData = sn
        deleteConfirm.warnContent = qsTr("Confirm to deletion of robot %1?").arg(sn) + movraTranslator.emptyString
        deleteConfirm.visible = true
    }

    // Shows the robot at the top of the list, or the empty view when none is left.
    function _chooseFirstRobot() {
        var model = robotList.robotsModel
        if (model.count === 0) {
            mainWindow.movraSn = ""
            mainWindow.movraName = ""
            mainWindow.movraStatus = ""
            loadCentral("RobotPageDefault")
            return
        }
        var first = model.get(0)
        mainWindow.movraSn = first.sn
        mainWindow.movraName = first.name
        showRobot(first.sn)
    }

    function _deleteConfirmed(sn) {
        if (!LocalDatabase.tryStore(function () { RobotPage.deleteRobot(mainWindow.localStorage, mainWindow.gRbts, sn) },
                                    function () {
            toastBox.show(movraConstant.type_error, qsTr("Operation failed") + movraTranslator.emptyString)
        }))
            return
        if (sn === mainWindow.movraSn)
            _chooseFirstRobot()
        toastBox.show(movraConstant.type_info, qsTr("Delete the robot successfully.") + movraTranslator.emptyString)
    }

    Component.onCompleted: {
        loadCentral("RobotPageDefault")
        showRobot(mainWindow.movraSn)
    }

    RobotList {
        id: robotList
        objectName: "robotList"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        visible: robotPage.bLeftBarShowed === 1
        statusTimeout: robotPage.timeouts.status
        onBindClicked: robotPage.openBind(RobotPage.exampleSerial)
        onDeleteClicked: robotPage.deleteRobot(sn)
        onRobotChosen: {
            mainWindow.movraStatus = "unlocked"
            mainWindow.movraSn = sn
            mainWindow.movraName = name
            central.source = ""
            robotPage.showRobot(sn)
        }
    }

    Loader {
        id: central
        objectName: "objRobotPageCentral"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: robotList.visible ? robotList.right : parent.left
        anchors.right: parent.right
    }

    // Hides and shows the robot list.
    Rectangle {
        objectName: "leftBarToggle"
        anchors.verticalCenter: parent.verticalCenter
        x: robotList.visible ? robotList.width : 0
        width: 14
        height: 56
        radius: 3
        color: "#d8dde6"

        Text {
            anchors.centerIn: parent
            font.pixelSize: 12
            color: "#5c6b7e"
            text: robotPage.bLeftBarShowed === 1 ? "\u2039" : "\u203a"
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: robotPage.bLeftBarShowed = robotPage.bLeftBarShowed === 1 ? 0 : 1
        }
    }

    BindRobot {
        id: bindRobot
        objectName: "bindRobot"
        centralLoader: central
        bindTimeout: robotPage.timeouts.bind
    }

    WarnBox {
        id: deleteConfirm
        objectName: "deleteConfirm"
        warnTitle: qsTr("Delete robot") + movraTranslator.emptyString
        // Wide enough for the serial to stay on one line.
        container.width: 480
        onOk: robotPage._deleteConfirmed(userData)
    }
}
