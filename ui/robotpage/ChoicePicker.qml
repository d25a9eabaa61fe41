import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import "../common"

// A name that opens the list of choices above it (the robot's languages or
// voices); a click on the name toggles the list, a press elsewhere closes it.
Text {
    id: root

    // Rows {idx, value, name, checked}.
    property alias model: popup.listModel
    property alias popupName: popup.objectName
    readonly property alias opened: popup.opened

    // A choice was made: its row is checked alone.
    signal chosen(var row)
    // The name was clicked; the owner closes its other popups first.
    signal aboutToToggle()

    function close() {
        popup.close()
    }

    textFormat: Text.PlainText
    font.pixelSize: 14
    color: "#2f80ed"

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            var open = popup.opened
            root.aboutToToggle()
            if (open)
                popup.close()
            else
                popup.open()
        }
    }

    PopupList {
        id: popup
        closePolicy: QQC2.Popup.CloseOnPressOutsideParent | QQC2.Popup.CloseOnEscape
        y: -height - 8
        onItemClicked: {
            close()
            root.chosen(model)
        }
    }
}
