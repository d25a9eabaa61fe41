import QtQuick 2.12
import QtQuick.Window 2.12
import "../common"
import "../remotectrl"
import "../common/movra.js" as Movra
import "../remotectrl/RemoteCtrl.js" as RemoteCtrl
import "../syncpage/SyncPage.js" as Sync
import "../syncpage/SyncQueue.js" as SyncQueue
import "CentralCtrl.js" as CentralCtrl

// Central control: up to nine robots watched at once, one tile each, all on
// one media channel of this page. Commands go to every tile's robot and each
// robot's answer is counted, so a report can name the robots that failed.
Rectangle {
    id: centralCtrl
    objectName: "centralCtrl"

    readonly property int maxCtrlRobot: CentralCtrl.maxCtrlRobot
    property int sortIndicator: 0
    // The live tiles in creation order; changed only under the page lock.
    property var videoNodes: []
    // The tile shown in the single-robot view.
    property var videoNode: null
    property bool manageMode: false
    property string mediaPlayStatus: "status_stop"
    property string curSelectItem: "play_talk_item"
    property int timeElapsed: 0
    // "chat", "dance", "music" or "video".
    property string tab: "chat"
    // The product's waits; tests shorten them.
    property QtObject timeouts: QtObject {
        property int camera: 60000
        property int send: 5000
        property int behavior: 60000
        property int list: 10000
        property int motion: 10000
    }
    property bool monitorIconShown: false
    // The robots that the page's tools command: those of the live tiles.
    readonly property var controlledRobots: videoNodes.filter(function (tile) { return !tile.release })
                                                      .map(function (tile) { return tile.sn })

    property alias singleCtrlPageLoader: singleCtrlPageLoader

    // The session's media channel: every batch publishes on it, so adding
    // robots never takes the video of the earlier ones away.
    readonly property string channel: _channel
    property string _channel: movraApp.createUuid()
    property bool _joined: false
    // The command sent to all tiles that answers are counted for, and its
    // ids, one per robot.
    property var _broadcast: null
    property var _playIds: []
    property string _broadcastKind
    // Every entry of the lists received since the page opened, by kind; the
    // shared lists are danceModel, musicModel and videoModel.
    property var _total: ({ dance: [], music: [], video: [] })
    // Pushes of private files: "kind/name" -> the keys of their sync items.
    property var _pushes: ({})
    // Pushes waiting for cloud storage: check id -> { kind, entry, key }.
    property var _pushChecks: ({})
    // Grows with every change of the sync page's syncing list.
    property int _syncRevision: 0

    color: "#1f2d3d"

    function _tr(text) { return text + movraTranslator.emptyString }

    function _message(title, text) {
        movraMsgBox.msgTitle = title
        movraMsgBox.msgContent = text
        movraMsgBox.visible = true
    }

    function _toast(text, ms) {
        movraToast.toastText = text
        movraToast.show()
        movraToast.startTimer(ms)
    }

    // Tiles -----------------------------------------------------------------------------

    function addTile(tile) {
        Movra.underPageLock(function () { videoNodes = videoNodes.concat([tile]) })
    }

    function dropTile(tile) {
        Movra.underPageLock(function () { videoNodes = videoNodes.filter(function (t) { return t !== tile }) })
    }

    function tileOf(sn) {
        var found = videoNodes.filter(function (tile) { return tile.sn === sn })
        return found.length > 0 ? found[0] : null
    }

    function _rowOf(sn) {
        return CentralCtrl.serials(ctrlCtrlModel).indexOf(sn)
    }

    // A connection reply named the robot's media user: its stream is matched
    // by it. A user id that another tile's robot holds stays that robot's.
    function takeReplyUid(sn, uid) {
        var row = _rowOf(sn)
        var holder = CentralCtrl.rowOfUid(ctrlCtrlModel, uid)
        if (uid !== 0 && row >= 0 && (holder < 0 || holder === row))
            ctrlCtrlModel.setProperty(row, "agoraRtcUUid", uid)
    }

    function setArmMotion(sn, status) {
        var row = _rowOf(sn)
        if (row >= 0)
            ctrlCtrlModel.setProperty(row, "armMotionStatus", status)
    }

    function toggleChecked(sn) {
        var row = _rowOf(sn)
        if (row >= 0)
            ctrlCtrlModel.setProperty(row, "checked", !ctrlCtrlModel.get(row).checked)
    }

    function setAllChecked(checked) {
        for (var i = 0; i < ctrlCtrlModel.count; ++i)
            ctrlCtrlModel.setProperty(i, "checked", checked)
    }

    function chooseRobots() {
        if (ctrlCtrlModel.count >= maxCtrlRobot) {
            _message(_tr(qsTr("Add")), _tr(qsTr("You can control %1 robots at most")).arg(maxCtrlRobot))
            return
        }
        rbtBox.controlled = CentralCtrl.serials(ctrlCtrlModel)
        rbtBox.open()
    }

    // rows: chooser rows. The channel is joined once and kept while tiles exist.
    function addRobots(rows) {
        var added = CentralCtrl.rowsToAdd(rows, ctrlCtrlModel.count, _channel, sortIndicator, function (sn) {
            return RemoteCtrl.mediaUid(gRbts, sn)
        })
        sortIndicator += added.length
        if (added.length > 0 && !_joined) {
            agoraRtcEngine.joinChannel(_channel)
            _joined = true
        }
        added.forEach(function (row) { ctrlCtrlModel.append(row) })
    }

    // Each removed tile stops its own robot's monitor; the channel goes with the last tile.
    function removeRobots(sns) {
        if (videoNode && sns.indexOf(videoNode.sn) >= 0)
            closeSingle(false)
        for (var i = ctrlCtrlModel.count - 1; i >= 0; --i) {
            if (sns.indexOf(ctrlCtrlModel.get(i).sn) >= 0)
                ctrlCtrlModel.remove(i)
        }
        if (ctrlCtrlModel.count === 0) {
            manageMode = false
            if (_joined)
                agoraRtcEngine.leaveChannel()
        }
    }

    function removeChecked() {
        var sns = []
        for (var i = 0; i < ctrlCtrlModel.count; ++i) {
            if (ctrlCtrlModel.get(i).checked)
                sns.push(ctrlCtrlModel.get(i).sn)
        }
        if (sns.length === 0) {
            _message(_tr(qsTr("Notice")), _tr(qsTr("Please select the robot to be removed")))
            return
        }
        removeWarn.warnTitle = _tr(qsTr("Remove from Center-control"))
        removeWarn.warnContent = _tr(qsTr("Remove robots from Central-control?"))
        removeWarn.userData = sns
        removeWarn.visible = true
    }

    function askRemove(sn) {
        removeWarn.warnTitle = _tr(qsTr("Remove from Center-control"))
        removeWarn.warnContent = _tr(qsTr("Remove robot from Central-control?"))
        removeWarn.userData = [sn]
        removeWarn.visible = true
    }

    // Single-robot view --------------------------------------------------------------------

    function openSingle(tile) {
        videoNode = tile
        singleCtrlPageLoader.setSource("SingleCtrlPage.qml", { tile: tile })
    }

    function closeSingle(withToast) {
        var loaded = singleCtrlPageLoader.item !== null
        singleCtrlPageLoader.source = ""
        videoNode = null
        if (loaded && withToast)
            toastBox.show(movraConstant.type_error, _tr(qsTr("Can't get video from Remote robot")))
    }

    // Commands to all tiles -------------------------------------------------------------------

    // Sends build(sn) to the robot of every live tile that passes; returns how many.
    function _sendToAll(kind, build, armOnly, timeout) {
        var tiles = videoNodes.filter(function (tile) {
            var row = _rowOf(tile.sn)
            return !tile.release && row >= 0
                    && !(armOnly && ctrlCtrlModel.get(row).armMotionStatus === "disable")
        })
        _broadcast = CentralCtrl.broadcast(tiles.map(function (tile) { return tile.sn }))
        _broadcastKind = kind
        _playIds = tiles.map(function (tile) { return tile.sendPlay(build, timeout) })
        return tiles.length
    }

    function _conflicting() {
        if (!mainWindow.isKeyPressedDown())
            return false
        _message(_tr(qsTr("Notice")), _tr(qsTr("Instruction conflicts!")))
        return true
    }

    function playTalk(led, txt, delay, face, actions) {
        if (_conflicting())
            return
        // One draw for all robots: they move alike.
        var drawn = RemoteCtrl.withDrawnActions(actions, Math.random)
        setMediaStatus("status_stop")
        var sent = _sendToAll("talk", function (sn) {
            return Movra.jsonRequestPlayBehavior(sn, led, txt, delay, face, drawn)
        }, true, timeouts.behavior)
        if (sent > 0) {
            busyShow.show(_tr(qsTr("Executing …Please wait.")))
            behaviorTimer.restart()
        }
    }

    function playDance(name) {
        if (_conflicting())
            return
        if (_sendToAll("dance", function (sn) { return Movra.jsonRequestPlayDance(sn, name) }, true,
                       timeouts.send) > 0)
            _toast(_tr(qsTr("Sending...")), timeouts.send)
    }

    // type: "Music" or "Movies".
    function playMedia(type, name) {
        var play = RemoteCtrl.playFrom(mainWindow.movraPlayMode, type, name,
                                       type === "Music" ? musicModel : videoModel)
        setMediaStatus("status_play")
        if (_sendToAll("media", function (sn) { return Movra.jsonRequestPlayMedia(type, sn, play) }, false,
                       timeouts.send) > 0)
            _toast(_tr(qsTr("Sending...")), timeouts.send)
    }

    function resetAll() {
        setMediaStatus("status_stop")
        videoNodes.forEach(function (tile) { Movra.jsonRequestResetRobot(tile.sn) })
    }

    function _nameOf(sn) {
        var row = _rowOf(sn)
        return row >= 0 ? ctrlCtrlModel.get(row).name : ""
    }

    // A robot answered the command sent to all tiles; the report waits for all of them.
    function _onPlayAnswered(sn, outcome, message) {
        var state = _broadcast
        if (!state || outcome === "complete")
            return
        if (outcome === "failed" && state.failureText === undefined)
            state.failureText = _broadcastKind === "talk" && message
                    ? RemoteCtrl.behaviorFailureText(message.content.inner_error_detail) : qsTr("Request failed")
        if (CentralCtrl.recordAnswer(state, sn, outcome))
            _report(state)
    }

    function _report(state) {
        if (_broadcastKind === "talk")
            _endBehaviorWait()
        var report = CentralCtrl.report(state)
        if (report.failed.length === 0) {
            if (_broadcastKind !== "talk")
                _toast(_tr(qsTr("Successfully sent!")), 1000)
            return
        }
        var names = CentralCtrl.robotNames(report.failed, _nameOf)
        _toast(_tr(report.timedOutOnly ? qsTr("Time out!") : state.failureText) + " " + names, 2000)
    }

    // The busy indicator of a talk goes with the first robot's answer, or the wait.
    function _endBehaviorWait() {
        if (behaviorTimer.running) {
            behaviorTimer.stop()
            busyShow.hide()
        }
        mainWindow.playingMovements = false
    }

    // A robot answered the talk or dance sent to all tiles, at once or when done.
    function _onMovementReply(message) {
        if (_playIds.indexOf(message.id) < 0 || !tileOf(message.sender))
            return
        if (message.title === "response_play_behavior")
            _endBehaviorWait()
        else if (message.content.result === "complete")
            mainWindow.playingMovements = false
    }

    // Tools ------------------------------------------------------------------------------

    // The playback bars follow: "status_play" shows them, "status_stop" hides them.
    function setMediaStatus(status) {
        mediaPlayStatus = status
        videoNodes.forEach(function (tile) { tile.followMediaStatus(status) })
    }

    // Nothing is sent: the speed is kept for every controlled robot, and
    // shown once stored; a refused store keeps the earlier speed.
    function setSpeed(level) {
        if (Movra.store(function () { RemoteCtrl.storeSpeeds(mainWindow.localStorage, controlledRobots, level) }))
            mainWindow.movraSpeed = level
    }

    function setVolume(volume) {
        if (volume === mainWindow.movraVolume)
            return
        mainWindow.movraVolume = volume
        controlledRobots.forEach(function (sn) { Movra.jsonRequestChangeVolume(sn, volume) })
    }

    function toggleMonitorIcon() {
        monitorIconShown = !monitorIconShown
        var action = monitorIconShown ? "display" : "hide"
        videoNodes.forEach(function (tile) {
            if (!tile.release)
                Movra.jsonRequestMonitor(tile.sn, action, tile.channel)
        })
    }

    // What plays goes on in the new mode: the robots take the rest of the
    // list from the file the first playing tile reports.
    function choosePlayMode(mode) {
        mainWindow.movraPlayMode = mode
        var tile = CentralCtrl.firstPlaying(videoNodes)
        if (!tile)
            return
        var type = tile.playMediaType === "media_music" ? "Music" : "Movies"
        var play = RemoteCtrl.playAfter(mode, type, tile.playingMediaName, type === "Music" ? musicModel : videoModel)
        _sendToAll("media", function (sn) { return Movra.jsonRequestPlayMedia(type, sn, play) }, false, timeouts.send)
    }

    function selectTalk() {
        curSelectItem = "play_talk_item"
        ttsItem.setState("selected")
        ttsItem.setLineEditFocus("focus")
    }

    // Lists --------------------------------------------------------------------------------

    function chooseTab(name) {
        tab = name
        if (name === "chat")
            return
        var texts = { dance: qsTr("Loading the dance list"), music: qsTr("Loading the music list"),
                      video: qsTr("Loading the video list") }
        busyShow.show(_tr(texts[name]))
        listTimer.restart()
        videoNodes.forEach(function (tile) { tile.requestList(name) })
    }

    function _modelOf(kind) {
        return { dance: danceModel, music: musicModel, video: videoModel }[kind]
    }

    function _privateOf(kind) {
        return kind === "music" ? privateMusicList : privateVideoList
    }

    function _tileList(kind) {
        return { dance: "vDanceList", music: "musicList", video: "videoList" }[kind]
    }

    // Under the page lock: the total list takes the names it lacked, and the
    // shared and private lists follow the tiles' own lists.
    function _merge(kind, entries) {
        _total[kind] = CentralCtrl.withNew(_total[kind], entries)
        var own = _tileList(kind)
        return CentralCtrl.splitLists(_total[kind], videoNodes.map(function (tile) { return tile[own] }))
    }

    // The models change after the lock: their views make and drop delegates.
    function _show(kind, lists) {
        _fill(_modelOf(kind), kind, lists.shared)
        if (kind !== "dance")
            _fill(_privateOf(kind), kind, lists.own)
        if (lists.shared.length > 0 && kind === tab && listTimer.running) {
            listTimer.stop()
            busyShow.hide()
        }
    }

    function _fill(model, kind, entries) {
        CentralCtrl.showRows(model, kind, entries.map(function (entry) { return CentralCtrl.modelRow(kind, entry) }))
    }

    // A robot's list came: it replaces the tile's own.
    function _onList(sn, kind, entries) {
        var lists = Movra.underPageLock(function () {
            var tile = tileOf(sn)
            if (tile)
                tile[_tileList(kind)] = entries
            return _merge(kind, entries)
        })
        _show(kind, lists)
    }

    // A file reached a robot while its tab shows: the robot's list holds it
    // now, and it is shared once every tile's robot does.
    function _onSyncFinished(sn, fileName, fileType) {
        var kind = CentralCtrl.kindOfType(fileType)
        if (kind === "" || kind !== tab)
            return
        var lists = Movra.underPageLock(function () {
            var entry = CentralCtrl.arrived(_total[kind], sn, fileName)
            var tile = tileOf(sn)
            if (tile)
                tile[_tileList(kind)] = CentralCtrl.withNew(tile[_tileList(kind)], [entry])
            return _merge(kind, [entry])
        })
        _show(kind, lists)
    }

    // Whether the push of a private file has items under way.
    function pushRunning(kind, name) {
        var keys = _pushes[kind + "/" + name]
        return keys !== undefined
                && CentralCtrl.pushRunning(keys, SyncQueue.entries(mainWindow.syncPage.syncingList))
    }

    // A private file ("music" or "video" entry) goes to every robot under
    // control that has no item of it under way; the sync page's items then
    // follow the robots' answers to the transport command sent here. Cloud
    // storage is asked off the GUI thread; the push goes on once it has
    // answered (or its deadline has passed).
    function pushPrivate(kind, entry) {
        var key = CentralCtrl.cloudKey(entry, movraApp)
        if (key === "") {
            _message(_tr(qsTr("Sync files")), _tr(kind === "music" ? qsTr("No Music Data") : qsTr("No Video Data")))
            return
        }
        _pushChecks[transferFile.checkUploaded([key])] = { kind: kind, entry: entry, key: key }
    }

    function _pushChecked(kind, entry, key, present) {
        if (!present) {
            _message(_tr(qsTr("Sync files")), _tr(qsTr("%1 has expired. Please re-sync.")).arg(entry.name))
            return
        }
        if (pushRunning(kind, entry.name)) {
            mainWindow.syncPage.showSyncPage()
            return
        }
        var syncPage = mainWindow.syncPage
        var file = { fileName: entry.name, fileSize: entry.size, remoteFileName: key,
                     fileType: Sync.transportType(movraApp.suffix(entry.name)) || CentralCtrl.fileTypes[kind] }
        var robots = []
        for (var i = 0; i < ctrlCtrlModel.count; ++i) {
            var row = ctrlCtrlModel.get(i)
            robots.push({ rbtSN: row.sn, rbtName: row.name, rbtStatus: row.status })
        }
        var made = []
        if (!syncPage.queueStored(function (ctx) { made = SyncQueue.queuePush(ctx, robots, file) }))
            return
        _pushes[kind + "/" + entry.name] = made.map(function (item) { return item.key })
        ++_syncRevision
        // Nothing new to send (every robot still fetches it): the sync page shows how far.
        if (made.length === 0) {
            mainWindow.syncPage.showSyncPage()
            return
        }
        var url = movraApp.getRemoteUrl(key)
        made.forEach(function (item) {
            Movra.jsonRequestTransport(item.rbtSN, [{ file_type: item.fileType, file_name: item.fileName,
                                                      file_url: url }], item.key)
            syncPage.startSendCommand(item)
        })
    }

    Connections {
        target: transferFile
        function onUploadedChecked(requestId, presentKeys) {
            var check = centralCtrl._pushChecks[requestId]
            if (check === undefined)
                return
            delete centralCtrl._pushChecks[requestId]
            centralCtrl._pushChecked(check.kind, check.entry, check.key, presentKeys.indexOf(check.key) >= 0)
        }
    }

    // The media service receives the streams of the tiles' robots alone: a
    // robot that goes on sending after its tile went holds no place.
    function _watchTiles() {
        if (_joined)
            agoraRtcEngine.setWatchedUsers(CentralCtrl.watchedUids(ctrlCtrlModel))
    }

    Connections {
        target: ctrlCtrlModel
        function onRowsInserted() { centralCtrl._watchTiles() }
        function onRowsRemoved() { centralCtrl._watchTiles() }
        function onDataChanged() { centralCtrl._watchTiles() }
    }

    Connections {
        target: mainWindow.syncPage
        function onSyncFinished(key, sn, fileName, fileType) { centralCtrl._onSyncFinished(sn, fileName, fileType) }
    }

    Connections {
        target: mainWindow.syncPage.syncingList
        function onRowsInserted() { ++centralCtrl._syncRevision }
        function onRowsRemoved() { ++centralCtrl._syncRevision }
        function onDataChanged() { ++centralCtrl._syncRevision }
    }

    ListModel { id: danceModel }
    ListModel { id: musicModel }
    ListModel { id: videoModel }
    ListModel { id: privateMusicList }
    ListModel { id: privateVideoList }

    Timer {
        id: behaviorTimer
        interval: centralCtrl.timeouts.behavior
        onTriggered: {
            busyShow.hide()
            mainWindow.playingMovements = false
        }
    }

    MessageRoute {
        titles: ["response_play_behavior", "response_play_dance"]
        onReceived: centralCtrl._onMovementReply(message)
    }

    Connections {
        target: mainWindow
        function onMovraVolumeChanged() { volumeItem.setValue(mainWindow.movraVolume) }
    }

    Timer {
        id: listTimer
        interval: centralCtrl.timeouts.list
        onTriggered: busyShow.hide()
    }

    Timer {
        id: elapsedTimer
        interval: 1000
        repeat: true
        running: ctrlCtrlModel.count > 0
        onRunningChanged: centralCtrl.timeElapsed = 0
        onTriggered: ++centralCtrl.timeElapsed
    }

    Connections {
        target: agoraRtcEngine
        function onFirstRemoteVideoDecoded(uid, width, height, elapsed) {
            var row = CentralCtrl.rowOfUid(ctrlCtrlModel, uid)
            var tile = row >= 0 ? centralCtrl.tileOf(ctrlCtrlModel.get(row).sn) : null
            if (tile)
                tile.showFirstFrame(uid)
        }
        function onUserOffline(uid, reason) {
            centralCtrl.videoNodes.forEach(function (tile) {
                if (uid === 0 || tile.rtcUserUid !== uid)
                    return
                tile.coverVideo()
                if (tile === centralCtrl.videoNode)
                    centralCtrl.closeSingle(true)
            })
        }
        function onConnectionLost() {
            centralCtrl.videoNodes.forEach(function (tile) { tile.coverVideo() })
            if (centralCtrl.videoNode)
                centralCtrl.closeSingle(true)
        }
        function onJoiningChannel() { centralCtrl._joined = false }
        function onLeavingChannel() { centralCtrl._joined = false }
    }

    // Top bar -------------------------------------------------------------------------------

    Rectangle {
        id: topBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: rightBar.left
        height: 56
        color: "#26364a"

        Row {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            BoxButton {
                objectName: "addButton"
                width: 90
                height: 32
                visible: !centralCtrl.manageMode
                text: qsTr("Add") + movraTranslator.emptyString
                onClicked: centralCtrl.chooseRobots()
            }
            BoxButton {
                objectName: "optionButton"
                width: 90
                height: 32
                primary: false
                visible: !centralCtrl.manageMode
                enabled: ctrlCtrlModel.count > 0
                disabledOpacity: 0.5
                text: qsTr("Option") + movraTranslator.emptyString
                onClicked: centralCtrl.manageMode = true
            }
            BoxButton {
                objectName: "selectAllButton"
                readonly property bool allTicked: {
                    for (var i = 0; i < ctrlCtrlModel.count; ++i) {
                        if (!ctrlCtrlModel.get(i).checked)
                            return false
                    }
                    return ctrlCtrlModel.count > 0
                }
                width: 110
                height: 32
                primary: false
                visible: centralCtrl.manageMode
                text: (allTicked ? qsTr("Deselect all") : qsTr("Select all")) + movraTranslator.emptyString
                onClicked: centralCtrl.setAllChecked(!allTicked)
            }
            BoxButton {
                objectName: "removeButton"
                width: 90
                height: 32
                visible: centralCtrl.manageMode
                text: qsTr("Remove") + movraTranslator.emptyString
                onClicked: centralCtrl.removeChecked()
            }
            BoxButton {
                objectName: "cancelManageButton"
                width: 90
                height: 32
                primary: false
                visible: centralCtrl.manageMode
                text: qsTr("Cancel") + movraTranslator.emptyString
                onClicked: {
                    centralCtrl.setAllChecked(false)
                    centralCtrl.manageMode = false
                }
            }
            IconButton {
                objectName: "resetButton"
                iconSize: 24
                anchors.verticalCenter: parent.verticalCenter
                visible: !centralCtrl.manageMode
                enabled: ctrlCtrlModel.count > 0
                source: "../images/icon_clear.png"
                onClicked: centralCtrl.resetAll()
                HoverTip { text: qsTr("Reset") + movraTranslator.emptyString }
            }
            SpeedItem {
                objectName: "speedItem"
                anchors.verticalCenter: parent.verticalCenter
                visible: !centralCtrl.manageMode
                enabled: ctrlCtrlModel.count > 0
                source: "../images/icon_speed_light.png"
                onOnSpeedLevelClicked: centralCtrl.setSpeed(level)
                HoverTip { text: qsTr("Speed") + movraTranslator.emptyString }
            }
            VoiceItem {
                id: volumeItem
                objectName: "volumeItem"
                anchors.verticalCenter: parent.verticalCenter
                visible: !centralCtrl.manageMode
                enabled: ctrlCtrlModel.count > 0
                source: "../images/icon_volume_light.png"
                onOnVolumeChanged: centralCtrl.setVolume(volume)
                HoverTip { text: qsTr("Volume") + movraTranslator.emptyString }
            }
            IconButton {
                objectName: "monitorIconButton"
                iconSize: 24
                anchors.verticalCenter: parent.verticalCenter
                visible: !centralCtrl.manageMode
                enabled: ctrlCtrlModel.count > 0
                source: centralCtrl.monitorIconShown ? "../images/icon_monitor_show_light.png"
                                                     : "../images/icon_monitor_hide_light.png"
                onClicked: centralCtrl.toggleMonitorIcon()
                HoverTip {
                    objectName: "monitorIconTip"
                    text: (centralCtrl.monitorIconShown ? qsTr("Choose to hide the monitor icon")
                                                        : qsTr("Choose to show the monitor icon"))
                          + movraTranslator.emptyString
                }
            }
            IconButton {
                objectName: "playModeButton"
                iconSize: 24
                anchors.verticalCenter: parent.verticalCenter
                visible: !centralCtrl.manageMode
                enabled: (centralCtrl.tab === "music" || centralCtrl.tab === "video") && ctrlCtrlModel.count > 0
                source: "../images/icon_play_mode_light.png"
                onClicked: {
                    modeMenu.x = 0
                    modeMenu.y = height + 4
                    modeMenu.open()
                }
                HoverTip { text: modeMenu.nameOf(mainWindow.movraPlayMode) + movraTranslator.emptyString }
                PlayModeMenu {
                    id: modeMenu
                    objectName: "playModeMenu"
                    onItemClicked: {
                        close()
                        centralCtrl.choosePlayMode(model.value)
                    }
                }
            }
        }

        Text {
            objectName: "elapsedText"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            color: "#ffffff"
            font.pixelSize: 16
            text: RemoteCtrl.clockText(centralCtrl.timeElapsed)
        }
    }

    // Tiles ---------------------------------------------------------------------------------

    Flickable {
        id: gridArea
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: rightBar.left
        anchors.bottom: bottomBar.top
        anchors.margins: 8
        clip: true
        contentHeight: grid.height
        boundsBehavior: Flickable.StopAtBounds

        // A full row shares the spare width; a partial one stays at the left.
        readonly property int columns: Math.max(1, Math.floor(width / 296))
        readonly property real cellWidth: ctrlCtrlModel.count >= columns ? width / columns : 296

        Grid {
            id: grid
            columns: gridArea.columns
            Repeater {
                model: ctrlCtrlModel
                delegate: VideoNode {
                    id: tileItem
                    page: centralCtrl
                    width: gridArea.cellWidth
                    height: 204
                    sn: model.sn
                    robotName: model.name
                    channel: model.channel
                    checked: model.checked
                    manageMode: centralCtrl.manageMode
                    cameraTimeout: centralCtrl.timeouts.camera
                    motionTimeout: centralCtrl.timeouts.motion
                    onPlayAnswered: centralCtrl._onPlayAnswered(sn, outcome, message)
                    onListReceived: centralCtrl._onList(sn, kind, entries)
                    onOpenSingle: centralCtrl.openSingle(tileItem)
                    onRemoveAsked: centralCtrl.askRemove(sn)
                }
            }
        }
    }

    // Right bar: what can be played on all robots ---------------------------------------------

    Rectangle {
        id: rightBar
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 260
        color: "#26364a"

        Row {
            id: tabs
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 44
            Repeater {
                model: [{ name: "chat", text: QT_TR_NOOP("Chat") }, { name: "dance", text: QT_TR_NOOP("Dance") },
                        { name: "music", text: QT_TR_NOOP("Music") }, { name: "video", text: QT_TR_NOOP("Video") }]
                delegate: Rectangle {
                    objectName: modelData.name + "Tab"
                    width: tabs.width / 4
                    height: tabs.height
                    color: centralCtrl.tab === modelData.name ? "#2f80ed" : "transparent"
                    Text {
                        anchors.centerIn: parent
                        width: parent.width - 4
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        color: "#ffffff"
                        font.pixelSize: 14
                        text: qsTr(modelData.text) + movraTranslator.emptyString
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: ctrlCtrlModel.count > 0 || modelData.name === "chat"
                        onClicked: centralCtrl.chooseTab(modelData.name)
                    }
                }
            }
        }

        QuickTalkList {
            anchors.top: tabs.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8
            visible: centralCtrl.tab === "chat"
            enabled: ctrlCtrlModel.count > 0
            onTalkChosen: ttsItem.setTalkData(face, action, tts)
            onTalkPlayed: centralCtrl.playTalk(0, tts, 0, face, [action])
        }

        ListView {
            objectName: "sharedList"
            anchors.top: tabs.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: privatePanel.visible ? privatePanel.top : parent.bottom
            anchors.margins: 8
            clip: true
            visible: centralCtrl.tab !== "chat"
            model: centralCtrl.tab === "chat" ? null : centralCtrl._modelOf(centralCtrl.tab)
            delegate: Rectangle {
                readonly property string entry: model[centralCtrl.tab] || ""
                objectName: "entry_" + entry
                width: ListView.view.width
                height: 36
                color: index % 2 ? "#2c3e55" : "transparent"
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 10
                    width: parent.width - 20
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    color: "#ffffff"
                    font.pixelSize: 13
                    text: parent.entry
                }
                MouseArea {
                    anchors.fill: parent
                    onDoubleClicked: {
                        if (centralCtrl.tab === "dance")
                            centralCtrl.playDance(parent.entry)
                        else
                            centralCtrl.playMedia(centralCtrl.tab === "music" ? "Music" : "Movies", parent.entry)
                    }
                }
            }
        }

        // Files that only some robots hold, each with its push to all of them.
        Item {
            id: privatePanel
            objectName: "privatePanel"
            readonly property string kind: centralCtrl.tab
            visible: kind === "music" || kind === "video"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Math.round((parent.height - tabs.height) * 0.45)

            Rectangle {
                id: privateHead
                width: parent.width
                height: 36
                color: "#1f2d3d"
                Text {
                    objectName: "privateHeading"
                    anchors.verticalCenter: parent.verticalCenter
                    x: 18
                    width: parent.width - 36
                    elide: Text.ElideRight
                    color: "#aab4c0"
                    font.pixelSize: 13
                    font.bold: true
                    text: (privatePanel.kind === "music" ? qsTr("Private music") : qsTr("Private video"))
                          + movraTranslator.emptyString
                }
            }

            ListView {
                objectName: "privateList"
                anchors.top: privateHead.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 8
                clip: true
                model: privatePanel.visible ? centralCtrl._privateOf(privatePanel.kind) : null
                delegate: Rectangle {
                    id: privateEntry
                    readonly property string entry: model[privatePanel.kind] || ""
                    objectName: "privateEntry_" + entry
                    width: ListView.view.width
                    height: 36
                    color: index % 2 ? "#2c3e55" : "transparent"
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 10
                        width: pushButton.x - 14
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: "#ffffff"
                        font.pixelSize: 13
                        text: privateEntry.entry
                    }
                    SyncButton {
                        id: pushButton
                        objectName: "pushButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        spinning: centralCtrl._syncRevision >= 0 && centralCtrl.pushRunning(privatePanel.kind,
                                                                                            privateEntry.entry)
                        onClicked: centralCtrl.pushPrivate(privatePanel.kind,
                                                           CentralCtrl.rowEntry(privatePanel.kind, model))
                    }
                }
            }
        }
    }

    // Bottom bar: the heads of all robots and talk to them -------------------------------------

    Rectangle {
        id: bottomBar
        anchors.left: parent.left
        anchors.right: rightBar.left
        anchors.bottom: parent.bottom
        height: 150
        color: "#26364a"

        MotionPad {
            id: motionPad
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            headOnly: true
            repeatInterval: 700
            robot: ""
            robots: centralCtrl.controlledRobots
            enabled: ctrlCtrlModel.count > 0
            opacity: centralCtrl.curSelectItem === "robot_move_ctrl_item" && enabled ? 1.0 : 0.5
            onActiveFocusChanged: {
                if (activeFocus) {
                    centralCtrl.curSelectItem = "robot_move_ctrl_item"
                    ttsItem.setState("unselected")
                }
            }
        }

        // The talk row is drawn for light pages.
        Rectangle {
            anchors.left: motionPad.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: 8
            radius: 4
            color: "#f5f6fa"

            TTSEditItem {
                id: ttsItem
                objectName: "ttsEditItem"
                anchors.fill: parent
                enabled: ctrlCtrlModel.count > 0
                onOnItemClicked: centralCtrl.selectTalk()
                onPlayTalk: centralCtrl.playTalk(led, txt, txt_dely_time, face, actions)
            }
        }
    }

    RbtBox {
        id: rbtBox
        onAdd: centralCtrl.addRobots(rows)
    }

    WarnBox {
        id: removeWarn
        objectName: "removeWarn"
        onOk: centralCtrl.removeRobots(userData)
    }

    Loader {
        id: singleCtrlPageLoader
        objectName: "singleCtrlPageLoader"
        parent: centralCtrl.Window.window ? centralCtrl.Window.window.contentItem : centralCtrl
        anchors.fill: parent
        z: 100
    }

    Component.onCompleted: {
        mainWindow.movraSpeed = 0.2
        mainWindow.movraSpeaker = "qzvf1"
        mainWindow.movraVolume = 8
        volumeItem.setValue(mainWindow.movraVolume)
        selectTalk()
    }

    // Tiles of robots not released yet let go of them as they go.
    Component.onDestruction: {
        singleCtrlPageLoader.source = ""
        if (videoNodes.some(function (tile) { return !tile.release }) && _joined)
            agoraRtcEngine.leaveChannel()
        ctrlCtrlModel.clear()
    }
}
