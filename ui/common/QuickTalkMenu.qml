import QtQuick 2.12
import "movra.js" as Movra

// The context menu of a quick talk: delete it, or move it to the top.
TipPopup {
    id: root

    // A row of the root window's quickTalkListModel.
    property var talkData

    width: 120
    height: 80

    background: Rectangle {
        radius: 4
        color: "#ffffff"
        border.color: "#dde3ea"
    }

    contentItem: Column {
        Repeater {
            model: [
                { name: "deleteItem", text: QT_TR_NOOP("Delete") },
                { name: "topItem", text: QT_TR_NOOP("Top") }
            ]
            delegate: Rectangle {
                objectName: modelData.name
                width: root.width
                height: 40
                color: itemMouse.containsMouse ? "#eef4fd" : "transparent"

                Text {
                    anchors.centerIn: parent
                    font.pixelSize: 14
                    color: "#3b4a5c"
                    text: qsTr(modelData.text) + movraTranslator.emptyString
                }

                MouseArea {
                    id: itemMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        if (modelData.name === "deleteItem")
                            Movra.removeQuickTalk(root.talkData)
                        else
                            Movra.moveQuickTalkToTop(root.talkData)
                        root.close()
                    }
                }
            }
        }
    }
}
