import QtQuick 2.12
import "../common"

// One emotion's details; the user's own can be edited or deleted from here.
ModalLayer {
    id: root
    objectName: "emotionInfo"

    property var emotionModel: null
    property bool canEdit: false

    signal editClicked()
    signal deleteClicked()

    title: emotionModel ? emotionModel.title : ""
    container.width: 520
    container.height: 420
    onCloseClicked: visible = false

    function _moves(model) {
        var titles = []
        for (var i = 0; model && model.action && i < model.action.count; ++i)
            titles.push(model.action.get(i).title)
        return titles.join(", ")
    }

    bodyComponent: Component {
        Item {
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 50
                y: -38
                spacing: 10
                visible: root.canEdit
                IconButton {
                    objectName: "editEmotion"
                    source: "../images/icon_edit.png"
                    onClicked: root.editClicked()
                }
                IconButton {
                    objectName: "deleteEmotion"
                    source: "../images/icon_delete.png"
                    onClicked: root.deleteClicked()
                }
            }
            Grid {
                x: 24
                y: 10
                columns: 2
                columnSpacing: 16
                rowSpacing: 14
                readonly property var e: root.emotionModel || ({})

                Text { text: qsTr("Title") + movraTranslator.emptyString; color: "#8592a3"; font.pixelSize: 14 }
                Text { objectName: "infoTitle"; text: parent.e.title || ""; textFormat: Text.PlainText; font.pixelSize: 14 }

                Text { visible: movesText.text !== ""; text: qsTr("Moves") + movraTranslator.emptyString; color: "#8592a3"; font.pixelSize: 14 }
                Text { id: movesText; objectName: "infoMoves"; visible: text !== ""; width: 360; wrapMode: Text.Wrap
                       textFormat: Text.PlainText; font.pixelSize: 14; text: root._moves(root.emotionModel) }

                Text { visible: !!parent.e.face_title; text: qsTr("Emoji ") + movraTranslator.emptyString; color: "#8592a3"; font.pixelSize: 14 }
                Row {
                    visible: !!parent.e.face_title
                    spacing: 8
                    Image { width: 24; height: 24; source: parent.parent.e.face_icon ? "../images/" + parent.parent.e.face_icon : "" }
                    Text { objectName: "infoFace"; textFormat: Text.PlainText; font.pixelSize: 14; text: parent.parent.e.face_title || "" }
                }

                Text { visible: !!parent.e.text; text: qsTr("Speech Delay ") + movraTranslator.emptyString; color: "#8592a3"; font.pixelSize: 14 }
                Text { objectName: "infoDelay"; visible: !!parent.e.text; font.pixelSize: 14; text: Number(parent.e.delay) + "s" }

                Text { visible: !!parent.e.text; text: qsTr("Speech Text") + movraTranslator.emptyString; color: "#8592a3"; font.pixelSize: 14 }
                Text { objectName: "infoText"; visible: !!parent.e.text; width: 360; wrapMode: Text.Wrap
                       textFormat: Text.PlainText; font.pixelSize: 14; text: parent.e.text || "" }
            }
        }
    }
}
