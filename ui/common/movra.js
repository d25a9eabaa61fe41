// The robot command protocol and the helpers that pages share: the builders
// of the commands sent to robots, the acceptance of their replies, the REST
// requests, and text, list, media and quick-talk helpers.
//
// Not a shared library on purpose: the builders read the root window
// (mainWindow), the service objects (movraApp, agoraSigEngine, movraHttpAdm)
// and movraConstant from the importing document's context, and the perform
// factory moves the calling page's performListView. Worker scripts include it
// only for the pure text helpers, which reach none of these.
//
// Command texts keep the line layout and key order that robots know, but every
// value is written by the JSON serialiser: nothing an operator or a robot typed
// (texts, names, passwords, company names, URLs) can change a command's
// structure, and the text parses back to exactly the values given.

var _contentIndent = "        "

function _newId() {
    return movraApp.createUuid()
}

function _now() {
    return Number(movraApp.timestamp())
}

function _text(value) {
    return String(value)
}

function _number(value) {
    return Number(value)
}

function _isObject(value) {
    return value !== null && typeof value === "object" && !Array.isArray(value)
}

// A value as JSON; nested arrays and objects continue on deeper lines.
function _json(value) {
    return JSON.stringify(value, null, 4).split("\n").join("\n" + _contentIndent)
}

// The text of one command. `fields` are the content's [key, value] pairs in
// order; a third element replaces the ": " after the key.
function _commandText(title, fields) {
    var lines = fields.map(function (field, i) {
        return _contentIndent + JSON.stringify(field[0]) + (field.length > 2 ? field[2] : ": ")
                + _json(field[1]) + (i < fields.length - 1 ? "," : "")
    })
    return "{\n    \"title\": " + JSON.stringify(title) + ",\n    \"content\":\n    {\n"
            + lines.join("\n") + "\n    }\n}\n"
}

// Records the description for a failed send (when there is one), sends the
// command to the robot's account with its id as message id and returns the id.
function _sendCommand(sn, id, title, fields, description) {
    var text = _commandText(title, fields)
    if (description !== undefined)
        agoraSigEngine.mapMsg(id, description)
    agoraSigEngine.messageInstantSend(sn, text, id)
    return id
}

// The usual content: id, timestamp and account, then the command's fields.
function _request(sn, id, title, fields, description) {
    var head = [["id", id], ["timestamp", _now()], ["account", _text(mainWindow.userName)]]
    return _sendCommand(sn, id, title, head.concat(fields), description)
}

// The account-last order of a few control commands.
function _accountLastRequest(sn, title, fields, description) {
    var id = _newId()
    var content = [["id", id], ["timestamp", _now()]].concat(fields, [["account", _text(mainWindow.userName)]])
    return _sendCommand(sn, id, title, content, description)
}

// ---------------------------------------------------------------------------
// Robot control commands

function jsonRequestControlVideo(sn, timestamp, action, id) {
    // The robot's call request's id and timestamp are echoed.
    var content = [["id", _text(id)], ["timestamp", _number(timestamp)],
                   ["account", _text(mainWindow.userName)], ["action", _text(action)]]
    return _sendCommand(sn, _text(id), "request_control_video", content, qsTr("Control video operation "))
}

function jsonRequestRobotStatus(sn) {
    return _request(sn, _newId(), "request_robot_status", [], qsTr("get robot status "))
}

function jsonRequestDisconnectRobot(sn) {
    if (sn === undefined || sn === null || sn === "")
        return ""
    return _request(sn, _newId(), "request_disconnect_robot", [], qsTr("disconnect robot "))
}

function jsonRequestVideo(sn, action, room) {
    return _request(sn, _newId(), "request_video", [["action", _text(action)], ["room", _text(room)]],
                    qsTr("get video "))
}

function jsonRequestBoundRobot(sn, pwd) {
    return _accountLastRequest(sn, "request_bound_robot",
                               [["pwd", _text(pwd)], ["room_no", _text(mainWindow.userCompany)]],
                               qsTr("Get the Bounded robot "))
}

