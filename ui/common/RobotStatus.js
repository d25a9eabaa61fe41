// Robot presence and status: what the root window decides from the company
// channel's presence events and from the robots' messages, on plain values.
// The window applies the outcomes to its lists and sends the commands.
//
// Everything that came from a robot is data here: the sender is always the
// account that the signaling layer authenticated, never the account a robot
// writes into its message.
.pragma library
.import "Protocol.js" as Protocol

// Sort keys of the robot list, ascending: free, own, busy, not bound, offline.
var _sortKeys = {
    "unlocked": 0,
    "locked_by_you": 1,
    "locked": 2,
    "upgrading": 2,
    "emergency_stop": 2,
    "chassis_emergency_stop": 2,
    "e_skin": 2,
    "not_bound": 3,
    "offline": 4
}

// Status codes that refine "unlocked", and the code a busy status stands for.
var _codeStatuses = {
    "11": "upgrading",
    "19": "emergency_stop",
    "102": "chassis_emergency_stop",
    "24": "e_skin"
}

function _has(table, key) {
    return typeof key === "string" && Object.prototype.hasOwnProperty.call(table, key)
}

// The sort key of a status word; -1 for a word outside the table, which
// leaves the row's key as it was.
function sortKey(status) {
    return _has(_sortKeys, status) ? _sortKeys[status] : -1
}

// Call requests wait only while their robot can take a call.
function keepsCallRequest(status) {
    return status === "unlocked" || status === "locked_by_you"
}

// The code of a status that ends a remote connection ("" for other words).
function lostConnectionCode(status) {
    for (var code in _codeStatuses) {
        if (_codeStatuses[code] === status)
            return code
    }
    return ""
}

// A robot status code as text: robots send it as text or as a number.
function _code(value) {
    if (typeof value === "string")
        return value
    if (typeof value === "number" && isFinite(value))
        return String(value)
    return undefined
}

// The status word of a response_robot_status content; null when the content
// carries no result word.
function deriveStatus(content, userName) {
    if (typeof content.result !== "string")
        return null
    var status = content.result
    var code = _code(content.status)
    if (content.locked_by !== undefined && userName !== "" && content.locked_by === userName)
        status = code === "24" ? "e_skin" : "locked_by_you"
    if (status === "unlocked" && code !== undefined)
        status = _has(_codeStatuses, code) ? _codeStatuses[code] : "unlocked"
    if (status === "fail_invalid_data")
        return "offline"
    if (status === "fail_not_bound")
        return "not_bound"
    return status
}

// An integer media user id, or undefined when the value is none.
function mediaUid(value) {
    if (value === undefined || value === null)
        return undefined
    var uid = parseInt(String(value), 10)
    return isNaN(uid) ? undefined : uid
}

// Whether a peer status reply counts. A reply to a status request of this
// session always does, whatever the robot's clock says; any other reply only
// when the robot stamped it after the last login.
function acceptsStatusReply(content, loginTime, answersRequest) {
    if (answersRequest)
        return true
    var stamp = Number(content.timestamp)
    return isFinite(stamp) && stamp > loginTime
}

// What a status message changes for its sender: null when nothing, else
// {status, name (undefined: keep), uid (undefined: keep)}.
// state: {userName, loginTime, broadcast, currentStatus (undefined: the
// sender is no bound robot), answersRequest (peer replies only)}.
// Broadcasts count only from bound robots, carry no media user id, and a free
// or busy broadcast does not lift "not_bound".
function statusChange(content, state) {
    if (state.broadcast) {
        if (state.currentStatus === undefined)
            return null
    } else if (!acceptsStatusReply(content, state.loginTime, state.answersRequest)) {
        return null
    }
    var status = deriveStatus(content, state.userName)
    if (status === null)
        return null
    if (state.broadcast && state.currentStatus === "not_bound" && (status === "unlocked" || status === "locked"))
        return null
    return {
        status: status,
        name: typeof content.name === "string" ? content.name : undefined,
        uid: state.broadcast ? undefined : mediaUid(content.agora_video_uuid)
    }
}

