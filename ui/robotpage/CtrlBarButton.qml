import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2

// An action of the control view's bottom bar: a round mark over its label.
// Disabled, it is greyed and does not react.
Item {
    id: root

    property alias text: label.text
    property alias icon: mark.source
    property real idleOpacity: 1.0
    readonly property alias hovered: mouseArea.containsMouse

    signal clicked()

    // Labels of two words take two lines, so that the bar fits a narrow window.
    width: 84
    height: 84
    opacity: enabled ? idleOpacity : 0.35
    // A label longer than two lines shows whole in a tip.
    QQC2.ToolTip.visible: hovered && label.truncated
    QQC2.ToolTip.text: text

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
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        lineHeight: 0.9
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
