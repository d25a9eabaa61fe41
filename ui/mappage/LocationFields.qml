import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import "../common"
import "MapEditor.js" as MapEditor

// The fields of the add box and of the location box: kind, name with its
// counter and tip, the charge dock's introduction or the normal location's
// media items.
Item {
    id: root

    property var box
    property bool editable: true
    property bool kindEditable: true
    property alias nameField: nameField
    property alias descField: descField
    property alias mediaList: mediaList
    property alias mediaChooserTitle: mediaList.mediaChooserTitle
    // Wording of the location box for a name longer than the limit.
    property string tooLongTip: qsTr("No more than 16 characters") + movraTranslator.emptyString

    objectName: "locationFields"

    // The checks of both boxes in order: name, a charge dock's introduction,
    // a normal location's media. The first refusal is shown (tip line, or a
    // warning titled mediaTitle) and null returned; else {name, desc, items}.
    function check(others, editing, mediaTitle) {
        var name = nameField.text.trim()
        box.tip = MapEditor.locationNameTip(name, others, editing)
        if (box.tip !== "")
            return null
        var desc = descField.text
        if (box.kind === "mark_charging" && desc.indexOf("\\") >= 0) {
            box.tip = (qsTr("Character %1 is not allowed.") + movraTranslator.emptyString).arg("\\")
            return null
        }
        if (box.kind !== "mark_ordinary")
            return { name: name, desc: desc, items: [] }
        var error = mediaList.checkError()
        if (error !== "") {
            showMessage(mediaTitle, error)
            return null
        }
        return { name: name, desc: desc, items: mediaList.values() }
    }

    Column {
        id: top
        width: parent.width
        spacing: 10

        Row {
            spacing: 10
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: 60
                font.pixelSize: 14
                color: "#3b4a5c"
                text: qsTr("Type") + movraTranslator.emptyString
            }
            QQC2.ComboBox {
                objectName: "kindBox"
                enabled: root.editable && root.kindEditable
                width: 200
                model: [qsTr("Normal") + movraTranslator.emptyString, qsTr("Charge dock") + movraTranslator.emptyString]
                currentIndex: root.box.kind === "mark_charging" ? 1 : 0
                onActivated: root.box.kind = index === 1 ? "mark_charging" : "mark_ordinary"
            }
        }

        Row {
            spacing: 10
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: 60
                font.pixelSize: 14
                color: "#3b4a5c"
                text: qsTr("Name") + movraTranslator.emptyString
            }
            TextField_14 {
                id: nameField
                objectName: "locationNameField"
                width: root.width - 70
                readOnly: !root.editable
                placeholderText: qsTr("Please enter the location name(at least 2 characters)") + movraTranslator.emptyString
                rightPadding: 50
                onTextChanged: {
                    var cut = MapEditor.cutName(text, MapEditor.nameMax)
                    if (cut.cut) {
                        text = cut.text
                        root.box.tip = root.tooLongTip
                    } else {
                        root.box.tip = text.trim().length > 0 && text.trim().length < 2
                                ? qsTr("At least 2 characters ") + movraTranslator.emptyString : ""
                    }
                }
                Text {
                    visible: root.editable
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 12
                    color: "#8a96a3"
                    text: nameField.length + "/" + MapEditor.nameMax
                }
            }
        }

        Text {
            objectName: "locationTip"
            x: 70
            height: 16
            font.pixelSize: 12
            color: "#eb5757"
            textFormat: Text.PlainText
            text: root.box.tip
        }
    }

    Item {
        visible: root.box.kind === "mark_charging"
        anchors.top: top.bottom
        anchors.topMargin: 6
        anchors.bottom: parent.bottom
        width: parent.width
        Text {
            id: introLabel
            width: 60
            font.pixelSize: 14
            color: "#3b4a5c"
            text: (root.editable ? qsTr("Intro") : qsTr("Intro.")) + movraTranslator.emptyString
        }
        QQC2.TextArea {
            id: descField
            objectName: "locationDescField"
            x: 70
            width: parent.width - 70
            height: 120
            readOnly: !root.editable
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            font.pixelSize: 13
            placeholderText: qsTr("Please enter...") + movraTranslator.emptyString
            background: Rectangle { color: "#ffffff"; border.color: "#c8d0da"; radius: 4 }
        }
    }

    MediaItemList {
        id: mediaList
        visible: root.box.kind !== "mark_charging"
        anchors.top: top.bottom
        anchors.topMargin: 6
        anchors.bottom: parent.bottom
        width: parent.width
        items: root.box.mediaModel
        editable: root.editable
    }
}
