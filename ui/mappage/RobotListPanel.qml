import QtQuick 2.12
import SortFilterProxyModel 1.0

// The editor's robot list while viewing: the robots of this map, online ones
// first, then those with troubles, then the offline ones.
Item {
    id: root

    property alias menu: menu
    property string _menuSn

    objectName: "robotListPanel"

    Text {
        id: header
        x: 16
        font.pixelSize: 15
        font.bold: true
        color: "#1f2d3d"
        text: qsTr("Robot List") + movraTranslator.emptyString
    }

    ListView {
        id: list
        objectName: "mapRobotListView"
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: SortFilterProxyModel {
            source: mapRobotList.count > 0 ? mapRobotList : null
            sortRole: "sortIndicator"
            sortOrder: Qt.AscendingOrder
            sortCaseSensitivity: Qt.CaseInsensitive
        }
        delegate: Rectangle {
            objectName: "mapRobotRow_" + model.robotSn
            width: ListView.view.width
            height: 40
            color: currentSelectedSn === model.robotSn ? "#e8f1fd" : "transparent"
            Rectangle {
                objectName: "robotLamp"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 10; height: 10; radius: 5
                color: model.robotStatus === "online" ? "#27ae60" : model.robotStatus === "trouble" ? "#eb5757"
                     : model.robotStatus === "lowPower" ? "#f2994a" : "#9aa5b1"
            }
            Text {
                x: 36
                width: parent.width - 48
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: "#1f2d3d"
                text: model.robotName !== "" ? model.robotName : model.robotSn
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: {
                    if (mouse.button === Qt.RightButton) {
                        if (model.robotStatus === "offline") {
                            root._menuSn = model.robotSn
                            menu.y = parent.y - list.contentY + list.y + parent.height
                            menu.visible = true
                        }
                        return
                    }
                    menu.visible = false
                    selectRobot(model.robotSn)
                }
            }
        }
    }

    Rectangle {
        id: menu
        objectName: "deleteRobotMenu"
        visible: false
        x: 40
        width: deleteText.implicitWidth + 24
        height: 32
        radius: 4
        color: "#ffffff"
        border.color: "#c8d0da"
        Text {
            id: deleteText
            anchors.centerIn: parent
            font.pixelSize: 13
            color: "#1f2d3d"
            text: qsTr("Delete robot") + movraTranslator.emptyString
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                menu.visible = false
                removeRobot(root._menuSn)
            }
        }
    }
}
