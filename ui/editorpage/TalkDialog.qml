import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import "../common"
import "../common/movra.js" as Movra
import "EditorPage.js" as EditorPage

// A quick-chat text's title and content; "Save" hands them on with their
// line breaks removed, after the empty checks.
ModalLayer {
    id: root

    property string talkTitle
    property string talkContent

    signal saved(string title, string content)

    container.width: 560
    container.height: 420
    onCloseClicked: visible = false

    bodyComponent: Component {
        Item {
            id: body
            property string message

            Component.onCompleted: {
                titleField.text = root.talkTitle
                contentArea.text = root.talkContent
            }

            Column {
                x: 24
                y: 10
                width: parent.width - 48
                spacing: 10

                Text { text: qsTr("Title") + movraTranslator.emptyString; font.pixelSize: 14; color: "#5c6b7e" }
                TextField_14 {
                    id: titleField
                    objectName: "talkTitleField"
                    width: parent.width
                    placeholderText: qsTr("Please enter ...") + movraTranslator.emptyString
                    onTextChanged: {
                        var cut = EditorPage.cut(text, EditorPage.titleLimit)
                        if (cut.over) {
                            text = cut.text
                            body.message = qsTr("No more than 10 characters") + movraTranslator.emptyString
                        }
                    }
                    Text {
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 12
                        color: "#8592a3"
                        text: titleField.text.length + "/10"
                    }
                }
                Text { text: qsTr("Content") + movraTranslator.emptyString; font.pixelSize: 14; color: "#5c6b7e" }
                QQC2.TextArea {
                    id: contentArea
                    objectName: "talkContentArea"
                    width: parent.width
                    height: 150
                    wrapMode: TextEdit.Wrap
                    selectByMouse: true
                    font.pixelSize: 14
                    placeholderText: qsTr("Please enter ...") + movraTranslator.emptyString
                    background: Rectangle { radius: 4; color: "#ffffff"; border.color: "#c8d0da" }
                }
                Text {
                    objectName: "talkMessage"
                    font.pixelSize: 13
                    color: "#eb5757"
                    text: body.message
                }
                Row {
                    spacing: 16
                    BoxButton {
                        objectName: "saveTalk"
                        text: qsTr("Save") + movraTranslator.emptyString
                        onClicked: {
                            if (titleField.text === "") {
                                body.message = qsTr("The title can't be empty") + movraTranslator.emptyString
                            } else if (contentArea.text === "") {
                                body.message = qsTr("The content can't be empty ") + movraTranslator.emptyString
                            } else {
                                root.saved(Movra.replaceLineBreak(titleField.text),
                                           Movra.replaceLineBreak(contentArea.text))
                                root.visible = false
                            }
                        }
                    }
                    BoxButton {
                        objectName: "cancelTalk"
                        primary: false
                        text: qsTr("Cancel") + movraTranslator.emptyString
                        onClicked: root.visible = false
                    }
                }
            }
        }
    }
}
