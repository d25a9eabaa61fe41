import QtQuick 2.12

// An on/off switch. A click only reports; the owner sets checked.
Rectangle {
    id: root

    property bool checked: false

    signal clicked()

    width: 60
    height: 30
    radius: height / 2
    color: checked ? "#2f80ed" : "#c8d0da"
    opacity: enabled ? 1.0 : 0.5

    Text {
        objectName: "switchText"
        anchors.verticalCenter: parent.verticalCenter
        x: root.checked ? 10 : parent.width - width - 10
        font.pixelSize: 11
        font.bold: true
        color: "#ffffff"
        text: (root.checked ? qsTr("ON") : qsTr("OFF")) + movraTranslator.emptyString
    }

    Rectangle {
        width: parent.height - 6
        height: width
        radius: width / 2
        anchors.verticalCenter: parent.verticalCenter
        x: root.checked ? parent.width - width - 3 : 3
        color: "#ffffff"
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
