import QtQuick 2.12

// The text button of the boxes and dialogs. Disabled, it is drawn at 70 %
// opacity (or the given one) and does not react.
Rectangle {
    id: root

    property alias text: label.text
    property bool primary: true
    property real disabledOpacity: 0.7

    signal clicked()

    // Wide enough for its text, so a longer translation is never cut.
    implicitWidth: Math.max(100, label.implicitWidth + 24)
    implicitHeight: 34
    radius: 4
    color: primary ? (mouseArea.pressed ? "#1c6fd6" : "#2f80ed") : "#ffffff"
    border.color: primary ? "transparent" : "#c8d0da"
    opacity: enabled ? 1.0 : disabledOpacity

    Text {
        id: label
        anchors.centerIn: parent
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: root.primary ? "#ffffff" : "#3b4a5c"
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
