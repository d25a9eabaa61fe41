// Decisions of the shared widgets, kept apart from their drawing so that they
// can be tested with plain values.
.pragma library

// Toast kinds (the type_* words of Constant.qml): the icon and whether the
// toast hides itself after its interval. Warnings without timer and errors
// stay until the operator clicks them away.
function toastStyle(type) {
    switch (type) {
    case "Info":
        return { icon: "../images/icon_toast_success.png", timed: true }
    case "warn_with_timer":
        return { icon: "../images/icon_toast_warn.png", timed: true }
    case "warn":
        return { icon: "../images/icon_toast_warn.png", timed: false }
    default:
        return { icon: "../images/icon_toast_error.png", timed: false }
    }
}

var popupRowHeight = 40

// Rows of 40, at least one row's height, at most maxHeight (the list scrolls).
function popupListHeight(count, maxHeight) {
    return Math.min(Math.max(popupRowHeight * count, popupRowHeight), maxHeight)
}

// Checks the row at index alone.
function checkOnly(model, index) {
    for (var i = 0; i < model.count; ++i)
        model.setProperty(i, "checked", i === index ? 1 : 0)
}

// TimerPicker: hours 0..23, minutes in steps of 5.
var minuteStep = 5

// The hour and minute cells that a time of day in seconds selects; -1 for
// none. A minute that is not a multiple of the step selects no minute.
function timeCells(secs) {
    if (secs < 0)
        return { hour: -1, minute: -1 }
    var hour = Math.floor(secs / 3600)
    var minute = Math.floor(secs % 3600 / 60)
    return { hour: hour, minute: minute % minuteStep === 0 ? minute : -1 }
}

function cellsSeconds(hour, minute) {
    return hour * 3600 + minute * 60
}

function twoDigits(number) {
    return number < 10 ? "0" + number : String(number)
}

// Robot statuses, as the robot list of the root window keeps them.
function isAvailable(status) {
    return status === "unlocked" || status === "locked_by_you"
}

// The note after a robot the choosers cannot offer; "" for an available one.
function statusNote(status) {
    switch (status) {
    case "locked":
        return qsTranslate("SingleRobotBox", "(occupied)")
    case "offline":
    case "not_bound":
        return qsTranslate("SingleRobotBox", "(Offline)")
    case "upgrading":
        return qsTranslate("SingleRobotBox", "(upgrading)")
    case "emergency_stop":
    case "chassis_emergency_stop":
        return qsTranslate("SingleRobotBox", "(emergency stop)")
    case "e_skin":
        return qsTranslate("SingleRobotBox", "(E-skin)")
    default:
        return ""
    }
}

// The lamp of a robot row: free, controlled, busy or offline.
function robotLamp(status) {
    switch (status) {
    case "unlocked":
        return "free"
    case "locked_by_you":
        return "controlled"
    case "locked":
    case "upgrading":
    case "emergency_stop":
    case "chassis_emergency_stop":
    case "e_skin":
        return "busy"
    default:
        return "offline"
    }
}

var lampColors = { free: "#27ae60", controlled: "#2f80ed", busy: "#f2994a", offline: "#b8bcc2" }

// The rows of the single-robot chooser: available robots on top (in reverse
// order of the list, as each is put in front), the others after them in order.
// robots: a list model with sn, name, status.
function robotChoices(robots) {
    var available = []
    var others = []
    for (var i = 0; i < robots.count; ++i) {
        var robot = robots.get(i)
        var row = { rbtSN: String(robot.sn), rbtName: String(robot.name), rbtStatus: String(robot.status),
                    rbtChecked: false }
        if (isAvailable(row.rbtStatus))
            available.push(row)
        else
            others.push(row)
    }
    return available.reverse().concat(others)
}

// Checks the row at index and unchecks all others; a checked row is unchecked.
// Rows of unavailable robots cannot be checked.
function toggleRobotRow(model, index) {
    var row = model.get(index)
    if (!isAvailable(row.rbtStatus))
        return
    var check = !row.rbtChecked
    for (var i = 0; i < model.count; ++i)
        model.setProperty(i, "rbtChecked", i === index ? check : false)
}

// The serial number of the checked row, "" when none.
function checkedRobot(model) {
    for (var i = 0; i < model.count; ++i) {
        if (model.get(i).rbtChecked)
            return model.get(i).rbtSN
    }
    return ""
}

// SpeedItem: a level is the current speed when both agree to one decimal.
function isCurrentSpeed(level, speed) {
    return Number(level).toFixed(1) === Number(speed).toFixed(1)
}

// VoiceItem: the robot's volume range.
function clampVolume(volume) {
    return Math.max(0, Math.min(15, Math.round(Number(volume) || 0)))
}

// TTSEditItem: send and save act on a text, a face or a movement.
function canPlayTalk(text, face, action) {
    return String(text).length > 0 || String(face).length > 0 || String(action).length > 0
}

// ImagePreviewItem: the natural size, each side capped, aspect kept.
function previewSize(width, height, maxWidth, maxHeight) {
    if (!(width > 0) || !(height > 0))
        return { width: 0, height: 0 }
    var scale = Math.min(1, maxWidth / width, maxHeight / height)
    return { width: Math.floor(width * scale), height: Math.floor(height * scale) }
}

// An Image source for a picture from outside (a robot's face or answer
// picture, by local path or URL): read through the bounded picture provider,
// which refuses one declaring too many pixels and decodes off the GUI thread.
// Empty stays empty.
function outsidePicture(source) {
    return source ? "image://picture/" + encodeURIComponent(source) : ""
}

// An Image source for a map's display image (a local file URL, or a robot's
// http(s) URL): a copy no larger than a screen needs, decoded off the GUI
// thread by the map image provider. Empty stays empty.
function mapPicture(url) {
    return url ? "image://mapimage/" + encodeURIComponent(url) : ""
}
