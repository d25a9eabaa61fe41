import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import "Widgets.js" as Widgets

// The volume icon with its slider popup; a click on the icon opens it above
// or closes it.
IconButton {
    id: root

    property alias bgColor: bar.bgColor

    signal onVolumeChanged(int volume)

    function setValue(volume) { bar.value = Widgets.clampVolume(volume) }
    function volume() { return Math.round(bar.value) }

    // pos: 0 above the icon, 1 below it.
    function showVoiceBar(pos) {
        bar.x = (width - bar.width) / 2
        bar.y = pos === 0 ? -bar.height - 4 : height + 4
        bar.open()
    }

    iconSize: 24
    source: "../images/icon_volume.png"
    onClicked: {
        if (bar.opened)
            bar.close()
        else
            showVoiceBar(0)
    }

    VoiceBar {
        id: bar
        objectName: "voiceBar"
        // A press on the icon is left to its click, which toggles.
        closePolicy: QQC2.Popup.CloseOnPressOutsideParent | QQC2.Popup.CloseOnEscape
        onMoved: root.onVolumeChanged(volume)
    }
}
