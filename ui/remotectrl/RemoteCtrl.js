// Decisions of the remote-control page and the call window, on plain values:
// clocks and progress texts, the movement keys, the drawn talk actions, the
// play lists, and what the robot's replies and statuses mean.
.pragma library
.import "../common/PlayList.js" as PlayList
.import "../common/Texts.js" as Texts
.import "../common/LocalDatabase.js" as LocalDatabase
.import "../syncpage/SyncPage.js" as SyncPage

// Clocks and progress ------------------------------------------------------------

function clockText(seconds) {
    var s = Math.max(0, Math.floor(seconds))
    return Texts.formatInt(Math.floor(s / 3600)) + ":" + Texts.formatInt(Math.floor(s % 3600 / 60)) + ":"
            + Texts.formatInt(s % 60)
}

// Milliseconds as minutes and seconds, each with at least two digits.
function minutesText(ms) {
    var s = Math.max(0, Math.floor(Number(ms) / 1000) || 0)
    return Texts.formatInt(Math.floor(s / 60)) + ":" + Texts.formatInt(s % 60)
}

function progressText(current, total) {
    return minutesText(current) + "/" + minutesText(total)
}

// A position or length of a report in ms: a number a clock can show; NaN
// for any other.
function _milliseconds(value) {
    var ms = Number(value)
    return ms >= 0 && ms <= Number.MAX_SAFE_INTEGER ? ms : NaN
}

// A playback report of a robot: {name (the file name), ended, time}; null
// for a reply that reports no progress, or none a clock can show.
function progressOf(content) {
    if (content.name === undefined || content.current === undefined || content.total === undefined)
        return null
    var current = _milliseconds(content.current)
    var total = _milliseconds(content.total)
    if (isNaN(current) || isNaN(total))
        return null
    return { name: fileName(content.name), ended: current >= total, time: progressText(current, total) }
}

// "Music" or "Movies" by the suffix of a file name; "" for a file that neither plays.
function mediaType(name) {
    var text = String(name)
    var type = SyncPage.transportType(text.substring(text.lastIndexOf(".") + 1))
    return type === SyncPage.type.music || type === SyncPage.type.movies ? type : ""
}

// The file name of a path a robot reports.
function fileName(path) {
    var text = String(path)
    return text.substring(Math.max(text.lastIndexOf("/"), text.lastIndexOf("\\")) + 1)
}

// The bars of the network icon for the media service's grades: 5 for the
// best grade (1) down to 1 for grade 5; none for 0 (unknown) and 6 (down).
function signalBars(txQuality, rxQuality) {
    var q = Math.max(Number(txQuality), Number(rxQuality))
    return q >= 1 && q <= 5 ? 6 - q : 0
}

// The motion speed chosen for a robot, kept in its row.
function storeSpeed(db, sn, level) {
    storeSpeeds(db, [sn], level)
}

// The same for several robots at once.
function storeSpeeds(db, sns, level) {
    LocalDatabase.atomicTransaction(db, function (tx) {
        sns.forEach(function (sn) { tx.executeSql("UPDATE robot SET speed = ? WHERE sn = ?", [level, sn]) })
    })
}

// The robot's media user id from its robot list row; 0 when unknown.
function mediaUid(robots, sn) {
    for (var i = 0; i < robots.count; ++i) {
        if (robots.get(i).sn === sn)
            return robots.get(i).agoraRtcUUid
    }
    return 0
}

// Movement keys ----------------------------------------------------------------

var headKeys = {}
headKeys[Qt.Key_W] = "up"
headKeys[Qt.Key_S] = "down"
headKeys[Qt.Key_A] = "left"
headKeys[Qt.Key_D] = "right"

var chassisKeys = [Qt.Key_Up, Qt.Key_Left, Qt.Key_Right]

function isMotionKey(key) {
    return headKeys.hasOwnProperty(key) || chassisKeys.indexOf(key) >= 0
}

// The command of a held key: {head: direction} or {vRight, vUp} for the chassis.
function motionCommand(key, speed) {
    if (headKeys.hasOwnProperty(key))
        return { head: headKeys[key] }
    switch (key) {
    case Qt.Key_Up:
        return { vRight: 0.0, vUp: speed }
    case Qt.Key_Left:
        return { vRight: -speed, vUp: 0.0 }
    case Qt.Key_Right:
        return { vRight: speed, vUp: 0.0 }
    default:
        return null
    }
}

// Talk actions -------------------------------------------------------------------

var _drawnActions = ["blockleft2", "action2", "action5", "swingarm", "wuxiongkou"]

// The action drawn for n from 1 to 21.
function drawnAction(n) {
    return n <= 16 ? "talk" + n : _drawnActions[n - 17]
}

