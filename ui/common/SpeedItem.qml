import QtQuick 2.12

// The speed icon with its level popup; a click on the icon opens it above.
IconButton {
    id: root

    signal onSpeedLevelClicked(real level)

    // pos: 0 above the icon, 1 below it.
    function showSpeedBar(pos) {
        bar.x = (width - bar.width) / 2
        bar.y = pos === 0 ? -bar.height - 4 : height + 4
        bar.open()
    }

    iconSize: 24
    source: "../images/icon_speed.png"
    onClicked: showSpeedBar(0)

    SpeedBar {
        id: bar
        objectName: "speedBar"
        onLevelClicked: root.onSpeedLevelClicked(level)
    }
}
