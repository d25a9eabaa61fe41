// Decisions of the robot control view, on plain values: the battery, the
// robot's languages and voices, and what each reply of the robot means.
.pragma library
.import "../common/LocalDatabase.js" as LocalDatabase
.import "../common/Texts.js" as Texts

// Battery ---------------------------------------------------------------------

function clampBattery(level) {
    var value = Math.round(Number(level))
    if (!isFinite(value))
        return 0
    return Math.max(0, Math.min(100, value))
}

// The needle of the battery gauge, in degrees: -90 empty, 90 full.
function needleRotation(level) {
    return clampBattery(level) * 1.8 - 90
}

// usedMs, leftMs: times in milliseconds, negative ones count as none.
function batteryText(level, usedMs, leftMs) {
    var used = Texts.getFormatTime(usedMs)
    var left = Texts.getFormatTime(leftMs)
    return qsTr("Current: %1%, Used: %2 h %3 min, Estimated: %4 h %5 min")
        .arg(clampBattery(level)).arg(used.hour).arg(used.minute).arg(left.hour).arg(left.minute)
}

// A "get_battery_info" reply that carries a battery state worth showing.
function isBatteryReport(content) {
    return content.business === "get_battery_info" && content.result === "success"
            && content.battery_lefttime_mil !== undefined && content.battery_usedtime_mil !== undefined
}

// The stored battery of a robot, null when the robot has no row.
function storedRobot(db, sn) {
    var robot = null
    db.readTransaction(function (tx) {
        var rows = tx.executeSql("SELECT name, speed, battery_level, battery_usedtime, battery_lefttime"
                                 + " FROM robot WHERE sn = ?", [sn]).rows
        if (rows.length > 0)
            robot = rows.item(0)
    })
    return robot
}

function storeBattery(db, sn, level, usedMs, leftMs) {
    LocalDatabase.atomicTransaction(db, function (tx) {
        tx.executeSql("UPDATE robot SET battery_level = ?, battery_usedtime = ?, battery_lefttime = ? WHERE sn = ?",
                      [clampBattery(level), String(usedMs), String(leftMs), sn])
    })
}

// The robot's name, in table robot and in its robot list row.
function storeRobotName(db, robots, sn, name) {
    LocalDatabase.atomicTransaction(db, function (tx) {
        tx.executeSql("UPDATE robot SET name = ? WHERE sn = ?", [name, sn])
    })
    for (var i = 0; i < robots.count; ++i) {
        if (robots.get(i).sn === sn)
            robots.setProperty(i, "name", name)
    }
}

// Languages and voices ---------------------------------------------------------

var languages = [
    { value: "CN", lang: "zh" },
    { value: "TW", lang: "zh" },
    { value: "US", lang: "en" }
]

function languageName(value) {
    switch (value) {
    case "CN":
        return qsTr("Simplified Chinese")
    case "TW":
        return qsTr("Traditional Chinese")
    case "US":
        return qsTr("English")
    default:
        return ""
    }
}

function speakerName(value) {
    switch (value) {
    case "xiaoyan":
        return qsTr("Voice(Female)")
    case "xiaofeng":
        return qsTr("Voice(Male)")
    case "Samantha":
        return qsTr("Samantha")
    default:
        return qsTr("Voice(Sweet)")
    }
}

// Rows of movraLangs; checked is 1 for the robot's language, else 0.
function languageRows(current) {
    return languages.map(function (language, idx) {
        return { idx: idx, value: language.value, lang: language.lang, name: languageName(language.value),
                 checked: language.value === current ? 1 : 0 }
    })
}

// Rows of movraSpeakers, one per entry of the robot's speaker list, in its order.
function speakerRows(speakerList, current) {
    var list = Array.isArray(speakerList) ? speakerList : []
    return list.map(function (value, idx) {
        return { idx: idx, value: String(value), name: speakerName(String(value)),
                 checked: String(value) === current ? 1 : 0 }
    })
}

function fillModel(model, rows) {
    model.clear()
    rows.forEach(function (row) { model.append(row) })
}

// The name of the row whose value is given, "" when there is none.
function nameOf(model, value) {
    for (var i = 0; i < model.count; ++i) {
        if (model.get(i).value === value)
            return model.get(i).name
    }
    return ""
}

// The name of the checked row, "" when none is checked.
function checkedName(model) {
    for (var i = 0; i < model.count; ++i) {
        if (model.get(i).checked)
            return model.get(i).name
    }
    return ""
}

// Connection -----------------------------------------------------------------

// The robot's motion switches in a connect reply, null unless both are there.
function motionOfConnect(content) {
    if (content.hand_motion === undefined || content.chassic_motion === undefined)
        return null
    return { arms: String(content.hand_motion) === "true", chassis: String(content.chassic_motion) === "true" }
}