function jsonRequestUnboundRobot(sn, pwd) {
    return _accountLastRequest(sn, "request_unbound_robot", [["pwd", _text(pwd)]],
                               qsTr("Get the unbound robot "))
}

function jsonRequestConnectRobot(sn) {
    return _accountLastRequest(sn, "request_connect_robot", [["room_no", _text(mainWindow.userCompany)]],
                               qsTr("Get the connected robot "))
}

function jsonRequestEyeControl(sn, direction) {
    return _request(sn, _newId(), "request_eye_control", [["direction", _text(direction)]])
}

function jsonRequestRobotExercise(sn, rightSpeed, upSpeed) {
    return _request(sn, _newId(), "request_robot_exercise",
                    [["v_right", _number(rightSpeed)], ["v_up", _number(upSpeed)]])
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
    return _request(sn, _newId(), "request_play_tts", [["text", _text(text)], ["mode", _text(mode)]])
}

function jsonRequestStopTts(sn) {
    return _request(sn, _newId(), "request_play_tts", [["text", ""], ["mode", "stop"]])
}

function jsonRequestPlayFace(sn, face) {
    _stopPlayback(sn, ["speech", "behaviour", "music", "dance", "video"])
    return _request(sn, _newId(), "request_play_face", [["action", _text(face)]])
}

// There is no stop message for faces.
function jsonRequestStopFace(sn) {
    return _newId()
}

function _present(value) {
    return value !== undefined && value !== null && value !== ""
}

function jsonRequestPlayBehavior(sn, led, txt, txt_dely_time, face, actions) {
    _stopPlayback(sn, ["speech", "face", "music", "dance", "video"])
    var fields = [["led_color", _number(led)]]
    if (_present(txt))
        fields.push(["txt", _text(txt)])
    fields.push(["txt_dely_time", _number(txt_dely_time)], ["face", _text(face)],
                ["action_list", (actions || []).filter(_present).map(_text)])
    mainWindow.playingMovements = true
    return _request(sn, _newId(), "request_play_behavior", fields)
}

function jsonRequestStopBehaviou(sn) {
    mainWindow.playingMovements = false
    return _request(sn, _newId(), "request_play_behavior",
                    [["led_color", 0], ["txt", ""], ["txt_dely_time", 10], ["face", ""], ["action", "stop"],
                     ["action_list", []]])
}

function jsonRequestDanceList(sn) {
    return _request(sn, _newId(), "request_dance_list", [], qsTr("get dance list "))
}

function jsonRequestPlayDance(sn, action) {
    _stopPlayback(sn, ["speech", "face", "behaviour", "music", "video"])
    mainWindow.playingMovements = true
    return _request(sn, _newId(), "request_play_dance", [["action", _text(action)]], qsTr("Start dancing "))
}

function jsonRequestStopDance(sn) {
    mainWindow.playingMovements = false
    return _request(sn, _newId(), "request_stop_dance", [], qsTr("Stop dancing "))
}

function jsonRequestMusicList(sn) {
    return _request(sn, _newId(), "request_music_list", [], qsTr("get music list"))
}

// playList: the names to play, in order (an array).
function jsonRequestPlayMusic(sn, playList, playMode, exeTime) {
    _stopPlayback(sn, ["speech", "face", "behaviour", "dance", "video"])
    return _request(sn, _newId(), "request_play_music",
                    [["action", "play"], ["mode", _text(playMode)], ["music_list", playList.map(_text)],
                     ["exe_time", _text(exeTime)]],
                    qsTr("play music"))
}

function jsonRequestStopMusic(sn) {
    return _accountLastRequest(sn, "request_play_music", [["action", "stop"]], qsTr("Stop playing music "))
}

function jsonRequestPauseMusic(sn) {
    return _accountLastRequest(sn, "request_play_music", [["action", "pause"]], qsTr("Pause "))
}

