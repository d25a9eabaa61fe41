import QtQuick 2.12
import "../common"

// Shown while the robot looks for its charge dock and gets on it.
Rectangle {
    id: root

    property alias text: chargeText.text

    signal cancelClicked()

    visible: false
    width: 360
    height: 150
    radius: 6
    color: "#ffffff"
    border.color: "#dde3ea"

    MouseArea { anchors.fill: parent }

    Text {
        id: chargeText
        objectName: "chargeDialogText"
        anchors.top: parent.top
        anchors.topMargin: 30
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: "#3b4a5c"
    }

    BoxButton {
        objectName: "cancelChargeButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        primary: false
        text: qsTranslate("RobotPageCtrl", "Cancel") + movraTranslator.emptyString
        onClicked: root.cancelClicked()
    }
}
