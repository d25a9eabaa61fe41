// The protocol library of the pages: it sends the robot commands that
// Commands.js builds (recording descriptions for failure reports and the
// window's playback flag), makes the REST requests of Rest.js, and offers the
// play-list, text, look-up, media and quick-talk helpers of the other
// libraries under the names that pages know, with the window's lists and the
// services as their arguments.
//
// Not a shared library on purpose: the sending reads the root window
// (mainWindow), the service objects (movraApp, agoraSigEngine, movraHttpAdm)
// and movraConstant from the importing document's context, and the perform
// factory moves the calling page's performListView. Worker scripts include
// the pure libraries (Texts.js) instead.
.import "Commands.js" as Commands
.import "Rest.js" as Rest
.import "PlayList.js" as PlayList
.import "Texts.js" as Texts
.import "QuickTalks.js" as QuickTalks
.import "LocalDatabase.js" as LocalDatabase
.import "MediaFiles.js" as MediaFiles

function _newId() {
    return movraApp.createUuid()
}

// The envelope of a command built now; id: the message id (a new one when not given).
function _env(id) {
    return { id: id === undefined ? _newId() : String(id), timestamp: Number(movraApp.timestamp()),
             account: String(mainWindow.userName), company: String(mainWindow.userCompany) }
}

// Records the description for a failed send (when there is one), sends the
// command to the robot's account with its id as message id and returns the id.
function _send(sn, command, description) {
    if (description !== undefined)
        agoraSigEngine.mapMsg(command.id, description)
    agoraSigEngine.messageInstantSend(sn, command.text, command.id)
    return command.id
}

// ---------------------------------------------------------------------------
// Robot control commands

function jsonRequestControlVideo(sn, timestamp, action, id) {
    // The robot's call request's id and timestamp are echoed.
    var env = _env(id)
    env.timestamp = Number(timestamp)
    return _send(sn, Commands.controlVideo(env, action), qsTr("Control video operation "))
}

function jsonRequestRobotStatus(sn) {
    return _send(sn, Commands.robotStatus(_env()), qsTr("get robot status "))
}

function jsonRequestDisconnectRobot(sn) {
    if (sn === undefined || sn === null || sn === "")
        return ""
    return _send(sn, Commands.disconnectRobot(_env()), qsTr("disconnect robot "))
}

function jsonRequestVideo(sn, action, room) {
    return _send(sn, Commands.video(_env(), action, room), qsTr("get video "))
}

function jsonRequestBoundRobot(sn, pwd) {
    return _send(sn, Commands.boundRobot(_env(), pwd), qsTr("Get the Bounded robot "))
}

function jsonRequestUnboundRobot(sn, pwd) {
    return _send(sn, Commands.unboundRobot(_env(), pwd), qsTr("Get the unbound robot "))
}

function jsonRequestConnectRobot(sn) {
    return _send(sn, Commands.connectRobot(_env()), qsTr("Get the connected robot "))
}

function jsonRequestEyeControl(sn, direction) {
    return _send(sn, Commands.eyeControl(_env(), direction))
}

function jsonRequestRobotExercise(sn, rightSpeed, upSpeed) {
    return _send(sn, Commands.robotExercise(_env(), rightSpeed, upSpeed))
}

// Stops every other kind of playback before a play command, in the order given.
function _stopPlayback(sn, kinds) {
    var stops = {
        speech: jsonRequestStopTts,
        face: jsonRequestStopFace,
        behaviour: jsonRequestStopBehaviou,
        music: jsonRequestStopMusic,
        dance: jsonRequestStopDance,
        video: jsonRequestStopVideo
    }
    kinds.forEach(function (kind) { stops[kind](sn) })
}

function jsonRequestPlayTts(sn, text, mode) {
    _stopPlayback(sn, ["face", "behaviour", "music", "dance", "video"])
    return _send(sn, Commands.playTts(_env(), text, mode))
}

function jsonRequestStopTts(sn) {
    return _send(sn, Commands.stopTts(_env()))
}