function jsonRequestResumeMusic(sn) {
    return _accountLastRequest(sn, "request_play_music", [["action", "resume"]], qsTr("Restart playing music "))
}

function jsonRequestVideoList(sn) {
    return _request(sn, _newId(), "request_video_list", [], qsTr("get video list "))
}

// playList: the names to play, in order (an array).
function jsonRequestPlayVideo(sn, playList, playMode, exeTime) {
    _stopPlayback(sn, ["speech", "face", "behaviour", "dance", "music"])
    return _request(sn, _newId(), "request_play_video",
                    [["action", "play"], ["mode", _text(playMode)], ["video_list", playList.map(_text)],
                     ["exe_time", _text(exeTime)]],
                    qsTr("play video "))
}

function jsonRequestStopVideo(sn) {
    return _request(sn, _newId(), "request_play_video", [["action", "stop"]], qsTr("Stop playing video "))
}

function jsonRequestPauseVideo(sn) {
    return _request(sn, _newId(), "request_play_video", [["action", "pause"]], qsTr("Pause "))
}

function jsonRequestResumeVideo(sn) {
    return _request(sn, _newId(), "request_play_video", [["action", "resume"]], qsTr("Restart playing video"))
}

function jsonRequestChangeVolume(sn, volume) {
    return _request(sn, _newId(), "request_change_volume", [["volume", _text(volume)]], qsTr("change volume "))
}

function jsonRequestRobotCurSpeaker(sn) {
    return _request(sn, _newId(), "request_robot_cur_speaker", [])
}

function jsonRequestChangeSpeaker(sn, speaker) {
    return _request(sn, _newId(), "request_change_speaker", [["speaker", _text(speaker)]])
}

function jsonRequestRobotSpeakerList(sn) {
    return _request(sn, _newId(), "request_robot_speaker_list", [])
}

function jsonRequestMonitor(sn, action, room) {
    return _request(sn, _newId(), "request_monitor", [["room", _text(room)], ["action", _text(action)]])
}

// file_list: the file entries (an array of objects); id: the sync item's key.
function jsonRequestTransport(sn, file_list, id) {
    return _request(sn, _text(id), "request_transport", [["file_list", file_list]])
}

function jsonRequestPowerControl(sn) {
    return _request(sn, _newId(), "request_power_control", [["action", "power_off"]])
}

function jsonRequestResetRobot(sn) {
    mainWindow.playingMovements = false
    return _request(sn, _newId(), "request_reset_robot", [])
}

// The answer to a robot's request_controler_status carries the robot's id.
function jsonResponseControlerStatus(sn, id) {
    return _request(sn, _text(id), "response_controler_status", [["result", "online"]])
}

// ---------------------------------------------------------------------------
// Application commands (request_other_apk_command)

var _packageSettings = "com.yoxlaninc.settings"
var _packageMap = "com.yoxlaninc.movra.map"
var _packagePower = "com.yoxlaninc.movrapowersettings"
var _packageUser = "com.yoxlaninc.movra.user"
var _packageTimer = "com.yoxlaninc.movra.timer"
var _packageAdvert = "com.yoxlaninc.movra.advert"
var _packageQa = "com.yoxlaninc.movra.qa"
var _packageTroubles = "com.yoxlaninc.movrarosexceptionstats"

// room_no is written without a blank after its colon in these commands.
function _roomNo() {
    return ["room_no", _text(mainWindow.userCompany), ":"]
}

function _apkRequest(sn, id, packageName, business, fields) {
    return _request(sn, id, "request_other_apk_command",
                    [_roomNo(), ["package_name", packageName], ["business", business]].concat(fields))
}

// Asks for an answer although the operator has not connected to the robot.
function _apkRequestWithoutConnect(sn, packageName, business) {
    return _apkRequest(sn, _newId(), packageName, business, [["need_connected", "false"]])
}

// The package commands of a sync: the robot fetches the package at fileUrl.
function _apkPackageRequest(sn, id, packageName, business, fileUrl) {
    return _request(sn, _text(id), "request_other_apk_command",
                    [_roomNo(), ["business", business], ["package_name", packageName], ["fileUrl", _text(fileUrl)]])
}

