import QtQuick 2.12
import "../common"
import "../common/LocalDatabase.js" as LocalDatabase
import "../common/movra.js" as Movra
import "RobotPage.js" as RobotPage

// Links a robot to the company: the robot checks its password and the company
// and, when it agrees, joins this computer's robot list. The reply is awaited
// here and not in the box's body, so that one arriving after the time-out
// still links the robot. A send that fails ends the wait at once; the
// window reports why.
ModalLayer {
    id: root

    // Put into the serial field each time the dialog is shown.
    property string bindRbtSnText
    readonly property string bindMsgID: bindRequest.messageId
    // The loader of the robot page's central area when hosted there.
    property var centralLoader: null
    property int bindTimeout: 15000
    // The red message line.
    property string message

    function bind(serial, password) {
        var error = RobotPage.bindInputError(serial, password)
        if (error !== "") {
            message = error
            return
        }
        var sn = RobotPage.withoutWhiteSpace(serial)
        if (body)
            body.serial = sn
        message = ""
        mainWindow.movraBusy.show(qsTr("Linking...") + movraTranslator.emptyString)
        bindRequest.send(sn, function (robot) { return Movra.jsonRequestBoundRobot(robot, password) })
    }

    function _onReply(account, content) {
        mainWindow.movraBusy.hide()
        if (!RobotPage.isBound(content.result)) {
            message = RobotPage.bindFailureText(content.result)
            return
        }
        var name = RobotPage.boundRobotName(content.name)
        // Refused by the store: the box stays for a second try.
        if (!LocalDatabase.tryStore(function () {
            RobotPage.storeBoundRobot(mainWindow.localStorage, mainWindow.gRbts, account, name)
        }, function () { message = qsTr("Unable to save the data") + movraTranslator.emptyString }))
            return
        mainWindow.movraSn = account
        mainWindow.movraName = name
        mainWindow.requestRobotStatus(account)
        visible = false
        if (centralLoader) {
            centralLoader.source = ""
            centralLoader.source = "RobotPageCtrl.qml"
        }
    }

    title: qsTr("Link a robot") + movraTranslator.emptyString
    container.width: 418
    container.height: 240
    onCloseClicked: visible = false
    onVisibleChanged: message = ""

    PendingRequest {
        id: bindRequest
        titles: ["response_bound_robot"]
        timeout: root.bindTimeout
        lateReplies: true
        onReplied: root._onReply(message.sender, message.content)
        onTimedOut: {
            mainWindow.movraBusy.hide()
            root.message = qsTr("Please check the company name or the network condition for the robot")
                    + movraTranslator.emptyString
        }
        onSendFailed: mainWindow.movraBusy.hide()
    }

    Connections {
        target: agoraSigEngine
        function onError(name, ecode, desc) {
            if (!root.visible)
                return
            bindRequest.finish()
            mainWindow.movraBusy.hide()
            root.message = RobotPage.bindErrorText(ecode)
        }
    }

    bodyComponent: Component {
        FocusScope {
            id: body

            property alias serial: snField.text

            focus: true

            Component.onCompleted: {
                snField.text = root.bindRbtSnText
                snField.forceActiveFocus()
            }

            Keys.onReleased: {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    root.bind(snField.text, pwField.text)
                    event.accepted = true
                }
            }

            Grid {
                id: fields
                anchors.top: parent.top
                anchors.topMargin: 16
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 2
                rowSpacing: 12
                columnSpacing: 12
                verticalItemAlignment: Grid.AlignVCenter

                Text {
                    font.pixelSize: 14
                    color: "#3b4a5c"
                    text: qsTr("S/N") + movraTranslator.emptyString
                }
                TextField_14 {
                    id: snField
                    objectName: "snField"
                    width: 300
                    maximumLength: RobotPage.maxFieldLength
                    placeholderText: qsTr("Please enter...") + movraTranslator.emptyString
                    onActiveFocusChanged: root.message = ""
                }

                Text {
                    font.pixelSize: 14
                    color: "#3b4a5c"
                    text: qsTr("PW") + movraTranslator.emptyString
                }
                TextField_14 {
                    id: pwField
                    objectName: "pwField"
                    width: 300
                    echoMode: TextInput.Password
                    // One more than allowed, so that a longer entry can be told apart.
                    maximumLength: RobotPage.maxFieldLength + 1
                    placeholderText: qsTr("Please enter...") + movraTranslator.emptyString
                    onActiveFocusChanged: root.message = ""
                    onTextChanged: {
                        if (text.length > RobotPage.maxFieldLength) {
                            text = text.substring(0, RobotPage.maxFieldLength)
                            root.message = qsTr("No more than 30 characters") + movraTranslator.emptyString
                        } else {
                            root.message = ""
                        }
                    }
                }
            }

            Text {
                objectName: "bindMessage"
                anchors.top: fields.bottom
                anchors.topMargin: 8
                anchors.left: fields.left
                anchors.right: fields.right
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: "#e5484d"
                text: root.message
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                spacing: 20

                BoxButton {
                    objectName: "okButton"
                    text: qsTr("OK") + movraTranslator.emptyString
                    onClicked: root.bind(snField.text, pwField.text)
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