function jsonRequestPlayFace(sn, face) {
    _stopPlayback(sn, ["speech", "behaviour", "music", "dance", "video"])
    return _send(sn, Commands.playFace(_env(), face))
}

// There is no stop message for faces.
function jsonRequestStopFace(sn) {
    return _newId()
}

function jsonRequestPlayBehavior(sn, led, txt, txt_dely_time, face, actions) {
    _stopPlayback(sn, ["speech", "face", "music", "dance", "video"])
    mainWindow.playingMovements = true
    return _send(sn, Commands.playBehavior(_env(), led, txt, txt_dely_time, face, actions))
}

function jsonRequestStopBehaviou(sn) {
    mainWindow.playingMovements = false
    return _send(sn, Commands.stopBehavior(_env()))
}

function jsonRequestDanceList(sn) {
    return _send(sn, Commands.danceList(_env()), qsTr("get dance list "))
}

function jsonRequestPlayDance(sn, action) {
    _stopPlayback(sn, ["speech", "face", "behaviour", "music", "video"])
    mainWindow.playingMovements = true
    return _send(sn, Commands.playDance(_env(), action), qsTr("Start dancing "))
}

function jsonRequestStopDance(sn) {
    mainWindow.playingMovements = false
    return _send(sn, Commands.stopDance(_env()), qsTr("Stop dancing "))
}

function jsonRequestMusicList(sn) {
    return _send(sn, Commands.musicList(_env()), qsTr("get music list"))
}

// playList: the names to play, in order (an array).
function jsonRequestPlayMusic(sn, playList, playMode, exeTime) {
    _stopPlayback(sn, ["speech", "face", "behaviour", "dance", "video"])
    return _send(sn, Commands.playMusic(_env(), playList, playMode, exeTime), qsTr("play music"))
}

function jsonRequestStopMusic(sn) {
    return _send(sn, Commands.musicAction(_env(), "stop"), qsTr("Stop playing music "))
}

function jsonRequestPauseMusic(sn) {
    return _send(sn, Commands.musicAction(_env(), "pause"), qsTr("Pause "))
}

function jsonRequestResumeMusic(sn) {
    return _send(sn, Commands.musicAction(_env(), "resume"), qsTr("Restart playing music "))
}

function jsonRequestVideoList(sn) {
    return _send(sn, Commands.videoList(_env()), qsTr("get video list "))
}

// playList: the names to play, in order (an array).
function jsonRequestPlayVideo(sn, playList, playMode, exeTime) {
    _stopPlayback(sn, ["speech", "face", "behaviour", "dance", "music"])
    return _send(sn, Commands.playVideo(_env(), playList, playMode, exeTime), qsTr("play video "))
}

function jsonRequestStopVideo(sn) {
    return _send(sn, Commands.videoAction(_env(), "stop"), qsTr("Stop playing video "))
}

function jsonRequestPauseVideo(sn) {
    return _send(sn, Commands.videoAction(_env(), "pause"), qsTr("Pause "))
}

function jsonRequestResumeVideo(sn) {
    return _send(sn, Commands.videoAction(_env(), "resume"), qsTr("Restart playing video"))
}

// Music or a video by the type of its files ("Music" or "Movies"); play:
// {names, mode, exeTime}.
function jsonRequestPlayMedia(type, sn, play) {
    return type === "Music" ? jsonRequestPlayMusic(sn, play.names, play.mode, play.exeTime)
                            : jsonRequestPlayVideo(sn, play.names, play.mode, play.exeTime)
}

// Pauses (pause true) or resumes the robot's music or video.
function jsonRequestPauseMedia(type, sn, pause) {
    if (type === "Music")
        return pause ? jsonRequestPauseMusic(sn) : jsonRequestResumeMusic(sn)
    return pause ? jsonRequestPauseVideo(sn) : jsonRequestResumeVideo(sn)
}

function jsonRequestChangeVolume(sn, volume) {
    return _send(sn, Commands.changeVolume(_env(), volume), qsTr("change volume "))
}

function jsonRequestRobotCurSpeaker(sn) {
    return _send(sn, Commands.robotCurSpeaker(_env()))
}

