import QtQuick 2.12
import "../common"
import "../common/movra.js" as Movra
import "../remotectrl/RemoteCtrl.js" as RemoteCtrl
import "CS.js" as CS

// The set-up of a customer-service call, shown as its connecting panel: the
// operator calls the robot ("request") or answers the robot's call ("call").
// It ends in the call window at the robot's first frame, or by hang-up,
// time-out, a failure reply, the robot's cancellation or its status.
// Replies count only from the call's robot with the request's id; media
// events only for the robot's own media user.
Item {
    id: root
    objectName: "csRequestVideo"

    property string csType: "request"
    property string channelName
    property string callerAccount
    property string callerTimestamp
    property string callerRoom
    property string callerId
    // Product wait; tests shorten it.
    property int setupTimeout: 60000

    // The robot of the call.
    readonly property string robotSn: csType === "call" ? callerAccount : mainWindow.movraSn

    anchors.fill: parent

    function _start() {
        setupBox.visible = false
        quitBox.visible = false
        if (csType === "call") {
            setupTimer.restart()
            var account = callerAccount
            var stamp = callerTimestamp
            var id = callerId
            setupRequest.send(account, function (sn) {
                return Movra.jsonRequestControlVideo(sn, stamp, "start", id)
            })
            return
        }
        setupTimer.stop()
        agoraRtcEngine.muteLocalVideoStream(false)
        agoraRtcEngine.joinChannel()
        channelName = movraApp.createUuid()
        setupTimer.restart()
        var channel = channelName
        setupRequest.send(mainWindow.movraSn, function (sn) { return Movra.jsonRequestVideo(sn, "start", channel) })
    }

    function _onReply(content) {
        if (content.result === "success") {
            agoraRtcEngine.muteLocalVideoStream(false)
            agoraRtcEngine.joinChannel(csType === "call" ? callerRoom : channelName)
            return
        }
        _tell(CS.replyFailure(content.result, csType === "call"))
    }

    // A message of the set-up; confirming it hangs up.
    function _tell(notice) {
        if (!notice || !visible)
            return
        setupTimer.stop()
        setupBox.msgTitle = notice.title
        setupBox.msgContent = notice.text
        setupBox.userData = notice.stop
        setupBox.visible = true
    }

    function _connected(uid) {
        setupTimer.stop()
        setupRequest.finish()
        csVideo.robotUid = uid
        csVideo.visible = true
        visible = false
        agoraRtcEngine.setupRemoteVideo(uid, csVideo.remote)
        agoraRtcEngine.setupLocalVideo(csVideo.local)
        agoraRtcEngine.enableVideo(true)
    }

    // Ends the set-up; stop tells the robot too. A robot that is gone is told nothing.
    function onHangupRequestVideo(stop) {
        if (!visible)
            return
        setupTimer.stop()
        setupRequest.finish()
        var tell = stop && robotRoster.isReachable(robotSn)
        if (csType === "call") {
            if (callerAccount !== "") {
                agoraRtcEngine.leaveChannel()
                if (tell)
                    Movra.jsonRequestControlVideo(callerAccount, callerTimestamp, "stop", callerId)
            }
        } else if (mainWindow.movraSn !== "" && channelName !== "") {
            agoraRtcEngine.leaveChannel()
            if (tell)
                Movra.jsonRequestVideo(mainWindow.movraSn, "stop", channelName)
        }
        csVideo.visible = false
        quitBox.visible = false
        setupBox.visible = false
        visible = false
    }

    onVisibleChanged: {
        if (visible)
            _start()
    }
    Component.onDestruction: onHangupRequestVideo(true)

    Timer {
        id: setupTimer
        interval: root.setupTimeout
        onTriggered: root._tell(CS.timedOut())
    }

    PendingRequest {
        id: setupRequest
        titles: ["response_video", "response_control_video"]
        onReplied: root._onReply(message.content)
    }

    // The robot withdrew its call, or another operator took it.
    MessageRoute {
        titles: ["request_call_video", "response_robot_status"]
        broadcasts: true
        onReceived: {
            if (!root.visible || message.sender !== root.robotSn)
                return
            if (message.title === "request_call_video") {
                if (message.content.action === "stop")
                    root._tell(CS.cancelled())
            } else if (message.broadcast && root.csType === "call" && message.content.result === "locked"
                       && message.content.locked_by !== mainWindow.userName) {
                root._tell(CS.occupied())
            }
        }
    }

    Connections {
        target: mainWindow
        function onRobotStatus(sn, status) {
            if (sn === mainWindow.movraSn)
                root._tell(CS.statusNotice(status, true))
        }
    }

    Connections {
        target: agoraRtcEngine
        enabled: root.visible
        function onFirstRemoteVideoDecoded(uid, width, height, elapsed) {
            if (uid !== 0 && uid === RemoteCtrl.mediaUid(mainWindow.gRbts, root.robotSn))
                root._connected(uid)
        }
    }

    CSRequestVideoComponent {
        id: panel
        anchors.centerIn: parent
        robotSn: root.robotSn
        onHangupClicked: quitBox.visible = true
    }

    WarnBox {
        id: quitBox
        objectName: "csSetupQuitBox"
        warnTitle: qsTr("Quit") + movraTranslator.emptyString
        warnContent: qsTr("Are you sure to quit?") + movraTranslator.emptyString
        onOk: root.onHangupRequestVideo(true)
    }

    MsgBox {
        id: setupBox
        objectName: "csSetupBox"
        onOk: root.onHangupRequestVideo(userData === true)
    }
}
