import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2

// The base of the menus and tips: an empty popup closed by a press outside it.
QQC2.Popup {
    padding: 0
    closePolicy: QQC2.Popup.CloseOnPressOutside
    background: Item {}
}
