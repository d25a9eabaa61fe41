import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import "MapView.js" as MapView

// The marker of one location on the map image (its parent, mapView). Its
// centre is the location's display-image point; it keeps its size whatever
// the zoom. While editing it can be dragged, turned, opened and deleted.
Item {
    id: root

    property var model
    property var mapView
    property bool markChecked: false
    property bool ringVisible: false
    property var chargeStatusModel: null
    property bool dialShown: false
    property int tourIndex: 0
    // The location's display-image point, which the position follows.
    property real cx: Number(model.mapX)
    property real cy: Number(model.mapY)
    property string markName: model.markName
    property real theta: Number(model.theta)
    readonly property bool ordinary: model.markType === "mark_ordinary"
    readonly property bool locked: MapView.isLocked(chargeStatusModel)
    // Charge docks are frozen while any dock of the map is locked.
    readonly property bool frozen: !ordinary && hasLockedChargingPos
    readonly property real _iw: mapView.imageSize.width > 0 ? mapView.imageSize.width : 1
    readonly property real _ih: mapView.imageSize.height > 0 ? mapView.imageSize.height : 1
    readonly property string tipText: {
        if (!locked)
            return markName
        var parts = MapView.occupiedParts(chargeStatusModel.occupiedTime)
        return markName + "\n" + chargeStatusModel.deviceId
                + (qsTr("\nOccupied:%1 hour %2 min %3 sec") + movraTranslator.emptyString)
                  .arg(parts.hours).arg(parts.minutes).arg(parts.seconds)
    }

    objectName: "markNode_" + markName
    width: 28
    height: 28
    x: cx * mapView.width / _iw - width / 2
    y: cy * mapView.height / _ih - height / 2
    z: 1
    scale: 1 / mapView.scale
    visible: !gEditMode || (routeSelected ? ordinary : ordinary ? gCheckedOrdLoc : gCheckedChargeLoc)

    function refresh() {
        markName = model.markName
    }

    function updateTourTips() {
        tourIndex = ordinary ? tourPosition(model.markName) : 0
    }

    function hideMarkNameTips() {
        ringVisible = false
        markChecked = false
    }

    function onEditMarkNode(mode) {
        hideAllDials()
        if (routeSelected)
            openTourNodeEditor(model.markName, mode)
        else
            gMarkEditorBox.openFor(model, mode)
    }

    // A drag to the painted point (px, py): the record follows in display
    // pixels and in metres.
    function moveTo(px, py) {
        px = MapView.clamp(px, 0, mapView.width)
        py = MapView.clamp(py, 0, mapView.height)
        var d = MapView.displayPoint(px, py, mapView.width, mapView.height, _iw, _ih)
        var m = MapView.mapPoint(d.mapX, d.mapY, gMapViewModel, _iw, _ih)
        model.mapX = d.mapX
        model.mapY = d.mapY
        model.x = m.x
        model.y = m.y
        cx = d.mapX
        cy = d.mapY
    }

    function setTheta(dial) {
        model.theta = MapView.thetaOf(dial)
        theta = model.theta
    }

    readonly property bool tipShown: ringVisible || markChecked
    onTipShownChanged: gMarkTipsShown += tipShown ? 1 : -1
    Component.onCompleted: updateTourTips()
    Component.onDestruction: if (tipShown) gMarkTipsShown -= 1

    // Kind, lock and heading in one picture.
    Image {
        id: icon
        objectName: "markIcon"
        anchors.centerIn: parent
        width: 24; height: 24
        source: root.ordinary ? "../images/icon_mark_ordinary.png" : root.locked
                              ? "../images/icon_mark_charging_locked.png" : "../images/icon_mark_charging.png"
        rotation: 90 - MapView.dialOf(root.theta)
    }

    // Position on the current roadmap.
    Loader {
        x: parent.width - 8; y: -8
        active: root.tourIndex > 0
        sourceComponent: Rectangle {
            objectName: "tourBadge"
            width: 18; height: 18; radius: 9
            color: "#f2994a"
            Text {
                anchors.centerIn: parent
                font.pixelSize: 10
                color: "#ffffff"
                text: root.tourIndex
            }
        }
    }

    // The selection ring and a tip with the name, and for a locked dock who
    // holds it since when.
    Loader {
        id: tip
        active: root.ringVisible || root.markChecked
        anchors.fill: parent
        sourceComponent: Item {
            Rectangle {
                anchors.centerIn: parent
                width: 40; height: 40; radius: 20
                color: "transparent"
                border.color: "#2f80ed"
                border.width: 2
            }
            Rectangle {
            objectName: "markNameTip"
            anchors.bottom: parent.top
            anchors.bottomMargin: 6
            anchors.horizontalCenter: parent.horizontalCenter
            width: tipText.implicitWidth + 16
            height: tipText.implicitHeight + 8
            radius: 4
            color: "#cc1f2d3d"
            Text {
                id: tipText
                objectName: "markNameTipText"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: "#ffffff"
                text: root.tipText
            }
            }
        }
    }

    MouseArea {
        id: area
        objectName: "markArea"
        property bool moved: false
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onEntered: {
            hideAllMarkNameTips()
            root.ringVisible = true
        }
        onExited: root.ringVisible = false
        onPressed: {
            moved = false
            if (gEditMode && mouse.button === Qt.LeftButton && !root.frozen)
                root.z = ++gMarkHighestZ
        }
        onPositionChanged: {
            if (!pressed || !gEditMode || root.frozen || !(mouse.buttons & Qt.LeftButton))
                return
            var p = mapToItem(root.mapView, mouse.x, mouse.y)
            moved = true
            root.moveTo(p.x, p.y)
        }
        onClicked: {
            if (!gEditMode || moved)
                return
            if (mouse.button === Qt.RightButton) {
                menu.popup()
                return
            }
            if (root.frozen) {
                showMessage(qsTr("Modify charging pile information") + movraTranslator.emptyString,
                            qsTr("Some charging piles are locked, you cannot modify charging pile information")
                            + movraTranslator.emptyString)
                return
            }
            root.onEditMarkNode("mode_read_only")
        }
    }

    // The handle that shows the direction dial.
    Loader {
        x: parent.width + 2; y: parent.height - 10
        active: gEditMode && !root.frozen
        sourceComponent: Rectangle {
            objectName: "dialHandle"
            width: 10; height: 10; radius: 5
            antialiasing: false
            color: "#f2c94c"
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    hideAllDials()
                    root.dialShown = true
                }
            }
        }
    }

    Loader {
        anchors.centerIn: parent
        active: root.dialShown && gEditMode && !root.frozen
        sourceComponent: QQC2.Dial {
            objectName: "markDial"
            width: 90; height: 90
            from: -180
            to: 180
            wrap: true
            value: MapView.dialOf(root.theta)
            onMoved: root.setTheta(value)
        }
    }

    // Made when first asked for: a map may hold a thousand markers.
    Loader {
        id: menu
        active: false
        sourceComponent: MarkNodeMenu { marker: root }
        function popup() {
            active = true
            item.popup()
        }
    }
}