function jsonRequestChangeSpeaker(sn, speaker) {
    return _send(sn, Commands.changeSpeaker(_env(), speaker))
}

function jsonRequestRobotSpeakerList(sn) {
    return _send(sn, Commands.robotSpeakerList(_env()))
}

function jsonRequestMonitor(sn, action, room) {
    return _send(sn, Commands.monitor(_env(), action, room))
}

// file_list: the file entries (an array of objects); id: the sync item's key.
function jsonRequestTransport(sn, file_list, id) {
    return _send(sn, Commands.transport(_env(id), file_list))
}

function jsonRequestPowerControl(sn) {
    return _send(sn, Commands.powerControl(_env()))
}

function jsonRequestResetRobot(sn) {
    mainWindow.playingMovements = false
    return _send(sn, Commands.resetRobot(_env()))
}

// The answer to a robot's request_controler_status carries the robot's id.
function jsonResponseControlerStatus(sn, id) {
    return _send(sn, Commands.controlerStatus(_env(id)))
}

// ---------------------------------------------------------------------------
// Application commands (request_other_apk_command)

function _apk(sn, packageName, business, fields) {
    return _send(sn, Commands.apk(_env(), packageName, business, fields))
}

function _apkWithoutConnect(sn, packageName, business) {
    return _send(sn, Commands.apkWithoutConnect(_env(), packageName, business))
}

function _apkPackage(sn, id, packageName, business, fileUrl) {
    return _send(sn, Commands.apkPackage(_env(id), packageName, business, fileUrl))
}

function jsonRequestChangeLanguage(sn, lang, country) {
    return _apk(sn, Commands.packages.settings, "set_language",
                [["language", String(lang)], ["country", String(country)]])
}

function jsonRequestGetMotionStatus(sn) {
    return _apk(sn, Commands.packages.settings, "get_motion_setting", [])
}

function jsonRequestSetMotionStatus(sn, armsStatus, chassisStatus) {
    return _apk(sn, Commands.packages.settings, "set_motion_setting",
                [["set_hand_motion_state", String(armsStatus)], ["set_chassis_motion_state", String(chassisStatus)]])
}

function jsonRequestCurMapWithoutConnect(sn) {
    return _apkWithoutConnect(sn, Commands.packages.map, "get_curr_map")
}

function jsonRequestSubscribePositionWithoutConnect(sn) {
    return _apkWithoutConnect(sn, Commands.packages.map, "subscribe_position")
}

function jsonRequestUnsubscribePositionWithoutConnect(sn) {
    return _apkWithoutConnect(sn, Commands.packages.map, "unsubscribe_position")
}

function jsonRequestRobotPosition(sn) {
    return _apk(sn, Commands.packages.map, "get_position", [])
}

function jsonRequestStartNavigation(sn, mapName, markName) {
    return _apk(sn, Commands.packages.map, "start_navigate",
                [["map_name", String(mapName)], ["point_name", String(markName)]])
}

function jsonRequestStopNavigation(sn) {
    return _apk(sn, Commands.packages.map, "stop_navigate", [])
}

// business: "go_to_charge" or "cancel_charge", sent as given.
function jsonGoToCharge(sn, business) {
    return _apk(sn, Commands.packages.power, business, [])
}

function josnGetBatteryInfo(sn) {
    return _apk(sn, Commands.packages.power, "get_battery_info", [])
}

function jsonRequestSubscribeChargeFaultWithoutConnect(sn) {
    return _apkWithoutConnect(sn, Commands.packages.power, "subscribe_charge_fault")
}

function jsonRequestUnsubscribeChargeFaultWithoutConnect(sn) {
    return _apkWithoutConnect(sn, Commands.packages.power, "unsubscribe_charge_fault")
}

function josnRequestGetAllUsers(sn) {
    return _apk(sn, Commands.packages.user, "get_all_users", [])
}

// face_info: a list model of {face_url, face_feature}.
function josnRequestSyncUser(sn, key, name, title, gender, status, note, face_info) {
    var faces = []
    for (var i = 0; i < face_info.count; ++i)
        faces.push(face_info.get(i))
    return _send(sn, Commands.syncUser(_env(), key, name, title, gender, status, note, faces))
}

