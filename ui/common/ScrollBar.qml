import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2

// The plain scroll bar of the pages.
QQC2.ScrollBar {
    id: root

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: 3
        color: root.pressed ? "#8a97a8" : "#c3cad4"
        opacity: root.policy === QQC2.ScrollBar.AlwaysOn || root.size < 1.0 ? 1.0 : 0.0
    }
}