// A media room a robot may name for a call: 32 hexadecimal digits, as the
// rooms of this system are made.
function isRoomName(room) {
    return typeof room === "string" && /^[0-9A-Fa-f]{32}$/.test(room)
}

// What a request_call_video from sender does to the call list: null, or
// {remove: true}, or {entry: {timestamp, account, room, id}}.
// senderStatus: the sender's status, undefined when it is no bound robot;
// listed: whether the sender already has an entry. A call counts only from
// the robot that it names, in a room of the rooms' shape and with an id that
// can be sent back.
function callRequestChange(content, sender, senderStatus, listed) {
    if (content.action === "start") {
        if (senderStatus === undefined || senderStatus === "not_bound" || listed)
            return null
        if (content.account !== String(sender) || !isRoomName(content.room) || !Protocol.isEchoableId(content.id))
            return null
        return { entry: { timestamp: _text(content.timestamp), account: String(sender),
                          room: _text(content.room), id: _text(content.id) } }
    }
    if (content.action === "stop" && listed)
        return { remove: true }
    return null
}

function _text(value) {
    return (typeof value === "string" || typeof value === "number") ? String(value) : ""
}

// ---------------------------------------------------------------------------
// Texts

var _lostReasons = {
    "11": QT_TRANSLATE_NOOP("RobotStatus", "Robot is upgrading, quit the remote connection"),
    "19": QT_TRANSLATE_NOOP("RobotStatus", "Robot is at emergency stop, quit the remote connection."),
    "102": QT_TRANSLATE_NOOP("RobotStatus", "The chassis at emergency stop, quit the remote connection"),
    "24": QT_TRANSLATE_NOOP("RobotStatus", "E-skin is displayed on the robot")
}

var _refusedReasons = {
    "11": QT_TRANSLATE_NOOP("RobotStatus", "Robot is upgrading, remote connection is disabled."),
    "19": QT_TRANSLATE_NOOP("RobotStatus", "Robot is at emergency stop, remote connection is disabled."),
    "102": QT_TRANSLATE_NOOP("RobotStatus", "The chassis at emergency stop, remote connection is disabled"),
    "0": QT_TRANSLATE_NOOP("RobotStatus", "The robot is connected by another PC"),
    "20": QT_TRANSLATE_NOOP("RobotStatus", "The robot is in a video chat"),
    "15": QT_TRANSLATE_NOOP("RobotStatus", "Start-up setting is processing on the robot "),
    "5": QT_TRANSLATE_NOOP("RobotStatus", "The robot is execting welcome scheme"),
    "16": QT_TRANSLATE_NOOP("RobotStatus", "The robot is playing ads"),
    "10": QT_TRANSLATE_NOOP("RobotStatus", "The robot is cruising"),
    "22": QT_TRANSLATE_NOOP("RobotStatus", "The robot is chatting"),
    "13": QT_TRANSLATE_NOOP("RobotStatus", "The robot is playing video"),
    "12": QT_TRANSLATE_NOOP("RobotStatus", "The robot is playing music"),
    "21": QT_TRANSLATE_NOOP("RobotStatus", "The robot is doing self-introduction"),
    "23": QT_TRANSLATE_NOOP("RobotStatus", "Ficial recognition is executing on the robot"),
    "7": QT_TRANSLATE_NOOP("RobotStatus", "The robot is dancing"),
    "14": QT_TRANSLATE_NOOP("RobotStatus", "The robot is locating"),
    "4": QT_TRANSLATE_NOOP("RobotStatus", "The robot is moving"),
    "9": QT_TRANSLATE_NOOP("RobotStatus", "The robot is charging"),
    "8": QT_TRANSLATE_NOOP("RobotStatus", "The robot is visiting the area"),
    "24": QT_TRANSLATE_NOOP("RobotStatus", "E-skin is displayed on the robot")
}

