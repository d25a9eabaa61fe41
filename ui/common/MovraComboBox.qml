import QtQuick 2.12

// The closed face of a drop-down: the chosen value or "Choose". A click
// toggles dropDown and reports it; the page shows its own list.
Rectangle {
    id: root

    property string selectedValue
    property var innerValue
    property bool dropDown: false

    signal comboBoxClicked(bool dropDown)

    function setCurrentText(text) { selectedValue = text }

    width: 160
    height: 34
    radius: 4
    color: "#ffffff"
    border.color: dropDown ? "#2f80ed" : "#c8d0da"

    Text {
        objectName: "comboText"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: arrow.left
        anchors.leftMargin: 10
        anchors.rightMargin: 6
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: root.selectedValue === "" ? "#aab4c0" : "#3b4a5c"
        text: root.selectedValue === "" ? qsTr("Choose") + movraTranslator.emptyString : root.selectedValue
    }

    Image {
        id: arrow
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 10
        width: 12
        height: 12
        rotation: root.dropDown ? 180 : 0
        source: "../images/icon_arrow_down.png"
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            root.dropDown = !root.dropDown
            root.comboBoxClicked(root.dropDown)
        }
    }
}
