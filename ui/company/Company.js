// Decisions of the company dialog, on plain values.
.pragma library
.import "../common/LocalDatabase.js" as LocalDatabase

var maxLength = 30
// A letter or digit first, then letters, digits or underscores: 1 to 30 characters.
var namePattern = /^[A-Za-z0-9]{1}[A-Za-z0-9_]{0,29}$/

function isValidName(text) {
    return namePattern.test(String(text))
}

// The field after a change of its text: the text to keep, whether "Save" is
// enabled and the message key ("" none, "tooLong", "invalid").
function checkTyping(text) {
    text = String(text)
    if (text === "")
        return { text: "", canSave: false, message: "" }
    if (text.length > maxLength) {
        var cut = text.substring(0, maxLength)
        return { text: cut, canSave: isValidName(cut), message: "tooLong" }
    }
    if (isValidName(text))
        return { text: text, canSave: true, message: "" }
    return { text: text, canSave: false, message: "invalid" }
}

// The outcome of the service's reply body: "accepted" (success is true),
// "refused" (anything else that is JSON; errCode and msg for the log) or
// "invalid" (not JSON: an HTML page, a body cut short).
function replyOutcome(body) {
    var reply
    try {
        reply = JSON.parse(body)
    } catch (e) {
        return { outcome: "invalid" }
    }
    if (reply !== null && typeof reply === "object" && reply.success === true)
        return { outcome: "accepted" }
    var fields = reply !== null && typeof reply === "object" ? reply : {}
    return { outcome: "refused", errCode: fields.errCode, msg: fields.msg }
}

// Stores the company in the single row of table user.
function storeCompany(db, name) {
    LocalDatabase.atomicTransaction(db, function (tx) {
        tx.executeSql("UPDATE user SET company = ?", [String(name)])
    })
}
