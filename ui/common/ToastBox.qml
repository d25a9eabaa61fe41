import QtQuick 2.12
import "Widgets.js" as Widgets

// A toast over the window: show(type, text) with a toast kind of Constant.qml.
// Information and timed warnings hide after hideInterval; plain warnings and
// errors stay. A click anywhere hides it and still reaches the page.
Item {
    id: root

    property int hideInterval: 3000
    property string type
    property string text

    function show(toastType, toastText) {
        hideTimer.stop()
        type = toastType
        text = toastText
        visible = true
        if (Widgets.toastStyle(toastType).timed)
            hideTimer.restart()
    }

    function hide() {
        hideTimer.stop()
        visible = false
    }

    visible: false
    z: 65535
    width: mainWindow.width
    height: mainWindow.height

    Component.onCompleted: {
        if (parent) {
            var origin = parent.mapFromItem(null, 0, 0)
            x = origin.x
            y = origin.y
        }
    }

    Timer {
        id: hideTimer
        interval: root.hideInterval
        onTriggered: root.visible = false
    }

    MouseArea {
        anchors.fill: parent
        onPressed: {
            root.hide()
            mouse.accepted = false
        }
    }

    Rectangle {
        objectName: "toastFrame"
        anchors.centerIn: parent
        width: 200
        height: column.height + 32
        radius: 8
        color: "#e6222b36"

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 10

            Image {
                objectName: "toastIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 32
                height: 32
                source: Widgets.toastStyle(root.type).icon
            }

            Text {
                objectName: "toastText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: "#ffffff"
                text: root.text
            }
        }
    }
}
