import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import "../common"
import "EditorPage.js" as EditorPage

// An emotion's title, movements, face, speech delay and text. Movement and
// face picks pass through the dialog's own worker before they are shown.
ModalLayer {
    id: root

    // The emotion edited; null for a new one.
    property var emotionModel: null
    property string titleLabel: qsTr("Title") + movraTranslator.emptyString
    property string titlePlaceholder: qsTr("Please enter...") + movraTranslator.emptyString
    property string titleRefusal: qsTr("Please enter the title") + movraTranslator.emptyString
    property var face: null

    // emotion: the dialog's emotion, its id kept when it edits one.
    signal saved(var emotion)

    container.width: 680
    container.height: 600
    onCloseClicked: visible = false

    onVisibleChanged: {
        if (!visible)
            return
        moves.clear()
        face = null
        if (!emotionModel)
            return
        for (var i = 0; emotionModel.action && i < emotionModel.action.count; ++i) {
            var m = emotionModel.action.get(i)
            moves.append({ id: movraApp.createUuid(), title: m.title, name: m.name, desc: m.desc })
        }
        if (emotionModel.face_title !== "")
            face = { title: emotionModel.face_title, icon: emotionModel.face_icon, name: emotionModel.face_name }
    }

    ListModel { id: moves }

    WorkerScript {
        id: worker
        source: "EditorWorker.js"
        onMessage: {
            var reply = messageObject.reply
            if (reply === "ACTION_ADD_ACTION") {
                if (moves.count >= EditorPage.maxMoves)
                    return
                var m = messageObject.model
                moves.append({ id: m.id, title: m.title, name: m.name, desc: m.desc })
            } else if (reply === "ACTION_REMOVE_ACTION") {
                for (var i = 0; i < moves.count; ++i) {
                    if (moves.get(i).id === messageObject.id) {
                        moves.remove(i)
                        break
                    }
                }
            } else if (reply === "ACTION_ADD_FACE") {
                root.face = messageObject.model
            }
        }
    }

    ActionBox { id: actionBox; worker: worker }
    FaceBox { id: faceBox; worker: worker }

    bodyComponent: Component {
        Item {
            id: body
            property string tip

            Component.onCompleted: {
                if (root.emotionModel) {
                    titleField.text = root.emotionModel.title
                    delayField.text = String(root.emotionModel.delay)
                    textArea.text = root.emotionModel.text
                } else {
                    delayField.text = "0"
                }
                tip = ""
            }

            function save() {
                var refusal = EditorPage.emotionRefusal(titleField.text, moves.count, root.face !== null, textArea.text)
                if (refusal === "title") {
                    tip = root.titleRefusal
                    return
                }
                if (refusal === "empty") {
                    tip = qsTr("Please choose the moves ,emoji or enter the voice text") + movraTranslator.emptyString
                    return
                }
                var list = []
                for (var i = 0; i < moves.count; ++i)
                    list.push(moves.get(i))
                root.saved(EditorPage.emotionOf(root.emotionModel ? root.emotionModel.id : movraApp.createUuid(),
                                                titleField.text, list, root.face, delayField.text, textArea.text))
                root.visible = false
            }

            Grid {
                x: 24
                y: 6
                columns: 2
                columnSpacing: 16
                rowSpacing: 12
                verticalItemAlignment: Grid.AlignVCenter

                Text { text: root.titleLabel; font.pixelSize: 14; color: "#5c6b7e" }
                TextField_14 {
                    id: titleField
                    objectName: "emotionTitleField"
                    width: 440
                    placeholderText: root.titlePlaceholder
                    onTextChanged: {
                        var cut = EditorPage.cut(text, EditorPage.titleLimit)
                        if (cut.over) {
                            text = cut.text
                            body.tip = qsTr("No more than 10 characters") + movraTranslator.emptyString
                        }
                    }
                }

                Text { text: qsTr("Moves") + movraTranslator.emptyString; font.pixelSize: 14; color: "#5c6b7e" }
                Flow {
                    width: 440
                    spacing: 6
                    Repeater {
                        model: moves
                        delegate: Rectangle {
                            objectName: "moveChip"
                            width: chipText.width + 34
                            height: 28
                            radius: 14
                            color: "#e3eefc"
                            Text { id: chipText; x: 10; anchors.verticalCenter: parent.verticalCenter
                                   textFormat: Text.PlainText; font.pixelSize: 13; text: model.title }
                            IconButton {
                                objectName: "removeMove"
                                anchors.right: parent.right
                                anchors.rightMargin: 4
                                anchors.verticalCenter: parent.verticalCenter
                                width: 20
                                height: 20
                                source: "../images/icon_close.png"
                                onClicked: worker.sendMessage({ action: "ACTION_REMOVE_ACTION", id: model.id })
                            }
                        }
                    }
                    BoxButton {
                        objectName: "addMove"
                        width: 60
                        height: 28
                        primary: false
                        text: "+"
                        onClicked: {
                            if (moves.count >= EditorPage.maxMoves) {
                                movraMsgBox.msgTitle = qsTr("Notice") + movraTranslator.emptyString
                                movraMsgBox.msgContent = qsTr("No more than 10 moves") + movraTranslator.emptyString
                                movraMsgBox.visible = true
                                return
                            }
                            actionBox.visible = true
                        }
                    }
                    Text {
                        objectName: "moveCounter"
                        height: 28
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 12
                        color: "#8592a3"
                        text: moves.count + "/10"
                    }
                }

                Text { text: qsTr("Emoji") + movraTranslator.emptyString; font.pixelSize: 14; color: "#5c6b7e" }
                Row {
                    spacing: 8
                    BoxButton {
                        objectName: "chooseFace"
                        primary: false
                        width: 160
                        text: root.face ? root.face.title : "+"
                        onClicked: faceBox.visible = true
                    }
                    IconButton {
                        objectName: "removeFace"
                        visible: root.face !== null
                        anchors.verticalCenter: parent.verticalCenter
                        source: "../images/icon_delete.png"
                        onClicked: root.face = null
                    }
                }

                Text { text: qsTr("Speech Delay ") + movraTranslator.emptyString; font.pixelSize: 14; color: "#5c6b7e" }
                Row {
                    spacing: 8
                    TextField_14 {
                        id: delayField
                        objectName: "delayField"
                        width: 80
                        validator: RegExpValidator { regExp: /^(60|[1-5]?[0-9])?$/ }
                    }
                    Text { anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 13; color: "#8592a3"
                           text: qsTr("S (0-60S)") + movraTranslator.emptyString }
                }

                Text { text: qsTr("Speech Text") + movraTranslator.emptyString; font.pixelSize: 14; color: "#5c6b7e" }
                Column {
                    spacing: 4
                    QQC2.TextArea {
                        id: textArea
                        objectName: "speechTextArea"
                        width: 440
                        height: 90
                        wrapMode: TextEdit.Wrap
                        selectByMouse: true
                        font.pixelSize: 14
                        background: Rectangle { radius: 4; color: "#ffffff"; border.color: "#c8d0da" }
                        onTextChanged: {
                            var cut = EditorPage.cut(text, EditorPage.textLimit)
                            if (!cut.over)
                                return
                            var cursor = cursorPosition
                            text = cut.text
                            cursorPosition = Math.min(cursor, cut.text.length)
                            body.tip = qsTr("No more than 100 characters ") + movraTranslator.emptyString
                        }
                    }
                    Text { objectName: "textCounter"; font.pixelSize: 12; color: "#8592a3"
                           text: "(" + textArea.text.length + "/100)" }
                }
            }

            Column {
                x: 24
                anchors.bottom: buttons.top
                anchors.bottomMargin: 10
                spacing: 6
                Text {
                    width: body.width - 48
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: "#8592a3"
                    text: qsTr("Notice: Title cannot be empty. Moves, emoji or text cannot leave all fields empty.")
                          + movraTranslator.emptyString
                }
                Text { objectName: "emotionTip"; font.pixelSize: 13; color: "#eb5757"; text: body.tip }
            }

            Row {
                id: buttons
                x: 24
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 20
                spacing: 16
                BoxButton {
                    objectName: "saveEmotion"
                    text: qsTr("Save") + movraTranslator.emptyString
                    onClicked: body.save()
                }
                BoxButton {
                    objectName: "cancelEmotion"
                    primary: false
                    text: qsTr("Cancel") + movraTranslator.emptyString
                    onClicked: root.visible = false
                }
            }
        }
    }
}
