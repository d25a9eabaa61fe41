import QtQuick 2.12
import "../common"
import "TypicalSettingFunc.js" as Func

// How long a robot must be free before it greets, 1 to 600 seconds.
ModalLayer {
    id: root
    objectName: "greetTimePage"

    function _close() {
        greetTimeLoader.source = ""
    }

    visible: true
    title: qsTr("Time Settings") + movraTranslator.emptyString
    onCloseClicked: _close()
    container.width: 520
    container.height: 200

    bodyComponent: Component {
        Item {
            readonly property int value: parseInt(field.text, 10)
            readonly property bool acceptable: value >= 1 && value <= 600

            Row {
                x: 20
                y: 20
                spacing: 10
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 14
                    color: "#3b4a5c"
                    text: qsTr("Robot is avaliable") + movraTranslator.emptyString
                }
                TextField_14 {
                    id: field
                    objectName: "greetFreeTimeField"
                    width: 80
                    placeholderText: "1-600"
                    validator: IntValidator { bottom: 0 }
                    text: String(Func.greetFreeTime() || "")
                    onTextChanged: {
                        if (parseInt(text, 10) > 600)
                            text = text.substring(0, text.length - 1)
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 14
                    color: "#3b4a5c"
                    text: qsTr("seconds then enter the greeting mode") + movraTranslator.emptyString
                }
            }
            Text {
                objectName: "greetTimeTip"
                x: 20
                y: 64
                visible: field.text !== "" && !parent.acceptable || field.text === "0"
                font.pixelSize: 13
                color: "#eb5757"
                text: qsTr("Please range in 1-600s") + movraTranslator.emptyString
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                spacing: 20
                BoxButton {
                    objectName: "greetTimeSave"
                    text: qsTr("Save") + movraTranslator.emptyString
                    onClicked: {
                        if (!parent.parent.acceptable)
                            return
                        if (Func.saveGreetFreeTime(parent.parent.value))
                            root._close()
                    }
                }
                BoxButton {
                    primary: false
                    text: qsTr("Cancel") + movraTranslator.emptyString
                    onClicked: root._close()
                }
            }
        }
    }
}
