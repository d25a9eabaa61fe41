import QtQuick 2.12
import "../common"

// One advert's card: its name and play list; sync and delete while hovered,
// a check box on the management bar.
Rectangle {
    id: root

    property bool managing: false

    signal syncClicked()
    signal deleteClicked()
    signal opened()

    width: 300
    height: 260
    radius: 6
    color: "#ffffff"
    border.color: cardMouse.containsMouse ? "#2f80ed" : "#e3e8ef"

    MouseArea {
        id: cardMouse
        anchors.fill: parent
        hoverEnabled: true
        onDoubleClicked: root.opened()
    }

    Text {
        id: title
        x: 16
        y: 14
        width: parent.width - 110
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 16
        color: "#3b4a5c"
        text: model.name
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: 10
        visible: cardMouse.containsMouse && !root.managing
        IconButton {
            objectName: "adSyncIcon"
            source: "../images/icon_ctrl_connect.png"
            onClicked: root.syncClicked()
        }
        IconButton {
            objectName: "adDeleteIcon"
            source: "../images/icon_delete_grey.png"
            onClicked: root.deleteClicked()
        }
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 16
        visible: !cardMouse.containsMouse && !root.managing && model.latelySync !== 0
        font.pixelSize: 12
        color: "#27ae60"
        text: qsTr("Recent Sync") + movraTranslator.emptyString
    }
    MovraCheckBox {
        objectName: "adCheck"
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 14
        visible: root.managing
        title: ""
        checkStatus: model.adChecked
        onOnBtnClicked: model.adChecked = checkStatus
    }

    Item {
        id: content
        anchors.top: title.bottom
        anchors.topMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        x: 16
        width: parent.width - 32
        clip: true
        Column {
            id: rows
            width: parent.width
            spacing: 8
            Repeater {
                model: displayList
                delegate: DisplayItemDelegate { width: rows.width; followText: qsTr("Pic Delay:Follow text") + movraTranslator.emptyString }
            }
        }
    }
    Text {
        visible: rows.height > content.height
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        color: "#8a97a8"
        text: "......"
    }
}
