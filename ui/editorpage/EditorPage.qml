import QtQuick 2.12
import "../common"

// The user's quick-chat texts and emotions, edited on the root window's
// lists so that the control pages see every change at once.
Item {
    id: root
    objectName: "editorPage"

    // "talkItem" or "emotionItem"
    property string currentSelectedItem: "talkItem"

    Rectangle {
        id: leftBar
        width: 180
        height: parent.height
        color: "#ffffff"

        Column {
            y: 20
            width: parent.width
            Repeater {
                model: [{ item: "talkItem", name: "talkTab", text: QT_TR_NOOP("Quick Chat ") },
                        { item: "emotionItem", name: "emotionTab", text: QT_TR_NOOP("Emotions") }]
                delegate: Rectangle {
                    objectName: modelData.name
                    width: leftBar.width
                    height: 48
                    color: root.currentSelectedItem === modelData.item ? "#e3eefc" : "#ffffff"
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 24
                        font.pixelSize: 15
                        color: "#1f2d3d"
                        text: qsTr(modelData.text) + movraTranslator.emptyString
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.currentSelectedItem = modelData.item
                    }
                }
            }
        }
    }

    Loader {
        id: content
        objectName: "editorContent"
        anchors.left: leftBar.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        source: root.currentSelectedItem === "talkItem" ? "TalkPage.qml" : "EmotionPage.qml"
    }
}
