import QtQuick 2.12
import "../common"

// The tour introduction of one point of the current roadmap: viewed
// ("Tourism") or edited ("Edit"); saving stays in the editor.
ModalLayer {
    id: root

    property string mode: "mode_read_only"
    property string markName
    property ListModel items: ListModel {}
    readonly property bool editing: mode === "mode_edit"
    readonly property var fields: body

    title: (editing ? qsTr("Edit") : qsTr("Tourism")) + movraTranslator.emptyString
    container.width: 560
    container.height: 560
    onCloseClicked: {
        if (!editing) {
            visible = false
            return
        }
        askWarning(qsTr("Notice") + movraTranslator.emptyString,
                   qsTr("Do you want to save the modification ?") + movraTranslator.emptyString,
                   function () { if (root.save()) root.visible = false }, function () { root.visible = false })
    }

    function init(name, desc) {
        markName = name
        items.clear()
        for (var i = 0; i < desc.count; ++i) {
            var item = desc.get(i)
            items.append({ idx: i, type: item.type, tts: String(item.tts), image_url: String(item.image_url),
                           image_time: Number(item.image_time) || 0, imageValid: true,
                           media_url: String(item.media_url) })
        }
    }

    function save() {
        var error = fields.mediaList.checkError()
        if (error !== "") {
            showMessage(qsTr("Edit") + movraTranslator.emptyString, error)
            return false
        }
        if (!saveTourNode(markName, fields.mediaList.values()))
            return false
        mode = "mode_read_only"
        return true
    }

    bodyComponent: Component {
        Item {
            property alias mediaList: mediaList
            Row {
                x: 20; y: 8
                spacing: 10
                Text {
                    font.pixelSize: 14
                    color: "#3b4a5c"
                    text: qsTr("Name") + movraTranslator.emptyString
                }
                Text {
                    objectName: "tourNodeName"
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    font.bold: true
                    color: "#1f2d3d"
                    text: root.markName
                }
            }
            IconButton {
                objectName: "tourNodeEditIcon"
                visible: !root.editing
                anchors.right: parent.right
                anchors.rightMargin: 20
                y: 6
                source: "../images/icon_edit.png"
                onClicked: root.mode = "mode_edit"
            }
            Text {
                id: introLabel
                x: 20; y: 40
                font.pixelSize: 14
                color: "#3b4a5c"
                text: qsTr("Intro. ") + movraTranslator.emptyString
            }
            Text {
                objectName: "tourNodeNone"
                visible: !root.editing && root.items.count === 0
                x: 80; y: 40
                font.pixelSize: 14
                color: "#8a96a3"
                text: qsTr("None") + movraTranslator.emptyString
            }
            MediaItemList {
                id: mediaList
                x: 20
                width: parent.width - 40
                anchors.top: introLabel.bottom
                anchors.topMargin: 8
                anchors.bottom: buttons.top
                anchors.bottomMargin: 8
                items: root.items
                tour: true
                editable: root.editing
                refusalTitle: qsTr("Sync Files") + movraTranslator.emptyString
            }
            Row {
                id: buttons
                visible: root.editing
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                height: visible ? 34 : 0
                spacing: 20
                BoxButton {
                    objectName: "tourNodeSave"
                    text: qsTr("Save") + movraTranslator.emptyString
                    onClicked: root.save()
                }
                BoxButton {
                    objectName: "tourNodeCancel"
                    primary: false
                    text: qsTr("Cancel") + movraTranslator.emptyString
                    onClicked: root.visible = false
                }
            }
        }
    }
}
