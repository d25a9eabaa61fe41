import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import "../common"
import "../common/Widgets.js" as Widgets
import "CentralCtrl.js" as CentralCtrl

// Chooses the robots of one batch for central control: only free robots or
// robots this operator controls, and no more than still fit on the page.
ModalLayer {
    id: root
    objectName: "rbtBox"

    // Serial numbers already under central control.
    property var controlled: []
    readonly property int remaining: CentralCtrl.remainingChoices(controlled.length, _ticked)
    property int _ticked: 0

    // rows: the ticked chooser rows {rbtSN, rbtName, rbtStatus}.
    signal add(var rows)


    function open() {
        robots.clear()
        _ticked = 0
        CentralCtrl.chooserRows(gRbts, controlled).forEach(function (row) { robots.append(row) })
        if (robots.count === 0) {
            movraMsgBox.msgTitle = qsTr("Notice") + movraTranslator.emptyString
            movraMsgBox.msgContent = qsTr("No available robots") + movraTranslator.emptyString
            movraMsgBox.visible = true
            return
        }
        visible = true
    }

    function robotCount() { return robots.count }
    function robotAt(index) { return robots.get(index) }

    function toggle(index) {
        var row = robots.get(index)
        if (!Widgets.isAvailable(row.rbtStatus) || (!row.rbtChecked && remaining <= 0))
            return
        robots.setProperty(index, "rbtChecked", !row.rbtChecked)
        _ticked += row.rbtChecked ? 1 : -1
    }

    function _add() {
        var rows = []
        for (var i = 0; i < robots.count; ++i) {
            if (robots.get(i).rbtChecked)
                rows.push(robots.get(i))
        }
        visible = false
        add(rows)
    }

    visible: false
    title: qsTr("Choose robots") + movraTranslator.emptyString
    container.width: 500
    container.height: 520
    onCloseClicked: visible = false

    ListModel { id: robots }

    bodyComponent: Component {
        Item {
            ListView {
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
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10
                        height: 10
                        radius: 5
                        color: Widgets.lampColors[Widgets.robotLamp(model.rbtStatus)]
                    }

                    Text {
                        x: 32
                        width: parent.width - 80
                        elide: Text.ElideRight
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        color: parent.available ? "#1f2d3d" : "#aab4c0"
                        text: model.rbtSN + (parent.available ? ""
                                                              : Widgets.statusNote(model.rbtStatus)
                                                                + movraTranslator.emptyString)
                    }

                    Image {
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
                        onClicked: root.toggle(index)
                    }
                }
            }

            Text {
                objectName: "remainingText"
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.right: buttons.left
                anchors.rightMargin: 12
                anchors.verticalCenter: buttons.verticalCenter
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: "#606b78"
                text: qsTr("You still can choose %1 robots").arg(root.remaining) + movraTranslator.emptyString
            }

            Row {
                id: buttons
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                spacing: 12

                BoxButton {
                    objectName: "chooserAddButton"
                    enabled: root._ticked > 0
                    disabledOpacity: 0.5
                    text: qsTr("Add") + movraTranslator.emptyString
                    onClicked: root._add()
                }
                BoxButton {
                    objectName: "cancelButton"
                    primary: false
                    text: qsTr("Cancel") + movraTranslator.emptyString
                    onClicked: root.visible = false
                }
            }
        }
    }
}