function jsonRequestChangeLanguage(sn, lang, country) {
    return _apkRequest(sn, _newId(), _packageSettings, "set_language",
                       [["language", _text(lang)], ["country", _text(country)]])
}

function jsonRequestGetMotionStatus(sn) {
    return _apkRequest(sn, _newId(), _packageSettings, "get_motion_setting", [])
}

function jsonRequestSetMotionStatus(sn, armsStatus, chassisStatus) {
    return _apkRequest(sn, _newId(), _packageSettings, "set_motion_setting",
                       [["set_hand_motion_state", _text(armsStatus)],
                        ["set_chassis_motion_state", _text(chassisStatus)]])
}

function jsonRequestCurMapWithoutConnect(sn) {
    return _apkRequestWithoutConnect(sn, _packageMap, "get_curr_map")
}

function jsonRequestSubscribePositionWithoutConnect(sn) {
    return _apkRequestWithoutConnect(sn, _packageMap, "subscribe_position")
}

function jsonRequestUnsubscribePositionWithoutConnect(sn) {
    return _apkRequestWithoutConnect(sn, _packageMap, "unsubscribe_position")
}

function jsonRequestRobotPosition(sn) {
    return _apkRequest(sn, _newId(), _packageMap, "get_position", [])
}

function jsonRequestStartNavigation(sn, mapName, markName) {
    return _apkRequest(sn, _newId(), _packageMap, "start_navigate",
                       [["map_name", _text(mapName)], ["point_name", _text(markName)]])
}

function jsonRequestStopNavigation(sn) {
    return _apkRequest(sn, _newId(), _packageMap, "stop_navigate", [])
}

// business: "go_to_charge" or "cancel_charge", sent as given.
function jsonGoToCharge(sn, business) {
    return _apkRequest(sn, _newId(), _packagePower, _text(business), [])
}

function josnGetBatteryInfo(sn) {
    return _apkRequest(sn, _newId(), _packagePower, "get_battery_info", [])
}

function jsonRequestSubscribeChargeFaultWithoutConnect(sn) {
    return _apkRequestWithoutConnect(sn, _packagePower, "subscribe_charge_fault")
}

function jsonRequestUnsubscribeChargeFaultWithoutConnect(sn) {
    return _apkRequestWithoutConnect(sn, _packagePower, "unsubscribe_charge_fault")
}

function josnRequestGetAllUsers(sn) {
    return _apkRequest(sn, _newId(), _packageUser, "get_all_users", [])
}

// face_info: a list model of {face_url, face_feature}.
function josnRequestSyncUser(sn, key, name, title, gender, status, note, face_info) {
    var faces = []
    for (var i = 0; i < face_info.count; ++i) {
        var face = face_info.get(i)
        faces.push({ face_url: _text(face.face_url), face_feature: _text(face.face_feature) })
    }
    var user = { id: _text(key), name: _text(name), title: _text(title), gender: _number(gender),
                 status: _number(status), note: _text(note), face_info: faces }
    return _apkRequest(sn, _newId(), _packageUser, "set_user", [["user", user]])
}

function jsonRequestSetGreets(sn, fileUrl, id) {
    return _apkPackageRequest(sn, id, _packageUser, "set_greets", fileUrl)
}

function jsonRequestSetTimer(sn, fileUrl, id) {
    return _apkPackageRequest(sn, id, _packageTimer, "set_timer", fileUrl)
}

function jsonRequestSetAd(sn, fileUrl, id) {
    return _apkPackageRequest(sn, id, _packageAdvert, "set_ad", fileUrl)
}

function jsonRequestGetEmotions(sn, language) {
    return _apkRequest(sn, _newId(), _packageQa, "get_all_emotions", [["language", _text(language)]])
}

