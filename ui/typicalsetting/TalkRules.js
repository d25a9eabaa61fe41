// The rules of local questions and answers on plain values: which names,
// pictures and URLs are taken, the edit dialog's checks on saving, the sync
// choice and the texts built from names. Pages turn the codes into texts.
.pragma library
.import "../common/Protocol.js" as Protocol

var maxRows = 10
var maxPictureBytes = 1048576
var pictureSuffixes = ["jpg", "png", "bmp", "jpeg"]

function _english(language) {
    return language === "en"
}

// Names as the import takes them: English in "en", the Chinese rule in every
// other language (zh_HK too), as the edit dialog's name validator does.
function _namePattern(language) {
    return _english(language) ? /^[A-Za-z0-9\s]*$/ : /^[A-Za-z0-9\u4e00-\u9fa5]+$/
}

function nameLimit(language) {
    return _english(language) ? 30 : 10
}

function commandLimit(language) {
    return _english(language) ? 100 : 30
}

function answerLimit(language) {
    return _english(language) ? 600 : 300
}

// A name that the dialog could have saved: it also names a media folder, so
// it is never blank, never carries white space at its ends and never a path.
function validName(name, language) {
    if (typeof name !== "string" || name.length === 0 || name.length > nameLimit(language))
        return false
    return name.trim() === name && _namePattern(language).test(name)
}

function _suffix(name) {
    var dot = name.lastIndexOf(".")
    return dot < 0 ? "" : name.substr(dot + 1).toLowerCase()
}

// A picture's file name from a robot: one plain path component of a picture kind.
function validPictureName(name) {
    return Protocol.plainFileName(name) && pictureSuffixes.indexOf(_suffix(name)) >= 0
}

function fetchableUrl(url) {
    return Protocol.fetchableUrl(url)
}

function padded(list, size) {
    var result = list.slice(0, size)
    while (result.length < size)
        result.push("")
    return result
}

// entry: {name, face, face_image, actions: [names], commands: [...], answers: [...]}.
// The 33 texts of a source row and of a table row.
function sourceRow(entry) {
    return [entry.name, entry.face || "", entry.face_image || ""]
            .concat(padded(entry.actions, maxRows), padded(entry.commands, maxRows), padded(entry.answers, maxRows))
}

// The first check that fails on saving, "" when all pass.
// values: {name (filtered), nameTaken, commands: [row texts], answers: [row texts], pictureFailed}.
function saveProblem(values) {
    if (values.name === "")
        return "noName"
    if (values.nameTaken)
        return "nameExists"
    var commands = values.commands
    var answers = values.answers
    if (commands.length === 0 || answers.length === 0)
        return "noRows"
    var filled = function (text) { return text !== "" }
    if (!commands.some(filled))
        return "noCommand"
    if (!answers.some(filled))
        return "noAnswer"
    for (var i = 0; i < commands.length; ++i) {
        if (commands.indexOf(commands[i], i + 1) > i)
            return "repeatCommand"
        if (commands[i].length === 1)
            return "shortCommand"
    }
    for (var j = 0; j < answers.length; ++j) {
        if (answers[j].length === 1)
            return "shortAnswer"
    }
    if (values.pictureFailed)
        return "pictureError"
    return ""
}

// A picture the dialog takes, by its file: "specialCharacter", "tooLarge" or "".
function pictureProblem(size, specialCharacter) {
    if (specialCharacter !== "")
        return "specialCharacter"
    if (size > maxPictureBytes)
        return "tooLarge"
    return ""
}

// The replace answers after one more: with forAll, every remaining name gets it.
function withAnswer(answers, total, answer, forAll) {
    var result = answers.concat([answer])
    while (forAll && result.length < total)
        result.push(answer)
    return result
}

// What goes to robots: every selected custom entry, then every fetched one.
// add(entry) tells whether the entry's name was new. Returns {count, items}.
function syncChoice(customEntries, fetchedEntries, add) {
    var items = []
    var count = 0
    customEntries.filter(function (entry) { return entry.talkChecked })
            .concat(fetchedEntries).forEach(function (entry) {
                ++count
                if (add(entry))
                    items.push(entry)
            })
    return { count: count, items: items }
}

function escapeHtml(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
            .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
}

// The conflict box's detail, rich text: every command and name escaped.
// conflicts: [{command, names}].
function conflictDetail(heading, conflicts) {
    return heading + conflicts.map(function (conflict) {
        return "\"" + escapeHtml(conflict.command) + "\"" + "，同时存在于"
                + conflict.names.map(function (name) { return "<b>[" + escapeHtml(name) + "]</b>" }).join("")
                + "<p>"
    }).join("")
}
