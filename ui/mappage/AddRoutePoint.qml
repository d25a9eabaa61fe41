import QtQuick 2.12
import "../common"

// "Choose a location": normal locations to append to the current roadmap, or
// the first ones of a new roadmap, which only "Add" creates.
ModalLayer {
    id: root

    // The name of the roadmap to create; "" adds to the current one.
    property string newRoutineName
    property ListModel choices: ListModel {}
    property int tickedCount: 0

    title: qsTr("Choose a location") + movraTranslator.emptyString
    container.width: 420
    container.height: 460
    onCloseClicked: visible = false

    function openFor(routineName) {
        newRoutineName = routineName
        choices.clear()
        var current = routineName === "" && gCurTourModelSelected ? gCurTourModelSelected.routineModel : null
        for (var i = 0; i < gOrdLocModel.count; ++i) {
            var name = gOrdLocModel.get(i).markName
            var taken = false
            for (var p = 0; current && p < current.count; ++p)
                taken = taken || current.get(p).markName === name
            if (!taken)
                choices.append({ markName: name, ticked: false })
        }
        tickedCount = 0
        unselectMarkers()
        visible = true
    }

    function setTicked(index, ticked) {
        choices.setProperty(index, "ticked", ticked)
        var n = 0
        for (var i = 0; i < choices.count; ++i)
            n += choices.get(i).ticked ? 1 : 0
        tickedCount = n
    }

    function add() {
        var names = []
        for (var i = 0; i < choices.count; ++i) {
            if (choices.get(i).ticked)
                names.push(choices.get(i).markName)
        }
        if (names.length === 0)
            return
        if (newRoutineName !== "")
            createRoutine(newRoutineName, names)
        else
            appendTourNodes(names)
        visible = false
    }

    bodyComponent: Component {
        Item {
            Text {
                objectName: "noAvailableLocations"
                visible: root.choices.count === 0
                anchors.centerIn: parent
                font.pixelSize: 14
                color: "#8a96a3"
                text: qsTr("No available locations ") + movraTranslator.emptyString
            }
            ListView {
                id: list
                anchors.top: parent.top
                anchors.topMargin: 8
                anchors.bottom: buttons.top
                anchors.bottomMargin: 8
                x: 20
                width: parent.width - 40
                clip: true
                model: root.choices
                delegate: MovraCheckBox {
                    objectName: "routePointChoice_" + model.markName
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
                    objectName: "routePointAdd"
                    enabled: root.tickedCount > 0
                    text: qsTr("Add") + movraTranslator.emptyString
                    onClicked: root.add()
                }
                BoxButton {
                    objectName: "routePointCancel"
                    primary: false
                    text: qsTr("Cancel") + movraTranslator.emptyString
                    onClicked: root.visible = false
                }
            }
        }
    }
}
