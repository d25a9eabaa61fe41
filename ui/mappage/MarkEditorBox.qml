import QtQuick 2.12
import "../common"

// "Edit the location": one location viewed, edited, turned or deleted.
ModalLayer {
    id: root

    property var record: null
    property string kind: "mark_ordinary"
    property string tip
    property bool editing: false
    property ListModel mediaModel: ListModel {}
    readonly property var fields: body

    title: qsTr("Edit the location") + movraTranslator.emptyString
    container.width: 560
    container.height: 560
    onCloseClicked: {
        if (!editing) {
            visible = false
            return
        }
        askWarning(qsTr("Notice") + movraTranslator.emptyString,
                   qsTr("Do you want to save the modification ?") + movraTranslator.emptyString,
                   function () { root.save() }, function () { root.visible = false })
    }

    function _items(list) {
        var items = []
        if (!list)
            return items
        var count = list.count !== undefined ? list.count : list.length
        for (var i = 0; i < count; ++i)
            items.push(list.get !== undefined ? list.get(i) : list[i])
        return items
    }

    function openFor(location, mode) {
        record = location
        kind = location.markType
        tip = ""
        editing = mode === "mode_edit"
        mediaModel.clear()
        if (kind === "mark_ordinary") {
            _items(location.play_media).forEach(function (item, idx) {
                mediaModel.append({ idx: idx, type: item.type, tts: String(item.tts || ""),
                                    image_url: String(item.image_url || ""), image_time: Number(item.image_time) || 0,
                                    imageValid: true, media_url: String(item.media_url || "") })
            })
        }
        unselectMarkers()
        visible = true
        fields.nameField.text = location.markName
        fields.descField.text = kind === "mark_charging" ? String(location.markDesc || "") : ""
        tip = ""
    }

    function turn() {
        var marker = markerOf(record.markID)
        visible = false
        if (marker) {
            hideAllDials()
            marker.dialShown = true
        }
    }

    function askDelete() {
        var location = record
        askWarning(qsTr("Delete the location") + movraTranslator.emptyString,
                   qsTr("Are you sure you want to delete this location?") + movraTranslator.emptyString,
                   function () { onRemoveMark(location) })
        visible = false
    }

    function save() {
        var checked = fields.check(locationNames(record.markID), true,
                                   qsTr("Edit the location") + movraTranslator.emptyString)
        if (!checked)
            return false
        if (!editLocation(record, checked.name, checked.desc, checked.items))
            return false
        visible = false
        return true
    }

    bodyComponent: Component {
        Item {
            property alias nameField: locationFields.nameField
            property alias descField: locationFields.descField
            property alias mediaList: locationFields.mediaList
            function check(others, editing, mediaTitle) {
                return locationFields.check(others, editing, mediaTitle)
            }
            LocationFields {
                id: locationFields
                x: 20
                width: parent.width - 40
                anchors.top: parent.top
                anchors.topMargin: 6
                anchors.bottom: buttons.top
                anchors.bottomMargin: 10
                box: root
                editable: root.editing
                kindEditable: false
                tooLongTip: qsTr("No more than 16 characters ") + movraTranslator.emptyString
                mediaChooserTitle: qsTr("Select a audio/video") + movraTranslator.emptyString
            }
            // Viewing: edit, turn, delete.
            Row {
                visible: !root.editing
                anchors.right: parent.right
                anchors.rightMargin: 20
                y: 6
                spacing: 8
                IconButton {
                    objectName: "markEditIcon"
                    source: "../images/icon_edit.png"
                    onClicked: root.editing = true
                }
                Rectangle {
                    objectName: "markTurnIcon"
                    width: 24; height: 24; radius: 12
                    color: "#f2c94c"
                    Text { anchors.centerIn: parent; text: "\u21bb"; font.pixelSize: 14 }
                    MouseArea { anchors.fill: parent; onClicked: root.turn() }
                }
                IconButton {
                    objectName: "markDeleteIcon"
                    source: "../images/icon_delete.png"
                    onClicked: root.askDelete()
                }
            }
            Row {
                id: buttons
                visible: root.editing
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                spacing: 20
                BoxButton {
                    objectName: "markEditSave"
                    text: qsTr("Save") + movraTranslator.emptyString
                    onClicked: root.save()
                }
                BoxButton {
                    objectName: "markEditCancel"
                    primary: false
                    text: qsTr("Cancel") + movraTranslator.emptyString
                    onClicked: root.visible = false
                }
            }
        }
    }
}
