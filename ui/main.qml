import QtQuick 2.12
import QtQuick.Window 2.15
import QtQuick.LocalStorage 2.0
import QtGraphicalEffects 1.12
import QtMultimedia 5.12
import "common"
import "company"
import "remotecs"
import "syncpage"
import "common/LocalDatabase.js" as LocalDatabase
import "common/MainWindow.js" as MainWindow
import "common/Protocol.js" as Protocol
import "common/RobotStatus.js" as RobotStatus
import "common/MainNavBar.js" as Nav
import "common/movra.js" as Movra
import "typicalsetting/TalkPage.js" as TalkPage

// The one application window: the state that pages of every area share, the
// page loaders, the shared boxes, the start-up and quit sequences, the
// signaling login and the robots' presence and status.
Window {
    id: mainWindow
    objectName: "mainWindow"

    visible: true
    color: "transparent"
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowSystemMenuHint
           | Qt.WindowMinMaxButtonsHint | Qt.WindowCloseButtonHint
    minimumWidth: Math.min(1380, Screen.desktopAvailableWidth)
    minimumHeight: Math.min(820, Screen.desktopAvailableHeight)
    maximumWidth: Screen.desktopAvailableWidth
    maximumHeight: Screen.desktopAvailableHeight
    width: minimumWidth
    height: minimumHeight

    // --- Shared state; pages read and write it by name ---------------------
    property alias userName: session.userName
    property alias userCompany: session.userCompany
    // Taken just before the logins of the start-up and the company dialog.
    property alias userLoginTime: session.loginTime
    property string movraSn
    property string movraName
    property string movraStatus
    property string currentConnectedSn
    property string movraSpeaker
    property string movraLang
    property int movraVolume: 7
    property double movraSpeed: 0.2
    property var movraBusy: busyShow
    property bool armsMotionEnabled: true
    property bool chassisMotionEnabled: true
    property alias agoraLoginStatus: session.loggedIn
    property var timerPageTag: -1
    property int currentPageIndex: 0
    property string yoxHostRoot
    property string latestMapDataVersion: "1.0"
    property string movraPlayMode: "mode_loop_normal"
    property int keyPressingDown: Qt.Key_unknown
    property bool playingMovements: false
    property var mapWindow: null
    property var localStorage
    // The start could not read the store; closing the message tries again.
    property bool _startPending: false

    // The fetch of a robot's questions and answers
    property alias emotionProgressing: talkFetch.progressing
    property alias emotionConnectMsgID: talkFetch.connectMsgID
    property alias emotionGetMsgID: talkFetch.getMsgID
    property alias emotionHttpRequestID: talkFetch.httpRequestID
    property alias emotionJsonFileUrl: talkFetch.jsonFileUrl
    property alias emotionRobotSn: talkFetch.robotSn
    property alias emotionImageDownloadCount: talkFetch.imageDownloadCount
    property alias currentTalkRobot: talkFetch.currentTalkRobot
    property alias emotionUploadItems: talkFetch.uploadItems
    property alias emotionUploadFiles: talkFetch.uploadFiles
    property alias getTalkTimer: talkFetch.getTalkTimer

    // --- Lists --------------------------------------------------------------
    property alias gRbts: robotRoster.robots
    property alias csReceivedList: robotRoster.calls
    property ListModel talkList: ListModel {}
    property ListModel sysEmotionsList: ListModel {}
    property ListModel userEmotionsList: ListModel {}
    property ListModel actionList: ListModel {}
    property ListModel faceList: ListModel {}
    property ListModel danceList: ListModel {}
    property ListModel localTalkListModel: ListModel {}
    property ListModel quickTalkListModel: ListModel {}
    property alias robotTalkListModel: talkFetch.robotTalks
    property ListModel greetListModel: ListModel {}
    property ListModel adListModel: ListModel {}
    property ListModel listModelTimer: ListModel {}
    property ListModel movraSpeakers: ListModel {}
    property ListModel movraLangs: ListModel {}
    property ListModel ctrlCtrlModel: ListModel {}

    // --- Shared boxes, also as properties of the window ---------------------
    property alias movraConstant: movraConstant
    property alias busyShow: busyShow
    property alias toastBox: toastBox
    property alias movraToast: movraToast
    property alias movraMsgBox: movraMsgBox
    property alias conflictMsgBox: conflictMsgBox
    property alias msgLoginFailedBox: msgLoginFailedBox
    property alias movraWarnBox: movraWarnBox
    property alias switchPageWarn: switchPageWarn
    property alias saveTimerWarn: saveTimerWarn
    property alias quickTalkMenu: quickTalkMenu
    property alias company: company
    property alias menuPageLoader: menuPageLoader
    property alias csRequestVideo: csRequestVideo
    property alias csVideo: csVideo
    property alias csReceivedLoader: csReceivedLoader
    property alias syncPage: syncPage
    property alias rbtsBox: rbtsBox
    property alias mainNavBar: mainNavBar
    property alias remoteCtrlLoader: remoteCtrlLoader
    property alias ctrlCtrlLoader: ctrlCtrlLoader
    property alias languageRegExp: languageRegExp
    property alias talkRegExpEnCmd: talkRegExpEnCmd
    property alias talkRegExpEnTts: talkRegExpEnTts
    property alias talkRegExpZhCmd: talkRegExpZhCmd
    property alias talkRegExpZhTts: talkRegExpZhTts
    // The ring, while a call waits; null otherwise.
    readonly property var csSound: csSoundLoader.item

    // --- Waits; tests shorten them -------------------------------------------
    property alias networkCheckInterval: session.networkCheckInterval
    property int poweringOffDelay: 2000
    property alias talkTimeout: talkFetch.timeout
    // Logins after the service ended the session back off from the first delay to the last.
    property alias reloginFirstDelay: session.reloginFirstDelay
    property alias reloginLastDelay: session.reloginLastDelay
    // Ends the application after the quit sequence.
    property var exitApplication: function () { Qt.quit() }
    // Whether a camera exists; tests stand one in.
    property var hasCamera: function () { return movraApp.hasCamera() }

    readonly property bool _mac: movraApp.checkOs() === "mac"
    readonly property var _pages: ({
        robot: Qt.resolvedUrl("robotpage/RobotPage.qml"),
        editor: Qt.resolvedUrl("editorpage/EditorPage.qml"),
        users: Qt.resolvedUrl("userpage/UserPage.qml"),
        map: Qt.resolvedUrl("mappage/MapPage.qml"),
        centralControl: Qt.resolvedUrl("centralctrl/CentralCtrl.qml"),
        typicalSettings: Qt.resolvedUrl("typicalsetting/TypicalSettingPage.qml"),
        callList: Qt.resolvedUrl("remotecs/CSReceived.qml")
    })

    signal robotStatus(string sn, string status)
    signal loadTalkFinish()
    signal downloadImageProgress(string id, int percent)
    signal reloadJsonFinish()
    signal remoteCtrlClosing()

    // --- Functions offered to pages -----------------------------------------

    // The robot's status word; "offline" for a robot that is not bound.
    function getRobotStatus(sn) {
        var status = robotRoster.statusOf(sn)
        return status !== undefined ? status : "offline"
    }

    function isKeyPressedDown() {
        return [Qt.Key_A, Qt.Key_W, Qt.Key_S, Qt.Key_D, Qt.Key_Left, Qt.Key_Right, Qt.Key_Up]
               .indexOf(keyPressingDown) >= 0
    }

    // Sends request_robot_status and remembers that the robot was asked, so
    // that its reply counts whatever its clock says. Returns the message id.
    function requestRobotStatus(sn) {
        return robotRoster.requestStatus(sn)
    }

    // Rebuilds the content lists in the UI language.
    function reloadJson() {
        [talkList, sysEmotionsList, userEmotionsList, actionList, faceList, localTalkListModel,
         quickTalkListModel].forEach(function (list) { list.clear() })
        TalkPage.parseTalkJson("user", yoxTalk.readUserTalkJson(), talkList)
        TalkPage.parseTalkJson("system", yoxTalk.readSysTalkJson(), talkList)
        TalkPage.parseEmotionJson(yoxEmotion.readSysEmotionJson(), sysEmotionsList)
        TalkPage.parseEmotionJson(yoxEmotion.readUserEmotionJson(), userEmotionsList)
        TalkPage.parseActionJson(yoxEmotion.readActionJson(), actionList)
        TalkPage.parseFaceJson(yoxEmotion.readFaceJson(), faceList)
        TalkPage.parseDanceJson(yoxDance.readDanceJson(), danceList)
        // Also creates the language's own table when missing.
        TalkPage.loadLocalEmotions(localTalkListModel)
        TalkPage.loadQuickTalks(quickTalkListModel)
        reloadJsonFinish()
    }

    // Names the connected robot's languages and voices in the UI language and
    // writes the current ones into the given text items.
    function updateLangAndSpeakerList(langText, speakerText) {
        for (var i = 0; i < movraLangs.count; ++i) {
            var lang = movraLangs.get(i)
            movraLangs.setProperty(i, "name", MainWindow.languageName(lang.value))
            if (langText && lang.value === movraLang)
                langText.text = movraLangs.get(i).name
        }
        for (var j = 0; j < movraSpeakers.count; ++j) {
            var speaker = movraSpeakers.get(j)
            movraSpeakers.setProperty(j, "name", MainWindow.speakerName(speaker.value))
            if (speakerText && speaker.value === movraSpeaker)
                speakerText.text = movraSpeakers.get(j).name
        }
    }

    function connectFailedReason(status) {
        return RobotStatus.connectFailedReason(status)
    }

    function connectionLostReason(status) {
        return RobotStatus.connectionLostReason(status)
    }

    function resetMainWindowPos() {
        x = Screen.virtualX + Screen.desktopAvailableWidth / 2 - width / 2
        y = Screen.virtualY + Screen.desktopAvailableHeight / 2 - height / 2
    }

    // Releases what this operator holds, stores what the next start needs and
    // ends the application, after a pause when robots were told to let go.
    // Robots that presence shows gone are sent nothing.
    function quitApplication() {
        console.log("Application quit!")
        var commandsSent = false
        if (remoteCtrlLoader.item) {
            agoraRtcEngine.leaveChannel()
            if (robotRoster.isReachable(movraSn)) {
                Movra.jsonRequestMonitor(movraSn, "stop", remoteCtrlLoader.item.monitorChannel)
                commandsSent = true
            }
            remoteCtrlLoader.source = ""
        }
        if (ctrlCtrlLoader.item && _liveTiles(ctrlCtrlLoader.item) > 0) {
            agoraRtcEngine.leaveChannel()
            Nav.releaseCentralControlTiles(ctrlCtrlLoader.item)
            commandsSent = true
        }
        for (var i = 0; i < gRbts.count; ++i) {
            var robot = gRbts.get(i)
            if (robot.status === "locked_by_you" && robotRoster.isReachable(robot.sn)) {
                Movra.jsonRequestDisconnectRobot(robot.sn)
                commandsSent = true
            }
        }
        movraApp.removeDir(movraPathAdm.getDirTalkMedia("fromRobot", ""))
        // A store another program holds (or one never opened) does not keep
        // the application from ending; what it would have kept is lost.
        LocalDatabase.tryStore(function () {
            if (localStorage)
                MainWindow.storeQuitState(localStorage, movraPlayMode, movraSn)
        })
        if (commandsSent) {
            busyShow.show(qsTr("Powering off") + movraTranslator.emptyString)
            quitTimer.start()
        } else {
            _exit()
        }
    }

    // Row changes of the sync wait for the next event-loop turn, which does
    // not come once the application ends: they are written first.
    function _exit() {
        LocalDatabase.tryStore(syncPage.flushRows)
        exitApplication()
    }

    // Video tiles of central control that still hold their robot.
    function _liveTiles(page) {
        return (page.videoNodes || []).filter(function (tile) { return !tile.release }).length
    }

    // One loader per page: the map page is only hidden, the users page only
    // while its head images are still downloading; the others are unloaded.
    function onSwitchPage(pageIdx) {
        if (pageIdx === 0)
            robotPageLoader.source = _pages.robot
        else
            robotPageLoader.source = ""
        editorPageLoader.source = pageIdx === 1 ? _pages.editor : ""
        if (pageIdx === 2) {
            userPageLoader.visible = true
            userPageLoader.source = _pages.users
        } else if (userPageLoader.item && userPageLoader.item.downloadingIcons()) {
            userPageLoader.visible = false
        } else {
            userPageLoader.source = ""
        }
        mapPageLoader.visible = pageIdx === 3
        if (pageIdx === 3) {
            mapPageLoader.source = _pages.map
            if (mapWindow)
                mapWindow.show()
        }
        ctrlCtrlLoader.source = pageIdx === 4 ? _pages.centralControl : ""
        typicalSettingLoader.source = pageIdx === 5 ? _pages.typicalSettings : ""
    }

    // --- Start-up -------------------------------------------------------------

    function _login() {
        busyShow.show(qsTr("Connect to network") + movraTranslator.emptyString)
        session.login()
    }

    // The store is made ready before the window names it: the pages load
    // from it once localStorage is set.
    function _openDatabase() {
        var version = movraDBAdm.databaseVersion()
        var db = LocalDatabase.openDatabase(LocalStorage, LocalDatabase.databaseName(version), version)
        var state = LocalDatabase.createTables(db, movraTranslator.language, movraPlayMode, movraApp.createUuid())
        LocalDatabase.migrateColumns(db)
        LocalDatabase.insertDefaultRows(db, qsTr("Hello, $name$. Welcome to here!"))
        localStorage = db
        return state
    }

    function _takeStoredState(state) {
        if (state.appdata.play_mode)
            movraPlayMode = state.appdata.play_mode
        if (state.appdata.movra_sn)
            movraSn = state.appdata.movra_sn
        userName = state.user.user
        if (state.user.company) {
            userCompany = state.user.company
            _login()
        } else {
            company.isEditWindow = false
            company.visible = true
        }
    }

    function _loadLists() {
        var robots = MainWindow.loadRobots(localStorage)
        MainWindow.fillModel(gRbts, robots)
        if (movraSn === "" && robots.length > 0)
            movraSn = robots[0].sn
        if (robotRoster.indexOf(movraSn) >= 0)
            movraStatus = "offline"
        MainWindow.fillModel(greetListModel, MainWindow.loadGreetings(localStorage))
        MainWindow.fillModel(adListModel, MainWindow.loadAdverts(localStorage))
        MainWindow.fillModel(listModelTimer, MainWindow.loadTimers(localStorage))
    }

    Component.onCompleted: {
        var config = movraApp.readFile(movraApp.configFilePath())
        var configured = MainWindow.configuredServiceUrl(config)
        yoxHostRoot = MainWindow.restBaseUrl(movraApp, config)
        // The installation's default is a setting, which stays out of the log.
        console.log("Service Host Url: " + (configured !== "" ? configured : "installation default"))
        resetMainWindowPos()
        _startFromStore()
    }

    // A store that another program holds (or that is damaged) ends the start
    // with a message instead of an empty window; closing it tries again.
    function _startFromStore() {
        var state = null
        var read = LocalDatabase.tryStore(function () {
            state = _openDatabase()
            _loadLists()
            reloadJson()
        }, function () {
            _showMessage(movraMsgBox, qsTr("Notice") + movraTranslator.emptyString,
                         qsTr("Unable to read the data") + movraTranslator.emptyString)
        })
        _startPending = !read
        if (!read)
            return
        _takeStoredState(state)
        mapPageLoader.source = _pages.map
        robotPageLoader.source = _pages.robot
    }

    // A store another program holds loses the language, not the rest of the close.
    Component.onDestruction: {
        LocalDatabase.tryStore(function () {
            if (localStorage)
                LocalDatabase.storeLanguage(localStorage, movraTranslator.getLanguage())
        })
        agoraSigEngine.clearMsgMap()
    }

    onClosing: {
        close.accepted = false
        quitApplication()
    }

    onActiveChanged: {
        if (active)
            resetMainWindowPos()
    }

    // --- Robot presence and status ---------------------------------------------

    RobotRoster {
        id: robotRoster
        userName: mainWindow.userName
        loginTime: mainWindow.userLoginTime
        onStatusFound: mainWindow.robotStatus(sn, status)
    }

    MessageRouter { id: messageRouter }

    // A status reaches the lists and the connection of the control page.
    function _applyRobotStatus(sn, status) {
        robotRoster.apply(sn, status)
        if (sn !== currentConnectedSn || robotRoster.indexOf(sn) < 0)
            return
        if (status === "offline")
            currentConnectedSn = ""
        var code = RobotStatus.lostConnectionCode(status)
        if (code === "")
            return
        if (status !== "e_skin")
            currentConnectedSn = ""
        if (!_showsRobotElsewhere(sn))
            toastBox.show(movraConstant.type_error, RobotStatus.connectionLostReason(code))
    }

    // Central control, remote control and the call panels tell about the robot themselves.
    function _showsRobotElsewhere(sn) {
        for (var i = 0; i < ctrlCtrlModel.count; ++i) {
            if (ctrlCtrlModel.get(i).sn === sn)
                return true
        }
        return remoteCtrlLoader.item !== null || csRequestVideo.visible || csVideo.visible
    }

    MessageRoute {
        titles: ["response_disconnect_robot"]
        onReceived: {
            if (message.content.result === "success" && message.sender === mainWindow.currentConnectedSn)
                mainWindow.currentConnectedSn = ""
        }
    }

    function _onSendError(messageID, ecode) {
        var description = agoraSigEngine.getMsgType(messageID)
        agoraSigEngine.removeMsg(messageID)
        console.log("onMessageSendError messageID", messageID)
        console.log("onMessageSendError errorType", ecode)
        if (ecode === Protocol.signaling.ok)
            return
        _showMessage(movraMsgBox, qsTr("Notice") + movraTranslator.emptyString,
                     RobotStatus.sendErrorText(description, ecode))
    }

    function _showMessage(box, title, text) {
        box.summaryText = ""
        box.summaryNumText = ""
        box.detailText = ""
        box.msgTitle = title
        box.msgContent = text
        box.visible = true
    }

    onRobotStatus: _applyRobotStatus(sn, status)

    // --- Login and network recovery -----------------------------------------

    SignalingSession {
        id: session
        onSucceeded: {
            busyShow.hide()
            // Recovered: the failure is old news.
            msgLoginFailedBox.visible = false
        }
        onFailed: {
            busyShow.hide()
            mainWindow._showMessage(msgLoginFailedBox, qsTr("Connect") + movraTranslator.emptyString,
                                    qsTr("Failed to connect to network.") + movraTranslator.emptyString)
            talkFetch.progressing = false
            robotRoster.allOffline()
        }
        onEnded: {
            robotRoster.allOffline()
            if (ecode === Protocol.signaling.loggedInElsewhere)
                mainWindow._showMessage(msgLoginFailedBox, qsTr("Connect") + movraTranslator.emptyString,
                                        RobotStatus.sendErrorReason(ecode))
        }
    }

    Connections {
        target: agoraSigEngine
        function onMessageSendError(messageID, ecode) { mainWindow._onSendError(messageID, ecode) }
    }

    Connections {
        target: movraApp
        // Every failed transfer is told.
        function onNetworkError(requestId, errStr) {
            talkFetch.transferFailed(requestId, robotRoster.isReachable(talkFetch.robotSn))
            toastBox.show(movraConstant.type_error, qsTr("Network error") + movraTranslator.emptyString)
        }
        // Bodies stay out of the log: they may carry what the request carried.
        function onOnReceivedHttpMessage(requestId, message) {
            console.log("onReceivedHttpMessage   requestId = " + requestId + " (" + message.length + " bytes)")
        }
        function onOnDownloadProgress(requestID, percent) { talkFetch.downloadProgressed(requestID, percent) }
        function onSigResetWindowPos() { mainWindow.resetMainWindowPos() }
    }

    Timer {
        id: quitTimer
        interval: mainWindow.poweringOffDelay
        onTriggered: mainWindow._exit()
    }

    // --- The fetch of a robot's questions and answers ------------------------

    RobotTalkFetch {
        id: talkFetch
        onLoadFinished: mainWindow.loadTalkFinish()
        onImageProgress: mainWindow.downloadImageProgress(id, percent)
        onTimedOut: {
            mainWindow.loadTalkFinish()
            mainWindow._showMessage(movraMsgBox, qsTr("Getting local Q&A") + movraTranslator.emptyString,
                                    qsTr("communacation timeout") + movraTranslator.emptyString)
        }
        onRefused: {
            var texts = {
                "connect": qsTr("Unable to connect the robot"),
                "fail_inner_error": qsTr("Failed to get Q&A data"),
                "empty": qsTr("There is no Q&A on this robot"),
                "downloading": qsTr("The robot is synchronizing data, please try again later"),
                "uploading": qsTr("The robot is uploading data, please try again later")
            }
            mainWindow._showMessage(movraMsgBox, qsTr("Getting local Q&A") + movraTranslator.emptyString,
                                    texts[reason] + movraTranslator.emptyString)
        }
    }

    // --- Incoming calls -------------------------------------------------------

    Connections {
        target: csReceivedList
        function onCountChanged() {
            if (csReceivedList.count > 0) {
                csSoundLoader.active = true
                csReceivedLoader.source = mainWindow._pages.callList
            } else {
                csReceivedLoader.source = ""
                csSoundLoader.active = false
            }
        }
    }

    // Exists only while it rings: a sound effect keeps the sound library
    // asking for its server every 30 s, also where there is none.
    Loader {
        id: csSoundLoader
        active: false
        sourceComponent: SoundEffect {
            objectName: "csSound"
            source: "data/sound_cs.wav"
            loops: SoundEffect.Infinite
            Component.onCompleted: play()
        }
    }

    // --- Content -------------------------------------------------------------

    Constant { id: movraConstant }

    RegExpValidator {
        id: languageRegExp
        // The import's name rule: English in "en", Chinese in every other language.
        regExp: movraTranslator.language === "en" ? /^[A-Za-z0-9\s]*$/ : /^[A-Za-z0-9\x4e00-\x9fa5]+$/
    }
    RegExpValidator {
        id: talkRegExpEnCmd
        regExp: /^[A-Za-z0-9\.\s]+$/
    }
    RegExpValidator {
        id: talkRegExpEnTts
        regExp: /^([A-Za-z0-9]+(\.\.\.|--|[.()";,!?:'`\s-])?)+$/
    }
    RegExpValidator {
        id: talkRegExpZhCmd
        regExp: /^[A-Z0-9\x4e00-\x9fa5]+$/
    }
    RegExpValidator {
        id: talkRegExpZhTts
        regExp: /^([A-Za-z0-9\x4e00-\x9fa5]+[\（\）\《\》\【\】\——\；\，\。\“\”\<\>\！\？\……]?)+$/
    }

    // --- The window -------------------------------------------------------------

    // The margin of a framed window shows the container's shadow. It changes
    // only with the window's size: blurred once, not on every frame.
    DropShadow {
        anchors.fill: mainContainer
        visible: mainContainer.framed
        cached: true
        source: containerBackground
        radius: 15
        samples: 31
        horizontalOffset: 1
        verticalOffset: 2
        color: "#50000000"
    }

    Item {
        id: mainContainer
        readonly property bool framed: !mainWindow._mac && !mainNavBar.showMaximized
        anchors.centerIn: parent
        width: parent.width - (framed ? 20 : 0)
        height: parent.height - (framed ? 20 : 0)

        Rectangle {
            id: containerBackground
            anchors.fill: parent
            color: "#f5f6fa"
        }

        MainNavBar {
            id: mainNavBar
            objectName: "mainNavBar"
            width: parent.width
            onSwitchPage: mainWindow.onSwitchPage(pageIdx)
        }

        Item {
            id: pageArea
            y: 72
            width: parent.width
            height: parent.height - y

            Loader {
                id: robotPageLoader
                objectName: "robotPageLoader"
                anchors.fill: parent
                onLoaded: item.forceActiveFocus()

                // Remote control covers the whole window above the robot page.
                Loader {
                    id: remoteCtrlLoader
                    objectName: "remoteCtrlLoader"
                    x: -(mainContainer.x + pageArea.x)
                    y: -(mainContainer.y + pageArea.y)
                    z: 1000
                    width: mainWindow.width
                    height: mainWindow.height
                }
            }
            Loader {
                id: editorPageLoader
                objectName: "editorPageLoader"
                anchors.fill: parent
            }
            Loader {
                id: userPageLoader
                objectName: "userPageLoader"
                anchors.fill: parent
            }
            Loader {
                id: mapPageLoader
                objectName: "mapPageLoader"
                anchors.fill: parent
                visible: false
                onLoaded: item.forceActiveFocus()
            }
            Loader {
                id: ctrlCtrlLoader
                objectName: "ctrlCtrlLoader"
                anchors.fill: parent
                onLoaded: item.forceActiveFocus()
            }
            Loader {
                id: typicalSettingLoader
                objectName: "typicalSettingLoader"
                anchors.fill: parent
                onLoaded: item.forceActiveFocus()
            }
        }
    }

    // --- Panels and boxes above every page -------------------------------------

    CSRequestVideo { id: csRequestVideo; visible: false }
    CSVideo { id: csVideo; visible: false }
    Loader { id: csReceivedLoader; objectName: "csReceivedLoader" }
    SyncPage { id: syncPage; visible: false }
    RobotBox { id: rbtsBox; visible: false }

    // Spans the window: its dialogs are layers as large as the window.
    Loader {
        id: menuPageLoader
        objectName: "menuPageLoader"
        anchors.fill: parent
        onLoaded: item.forceActiveFocus()
    }

    Company { id: company; objectName: "company" }
    QuickTalkMenu { id: quickTalkMenu }
    WarnBox { id: movraWarnBox; objectName: "movraWarnBox" }
    WarnBox { id: switchPageWarn; objectName: "switchPageWarn" }
    WarnBox { id: saveTimerWarn; objectName: "saveTimerWarn" }
    MsgBox { id: movraMsgBox; objectName: "movraMsgBox" }

    Connections {
        target: movraMsgBox
        function onOk() {
            if (mainWindow._startPending)
                mainWindow._startFromStore()
        }
    }
    MsgBox { id: conflictMsgBox; objectName: "conflictMsgBox" }
    MsgBox { id: msgLoginFailedBox; objectName: "msgLoginFailedBox" }
    BusyShow { id: busyShow; objectName: "busyShow"; titleBar: mainNavBar }
    ToastItem {
        id: movraToast
        objectName: "movraToast"
        anchors.centerIn: parent
        z: 65535
    }
    ToastBox { id: toastBox; objectName: "toastBox" }

    // Above the window while the signaling service cannot be reached.
    Window {
        id: networkBanner
        objectName: "networkBanner"
        transientParent: mainWindow
        flags: Qt.Tool | Qt.FramelessWindowHint
        width: 372
        height: 50
        x: mainWindow.x + (mainWindow.width - width) / 2
        y: mainWindow.y - height + (mainWindow._mac ? -5 : 5)
        visible: !mainWindow.agoraLoginStatus
        color: "#eb5757"

        Text {
            objectName: "networkBannerText"
            anchors.fill: parent
            anchors.margins: 8
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: "#ffffff"
            text: qsTr("The network is not available, please check your network Settings.")
                  + movraTranslator.emptyString
        }
    }
}
