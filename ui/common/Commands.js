// The robot command protocol on plain values: every command that this system
// sends, as {id, text}. Nothing is sent and no window state changes here;
// the sending and what goes with it are the protocol library's (movra.js).
//
// env: {id, timestamp, account, company}: the message id, the time of
// building, the operator account and the company (room_no).
//
// Command texts keep the line layout and key order that robots know, but every
// value is written by the JSON serialiser: nothing an operator or a robot typed
// (texts, names, passwords, company names, URLs) can change a command's
// structure, and the text parses back to exactly the values given.
.pragma library

var _contentIndent = "        "

function _text(value) {
    return String(value)
}

function _number(value) {
    return Number(value)
}

function _present(value) {
    return value !== undefined && value !== null && value !== ""
}

// A value as JSON; nested arrays and objects continue on deeper lines.
function _json(value) {
    return JSON.stringify(value, null, 4).split("\n").join("\n" + _contentIndent)
}

// The text of one command. `fields` are the content's [key, value] pairs in
// order; a third element replaces the ": " after the key.
function commandText(title, fields) {
    var lines = fields.map(function (field, i) {
        return _contentIndent + JSON.stringify(field[0]) + (field.length > 2 ? field[2] : ": ")
                + _json(field[1]) + (i < fields.length - 1 ? "," : "")
    })
    return "{\n    \"title\": " + JSON.stringify(title) + ",\n    \"content\":\n    {\n"
            + lines.join("\n") + "\n    }\n}\n"
}

function _command(env, title, content) {
    return { id: _text(env.id), text: commandText(title, content) }
}

// The usual content: id, timestamp and account, then the command's fields.
function _request(env, title, fields) {
    return _command(env, title, [["id", _text(env.id)], ["timestamp", _number(env.timestamp)],
                                 ["account", _text(env.account)]].concat(fields))
}

// The account-last order of a few control commands.
function _accountLast(env, title, fields) {
    return _command(env, title, [["id", _text(env.id)], ["timestamp", _number(env.timestamp)]]
                    .concat(fields, [["account", _text(env.account)]]))
}

// ---------------------------------------------------------------------------
// Robot control commands

// env.id and env.timestamp are the robot's call request's, echoed.
function controlVideo(env, action) {
    return _request(env, "request_control_video", [["action", _text(action)]])
}

function robotStatus(env) {
    return _request(env, "request_robot_status", [])
}

function disconnectRobot(env) {
    return _request(env, "request_disconnect_robot", [])
}

function video(env, action, room) {
    return _request(env, "request_video", [["action", _text(action)], ["room", _text(room)]])
}

function boundRobot(env, pwd) {
    return _accountLast(env, "request_bound_robot", [["pwd", _text(pwd)], ["room_no", _text(env.company)]])
}

function unboundRobot(env, pwd) {
    return _accountLast(env, "request_unbound_robot", [["pwd", _text(pwd)]])
}

function connectRobot(env) {
    return _accountLast(env, "request_connect_robot", [["room_no", _text(env.company)]])
}

function eyeControl(env, direction) {
    return _request(env, "request_eye_control", [["direction", _text(direction)]])
}

function robotExercise(env, rightSpeed, upSpeed) {
    return _request(env, "request_robot_exercise", [["v_right", _number(rightSpeed)], ["v_up", _number(upSpeed)]])
}

function playTts(env, text, mode) {
    return _request(env, "request_play_tts", [["text", _text(text)], ["mode", _text(mode)]])
}

function stopTts(env) {
    return _request(env, "request_play_tts", [["text", ""], ["mode", "stop"]])
}

function playFace(env, face) {
    return _request(env, "request_play_face", [["action", _text(face)]])
}

// txt is left out when empty; actions: the names, empty ones left out.
function playBehavior(env, led, txt, txtDelayTime, face, actions) {
    var fields = [["led_color", _number(led)]]
    if (_present(txt))
        fields.push(["txt", _text(txt)])
    fields.push(["txt_dely_time", _number(txtDelayTime)], ["face", _text(face)],
                ["action_list", (actions || []).filter(_present).map(_text)])
    return _request(env, "request_play_behavior", fields)
}

function stopBehavior(env) {
    return _request(env, "request_play_behavior",
                    [["led_color", 0], ["txt", ""], ["txt_dely_time", 10], ["face", ""], ["action", "stop"],
                     ["action_list", []]])
}

