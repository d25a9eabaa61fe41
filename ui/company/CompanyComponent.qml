import QtQuick 2.12
import "../common"
import "../common/LocalDatabase.js" as LocalDatabase
import "../common/movra.js" as Movra
import "../typicalsetting/TalkPage.js" as TalkPage
import "Company.js" as Company

// The body of the company dialog: the name field, its message and the
// buttons; verifies the name with the REST service before storing it.
FocusScope {
    id: root

    property var dialog
    property var verifying
    // The name being verified and the id of the pending request ("" none).
    property string companyName
    property string httpRequestId
    property bool canSave: false
    // "" none, "tooLong", "invalid", "refused" or "timeout"
    property string messageKey

    function _messageText(key) {
        switch (key) {
        case "tooLong":
            return qsTr("No more than 30 characters")
        case "invalid":
            return qsTr("Invalid characters")
        case "refused":
            return qsTr("Please enter the company name. Call the customer service if you forgot")
        case "timeout":
            return qsTr("Timeout! Please check the network connection.")
        default:
            return ""
        }
    }

    function _onTextChanged() {
        var check = Company.checkTyping(nameField.text)
        if (check.text !== nameField.text)
            nameField.text = check.text
        canSave = check.canSave
        messageKey = check.message
    }

    function save() {
        if (!Company.isValidName(nameField.text)) {
            messageKey = "invalid"
            return
        }
        answerTimer.restart()
        verifying.tips = qsTr("Verifying...") + movraTranslator.emptyString
        verifying.running = true
        messageKey = ""
        companyName = nameField.text
        httpRequestId = Movra.jsonRequestVerifyCompany(companyName, companyName)
    }

    function _endWait() {
        answerTimer.stop()
        verifying.running = false
        httpRequestId = ""
    }

    function _onReply(requestId, message) {
        if (httpRequestId === "" || requestId !== httpRequestId)
            return
        _endWait()
        var reply = Company.replyOutcome(message)
        if (reply.outcome === "accepted") {
            _accept(companyName)
            return
        }
        if (reply.outcome === "refused")
            console.log("errorCode:", reply.errCode, " errorMsg: ", reply.msg)
        else
            console.log("Company check: the reply is not readable")
        messageKey = "refused"
    }

    // A failed transfer is no confirmation, whatever body follows it; the
    // window tells the operator ("Network error").
    function _onTransferFailed(requestId) {
        if (httpRequestId !== "" && requestId === httpRequestId)
            _endWait()
    }

    // A store another program holds keeps the box open for a second Save.
    function _accept(name) {
        var stored = LocalDatabase.tryStore(function () { Company.storeCompany(mainWindow.localStorage, name) },
                                            function () {
            movraMsgBox.msgTitle = qsTr("Notice") + movraTranslator.emptyString
            movraMsgBox.msgContent = qsTr("Unable to save the data") + movraTranslator.emptyString
            movraMsgBox.visible = true
        })
        if (!stored)
            return
        if (dialog.isEditWindow) {
            agoraSigEngine.channelLeave(mainWindow.userCompany)
            mainWindow.userCompany = name
            agoraSigEngine.channelJoin(name)
        } else {
            mainWindow.movraBusy.show(qsTr("Connect to network") + movraTranslator.emptyString)
            mainWindow.userCompany = name
            mainWindow.userLoginTime = Number(movraApp.timestamp())
            agoraSigEngine.login(mainWindow.userName, mainWindow.userCompany)
        }
        // The face set may be the company's own.
        mainWindow.faceList.clear()
        TalkPage.parseFaceJson(yoxEmotion.readFaceJson(), mainWindow.faceList)
        dialog.visible = false
    }

    focus: true

    Component.onCompleted: {
        nameField.text = dialog.isEditWindow ? mainWindow.userCompany : ""
        _onTextChanged()
        nameField.forceActiveFocus()
    }

    Keys.onReleased: {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            save()
            event.accepted = true
        }
    }

    Connections {
        target: movraApp
        function onOnReceivedHttpMessage(requestId, message) { root._onReply(requestId, message) }
        function onNetworkError(requestId, errStr) { root._onTransferFailed(requestId) }
    }

    Timer {
        id: answerTimer
        interval: root.dialog.answerTimeout
        onTriggered: {
            root._endWait()
            root.messageKey = "timeout"
        }
    }

    TextField_14 {
        id: nameField
        objectName: "companyField"
        x: 30
        y: 12
        width: parent.width - 60
        height: 38
        maximumLength: 31
        placeholderText: qsTr("Enter company name please") + movraTranslator.emptyString
        onTextChanged: root._onTextChanged()
        onActiveFocusChanged: root.messageKey = ""
    }

    Text {
        objectName: "companyMessage"
        anchors.top: nameField.bottom
        anchors.topMargin: 6
        anchors.left: nameField.left
        anchors.right: nameField.right
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: "#eb5757"
        text: root._messageText(root.messageKey) + movraTranslator.emptyString
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        spacing: 20

        BoxButton {
            objectName: "saveButton"
            enabled: root.canSave
            text: qsTr("Save") + movraTranslator.emptyString
            onClicked: root.save()
        }
        BoxButton {
            objectName: "cancelButton"
            visible: root.dialog.isEditWindow
            primary: false
            text: qsTr("Cancel") + movraTranslator.emptyString
            onClicked: {
                root.messageKey = ""
                root.dialog.visible = false
            }
        }
    }
}
