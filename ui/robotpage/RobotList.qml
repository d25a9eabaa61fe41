import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import SortFilterProxyModel 1.0
import "../common"

// The bound robots, free ones first (by their status's sort key), rows with
// equal keys in the order of the robot list.
Rectangle {
    id: root

    property alias robotsModel: view.model
    // How long a clicked row waits for the robot's status, in ms.
    property int statusTimeout: 5000

    signal bindClicked()
    signal deleteClicked(string sn)
    signal robotChosen(string sn, string name)

    width: 280
    color: "#ffffff"

    ListView {
        id: view
        objectName: "robotListView"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bindButton.top
        anchors.bottomMargin: 10
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        QQC2.ScrollBar.vertical: ScrollBar {}

        model: SortFilterProxyModel {
            source: mainWindow.gRbts.count > 0 ? mainWindow.gRbts : null
            sortRole: "sortIndicator"
            sortOrder: Qt.AscendingOrder
            sortCaseSensitivity: Qt.CaseInsensitive
        }

        delegate: RobotItem {
            width: ListView.view.width
            sn: model.sn
            name: model.name
            status: model.status
            statusTimeout: root.statusTimeout
            onLeftClicked: root.robotChosen(sn, name)
            onRightClicked: {
                menu.sn = sn
                menu.popup()
            }
        }
    }

    Column {
        objectName: "noRobot"
        anchors.centerIn: view
        visible: view.count === 0
        spacing: 8

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 16
            color: "#5c6b7e"
            text: qsTr("No robot") + movraTranslator.emptyString
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 14
            color: "#8a97a8"
            text: qsTr("Link a robot now!") + movraTranslator.emptyString
        }
    }

    BoxButton {
        id: bindButton
        objectName: "bindButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: 240
        text: qsTr("Link a robot") + movraTranslator.emptyString
        onClicked: root.bindClicked()
    }

    QQC2.Menu {
        id: menu
        objectName: "robotMenu"
        property string sn

        QQC2.MenuItem {
            objectName: "deleteRobotItem"
            text: qsTr("Delete robot") + movraTranslator.emptyString
            onTriggered: root.deleteClicked(menu.sn)
        }
    }
}
