import QtQuick 2.12

// Why the chosen robot's users cannot be shown; a robot that is not bound
// offers its binding.
Rectangle {
    id: root
    objectName: "rbtOffline"

    readonly property bool _notBound: mainWindow.movraStatus === "not_bound"

    signal bindClicked()

    color: "#eef0f4"

    function _text(status) {
        switch (status) {
        case "locked":
            return qsTr("Sorry ,the robot is controlled by another PC")
        case "upgrading":
            return qsTr("Sorry,robot is upgrading.")
        case "emergency_stop":
        case "chassis_emergency_stop":
            return qsTr("Sorry,robot is at emergency stop")
        case "e_skin":
            return qsTr("Sorry, E-skin is displayed on the robot")
        case "not_bound":
            return qsTr("Sorry ,please re-link the robot ")
        default:
            return qsTr("Sorry ,the robot has gone offline")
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
            objectName: "noticeText"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            font.pixelSize: 16
            font.underline: root._notBound
            color: root._notBound ? "#2f80ed" : "#5c6b7e"
            text: root._text(mainWindow.movraStatus) + movraTranslator.emptyString

            MouseArea {
                anchors.fill: parent
                enabled: root._notBound
                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: root.bindClicked()
            }
        }
    }
}
