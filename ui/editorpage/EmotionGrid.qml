import QtQuick 2.12

// Emotion cards: the movement picture with the title below; the cells
// stretch to fill the row once there are enough cards for one.
GridView {
    id: root

    signal opened(int index)

    readonly property int _minCell: 150
    readonly property int _perRow: Math.max(1, Math.floor(width / _minCell))
    cellWidth: count >= _perRow ? width / _perRow : _minCell
    cellHeight: 170
    clip: true

    delegate: Item {
        objectName: "emotionCard"
        width: root.cellWidth
        height: root.cellHeight
        property string title: model.title
        Column {
            anchors.centerIn: parent
            spacing: 8
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 100
                height: 100
                fillMode: Image.PreserveAspectFit
                source: "../images/" + (model.action_icon !== "" ? model.action_icon : "icon_monitor_action_default.png")
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.cellWidth - 16
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.pixelSize: 14
                text: model.title
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.opened(index)
        }
    }
}