function jsonRequestSetGreets(sn, fileUrl, id) {
    return _apkPackage(sn, id, Commands.packages.user, "set_greets", fileUrl)
}

function jsonRequestSetTimer(sn, fileUrl, id) {
    return _apkPackage(sn, id, Commands.packages.timer, "set_timer", fileUrl)
}

function jsonRequestSetAd(sn, fileUrl, id) {
    return _apkPackage(sn, id, Commands.packages.advert, "set_ad", fileUrl)
}

function jsonRequestGetEmotions(sn, language) {
    return _apk(sn, Commands.packages.qa, "get_all_emotions", [["language", String(language)]])
}

function jsonRequestSetEmotions(sn, language, fileUrl, id) {
    return _send(sn, Commands.apk(_env(id), Commands.packages.qa, "set_emotions",
                                  [["language", String(language)], ["file_url", String(fileUrl)]]))
}

function jsonRequestGetTroublesWithoutConnect(sn) {
    return _apkWithoutConnect(sn, Commands.packages.troubles, "get_troubles")
}

function jsonRequestSubscribeTroubleWithoutConnect(sn) {
    return _apkWithoutConnect(sn, Commands.packages.troubles, "subscribe_trouble")
}

function jsonRequestUnsubscribeTroubleWithoutConnect(sn) {
    return _apkWithoutConnect(sn, Commands.packages.troubles, "unsubscribe_trouble")
}

// ---------------------------------------------------------------------------
// REST requests

function jsonRequestVerifyCompany(serialNum, companyName) {
    return Rest.verifyCompany(movraHttpAdm, String(mainWindow.yoxHostRoot), _newId(), serialNum, companyName)
}

function jsonRequestGetChargeInfo(md5) {
    return Rest.getChargeInfo(movraHttpAdm, String(mainWindow.yoxHostRoot), _newId(), md5)
}

function jsonRequestSetChargeStatus(chargeID, status) {
    return Rest.setChargeStatus(movraHttpAdm, String(mainWindow.yoxHostRoot), _newId(), chargeID, status)
}

function jsonRequestUploadChargeInfo(md5, posList) {
    return Rest.uploadChargeInfo(movraHttpAdm, String(mainWindow.yoxHostRoot), _newId(), md5, posList)
}

function downloadFile(url) {
    var id = _newId()
    movraHttpAdm.downloadFile(id, url)
    return id
}

// ---------------------------------------------------------------------------
// Play lists and text helpers, under the names pages know

var playListRandom = PlayList.playListRandom
var playListNormal = PlayList.playListNormal
var getFormatTime = Texts.getFormatTime
var filterText = Texts.filterText
var replaceLineBreak = Texts.replaceLineBreak
var updateJsonField = Texts.updateJsonField
var getJsonField = Texts.getJsonField
var containsJsonIllegalChar = Texts.containsJsonIllegalChar
var containsSpecialCharactor = Texts.containsSpecialCharactor
var containsDigitalNumber = Texts.containsDigitalNumber
var isContained = Texts.isContained
var formatInt = Texts.formatInt

// suffix: a file's suffix, letter case ignored.
function fileType(suffix) {
    return MediaFiles.fileType(movraConstant, suffix)
}

// ---------------------------------------------------------------------------
// Look-ups in the root window's lists

function _find(model, role, value) {
    for (var i = 0; i < model.count; ++i) {
        var entry = model.get(i)
        if (entry[role] === value)
            return entry
    }
    return null
}

function findDanceByName(name) {
    return _find(mainWindow.danceList, "name", name)
}

function findFaceByName(name) {
    return _find(mainWindow.faceList, "name", name)
}

function findActionByName(name) {
    return _find(mainWindow.actionList, "name", name)
}

function findGreetModelByType(greetType) {
    return _find(mainWindow.greetListModel, "greetType", greetType)
}

function getAdModelByName(name) {
    return _find(mainWindow.adListModel, "name", name)
}

function getAdModelById(id) {
    return _find(mainWindow.adListModel, "id", id)
}

