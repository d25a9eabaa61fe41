import QtQuick 2.12
import QtQuick.Window 2.12
import "../common"

// The editor window's title bar: the map's kind, dragging moves the window,
// and the window buttons of the platform. Closing writes the marks files.
Rectangle {
    id: root

    property var hostWindow
    readonly property bool _mac: movraApp.checkOs() === "mac"
    readonly property bool _maximized: hostWindow && hostWindow.visibility === Window.Maximized
    readonly property bool _fullScreen: hostWindow && hostWindow.visibility === Window.FullScreen
    property point _pressPos

    objectName: "mapViewBar"
    height: 40
    color: "#ffffff"

    function closeEditor() {
        hostWindow.onWindowClosing()
    }

    MouseArea {
        anchors.fill: parent
        onPressed: root._pressPos = Qt.point(mouse.x, mouse.y)
        onPositionChanged: {
            if (pressed && !root._maximized) {
                root.hostWindow.x += mouse.x - root._pressPos.x
                root.hostWindow.y += mouse.y - root._pressPos.y
            }
        }
        onDoubleClicked: if (!root._mac) root.hostWindow.visibility = root._maximized ? Window.Windowed : Window.Maximized
    }

    Text {
        objectName: "mapViewTitle"
        anchors.centerIn: parent
        font.pixelSize: 14
        font.bold: true
        color: "#1f2d3d"
        text: "Map V" + (gMapViewModel ? gMapViewModel.mapType : 1) + ".0"
    }

    // Windows-style buttons at the right: minimise, maximise or restore, close.
    Row {
        visible: !root._mac
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: 8
        spacing: 4
        IconButton {
            objectName: "mapViewMin"
            source: "../images/icon_min.png"
            onClicked: root.hostWindow.showMinimized()
        }
        IconButton {
            objectName: "mapViewMax"
            source: root._maximized ? "../images/icon_restore.png" : "../images/icon_max.png"
            onClicked: root._maximized ? root.hostWindow.showNormal() : root.hostWindow.showMaximized()
        }
        IconButton {
            objectName: "mapViewClose"
            source: "../images/icon_close.png"
            onClicked: root.closeEditor()
        }
    }

    // Mac-style buttons at the left: close, minimise (not while maximised), full screen.
    Row {
        visible: root._mac
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 8
        spacing: 4
        IconButton {
            source: "../images/icon_mac_close.png"
            onClicked: root.closeEditor()
        }
        IconButton {
            source: root._maximized || root._fullScreen ? "../images/icon_mac_disabled.png" : "../images/icon_mac_min.png"
            enabled: !root._maximized && !root._fullScreen
            onClicked: root.hostWindow.showMinimized()
        }
        IconButton {
            source: "../images/icon_mac_full.png"
            onClicked: root._fullScreen ? root.hostWindow.showNormal() : root.hostWindow.showFullScreen()
        }
    }
}
