// Decisions of the sync page, its items and the robot picker on plain values:
// media types, the status words, the user text that set_user carries, sizes
// and progress as the rows show them, which earlier items a new one replaces
// and which item of a robot acts next.
.pragma library
.import "../common/Texts.js" as Texts

// Status words of a sync item, as the items and their sync_list rows keep them.
var status = {
    uploadWait: "status_upload_wait",
    uploading: "status_uploading",
    uploadFailed: "status_upload_failed",
    syncWait: "status_sync_wait",
    syncing: "status_syncing",
    ok: "status_sync_ok",
    partialOk: "status_sync_partial_ok",
    syncFailed: "status_sync_failed"
}

// Item file types, by content.
var type = {
    map: "Maps",
    user: "Users",
    music: "Music",
    movies: "Movies",
    pictures: "Pictures",
    greets: "Greets",
    advertise: "Advertise",
    timer: "Timer",
    talk: "Talk"
}

// Media type of a file suffix, letter case ignored; "" for a suffix that no
// robot plays, which callers do not queue.
function transportType(suffix) {
    switch (String(suffix).toLowerCase()) {
    case "mp3":
        return type.music
    case "mp4":
    case "avi":
    case "wmv":
    case "mov":
        return type.movies
    case "jpg":
    case "png":
    case "bmp":
    case "jpeg":
        return type.pictures
    case "map":
        return type.map
    default:
        return ""
    }
}

// The media type of a package file: "" for what no robot plays.
function mediaType(suffix) {
    var fileType = transportType(suffix)
    return isMedia(fileType) ? fileType : ""
}

function isMedia(fileType) {
    return fileType === type.music || fileType === type.movies || fileType === type.pictures
}

function isPackage(fileType) {
    return fileType === type.greets || fileType === type.advertise || fileType === type.timer
            || fileType === type.talk
}

function isFailed(word) {
    return word === status.uploadFailed || word === status.syncFailed
}

function isDone(word) {
    return word === status.ok || word === status.partialOk
}

// The business of the command that completes an item of a file type.
function ownBusiness(fileType) {
    return { Maps: "set_map", Users: "set_user", Greets: "set_greets", Advertise: "set_ad", Timer: "set_timer",
             Talk: "set_emotions" }[fileType] || ""
}

// The user as set_user carries it, one compact JSON object with its keys in
// the robot's order. user: {id, name, title, gender, status, note, size,
// face_info: [{face_url, face_feature}]} (face_info may be a list model).
function userJsonText(user) {
    var faces = []
    var info = user.face_info
    var count = info ? (info.count !== undefined ? info.count : info.length) : 0
    for (var i = 0; i < count; ++i) {
        var face = info.get ? info.get(i) : info[i]
        faces.push({ face_url: String(face.face_url), face_feature: String(face.face_feature) })
    }
    return JSON.stringify({ id: String(user.id), name: String(user.name), title: String(user.title),
                            gender: Number(user.gender), status: Number(user.status), note: String(user.note),
                            size: Number(user.size), face_info: faces })
}

// A JSON object text (a user item's user, a marks file) as values, {} when
// it is not one.
function parseObject(text) {
    try {
        var user = JSON.parse(text)
        return user !== null && typeof user === "object" ? user : {}
    } catch (e) {
        return {}
    }
}

var sizeText = Texts.sizeText

// Upload progress of an item: null when more bytes went than the item counts
// (its marks or package file), else the bar in units of 96 and the text.
function uploadProgress(bytes, fileSize) {
    var size = parseInt(fileSize, 10) || 0
    if (size <= 0 || bytes > size)
        return null
    var ratio = bytes / size
    return { bar: ratio * 96, text: (ratio * 100).toFixed(2) + "%" }
}

