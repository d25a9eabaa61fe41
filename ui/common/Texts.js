// Text, number and JSON helpers that pages, libraries and worker scripts
// share, on plain values.
.pragma library

function _isObject(value) {
    return value !== null && typeof value === "object" && !Array.isArray(value)
}

// A file size as the pages show it: "12KB" below 1,024,000 bytes, "1.23MB"
// from there; bytes may come as a number or as text.
function sizeText(bytes) {
    var n = Number(bytes) || 0
    if (n >= 1024000)
        return (n / 1048576).toFixed(2) + "MB"
    return Math.round(n / 1024) + "KB"
}

function getFormatTime(milliseconds) {
    var ms = Number(milliseconds)
    if (!(ms > 0))
        return { hour: 0, minute: 0 }
    return { hour: Math.floor(ms / 3600000), minute: Math.floor(ms % 3600000 / 60000) }
}

// Tidies free text before it goes into a command or a file: one line, no
// backslashes, no white space around it. Quotes stay as typed; the JSON
// serialiser of the builders and writers escapes them.
function filterText(text) {
    if (text === undefined || text === null)
        return ""
    return String(text).replace(/[\r\n]/g, "").trim().replace(/\\/g, "")
}

// For display the same tidying: the serialiser escapes nothing on screen.
function replaceLineBreak(text) {
    return filterText(text)
}

// Sets a top-level field that the object already has and writes the object
// again, indented by 4; a text that is not JSON comes back unchanged.
function updateJsonField(text, field, value) {
    var root
    try {
        root = JSON.parse(text)
    } catch (e) {
        console.warn("updateJsonField: text is not JSON")
        return text
    }
    if (_isObject(root) && root.hasOwnProperty(field))
        root[field] = value
    return JSON.stringify(root, null, 4)
}

// The value of a top-level field, "" when it is absent or the text is not JSON.
function getJsonField(text, field) {
    try {
        var root = JSON.parse(text)
        if (_isObject(root) && root.hasOwnProperty(field))
            return root[field]
    } catch (e) {
    }
    return ""
}

function containsJsonIllegalChar(text) {
    return String(text).indexOf("\\")
}

function _firstMatch(text, pattern) {
    var match = String(text).match(pattern)
    return match ? match[0] : ""
}

function containsSpecialCharactor(text) {
    return _firstMatch(text, /[~`!@#$%^&*+=:;"',.?|\/\\(){}\[\]]+/)
}

function containsDigitalNumber(text) {
    return _firstMatch(text, /[0-9]+/)
}

function isContained(item, array) {
    for (var i = 0; i < array.length; ++i) {
        if (array[i] == item)
            return true
    }
    return false
}

function formatInt(number) {
    return number < 10 ? "0" + number : String(number)
}
