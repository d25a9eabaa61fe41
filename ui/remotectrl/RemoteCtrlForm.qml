import QtQuick 2.12
import "../common"
import "../common/movra.js" as Movra
import "RemoteCtrl.js" as RemoteCtrl

// Remote control of the chosen robot (movraSn): the controls of the view, with
// a camera of the page's own: it asks the robot to publish on a new channel,
// joins it, and leaves it when the operator hangs up. Media events count only
// for the robot's own media user.
RemoteCtrlView {
    id: root
    objectName: "remoteCtrlForm"

    // The media channel of the current monitoring.
    property string monitorChannel
    readonly property string startMonitorID: monitorRequest.messageId
    property int videoUUid: 0

    sn: mainWindow.movraSn
    cameraButtonText: qsTr("Reopen") + movraTranslator.emptyString

    function _isRobotUid(uid) {
        return uid !== 0 && uid === RemoteCtrl.mediaUid(mainWindow.gRbts, sn)
    }

    function startMonitor() {
        if (videoUUid !== 0) {
            showVideo()
            return
        }
        cameraTimer.restart()
        showConnecting()
        monitorChannel = movraApp.createUuid()
        var channel = monitorChannel
        monitorRequest.send(sn, function (robot) { return Movra.jsonRequestMonitor(robot, "start", channel) })
    }

    function _onMonitorReply(content) {
        if (content.result !== "success")
            return
        cameraTimer.restart()
        agoraRtcEngine.muteLocalVideoStream(true)
        agoraRtcEngine.joinChannel(monitorChannel)
    }

    function _onFirstFrame(uid) {
        cameraTimer.stop()
        showVideo()
        agoraRtcEngine.setupRemoteVideo(uid, video)
        agoraRtcEngine.enableVideo(true)
        videoUUid = uid
    }

    // The stop names the channel that was asked for: the wrapper's may still
    // be an older one when the robot never answered.
    function _cameraTimedOut() {
        monitorRequest.finish()
        Movra.jsonRequestMonitor(sn, "stop", monitorChannel)
        agoraRtcEngine.leaveChannel()
        video.visible = false
        showFailure(function () { return qsTr("Unable to open the CCTV ") + movraTranslator.emptyString })
    }

    function onHangupCtrl() {
        stopActivity()
        cameraTimer.stop()
        Movra.jsonRequestResetRobot(sn)
        agoraRtcEngine.leaveChannel()
        Movra.jsonRequestMonitor(sn, "stop", monitorChannel)
        mainWindow.remoteCtrlClosing()
        remoteCtrlLoader.source = ""
    }

    onCloseClicked: quitBox.visible = true
    onReopenClicked: startMonitor()
    onStatusConfirmed: onHangupCtrl()

    Component.onCompleted: {
        begin(0)
        startMonitor()
    }

    Timer {
        id: cameraTimer
        interval: root.timeouts.camera
        onTriggered: root._cameraTimedOut()
    }

    PendingRequest {
        id: monitorRequest
        titles: ["response_monitor"]
        onReplied: root._onMonitorReply(message.content)
    }

    Connections {
        target: agoraRtcEngine
        function onFirstRemoteVideoDecoded(uid, width, height, elapsedMs) {
            if (root._isRobotUid(uid))
                root._onFirstFrame(uid)
        }
        // The robot's row forgets its media user when the robot leaves the
        // company channel, which may come first: the user shown counts too.
        function onUserOffline(uid, reason) {
            if (root._isRobotUid(uid) || (uid !== 0 && uid === root.videoUUid))
                root.onHangupCtrl()
        }
        // The media server dropped the session: the page closes at once, and
        // the window says why.
        function onConnectionLost() {
            mainWindow._showMessage(movraMsgBox, qsTr("Notice") + movraTranslator.emptyString,
                                    qsTr("The network is broken .Please connect to network first")
                                    + movraTranslator.emptyString)
            root.onHangupCtrl()
        }
    }

    WarnBox {
        id: quitBox
        objectName: "quitRemoteBox"
        warnTitle: qsTr("Notice") + movraTranslator.emptyString
        warnContent: qsTr("Quit from remote control?") + movraTranslator.emptyString
        onOk: root.onHangupCtrl()
    }
}
