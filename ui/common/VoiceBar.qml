import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2

// The volume popup: a vertical slider 0 to 15 under the label "Volume".
// Moves by the operator are reported; values set by the owner are not.
TipPopup {
    id: root

    property color bgColor: "#ffffff"
    property alias value: slider.value

    signal moved(int volume)

    width: 64
    height: 200

    background: Rectangle {
        radius: 4
        color: root.bgColor
        border.color: "#dde3ea"
    }

    contentItem: Item {
        Text {
            id: label
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            font.pixelSize: 12
            color: "#3b4a5c"
            text: qsTr("Volume") + movraTranslator.emptyString
        }

        QQC2.Slider {
            id: slider
            objectName: "volumeSlider"
            anchors.top: label.bottom
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.topMargin: 4
            anchors.bottomMargin: 8
            orientation: Qt.Vertical
            from: 0
            to: 15
            stepSize: 1
            snapMode: QQC2.Slider.SnapAlways
            onMoved: root.moved(Math.round(value))
        }
    }
}
