import QtQuick 2.12
import "../common"
import "../common/movra.js" as Movra

// The root window's quick talks, each with its face, action and text: a
// click offers one to the talk entry, the right button opens the quick-talk
// menu, a double click plays it.
ListView {
    id: root
    objectName: "chatList"

    // Labels of a quick talk's face, action and text.
    property var labels: [qsTr("Emoji ") + movraTranslator.emptyString,
                          qsTr("Action") + " " + movraTranslator.emptyString,
                          qsTr("TTS") + " " + movraTranslator.emptyString]

    signal talkChosen(string face, string action, string tts)
    signal talkPlayed(string face, string action, string tts)

    function _title(entry, name) {
        if (!name)
            return ""
        return entry ? entry.title : qsTr("invalid")
    }

    clip: true
    model: mainWindow.quickTalkListModel
    spacing: 4
    opacity: enabled ? 1.0 : 0.5
    delegate: Rectangle {
        objectName: "quickTalk" + index
        width: ListView.view.width
        height: talkColumn.height + 12
        radius: 4
        color: "#33ffffff"
        Column {
            id: talkColumn
            x: 8
            y: 6
            width: parent.width - 16
            Repeater {
                model: [
                    root.labels[0] + root._title(Movra.findFaceByName(face), face),
                    root.labels[1] + root._title(Movra.findActionByName(action), action),
                    root.labels[2] + tts
                ]
                delegate: Text {
                    width: talkColumn.width
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: "#ffffff"
                    text: modelData
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: {
                if (mouse.button === Qt.RightButton) {
                    quickTalkMenu.talkData = mainWindow.quickTalkListModel.get(index)
                    quickTalkMenu.parent = parent
                    quickTalkMenu.x = mouse.x
                    quickTalkMenu.y = mouse.y
                    quickTalkMenu.open()
                } else {
                    root.talkChosen(face, action, tts)
                }
            }
            onDoubleClicked: root.talkPlayed(face, action, tts)
        }
    }
}
