import QtQuick 2.12
import "../common"

// The connecting panel of a call set-up: a ring around the robot while it
// is called, its serial number, "Connecting …" and "Hang up".
Rectangle {
    id: root
    objectName: "csConnectingPanel"

    property string robotSn
    readonly property int frameCount: 26
    property int frame: 0

    signal hangupClicked()

    width: 360
    height: 300
    radius: 8
    color: "#1f2d3d"

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    // The ring, one step every 50 ms while shown.
    Timer {
        interval: 50
        repeat: true
        running: root.visible
        onTriggered: root.frame = (root.frame + 1) % root.frameCount
    }

    Item {
        id: ring
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        width: 120
        height: 120

        Rectangle {
            anchors.centerIn: parent
            width: parent.width * (0.5 + 0.5 * root.frame / (root.frameCount - 1))
            height: width
            radius: width / 2
            color: "transparent"
            border.color: "#5fe0ff"
            border.width: 3
            opacity: 1.0 - root.frame / root.frameCount
        }
        Image {
            anchors.centerIn: parent
            width: 48
            height: 48
            source: "../images/icon_camera.png"
        }
    }

    Column {
        anchors.top: ring.bottom
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 40
        spacing: 8

        Text {
            objectName: "csConnectingRobot"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
            font.pixelSize: 16
            color: "#ffffff"
            text: root.robotSn
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 14
            color: "#c8d0da"
            text: qsTr("Connecting …") + movraTranslator.emptyString
        }
    }

    BoxButton {
        objectName: "csSetupHangupButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        color: "#eb5757"
        text: qsTr("Hang up") + movraTranslator.emptyString
        onClicked: root.hangupClicked()
    }
}
