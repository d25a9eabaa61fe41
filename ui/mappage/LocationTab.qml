import QtQuick 2.12
import "../common"

// The Location tab: normal locations and charge docks, each with a check box
// that shows its markers and a name list that opens one at a time.
Flickable {
    id: root

    objectName: "locationTab"
    clip: true
    contentHeight: column.height

    Column {
        id: column
        width: root.width

        Repeater {
            model: [{ kind: "ordinary", title: qsTr("Normal") + movraTranslator.emptyString },
                    { kind: "charging", title: qsTr("Charge dock") + movraTranslator.emptyString }]

            Column {
                id: section
                readonly property bool ordinary: modelData.kind === "ordinary"
                readonly property var list: ordinary ? gOrdLocModel : gChargeLocModel
                readonly property bool open: ordinary ? gOrdLocExpand : gChargeLocExpand
                width: column.width

                function toggle() {
                    if (ordinary) {
                        gOrdLocExpand = !gOrdLocExpand
                        if (gOrdLocExpand)
                            gChargeLocExpand = false
                    } else {
                        gChargeLocExpand = !gChargeLocExpand
                        if (gChargeLocExpand)
                            gOrdLocExpand = false
                    }
                }

                Rectangle {
                    objectName: "locationHeader_" + modelData.kind
                    width: parent.width
                    height: 40
                    color: "#f5f7fa"
                    MouseArea { anchors.fill: parent; onDoubleClicked: section.toggle() }
                    MovraCheckBox {
                        objectName: "locationCheck_" + modelData.kind
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        title: modelData.title + "(" + section.list.count + ")"
                        checkStatus: section.ordinary ? gCheckedOrdLoc : gCheckedChargeLoc
                        onOnBtnClicked: {
                            if (section.ordinary)
                                gCheckedOrdLoc = checkStatus
                            else
                                gCheckedChargeLoc = checkStatus
                        }
                    }
                    Text {
                        objectName: "locationArrow_" + modelData.kind
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 14
                        color: "#3b4a5c"
                        text: section.open ? "\u25b2" : "\u25bc"
                        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: section.toggle() }
                    }
                }

                Repeater {
                    model: section.open ? section.list : null
                    Rectangle {
                        objectName: "locationRow_" + model.markName
                        width: section.width
                        height: 34
                        color: rowArea.containsMouse ? "#eef3f9" : "transparent"
                        Text {
                            x: 40
                            width: parent.width - 56
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            color: "#1f2d3d"
                            text: model.markName
                        }
                        MouseArea {
                            id: rowArea
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: showLocation(section.list.get(index))
                        }
                    }
                }
            }
        }
    }
}
