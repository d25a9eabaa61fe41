import QtQuick 2.12

// A small text box that hides itself when its timer fires.
Rectangle {
    id: root

    property string toastText

    function show() {
        visible = true
        hideTimer.restart()
    }

    function hide() {
        hideTimer.stop()
        visible = false
    }

    // Restarts the hide timer with that interval.
    function startTimer(ms) {
        hideTimer.interval = ms
        hideTimer.restart()
    }

    function stopTimer() {
        hideTimer.stop()
    }

    visible: false
    width: Math.max(120, label.implicitWidth + 32)
    height: label.implicitHeight + 20
    radius: 6
    color: "#e6222b36"

    Timer {
        id: hideTimer
        interval: 3000
        onTriggered: root.visible = false
    }

    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 360)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: "#ffffff"
        text: root.toastText
    }
}
