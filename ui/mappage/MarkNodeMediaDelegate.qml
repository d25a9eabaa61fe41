import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import "../common"
import "../common/Widgets.js" as Widgets
import "MapEditor.js" as MapEditor

// One media item of a location or tour point: text and picture, or a video
// or music file; editable while its list is.
Rectangle {
    id: root

    property var list
    readonly property bool pictured: model.type === "type_tts_image" || model.type === MapEditor.typeImageText
    readonly property bool music: model.type === MapEditor.typeMusic
    readonly property bool last: index === list.items.count - 1

    objectName: "mediaItem_" + index
    height: pictured ? 170 : 56
    radius: 4
    color: "#f5f7fa"

    function onSave() {
        model.image_time = MapEditor.pictureTime(timeField.text)
    }

    function setDefaultFocus() {
        if (pictured)
            textArea.forceActiveFocus()
    }

    // Text and picture.
    Item {
        visible: root.pictured
        anchors.fill: parent
        anchors.margins: 8
        // Room for the move buttons above the picture.
        anchors.topMargin: root.list.editable ? 26 : 8
        QQC2.TextArea {
            id: textArea
            objectName: "mediaText"
            width: parent.width - 130
            height: parent.height - 34
            readOnly: !root.list.editable
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            font.pixelSize: 13
            placeholderText: (root.list.tour ? qsTr("Please enter...") : qsTr("Please enter")) + movraTranslator.emptyString
            text: model.tts
            onTextChanged: if (text !== model.tts) model.tts = text
            background: Rectangle { color: "#ffffff"; border.color: "#dde3ea"; radius: 3 }
        }
        Rectangle {
            objectName: "pictureTile"
            anchors.right: parent.right
            width: 110
            height: parent.height - 34
            color: "#ffffff"
            border.color: "#dde3ea"
            Image {
                id: picture
                objectName: "picture"
                anchors.fill: parent
                anchors.margins: 2
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                sourceSize: Qt.size(width, height)
                source: Widgets.outsidePicture(model.image_url)
            }
            // A broken picture, or one too large to decode, shows a notice.
            Text {
                objectName: "pictureNotice"
                anchors.centerIn: parent
                visible: picture.status === Image.Error
                font.pixelSize: 12
                color: "#eb5757"
                text: qsTr("Wrong picture data") + movraTranslator.emptyString
            }
            Text {
                anchors.centerIn: parent
                visible: model.image_url === ""
                font.pixelSize: 24
                color: "#c8d0da"
                text: "+"
            }
            MouseArea {
                anchors.fill: parent
                enabled: root.list.editable && model.image_url === ""
                onClicked: root.list.choose("picture", index)
            }
        }
        Row {
            anchors.bottom: parent.bottom
            spacing: 6
            Text {
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 12
                color: "#3b4a5c"
                text: root.list.editable ? qsTr("Photo Delay(0-60S)") + movraTranslator.emptyString
                                         : (qsTr("Pic. Delay:%1 S") + movraTranslator.emptyString).arg(model.image_time)
            }
            TextField_14 {
                id: timeField
                objectName: "pictureTime"
                visible: root.list.editable
                width: 60
                height: 26
                validator: IntValidator { bottom: 0; top: 60 }
                text: model.image_time > 0 ? String(model.image_time) : ""
                onTextChanged: root.onSave()
            }
        }
    }

    // Video or music.
    Row {
        visible: !root.pictured
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Text {
            font.pixelSize: 13
            font.bold: true
            color: "#2f80ed"
            text: (root.music ? qsTr("Audio") : qsTr("Video")) + movraTranslator.emptyString
        }
        Text {
            objectName: "mediaFileName"
            width: root.width - 200
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: "#1f2d3d"
            text: model.media_url !== "" ? movraApp.fileName(model.media_url) : ""
        }
    }

    // Move up, move down and the item menu.
    Row {
        visible: root.list.editable
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: root.pictured ? 6 : 14
        spacing: 2
        z: 2
        Repeater {
            model: [{ name: "itemUp", text: "\u2191", action: "ACTION_TOUR_DESC_UP" },
                    { name: "itemDown", text: "\u2193", action: "ACTION_TOUR_DESC_DOWN" }]
            Text {
                objectName: modelData.name
                font.pixelSize: 15
                color: "#3b4a5c"
                opacity: (modelData.name === "itemUp" && index === 0) || (modelData.name === "itemDown" && root.last) ? 0.3 : 1
                text: modelData.text
                MouseArea { anchors.fill: parent; onClicked: root.list.sendAction(modelData.action, root.index) }
            }
        }
        Text {
            objectName: "itemMenuButton"
            font.pixelSize: 15
            color: "#3b4a5c"
            text: "\u22ef"
            MouseArea { anchors.fill: parent; onClicked: itemMenu.popup() }
        }
    }

    QQC2.Menu {
        id: itemMenu
        QQC2.MenuItem {
            text: (root.list.tour ? qsTr("Delete all") : qsTr("Delete")) + movraTranslator.emptyString
            onTriggered: root.list.sendAction("ACTION_TOUR_DESC_DELETE", index)
        }
        QQC2.MenuItem {
            visible: root.pictured
            height: visible ? implicitHeight : 0
            text: qsTr("Delete the photo") + movraTranslator.emptyString
            onTriggered: model.image_url = ""
        }
        QQC2.MenuItem {
            text: (root.pictured ? qsTr("Replace the photo") : qsTr("Replace the video ")) + movraTranslator.emptyString
            onTriggered: root.list.choose(root.pictured ? "picture" : root.music ? "audio" : "video", index)
        }
        QQC2.MenuItem {
            text: qsTr("Top") + movraTranslator.emptyString
            onTriggered: root.list.sendAction("ACTION_TOUR_DESC_TOP", index)
        }
        QQC2.MenuItem {
            text: (root.list.tour ? qsTr("Bottom ") : qsTr("Bottom")) + movraTranslator.emptyString
            onTriggered: root.list.sendAction("ACTION_TOUR_DESC_BOTTOM", index)
        }
    }
}
