import QtQuick 2.12

// The robot on the map: the current-location icon, turned to its heading,
// with its label. Kept the same size on screen whatever the map's zoom.
Item {
    id: root
    objectName: "robotNode"

    property string sn
    property real mapX
    property real mapY
    property real mapTheta
    // Painted over natural size of the map image, and the image's own zoom.
    property real ratioX: 1
    property real ratioY: 1
    property real zoom: 1
    // Screen pixels the label climbs to leave a location's name readable.
    property real labelLift: 0
    readonly property alias labelWidth: label.implicitWidth
    readonly property alias labelHeight: label.implicitHeight

    function updateLocation(x, y, theta) {
        mapX = Number(x)
        mapY = Number(y)
        mapTheta = Number(theta)
    }

    width: 40
    height: 40
    x: mapX * ratioX - width / 2
    y: mapY * ratioY - height / 2
    scale: 1 / zoom
    z: 10

    Text {
        id: label
        objectName: "robotLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.top
        anchors.bottomMargin: root.labelLift
        font.pixelSize: 12
        color: "#2f80ed"
        text: qsTr("Current location") + movraTranslator.emptyString
    }

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        rotation: -root.mapTheta
        source: "../images/icon_selected_mark.png"
    }
}
