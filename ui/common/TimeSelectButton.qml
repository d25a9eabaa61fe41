import QtQuick 2.12

// A time of day to choose: shows the value or "Choose"; the clear mark
// empties it. An illegal value is drawn red and struck through.
Rectangle {
    id: root

    property string selectedValue
    property bool illegalStatus: false
    property var userData

    signal selectTimeClicked(var userData)
    signal resetTime(var userData)

    width: 120
    height: 34
    radius: 4
    color: "#ffffff"
    border.color: illegalStatus ? "#eb5757" : "#c8d0da"

    Text {
        objectName: "timeText"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 10
        textFormat: Text.PlainText
        font.pixelSize: 14
        font.strikeout: root.illegalStatus
        color: root.illegalStatus ? "#eb5757" : (root.selectedValue === "" ? "#aab4c0" : "#3b4a5c")
        text: root.selectedValue === "" ? qsTr("Choose") + movraTranslator.emptyString : root.selectedValue
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.selectTimeClicked(root.userData)
    }

    IconButton {
        objectName: "clearButton"
        visible: root.selectedValue !== ""
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 4
        iconSize: 14
        source: "../images/icon_clear.png"
        onClicked: {
            root.selectedValue = ""
            root.illegalStatus = false
            root.resetTime(root.userData)
        }
    }
}