// Reasons of the signaling service's error codes, for a failed send.
var _sendErrorReasons = {
    "100": QT_TRANSLATE_NOOP("RobotStatus", "Logged out for unknown reason.(Please check your network.)"),
    "101": QT_TRANSLATE_NOOP("RobotStatus", "User logout"),
    "102": QT_TRANSLATE_NOOP("RobotStatus", "Network problem"),
    "103": QT_TRANSLATE_NOOP("RobotStatus", "This account has logged in throughh another device"),
    "105": QT_TRANSLATE_NOOP("RobotStatus", "Signaling Key out of date"),
    "108": QT_TRANSLATE_NOOP("RobotStatus", "Repeated exit"),
    "200": QT_TRANSLATE_NOOP("RobotStatus", "Unknown reason"),
    "201": QT_TRANSLATE_NOOP("RobotStatus", "Network problem"),
    "202": QT_TRANSLATE_NOOP("RobotStatus", "Rejected by server"),
    "203": QT_TRANSLATE_NOOP("RobotStatus", "Canceled"),
    "300": QT_TRANSLATE_NOOP("RobotStatus", "login failed"),
    "400": QT_TRANSLATE_NOOP("RobotStatus", "Message send failed,unknown error"),
    "401": QT_TRANSLATE_NOOP("RobotStatus", "Sending message timeout"),
    "500": QT_TRANSLATE_NOOP("RobotStatus", "Please check the enterprice account"),
    "501": QT_TRANSLATE_NOOP("RobotStatus", "Query channel user numbers timeout"),
    "600": QT_TRANSLATE_NOOP("RobotStatus", "Logged out for unknown reason"),
    "601": QT_TRANSLATE_NOOP("RobotStatus", "kicked out by the administrator"),
    "602": QT_TRANSLATE_NOOP("RobotStatus", "You have not login the enterprise account"),
    "603": QT_TRANSLATE_NOOP("RobotStatus", "Get kicked out of the channel when you log out"),
    "604": QT_TRANSLATE_NOOP("RobotStatus", "Logged out caused by network problem"),
    "700": QT_TRANSLATE_NOOP("RobotStatus", "Call failed"),
    "701": QT_TRANSLATE_NOOP("RobotStatus", "Repeated call"),
    "702": QT_TRANSLATE_NOOP("RobotStatus", "Network problem"),
    "703": QT_TRANSLATE_NOOP("RobotStatus", "The receiver is offline"),
    "704": QT_TRANSLATE_NOOP("RobotStatus", "Call timeout"),
    "1003": QT_TRANSLATE_NOOP("RobotStatus", "Please login"),
    "1004": QT_TRANSLATE_NOOP("RobotStatus", "Failed to call parameter")
}

// A code's text from a table; other values, numbers included, name the code.
function _reason(table, status) {
    if (_has(table, status))
        return qsTranslate("RobotStatus", table[status])
    return qsTranslate("RobotStatus", "Robot status %1").arg(String(status))
}

// The connected robot stopped being controllable with this status code.
function connectionLostReason(status) {
    return _reason(_lostReasons, status)
}

// A connect was refused with fail_no_permission and this status code.
function connectFailedReason(status) {
    return _reason(_refusedReasons, status)
}

// The reason of a signaling error code; "" for a code outside the table.
function sendErrorReason(ecode) {
    var key = String(ecode)
    return _has(_sendErrorReasons, key) ? qsTranslate("RobotStatus", _sendErrorReasons[key]) : ""
}

// The notice for a failed send: what was sent (the description that its
// builder recorded, "" when none) and why it failed.
function sendErrorText(description, ecode) {
    var head = description !== "" ? description + qsTranslate("RobotStatus", "false\n")
                                  : qsTranslate("RobotStatus", "failed to send message\n")
    var reason = sendErrorReason(ecode)
    if (reason === "")
        return head + qsTranslate("RobotStatus", "Reason:unknown")
    return head + qsTranslate("RobotStatus", "Reason:") + reason
}
