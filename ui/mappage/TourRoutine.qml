import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import "../common"

// One roadmap of the Roadmap tab: its name, its points in order with their
// moves and menu, the return location and "Add a location".
Rectangle {
    id: root

    readonly property var routine: routineListModel.get(index)
    readonly property var points: model.routineModel
    // A removed roadmap's delegate outlives its roles for a moment.
    readonly property int pointCount: points ? points.count : 0
    readonly property bool expanded: model.expand === true

    objectName: "tourRoutine_" + model.routineName
    height: column.height
    color: "#ffffff"
    border.color: gCurTourModelSelected === routine ? "#2f80ed" : "#e4e9ef"

    function _tr(text) {
        return text + movraTranslator.emptyString
    }

    function toggle() {
        routineListModel.setProperty(index, "expand", !model.expand)
    }

    function chooseReturn() {
        addLocations.openForReturn(routine)
    }

    Component.onCompleted: {
        gCurTourModelSelected = routine
        updateAllTourTips()
    }

    // A press anywhere in the roadmap makes it current first.
    MouseArea {
        anchors.fill: parent
        onPressed: {
            selectRoutine(model.routineName)
            mouse.accepted = false
        }
    }

    Column {
        id: column
        width: parent.width

        Rectangle {
            objectName: "routineHeader"
            width: parent.width
            height: 40
            color: "#f5f7fa"
            Text {
                x: 12
                width: parent.width - 60
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.pixelSize: 14
                font.bold: true
                color: "#1f2d3d"
                text: model.routineName
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onPressed: selectRoutine(model.routineName)
                onDoubleClicked: root.toggle()
                onClicked: if (mouse.button === Qt.RightButton) headerMenu.popup()
            }
            Text {
                objectName: "routineArrow"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 14
                color: "#3b4a5c"
                text: model.expand ? "\u25b2" : "\u25bc"
                MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: root.toggle() }
            }
            QQC2.Menu {
                id: headerMenu
                QQC2.MenuItem {
                    text: root._tr(qsTr("Rename"))
                    onTriggered: renameRoutineBox.openFor(model.routineName)
                }
                QQC2.MenuItem {
                    text: root._tr(qsTr("Delete the roadmap"))
                    onTriggered: {
                        var name = model.routineName
                        askWarning(root._tr(qsTr("Delete the roadmap")),
                                   root._tr(qsTr("Are you sure you want to delete %1?")).arg(name),
                                   function () { onDeleteRoutine(name) })
                    }
                }
            }
        }

        Repeater {
            model: root.expanded ? root.points : null
            TourPointRow {
                width: column.width
                routineItem: root.routine
                count: root.pointCount
            }
        }

        Row {
            visible: root.expanded && root.pointCount > 0
            x: 12
            height: visible ? 30 : 0
            spacing: 6
            Text {
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 13
                color: "#3b4a5c"
                text: root._tr(qsTr("Return:"))
            }
            Text {
                objectName: "routineReturn"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: "#2f80ed"
                text: model.returnMark !== "" ? model.returnMark : root._tr(qsTr("Choose"))
                MouseArea { anchors.fill: parent; onClicked: root.chooseReturn() }
            }
        }

        Text {
            objectName: "routineAddLocation"
            visible: root.expanded
            x: 12
            height: visible ? 30 : 0
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 13
            color: "#2f80ed"
            text: "+ " + root._tr(qsTr("Add a location"))
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    selectRoutine(model.routineName)
                    addRoutePoint.openFor("")
                }
            }
        }
    }
}
