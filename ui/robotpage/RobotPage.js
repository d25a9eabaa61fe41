// Decisions of the robot list, the bind dialog and the removal of a robot, on
// plain values, and the rows that they write.
.pragma library
.import "../common/LocalDatabase.js" as LocalDatabase
.import "../common/Widgets.js" as Widgets
.import "../common/Protocol.js" as Protocol

// Statuses in which a robot works for somebody else or for itself.
var busyStatuses = ["locked", "upgrading", "emergency_stop", "chassis_emergency_stop", "e_skin"]

function isBusy(status) {
    return busyStatuses.indexOf(status) >= 0
}

// The lamp of a list row. A robot that must be linked again shows as free:
// its status is read again once it is linked.
function itemLamp(status) {
    return status === "not_bound" ? "free" : Widgets.robotLamp(status)
}

// The status text at the right of a list row.
function itemStatusText(status) {
    switch (status) {
    case "locked":
        return qsTr("occupied")
    case "unlocked":
    case "not_bound":
        return ""
    case "locked_by_you":
        return qsTr("in use")
    case "upgrading":
        return qsTr("upgrading")
    case "emergency_stop":
    case "chassis_emergency_stop":
        return qsTr("emergency stop")
    case "e_skin":
        return qsTr("E-skin")
    default:
        return qsTr("offline")
    }
}

// Busy robots always show their status; the others while the mouse is over them.
function showsStatusText(status, hovered) {
    return hovered || isBusy(status)
}

// The central view of the robot page for a chosen robot's status.
function centralViewFor(status) {
    return status === "offline" || status === "not_bound" ? "RobotPageOffline" : "RobotPageCtrl"
}

// The index of the robot's row in a list model with the role sn, -1 when none.
function indexOfRobot(robots, sn) {
    for (var i = 0; i < robots.count; ++i) {
        if (robots.get(i).sn === sn)
            return i
    }
    return -1
}

// Binding -------------------------------------------------------------------

var maxFieldLength = 30
var serialPattern = /^(Movra.01.[0-9a-f]{12})+$/

// Shown in the serial field when the dialog is opened from the robot list.
var exampleSerial = "Movra.01.0123456789ab"

// The message for the entered serial and password, "" when they may be sent.
function bindInputError(serial, password) {
    if (serial === "")
        return qsTr("Please enter the serial number")
    if (password === "")
        return qsTr("Please enter the password")
    if (!serialPattern.test(serial))
        return qsTr("Invalid serial number ")
    return ""
}

function withoutWhiteSpace(text) {
    return String(text).replace(/\s/g, "")
}

// The message for a bind reply that did not bind; "" for any other result.
function bindFailureText(result) {
    switch (result) {
    case "fail_not_in_some_room":
        return qsTr("Unmatched company name")
    case "fail_invalid_pwd":
        return qsTr("Unmatched password ")
    case "fail_invalid_data":
        return qsTr("Invalid serial number ")
    case "fail_inner_error":
        return qsTr("Internal robot error ")
    default:
        return ""
    }
}

function isBound(result) {
    return result === "success" || result === "fail_already_bound"
}

// The message for a signaling error while binding.
function bindErrorText(ecode) {
    return ecode === Protocol.signaling.pleaseLogin ? qsTr("Please connect to network first") : qsTr("Invalid serial number ")
}

function boundRobotName(name) {
    return name === undefined || name === null || name === "" ? "Movra" : String(name)
}

// Stores a bound robot in table robot and in the robot list (rows
// {sn, name, status, agoraRtcUUid, sortIndicator}): a new robot is added as
// free, a known one only gets its new name. Both or neither change: the list
// follows once the row is committed.
function storeBoundRobot(db, robots, sn, name) {
    LocalDatabase.atomicTransaction(db, function (tx) {
        var known = tx.executeSql("SELECT id FROM robot WHERE sn = ?", [sn]).rows.length > 0
        if (known) {
            tx.executeSql("UPDATE robot SET name = ? WHERE sn = ?", [name, sn])
        } else {
            tx.executeSql("INSERT INTO robot (sn, name, battery_level, battery_lefttime, battery_usedtime)"
                          + " VALUES (?, ?, ?, ?, ?)", [sn, name, 100, "36000000", "0"])
        }
    })
    var index = indexOfRobot(robots, sn)
    if (index < 0)
        robots.append({ sn: sn, name: name, status: "unlocked", agoraRtcUUid: 0, sortIndicator: 0 })
    else
        robots.setProperty(index, "name", name)
}

// Forgets a robot on this computer: its row, the users stored for it and its
// sync items go with it, so that a robot bound again later starts clean.
function deleteRobot(db, robots, sn) {
    LocalDatabase.atomicTransaction(db, function (tx) {
        tx.executeSql("DELETE FROM robot WHERE sn = ?", [sn])
        tx.executeSql("DELETE FROM rbt_user WHERE sn = ?", [sn])
        tx.executeSql("DELETE FROM sync_list WHERE rbt_sn = ?", [sn])
    })
    var index = indexOfRobot(robots, sn)
    if (index >= 0)
        robots.remove(index)
}
