// Turns the content files into the root window's list models, and keeps
// the local questions and answers in their language's table.
// Not a shared library on purpose: it reads the importing window's
// userCompany, localStorage, actionList and the services.
.import "../common/LocalDatabase.js" as LocalDatabase
.import "../common/movra.js" as Movra
.import "TalkRules.js" as TalkRules
//
// Every parser appends to the model it is given. A text of length 0 appends
// nothing; so does a text that is not the expected JSON object, with a warning,
// so that one broken file never stops the other lists from loading.

function _parseObject(functionName, data) {
    if (!data || data.length === 0)
        return null
    try {
        var root = JSON.parse(data)
        if (root !== null && typeof root === "object" && !Array.isArray(root))
            return root
    } catch (e) {
    }
    console.warn(functionName + ": content is not a JSON object")
    return null
}

// The objects of an array member; anything else in it is skipped.
function _objects(root, key) {
    var value = root ? root[key] : undefined
    if (!Array.isArray(value))
        return []
    return value.filter(function (item) {
        return item !== null && typeof item === "object" && !Array.isArray(item)
    })
}

// List model roles keep the type of their first value, so every text role is a string.
function _text(value) {
    return typeof value === "string" ? value : ""
}

function _fields(item, keys) {
    var entry = {}
    for (var i = 0; i < keys.length; ++i)
        entry[keys[i]] = _text(item[keys[i]])
    return entry
}

function parseTalkJson(type, data, list) {
    var talks = _objects(_parseObject("parseTalkJson", data), "talk_list")
    for (var i = 0; i < talks.length; ++i) {
        list.append({
            "idx": list.count + 1,
            "type": type,
            "title": _text(talks[i].title),
            "content": _text(talks[i].content)
        })
    }
}

function parseEmotionJson(data, list) {
    var emotions = _objects(_parseObject("parseEmotionJson", data), "emotion_list")
    for (var i = 0; i < emotions.length; ++i) {
        var emotion = emotions[i]
        var entry = _fields(emotion, ["title", "action_icon", "face_title", "face_icon", "face_name", "text"])
        entry.id = movraApp.createUuid()
        // A number in the built-in files, a decimal string in the user file.
        entry.delay = (typeof emotion.delay === "number" || typeof emotion.delay === "string") ? emotion.delay : 0
        entry.action = _objects(emotion, "action").map(function (movement) {
            return _fields(movement, ["title", "name", "desc"])
        })
        list.append(entry)
    }
}

function parseActionJson(data, list) {
    var actions = _objects(_parseObject("parseActionJson", data), "action_list")
    for (var i = 0; i < actions.length; ++i)
        list.append(_fields(actions[i], ["title", "name", "desc"]))
}

// The face set meant for the company when it has one, else the "public" set.
function parseFaceJson(data, list) {
    var sets = _objects(_parseObject("parseFaceJson", data), "company_list")
    var own = null
    var common = null
    for (var i = 0; i < sets.length; ++i) {
        if (own === null && sets[i].company_num === userCompany)
            own = sets[i]
        if (common === null && sets[i].company_num === "public")
            common = sets[i]
    }
    var chosen = (own !== null && Array.isArray(own.tech_face_list)) ? own : common
    if (chosen === null || !Array.isArray(chosen.tech_face_list) || !Array.isArray(chosen.lovely_face_list))
        return
    var faces = _objects(chosen, "tech_face_list").concat(_objects(chosen, "lovely_face_list"))
    for (var j = 0; j < faces.length; ++j)
        list.append(_fields(faces[j], ["title", "icon", "name"]))
}

function parseDanceJson(fileContent, list) {
    list.clear()
    var dances = _objects(_parseObject("parseDanceJson", fileContent), "dance_list")
    for (var i = 0; i < dances.length; ++i)
        list.append({"idx": i, "title": _text(dances[i].title), "name": _text(dances[i].name)})
}

// Newest first: moving a quick talk to the top gives its row the largest id.
function loadQuickTalks(list) {
    list.clear()
    try {
        localStorage.readTransaction(function (tx) {
            var rows = tx.executeSql("SELECT talk_id, face, action, tts FROM quick_talk_list ORDER BY id DESC").rows
            for (var i = 0; i < rows.length; ++i) {
                var row = rows.item(i)
                list.append({"id": _text(row.talk_id), "face": _text(row.face),
                             "action": _text(row.action), "tts": _text(row.tts)})
            }
        })
    } catch (e) {
        console.warn("loadQuickTalks: " + e.message)
    }
}

// ---------------------------------------------------------------------------
// Local questions and answers

// The movements of these names in the window's movement list, in order;
// one empty movement stands for none.
function _movements(names) {
    var movements = []
    names.forEach(function (name) {
        var found = null
        for (var i = 0; name !== "" && i < actionList.count && !found; ++i)
            found = actionList.get(i).name === name ? actionList.get(i) : null
        if (found)
            movements.push({ "title": _text(found.title), "name": _text(found.name), "desc": _text(found.desc) })
    })
    return movements.length > 0 ? movements : [{ "title": "", "name": "", "desc": "" }]
}

function _texts(values, role) {
    return values.filter(function (value) { return typeof value === "string" && value !== "" })
            .map(function (value) { var item = {}; item[role] = value; return item })
}

function _entry(name, face, faceImage, actions, commands, answers) {
    return { "name": name, "face": face, "face_image": faceImage, "image_name": "", "image_url": "",
             "actionList": _movements(actions), "commandList": _texts(commands, "command"),
             "ttsList": _texts(answers, "tts"), "talkChecked": false, "downloadPercent": 100,
             "downloadId": "", "downloadStatus": "success" }
}

