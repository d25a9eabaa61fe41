import QtQuick 2.12
import "../common"

// A marked location on the map: its icon and name; while the robot is not
// navigating, hovering it offers "Go...".
Item {
    id: root
    objectName: "locationNode"

    property var mark: ({})
    property bool navigating: false
    property real ratioX: 1
    property real ratioY: 1
    property real zoom: 1
    readonly property bool offersGo: hover.containsMouse && !navigating
    readonly property alias labelWidth: name.implicitWidth

    signal goClicked(var mark)

    width: 36
    height: 36
    x: mark.mapX * ratioX - width / 2
    y: mark.mapY * ratioY - height / 2
    scale: 1 / zoom
    z: offersGo ? 5 : 1

    MouseArea {
        id: hover
        // Reaches down over the button, so that moving to it keeps it shown.
        x: -40
        y: -24
        width: parent.width + 80
        height: parent.height + 60
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    Text {
        id: name
        objectName: "locationName"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.top
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: "#1f2d3d"
        text: root.mark.markName
    }

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        source: root.mark.markType === "charge_position" ? "../images/icon_ctrl_charge.png"
                                                         : "../images/icon_ctrl_location.png"
    }

    BoxButton {
        objectName: "goButton"
        visible: root.offersGo
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: 2
        text: qsTr("Go...") + movraTranslator.emptyString
        onClicked: root.goClicked(root.mark)
    }
}
