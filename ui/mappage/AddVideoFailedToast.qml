import QtQuick 2.12

// A refused video's notice over the editor window, closed by a click anywhere.
MouseArea {
    id: root

    function show() {
        visible = true
    }

    visible: false
    z: 65535
    anchors.fill: parent
    onClicked: visible = false

    Rectangle {
        anchors.centerIn: parent
        width: label.implicitWidth + 40
        height: 48
        radius: 6
        color: "#e61f2d3d"
        Text {
            id: label
            objectName: "videoToastText"
            anchors.centerIn: parent
            font.pixelSize: 14
            color: "#ffffff"
            text: qsTr("Failed . The video size should be less than 100M") + movraTranslator.emptyString
        }
    }
}
