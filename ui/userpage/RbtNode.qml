import QtQuick 2.12
import "../common/Widgets.js" as Widgets
import "../robotpage/RobotPage.js" as RobotPage

// One robot in the users page's list: status lamp and name; hovering shows
// the status word.
Rectangle {
    id: root
    objectName: "rbtNode"

    property string sn
    property string name
    property string status
    readonly property bool highlighted: sn === mainWindow.movraSn

    signal clicked()

    height: 40
    color: highlighted ? "#e3eefc" : (mouseArea.containsMouse ? "#f3f6fa" : "#ffffff")

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: 16
        width: 10
        height: 10
        radius: 5
        color: Widgets.lampColors[RobotPage.itemLamp(root.status)]
    }

    Text {
        anchors.verticalCenter: parent.verticalCenter
        x: 36
        width: parent.width - x - (statusText.visible ? statusText.width + 16 : 12)
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: "#1f2d3d"
        text: root.name !== "" ? root.name : root.sn
    }

    Text {
        id: statusText
        objectName: "rbtStatusText"
        visible: mouseArea.containsMouse && text !== ""
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 12
        font.pixelSize: 12
        color: "#8a97a8"
        text: RobotPage.itemStatusText(root.status) + movraTranslator.emptyString
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
