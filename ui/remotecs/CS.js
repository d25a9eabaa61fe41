// Decisions of the customer-service calls on plain values: what the robot's
// replies and statuses do to a set-up and to a call.
.pragma library

var _title = QT_TRANSLATE_NOOP("CS", "Video Custom Service")
var _unable = QT_TRANSLATE_NOOP("CS", "Unable to establish a communication")

function _notice(title, text, stop) {
    return { title: qsTranslate("CS", title), text: qsTranslate("CS", text), stop: stop }
}

// The set-up's message for a reply's result: {title, text, stop (the robot is
// told to stop on confirmation)}; null for success and unknown words.
// control: the reply answers request_control_video.
function replyFailure(result, control) {
    switch (result) {
    case "fail_not_connect":
        return _notice(_title, _unable, true)
    case "fail_not_bound":
        return _notice(_title, QT_TRANSLATE_NOOP("CS", "No robot "), true)
    case "fail_invalid_data":
        return _notice(_title, QT_TRANSLATE_NOOP("CS", "Error data from customer service "), true)
    case "fail_inner_error":
        return _notice(_title, QT_TRANSLATE_NOOP("CS", "Internal robot error"), true)
    }
    if (!control)
        return null
    switch (result) {
    case "fail_calling_has_stoped":
        return _notice(_title, QT_TRANSLATE_NOOP("CS", "The robot has end the communication"), true)
    case "fail_timestamp_not_match":
        return _notice(_title, QT_TRANSLATE_NOOP("CS", "Unmatched timestamp"), true)
    case "fail_locked":
        return _notice(_title, QT_TRANSLATE_NOOP("CS", "The robot is occupied"), false)
    default:
        return null
    }
}

function timedOut() {
    return _notice(_unable, QT_TRANSLATE_NOOP("CS", "Connection timed out."), true)
}

function cancelled() {
    return _notice(_title, QT_TRANSLATE_NOOP("CS", "The call has been cancelled"), true)
}

function occupied() {
    return _notice(_unable, QT_TRANSLATE_NOOP("CS", "The robot is occupied"), false)
}

// A robot status that ends a set-up (setup true) or a call; null for none.
function statusNotice(status, setup) {
    switch (status) {
    case "offline":
        return _notice(QT_TRANSLATE_NOOP("CS", "NOTICE : OFFLINE "),
                       QT_TRANSLATE_NOOP("CS", "The robot has gone offline .Please check your network"), true)
    case "upgrading":
        return _notice(setup ? QT_TRANSLATE_NOOP("CS", "NOTICE : UPGRADING ") : QT_TRANSLATE_NOOP("CS", "NOTICE : UPGRADING"),
                       QT_TRANSLATE_NOOP("CS", "Robot is upgrading, quit video chat!"), true)
    case "emergency_stop":
        return _notice(setup ? QT_TRANSLATE_NOOP("CS", "NOTICE : EMERGENCY STOP ")
                             : QT_TRANSLATE_NOOP("CS", "NOTICE : EMERGENCY STOP"),
                       QT_TRANSLATE_NOOP("CS", "Robot is at emergency stop, quit video chat!"), true)
    case "chassis_emergency_stop":
        return _notice(QT_TRANSLATE_NOOP("CS", "NOTICE : CHASSIS EMERGENCY STOP"),
                       QT_TRANSLATE_NOOP("CS", "The chassis at emergency stop, quit video chat!"), true)
    default:
        return null
    }
}
