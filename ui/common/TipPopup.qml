import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2

// The base of the menus and tips: an empty popup closed by a press outside it.
// It stays inside the window's visible part, clear of the shadow margin.
QQC2.Popup {
    padding: 0
    margins: 12
    closePolicy: QQC2.Popup.CloseOnPressOutside
    background: Item {}
}