function jsonRequestSetEmotions(sn, language, fileUrl, id) {
    return _apkRequest(sn, _text(id), _packageQa, "set_emotions",
                       [["language", _text(language)], ["file_url", _text(fileUrl)]])
}

function jsonRequestGetTroublesWithoutConnect(sn) {
    return _apkRequestWithoutConnect(sn, _packageTroubles, "get_troubles")
}

function jsonRequestSubscribeTroubleWithoutConnect(sn) {
    return _apkRequestWithoutConnect(sn, _packageTroubles, "subscribe_trouble")
}

function jsonRequestUnsubscribeTroubleWithoutConnect(sn) {
    return _apkRequestWithoutConnect(sn, _packageTroubles, "unsubscribe_trouble")
}

// ---------------------------------------------------------------------------
// Replies

// The received command when it is a reply this caller waits for, else null:
// its title is one of `titles` (a title or an array of them), the id in its
// content is `id`, one that the caller issued, and the account that the
// signaling layer authenticated as sender (`from`) is the addressed robot
// `sn`. The account written inside the content is the robot's own claim and
// decides nothing. `message` is the received text or the parsed command.
function acceptReply(message, titles, id, sn, from) {
    if (typeof id !== "string" || id === "" || typeof sn !== "string" || sn === "" || from !== sn)
        return null
    var command = message
    if (typeof message === "string") {
        try {
            command = JSON.parse(message)
        } catch (e) {
            return null
        }
    }
    if (!_isObject(command) || !_isObject(command.content) || command.content.id !== id)
        return null
    var wanted = Array.isArray(titles) ? titles : [titles]
    return wanted.indexOf(command.title) >= 0 ? command : null
}

// ---------------------------------------------------------------------------
// REST requests

function _restUrl(path) {
    return _text(mainWindow.yoxHostRoot) + path
}

function _restBody(value) {
    return JSON.stringify(value, null, 4)
}

function jsonRequestVerifyCompany(serialNum, companyName) {
    var id = _newId()
    movraHttpAdm.putHttpMessage(id, _restUrl("/robot"),
                                _restBody({ enterpriseNum: _text(companyName), serialNum: _text(serialNum) }))
    return id
}

// The digest is also passed as the message, which a GET does not send.
function jsonRequestGetChargeInfo(md5) {
    var id = _newId()
    movraHttpAdm.getHttpMessage(id, _restUrl("/cs/charge-stubs/" + encodeURIComponent(md5)), _text(md5))
    return id
}

function jsonRequestSetChargeStatus(chargeID, status) {
    var id = _newId()
    movraHttpAdm.putHttpMessage(id, _restUrl("/cs/charge-stubs/status?id=" + encodeURIComponent(chargeID)
                                             + "&status=" + encodeURIComponent(status)), "")
    return id
}

// posList: the points of the map's marks file; its charge docks are stored.
function jsonRequestUploadChargeInfo(md5, posList) {
    var id = _newId()
    var stubs = posList.filter(function (point) {
        return point.point_type === "charge_position"
    }).map(function (point) {
        return { md5: _text(md5), name: _text(point.point_name), orientate: _text(point.theta),
                 x: _text(point.map_x), y: _text(point.map_y) }
    })
    movraHttpAdm.postHttpMessage(id, _restUrl("/cs/charge-stubs/saveStubs"),
                                 _restBody({ md5: _text(md5), stubs: stubs }))
    return id
}

// ---------------------------------------------------------------------------
// Play lists

function _mediaIndex(type, start, list) {
    var role = type === "Music" ? "music" : "video"
    for (var i = 0; i < list.count; ++i) {
        if (list.get(i)[role] === start)
            return i
    }
    return -1
}

function _range(from, to) {
    var indexes = []
    for (var i = from; i < to; ++i)
        indexes.push(i)
    return indexes
}

// All indexes of the list in a random order, the start item first.
function playListRandom(type, start, list) {
    var remaining = _range(0, list.count)
    var order = []
    while (remaining.length > 0)
        order.push(remaining.splice(Math.floor(Math.random() * remaining.length), 1)[0])
    var found = _mediaIndex(type, start, list)
    if (found >= 0) {
        var position = order.indexOf(found)
        order[position] = order[0]
        order[0] = found
    }
    return order
}

