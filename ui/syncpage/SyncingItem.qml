import QtQuick 2.12
import "../common"
import "SyncPage.js" as Func

// A row of the syncing list: what the item is, its robot and size, the
// progress of its upload or of the robot's download, its status and, when it
// failed, "Resume". The right button offers the item's menu unless the item
// is moving (uploading or syncing), so that an item left waiting can always be
// deleted. What moves the item on is the page's work, not this row.
Rectangle {
    id: root

    property var page
    readonly property string status: model.status
    readonly property bool failed: Func.isFailed(status)
    readonly property var progress: (page.work.revision, page.work.shown[model.key] || { bar: 0, text: "0%" })

    objectName: "syncingItem" + index
    height: 52
    color: index % 2 ? "#f8f9fb" : "#ffffff"

    SyncColumns { id: columns; anchors.fill: parent }

    Row {
        x: columns.cellX(0) + 12
        width: columns.widths[0] * parent.width - 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        ItemIcon { id: icon; fileType: model.fileType; anchors.verticalCenter: parent.verticalCenter }
        ElidedText {
            objectName: "itemName"
            width: parent.width - icon.width - parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: Func.displayName(model) + movraTranslator.emptyString
        }
    }

    ElidedText {
        objectName: "itemRobot"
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

    Item {
        x: columns.cellX(3) + 12
        width: columns.widths[3] * parent.width - 24
        height: parent.height

        Rectangle {
            id: bar
            objectName: "progressBar"
            y: 12
            width: 96
            height: 6
            radius: 3
            color: "#e5e9f0"

            Rectangle {
                objectName: "progressFill"
                width: root.failed ? parent.width : Math.max(0, Math.min(96, root.progress.bar))
                height: parent.height
                radius: 3
                color: root.failed ? "#eb5757" : "#27ae60"
            }
        }
        Text {
            objectName: "progressText"
            anchors.left: bar.right
            anchors.leftMargin: 8
            anchors.verticalCenter: bar.verticalCenter
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: root.failed ? "#eb5757" : "#3b4a5c"
            text: root.failed ? qsTr("Failed") + movraTranslator.emptyString : root.progress.text
        }
        Text {
            objectName: "statusText"
            y: 28
            width: parent.width - (resume.visible ? resume.width + 8 : 0)
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: "#6b7785"
            text: Func.statusText(root.status) + movraTranslator.emptyString
        }
        Text {
            id: resume
            objectName: "resumeButton"
            visible: root.failed
            anchors.right: parent.right
            y: 26
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.underline: true
            color: "#2f80ed"
            text: qsTr("Resume") + movraTranslator.emptyString
            MouseArea {
                anchors.fill: parent
                anchors.margins: -4
                cursorShape: Qt.PointingHandCursor
                onClicked: root.page.resumeItem(model.key)
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        enabled: root.status !== Func.status.uploading && root.status !== Func.status.syncing
        onClicked: root.page.openMenu(model.key, false, model.fileType)
    }
}
