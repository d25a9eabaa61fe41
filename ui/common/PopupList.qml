import QtQuick 2.12
import "Widgets.js" as Widgets

// A list of choices in a popup; rows {id, name, checked (0 or 1)}. A click
// checks the clicked row alone and reports it.
TipPopup {
    id: root

    property var listModel
    property int left_margin: 10
    property int max_height: 300

    signal itemClicked(var model)

    width: 180
    height: Widgets.popupListHeight(listModel ? listModel.count : 0, max_height)

    background: Rectangle {
        radius: 4
        color: "#ffffff"
        border.color: "#dde3ea"
    }

    contentItem: ListView {
        objectName: "popupListView"
        clip: true
        model: root.listModel
        boundsBehavior: Flickable.StopAtBounds
        delegate: Rectangle {
            objectName: "popupRow" + index
            width: ListView.view.width
            height: Widgets.popupRowHeight
            color: rowMouse.containsMouse ? "#eef4fd" : "transparent"

            Text {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: root.left_margin
                anchors.rightMargin: root.left_margin
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: model.checked === 1 ? "#2f80ed" : "#3b4a5c"
                text: model.name
            }

            MouseArea {
                id: rowMouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    Widgets.checkOnly(root.listModel, index)
                    root.itemClicked(root.listModel.get(index))
                }
            }
        }
    }
}