// All indexes of the list from the start item on, wrapping around.
function playListNormal(type, start, list) {
    var found = Math.max(0, _mediaIndex(type, start, list))
    return _range(found, list.count).concat(_range(0, found))
}

// ---------------------------------------------------------------------------
// Text and JSON helpers

function getFormatTime(milliseconds) {
    var ms = Number(milliseconds)
    if (!(ms > 0))
        return { hour: 0, minute: 0 }
    return { hour: Math.floor(ms / 3600000), minute: Math.floor(ms % 3600000 / 60000) }
}

function downloadFile(url) {
    var id = _newId()
    movraHttpAdm.downloadFile(id, url)
    return id
}

// Tidies free text before it goes into a command or a file: one line, no
// backslashes, no white space around it. Quotes stay as typed; the JSON
// serialiser of the builders and writers escapes them.
function filterText(text) {
    if (text === undefined || text === null)
        return ""
    return String(text).replace(/[\r\n]/g, "").trim().replace(/\\/g, "")
}

// For display the same tidying: the serialiser escapes nothing on screen.
function replaceLineBreak(text) {
    return filterText(text)
}

// Sets a top-level field that the object already has and writes the object
// again, indented by 4; a text that is not JSON comes back unchanged.
function updateJsonField(text, field, value) {
    var root
    try {
        root = JSON.parse(text)
    } catch (e) {
        console.warn("updateJsonField: text is not JSON")
        return text
    }
    if (_isObject(root) && root.hasOwnProperty(field))
        root[field] = value
    return JSON.stringify(root, null, 4)
}

// The value of a top-level field, "" when it is absent or the text is not JSON.
function getJsonField(text, field) {
    try {
        var root = JSON.parse(text)
        if (_isObject(root) && root.hasOwnProperty(field))
            return root[field]
    } catch (e) {
    }
    return ""
}

function containsJsonIllegalChar(text) {
    return String(text).indexOf("\\")
}

function _firstMatch(text, pattern) {
    var match = String(text).match(pattern)
    return match ? match[0] : ""
}

