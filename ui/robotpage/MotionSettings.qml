import QtQuick 2.12
import "../common"
import "../common/movra.js" as Movra
import "../syncpage"

// The arm and chassis switches of the connected robot. A switch changes at
// once; the robot's answer keeps it or puts it back. An answer that comes
// after the wait is dropped (PendingRequest), and the robot is asked for its
// switches instead (readBack), since it may have taken the change after all.
ModalLayer {
    id: root
    objectName: "motionSettings"

    property bool armsMotionEnabled: true
    property bool chassisMotionEnabled: true
    // "arms" or "chassis": the switch changed last.
    property string clickedBtn
    readonly property string setMotionMsgID: setRequest.messageId

    // The view asks the robot for its switches.
    signal readBack()

    title: qsTr("Motion settings", "title") + movraTranslator.emptyString
    container.width: Math.min(960, mainWindow.width - 40)
    container.height: Math.min(540, mainWindow.height - 40)
    onCloseClicked: visible = false
    onVisibleChanged: {
        if (visible)
            titleDrag.recentre()
    }

    // The box moves by its title strip, inside the window.
    DialogDragArea {
        id: titleDrag
        objectName: "motionTitleDrag"
        parent: root.container
        dialog: root.container
        width: parent.width - 50
        height: 44
    }

    function toggle(which) {
        var enabling
        if (which === "arms") {
            armsMotionEnabled = !armsMotionEnabled
            enabling = armsMotionEnabled
            mainWindow.busyShow.show((enabling ? qsTr("Enabling arms function") : qsTr("Disabling arms function"))
                                     + movraTranslator.emptyString)
        } else {
            chassisMotionEnabled = !chassisMotionEnabled
            enabling = chassisMotionEnabled
            mainWindow.busyShow.show((enabling ? qsTr("Enabling chassis movement")
                                               : qsTr("Disabling chassis movement")) + movraTranslator.emptyString)
        }
        clickedBtn = which
        var arms = armsMotionEnabled
        var chassis = chassisMotionEnabled
        setRequest.send(mainWindow.movraSn, function (sn) { return Movra.jsonRequestSetMotionStatus(sn, arms, chassis) })
    }

    function _putBack() {
        if (clickedBtn === "arms")
            armsMotionEnabled = !armsMotionEnabled
        else if (clickedBtn === "chassis")
            chassisMotionEnabled = !chassisMotionEnabled
        clickedBtn = ""
    }

    function _publish() {
        mainWindow.armsMotionEnabled = armsMotionEnabled
        mainWindow.chassisMotionEnabled = chassisMotionEnabled
        mainWindow.busyShow.hide()
    }

    PendingRequest {
        id: setRequest
        titles: ["response_other_apk_command"]
        timeout: robotPage.timeouts.motionSet
        repeated: true
        onReplied: {
            if (message.content.business !== "set_motion_setting")
                return
            finish()
            if (message.content.result !== "success") {
                root._putBack()
                movraToast.toastText = qsTr("Operation failed") + movraTranslator.emptyString
                movraToast.show()
                movraToast.startTimer(3000)
            }
            root.clickedBtn = ""
            root._publish()
        }
        onTimedOut: {
            toastBox.show(movraConstant.type_error, qsTr("Setting robot motion state timeout") + movraTranslator.emptyString)
            root._putBack()
            root._publish()
            root.readBack()
        }
        onSendFailed: {
            root._putBack()
            root._publish()
        }
    }

    bodyComponent: Component {
        Column {
            anchors.fill: parent
            anchors.margins: 30
            spacing: 30

            Repeater {
                model: [
                    { key: "arms", picture: "../images/icon_monitor_action_greet.png",
                      name: qsTr("Arm action") + movraTranslator.emptyString,
                      note: qsTr("Closing instruction: robot's head and waist were enabled,<br>arms were disabled, dancing function was forbiddened") + movraTranslator.emptyString },
                    { key: "chassis", picture: "../images/bg_avator.png",
                      name: qsTr("Chassis movement") + movraTranslator.emptyString,
                      note: qsTr("Closing instruction: robot's chassis was disabled,movement<br>navigation and visit functions were disabled") + movraTranslator.emptyString }
                ]
                delegate: Row {
                    readonly property bool on: modelData.key === "arms" ? root.armsMotionEnabled
                                                                        : root.chassisMotionEnabled
                    spacing: 24
                    Image {
                        width: 96
                        height: 96
                        fillMode: Image.PreserveAspectFit
                        source: modelData.picture
                        opacity: parent.on ? 1.0 : 0.3
                    }
                    Column {
                        width: 560
                        spacing: 10
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            font.pixelSize: 16
                            font.bold: true
                            color: "#1f2d3d"
                            text: modelData.name
                        }
                        Text {
                            width: parent.width
                            wrapMode: Text.Wrap
                            textFormat: Text.StyledText
                            font.pixelSize: 13
                            color: "#5c6b7e"
                            text: modelData.note
                        }
                    }
                    SwitchButton {
                        objectName: modelData.key + "Switch"
                        anchors.verticalCenter: parent.verticalCenter
                        checked: parent.on
                        enabled: !setRequest.waiting
                        onClicked: root.toggle(modelData.key)
                    }
                }
            }
        }
    }
}
