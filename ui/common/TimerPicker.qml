import QtQuick 2.12
import "Widgets.js" as Widgets

// Picks a time of day: one hour cell (00 to 23) and one minute cell (00 to 55
// in steps of 5). "OK" acts only while canSave, which the owner decides.
Rectangle {
    id: root

    property bool canSave: false
    property int selectedHour: -1
    property int selectedMinute: -1

    signal okClicked(int secs)
    signal selectedChanged(int secs)
    signal cancelClicked()

    function init() {
        hours.clear()
        minutes.clear()
        for (var h = 0; h < 24; ++h)
            hours.append({ value: h })
        for (var m = 0; m < 60; m += Widgets.minuteStep)
            minutes.append({ value: m })
        selectedHour = -1
        selectedMinute = -1
    }

    function setTime(secs) {
        var cells = Widgets.timeCells(secs)
        selectedHour = cells.hour
        selectedMinute = cells.minute
        if (secs < 0)
            canSave = false
    }

    function _select(kind, value) {
        if (kind === "hour")
            selectedHour = value
        else
            selectedMinute = value
        if (selectedHour >= 0 && selectedMinute >= 0)
            selectedChanged(Widgets.cellsSeconds(selectedHour, selectedMinute))
    }

    width: 360
    height: 330
    radius: 6
    color: "#ffffff"
    border.color: "#dde3ea"

    Component.onCompleted: init()

    ListModel { id: hours }
    ListModel { id: minutes }

    Column {
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 6

        Repeater {
            model: [
                { kind: "hour", label: QT_TR_NOOP("Hour"), cells: hours, columns: 8 },
                { kind: "minute", label: QT_TR_NOOP("Minutes"), cells: minutes, columns: 6 }
            ]
            delegate: Column {
                readonly property string kind: modelData.kind
                width: parent.width
                spacing: 6

                Text {
                    font.pixelSize: 13
                    color: "#8a97a8"
                    text: qsTr(modelData.label) + movraTranslator.emptyString
                }

                Grid {
                    columns: modelData.columns
                    spacing: 4

                    Repeater {
                        model: modelData.cells
                        delegate: Rectangle {
                            readonly property bool selected: (kind === "hour" ? root.selectedHour
                                                                              : root.selectedMinute) === model.value
                            objectName: kind + "Cell" + model.value
                            width: 38
                            height: 28
                            radius: 4
                            color: selected ? "#2f80ed" : (cellMouse.containsMouse ? "#eef4fd" : "#f5f6fa")

                            Text {
                                anchors.centerIn: parent
                                font.pixelSize: 13
                                color: parent.selected ? "#ffffff" : "#3b4a5c"
                                text: Widgets.twoDigits(model.value)
                            }

                            MouseArea {
                                id: cellMouse
                                anchors.fill: parent
                                hoverEnabled: true
                                onClicked: root._select(kind, model.value)
                            }
                        }
                    }
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        spacing: 12

        BoxButton {
            objectName: "pickerOkButton"
            width: 80
            enabled: root.canSave
            disabledOpacity: 0.5
            text: qsTr("OK") + movraTranslator.emptyString
            onClicked: {
                if (root.selectedHour >= 0 && root.selectedMinute >= 0)
                    root.okClicked(Widgets.cellsSeconds(root.selectedHour, root.selectedMinute))
            }
        }
        BoxButton {
            objectName: "pickerCancelButton"
            width: 80
            primary: false
            text: qsTr("Cancel") + movraTranslator.emptyString
            onClicked: root.cancelClicked()
        }
    }
}
