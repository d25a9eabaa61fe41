import QtQuick 2.12

// A tip bubble with its pointer under it, closed by a press outside.
TipPopup {
    id: root

    property string tipText
    property color bgColor: "#222b36"
    property real triangleLeftMargin: width / 2
    readonly property int pointerSize: 6

    width: Math.max(60, label.implicitWidth + 24)
    height: label.implicitHeight + 16 + pointerSize

    contentItem: Item {
        Rectangle {
            id: bubble
            width: parent.width
            height: parent.height - root.pointerSize
            radius: 4
            color: root.bgColor

            Text {
                id: label
                anchors.centerIn: parent
                width: Math.min(implicitWidth, 320)
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: "#ffffff"
                text: root.tipText
            }
        }

        Canvas {
            id: pointer
            x: root.triangleLeftMargin - width / 2
            anchors.top: bubble.bottom
            width: 2 * root.pointerSize
            height: root.pointerSize
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.fillStyle = root.bgColor
                ctx.beginPath()
                ctx.moveTo(0, 0); ctx.lineTo(width, 0); ctx.lineTo(width / 2, height)
                ctx.closePath()
                ctx.fill()
            }
        }
    }
}
