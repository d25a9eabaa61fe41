import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2

// A tool tip box, 30 high, with its pointer above (toolTipDir 1: the tip lies
// below its anchor) or below (0: above its anchor). Pages place it.
TipPopup {
    id: root

    property string toolTipText
    property int toolTipOffset: 10
    property int toolTipDir: 0

    function init(dir) {
        toolTipDir = dir
        open()
    }

    width: label.implicitWidth + 24
    height: 30 + pointerSize
    readonly property int pointerSize: 6

    contentItem: Item {
        Canvas {
            id: pointer
            x: Math.max(0, Math.min(root.width - width, root.toolTipOffset))
            y: root.toolTipDir === 0 ? 30 : 0
            width: 2 * root.pointerSize
            height: root.pointerSize
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.fillStyle = "#222b36"
                ctx.beginPath()
                if (root.toolTipDir === 0) {
                    ctx.moveTo(0, 0); ctx.lineTo(width, 0); ctx.lineTo(width / 2, height)
                } else {
                    ctx.moveTo(0, height); ctx.lineTo(width, height); ctx.lineTo(width / 2, 0)
                }
                ctx.closePath()
                ctx.fill()
            }
            Connections {
                target: root
                function onToolTipDirChanged() { pointer.requestPaint() }
            }
        }

        Rectangle {
            y: root.toolTipDir === 0 ? 0 : root.pointerSize
            width: parent.width
            height: 30
            radius: 4
            color: "#222b36"

            Text {
                id: label
                anchors.centerIn: parent
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: "#ffffff"
                text: root.toolTipText
            }
        }
    }
}
