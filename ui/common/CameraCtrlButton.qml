import QtQuick 2.12

// The camera button of a video view. A click reports the current status; the
// owner changes it.
BoxButton {
    id: root

    property string cameraStatus

    signal onButtonClicked(string status)

    function initStatus(status) { cameraStatus = status }

    width: 140
    text: (cameraStatus === "status_close" ? qsTr("Turn off the CCTV") : qsTr("Turn on the CCTV"))
          + movraTranslator.emptyString
    onClicked: onButtonClicked(cameraStatus)
}
