import QtQuick 2.12

// An action of the control view's bottom bar: a round mark over its label.
// Disabled, it is greyed and does not react.
Item {
    id: root

    property alias text: label.text
    property alias icon: mark.source
    property real idleOpacity: 1.0
    readonly property alias hovered: mouseArea.containsMouse

    signal clicked()

    // Wide enough for its label in every UI language.
    width: Math.max(92, label.implicitWidth + 12)
    height: 72
    opacity: enabled ? idleOpacity : 0.35

    Rectangle {
        id: circle
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 40
        height: 40
        radius: 20
        color: mouseArea.containsMouse ? "#2f80ed" : "#4a90e2"

        Image {
            id: mark
            anchors.centerIn: parent
            sourceSize: Qt.size(24, 24)
        }
    }

    Text {
        id: label
        anchors.top: circle.bottom
        anchors.topMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 12
        color: "#3b4a5c"
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
