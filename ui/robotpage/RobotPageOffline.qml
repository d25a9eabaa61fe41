import QtQuick 2.12

// The chosen robot is offline or must be linked again. Follows the robot's
// status and gives way to the control view once the robot is back.
Rectangle {
    id: root
    objectName: "robotPageOffline"

    readonly property bool _notBound: mainWindow.movraStatus === "not_bound"

    color: "#eef0f4"

    Connections {
        target: mainWindow
        function onRobotStatus(sn, status) {
            if (sn !== mainWindow.movraSn)
                return
            mainWindow.movraStatus = status
            if (status !== "offline" && status !== "not_bound")
                robotPage.loadCentral("RobotPageCtrl")
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 14

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            height: 160
            fillMode: Image.PreserveAspectFit
            opacity: 0.5
            source: "../images/bg_avator.png"
        }

        Text {
            objectName: "offlineText"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            font.pixelSize: 16
            font.underline: root._notBound
            color: root._notBound ? "#2f80ed" : "#5c6b7e"
            text: (root._notBound ? qsTr("Sorry,please re-link the robot ")
                                  : qsTr("Sorry,the robot has gone offline")) + movraTranslator.emptyString

            MouseArea {
                anchors.fill: parent
                enabled: root._notBound
                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: robotPage.openBind(mainWindow.movraSn)
            }
        }

        Text {
            objectName: "offlineSn"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: "#8a97a8"
            text: mainWindow.movraSn
        }
    }
}
