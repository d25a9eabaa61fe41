// Turns the content files into the root window's list models.
// Not a shared library on purpose: it reads the importing window's
// userCompany and localStorage, and movraApp.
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
