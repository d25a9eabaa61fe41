import QtQuick 2.12
import "TypicalSettingFunc.js" as Func

// One row of the timer list: its times and its kind; the selected row is marked.
Rectangle {
    id: root

    property string typeName

    signal clicked()

    height: 56
    color: model.selected ? "#eef4fd" : (rowMouse.containsMouse ? "#f7f9fc" : "transparent")

    Rectangle {
        visible: model.selected
        width: 3
        height: parent.height
        color: "#2f80ed"
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: 20
        width: parent.width - 36
        spacing: 4

        Text {
            width: parent.width
            font.pixelSize: 15
            color: "#3b4a5c"
            text: Func.getTiming(model.startTime, model.endTime)
        }
        Text {
            width: parent.width
            elide: Text.ElideRight
            font.pixelSize: 13
            color: "#8a97a8"
            text: root.typeName
        }
    }

    MouseArea {
        id: rowMouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
