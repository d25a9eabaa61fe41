// Decisions of central control on plain values: who may be added, the rows a
// batch adds, which tile a media user belongs to, and what the robots'
// answers to a command sent to all tiles add up to.
.pragma library
.import "../common/Widgets.js" as Widgets
.import "../common/RobotStatus.js" as RobotStatus
.import "../syncpage/SyncPage.js" as Sync
.import "../common/Protocol.js" as Protocol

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

// The media users of the rows whose ids are known: the streams the page shows.
function watchedUids(model) {
    var uids = []
    for (var i = 0; i < model.count; ++i) {
        if (model.get(i).agoraRtcUUid)
            uids.push(model.get(i).agoraRtcUUid)
    }
    return uids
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

function _array(value) {
    return Array.isArray(value) ? value : []
}

// A download address that a push may make a cloud key of: a web address
// whose file name is a plain one; "" for any other.
function _pushUrl(url) {
    return Protocol.fetchableUrl(url) && Protocol.plainFileName(url.substring(url.lastIndexOf("/") + 1)) ? url : ""
}

// The entries of a list reply. kind: "dance", "music" or "video". Music and
// videos come as {name, size, url} each, or, from older robots, as names
// with their sizes by index, maybe. Music and video names become sync rows
// and cloud keys: any that is no plain file name is left out.
function replyEntries(kind, sn, content) {
    if (kind === "dance") {
        return _array(content.dance_list).filter(function (name) { return typeof name === "string" && name !== "" })
                                         .map(function (name) { return _entry(sn, name, 0, "", true) })
    }
    var entries = content[kind + "_new_list"]
    if (Array.isArray(entries)) {
        return entries.filter(function (entry) { return entry !== null && Protocol.plainFileName(entry.name) })
                      .map(function (entry) { return _entry(sn, entry.name, entry.size, _pushUrl(entry.url), false) })
    }
    var sizes = _array(content[kind + "_list_size"])
    var found = []
    _array(content[kind + "_list"]).forEach(function (name, i) {
        if (Protocol.plainFileName(name))
            found.push(_entry(sn, name, sizes[i], "", true))
    })
    return found
}

// A table by name for lookups that do not walk a list: lists run to
// thousands of entries. The engine's Map walks its keys; object properties
// are hashed. Keys carry a mark, so that no name meets a built-in property.
function _byName() {
    var table = {}
    return {
        has: function (name) { return Object.prototype.hasOwnProperty.call(table, "#" + name) },
        get: function (name) { return table["#" + name] },
        put: function (name, value) { table["#" + name] = value }
    }
}

function _names(list) {
    var names = _byName()
    list.forEach(function (entry) { names.put(entry.name, true) })
    return names
}

// The list with the entries of names it lacked added at its end.
function withNew(list, entries) {
    var result = list.slice()
    var names = _names(result)
    entries.forEach(function (entry) {
        if (!names.has(entry.name)) {
            names.put(entry.name, true)
            result.push(entry)
        }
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
    var held = lists.map(_names)
    // The first entry of each name that can be pushed, in the tiles' order.
    var offers = _byName()
    lists.forEach(function (list) {
        list.forEach(function (entry) {
            if (pushable(entry) && !offers.has(entry.name))
                offers.put(entry.name, entry)
        })
    })
    var shared = []
    var own = []
    total.forEach(function (entry) {
        if (held.length > 0 && held.every(function (names) { return names.has(entry.name) }))
            shared.push(entry)
        else if (pushable(entry))
            own.push(entry)
        else if (offers.has(entry.name))
            own.push(offers.get(entry.name))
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
// Rows keep their order from one list to the next, so each step looks at
// one row only.
function showRows(model, kind, rows) {
    var wanted = _byName()
    rows.forEach(function (row) { wanted.put(row[kind], true) })
    for (var k = model.count - 1; k >= 0; --k) {
        if (!wanted.has(model.get(k)[kind]))
            model.remove(k)
    }
    var shown = _byName()
    for (k = 0; k < model.count; ++k)
        shown.put(model.get(k)[kind], true)
    rows.forEach(function (row, i) {
        if (!shown.has(row[kind])) {
            model.insert(i, row)
            return
        }
        if (model.get(i)[kind] !== row[kind]) {
            var at = i + 1
            while (model.get(at)[kind] !== row[kind])
                ++at
            model.move(at, i, 1)
        }
        model.set(i, row)
    })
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
