import QtQuick 2.12
import "../common"
import "../common/LocalDatabase.js" as LocalDatabase
import "../common/movra.js" as Movra
import "RobotCtrl.js" as RobotCtrl
import "RobotPage.js" as RobotPage

// The control view of the chosen robot (movraSn): its battery, taking and
// releasing control, and while this operator holds the robot the tools of
// the bottom bar. Every reply counts only when it carries the id of a
// request sent from here and comes from the robot itself (PendingRequest).
Rectangle {
    id: root
    objectName: "robotPageCtrl"

    // This operator holds the robot; the bar works only then.
    property bool robotTurnOn: false
    // The robot is busy or refused: the connect button does not react.
    property bool uncontrollable: false

    readonly property string connectMsgID: connectRequest.messageId

    property int chargeValue: 0
    // The last battery state; its line is made again in every UI language.
    property var _battery: null
    readonly property string batteryText: _battery
        ? RobotCtrl.batteryText(_battery.level, _battery.usedMs, _battery.leftMs) + movraTranslator.emptyString
        : ""
    property bool _poweredOff: false

    readonly property QtObject _timeouts: robotPage.timeouts
    readonly property string _sn: mainWindow.movraSn

    color: "#f5f6fa"

    function _showMessage(title, text, userData) {
        movraMsgBox.msgTitle = title
        movraMsgBox.msgContent = text
        movraMsgBox.userData = userData
        movraMsgBox.visible = true
    }

    // The store another program holds: what it keeps is not shown this time.
    function _readFailed() {
        _showMessage(qsTr("Notice") + movraTranslator.emptyString,
                     qsTr("Unable to read the data") + movraTranslator.emptyString)
    }

    // The volume popup closes itself on any press outside it.
    function _closePopups() {
        bar.closePickers()
        chargeNotice.visible = false
        powerNotice.visible = false
    }

    function _setMotion(arms, chassis) {
        mainWindow.armsMotionEnabled = arms
        mainWindow.chassisMotionEnabled = chassis
        if (motionLoader.item) {
            motionLoader.item.armsMotionEnabled = arms
            motionLoader.item.chassisMotionEnabled = chassis
        }
    }

    function requestBattery() {
        batteryRequest.send(_sn, Movra.josnGetBatteryInfo)
    }

    function _showBattery(level, usedMs, leftMs) {
        chargeValue = RobotCtrl.clampBattery(level)
        _battery = { level: level, usedMs: usedMs, leftMs: leftMs }
    }

    // Connect and disconnect ----------------------------------------------

    function toggleConnect() {
        _closePopups()
        if (uncontrollable)
            return
        if (!movraApp.isOnline()) {
            mainWindow.robotStatus(_sn, "offline")
            return
        }
        if (robotTurnOn) {
            mainWindow.movraBusy.show(qsTr("Disconnecting") + movraTranslator.emptyString)
            disconnectRequest.send(_sn, Movra.jsonRequestDisconnectRobot)
            return
        }
        mainWindow.movraBusy.show(qsTr("Connecting") + movraTranslator.emptyString)
        for (var i = 0; i < mainWindow.gRbts.count; ++i) {
            var robot = mainWindow.gRbts.get(i)
            if (robot.sn !== _sn && robot.status === "locked_by_you" && robotRoster.isReachable(robot.sn))
                Movra.jsonRequestDisconnectRobot(robot.sn)
        }
        connectRequest.send(_sn, Movra.jsonRequestConnectRobot)
    }

    function _onConnected(account, content) {
        if (content.cur_speaker !== undefined)
            mainWindow.movraSpeaker = String(content.cur_speaker)
        RobotCtrl.fillModel(mainWindow.movraSpeakers,
                            RobotCtrl.speakerRows(content.speaker_list, mainWindow.movraSpeaker))
        voiceName.text = RobotCtrl.nameOf(mainWindow.movraSpeakers, mainWindow.movraSpeaker)
        if (content.country !== undefined) {
            mainWindow.movraLang = String(content.country)
            RobotCtrl.fillModel(mainWindow.movraLangs, RobotCtrl.languageRows(mainWindow.movraLang))
            languageName.text = RobotCtrl.nameOf(mainWindow.movraLangs, mainWindow.movraLang)
        }
        if (content.cur_volume !== undefined)
            mainWindow.movraVolume = Number(content.cur_volume)
        mainWindow.currentConnectedSn = account
        robotTurnOn = true
        var motion = RobotCtrl.motionOfConnect(content)
        if (motion) {
            _setMotion(motion.arms, motion.chassis)
        } else {
            motionRequest.send(_sn, Movra.jsonRequestGetMotionStatus)
        }
        // A store another program holds does not undo the connection.
        LocalDatabase.tryStore(function () {
            var stored = RobotCtrl.storedRobot(mainWindow.localStorage, account)
            if (stored)
                mainWindow.movraSpeed = Number(stored.speed)
            if (content.name !== undefined && content.account !== undefined)
                RobotCtrl.storeRobotName(mainWindow.localStorage, mainWindow.gRbts, account, String(content.name))
        }, _readFailed)
        mainWindow.robotStatus(account, "locked_by_you")
    }

    function _onConnectReply(account, content) {
        mainWindow.movraBusy.hide()
        if (content.result === "success") {
            _onConnected(account, content)
            return
        }
        robotTurnOn = false
        var failure = RobotCtrl.connectFailure(content.result, content.status)
        if (!failure)
            return
        if (failure.greyConnect)
            uncontrollable = true
        if (failure.toastStatus !== undefined)
            toastBox.show(movraConstant.type_error, mainWindow.connectFailedReason(failure.toastStatus))
        else
            _showMessage(failure.title, failure.text, failure.openBind ? "bind:" + _sn : undefined)
    }

    // A connect accepted after its time-out left the robot locked by this
    // operator without anybody knowing: release it, unless a newer connect
    // is on its way or the view holds the robot by now.
    function _onLateConnectReply(content) {
        if (content.result === "success" && !robotTurnOn)
            Movra.jsonRequestDisconnectRobot(_sn)
    }

    function _onDisconnectReply(account, content) {
        mainWindow.movraBusy.hide()
        var outcome = RobotCtrl.disconnectOutcome(content.result)
        if (!outcome)
            return
        robotTurnOn = outcome.connected
        if (outcome.released) {
            mainWindow.currentConnectedSn = ""
            mainWindow.robotStatus(account, "unlocked")
        }
        if (outcome.text !== "")
            _showMessage(outcome.title, outcome.text)
    }

    function _onStatus(status) {
        if (status === "offline") {
            mainWindow.movraStatus = "offline"
            robotPage.loadCentral("RobotPageOffline")
            return
        }
        var state = RobotCtrl.statusState(status)
        if (!state)
            return
        if (status === "locked_by_you") {
            connectRequest.finish()
            mainWindow.movraBusy.hide()
        }
        robotTurnOn = state.connected
        uncontrollable = state.uncontrollable
    }

    // Replies of the robot's applications ----------------------------------

    function _onBatteryReply(content) {
        if (!RobotCtrl.isBatteryReport(content))
            return
        _showBattery(content.battery_level, content.battery_usedtime_mil, content.battery_lefttime_mil)
        // What is shown is the robot's own report; the stored copy, only read
        // when the view opens, waits for the next report when the store refuses it.
        LocalDatabase.tryStore(function () {
            RobotCtrl.storeBattery(mainWindow.localStorage, _sn, content.battery_level,
                                   content.battery_usedtime_mil, content.battery_lefttime_mil)
        })
    }

    function _onMotionReply(content) {
        if (content.business !== "get_motion_setting" || content.get_hand_motion_state === undefined
                || content.get_chassis_motion_state === undefined)
            return
        motionRequest.finish()
        if (content.result === "success")
            _setMotion(String(content.get_hand_motion_state) === "true",
                       String(content.get_chassis_motion_state) === "true")
        else
            _showMessage(qsTr("Motion settings", "title") + movraTranslator.emptyString,
                         qsTr("Getting robot's motion settings failed") + movraTranslator.emptyString)
    }

    function _onLanguageReply(content) {
        if (content.business !== "set_language")
            return
        languageRequest.finish()
        mainWindow.movraBusy.hide()
        if (content.result !== "success")
            return
        if (content.cur_speaker !== undefined)
            mainWindow.movraSpeaker = String(content.cur_speaker)
        RobotCtrl.fillModel(mainWindow.movraSpeakers,
                            RobotCtrl.speakerRows(content.speaker_list, mainWindow.movraSpeaker))
        voiceName.text = RobotCtrl.nameOf(mainWindow.movraSpeakers, mainWindow.movraSpeaker)
    }

    function _onChargeReply(content) {
        if (content.business === "cancel_charge") {
            if (content.result === "success") {
                chargeRequest.finish()
                chargeDialog.visible = false
                _showChargeNotice(qsTr("Charging was cancelled") + movraTranslator.emptyString)
            } else {
                _showChargeNotice(qsTr("Cancel Charging failed") + movraTranslator.emptyString)
            }
            return
        }
        if (content.business !== "go_to_charge")
            return
        var outcome = RobotCtrl.chargeOutcome(content.result, content.status)
        if (!outcome)
            return
        if (!outcome.close) {
            chargeDialog.text = outcome.text
            return
        }
        chargeDialog.visible = false
        _showChargeNotice(outcome.text !== "" ? outcome.text : chargeNotice.text)
        if (outcome.offline) {
            // The robot powers off on its dock: nothing more goes to it.
            chargeRequest.finish()
            robotRoster.markGone(_sn)
            mainWindow.robotStatus(_sn, "offline")
        }
    }

    // Going somewhere needs the chassis: without it a toast says so.
    function _refusedWithoutChassis() {
        if (mainWindow.chassisMotionEnabled)
            return false
        toastBox.show(movraConstant.type_timer_warn,
                      RobotCtrl.plainLines(qsTr("Chassis motion closed<br>this function was forbidden"))
                      + movraTranslator.emptyString)
        return true
    }

    function _showChargeNotice(text) {
        chargeNotice.text = text
        chargeNotice.visible = true
    }

    function _onPositionReply(content) {
        if (content.business !== "get_position")
            return
        positionRequest.finish()
        busyShow.hide()
        var failure = RobotCtrl.positionFailureText(content.result)
        if (failure !== "") {
            _showMessage(qsTr("Current location", "title") + movraTranslator.emptyString, failure)
            return
        }
        var model = RobotCtrl.positionModel(_sn, content, movraConstant.map_no_location)
        if (!model)
            return
        navLoader.source = ""
        navLoader.source = "RemoteNavPage.qml"
        if (navLoader.item)
            navLoader.item.init(model)
    }

    // Power off ------------------------------------------------------------

    function _powerOffOutcome(poweredOff) {
        powerOffRequest.finish()
        _poweredOff = poweredOff
        if (poweredOff)
            robotRoster.markGone(_sn)
        powerNotice.text = poweredOff ? qsTr("The robot has powered off") + movraTranslator.emptyString
                                      : qsTr("The robot was unable to power off ") + movraTranslator.emptyString
        powerNotice.visible = true
        powerNoticeTimer.restart()
    }

    Component.onCompleted: {
        var stored = null
        LocalDatabase.tryStore(function () { stored = RobotCtrl.storedRobot(mainWindow.localStorage, _sn) },
                               _readFailed)
        if (stored) {
            _showBattery(stored.battery_level, stored.battery_usedtime, stored.battery_lefttime)
            requestBattery()
        }
        _closePopups()
        _setMotion(mainWindow.armsMotionEnabled, mainWindow.chassisMotionEnabled)
        var status = mainWindow.getRobotStatus(_sn)
        if (RobotPage.isBusy(status))
            uncontrollable = true
        else if (status === "locked_by_you")
            robotTurnOn = true
        if (_sn === mainWindow.currentConnectedSn) {
            languageName.text = RobotCtrl.nameOf(mainWindow.movraLangs, mainWindow.movraLang) || languageName.text
            voiceName.text = RobotCtrl.nameOf(mainWindow.movraSpeakers, mainWindow.movraSpeaker) || voiceName.text
        }
        bar.setVolume(mainWindow.movraVolume)
    }

    Component.onDestruction: mainWindow.movraBusy.hide()

    Connections {
        target: mainWindow
        function onRobotStatus(sn, status) {
            if (sn === root._sn)
                root._onStatus(status)
        }
        function onRemoteCtrlClosing() {
            voiceName.text = RobotCtrl.checkedName(mainWindow.movraSpeakers) || voiceName.text
        }
        function onMovraVolumeChanged() { bar.setVolume(mainWindow.movraVolume) }
    }

    // The names shown for the robot's language and voice. The root window
    // writes them again in a new UI language.
    QtObject {
        id: languageName
        property string text: qsTr("Simplified Chinese") + movraTranslator.emptyString
    }
    QtObject {
        id: voiceName
        property string text: qsTr("Voice(Female)") + movraTranslator.emptyString
    }

    Connections {
        target: movraTranslator
        function onLanguageChanged() { mainWindow.updateLangAndSpeakerList(languageName, voiceName) }
    }

    Connections {
        target: agoraSigEngine
        function onChannelUserLeaved(account, uid) {
            if (account === root._sn && powerOffRequest.waiting)
                root._powerOffOutcome(true)
        }
    }

    Connections {
        target: movraMsgBox
        function onOk(userData) {
            if (userData !== "bind:" + root._sn)
                return
            movraMsgBox.userData = undefined
            robotPage.openBind(root._sn)
        }
    }

    // Requests waiting for the robot -----------------------------------------

    PendingRequest {
        id: connectRequest
        titles: ["response_connect_robot"]
        timeout: root._timeouts.connect
        // A connect accepted after its time-out left the robot locked by this
        // operator without anybody knowing: it is released.
        lateReplies: true
        onReplied: {
            if (late)
                root._onLateConnectReply(message.content)
            else
                root._onConnectReply(message.sender, message.content)
        }
        onTimedOut: {
            mainWindow.movraBusy.hide()
            root.robotTurnOn = false
            root.uncontrollable = false
            root._showMessage(qsTr("Notice") + movraTranslator.emptyString,
                              qsTr("Connection timed out ") + movraTranslator.emptyString)
        }
        onSendFailed: mainWindow.movraBusy.hide()
    }

    PendingRequest {
        id: disconnectRequest
        titles: ["response_disconnect_robot"]
        timeout: root._timeouts.disconnect
        onReplied: root._onDisconnectReply(message.sender, message.content)
        onTimedOut: {
            mainWindow.movraBusy.hide()
            root.robotTurnOn = true
            root._showMessage(qsTr("Disconnect") + movraTranslator.emptyString,
                              qsTr("Disconnection timed out") + movraTranslator.emptyString)
        }
        onSendFailed: mainWindow.movraBusy.hide()
    }

    PendingRequest {
        id: batteryRequest
        titles: ["response_other_apk_command"]
        onReplied: root._onBatteryReply(message.content)
    }

    PendingRequest {
        id: motionRequest
        titles: ["response_other_apk_command"]
        timeout: root._timeouts.motion
        repeated: true
        onReplied: root._onMotionReply(message.content)
        onTimedOut: toastBox.show(movraConstant.type_error,
                                  qsTr("Getting robot's motion settings timeout") + movraTranslator.emptyString)
    }

    PendingRequest {
        id: positionRequest
        titles: ["response_other_apk_command"]
        timeout: root._timeouts.position
        repeated: true
        onReplied: root._onPositionReply(message.content)
        onTimedOut: {
            busyShow.hide()
            toastBox.show(movraConstant.type_error,
                          qsTr("Request for robot location timeout.") + movraTranslator.emptyString)
        }
        onSendFailed: busyShow.hide()
    }

    PendingRequest {
        id: languageRequest
        titles: ["response_other_apk_command"]
        timeout: root._timeouts.language
        repeated: true
        onReplied: root._onLanguageReply(message.content)
        onTimedOut: {
            mainWindow.movraBusy.hide()
            toastBox.show(movraConstant.type_error,
                          qsTr("Switching robot language timeout") + movraTranslator.emptyString)
        }
        onSendFailed: mainWindow.movraBusy.hide()
    }

    // Progress of going to the dock; the cancel is answered with this id too.
    PendingRequest {
        id: chargeRequest
        titles: ["response_other_apk_command"]
        repeated: true
        onReplied: root._onChargeReply(message.content)
    }

    PendingRequest {
        id: powerOffRequest
        titles: ["response_power_control"]
        timeout: root._timeouts.powerOff
        onReplied: root._powerOffOutcome(message.content.result === "success")
        onTimedOut: {
            root._poweredOff = false
            powerNotice.text = qsTr("Power off timed out") + movraTranslator.emptyString
            powerNoticeTimer.restart()
        }
    }

    Timer {
        id: powerNoticeTimer
        interval: root._timeouts.powerOffNotice
        onTriggered: {
            powerNotice.visible = false
            if (root._poweredOff)
                mainWindow.robotStatus(root._sn, "offline")
        }
    }

    // A click on the background closes the popups and notices.
    MouseArea {
        anchors.fill: parent
        onClicked: root._closePopups()
    }

    // Information panel ------------------------------------------------------

    Column {
        id: info
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 40
        spacing: 12

        Item {
            id: picture
            objectName: "robotPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180
            height: 180

            // The robot breathes through its 25 frames, one every 80 ms, when
            // the view opens and while the mouse is over it; the window is
            // not drawn again and again while nothing else moves.
            property int frame: 0
            Timer {
                id: breath
                interval: 80
                repeat: true
                running: root.visible && (pictureHover.containsMouse || picture.frame !== 0)
                onTriggered: picture.frame = (picture.frame + 1) % 25
                Component.onCompleted: picture.frame = 1
            }
            MouseArea {
                id: pictureHover
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 6 * Math.sin(picture.frame * 2 * Math.PI / 25)
                width: 160
                height: 160
                fillMode: Image.PreserveAspectFit
                source: "../images/bg_avator.png"
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 18
            font.bold: true
            color: "#1f2d3d"
            text: qsTr("Movra the Robot ") + movraTranslator.emptyString
        }

        Text {
            objectName: "ctrlSn"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: "#5c6b7e"
            text: root._sn
        }

        BatteryGauge {
            anchors.horizontalCenter: parent.horizontalCenter
            level: root.chargeValue
        }

        Text {
            objectName: "batteryText"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: "#3b4a5c"
            text: root.batteryText
        }

        BoxButton {
            objectName: "refreshButton"
            anchors.horizontalCenter: parent.horizontalCenter
            primary: false
            text: qsTr("Refresh") + movraTranslator.emptyString
            onClicked: root.requestBattery()
        }
    }

    // Bottom bar ---------------------------------------------------------------

    CtrlBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        connected: root.robotTurnOn
        uncontrollable: root.uncontrollable
        chassisEnabled: mainWindow.chassisMotionEnabled
        volume: mainWindow.movraVolume
        languageName: languageName.text
        voiceName: voiceName.text
        languages: mainWindow.movraLangs
        voices: mainWindow.movraSpeakers

        onConnectClicked: root.toggleConnect()
        onRemoteClicked: {
            root._closePopups()
            remoteCtrlLoader.source = Qt.resolvedUrl("../remotectrl/RemoteCtrlForm.qml")
        }
        onCallClicked: {
            root._closePopups()
            if (!movraApp.hasCamera()) {
                root._showMessage(qsTr("Custom Service") + movraTranslator.emptyString,
                                  qsTr("Oops ,no available camera detected.") + movraTranslator.emptyString)
                return
            }
            csRequestVideo.csType = "request"
            csRequestVideo.visible = true
        }
        onLocationClicked: {
            root._closePopups()
            if (root._refusedWithoutChassis())
                return
            positionRequest.send(root._sn, Movra.jsonRequestRobotPosition)
            busyShow.show(qsTr("getting location...") + movraTranslator.emptyString)
        }
        onMotionClicked: {
            root._closePopups()
            if (!motionLoader.item)
                motionLoader.source = "MotionSettings.qml"
            if (motionLoader.item) {
                root._setMotion(mainWindow.armsMotionEnabled, mainWindow.chassisMotionEnabled)
                motionLoader.item.visible = true
            }
        }
        onChargeClicked: {
            root._closePopups()
            if (!root._refusedWithoutChassis())
                chargeConfirm.visible = true
        }
        onPowerOffClicked: {
            root._closePopups()
            powerOffConfirm.visible = true
        }
        onVolumeMoved: {
            mainWindow.movraVolume = volume
            Movra.jsonRequestChangeVolume(root._sn, volume)
        }
        onPickerClicked: root._closePopups()
        onLanguageChosen: {
            languageName.text = row.name
            mainWindow.movraLang = row.value
            var lang = row.lang
            var country = row.value
            languageRequest.send(root._sn, function (sn) { return Movra.jsonRequestChangeLanguage(sn, lang, country) })
            mainWindow.movraBusy.show(qsTr("Setting language...") + movraTranslator.emptyString)
        }
        onVoiceChosen: {
            voiceName.text = row.name
            mainWindow.movraSpeaker = row.value
            Movra.jsonRequestChangeSpeaker(root._sn, row.value)
        }
    }

    // Charging: the dialog while the robot looks for its dock, then a notice.
    ChargeDialog {
        id: chargeDialog
        objectName: "chargeDialog"
        anchors.centerIn: parent
        onCancelClicked: {
            Movra.jsonGoToCharge(root._sn, "cancel_charge")
            visible = false
        }
    }

    CtrlNotice {
        id: chargeNotice
        objectName: "chargeNotice"
        anchors.centerIn: parent
    }

    CtrlNotice {
        id: powerNotice
        objectName: "powerNotice"
        anchors.centerIn: parent
    }

    WarnBox {
        id: chargeConfirm
        objectName: "chargeConfirm"
        warnTitle: qsTr("Confirm charging") + movraTranslator.emptyString
        warnContent: qsTr("The robot will power off during charging. Do you really want to let the robot go charging?")
                     + movraTranslator.emptyString
        onOk: {
            chargeDialog.text = qsTr("Searching for the charge dock") + movraTranslator.emptyString
            chargeDialog.visible = true
            chargeRequest.send(root._sn, function (sn) { return Movra.jsonGoToCharge(sn, "go_to_charge") })
        }
    }

    WarnBox {
        id: powerOffConfirm
        objectName: "powerOffConfirm"
        warnTitle: qsTr("Power Off") + movraTranslator.emptyString
        warnContent: qsTr("Shut down the robot?") + movraTranslator.emptyString
        onOk: {
            powerNotice.text = qsTr("Powering off") + movraTranslator.emptyString
            powerNotice.visible = true
            powerNoticeTimer.stop()
            powerOffRequest.send(root._sn, Movra.jsonRequestPowerControl)
        }
    }

    // Tools of later steps, created when first asked for.
    Loader { id: motionLoader }
    Connections {
        target: motionLoader.item
        function onReadBack() { motionRequest.send(root._sn, Movra.jsonRequestGetMotionStatus) }
    }
    Loader { id: navLoader }
    Connections {
        target: navLoader.item
        function onClosed() { navLoader.source = "" }
    }
}
