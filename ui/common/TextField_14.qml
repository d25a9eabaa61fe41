import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2

// The plain text field of the pages, 14 pixels.
QQC2.TextField {
    font.pixelSize: 14
    color: "#1f2d3d"
    selectByMouse: true
    leftPadding: 10
    rightPadding: 10
    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 34
        radius: 4
        color: "#ffffff"
        border.color: parent.activeFocus ? "#2f80ed" : "#c8d0da"
    }
}
