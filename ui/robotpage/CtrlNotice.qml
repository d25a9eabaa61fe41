import QtQuick 2.12

// A notice over the control view; it stays until its owner hides it.
Rectangle {
    property alias text: label.text

    visible: false
    width: Math.max(200, label.implicitWidth + 40)
    height: label.implicitHeight + 24
    radius: 6
    color: "#e6222b36"

    Text {
        id: label
        objectName: "noticeText"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 420)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: "#ffffff"
    }
}
