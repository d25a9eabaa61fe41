import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import "../common"
import "EditorPage.js" as EditorPage

// The quick-chat texts: a table of talkList with edit, delete and top, and
// "New". Every change goes through the worker and ends with the user's
// file written again.
Rectangle {
    id: root
    objectName: "talkPage"

    readonly property int rowHeight: 44

    function post(message) {
        message.list = EditorPage.talkEntries(mainWindow.talkList)
        worker.sendMessage(message)
    }

    function writeUserTalks() {
        yoxTalk.writeTalkJson("user", EditorPage.createTalkJson(EditorPage.getTalkList("user", mainWindow.talkList)))
    }

    color: "#ffffff"
    clip: true

    WorkerScript {
        id: worker
        source: "EditorWorker.js"
        onMessage: {
            if (["ACTION_TOP_TALK", "ACTION_ADD_TALK", "ACTION_REMOVE_TALK", "ACTION_EDIT_TALK"]
                    .indexOf(messageObject.reply) < 0)
                return
            EditorPage.applyTalks(mainWindow.talkList, messageObject.list)
            root.writeUserTalks()
        }
    }

    Row {
        id: topBar
        x: 20
        y: 16
        spacing: 16
        BoxButton {
            objectName: "newTalk"
            text: qsTr("New") + movraTranslator.emptyString
            onClicked: addTalk.visible = true
        }
        Text {
            objectName: "talkCount"
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 14
            color: "#5c6b7e"
            text: qsTr("%1 in total").arg(mainWindow.talkList.count) + movraTranslator.emptyString
        }
    }

    // Column widths: number, title, content, operations.
    readonly property var _columns: [70, 200, width - 40 - 70 - 200 - 220, 220]

    Row {
        id: header
        anchors.top: topBar.bottom
        anchors.topMargin: 16
        x: 20
        height: root.rowHeight
        Repeater {
            model: [QT_TR_NOOP("NO."), QT_TR_NOOP("Title"), QT_TR_NOOP("Content"), QT_TR_NOOP("Operation")]
            delegate: Rectangle {
                width: root._columns[index]
                height: header.height
                color: "#f0f3f7"
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    font.pixelSize: 14
                    font.bold: true
                    color: "#1f2d3d"
                    text: qsTr(modelData) + movraTranslator.emptyString
                }
            }
        }
    }

    // Empty rows fill the rest of the table.
    Column {
        anchors.top: header.bottom
        x: 20
        Repeater {
            model: Math.max(0, Math.ceil((root.height - header.y - header.height) / root.rowHeight))
            delegate: Rectangle {
                width: root.width - 40
                height: root.rowHeight
                color: index % 2 ? "#fafbfc" : "#ffffff"
            }
        }
    }

    ListView {
        id: table
        objectName: "talkTable"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        x: 20
        width: root.width - 40
        clip: true
        model: mainWindow.talkList
        delegate: Rectangle {
            id: talkRow
            objectName: "talkRow"
            width: table.width
            height: root.rowHeight
            color: index % 2 ? "#fafbfc" : "#ffffff"

            Row {
                anchors.fill: parent
                Text {
                    width: root._columns[0]
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 12
                    font.pixelSize: 14
                    text: model.idx
                }
                Text {
                    objectName: "talkTitle"
                    width: root._columns[1]
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 12
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    text: model.title
                }
                Text {
                    id: contentText
                    objectName: "talkContent"
                    width: root._columns[2]
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 12
                    rightPadding: 12
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    text: model.content
                    MouseArea {
                        id: contentHover
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                    }
                    QQC2.ToolTip.visible: contentHover.containsMouse && contentText.truncated
                    QQC2.ToolTip.text: model.content
                }
                Row {
                    width: root._columns[3]
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 12
                    spacing: 16
                    Repeater {
                        model: [
                            { name: "editTalk", text: QT_TR_NOOP("Edit") },
                            { name: "deleteTalk", text: QT_TR_NOOP("Delete") },
                            { name: "topTalk", text: QT_TR_NOOP("Top") }
                        ]
                        delegate: Text {
                            objectName: modelData.name
                            font.pixelSize: 14
                            color: "#2f80ed"
                            text: qsTr(modelData.text) + movraTranslator.emptyString
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: root._operate(modelData.name, talkRow.entry)
                            }
                        }
                    }
                }
            }
            readonly property var entry: ({ idx: model.idx, type: model.type, title: model.title,
                                            content: model.content })
        }
    }

    function _operate(name, entry) {
        if (name === "editTalk") {
            editTalk.talkIdx = entry.idx
            editTalk.type = entry.type
            editTalk.talkTitle = entry.title
            editTalk.talkContent = entry.content
            editTalk.visible = true
        } else if (name === "deleteTalk") {
            deleteConfirm.userData = entry.idx
            deleteConfirm.visible = true
        } else {
            post({ action: "ACTION_TOP_TALK", idx: entry.idx, type: entry.type, title: entry.title,
                   content: entry.content })
        }
    }

    AddOneTalk {
        id: addTalk
        onSaved: root.post({ action: "ACTION_ADD_TALK", type: "user", title: title, content: content })
    }

    EditOneTalk {
        id: editTalk
        onSaved: root.post({ action: "ACTION_EDIT_TALK", idx: talkIdx, type: type, title: title, content: content })
    }

    WarnBox {
        id: deleteConfirm
        objectName: "deleteTalkConfirm"
        warnTitle: qsTr("Notice") + movraTranslator.emptyString
        warnContent: qsTr("Delete this quick chat?") + movraTranslator.emptyString
        onOk: root.post({ action: "ACTION_REMOVE_TALK", idx: userData })
    }
}
