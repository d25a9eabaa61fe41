import QtQuick 2.12
import "../common"

// "add a location": a new location at the point double-clicked on the map.
ModalLayer {
    id: root

    property var record: null
    property string kind: "mark_ordinary"
    property string tip
    property ListModel mediaModel: ListModel {}
    readonly property var fields: body

    title: qsTr("add a location") + movraTranslator.emptyString
    container.width: 560
    container.height: 560
    onCloseClicked: visible = false

    function openFor(location) {
        record = location
        tip = ""
        mediaModel.clear()
        unselectMarkers()
        visible = true
        fields.nameField.forceActiveFocus()
    }

    // The first refusal is shown and nothing changes.
    function save() {
        var checked = fields.check(locationNames(""), false, qsTr("Add a location") + movraTranslator.emptyString)
        if (!checked)
            return false
        var location = {}
        for (var key in record)
            location[key] = record[key]
        location.markName = checked.name
        location.markType = kind
        location.markDesc = kind === "mark_charging" ? checked.desc : ""
        if (!addLocation(location, checked.items))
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
            }
            Row {
                id: buttons
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                spacing: 20
                BoxButton {
                    objectName: "markAddSave"
                    text: qsTr("Save") + movraTranslator.emptyString
                    onClicked: root.save()
                }
                BoxButton {
                    objectName: "markAddCancel"
                    primary: false
                    text: qsTr("Cancel") + movraTranslator.emptyString
                    onClicked: root.visible = false
                }
            }
        }
    }
}
