import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import "../common"
import "../common/Widgets.js" as Widgets

// One editable advert item: text with a picture and its time, or a music or
// video file; move up, move down and delete.
Rectangle {
    id: root

    signal changed()
    signal pickPicture()
    signal previewPicture(string url)
    // "delete", "deletePhoto", "replace", "top" or "bottom".
    signal menuChosen(string action)

    readonly property bool _imageText: model.type === movraConstant.display_type_imagetxt

    height: _imageText ? 150 : 48
    radius: 4
    border.color: "#e3e8ef"

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: 6
        IconButton {
            visible: index > 0
            rotation: 180
            source: "../images/icon_arrow_down.png"
            onClicked: { root.ListView.view.model.move(index, index - 1, 1); root.changed() }
        }
        IconButton {
            visible: index < root.ListView.view.count - 1
            source: "../images/icon_arrow_down.png"
            onClicked: { root.ListView.view.model.move(index, index + 1, 1); root.changed() }
        }
        IconButton {
            id: menuButton
            objectName: "adItemMenu" + index
            source: "../images/icon_arrow_down.png"
            onClicked: {
                menuChoices.clear()
                var k = movraConstant
                var entries = [["delete", qsTr("Delete")]]
                if (root._imageText && model.fileUrl !== "")
                    entries.push(["deletePhoto", qsTr("Delete the photo")])
                entries.push(["replace", model.type === k.display_type_imagetxt ? qsTr("Replace the photo")
                              : model.type === k.display_type_video ? qsTr("Replace the video ") : qsTr("Change an audio")])
                entries.push(["top", qsTr("Top")], ["bottom", qsTr("Bottom ")])
                entries.forEach(function (e) {
                    menuChoices.append({ id: e[0], name: e[1] + movraTranslator.emptyString, checked: 0 })
                })
                menu.open()
            }
            PopupList {
                id: menu
                objectName: "adItemMenuList"
                x: menuButton.width - width
                y: menuButton.height
                listModel: menuChoices
                onItemClicked: {
                    close()
                    root.menuChosen(model.id)
                }
            }
        }
    }

    ListModel { id: menuChoices }

    Text {
        visible: !root._imageText
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 120
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: "#3b4a5c"
        text: (model.type === movraConstant.display_type_mp3 ? qsTr("audio") : qsTr("Video")) + movraTranslator.emptyString
              + "  " + movraApp.fileName(model.fileUrl)
    }

    Row {
        visible: root._imageText
        x: 12
        y: 10
        spacing: 12
        QQC2.TextArea {
            objectName: "adItemText" + index
            width: 300
            height: 100
            wrapMode: TextEdit.Wrap
            font.pixelSize: 14
            placeholderText: qsTr("0-200 characters") + movraTranslator.emptyString
            text: model.tts
            background: Rectangle { border.color: "#c8d0da"; radius: 4 }
            onTextChanged: {
                if (text.length > 200)
                    text = text.substring(0, 200)
                if (text !== model.tts)
                    model.tts = text
            }
        }
        Rectangle {
            width: 100
            height: 100
            radius: 4
            color: "#f5f6fa"
            border.color: "#c8d0da"
            Image {
                id: picture
                anchors.fill: parent
                anchors.margins: 2
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                sourceSize: Qt.size(width, height)
                source: root._imageText ? Widgets.outsidePicture(model.fileUrl) : ""
                onStatusChanged: {
                    if (status === Image.Error)
                        model.imageValid = false
                    else if (status === Image.Ready)
                        model.imageValid = true
                }
            }
            Text {
                anchors.centerIn: parent
                visible: model.fileUrl === "" || picture.status === Image.Error
                width: parent.width - 8
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: model.fileUrl === "" ? "#8a97a8" : "#eb5757"
                text: (model.fileUrl === "" ? "+" : qsTr("Wrong picture data")) + movraTranslator.emptyString
            }
            // An empty tile chooses a picture; a loaded one is shown large.
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (model.fileUrl === "")
                        root.pickPicture()
                    else if (picture.status === Image.Ready)
                        root.previewPicture(model.fileUrl)
                }
            }
            IconButton {
                visible: model.fileUrl !== ""
                anchors.right: parent.right
                anchors.top: parent.top
                source: "../images/icon_clear.png"
                onClicked: { model.fileUrl = ""; model.imageValid = true; root.changed() }
            }
        }
        Column {
            spacing: 6
            Row {
                spacing: 6
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 14
                    color: "#8a97a8"
                    text: qsTr("Pic Delay") + movraTranslator.emptyString
                }
                TextField_14 {
                    objectName: "adItemDelay" + index
                    width: 70
                    placeholderText: qsTr("Enter") + movraTranslator.emptyString
                    validator: IntValidator { bottom: 0; top: 3600 }
                    text: model.imageTime >= 0 ? String(model.imageTime) : ""
                    onTextChanged: {
                        var value = text === "" ? -1 : parseInt(text, 10)
                        if (value !== model.imageTime) {
                            model.imageTime = value
                            root.changed()
                        }
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 14
                    color: "#8a97a8"
                    text: "S"
                }
            }
            Text {
                width: 160
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: "#8a97a8"
                text: qsTr("the display time after the end of voice message") + movraTranslator.emptyString
            }
        }
    }
}
