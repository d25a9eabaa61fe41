import QtQuick 2.12
import QtQuick.Window 2.12
import AVideoWidget 1.0
import "../common"
import "../common/movra.js" as Movra
import "../robotpage/RobotCtrl.js" as RobotCtrl
import "RemoteCtrl.js" as RemoteCtrl

// The controls of one robot over the whole window: title, video area with its
// bottom bar, head and chassis keys, talk, quick talks, dances, music and
// videos. Where the picture comes from is the page's business: the page drives
// the camera panels through showConnecting, showVideo and showFailure, and
// answers the signals. Replies count only from the robot; results of music,
// video, talk and face commands only with the id of the latest one.
Rectangle {
    id: root

    // The robot controlled.
    property string sn
    property string playingMsgID
    readonly property alias robotExerciseMsgID: motionPad.robotExerciseMsgID
    property string playStatus: "status_stop"
    property string playMediaType: "media_none"
    property bool mediaPlaying: false
    property string curSelectItem: "robot_move_ctrl_item"
    property string panel: "chat"
    property bool monitorIconShown: false
    property int elapsed: 0
    // What the playback bar shows.
    property string barName
    property string barTime: "00:00"

    // Product waits; tests shorten them. The camera's is for a page that
    // asks the robot for its camera itself.
    property QtObject timeouts: QtObject {
        property int camera: 60000
        property int list: 15000
        property int send: 5000
        property int behavior: 60000
    }

    // The room the monitor icon is shown in; the media service's channel when empty.
    property string monitorRoom
    // Choosing a voice makes it the window's voice as well.
    property bool voiceIsGlobal: true
    // The voice label while no voice is ticked.
    property string voiceFallback
    property bool quickTalksEnabled: true
    // Labels of a quick talk's face, action and text.
    property alias talkLabels: quickTalks.labels
    property alias headRepeatInterval: motionPad.repeatInterval
    property alias cameraButtonText: reopenButton.text
    readonly property alias video: video

    signal closeClicked()
    // The camera panel's button.
    signal reopenClicked()
    signal cameraTurnedOff()
    // The box of a robot status that ends the control was confirmed.
    signal statusConfirmed()

    color: "#1f2d3d"

    // Opening: head keys reset, "Chat", the clock from `from` seconds on, the
    // voice and volume shown, the focus given.
    function begin(from) {
        motionPad.reset()
        openPanel("chat")
        elapsed = from
        clock.start()
        showVoice()
        volumeItem.setValue(mainWindow.movraVolume)
        if (curSelectItem === "play_talk_item")
            ttsItem.setLineEditFocus("focus")
        else
            _selectMotion()
    }

    // Ends what runs on its own: list wait, clock, held key.
    function stopActivity() {
        listRequest.finish()
        clock.stop()
        motionPad.stopRepeat()
    }

    // Camera ----------------------------------------------------------------------

    function showConnecting() {
        connectingPanel.visible = true
        video.visible = false
        failurePanel.visible = false
    }

    function showVideo() {
        connectingPanel.visible = false
        failurePanel.visible = false
        video.visible = true
        cameraOffButton.visible = true
    }

    // textOf() gives the panel's text, so that it follows the language.
    function showFailure(textOf) {
        failureText.text = Qt.binding(textOf)
        failurePanel.visible = true
        connectingPanel.visible = false
        cameraOffButton.visible = false
    }

    function turnOffCamera() {
        showFailure(function () { return qsTr("The CCTV has been turned off") + movraTranslator.emptyString })
        monitorIconShown = false
        cameraTurnedOff()
    }

    function toggleMonitorIcon() {
        monitorIconShown = !monitorIconShown
        Movra.jsonRequestMonitor(sn, monitorIconShown ? "display" : "hide",
                                 monitorRoom !== "" ? monitorRoom : agoraRtcEngine.getChannelName())
    }

    function showVoice() {
        voiceText.text = RobotCtrl.checkedName(mainWindow.movraSpeakers) || voiceFallback
    }

    // Playback ----------------------------------------------------------------------

    function setPlayback(state) {
        playStatus = state
        if (state === "status_stop") {
            mediaPlaying = false
            playMediaType = "media_none"
        } else {
            mediaPlaying = true
        }
    }

    function _startSendTimer() {
        movraToast.toastText = qsTr("Sending...") + movraTranslator.emptyString
        movraToast.show()
        sendTimer.restart()
    }

    function _toast(text, ms) {
        movraToast.toastText = text
        movraToast.show()
        movraToast.startTimer(ms)
    }

    function _conflicting() {
        if (!mainWindow.isKeyPressedDown())
            return false
        statusBox.msgTitle = qsTr("Notice") + movraTranslator.emptyString
        statusBox.msgContent = qsTr("Instruction conflicts!") + movraTranslator.emptyString
        statusBox.userData = undefined
        statusBox.visible = true
        return true
    }

    function _armsRefused() {
        if (mainWindow.armsMotionEnabled)
            return false
        toastBox.show(movraConstant.type_timer_warn,
                      RobotCtrl.plainLines(qsTr("arm motion closed<br>this function was forbidden")))
        return true
    }

    function playTalk(led, txt, delay, face, actions) {
        if (_conflicting() || _armsRefused())
            return
        var drawn = RemoteCtrl.withDrawnActions(actions, Math.random)
        setPlayback("status_stop")
        playingMsgID = Movra.jsonRequestPlayBehavior(sn, led, txt, delay, face, drawn)
        busyShow.show(qsTr("Executing …Please wait.") + movraTranslator.emptyString)
        behaviorTimer.restart()
    }

    function playDance(name) {
        if (_conflicting())
            return
        setPlayback("status_stop")
        playingMsgID = Movra.jsonRequestPlayDance(sn, name)
        _startSendTimer()
    }

    // type: "Music" or "Movies".
    function playMedia(type, name) {
        var list = type === "Music" ? musicModel : videoModel
        var play = RemoteCtrl.playFrom(mainWindow.movraPlayMode, type, name, list)
        setPlayback("status_stop")
        mediaPlaying = true
        playingMsgID = Movra.jsonRequestPlayMedia(type, sn, play)
        _startSendTimer()
    }

    // "Music", "Movies", or "" for a file that neither plays.
    function _barType() {
        return RemoteCtrl.mediaType(barName)
    }

    function togglePlayback() {
        var type = _barType()
        if (type === "")
            return
        var pause = playStatus === "status_play"
        Movra.jsonRequestPauseMedia(type, sn, pause)
        setPlayback(pause ? "status_pause" : "status_play")
    }

    function choosePlayMode(mode) {
        mainWindow.movraPlayMode = mode
        var type = _barType()
        if (playStatus === "status_stop" || barName === "" || type === "")
            return
        var play = RemoteCtrl.playAfter(mode, type, barName, type === "Music" ? musicModel : videoModel)
        playingMsgID = Movra.jsonRequestPlayMedia(type, sn, play)
    }

    function _markPlaying(model, role, name) {
        for (var i = 0; i < model.count; ++i)
            model.setProperty(i, "playing", model.get(i)[role] === name)
    }

    function _onProgress(message) {
        var progress = RemoteCtrl.progressOf(message.content)
        if (!progress)
            return
        var name = progress.name
        if (progress.ended) {
            barName = ""
            barTime = "00:00"
            playMediaType = "media_none"
            _markPlaying(musicModel, "music", "")
            _markPlaying(videoModel, "video", "")
            if (mainWindow.movraPlayMode === "mode_no_loop")
                setPlayback("status_stop")
            return
        }
        barName = name
        barTime = progress.time
        if (playStatus === "status_stop" && mediaPlaying)
            setPlayback("status_play")
        var music = message.title === "response_play_music"
        playMediaType = music ? "media_music" : "media_video"
        _markPlaying(musicModel, "music", music ? name : "")
        _markPlaying(videoModel, "video", music ? "" : name)
    }

    function _onPlayReply(message) {
        var content = message.content
        if (message.title === "response_play_behavior") {
            behaviorTimer.stop()
            busyShow.hide()
            mainWindow.playingMovements = false
            // A talk that finished is no error; an earlier talk's failure is not this one's.
            if (message.id === playingMsgID && content.result !== "success" && content.result !== "complete")
                _toast(RemoteCtrl.behaviorFailureText(content.inner_error_detail), 2000)
            return
        }
        if (RemoteCtrl.isProgress(message.title, content)) {
            if (content.account === sn)
                _onProgress(message)
            return
        }
        var outcome = RemoteCtrl.playOutcome(content.result)
        if (outcome === "")
            return
        sendTimer.stop()
        if (outcome === "complete")
            mainWindow.playingMovements = false
        else if (outcome === "sent")
            _toast(qsTr("Successfully sent!") + movraTranslator.emptyString, 1000)
        else
            _toast(qsTr("Request failed") + movraTranslator.emptyString, 1000)
    }

    // Panels ----------------------------------------------------------------------------

    function openPanel(name) {
        if ((name === "chat" || name === "dance") && _armsRefused())
            return
        panel = name
        if (playStatus === "status_stop")
            mediaPlaying = false
        if (name === "chat")
            return
        var lists = {
            dance: { model: danceModel, text: qsTr("Loading the dance list"), build: Movra.jsonRequestDanceList },
            music: { model: musicModel, text: qsTr("Loading the music list"), build: Movra.jsonRequestMusicList },
            video: { model: videoModel, text: qsTr("Loading the video list"), build: Movra.jsonRequestVideoList }
        }[name]
        lists.model.clear()
        busyShow.show(lists.text + movraTranslator.emptyString)
        listRequest.send(sn, lists.build)
    }

    function _fillList(message) {
        busyShow.hide()
        var content = message.content
        if (message.title === "response_dance_list") {
            ;(content.dance_list || []).forEach(function (name) { danceModel.append({ danceTxt: String(name) }) })
            return
        }
        var music = message.title === "response_music_list"
        var model = music ? musicModel : videoModel
        var role = music ? "music" : "video"
        var entries = content[music ? "music_new_list" : "video_new_list"]
        if (Array.isArray(entries)) {
            entries.forEach(function (entry) {
                var row = { url: String(entry.url || ""), playing: false }
                row[role] = String(entry.name)
                model.append(row)
            })
            return
        }
        ;(content[music ? "music_list" : "video_list"] || []).forEach(function (name) {
            var row = { url: "", playing: false }
            row[role] = String(name)
            model.append(row)
        })
    }

    function playQuickTalk(row) {
        playTalk(0, row.tts, 0, row.face, [row.action])
    }

    function _onStatus(status) {
        var notice = RemoteCtrl.statusNotice(status)
        if (!notice)
            return
        statusBox.msgTitle = notice.title
        statusBox.msgContent = notice.text
        statusBox.userData = "hangup"
        statusBox.visible = true
    }

    function _selectMotion() {
        curSelectItem = "robot_move_ctrl_item"
        ttsItem.setState("unselected")
        motionPad.forceActiveFocus()
    }

    Timer {
        id: clock
        interval: 1000
        repeat: true
        onTriggered: root.elapsed += 1
    }
    Timer {
        id: sendTimer
        interval: root.timeouts.send
        onTriggered: root._toast(qsTr("Time out!") + movraTranslator.emptyString, 1000)
    }
    Timer {
        id: behaviorTimer
        interval: root.timeouts.behavior
        onTriggered: {
            busyShow.hide()
            mainWindow.playingMovements = false
        }
    }

    PendingRequest {
        id: listRequest
        titles: ["response_dance_list", "response_music_list", "response_video_list"]
        timeout: root.timeouts.list
        onReplied: root._fillList(message)
        onTimedOut: busyShow.hide()
        onSendFailed: busyShow.hide()
    }

    MessageRoute {
        titles: ["response_play_behavior", "response_play_dance", "response_play_tts", "response_play_face",
                 "response_play_music", "response_play_video"]
        onReceived: {
            if (message.sender === root.sn
                    && RemoteCtrl.playReplyCounts(message.title, message.content, message.id, root.playingMsgID))
                root._onPlayReply(message)
        }
    }

    Connections {
        target: mainWindow
        function onRobotStatus(sn, status) {
            if (sn === root.sn && root.visible)
                root._onStatus(status)
        }
    }
    Connections {
        target: agoraRtcEngine
        function onNetworkQuality(uid, txQuality, rxQuality) {
            signalBars.bars = RemoteCtrl.signalBars(txQuality, rxQuality)
        }
    }
    Connections {
        target: movraTranslator
        function onLanguageChanged() {
            mainWindow.updateLangAndSpeakerList(null, null)
            root.showVoice()
        }
    }

    // The page covers the robot page: nothing behind it takes a click or a hover.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    ListModel { id: danceModel }
    ListModel { id: musicModel }
    ListModel { id: videoModel }

    // --- Title bar -------------------------------------------------------------------

    Rectangle {
        id: titleBar
        width: parent.width
        height: 42
        color: "#152231"

        MouseArea {
            property point pressPos
            anchors.fill: parent
            onPressed: pressPos = Qt.point(mouse.x, mouse.y)
            onPositionChanged: {
                mainWindow.x += mouse.x - pressPos.x
                mainWindow.y += mouse.y - pressPos.y
            }
        }
        Text {
            objectName: "titleText"
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            width: parent.width - 80
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: 18
            color: "#ffffff"
            text: qsTr("Remotely controlling the robot ") + movraTranslator.emptyString + root.sn
        }
        IconButton {
            objectName: "closeButton"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 8
            source: "../images/icon_close_light.png"
            onClicked: root.closeClicked()
        }
    }

    // --- Video area ---------------------------------------------------------------------

    Rectangle {
        id: videoArea
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: rightColumn.left
        anchors.bottom: lowerArea.top
        anchors.margins: 10
        color: "#000000"

        AVideoWidget {
            id: video
            objectName: "videoItem"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: bottomBar.top
            localVideo: false
            visible: false
        }

        Column {
            id: connectingPanel
            objectName: "connectingPanel"
            anchors.centerIn: video
            spacing: 12
            visible: false
            CameraAnimation { anchors.horizontalCenter: parent.horizontalCenter }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 16
                color: "#ffffff"
                text: qsTr("Turning on the CCTV ") + movraTranslator.emptyString
            }
        }

        Rectangle {
            id: failurePanel
            objectName: "failurePanel"
            anchors.fill: video
            color: "#cc000000"
            visible: false
            Column {
                anchors.centerIn: parent
                spacing: 16
                Text {
                    id: failureText
                    objectName: "failureText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, failurePanel.width - 40)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.pixelSize: 16
                    color: "#ffffff"
                    text: qsTr("The CCTV has been turned off") + movraTranslator.emptyString
                }
                BoxButton {
                    id: reopenButton
                    objectName: "reopenButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    onClicked: root.reopenClicked()
                }
            }
        }

        CameraCtrlButton {
            id: cameraOffButton
            objectName: "cameraOffButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 10
            visible: false
            cameraStatus: "status_close"
            onOnButtonClicked: root.turnOffCamera()
        }

        Rectangle {
            id: bottomBar
            anchors.bottom: parent.bottom
            width: parent.width
            height: 44
            color: "#cc152231"

            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: 12
                spacing: 14

                SwitchButton {
                    objectName: "monitorSwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    checked: root.monitorIconShown
                    onClicked: root.toggleMonitorIcon()
                    HoverTip {
                        text: (root.monitorIconShown ? qsTr("Choose to hide the monitor icon")
                                                     : qsTr("Choose to show the monitor icon"))
                              + movraTranslator.emptyString
                    }
                }
                SignalBars { id: signalBars; objectName: "signalBars"; anchors.verticalCenter: parent.verticalCenter }
                IconButton {
                    objectName: "resetButton"
                    iconSize: 24
                    anchors.verticalCenter: parent.verticalCenter
                    source: "../images/icon_clear.png"
                    onClicked: {
                        root.setPlayback("status_stop")
                        Movra.jsonRequestResetRobot(root.sn)
                    }
                    HoverTip { text: qsTr("Reset") + movraTranslator.emptyString }
                }
                SpeedItem {
                    objectName: "speedItem"
                    anchors.verticalCenter: parent.verticalCenter
                    // Shown once stored; a refused store keeps the earlier speed.
                    onOnSpeedLevelClicked: {
                        if (Movra.store(function () { RemoteCtrl.storeSpeed(mainWindow.localStorage, root.sn, level) }))
                            mainWindow.movraSpeed = level
                    }
                    HoverTip { text: qsTr("Speed") + movraTranslator.emptyString }
                }
                VoiceItem {
                    id: volumeItem
                    objectName: "volumeItem"
                    anchors.verticalCenter: parent.verticalCenter
                    onOnVolumeChanged: {
                        if (volume === mainWindow.movraVolume)
                            return
                        mainWindow.movraVolume = volume
                        Movra.jsonRequestChangeVolume(root.sn, volume)
                    }
                    HoverTip { text: qsTr("Volume") + movraTranslator.emptyString }
                }
                Text {
                    id: voiceText
                    objectName: "voiceText"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    font.underline: true
                    color: "#ffffff"
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            voiceMenu.x = 0
                            voiceMenu.y = -voiceMenu.height - 4
                            voiceMenu.open()
                        }
                    }
                    PopupList {
                        id: voiceMenu
                        objectName: "voiceMenu"
                        listModel: mainWindow.movraSpeakers
                        onItemClicked: {
                            voiceText.text = model.name
                            if (root.voiceIsGlobal)
                                mainWindow.movraSpeaker = model.value
                            Movra.jsonRequestChangeSpeaker(root.sn, model.value)
                            close()
                        }
                    }
                }
            }

            Text {
                id: clockText
                objectName: "clockText"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: 14
                font.pixelSize: 14
                color: "#ffffff"
                text: RemoteCtrl.clockText(root.elapsed)
            }
        }
    }

    // --- Motion and talk ------------------------------------------------------------

    Row {
        id: lowerArea
        anchors.left: parent.left
        anchors.right: rightColumn.left
        anchors.bottom: parent.bottom
        anchors.margins: 10
        height: 160
        spacing: 10

        MotionPad {
            id: motionPad
            robot: root.sn
            height: parent.height
            onActiveFocusChanged: {
                if (activeFocus) {
                    root.curSelectItem = "robot_move_ctrl_item"
                    ttsItem.setState("unselected")
                }
            }
        }

        // The talk row is drawn for light pages.
        Rectangle {
            width: parent.width - motionPad.width - parent.spacing
            height: parent.height
            radius: 4
            color: "#f5f6fa"

            TTSEditItem {
                id: ttsItem
                objectName: "ttsEditItem"
                anchors.fill: parent
                onOnItemClicked: {
                    root.curSelectItem = "play_talk_item"
                    setState("selected")
                    setLineEditFocus("focus")
                }
                onPlayTalk: root.playTalk(led, txt, txt_dely_time, face, actions)
            }
        }
    }

    // --- Panels ----------------------------------------------------------------------

    Column {
        id: rightColumn
        anchors.top: titleBar.bottom
        anchors.right: panelArea.left
        anchors.topMargin: 10
        width: 80
        spacing: 8

        Repeater {
            model: [
                { name: "chat", text: QT_TR_NOOP("Chat") },
                { name: "dance", text: QT_TR_NOOP("Dance") },
                { name: "music", text: QT_TR_NOOP("Music") },
                { name: "video", text: QT_TR_NOOP("Video") }
            ]
            delegate: BoxButton {
                objectName: modelData.name + "Tab"
                width: 72
                primary: root.panel === modelData.name
                text: qsTr(modelData.text) + movraTranslator.emptyString
                onClicked: root.openPanel(modelData.name)
            }
        }
    }

    Rectangle {
        id: panelArea
        anchors.top: titleBar.bottom
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        width: 320
        radius: 4
        color: "#26384b"

        QuickTalkList {
            id: quickTalks
            anchors.fill: parent
            anchors.margins: 6
            visible: root.panel === "chat" && mainWindow.armsMotionEnabled
            enabled: root.quickTalksEnabled
            onTalkChosen: ttsItem.setTalkData(face, action, tts)
            onTalkPlayed: root.playQuickTalk({ face: face, action: action, tts: tts })
        }

        Repeater {
            model: [
                { name: "dance", model: danceModel, role: "danceTxt" },
                { name: "music", model: musicModel, role: "music" },
                { name: "video", model: videoModel, role: "video" }
            ]
            delegate: ListView {
                readonly property string role: modelData.role
                objectName: modelData.name + "ListView"
                anchors.fill: parent
                anchors.margins: 6
                anchors.bottomMargin: playBar.visible ? playBar.height + 12 : 6
                clip: true
                visible: root.panel === modelData.name
                model: modelData.model
                spacing: 2
                delegate: Rectangle {
                    readonly property string entry: model[ListView.view.role]
                    objectName: "entry_" + entry
                    width: ListView.view.width
                    height: 36
                    radius: 4
                    color: model.playing ? "#2f80ed" : "#33ffffff"
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 10
                        width: parent.width - 20
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        color: "#ffffff"
                        text: parent.entry
                    }
                    MouseArea {
                        anchors.fill: parent
                        onDoubleClicked: {
                            if (root.panel === "dance")
                                root.playDance(parent.entry)
                            else
                                root.playMedia(root.panel === "music" ? "Music" : "Movies", parent.entry)
                        }
                    }
                }
            }
        }

        Rectangle {
            id: playBar
            objectName: "playBar"
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 6
            height: 56
            radius: 4
            color: "#152231"
            visible: root.playStatus !== "status_stop"

            BoxButton {
                objectName: "playPauseButton"
                anchors.verticalCenter: parent.verticalCenter
                x: 8
                width: 64
                text: (root.playStatus === "status_play" ? qsTr("Pause") : qsTr("Play")) + movraTranslator.emptyString
                onClicked: root.togglePlayback()
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                x: 80
                width: parent.width - 80 - 96
                Text {
                    objectName: "playName"
                    width: parent.width
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: "#ffffff"
                    text: root.barName
                }
                Text {
                    objectName: "playTime"
                    font.pixelSize: 12
                    color: "#c8d0da"
                    text: root.barTime
                }
            }
            BoxButton {
                objectName: "playModeButton"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: 8
                width: 84
                primary: false
                text: qsTr("Mode") + movraTranslator.emptyString
                onClicked: {
                    modeMenu.x = width - modeMenu.width
                    modeMenu.y = -modeMenu.height - 4
                    modeMenu.open()
                }
                PlayModeMenu {
                    id: modeMenu
                    onItemClicked: {
                        close()
                        root.choosePlayMode(model.value)
                    }
                }
            }
        }
    }

    // --- Boxes of the page ---------------------------------------------------------

    MsgBox {
        id: statusBox
        objectName: "remoteStatusBox"
        onOk: {
            if (userData === "hangup")
                root.statusConfirmed()
        }
    }
}
