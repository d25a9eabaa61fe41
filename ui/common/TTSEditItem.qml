import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import "Widgets.js" as Widgets
import "movra.js" as Movra

// The talk row of the control pages: a face, a text and a movement, sent to
// the robot ("Send") or kept as a quick talk ("Save"). While unselected it is
// dimmed and inert; a click selects it.
Item {
    id: root

    property string currentFaceName
    property string currentActionName

    signal onItemClicked()
    signal playTalk(int led, string txt, int txt_dely_time, string face, var actions)

    function setState(newState) { state = newState }

    function setLineEditFocus(focusWord) {
        ttsField.focus = focusWord === "focus"
        if (focusWord === "focus")
            ttsField.forceActiveFocus()
    }

    function setTalkData(face, action, tts) {
        currentFaceName = face
        currentActionName = action
        ttsField.text = tts
    }

    function _canAct() {
        return Widgets.canPlayTalk(ttsField.text, currentFaceName, currentActionName)
    }

    function _send() {
        if (!_canAct())
            return
        playTalk(0, Movra.filterText(ttsField.text), 0, currentFaceName, [currentActionName])
    }

    function _save() {
        if (!_canAct())
            return
        Movra.addQuickTalk(currentFaceName, currentActionName, Movra.filterText(ttsField.text))
    }

    state: "unselected"
    states: [
        State { name: "selected"; PropertyChanges { target: root; opacity: 1.0 } },
        State { name: "unselected"; PropertyChanges { target: root; opacity: 0.3 } }
    ]

    width: 760
    height: 140

    Keys.onReleased: {
        if (state === "selected" && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
            _send()
            event.accepted = true
        }
    }

    Row {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 16

        // Faces
        Column {
            width: (parent.width - parent.spacing) / 2
            spacing: 8

            Text {
                font.pixelSize: 14
                color: "#3b4a5c"
                text: qsTr("Face") + movraTranslator.emptyString
            }

            ListView {
                id: faceView
                objectName: "faceView"
                width: parent.width
                height: 44
                orientation: ListView.Horizontal
                spacing: 6
                clip: true
                model: mainWindow.faceList
                boundsBehavior: Flickable.StopAtBounds
                QQC2.ScrollBar.horizontal: ScrollBar {}

                delegate: Item {
                    objectName: "face_" + model.name
                    width: 36
                    height: 36

                    Image {
                        anchors.centerIn: parent
                        width: 32
                        height: 32
                        source: "../images/" + model.icon
                    }

                    Image {
                        objectName: "faceMark"
                        visible: root.currentFaceName === model.name
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        width: 12
                        height: 12
                        source: "../images/icon_selected_mark.png"
                    }

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: {
                            faceTip.tipText = model.title
                            faceTip.parent = parent
                            faceTip.x = (parent.width - faceTip.width) / 2
                            faceTip.y = -faceTip.height - 2
                            faceTip.open()
                        }
                        onExited: faceTip.close()
                        onClicked: root.currentFaceName = root.currentFaceName === model.name ? "" : model.name
                    }
                }
            }
        }

        // Text and movements
        Column {
            width: (parent.width - parent.spacing) / 2
            spacing: 8

            Text {
                font.pixelSize: 14
                color: "#3b4a5c"
                text: qsTr("Tts") + movraTranslator.emptyString
            }

            Row {
                spacing: 8
                width: parent.width

                TextField_14 {
                    id: ttsField
                    objectName: "ttsField"
                    width: parent.width - sendButton.width - saveButton.width - 2 * parent.spacing
                    placeholderText: qsTr("Please input") + movraTranslator.emptyString
                }
                BoxButton {
                    id: sendButton
                    objectName: "sendButton"
                    width: 64
                    text: qsTr("Send") + movraTranslator.emptyString
                    onClicked: root._send()
                }
                BoxButton {
                    id: saveButton
                    objectName: "saveButton"
                    width: 64
                    primary: false
                    text: qsTr("Save") + movraTranslator.emptyString
                    onClicked: root._save()
                }
            }

            Text {
                font.pixelSize: 14
                color: "#3b4a5c"
                text: qsTr("Motion") + movraTranslator.emptyString
            }

            ListView {
                objectName: "actionView"
                width: parent.width
                height: 30
                orientation: ListView.Horizontal
                spacing: 6
                clip: true
                model: mainWindow.actionList
                boundsBehavior: Flickable.StopAtBounds

                delegate: Rectangle {
                    readonly property bool selected: root.currentActionName === model.name
                    objectName: "action_" + model.name
                    width: actionLabel.implicitWidth + 20
                    height: 28
                    radius: 4
                    color: selected ? "#2f80ed" : "#f5f6fa"

                    Text {
                        id: actionLabel
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        color: parent.selected ? "#ffffff" : "#3b4a5c"
                        text: model.title
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.currentActionName = parent.selected ? "" : model.name
                    }
                }
            }
        }
    }

    MovraTip {
        id: faceTip
    }

    // While unselected the row only listens for the click that selects it.
    MouseArea {
        objectName: "selectArea"
        anchors.fill: parent
        visible: root.state !== "selected"
        onClicked: {
            root.setState("selected")
            root.setLineEditFocus("focus")
            root.onItemClicked()
        }
    }
}
