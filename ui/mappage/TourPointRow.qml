import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2

// One point of a roadmap: its number and location; a click shows the
// location, a double click edits its introduction; hovering offers the moves.
Rectangle {
    id: root

    property var routineItem
    property int count
    readonly property bool first: index === 0
    readonly property bool last: index === count - 1
    readonly property bool described: model.markDesc.count > 0

    objectName: "tourPoint_" + model.markName
    height: first || last ? 50 : 36
    color: area.containsMouse ? "#eef3f9" : "transparent"

    function _tr(text) {
        return text + movraTranslator.emptyString
    }

    function showOnMap() {
        var record = locationByName(model.markName)
        if (record)
            showLocation(record)
    }

    Text {
        visible: root.first || root.last
        x: 40
        font.pixelSize: 11
        color: "#8a96a3"
        text: root.first ? root._tr(qsTr("Start")) : root._tr(qsTr("Destination "))
    }
    Rectangle {
        objectName: "pointNumber"
        x: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        width: 20; height: 20; radius: 10
        color: root.described ? "#2f80ed" : "#ffffff"
        border.color: root.described ? "#2f80ed" : "#eb5757"
        Text {
            anchors.centerIn: parent
            font.pixelSize: 11
            color: root.described ? "#ffffff" : "#eb5757"
            text: index + 1
        }
    }
    Text {
        x: 40
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        width: parent.width - 130
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: "#1f2d3d"
        text: model.markName
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: clickTimer.restart()
        onDoubleClicked: {
            clickTimer.stop()
            openTourNodeEditor(model.markName, "mode_edit")
        }
    }

    // A single click waits for a second one.
    Timer {
        id: clickTimer
        interval: 300
        onTriggered: root.showOnMap()
    }

    Row {
        visible: area.containsMouse
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        spacing: 6
        Repeater {
            model: [{ name: "pointDown", text: "\u2193", action: "ACTION_ROUTE_DOWN" },
                    { name: "pointUp", text: "\u2191", action: "ACTION_ROUTE_UP" }]
            Text {
                objectName: modelData.name
                font.pixelSize: 14
                color: "#3b4a5c"
                opacity: (modelData.name === "pointUp" && root.first) || (modelData.name === "pointDown" && root.last) ? 0.3 : 1
                text: modelData.text
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        selectRoutine(root.routineItem.routineName)
                        sendRouteAction(modelData.action, index)
                    }
                }
            }
        }
        Text {
            objectName: "pointMenuButton"
            font.pixelSize: 14
            color: "#3b4a5c"
            text: "\u22ef"
            MouseArea { anchors.fill: parent; onClicked: pointMenu.popup() }
        }
    }

    QQC2.Menu {
        id: pointMenu
        QQC2.MenuItem {
            text: root._tr(qsTr("Remove"))
            onTriggered: sendRouteAction("ACTION_ROUTE_REMOVE", model.markName)
        }
        QQC2.MenuItem {
            text: root._tr(qsTr("Edit the location"))
            onTriggered: openTourNodeEditor(model.markName, "mode_edit")
        }
        QQC2.MenuItem {
            text: root._tr(qsTr("Delete the Location"))
            onTriggered: {
                var name = model.markName
                askWarning(root._tr(qsTr("Delete the Location")),
                           root._tr(qsTr("Are you sure you want to delete this location?")),
                           function () { onRouteDeleteMark(name) })
            }
        }
        QQC2.MenuItem {
            visible: !root.first
            height: visible ? implicitHeight : 0
            text: root._tr(qsTr("Top"))
            onTriggered: sendRouteAction("ACTION_ROUTE_TOP", model.markName)
        }
        QQC2.MenuItem {
            visible: !root.last
            height: visible ? implicitHeight : 0
            text: root._tr(qsTr("Bottom "))
            onTriggered: sendRouteAction("ACTION_ROUTE_BOTTOM", model.markName)
        }
    }
}
