// The robot users page's rules on plain values: role order, the records and
// rows of a user, the paging of a load, the editor's limits and the ticks of
// manage mode.
.pragma library
.import "../common/Protocol.js" as Protocol

var roleSuperAdmin = 5
var roleAdmin = 4
var roleVisitor = 3

var nameLimit = 8
var titleLimit = 5
var remarkLimit = 100
var maxFaces = 4

// Where a role's tiles start in the sort order.
function roleBase(status) {
    if (Number(status) === roleSuperAdmin)
        return 0
    if (Number(status) === roleAdmin)
        return 1001
    return 2001
}

// counters: {super, admin, visitor}, counted up per arrival. Returns the
// tile's sort key.
function nextSortIndicator(counters, status) {
    var key = Number(status) === roleSuperAdmin ? "super" : Number(status) === roleAdmin ? "admin" : "visitor"
    var value = roleBase(status) + counters[key]
    counters[key] += 1
    return value
}

function newCounters() {
    return { super: 0, admin: 0, visitor: 0 }
}

function isSuperAdmin(status) {
    return Number(status) === roleSuperAdmin
}

// The note as stored: line feeds as the two characters backslash and n.
function noteToRow(note) {
    return String(note === undefined || note === null ? "" : note).replace(/\r?\n/g, "\\n")
}

function noteFromRow(note) {
    return String(note === undefined || note === null ? "" : note).replace(/\\n/g, "\n")
}

function _text(value) {
    return value === undefined || value === null ? "" : String(value)
}

function _number(value) {
    var n = Number(value)
    return isFinite(n) ? n : 0
}

// The faces of a robot's user: at most four, each with its display URL.
// Only web addresses count: any other would have the page read local files.
function facesOf(user, stamp) {
    var faces = Array.isArray(user.face_info) ? user.face_info : []
    return faces.filter(function (f) { return f !== null && typeof f === "object" && Protocol.fetchableUrl(f.face_url) })
        .slice(0, maxFaces).map(function (f) {
            return { face: _text(f.face_url) + "?v=" + stamp, face_url: _text(f.face_url),
                     face_feature: _text(f.face_feature) }
        })
}

// A user of a get_all_users page as a record of the list.
function recordOfUser(sn, user, stamp, sortIndicator) {
    return { id: _text(user.id), sn: sn, name: _text(user.name), title: _text(user.title),
             note: _text(user.note), gender: _number(user.gender), status: _number(user.status),
             size: _number(user.size), face_info: facesOf(user, stamp), localHeadImage: "",
             downloadStatus: "NoStart", checked: false, sortIndicator: sortIndicator }
}

// A stored row as a record; its first face was downloaded before.
function recordOfRow(row, stamp, sortIndicator) {
    var faces = []
    for (var n = 0; n < maxFaces; ++n) {
        if (_text(row["face" + n]) !== "")
            faces.push({ face_url: row["face" + n], face_feature: _text(row["feature" + n]) })
    }
    var record = recordOfUser(row.sn, { id: row.key, name: row.name, title: row.title, note: noteFromRow(row.note),
                                        gender: row.gender, status: row.status, size: row.size,
                                        face_info: faces }, stamp, sortIndicator)
    record.localHeadImage = _text(row.local_face0)
    record.downloadStatus = "downloaded"
    return record
}

// The head image of a face is stored under a name made from the robot, the
// user and the face's place, never from the robot's URL.
function headImageName(md5, sn, userId, index) {
    return "user_head_" + md5(sn + "\n" + userId + "\n" + index)
}

// The row of a record; localPath(index) gives where face index is stored.
function rowOfRecord(record, faces, localPath) {
    var row = { sn: record.sn, key: record.id, name: record.name, title: record.title,
                gender: record.gender, status: record.status, note: noteToRow(record.note), size: record.size }
    for (var n = 0; n < maxFaces; ++n) {
        var face = faces[n]
        row["face" + n] = face ? face.face_url : ""
        row["local_face" + n] = face ? localPath(n) : ""
        row["feature" + n] = face ? face.face_feature : ""
    }
    return row
}

// The stored face files that rows (of rbt_user) name.
function localFaces(rows) {
    var faces = []
    rows.forEach(function (row) {
        for (var n = 0; n < maxFaces; ++n) {
            if (_text(row["local_face" + n]) !== "")
                faces.push(row["local_face" + n])
        }
    })
    return faces
}

// The face files that the stored users of every robot name, as one JSON
// array in one row: read row by row, thousands of users held the window.
function listedFacesStatement() {
    var faces = []
    for (var n = 0; n < maxFaces; ++n)
        faces.push("SELECT local_face" + n + " AS face FROM rbt_user")
    return "SELECT json_group_array(face) AS faces FROM (" + faces.join(" UNION ALL ") + ") WHERE face <> ''"
}

var rowColumns = (function () {
    var columns = ["sn", "key", "name", "title", "gender", "status", "note", "size"]
    for (var n = 0; n < maxFaces; ++n)
        columns.push("face" + n, "local_face" + n, "feature" + n)
    return columns
})()

// A load's rows wait in a table of the connection's own until the list is
// complete: another program's lock cannot refuse them, and the stored copy
// then takes them all in one statement, whatever their number.
var stagingTable = "temp.rbt_user_load"

// Rows given as one JSON array of rowValues arrays, in one statement: one
// statement per row cost a millisecond for each page of ten users.
function stageStatement() {
    return "INSERT INTO " + stagingTable + " (" + rowColumns.join(", ") + ") SELECT "
            + rowColumns.map(function (c, n) { return "value ->> " + n }).join(", ") + " FROM json_each(?) ORDER BY key"
}

// The staged rows as the robot's stored rows, in the order they came.
function takeStagedStatement() {
    return "INSERT INTO rbt_user (" + rowColumns.join(", ") + ") SELECT " + rowColumns.join(", ")
            + " FROM " + stagingTable + " ORDER BY id"
}

function rowValues(row) {
    return rowColumns.map(function (c) { return row[c] })
}

// A load keeps every page once, whatever order they come in; a page number
// seen before is a repeat. Returns false for a repeat.
function takePage(seen, msgNum) {
    var key = String(Number(msgNum))
    if (!(Number(msgNum) > 0) || seen[key])
        return false
    seen[key] = true
    return true
}

// Cuts text to limit characters; over: the text was longer.
function cut(text, limit) {
    var s = String(text)
    return { text: s.length > limit ? s.substring(0, limit) : s, over: s.length > limit }
}

// The words of a role and a gender; any other value is a visitor, a secret.
function roleWord(status) {
    if (Number(status) === roleSuperAdmin)
        return qsTr("Super Admin")
    if (Number(status) === roleAdmin)
        return qsTr("Admin")
    return qsTr("Visitor")
}

function genderWord(gender) {
    if (Number(gender) === 1)
        return qsTr("Male")
    if (Number(gender) === 2)
        return qsTr("Female")
    return qsTr("Secret")
}

// Select all in manage mode: the new tick of each user, given whether the
// search shows it. Super administrators are never ticked.
function tickFor(status, shown, allShown, value) {
    if (isSuperAdmin(status))
        return false
    if (allShown || !value)
        return value
    return shown
}

// The wildcard of the search field, on names.
function searchPattern(text) {
    return "*" + text + "*"
}