// What a refused connect does: greyConnect also greys the connect button,
// title and text give the message box ("" for none), openBind lets its OK
// open the bind dialog, toastStatus asks for the error toast of that busy code.
function connectFailure(result, status) {
    var notice = qsTr("Notice")
    switch (result) {
    case "fail_locked":
        return { greyConnect: true, title: notice, text: qsTr("The robot is occupied ") }
    case "fail_invalid_data":
        return { greyConnect: false, title: notice, text: qsTr("Connection parameters error ") }
    case "fail_not_bound":
        return { greyConnect: true, title: notice, text: qsTr("No robot. Please link a robot first"),
                 openBind: true }
    case "fail_inner_error":
        return { greyConnect: false, title: notice, text: qsTr("Failed. There was a robot internal error") }
    case "fail_not_in_some_room":
        return { greyConnect: false, title: notice, text: qsTr("Failed. Company name mismatch") }
    case "fail_no_permission":
        if (status === undefined || status === null)
            return null
        return { greyConnect: true, title: "", text: "", toastStatus: String(status) }
    default:
        return null
    }
}

// What a disconnect reply does: connected tells whether the view stays
// connected, released whether the robot is free again; title and text give
// the message box ("" for none). null: the reply changes nothing.
function disconnectOutcome(result) {
    var title = qsTr("Disconnect")
    switch (result) {
    case "success":
        return { connected: false, released: true, title: "", text: "" }
    case "fail_invalid_data":
        return { connected: true, released: false, title: title, text: qsTr("Disconnection parameters error ") }
    case "fail_not_connect":
        return { connected: false, released: false, title: "", text: "" }
    case "fail_not_bound":
        return { connected: false, released: false, title: title, text: qsTr("No robot. Please link a robot first") }
    default:
        return null
    }
}

// The view's state for a robot status: busy robots grey the connect button.
// null: the status changes nothing here.
function statusState(status) {
    switch (status) {
    case "locked":
    case "upgrading":
    case "emergency_stop":
    case "chassis_emergency_stop":
    case "e_skin":
        return { connected: false, uncontrollable: true }
    case "unlocked":
        return { connected: false, uncontrollable: false }
    case "locked_by_you":
        return { connected: true, uncontrollable: false }
    default:
        return null
    }
}

// Charging -----------------------------------------------------------------------

// Charge states of the power settings application.
var chargeNavigating = 2
var chargeDocking = 5
var chargeCharging = 8

// What a "go_to_charge" reply does: text for the dialog or the notice (""
// keeps the notice's previous text), close closes the dialog and shows the
// notice, offline marks the robot offline. null: nothing happens.
function chargeOutcome(result, status) {
    var state = Number(status)
    if (result === "success") {
        switch (state) {
        case chargeNavigating:
            return { close: false, text: qsTr("Searching for the charge dock"), offline: false }
        case chargeDocking:
            return { close: false, text: qsTr("Getting on the charge dock"), offline: false }
        case chargeCharging:
            return { close: true, text: qsTr("Start charging. The robot has powered off automatically "),
                     offline: true }
        default:
            return null
        }
    }
    switch (state) {
    case -1:
        return { close: true, text: qsTr("Unable to dock to charge pile "), offline: false }
    case 1:
        return { close: true, text: qsTr("No charge dock location"), offline: false }
    case 3:
        return { close: true, text: qsTr("Unable to find the charge dock "), offline: false }
    case 6:
        return { close: true, text: qsTr("Unable to dock to the charge dock "), offline: false }
    case chargeCharging:
        return { close: true, text: qsTr("Robot is already charging"), offline: false }
    default:
        return { close: true, text: "", offline: false }
    }
}

// Toasts show plain text: a translated text's line break tags become line feeds.
function plainLines(text) {
    return String(text).replace(/<br>/g, "\n")
}

// Robot location ----------------------------------------------------------------

// The message for a "get_position" reply that opens no window ("" for none).
function positionFailureText(result) {
    switch (result) {
    case "fail_not_bound":
        return qsTr("Robot not linked yet")
    case "fail_locked":
        return qsTr("Failed to lock the robot.")
    case "fail_invalid_data":
        return qsTr("Illegal Data")
    default:
        return ""
    }
}

var positionFields = ["map_name", "resolution", "bmp_x", "bmp_y", "bmp_w", "bmp_h", "display_w", "display_h",
                      "rail_mode", "rail_mode_in_use", "map_x", "map_y", "map_theta", "display_x", "display_y",
                      "display_theta"]
var locationFields = ["map_x", "map_y", "map_theta", "display_x", "display_y", "display_theta"]

// The map description for the remote-navigation window, null for a reply
// that opens none. Without a location the six position fields hold noLocation.
function positionModel(sn, content, noLocation) {
    if (content.result !== "success" && content.result !== "no_location_data")
        return null
    var model = { sn: sn, map_original: content.map_original_url, map_modify: content.map_modify_url,
                  map_data_url: content.map_data_url }
    positionFields.forEach(function (field) { model[field] = content[field] })
    if (content.result === "no_location_data")
        locationFields.forEach(function (field) { model[field] = noLocation })
    return model
}
