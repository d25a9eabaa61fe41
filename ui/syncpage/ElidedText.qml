import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2

// A plain text cut at its width; hovering a cut text shows it whole.
Text {
    id: root

    elide: Text.ElideRight
    textFormat: Text.PlainText
    font.pixelSize: 13
    color: "#1f2d3d"

    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: root.truncated
        acceptedButtons: Qt.NoButton
        QQC2.ToolTip.visible: root.truncated && containsMouse
        QQC2.ToolTip.text: root.text
    }
}
