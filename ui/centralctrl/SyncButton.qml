import QtQuick 2.12

// The sync button of a private file: two arrows round a circle, turning once
// every five seconds while the file's push runs.
Item {
    id: root

    property bool spinning: false

    signal clicked()

    width: 28
    height: 28

    Canvas {
        id: icon
        anchors.centerIn: parent
        width: 18
        height: 18
        opacity: mouseArea.containsMouse ? 0.7 : 1.0
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var c = width / 2
            var r = c - 2.5
            ctx.strokeStyle = "#ffffff"
            ctx.fillStyle = "#ffffff"
            ctx.lineWidth = 2
            ;[0, Math.PI].forEach(function (start) {
                var end = start + Math.PI - 0.6
                ctx.beginPath()
                ctx.arc(c, c, r, start + 0.2, end, false)
                ctx.stroke()
                // The head points along the arc, clockwise.
                var x = c + r * Math.cos(end)
                var y = c + r * Math.sin(end)
                var nx = Math.cos(end)
                var ny = Math.sin(end)
                ctx.beginPath()
                ctx.moveTo(x - ny * 4, y + nx * 4)
                ctx.lineTo(x + nx * 3.5, y + ny * 3.5)
                ctx.lineTo(x - nx * 3.5, y - ny * 3.5)
                ctx.closePath()
                ctx.fill()
            })
        }
    }

    RotationAnimation {
        target: icon
        from: 0
        to: 360
        duration: 5000
        loops: Animation.Infinite
        running: root.spinning
        onRunningChanged: {
            if (!running)
                icon.rotation = 0
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