function danceList(env) {
    return _request(env, "request_dance_list", [])
}

function playDance(env, action) {
    return _request(env, "request_play_dance", [["action", _text(action)]])
}

function stopDance(env) {
    return _request(env, "request_stop_dance", [])
}

function musicList(env) {
    return _request(env, "request_music_list", [])
}

// playList: the names to play, in order (an array).
function playMusic(env, playList, playMode, exeTime) {
    return _request(env, "request_play_music",
                    [["action", "play"], ["mode", _text(playMode)], ["music_list", playList.map(_text)],
                     ["exe_time", _text(exeTime)]])
}

// action: "stop", "pause" or "resume".
function musicAction(env, action) {
    return _accountLast(env, "request_play_music", [["action", _text(action)]])
}

function videoList(env) {
    return _request(env, "request_video_list", [])
}

// playList: the names to play, in order (an array).
function playVideo(env, playList, playMode, exeTime) {
    return _request(env, "request_play_video",
                    [["action", "play"], ["mode", _text(playMode)], ["video_list", playList.map(_text)],
                     ["exe_time", _text(exeTime)]])
}

// action: "stop", "pause" or "resume".
function videoAction(env, action) {
    return _request(env, "request_play_video", [["action", _text(action)]])
}

function changeVolume(env, volume) {
    return _request(env, "request_change_volume", [["volume", _text(volume)]])
}

function robotCurSpeaker(env) {
    return _request(env, "request_robot_cur_speaker", [])
}

function changeSpeaker(env, speaker) {
    return _request(env, "request_change_speaker", [["speaker", _text(speaker)]])
}

function robotSpeakerList(env) {
    return _request(env, "request_robot_speaker_list", [])
}

function monitor(env, action, room) {
    return _request(env, "request_monitor", [["room", _text(room)], ["action", _text(action)]])
}

// fileList: the file entries (an array of objects); env.id: the sync item's key.
function transport(env, fileList) {
    return _request(env, "request_transport", [["file_list", fileList]])
}

function powerControl(env) {
    return _request(env, "request_power_control", [["action", "power_off"]])
}

function resetRobot(env) {
    return _request(env, "request_reset_robot", [])
}

// env.id is the robot's request id.
function controlerStatus(env) {
    return _request(env, "response_controler_status", [["result", "online"]])
}

// ---------------------------------------------------------------------------
// Application commands (request_other_apk_command)

var packages = {
    settings: "com.yoxlaninc.settings",
    map: "com.yoxlaninc.movra.map",
    power: "com.yoxlaninc.movrapowersettings",
    user: "com.yoxlaninc.movra.user",
    timer: "com.yoxlaninc.movra.timer",
    advert: "com.yoxlaninc.movra.advert",
    qa: "com.yoxlaninc.movra.qa",
    troubles: "com.yoxlaninc.movrarosexceptionstats"
}

// room_no is written without a blank after its colon in these commands.
function _roomNo(env) {
    return ["room_no", _text(env.company), ":"]
}

// fields: the business's own [key, value] pairs.
function apk(env, packageName, business, fields) {
    return _request(env, "request_other_apk_command",
                    [_roomNo(env), ["package_name", packageName], ["business", _text(business)]]
                    .concat(fields || []))
}

// Asks for an answer although the operator has not connected to the robot.
function apkWithoutConnect(env, packageName, business) {
    return apk(env, packageName, business, [["need_connected", "false"]])
}

// The package commands of a sync: the robot fetches the package at fileUrl.
function apkPackage(env, packageName, business, fileUrl) {
    return _request(env, "request_other_apk_command",
                    [_roomNo(env), ["business", business], ["package_name", packageName],
                     ["fileUrl", _text(fileUrl)]])
}

// faces: [{face_url, face_feature}].
function syncUser(env, key, name, title, gender, status, note, faces) {
    var user = { id: _text(key), name: _text(name), title: _text(title), gender: _number(gender),
                 status: _number(status), note: _text(note),
                 face_info: faces.map(function (face) {
                     return { face_url: _text(face.face_url), face_feature: _text(face.face_feature) }
                 }) }
    return apk(env, packages.user, "set_user", [["user", user]])
}