function findSchemeModelByIdx(greet, idx) {
    return _find(greet.schemeList, "idx", idx)
}

function getTalkModelByName(name) {
    return _find(mainWindow.localTalkListModel, "name", name)
}

// ---------------------------------------------------------------------------
// Greeting model factories

function _appended(model, entry) {
    model.append(entry)
    return model.get(model.count - 1)
}

function createGreetModel(greetId, greetType, scheme) {
    return _appended(mainWindow.greetListModel,
                     { id: greetId, greetType: greetType, setScheme: scheme, schemeList: [] })
}

function createSchemeModel(greet, idx) {
    return _appended(greet.schemeList, { idx: idx, performList: [] })
}

// With an item, a copy of it; without, an empty performance that becomes the
// current item of the calling page's performListView.
function createPerformModel(performList, item) {
    if (item) {
        performList.append({ idx: item.idx, tts: item.tts, display_type: item.display_type,
                             display_content: item.display_content, display_time: item.display_time,
                             imageValid: true, action: item.action })
        return
    }
    performList.append({ idx: performList.count, tts: "", display_type: movraConstant.display_type_null,
                         display_content: "", display_time: 0, imageValid: true, action: "" })
    performListView.currentIndex = performList.count - 1
}

// ---------------------------------------------------------------------------
// Media files to upload for a sync

function parseAllGreetMediaFiles() {
    return MediaFiles.greetMedia(movraApp, movraConstant, mainWindow.greetListModel)
}

function getTalkMediaFiles(list) {
    MediaFiles.talkMedia(movraApp, mainWindow.emotionUploadFiles, list)
}

function parseAdMediaFiles(ad, list) {
    MediaFiles.advertMedia(movraApp, movraConstant, ad, list, "parseAdMediaFiles: ")
}

function parseTimerMediaFiles(list) {
    MediaFiles.timerMedia(movraApp, movraConstant, mainWindow.localStorage, getAdModelByName, list)
}

// ---------------------------------------------------------------------------
// Quick talks: table quick_talk_list and the root window's list, newest first

// Runs work, which writes the store; a write the store refuses ends in a
// message box. Returns whether it went through; callers change their lists
// only then.
function store(work, endBusy) {
    return LocalDatabase.tryStore(work, function () {
        mainWindow._showMessage(mainWindow.movraMsgBox, qsTr("Notice") + movraTranslator.emptyString,
                                qsTr("Unable to save the data") + movraTranslator.emptyString)
    }, endBusy)
}

// One transaction on the local database through store().
function storeRows(work, endBusy) {
    return store(function () { LocalDatabase.atomicTransaction(mainWindow.localStorage, work) }, endBusy)
}

// A change the store refuses leaves the list as it was, and says so.
function _storeQuickTalks(change) {
    return store(function () { change(mainWindow.localStorage, mainWindow.quickTalkListModel) })
}

function addQuickTalk(face, action, tts) {
    return _storeQuickTalks(function (db, talks) { QuickTalks.add(db, talks, _newId(), face, action, tts) })
}

function removeQuickTalk(entry) {
    return _storeQuickTalks(function (db, talks) { QuickTalks.remove(db, talks, entry) })
}

function moveQuickTalkToTop(entry) {
    return _storeQuickTalks(function (db, talks) { QuickTalks.moveToTop(db, talks, entry) })
}

// ---------------------------------------------------------------------------
// Commands of a sync that the sync threads send: their texts, with the item's
// key as id.

// user: the user as values (the item's user text, parsed).
function syncUserCommandText(key, user) {
    return Commands.apk(_env(key), Commands.packages.user, "set_user", [["user", user]]).text
}

// mapList: the map entries of set_map (an array of objects).
function syncMapCommandText(key, mapList) {
    return Commands.apk(_env(key), Commands.packages.map, "set_map", [["map_list", mapList]]).text
}

// ---------------------------------------------------------------------------
// The page lock (one for the process): released on every path, also when the
// work throws, or the next page that takes it would hang the window.

function underPageLock(work) {
    movraApp.mutexLock()
    try {
        return work()
    } finally {
        movraApp.mutexUnlock()
    }
}
