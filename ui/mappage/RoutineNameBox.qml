import QtQuick 2.12
import "../common"
import "MapEditor.js" as MapEditor

// "Name the roadmap": the name of a new roadmap ("Next" goes on to its
// locations), or a roadmap's new name ("Save").
ModalLayer {
    id: root

    property bool renaming: false
    property string oldName
    property string tip
    readonly property var fields: body

    title: qsTr("Name the roadmap") + movraTranslator.emptyString
    container.width: 420
    container.height: 220
    onCloseClicked: visible = false

    function openFor(name) {
        oldName = name
        visible = true
        fields.nameField.text = name
        tip = ""
        fields.nameField.forceActiveFocus()
    }

    function accept() {
        var name = fields.nameField.text
        if (name === "") {
            tip = qsTr("Please enter the roadmap name") + movraTranslator.emptyString
            return false
        }
        if (renaming) {
            if (name !== oldName && hasRoutineName(name)) {
                tip = qsTr("The name has existed") + movraTranslator.emptyString
                return false
            }
            if (!renameRoutine(oldName, name))
                return false
            visible = false
            return true
        }
        if (hasRoutineName(name)) {
            tip = qsTr("The name has existed ") + movraTranslator.emptyString
            return false
        }
        gCurTourModelSelected = null
        visible = false
        addRoutePoint.openFor(name)
        return true
    }

    bodyComponent: Component {
        Item {
            property alias nameField: nameField
            TextField_14 {
                id: nameField
                objectName: "routineNameField"
                x: 20
                y: 10
                width: parent.width - 40
                rightPadding: 50
                placeholderText: qsTr("Please Enter") + movraTranslator.emptyString
                onTextChanged: {
                    var cut = MapEditor.cutName(text, MapEditor.routineNameMax)
                    if (cut.cut) {
                        text = cut.text
                        root.tip = qsTr("No more than 12 characters.") + movraTranslator.emptyString
                    } else {
                        root.tip = ""
                    }
                }
                onActiveFocusChanged: root.tip = ""
                Text {
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 12
                    color: "#8a96a3"
                    text: nameField.length + "/" + MapEditor.routineNameMax
                }
            }
            Text {
                objectName: "routineNameTip"
                x: 20
                anchors.top: nameField.bottom
                anchors.topMargin: 6
                font.pixelSize: 12
                color: "#eb5757"
                textFormat: Text.PlainText
                text: root.tip
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                spacing: 20
                BoxButton {
                    objectName: "routineNameOk"
                    text: (root.renaming ? qsTr("Save") : qsTr("Next")) + movraTranslator.emptyString
                    onClicked: root.accept()
                }
                BoxButton {
                    objectName: "routineNameCancel"
                    primary: false
                    text: qsTr("Cancel") + movraTranslator.emptyString
                    onClicked: root.visible = false
                }
            }
        }
    }
}
