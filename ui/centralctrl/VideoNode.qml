import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import AVideoWidget 1.0
import "../common"
import "../common/movra.js" as Movra
import "../remotectrl/RemoteCtrl.js" as RemoteCtrl
import "CentralCtrl.js" as CentralCtrl

// One robot under central control: it connects the robot, asks it to publish
// on the page's channel, shows its video once the page hands it the robot's
// first frame, and tells what keeps the video away. Removing the tile lets
// go of its robot unless the navigation bar or the window already did.
Rectangle {
    id: root
    objectName: "videoNode"

    // The page that owns the tile (videoNodes, the lock, the single-robot view).
    property var page
    property string sn
    property string robotName
    property string channel
    property bool release: false
    property bool connedted: false
    property bool requestMonitorAfterConnect: true
    property int rtcUserUid: 0
    property bool manageMode: false
    property bool checked: false
    // The product's waits; tests shorten them.
    property int cameraTimeout: 60000
    property int motionTimeout: 10000
    // Playback: the page's media status, or this robot's own pause;
    // the medium the robot reports playing ("media_none", "media_music",
    // "media_video"), its file name and "mm:ss/mm:ss".
    property string playStatus: "status_stop"
    property string playMediaType: "media_none"
    property string playingMediaName
    property string playTime
    readonly property bool hasMedium: playMediaType !== "media_none" && playStatus !== "status_stop"
    // A monitor "start" went out and was not stopped since.
    property bool _monitorAsked: false
    // The robot's own lists, as the page last merged them (under its lock).
    property var vDanceList: []
    property var musicList: []
    property var videoList: []

    readonly property string connectMsgID: connectRequest.messageId
    readonly property string monitorMsgID: monitorRequest.messageId
    readonly property string motionMsgID: motionRequest.messageId
    readonly property alias video: video
    readonly property bool noticeShown: noticePanel.visible
    readonly property string noticeText: noticeLabel.text
    readonly property bool connecting: connectingPanel.visible
    // What the notice panel says: "off", "offline", "upgrading", "emergency",
    // "chassis", "occupied" or "timeout"; texts follow the language.
    property string noticeKey: "off"
    // The note under the serial number: "", "unmatched", "arm", "motion"
    // (motion settings not obtained) or the status code of a refused connection.
    property var note: ""

    signal sigOnFirstRemoteVideoDecoded(int uid)
    signal onRequestMonitorTimeout()
    // A command sent to all tiles: the robot answered it ("sent", "failed",
    // "complete") or did not in time ("timeout").
    signal playAnswered(string sn, string outcome, var message)
    // The robot's dance, music or video list: kind "dance", "music" or
    // "video"; entries as CentralCtrl.replyEntries gives them.
    signal listReceived(string sn, string kind, var entries)
    signal openSingle()
    signal removeAsked()

    color: "#0c1520"
    border.color: "#2a3a4d"

    function _noticeText(key) {
        return {
            off: qsTr("The CCTV has been turned off "),
            offline: qsTr("The robot has gone offline"),
            upgrading: qsTr("Robot is upgrading"),
            emergency: qsTr("Robot is at emergency stop"),
            chassis: qsTr("The chassis at emergency stop"),
            occupied: qsTr("The robot is occupied "),
            timeout: qsTr("Unable to turn on the CCTV")
        }[key]
    }

    function _noteText(note) {
        if (note === "")
            return ""
        if (note === "unmatched")
            return qsTr("Unmatched company name")
        if (note === "arm")
            return qsTr("Arm action off. Chatting&dancing disabled")
        if (note === "motion")
            return qsTr("Getting robot's motion settings failed")
        return mainWindow.connectFailedReason(note)
    }

    function _showNotice(key, enabled) {
        noticeKey = key
        noticePanel.enabled = enabled
        noticePanel.visible = true
        mask.visible = true
    }

    // Connection and camera ----------------------------------------------------------

    function connectRobot() {
        cameraTimer.restart()
        connectRequest.send(sn, Movra.jsonRequestConnectRobot)
    }

    function _requestMonitor() {
        var room = channel
        monitorRequest.send(sn, function (robot) { return Movra.jsonRequestMonitor(robot, "start", room) })
        _monitorAsked = true
    }

    // No first frame in time: this robot alone stops publishing. The channel
    // is the page's, so it stays: the other tiles keep their video.
    function _stopMonitor() {
        monitorRequest.finish()
        if (!_monitorAsked)
            return
        _monitorAsked = false
        Movra.jsonRequestMonitor(sn, "stop", channel)
    }

    function _armOff() {
        note = "arm"
        page.setArmMotion(sn, "disable")
    }

    function _onMotionReply(content) {
        var outcome = CentralCtrl.motionOutcome(content)
        if (outcome === "off")
            _armOff()
        else if (outcome === "failed")
            note = "motion"
    }

    function _onConnectReply(content) {
        var outcome = CentralCtrl.connectOutcome(content)
        if (!outcome)
            return
        connedted = outcome.connected
        if (outcome.stopWaiting) {
            cameraTimer.stop()
            connectingPanel.visible = false
            note = outcome.note === "unmatched" ? "unmatched" : content.status
            return
        }
        if (!outcome.connected)
            return
        Movra.jsonRequestResetRobot(sn)
        mainWindow.movraVolume = 15
        Movra.jsonRequestChangeVolume(sn, 15)
        page.takeReplyUid(sn, CentralCtrl.replyUid(content))
        if (requestMonitorAfterConnect)
            _requestMonitor()
        else
            cameraTimer.stop()
        if (CentralCtrl.armMotionOff(content))
            _armOff()
        else if (!CentralCtrl.hasMotionSettings(content))
            motionRequest.send(sn, Movra.jsonRequestGetMotionStatus)
    }

    // The page found this robot's media user in a first frame.
    function showFirstFrame(uid) {
        cameraTimer.stop()
        mask.visible = false
        connectingPanel.visible = false
        noticePanel.visible = false
        rtcUserUid = uid
        agoraRtcEngine.setupRemoteVideo(uid, video)
        sigOnFirstRemoteVideoDecoded(uid)
        agoraRtcEngine.enableVideo(true)
    }

    // The media user left or the media connection went: the video is
    // covered; the notice keeps what the robot's status last said.
    function coverVideo() {
        rtcUserUid = 0
        noticePanel.visible = true
        mask.visible = true
    }

    // "Turn on": asks for the camera again when there never was a video.
    function startMonitor() {
        if (rtcUserUid === 0) {
            cameraTimer.restart()
            connectingPanel.visible = true
            mask.visible = true
            _requestMonitor()
        } else {
            mask.visible = false
            connectingPanel.visible = false
        }
        noticePanel.visible = false
    }

    // "Turn off the CCTV": only the picture goes; nothing is sent.
    function hideVideo() {
        _showNotice("off", true)
    }

    // Playback ------------------------------------------------------------------------

    function _onProgress(message) {
        var progress = RemoteCtrl.progressOf(message.content)
        if (!progress)
            return
        if (progress.ended) {
            playingMediaName = ""
            playMediaType = "media_none"
            return
        }
        playingMediaName = progress.name
        playTime = progress.time
        playMediaType = message.title === "response_play_music" ? "media_music" : "media_video"
    }

    // The page played media on all robots or stopped them: what this robot
    // reported before no longer plays.
    function followMediaStatus(status) {
        playStatus = status
        playingMediaName = ""
        playMediaType = "media_none"
    }

    // The bar's play/pause: this robot alone pauses or goes on.
    function togglePlayback() {
        var type = RemoteCtrl.mediaType(playingMediaName)
        if (type === "")
            return
        var pause = playStatus === "status_play"
        Movra.jsonRequestPauseMedia(type, sn, pause)
        playStatus = pause ? "status_pause" : "status_play"
    }

    function getReconnectInfo() {
        return [noticePanel.visible ? "visible" : "hide", noticeLabel.text]
    }

    function _onRobotStatus(status) {
        var view = CentralCtrl.statusView(status)
        if (view.notice === "off") {
            // Free again: the panel offers "Turn on" where it shows; the video stays.
            noticeKey = "off"
            noticePanel.enabled = true
        } else {
            if (view.notice !== "offline")
                connectingPanel.visible = false
            _showNotice(view.notice, view.enabled)
        }
        if (view.notice === "offline")
            connedted = false
        // Only a robot that came back is connected anew; one still answering
        // the connection keeps that request, and its camera with it.
        if (view.reconnect && !release && !connedted && !connectRequest.waiting) {
            requestMonitorAfterConnect = false
            connectRobot()
        }
    }

    // Commands to all tiles -----------------------------------------------------------

    // build(sn) sends the command; the answer, or its absence after timeout
    // ms, goes to playAnswered.
    function sendPlay(build, timeout) {
        playRequest.timeout = timeout
        return playRequest.send(sn, build)
    }

    function requestList(kind) {
        listRequest.send(sn, { dance: Movra.jsonRequestDanceList, music: Movra.jsonRequestMusicList,
                               video: Movra.jsonRequestVideoList }[kind])
    }

    PendingRequest {
        id: listRequest
        titles: ["response_dance_list", "response_music_list", "response_video_list"]
        onReplied: {
            var kind = message.title.split("_")[1]
            root.listReceived(root.sn, kind, CentralCtrl.replyEntries(kind, root.sn, message.content))
        }
    }

    PendingRequest {
        id: connectRequest
        titles: ["response_connect_robot"]
        onReplied: root._onConnectReply(message.content)
    }

    PendingRequest {
        id: motionRequest
        titles: ["response_other_apk_command"]
        timeout: root.motionTimeout
        onReplied: root._onMotionReply(message.content)
        onTimedOut: root.note = "motion"
        onSendFailed: root.note = "motion"
    }

    MessageRoute {
        titles: ["response_play_music", "response_play_video"]
        onReceived: {
            if (message.sender === root.sn)
                root._onProgress(message)
        }
    }

    PendingRequest {
        id: monitorRequest
        titles: ["response_monitor"]
        onReplied: {
            if (message.content.result === "success")
                agoraRtcEngine.muteLocalVideoStream(true)
        }
    }

    PendingRequest {
        id: playRequest
        titles: ["response_play_behavior", "response_play_dance", "response_play_music", "response_play_video"]
        onReplied: root.playAnswered(root.sn, message.content.result === "success" ? "sent"
                                   : message.content.result === "complete" ? "complete" : "failed", message)
        onTimedOut: root.playAnswered(root.sn, "timeout", null)
        onSendFailed: root.playAnswered(root.sn, "failed", null)
    }

    Timer {
        id: cameraTimer
        interval: root.cameraTimeout
        onTriggered: {
            root._stopMonitor()
            connectingPanel.visible = false
            root._showNotice("timeout", true)
            root.onRequestMonitorTimeout()
        }
    }

    Connections {
        target: mainWindow
        function onRobotStatus(robotSn, status) {
            if (robotSn === root.sn && root.visible)
                root._onRobotStatus(status)
        }
    }

    AVideoWidget {
        id: video
        objectName: "tileVideo"
        anchors.fill: parent
        anchors.margins: 1
        localVideo: false
    }

    Rectangle {
        id: mask
        objectName: "tileMask"
        anchors.fill: parent
        anchors.margins: 1
        color: "#0c1520"
    }

    Column {
        id: connectingPanel
        objectName: "tileConnecting"
        anchors.centerIn: parent
        spacing: 8
        CameraAnimation { anchors.horizontalCenter: parent.horizontalCenter }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#ffffff"
            font.pixelSize: 13
            text: qsTr("Turning on the CCTV") + movraTranslator.emptyString
        }
    }

    Column {
        id: noticePanel
        objectName: "tileNotice"
        anchors.centerIn: parent
        width: parent.width - 24
        spacing: 10
        visible: false
        opacity: enabled ? 1.0 : 0.5
        Text {
            id: noticeLabel
            objectName: "tileNoticeText"
            text: root._noticeText(root.noticeKey) + movraTranslator.emptyString
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: "#ffffff"
            font.pixelSize: 13
        }
        BoxButton {
            objectName: "turnOnButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 30
            visible: noticePanel.enabled
            text: qsTr("Turn on") + movraTranslator.emptyString
            onClicked: root.startMonitor()
        }
    }

    // A light camera picture must not wash out the white labels.
    Rectangle {
        anchors.fill: labels
        anchors.margins: -4
        radius: 3
        color: "#66000000"
        visible: !mask.visible
    }

    Column {
        id: labels
        anchors.left: parent.left
        anchors.bottom: playBar.visible ? playBar.top : parent.bottom
        anchors.margins: 8
        width: Math.min(parent.width - 16, Math.max(noteLabel.implicitWidth, snLabel.implicitWidth))
        Text {
            id: noteLabel
            objectName: "tileNote"
            width: parent.width
            elide: Text.ElideRight
            color: "#f2c94c"
            font.pixelSize: 12
            visible: text !== ""
            textFormat: Text.PlainText
            text: root._noteText(root.note) + movraTranslator.emptyString
        }
        Text {
            id: snLabel
            objectName: "tileSn"
            width: parent.width
            elide: Text.ElideRight
            color: "#ffffff"
            font.pixelSize: 12
            textFormat: Text.PlainText
            text: root.sn
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        enabled: !root.manageMode
        onClicked: {
            if (mouse.button === Qt.RightButton)
                menu.popup()
        }
        onDoubleClicked: {
            if (mouse.button === Qt.LeftButton && !connectingPanel.visible)
                root.openSingle()
        }
    }

    // What the robot plays, while the page plays media on its robots.
    Rectangle {
        id: playBar
        objectName: "tilePlayBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 1
        height: 30
        color: "#cc152231"
        visible: root.hasMedium && root.playingMediaName !== ""
        z: 1

        IconButton {
            id: playPause
            objectName: "tilePlayPause"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            iconSize: 16
            source: root.playStatus === "status_play" ? "../images/icon_pause_light.png"
                                                      : "../images/icon_play_light.png"
            onClicked: root.togglePlayback()
        }
        Text {
            objectName: "tilePlayName"
            anchors.left: playPause.right
            anchors.right: playTimeText.left
            anchors.margins: 6
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: "#ffffff"
            font.pixelSize: 12
            text: root.playingMediaName
        }
        Text {
            id: playTimeText
            objectName: "tilePlayTime"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            color: "#c8d0da"
            font.pixelSize: 12
            text: root.playTime
        }
    }

    MovraCheckBox {
        objectName: "tileCheck"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        visible: root.manageMode
        title: ""
        checkStatus: root.checked
        onOnBtnClicked: {
            // The box flips itself; the row decides.
            checkStatus = Qt.binding(function () { return root.checked })
            root.page.toggleChecked(root.sn)
        }
    }

    QQC2.Menu {
        id: menu
        QQC2.MenuItem {
            objectName: "soloItem"
            text: qsTr("Switch to solo-control") + movraTranslator.emptyString
            enabled: !connectingPanel.visible
            onTriggered: root.openSingle()
        }
        QQC2.MenuItem {
            text: qsTr("Turn off the CCTV") + movraTranslator.emptyString
            enabled: !connectingPanel.visible && !noticePanel.visible
            onTriggered: root.hideVideo()
        }
        QQC2.MenuItem {
            text: qsTr("Remove") + movraTranslator.emptyString
            onTriggered: root.removeAsked()
        }
    }

    Component.onCompleted: {
        page.addTile(root)
        connectRobot()
    }

    Component.onDestruction: {
        if (!release) {
            Movra.jsonRequestMonitor(sn, "stop", channel)
            Movra.jsonRequestResetRobot(sn)
            Movra.jsonRequestDisconnectRobot(sn)
        }
        // The page may be going first.
        if (page)
            page.dropTile(root)
    }
}
