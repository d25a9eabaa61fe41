import QtQuick 2.12
import "../common"
import "../remotectrl"
import "../common/movra.js" as Movra
import "../robotpage/RobotCtrl.js" as RobotCtrl

// One tile of central control enlarged, with the full controls of its robot.
// The view only borrows the tile's stream: the tile keeps its robot, channel
// and requests, turns its camera off and on, and gets its video back when the
// view goes. Without a stream yet nothing is set up, so no media user 0 is
// ever bound to a view. Closing sends the robot nothing.
RemoteCtrlView {
    id: remoteCtrlFrm
    objectName: "singleCtrlPage"

    // The tile shown (central control's videoNode), given at creation.
    property var tile
    readonly property string curSpeakerMsgID: curSpeakerRequest.messageId
    readonly property string speakerLstMsgID: speakerListRequest.messageId

    sn: tile.sn
    monitorRoom: tile.channel
    voiceIsGlobal: false
    voiceFallback: qsTr("Woman Voice") + movraTranslator.emptyString
    quickTalksEnabled: ctrlCtrlModel.count > 0
    talkLabels: [qsTr("Emoji") + " " + movraTranslator.emptyString,
                 qsTr("Motion") + " " + movraTranslator.emptyString,
                 qsTr("Tts") + " " + movraTranslator.emptyString]
    headRepeatInterval: 700
    cameraButtonText: qsTr("Turn on") + movraTranslator.emptyString

    function _showStream() {
        if (tile.rtcUserUid !== 0)
            agoraRtcEngine.setupRemoteVideo(tile.rtcUserUid, video)
    }

    function turnOn() {
        if (tile.rtcUserUid === 0)
            showConnecting()
        else
            showVideo()
        tile.startMonitor()
    }

    function _close() {
        centralCtrl.closeSingle(false)
    }

    function _onSpeakerList(content) {
        RobotCtrl.fillModel(mainWindow.movraSpeakers,
                            RobotCtrl.speakerRows(content.speaker_list, mainWindow.movraSpeaker))
        showVoice()
    }

    onCloseClicked: _close()
    onStatusConfirmed: _close()
    onReopenClicked: turnOn()
    onCameraTurnedOff: tile.hideVideo()
    // Nothing plays for a view out of sight.
    onVisibleChanged: {
        if (!visible)
            setPlayback("status_stop")
    }

    Connections {
        target: remoteCtrlFrm.tile
        function onSigOnFirstRemoteVideoDecoded(uid) {
            remoteCtrlFrm.showVideo()
            remoteCtrlFrm._showStream()
        }
        function onOnRequestMonitorTimeout() {
            remoteCtrlFrm.showFailure(function () {
                return qsTr("Unable to turn on the surveillance footage!") + movraTranslator.emptyString
            })
        }
    }

    PendingRequest {
        id: curSpeakerRequest
        titles: ["response_robot_cur_speaker"]
        onReplied: {
            if (message.content.result === "success" && message.content.cur_speaker !== undefined)
                mainWindow.movraSpeaker = String(message.content.cur_speaker)
        }
    }
    PendingRequest {
        id: speakerListRequest
        titles: ["response_robot_speaker_list"]
        onReplied: {
            if (message.content.result === "success")
                remoteCtrlFrm._onSpeakerList(message.content)
        }
    }

    Component.onCompleted: {
        var info = tile.getReconnectInfo()
        var notice = info[1]
        if (info[0] === "visible")
            showFailure(function () { return notice })
        else
            showVideo()
        _showStream()
        curSpeakerRequest.send(sn, Movra.jsonRequestRobotCurSpeaker)
        speakerListRequest.send(sn, Movra.jsonRequestRobotSpeakerList)
        begin(centralCtrl.timeElapsed)
    }

    // The tile shows its stream again.
    Component.onDestruction: {
        if (tile && tile.rtcUserUid !== 0)
            agoraRtcEngine.setupRemoteVideo(tile.rtcUserUid, tile.video)
    }
}
