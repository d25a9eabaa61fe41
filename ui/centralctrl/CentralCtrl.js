// Decisions of central control on plain values: who may be added, the rows a
// batch adds, which tile a media user belongs to, and what the robots'
// answers to a command sent to all tiles add up to.
.pragma library
.import "../common/Widgets.js" as Widgets
.import "../common/RobotStatus.js" as RobotStatus
.import "../syncpage/SyncPage.js" as Sync

var maxCtrlRobot = 9

// How many more robots the chooser lets the operator tick.
function remainingChoices(controlled, ticked) {
    return Math.max(0, maxCtrlRobot - controlled - ticked)
}

// The serial numbers of a list model's rows.
function serials(model) {
    var sns = []
    for (var i = 0; i < model.count; ++i)
        sns.push(model.get(i).sn)
    return sns
}

// The chooser's rows: every robot of the robot list not yet under control,
// available ones on top. robots: the robot list; controlled: serial numbers.
function chooserRows(robots, controlled) {
    return Widgets.robotChoices(robots).filter(function (row) { return controlled.indexOf(row.rbtSN) < 0 })
}

// The rows of ctrlCtrlModel for the ticked robots, as many as still fit.
// ticked: chooser rows; uidOf(sn): the robot's media user id; counter: the
// page's sort counter before the batch.
function rowsToAdd(ticked, controlled, channel, counter, uidOf) {
    return ticked.slice(0, Math.max(0, maxCtrlRobot - controlled)).map(function (row, i) {
        return { sn: row.rbtSN, name: row.rbtName, status: row.rbtStatus, channel: channel,
                 sortIndicator: counter + i, checked: false, armMotionStatus: "enable",
                 agoraRtcUUid: uidOf(row.rbtSN) }
    })
}

// The row whose robot publishes as media user uid; -1 for none. A uid of 0
// is nobody's: robots whose id is not known yet must not take a stream.
function rowOfUid(model, uid) {
    if (!uid)
        return -1
    for (var i = 0; i < model.count; ++i) {
        if (model.get(i).agoraRtcUUid === uid)
            return i
    }
    return -1
}

// The media user id that a connection reply gives the robot; 0 for none.
function replyUid(content) {
    return content.agora_video_uuid === undefined ? 0 : RobotStatus.mediaUid(content.agora_video_uuid)
}

// What the tile notes after a connection reply: {connected, note, stopWaiting}
// (note "" for none, a reason word otherwise); null for a reply to ignore.
function connectOutcome(content) {
    switch (content.result) {
    case "success":
        return { connected: true, note: "", stopWaiting: false }
    case "fail_not_in_some_room":
        return { connected: false, note: "unmatched", stopWaiting: true }
    case "fail_no_permission":
        return content.status === undefined ? null : { connected: false, note: "busy", stopWaiting: true }
    default:
        return { connected: false, note: "", stopWaiting: false }
    }
}

// A robot's arm motion is off when its connection reply says so.
function armMotionOff(content) {
    return hasMotionSettings(content) && String(content.hand_motion) === "false"
}

// Whether a connection reply carries the motion settings; older robots
// answer get_motion_setting instead.
function hasMotionSettings(content) {
    return content.hand_motion !== undefined && content.chassic_motion !== undefined
}

// What a get_motion_setting reply means for a tile: "off" (arm motion off),
// "on", or "failed".
function motionOutcome(content) {
    if (content.result !== "success" || content.get_hand_motion_state === undefined)
        return "failed"
    return String(content.get_hand_motion_state) === "false" ? "off" : "on"
}

// What a tile shows for a robot status: {notice: word, enabled,
// reconnect}; notice words: "offline", "off", "upgrading", "emergency",
// "chassis", "occupied".
function statusView(status) {
    switch (status) {
    case "offline":
        return { notice: "offline", enabled: false, reconnect: false }
    case "unlocked":
        return { notice: "off", enabled: true, reconnect: true }
    case "locked_by_you":
        return { notice: "off", enabled: true, reconnect: false }
    case "upgrading":
        return { notice: "upgrading", enabled: false, reconnect: false }
    case "emergency_stop":
        return { notice: "emergency", enabled: false, reconnect: false }
    case "chassis_emergency_stop":
        return { notice: "chassis", enabled: false, reconnect: false }
    default:
        return { notice: "occupied", enabled: false, reconnect: false }
    }
}

// Commands to all tiles ---------------------------------------------------------

// A command sent to several robots: each robot's answer ("sent", "failed",
// "timeout") or none yet ("").
function broadcast(sns) {
    var answers = {}
    sns.forEach(function (sn) { answers[sn] = "" })
    return { answers: answers }
}

// Records a robot's answer; returns true once every robot has answered.
function recordAnswer(state, sn, outcome) {
    if (!state || !Object.prototype.hasOwnProperty.call(state.answers, sn) || state.answers[sn] !== "")
        return false
    state.answers[sn] = outcome
    return unanswered(state).length === 0
}

function _robotsWith(state, outcome) {
    return Object.keys(state.answers).filter(function (sn) { return state.answers[sn] === outcome })
}

function unanswered(state) {
    return _robotsWith(state, "")
}

