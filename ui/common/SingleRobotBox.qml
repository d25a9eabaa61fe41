import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import "Widgets.js" as Widgets

// Chooses one robot to read from. Hosted in a loader: shown when created; the
// host closes it after "Confirm". "Cancel" and the close button unload it
// through parentLoader.
ModalLayer {
    id: root

    property var parentLoader
    property string tipText
    property string _checkedSn

    signal confirm(string sn)
    signal cancel()

    function _cancel() {
        cancel()
        if (parentLoader) {
            parentLoader.source = ""
            parentLoader.sourceComponent = null
        }
    }

    visible: true
    title: qsTr("Select robot") + movraTranslator.emptyString
    container.width: 500
    container.height: 520
    onCloseClicked: _cancel()

    ListModel { id: robots }

    Component.onCompleted: {
        var rows = Widgets.robotChoices(gRbts)
        for (var i = 0; i < rows.length; ++i)
            robots.append(rows[i])
        if (rows.length === 0) {
            movraMsgBox.msgTitle = qsTr("Select robot") + movraTranslator.emptyString
            movraMsgBox.msgContent = qsTr("No robot is available") + movraTranslator.emptyString
            movraMsgBox.visible = true
        }
    }

    bodyComponent: Component {
        Item {
            ListView {
                id: list
                objectName: "robotList"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: buttons.top
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                anchors.bottomMargin: 12
                clip: true
                model: robots
                boundsBehavior: Flickable.StopAtBounds
                QQC2.ScrollBar.vertical: ScrollBar {}

                delegate: Rectangle {
                    readonly property bool available: Widgets.isAvailable(model.rbtStatus)
                    objectName: "robotRow" + index
                    width: ListView.view.width
                    height: 44
                    color: index % 2 ? "#f8f9fb" : "#ffffff"

                    Rectangle {
                        objectName: "statusLamp"
                        readonly property string lamp: Widgets.robotLamp(model.rbtStatus)
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10
                        height: 10
                        radius: 5
                        color: Widgets.lampColors[lamp]
                    }

                    Text {
                        objectName: "robotText"
                        x: 32
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        color: parent.available ? "#1f2d3d" : "#aab4c0"
                        text: model.rbtSN + (parent.available ? ""
                                                              : Widgets.statusNote(model.rbtStatus)
                                                                + movraTranslator.emptyString)
                    }

                    Image {
                        objectName: "robotCheckBox"
                        visible: parent.available
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        width: 18
                        height: 18
                        source: model.rbtChecked ? "../images/icon_checkbox_on.png" : "../images/icon_checkbox_off.png"
                    }

                    MouseArea {
                        anchors.fill: parent
                        enabled: parent.available
                        onClicked: {
                            Widgets.toggleRobotRow(robots, index)
                            root._checkedSn = Widgets.checkedRobot(robots)
                        }
                    }
                }
            }

            Text {
                objectName: "tipText"
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.verticalCenter: buttons.verticalCenter
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: "#eb5757"
                text: root.tipText
            }

            Row {
                id: buttons
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                spacing: 12

                BoxButton {
                    objectName: "confirmButton"
                    enabled: root._checkedSn !== ""
                    disabledOpacity: 0.5
                    text: qsTr("Confirm") + movraTranslator.emptyString
                    onClicked: root.confirm(root._checkedSn)
                }
                BoxButton {
                    objectName: "cancelButton"
                    primary: false
                    text: qsTr("Cancel") + movraTranslator.emptyString
                    onClicked: root._cancel()
                }
            }
        }
    }
}
