import QtQuick 2.12
import "../common"
import "../common/Widgets.js" as Widgets
import "RobotPage.js" as RobotPage

// One bound robot in the list: status lamp, name and status text. A click
// asks the robot for its status and marks it offline when it stays silent.
Rectangle {
    id: root
    objectName: "robotItem"

    property string sn
    property string name
    property string status
    readonly property bool highlighted: sn === mainWindow.movraSn
    // How long a click waits for the robot's status, in ms.
    property int statusTimeout: 5000

    signal leftClicked()
    signal rightClicked()

    height: 40
    color: highlighted ? "#e3eefc" : (mouseArea.containsMouse ? "#f3f6fa" : "#ffffff")

    // Any news of the robot ends the wait, also a broadcast. The request
    // keeps the robot it asked: after a new sort the row may show another.
    PendingRequest {
        id: statusRequest
        titles: ["response_robot_status"]
        timeout: root.statusTimeout
        onTimedOut: mainWindow.robotStatus(robot, "offline")
        onSendFailed: mainWindow.robotStatus(robot, "offline")
    }

    // Only a waiting row listens: every status found reaches every listener,
    // hundreds of them at login.
    Connections {
        target: mainWindow
        enabled: statusRequest.waiting
        function onRobotStatus(sn, status) {
            if (sn === statusRequest.robot)
                statusRequest.finish()
        }
    }

    Rectangle {
        id: lamp
        objectName: "statusLamp"
        property string kind: RobotPage.itemLamp(root.status)
        anchors.verticalCenter: parent.verticalCenter
        x: 16
        width: 10
        height: 10
        radius: 5
        color: Widgets.lampColors[kind]
    }

    Text {
        objectName: "robotName"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: lamp.right
        anchors.leftMargin: 10
        anchors.right: statusText.left
        anchors.rightMargin: 8
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: "#1f2d3d"
        text: root.name
    }

    Text {
        id: statusText
        objectName: "statusText"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 16
        visible: RobotPage.showsStatusText(root.status, mouseArea.containsMouse)
        font.pixelSize: 12
        color: "#8a97a8"
        text: RobotPage.itemStatusText(root.status) + movraTranslator.emptyString
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: {
            statusRequest.send(root.sn, mainWindow.requestRobotStatus)
            if (mouse.button === Qt.LeftButton) {
                root.leftClicked()
            } else {
                root.rightClicked()
            }
        }
    }
}
