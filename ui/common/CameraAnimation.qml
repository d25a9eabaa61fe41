import QtQuick 2.12

// The looping camera animation of the video tiles, running while visible.
Item {
    id: root

    property int animationDuration: 50
    readonly property int frameCount: 26
    property int frame: 0

    width: 64
    height: 64

    Timer {
        interval: root.animationDuration
        repeat: true
        running: root.visible
        onTriggered: root.frame = (root.frame + 1) % root.frameCount
    }

    Rectangle {
        anchors.centerIn: parent
        width: parent.width * (0.5 + 0.5 * root.frame / (root.frameCount - 1))
        height: width
        radius: width / 2
        color: "transparent"
        border.color: "#5fe0ff"
        border.width: 2
        opacity: 1.0 - root.frame / root.frameCount
    }

    Image {
        anchors.centerIn: parent
        width: 36
        height: 36
        source: "../images/icon_camera.png"
    }
}
