import QtQuick 2.12

// A picture that reacts to clicks; drawn greyed and inert while disabled.
Item {
    id: root

    property alias source: icon.source
    property int iconSize: 16

    signal clicked()

    width: iconSize + 8
    height: iconSize + 8
    opacity: enabled ? 1.0 : 0.4

    Image {
        id: icon
        anchors.centerIn: parent
        width: root.iconSize
        height: root.iconSize
        smooth: true
        opacity: mouseArea.containsMouse ? 0.7 : 1.0
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