// The robots that refused or did not answer in time; timedOutOnly when none refused.
function report(state) {
    var refused = _robotsWith(state, "failed")
    var silent = _robotsWith(state, "timeout")
    return { failed: refused.concat(silent), timedOutOnly: refused.length === 0 && silent.length > 0 }
}

// The robots' names for a report: name, or serial number when it has none.
function robotNames(sns, nameOf) {
    return sns.map(function (sn) { return nameOf(sn) || sn }).join(", ")
}

// Shared and private lists -----------------------------------------------------------

// A list entry: the robot that gave it, the file name, its size in bytes,
// its download address ("" for none) and whether it came in the older form
// of names only, whose files robots fetch under the digest of the name.
function _entry(sn, name, size, url, oldList) {
    return { sn: sn, name: String(name), size: Number(size) || 0, url: url ? String(url) : "", oldList: oldList }
}

// The entries of a list reply. kind: "dance", "music" or "video". Music and
// videos come as {name, size, url} each, or, from older robots, as names
// with their sizes by index, maybe.
function replyEntries(kind, sn, content) {
    if (kind === "dance")
        return (content.dance_list || []).map(function (name) { return _entry(sn, name, 0, "", true) })
    var entries = content[kind + "_new_list"]
    if (Array.isArray(entries))
        return entries.map(function (entry) { return _entry(sn, entry.name, entry.size, entry.url, false) })
    var sizes = content[kind + "_list_size"] || []
    return (content[kind + "_list"] || []).map(function (name, i) { return _entry(sn, name, sizes[i], "", true) })
}

function _holds(list, name) {
    return list.some(function (entry) { return entry.name === name })
}

// The list with the entries of names it lacked added at its end.
function withNew(list, entries) {
    var result = list.slice()
    entries.forEach(function (entry) {
        if (!_holds(result, entry.name))
            result.push(entry)
    })
    return result
}

// A file can go to the robots that lack it when its robot said where it
// lies, or listed it in the older form.
function pushable(entry) {
    return entry.oldList || entry.url !== ""
}

// total: the entries of every name received; lists: each tile's own list.
// Returns the shared list (names every tile holds) and the private list (the
// others, each by an entry that can be pushed, when some robot gave one), both
// in the order of the total list.
function splitLists(total, lists) {
    var shared = []
    var own = []
    total.forEach(function (entry) {
        if (lists.length > 0 && lists.every(function (list) { return _holds(list, entry.name) })) {
            shared.push(entry)
            return
        }
        var offered = lists.reduce(function (found, list) {
            return found.concat(list.filter(function (e) { return e.name === entry.name }))
        }, [entry]).filter(pushable)
        if (offered.length > 0)
            own.push(offered[0])
    })
    return { shared: shared, own: own }
}

// The row of a list model for an entry: the name under the kind's role.
function modelRow(kind, entry) {
    var row = { sn: entry.sn, size: entry.size, url: entry.url, oldList: entry.oldList }
    row[kind] = entry.name
    return row
}

// Makes a list model hold these rows (names under the kind's role), in
// order, changing only what differs: the views keep the delegates of the
// other rows, so a list that arrives takes no row from under the pointer.
function showRows(model, kind, rows) {
    rows.forEach(function (row, i) {
        var at = -1
        for (var j = i; j < model.count && at < 0; ++j) {
            if (model.get(j)[kind] === row[kind])
                at = j
        }
        if (at < 0) {
            model.insert(i, row)
            return
        }
        if (at !== i)
            model.move(at, i, 1)
        model.set(i, row)
    })
    if (model.count > rows.length)
        model.remove(rows.length, model.count - rows.length)
}

function rowEntry(kind, row) {
    return _entry(row.sn, row[kind], row.size, row.url, row.oldList)
}

// The entry that a robot holds once a pushed file reached it.
function arrived(total, sn, name) {
    var known = total.filter(function (entry) { return entry.name === name })[0]
    return known ? _entry(sn, name, known.size, known.url, known.oldList) : _entry(sn, name, 0, "", true)
}

// Pushing a private file --------------------------------------------------------------

var fileTypes = { music: Sync.type.music, video: Sync.type.movies }

// The list kind of a sync item's file type; "" for other items.
function kindOfType(fileType) {
    return fileType === Sync.type.music ? "music" : fileType === Sync.type.movies ? "video" : ""
}

// The file's key in cloud storage: the file name of the address its robot
// gave, or, for robots of the older form, the upper-case digest of the name
// with the name's suffix; "" when the robot gave an empty address.
// app: fileName(path), md5(text), suffix(path).
function cloudKey(entry, app) {
    if (entry.url !== "")
        return app.fileName(entry.url)
    if (!entry.oldList)
        return ""
    return app.md5(entry.name).toUpperCase() + "." + app.suffix(entry.name)
}

// Whether some item of a push is still under way. keys: the push's items;
// items: the sync page's syncing entries ({key, status}).
function pushRunning(keys, items) {
    return items.some(function (item) {
        return keys.indexOf(item.key) >= 0 && !Sync.isFailed(item.status) && !Sync.isDone(item.status)
    })
}

// Tools ----------------------------------------------------------------------------

// The first tile with a medium playing, null for none.
function firstPlaying(tiles) {
    var found = tiles.filter(function (tile) { return tile.hasMedium })
    return found.length > 0 ? found[0] : null
}