// A robot's report on one file of a package: entries {id, size, progress}
// (changed in place), the file's id and its progress (0-100). Returns null
// for a file the package does not hold or one already complete, else the
// total shown, in percent, and whether every file has arrived. Files that
// arrived count whole and the reported file by its share; the share of a file
// that has not arrived is forgotten when another file reports.
function packageProgress(entries, id, progress) {
    var entry = null
    var total = 0
    var arrived = 0
    for (var i = 0; i < entries.length; ++i) {
        total += Number(entries[i].size)
        if (entries[i].id === id)
            entry = entries[i]
        else if (entries[i].progress >= 100)
            arrived += Number(entries[i].size)
    }
    if (!entry || entry.progress >= 100)
        return null
    entry.progress = Math.min(Number(progress), 100)
    var complete = entries.every(function (e) { return e.progress >= 100 })
    var shown = total > 0 ? (100 * arrived + Number(entry.size) * entry.progress) / total : 0
    return { percent: complete ? 100 : Math.min(shown, 100), complete: complete }
}

// Whether an earlier item (fileName, fileType, rbtSN) is for the same content
// and robot as a new one: a greeting replaces every greeting of the robot, a
// map or user matches by name, the others by type and name.
function replaces(earlier, fresh) {
    if (earlier.rbtSN !== fresh.rbtSN)
        return false
    if (fresh.fileType === type.greets)
        return earlier.fileType === type.greets
    if (fresh.fileType === type.map || fresh.fileType === type.user)
        return earlier.fileName === fresh.fileName
    return earlier.fileType === fresh.fileType && earlier.fileName === fresh.fileName
}

// What the next step of a robot is: items (the syncing list, newest first,
// each {fileType, status, rbtSN, rbtStatus}), the robot and whether a command
// of its is in flight. Returns {index, action} or null when nothing acts:
// "upload" starts the item's upload, "command" sends its command (or, for a
// package, announces its media first).
function nextStep(items, sn, commandInFlight) {
    for (var i = 0; i < items.length; ++i) {
        var item = items[i]
        if (item.rbtSN !== sn)
            continue
        if (item.status === status.syncWait) {
            if (item.rbtStatus !== "success" || commandInFlight)
                return null
            return { index: i, action: "command" }
        }
        if (item.status === status.uploadWait && item.fileType !== type.user)
            return { index: i, action: "upload" }
    }
    return null
}

// Whether every item of the robot has come to rest (failed or done), so that
// the robot can be let go; false for a robot without items.
function robotAtRest(items, sn) {
    var any = false
    for (var i = 0; i < items.length; ++i) {
        if (items[i].rbtSN !== sn)
            continue
        any = true
        if (!isFailed(items[i].status) && !isDone(items[i].status))
            return false
    }
    return any
}

// The name that the Sync to other robots entry and the rows show before the
// file name, by type; "" for greetings and timers.
function namePrefix(fileType) {
    switch (fileType) {
    case type.map:
        return qsTr("Map/")
    case type.music:
        return qsTr("Music/")
    case type.movies:
        return qsTr("Video/")
    case type.pictures:
        return qsTr("Pictures/")
    case type.advertise:
        return qsTr("Ad/")
    case type.talk:
        return qsTr("Q&A/")
    case type.user:
        return qsTr("User/")
    default:
        return ""
    }
}

// The name a row shows: a user by the name in its text, others by file name.
function displayName(item) {
    if (item.fileType === type.user)
        return namePrefix(type.user) + String(parseObject(item.fileUrl).name || "")
    return namePrefix(item.fileType) + item.fileName
}

function statusText(word) {
    switch (word) {
    case status.uploadWait:
        return qsTr("Waiting for upload")
    case status.uploading:
        return qsTr("Uploading")
    case status.syncWait:
        return qsTr("Waiting for sync")
    case status.syncing:
        return qsTr("Syncing ")
    case status.ok:
        return qsTr("Completed ")
    case status.partialOk:
        return qsTr("Partly completed")
    case status.uploadFailed:
    case status.syncFailed:
        return qsTr("Failed")
    default:
        return ""
    }
}