// Every "random" replaced by a drawn action; random() gives [0, 1).
function withDrawnActions(actions, random) {
    return (actions || []).map(function (action) {
        return action === "random" ? drawnAction(Math.round(random() * 20 + 1)) : action
    })
}

// Play lists ----------------------------------------------------------------------

var modeWords = {
    "mode_no_loop": "no_recycle",
    "mode_loop_one": "recycle",
    "mode_loop_normal": "recycle",
    "mode_loop_random": "recycle"
}

function _names(type, list, order) {
    var role = type === "Music" ? "music" : "video"
    return order.map(function (i) { return list.get(i)[role] })
}

function _order(playMode, type, start, list) {
    return playMode === "mode_loop_random" ? PlayList.playListRandom(type, start, list)
                                           : PlayList.playListNormal(type, start, list)
}

// The play command for a double-click on start: {names, mode, exeTime}.
// type: "Music" or "Movies"; list: the panel's list model.
function playFrom(playMode, type, start, list) {
    var names = playMode === "mode_no_loop" || playMode === "mode_loop_one" ? [start]
                                                                           : _names(type, list, _order(playMode, type, start, list))
    return { names: names, mode: modeWords[playMode] || "recycle", exeTime: "now" }
}

// The play command after the play mode changed while playing: what follows
// the file playing.
function playAfter(playMode, type, playing, list) {
    var names = []
    if (playMode === "mode_loop_one") {
        names = [playing]
    } else if (playMode !== "mode_no_loop") {
        names = _names(type, list, _order(playMode, type, playing, list))
        names.push(names.shift())
    }
    return { names: names, mode: modeWords[playMode] || "recycle", exeTime: "next_time" }
}

// Replies -------------------------------------------------------------------------

// The "Robot moves" text of a failed chassis command, "" for none.
function exerciseFailureText(result, detail) {
    switch (result) {
    case "fail_not_connect":
        return qsTranslate("RemoteCtrl", "Robot not connected yet ")
    case "fail_not_bound":
        return qsTranslate("RemoteCtrl", "Robot not linked yet")
    case "fail_invalid_data":
        return qsTranslate("RemoteCtrl", "Illegal Data")
    case "fail_inner_error":
        return ["errorCode:0", "errorCode:1", "errorCode:2", "errorCode:6"].indexOf(detail) >= 0
                ? "" : qsTranslate("RemoteCtrl", "Internal robot error")
    case "fail_impeded":
        return qsTranslate("RemoteCtrl", "Oops. There're blocks on the way")
    default:
        return ""
    }
}

// The toast of a refused talk.
function behaviorFailureText(detail) {
    var text = String(detail === undefined ? "" : detail)
    return text.substring(text.lastIndexOf("=") + 1) === "10"
            ? qsTranslate("RemoteCtrl", "Invalid, please send another action, or update software!")
            : qsTranslate("RemoteCtrl", "Error occurred!")
}

// What a play reply says: "sent", "failed", "complete" or "" (nothing).
// A progress report of music or video: no result, a position.
function isProgress(title, content) {
    return (title === "response_play_music" || title === "response_play_video")
            && content.result === undefined && content.current !== undefined
}

// Whether a play reply of the controlled robot counts here. Progress and the
// ends of talks and dances count whatever their id: music may have started
// before the page opened, and a late reply still ends an earlier talk. Other
// results count only for the latest play command sent from here.
function playReplyCounts(title, content, id, playingId) {
    if (isProgress(title, content) || title === "response_play_behavior" || title === "response_play_dance")
        return true
    return id !== "" && id === playingId
}

function playOutcome(result) {
    switch (result) {
    case "success":
        return "sent"
    case "complete":
        return "complete"
    case "fail_not_connect":
    case "fail_not_bound":
    case "fail_invalid_data":
    case "fail_inner_error":
        return "failed"
    default:
        return ""
    }
}

// The notice of a robot status that ends remote control: {title, text}, null for none.
function statusNotice(status) {
    switch (status) {
    case "offline":
        return { title: qsTranslate("RemoteCtrl", "NOTICE : OFFLINE "),
                 text: qsTranslate("RemoteCtrl", "The robot has gone offline. Please check your network") }
    case "upgrading":
        return { title: qsTranslate("RemoteCtrl", "NOTICE : UPGRADING"),
                 text: qsTranslate("RemoteCtrl", "Robot is upgrading, quit video chat!") }
    case "emergency_stop":
        return { title: qsTranslate("RemoteCtrl", "NOTICE : EMERGENCY STOP"),
                 text: qsTranslate("RemoteCtrl", "Robot is at emergency stop, quit video chat!") }
    case "chassis_emergency_stop":
        return { title: qsTranslate("RemoteCtrl", "NOTICE : CHASSIS EMERGENCY STOP"),
                 text: qsTranslate("RemoteCtrl", "The chassis at emergency stop, quit video chat!") }
    default:
        return null
    }
}
