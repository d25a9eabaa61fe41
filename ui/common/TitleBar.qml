import QtQuick 2.12

// The title bar of the application's other frameless windows: the buttons
// report window status words and dragging reports the movement.
Rectangle {
    id: root

    property alias windowTitle: title.text
    property alias titleFontSize: title.font.pixelSize
    property bool showMaximized: false

    // "closed", "max", "min" or "normal" (window status words of Constant.qml)
    signal statusChanged(string status)
    signal locationChanged(real deltaX, real deltaY)

    readonly property bool _mac: movraApp.checkOs() === "mac"

    function _toggleMaximized() {
        if (showMaximized) {
            showMaximized = false
            statusChanged("normal")
        } else {
            showMaximized = true
            statusChanged("max")
        }
    }

    width: parent ? parent.width : 400
    height: 42
    color: "#cc1f2d3d"

    MouseArea {
        property point pressPos
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onPressed: pressPos = Qt.point(mouse.x, mouse.y)
        onPositionChanged: root.locationChanged(mouse.x - pressPos.x, mouse.y - pressPos.y)
    }

    Text {
        id: title
        anchors.verticalCenter: parent.verticalCenter
        x: root._mac ? (parent.width - width) / 2 : 16
        width: Math.min(implicitWidth, parent.width - 200)
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 18
        color: "#ffffff"
    }

    // "mac": close, minimise, full screen at the left
    Row {
        visible: root._mac
        anchors.verticalCenter: parent.verticalCenter
        x: 12
        spacing: 2

        IconButton {
            objectName: "macCloseButton"
            iconSize: 14
            source: "../images/icon_mac_close.png"
            onClicked: root.statusChanged("closed")
        }
        IconButton {
            objectName: "macMinButton"
            iconSize: 14
            source: root.showMaximized ? "../images/icon_mac_disabled.png" : "../images/icon_mac_min.png"
            onClicked: {
                if (!root.showMaximized)
                    root.statusChanged("min")
            }
        }
        IconButton {
            objectName: "macFullButton"
            iconSize: 14
            source: "../images/icon_mac_full.png"
            onClicked: root._toggleMaximized()
        }
    }

    // other systems: minimise, maximise/restore, close at the right
    Row {
        visible: !root._mac
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 8
        spacing: 4

        IconButton {
            objectName: "minButton"
            source: "../images/icon_min_light.png"
            onClicked: root.statusChanged("min")
        }
        IconButton {
            objectName: "maxButton"
            source: root.showMaximized ? "../images/icon_restore_light.png" : "../images/icon_max_light.png"
            onClicked: root._toggleMaximized()
        }
        IconButton {
            objectName: "closeButton"
            source: "../images/icon_close_light.png"
            onClicked: root.statusChanged("closed")
        }
    }
}