function containsSpecialCharactor(text) {
    return _firstMatch(text, /[~`!@#$%^&*+=:;"',.?|\/\\(){}\[\]]+/)
}

function containsDigitalNumber(text) {
    return _firstMatch(text, /[0-9]+/)
}

function isContained(item, array) {
    for (var i = 0; i < array.length; ++i) {
        if (array[i] == item)
            return true
    }
    return false
}

function formatInt(number) {
    return number < 10 ? "0" + number : String(number)
}

// suffix: a file's suffix, letter case ignored.
function fileType(suffix) {
    switch (String(suffix).toLowerCase()) {
    case "mp3":
        return movraConstant.file_type_music
    case "mp4":
    case "avi":
    case "wmv":
    case "mov":
        return movraConstant.file_type_video
    case "png":
    case "jpg":
    case "bmp":
    case "jpeg":
        return movraConstant.file_type_picture
    case "map":
        return movraConstant.file_type_map
    default:
        return movraConstant.file_type_null
    }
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

// Appends a media entry for the file unless the list holds its content already.
function _addMedia(list, path, type, logPrefix) {
    var id = movraApp.fileContentMd5(path)
    for (var i = 0; i < list.length; ++i) {
        if (list[i].id === id)
            return
    }
    var size = Number(movraApp.fileSize(path))
    console.log(logPrefix + "Get size of " + path + " =", size)
    list.push({ id: id, size: size, fileType: type, filePath: movraApp.canonicalFilePath(path), progress: 0 })
}

function parseAllGreetMediaFiles() {
    var media = []
    var greets = mainWindow.greetListModel
    for (var g = 0; g < greets.count; ++g) {
        var schemes = greets.get(g).schemeList
        for (var s = 0; s < schemes.count; ++s) {
            var performs = schemes.get(s).performList
            for (var p = 0; p < performs.count; ++p) {
                var perform = performs.get(p)
                if (perform.display_type === movraConstant.display_type_image
                        || perform.display_type === movraConstant.display_type_video)
                    _addMedia(media, perform.display_content, perform.display_type, "")
            }
        }
    }
    return media
}

function getTalkMediaFiles(list) {
    var files = mainWindow.emotionUploadFiles
    for (var i = 0; i < files.length; ++i) {
        if (files[i])
            _addMedia(list, files[i], movraApp.suffix(files[i]), "parseTalkMediaFiles: ")
    }
}

function _collectAdMedia(ad, list, logPrefix) {
    if (!ad)
        return
    var items = ad.displayList
    for (var i = 0; i < items.count; ++i) {
        var item = items.get(i)
        if ((item.type === movraConstant.display_type_imagetxt || item.type === movraConstant.display_type_mp3
             || item.type === movraConstant.display_type_video) && item.fileUrl)
            _addMedia(list, item.fileUrl, item.type, logPrefix)
    }
}

function parseAdMediaFiles(ad, list) {
    _collectAdMedia(ad, list, "parseAdMediaFiles: ")
}

function parseTimerMediaFiles(list) {
    var logPrefix = "parseTimerAdMediaFiles: "
    var first = list.length
    mainWindow.localStorage.transaction(function (tx) {
        var rows = tx.executeSql("SELECT type, play_event FROM timer_settings ORDER BY id").rows
        for (var i = 0; i < rows.length; ++i) {
            var type = Number(rows.item(i).type)
            var event = rows.item(i).play_event
            if ((type === movraConstant.timer_music || type === movraConstant.timer_video) && event)
                _addMedia(list, event, fileType(movraApp.suffix(event)), logPrefix)
            else if (type === movraConstant.timer_ad)
                _collectAdMedia(getAdModelByName(event), list, logPrefix)
        }
    })
    for (var n = first; n < list.length; ++n)
        console.log("timerFile: " + list[n].filePath)
}

// ---------------------------------------------------------------------------
// Quick talks: table quick_talk_list and the root window's list, newest first

function _indexOfId(model, id) {
    for (var i = 0; i < model.count; ++i) {
        if (model.get(i).id === id)
            return i
    }
    return -1
}

function addQuickTalk(face, action, tts) {
    var talkId = _newId()
    mainWindow.localStorage.transaction(function (tx) {
        tx.executeSql("INSERT INTO quick_talk_list (talk_id, face, action, tts) VALUES (?, ?, ?, ?)",
                      [talkId, face, action, tts])
        mainWindow.quickTalkListModel.insert(0, { id: talkId, face: face, action: action, tts: tts })
    })
}

function removeQuickTalk(entry) {
    if (entry === undefined || entry === null)
        return
    var talkId = entry.id
    mainWindow.localStorage.transaction(function (tx) {
        tx.executeSql("DELETE FROM quick_talk_list WHERE talk_id = ?", [talkId])
        var index = _indexOfId(mainWindow.quickTalkListModel, talkId)
        if (index >= 0)
            mainWindow.quickTalkListModel.remove(index)
    })
}

// The loader orders by row id, newest first, so the moved talk stays first.
function moveQuickTalkToTop(entry) {
    if (entry === undefined || entry === null)
        return
    var talkId = entry.id
    mainWindow.localStorage.transaction(function (tx) {
        var largest = tx.executeSql("SELECT MAX(id) AS largest FROM quick_talk_list").rows.item(0).largest
        if (largest === null || largest === undefined)
            return
        tx.executeSql("UPDATE quick_talk_list SET id = ? WHERE talk_id = ?", [largest + 1, talkId])
        var index = _indexOfId(mainWindow.quickTalkListModel, talkId)
        if (index > 0)
            mainWindow.quickTalkListModel.move(index, 0, 1)
    })
}
