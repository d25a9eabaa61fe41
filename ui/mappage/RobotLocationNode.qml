import QtQuick 2.12
import QtQuick.Window 2.12
import "MapView.js" as MapView

// The marker of one live robot on the map image (its parent, mapView): where
// it stands, its heading and status; selected, its name, troubles and battery.
Item {
    id: root

    property var model
    property var mapView
    property bool selected: false
    property bool menuShown: false
    // Robot markers are hidden while the editor edits.
    property bool shown: !gEditMode
    readonly property var troubles: {
        mapViewItem.troubles
        return mapViewItem.getTroubleList(model.robotSn)
    }
    readonly property var mapViewItem: mapView.parent
    readonly property real _iw: mapView.imageSize.width > 0 ? mapView.imageSize.width : 1
    readonly property real _ih: mapView.imageSize.height > 0 ? mapView.imageSize.height : 1
    readonly property color _colour: {
        switch (model.robotStatus) {
        case "online": return "#27ae60"
        case "trouble": return "#eb5757"
        case "lowPower": return "#f2994a"
        }
        return "#9aa5b1"
    }

    objectName: "robotNode_" + model.robotSn
    width: 30
    height: 30
    x: Number(model.mapX) * mapView.width / _iw - width / 2
    y: Number(model.mapY) * mapView.height / _ih - height / 2
    scale: 1 / mapView.scale
    // A robot that reports no position is not drawn anywhere.
    visible: shown && model.located

    Rectangle {
        anchors.centerIn: parent
        width: 30; height: 30; radius: 15
        color: root.selected ? Qt.lighter(root._colour, 1.3) : root._colour
        border.color: root.selected ? "#1f2d3d" : "#ffffff"
        border.width: 2
        rotation: -90 - Number(root.model.mapTheta)
        // The front of the robot.
        Rectangle { x: parent.width - 8; y: parent.height / 2 - 3; width: 8; height: 6; color: "#ffffff" }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: {
            if (!root.selected) {
                selectRobot(root.model.robotSn)
                return
            }
            if (mouse.button === Qt.RightButton) {
                root.menuShown = true
            } else {
                root.menuShown = false
            }
        }
    }

    // The selected robot's card.
    Rectangle {
        objectName: "robotCard"
        visible: root.selected
        anchors.left: parent.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(180, card.implicitWidth + 20)
        height: card.implicitHeight + 16
        radius: 6
        color: "#f01f2d3d"
        Column {
            id: card
            x: 10; y: 8
            spacing: 4
            Text {
                objectName: "robotCardName"
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.bold: true
                color: "#ffffff"
                text: root.model.robotName + " (" + root.model.robotSn + ")"
            }
            Text {
                objectName: "robotCardStatus"
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: "#ffffff"
                text: MapView.statusText(root.model.robotStatus) + movraTranslator.emptyString
            }
            Repeater {
                model: root.model.robotStatus === "trouble" && root.troubles ? root.troubles : []
                Text {
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: "#ffb4b4"
                    text: MapView.troubleText(modelData.troubleKey, modelData.troubleValue) + movraTranslator.emptyString
                }
            }
            Text {
                objectName: "robotCardBattery"
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: "#ffffff"
                text: qsTr("Battery") + movraTranslator.emptyString + " " + root.model.battery + "%"
            }
        }
    }

    Rectangle {
        objectName: "robotControlMenu"
        visible: root.selected && root.menuShown
        anchors.top: parent.bottom
        anchors.left: parent.left
        width: controlText.implicitWidth + 24
        height: 32
        radius: 4
        color: "#ffffff"
        border.color: "#c8d0da"
        Text {
            id: controlText
            anchors.centerIn: parent
            font.pixelSize: 13
            color: "#1f2d3d"
            text: qsTr("Control robot") + movraTranslator.emptyString
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                mainWindow.movraSn = root.model.robotSn
                root.Window.window.hide()
                mainWindow.onSwitchPage(0)
            }
        }
    }
}
