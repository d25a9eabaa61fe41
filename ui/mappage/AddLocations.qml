import QtQuick 2.12
import "../common"

// "Choose a return location": at most one normal location is ticked.
ModalLayer {
    id: root

    property ListModel choices: ListModel {}
    property var routine: null

    signal onSaveClicked(var names)

    title: qsTr("Choose a return location") + movraTranslator.emptyString
    container.width: 420
    container.height: 460
    onCloseClicked: visible = false
    onOnSaveClicked: setRoutineReturnMark(names.length > 0 ? names[0] : "", routine)

    function clear() {
        choices.clear()
    }

    function appendLocation(id, markName, ticked) {
        choices.append({ markID: id, markName: markName, ticked: ticked })
    }

    function openForReturn(routineItem) {
        routine = routineItem
        clear()
        for (var i = 0; i < gOrdLocModel.count; ++i) {
            var record = gOrdLocModel.get(i)
            appendLocation(record.markID, record.markName, record.markName === routineItem.returnMark)
        }
        visible = true
    }

    function setTicked(index, ticked) {
        for (var i = 0; i < choices.count; ++i)
            choices.setProperty(i, "ticked", i === index && ticked)
    }

    function save() {
        var names = []
        for (var i = 0; i < choices.count; ++i) {
            if (choices.get(i).ticked)
                names.push(choices.get(i).markName)
        }
        visible = false
        onSaveClicked(names)
    }

    bodyComponent: Component {
        Item {
            ListView {
                anchors.top: parent.top
                anchors.topMargin: 8
                anchors.bottom: buttons.top
                anchors.bottomMargin: 8
                x: 20
                width: parent.width - 40
                clip: true
                model: root.choices
                delegate: MovraCheckBox {
                    objectName: "returnChoice_" + model.markName
                    height: 32
                    title: model.markName
                    checkStatus: model.ticked
                    onOnBtnClicked: root.setTicked(index, checkStatus)
                }
            }
            Row {
                id: buttons
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                spacing: 20
                BoxButton {
                    objectName: "returnSave"
                    text: qsTr("Save") + movraTranslator.emptyString
                    onClicked: root.save()
                }
                BoxButton {
                    primary: false
                    text: qsTr("Cancel") + movraTranslator.emptyString
                    onClicked: root.visible = false
                }
            }
        }
    }
}
