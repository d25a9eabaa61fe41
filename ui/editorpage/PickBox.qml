import QtQuick 2.12
import "../common"

// A grid of choices (movements or faces) in a box; a click picks one.
ModalLayer {
    id: root

    property var listModel
    // The role of the picture (a file of ui/images), empty for none.
    property string iconRole

    signal picked(var entry)

    container.width: 620
    container.height: 460
    onCloseClicked: visible = false

    bodyComponent: Component {
        GridView {
            objectName: "pickGrid"
            anchors.fill: parent
            anchors.margins: 16
            clip: true
            cellWidth: 112
            cellHeight: root.iconRole !== "" ? 100 : 48
            model: root.listModel
            delegate: Rectangle {
                objectName: "pickEntry"
                width: 104
                height: root.iconRole !== "" ? 92 : 40
                radius: 4
                color: area.containsMouse ? "#e3eefc" : "#f5f6fa"
                Column {
                    anchors.centerIn: parent
                    spacing: 4
                    Image {
                        visible: root.iconRole !== ""
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 48
                        height: 48
                        fillMode: Image.PreserveAspectFit
                        source: root.iconRole !== "" && model[root.iconRole] ? "../images/" + model[root.iconRole] : ""
                    }
                    Text {
                        width: 96
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        text: model.title
                    }
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        root.picked(root.listModel.get(index))
                        root.visible = false
                    }
                }
            }
        }
    }
}
