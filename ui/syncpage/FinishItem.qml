import QtQuick 2.12
import "SyncPage.js" as Func

// A row of the completed list: what went to which robot, its size and when;
// the right button offers to push it again or to delete it.
Rectangle {
    id: root

    property var page

    objectName: "finishItem" + index
    height: 52
    color: index % 2 ? "#f8f9fb" : "#ffffff"

    SyncColumns { id: columns; anchors.fill: parent }

    Row {
        x: columns.cellX(0) + 12
        width: columns.widths[0] * parent.width - 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        ItemIcon {
            id: icon
            objectName: "itemIcon"
            anchors.verticalCenter: parent.verticalCenter
            fileType: model.fileType
            partial: model.status === Func.status.partialOk
        }
        ElidedText {
            objectName: "itemName"
            width: parent.width - icon.width - parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: Func.displayName(model) + movraTranslator.emptyString
        }
    }

    ElidedText {
        x: columns.cellX(1) + 12
        width: columns.widths[1] * parent.width - 24
        anchors.verticalCenter: parent.verticalCenter
        text: model.rbtSN
    }

    ElidedText {
        x: columns.cellX(2) + 12
        width: columns.widths[2] * parent.width - 24
        anchors.verticalCenter: parent.verticalCenter
        text: Func.sizeText(model.fileSize)
    }

    ElidedText {
        objectName: "itemTime"
        x: columns.cellX(3) + 12
        width: columns.widths[3] * parent.width - 24
        anchors.verticalCenter: parent.verticalCenter
        text: model.syncTime ? movraApp.displayTime(model.syncTime) : ""
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: root.page.openMenu(model.key, true, model.fileType)
    }
}
