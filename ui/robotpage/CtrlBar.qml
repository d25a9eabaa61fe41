import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import "../common"

// The bottom bar of the control view: connect or disconnect, the tools that
// work while this operator holds the robot, and the robot's volume, language
// and voice. The view decides what each does. Its texts belong to the view's
// translations.
Rectangle {
    id: root

    // This operator holds the robot; the tools work only then.
    property bool connected: false
    // The robot is busy or refused: the connect button does not react.
    property bool uncontrollable: false
    // Without the chassis, going somewhere is drawn faded.
    property bool chassisEnabled: true
    property int volume: 0
    property alias languageName: languagePicker.text
    property alias voiceName: voicePicker.text
    property alias languages: languagePicker.model
    property alias voices: voicePicker.model

    signal connectClicked()
    signal remoteClicked()
    signal callClicked()
    signal locationClicked()
    signal motionClicked()
    signal chargeClicked()
    signal powerOffClicked()
    signal volumeMoved(int volume)
    signal languageChosen(var row)
    signal voiceChosen(var row)
    // A list is about to open or close: the view closes its other popups.
    signal pickerClicked()

    function closePickers() {
        languagePicker.close()
        voicePicker.close()
    }

    function setVolume(volume) {
        volumeItem.setValue(volume)
    }

    height: 96
    color: "#ffffff"

    Row {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 20
        spacing: 4

        CtrlBarButton {
            objectName: "connectButton"
            enabled: !root.uncontrollable
            icon: "../images/icon_ctrl_connect.png"
            text: (root.connected ? qsTranslate("RobotPageCtrl", "Disconnect")
                                  : qsTranslate("RobotPageCtrl", "Connect")) + movraTranslator.emptyString
            onClicked: root.connectClicked()
            QQC2.ToolTip.visible: hovered
            QQC2.ToolTip.text: text
        }

        CtrlBarButton {
            objectName: "remoteCtrlButton"
            enabled: root.connected
            icon: "../images/icon_ctrl_remote.png"
            text: qsTranslate("RobotPageCtrl", "Remote control") + movraTranslator.emptyString
            onClicked: root.remoteClicked()
        }

        CtrlBarButton {
            objectName: "customServiceButton"
            enabled: root.connected
            icon: "../images/icon_ctrl_call.png"
            text: qsTranslate("RobotPageCtrl", "Custom Service") + movraTranslator.emptyString
            onClicked: root.callClicked()
        }

        CtrlBarButton {
            objectName: "locationButton"
            enabled: root.connected
            idleOpacity: root.chassisEnabled ? 1.0 : 0.3
            icon: "../images/icon_ctrl_location.png"
            text: qsTranslate("RobotPageCtrl", "Robot Location") + movraTranslator.emptyString
            onClicked: root.locationClicked()
        }

        CtrlBarButton {
            objectName: "motionButton"
            enabled: root.connected
            icon: "../images/icon_ctrl_motion.png"
            text: qsTranslate("RobotPageCtrl", "Motion settings") + movraTranslator.emptyString
            onClicked: root.motionClicked()
        }

        CtrlBarButton {
            objectName: "chargeButton"
            enabled: root.connected
            idleOpacity: root.chassisEnabled ? 1.0 : 0.3
            icon: "../images/icon_ctrl_charge.png"
            text: qsTranslate("RobotPageCtrl", "Remote Charge") + movraTranslator.emptyString
            onClicked: root.chargeClicked()
        }

        CtrlBarButton {
            objectName: "powerOffButton"
            enabled: root.connected
            icon: "../images/icon_ctrl_power.png"
            text: qsTranslate("RobotPageCtrl", "Power Off") + movraTranslator.emptyString
            onClicked: root.powerOffClicked()
        }
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 20
        spacing: 16
        enabled: root.connected
        opacity: enabled ? 1.0 : 0.35

        VoiceItem {
            id: volumeItem
            objectName: "volumeItem"
            anchors.verticalCenter: parent.verticalCenter
            onOnVolumeChanged: root.volumeMoved(volume)

            // Muted at 0.
            Rectangle {
                visible: root.volume === 0
                anchors.centerIn: parent
                width: 26
                height: 2
                rotation: 45
                color: "#e5484d"
            }
        }

        ChoicePicker {
            id: languagePicker
            objectName: "languageText"
            popupName: "languagePopup"
            anchors.verticalCenter: parent.verticalCenter
            onAboutToToggle: root.pickerClicked()
            onChosen: root.languageChosen(row)
        }

        ChoicePicker {
            id: voicePicker
            objectName: "voiceText"
            popupName: "voicePopup"
            anchors.verticalCenter: parent.verticalCenter
            onAboutToToggle: root.pickerClicked()
            onChosen: root.voiceChosen(row)
        }
    }
}
