import QtQuick 2.12
import "../common"
import "MapPage.js" as MapPage

// Name and size of one map.
ModalLayer {
    id: root

    property var record: null

    title: qsTr("Map information ") + movraTranslator.emptyString
    visible: false
    onCloseClicked: visible = false
    container.width: 360
    container.height: 180

    bodyComponent: Component {
        Column {
            spacing: 12
            leftPadding: 24
            topPadding: 12
            Repeater {
                model: [
                    [qsTr("Name") + movraTranslator.emptyString, root.record ? root.record.mapName : ""],
                    [qsTr("Size") + movraTranslator.emptyString,
                     MapPage.sizeText(root.record ? root.record.mapSize : 0)]
                ]
                Row {
                    spacing: 16
                    Text { text: modelData[0]; textFormat: Text.PlainText; font.pixelSize: 14; color: "#8a96a3"; width: 60 }
                    Text {
                        objectName: "mapInfo" + index
                        text: modelData[1]
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        color: "#3b4a5c"
                    }
                }
            }
        }
    }
}