function _numbered(row, prefix) {
    var values = []
    for (var i = 1; i <= TalkRules.maxRows; ++i)
        values.push(_text(row[prefix + i]))
    return values
}

// The quoted table of a name "local_emotions_" + language; other names throw.
function _table(dbName) {
    var prefix = LocalDatabase.emotionsTablePrefix
    if (String(dbName).indexOf(prefix) !== 0)
        throw new Error("not a table of local questions and answers")
    return LocalDatabase.emotionsTable(String(dbName).substr(prefix.length))
}

function loadLocalEmotions(list) {
    list.clear()
    var entries = []
    LocalDatabase.atomicTransaction(localStorage, function (tx) {
        LocalDatabase.createEmotionsTable(tx, movraTranslator.language)
        var rows = tx.executeSql("SELECT * FROM " + LocalDatabase.emotionsTable(movraTranslator.language)
                                 + " ORDER BY id").rows
        for (var i = 0; i < rows.length; ++i) {
            var row = rows.item(i)
            entries.push(_entry(_text(row.name), _text(row.face), _text(row.face_image).replace("file:///", ""),
                                _numbered(row, "action"), _numbered(row, "command"), _numbered(row, "tts")))
        }
    })
    entries.forEach(function (entry) { list.append(entry) })
}

// Starts the download of a file a robot named; returns its request id, ""
// when the address is not one to fetch.
function downloadFromRobot(url) {
    return TalkRules.fetchableUrl(url) ? Movra.downloadFile(url) : ""
}

// A robot's file into the list; returns how many picture downloads started.
// Entries whose name could not be saved here are left out: a name names a
// folder. A picture whose name or address is unusable is not fetched.
function parseRobotEmotionJson(data, list) {
    list.clear()
    console.log("parseRobotEmotionJson " + data.length + " bytes")
    if (!data || data.length === 0)
        return 0
    var items = []
    try {
        items = JSON.parse(data)
    } catch (e) {
    }
    if (!Array.isArray(items)) {
        console.warn("parseRobotEmotionJson: content is not a JSON array")
        return 0
    }
    var started = 0
    items.forEach(function (item) {
        if (item === null || typeof item !== "object" || !TalkRules.validName(item.name, movraTranslator.language))
            return
        var strings = function (key) { return Array.isArray(item[key]) ? item[key].map(_text) : [] }
        var entry = _entry(item.name, _text(item.face), "", strings("action_list"), strings("command_list"),
                           strings("tts_list"))
        entry.image_name = _text(item.image_name)
        entry.image_url = _text(item.image_url)
        var id = TalkRules.validPictureName(entry.image_name) ? downloadFromRobot(entry.image_url) : ""
        if (id !== "") {
            entry.face_image = movraHttpAdm.getTempFilePath(entry.image_url)
            entry.downloadPercent = 0
            entry.downloadStatus = "downloading"
            entry.downloadId = id
            ++started
        }
        list.append(entry)
    })
    return started
}

// data: {name, face, face_image, actions: [names], commands, answers}.
// replacedName, when given: the entries of that name go in the same transaction.
function addEmotionToDatabase(dbName, data, replacedName) {
    var columns = LocalDatabase.emotionsColumns().map(function (column) { return column[0] })
    LocalDatabase.atomicTransaction(localStorage, function (tx) {
        if (replacedName !== undefined)
            tx.executeSql("DELETE FROM " + _table(dbName) + " WHERE name = ?", [replacedName])
        tx.executeSql("INSERT INTO " + _table(dbName) + " (" + columns.join(", ") + ") VALUES ("
                      + columns.map(function () { return "?" }).join(", ") + ")", TalkRules.sourceRow(data))
    })
}

// names: one name, or a list of names gone in one transaction.
function deleteEmotionFromDatabase(dbName, names) {
    LocalDatabase.atomicTransaction(localStorage, function (tx) {
        [].concat(names).forEach(function (name) {
            tx.executeSql("DELETE FROM " + _table(dbName) + " WHERE name = ?", [name])
        })
    })
}

// The values of a list entry as addEmotionToDatabase and the source rows take them.
function entryValues(entry) {
    var list = function (model, role) {
        var values = []
        for (var i = 0; i < model.count; ++i)
            values.push(model.get(i)[role])
        return values.filter(function (value) { return value !== "" })
    }
    return { name: entry.name, face: entry.face, face_image: entry.face_image,
             actions: list(entry.actionList, "name"), commands: list(entry.commandList, "command"),
             answers: list(entry.ttsList, "tts") }
}

// Where a picture goes in a media folder, and whether it must be copied. A
// file of the same name there is no proof of the same picture, so it is
// copied over: the copier writes beside the target and renames over it only
// once the copy is whole, and a copy that fails leaves the file there as it was.
function pictureCopy(picture, folder) {
    if (!picture)
        return { target: "", copy: false }
    var source = movraApp.canonicalFilePath(picture)
    var target = folder + "/" + movraApp.fileName(source)
    if (source === target)
        return { target: target, copy: false }
    return { target: target, copy: true, source: source }
}

// A list entry as a plain object, nested lists as arrays, for another list.
function plainEntry(entry) {
    var rows = function (model, roles) {
        var values = []
        for (var i = 0; i < model.count; ++i)
            values.push(_fields(model.get(i), roles))
        return values
    }
    var plain = _fields(entry, ["name", "face", "face_image", "image_name", "image_url", "downloadId",
                                "downloadStatus"])
    plain.talkChecked = entry.talkChecked === true
    plain.downloadPercent = Number(entry.downloadPercent) || 0
    plain.actionList = rows(entry.actionList, ["title", "name", "desc"])
    plain.commandList = rows(entry.commandList, ["command"])
    plain.ttsList = rows(entry.ttsList, ["tts"])
    return plain
}
