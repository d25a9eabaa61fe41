// The editor page's writers and rules on plain values: the user's
// quick-chat and emotion files, and the limits of the dialogs.
.pragma library
.import "../common/Texts.js" as Texts

var titleLimit = 10
var textLimit = 100
var maxMoves = 10
var defaultActionIcon = "icon_monitor_action_default.png"

function _rows(list) {
    var rows = []
    for (var i = 0; i < list.count; ++i)
        rows.push(list.get(i))
    return rows
}

function _text(value) {
    return value === undefined || value === null ? "" : String(value)
}

// Plain copies of the quick-chat entries, for the worker.
function talkEntries(talkList) {
    return _rows(talkList).map(function (entry) {
        return { idx: entry.idx, type: entry.type, title: _text(entry.title), content: _text(entry.content) }
    })
}

// Puts the worker's list into the model in place: rows keep their places
// where they can, so views see changes rather than a reset.
function applyTalks(model, list) {
    for (var i = 0; i < list.length; ++i) {
        if (i < model.count)
            model.set(i, list[i])
        else
            model.append(list[i])
    }
    if (model.count > list.length)
        model.remove(list.length, model.count - list.length)
}

// The entries of talkList with that type, in list order.
function getTalkList(type, talkList) {
    return talkEntries(talkList).filter(function (entry) { return entry.type === type })
}

// A quick-chat file: the serialiser escapes quotes, so the file stays
// valid JSON whatever the texts hold.
function createTalkJson(list) {
    return JSON.stringify({ talk_list: list.map(function (entry) {
        return { title: _text(entry.title), content: Texts.filterText(entry.content) }
    }) }, null, 4)
}

// list: a list model or an array of emotions.
function _movements(action) {
    var moves = []
    if (!action)
        return moves
    var count = action.count !== undefined ? action.count : action.length
    for (var i = 0; i < count; ++i) {
        var move = action.get ? action.get(i) : action[i]
        moves.push({ title: _text(move.title), name: _text(move.name), desc: _text(move.desc) })
    }
    return moves
}

function createEmotionJson(list) {
    var emotions = list.count !== undefined ? _rows(list) : list
    return JSON.stringify({ emotion_list: emotions.map(function (e) {
        return { title: _text(e.title), action: _movements(e.action), action_icon: _text(e.action_icon),
                 face_title: _text(e.face_title), face_icon: _text(e.face_icon), face_name: _text(e.face_name),
                 delay: String(e.delay === undefined || e.delay === "" ? 0 : e.delay),
                 text: Texts.filterText(e.text) }
    }) }, null, 4)
}

// Cuts text to limit characters; over: it was longer.
function cut(text, limit) {
    var s = _text(text)
    return { text: s.length > limit ? s.substring(0, limit) : s, over: s.length > limit }
}

// A dialog's emotion; id: its own or a new one; face: {title, icon, name} or null.
function emotionOf(id, title, moves, face, delay, text) {
    return { id: id, title: title, action_icon: defaultActionIcon,
             face_title: face ? _text(face.title) : "", face_icon: face ? _text(face.icon) : "",
             face_name: face ? _text(face.name) : "", delay: _text(delay) === "" ? "0" : _text(delay),
             text: _text(text), action: moves.map(function (m) {
                 return { title: _text(m.title), name: _text(m.name), desc: _text(m.desc) } }) }
}

// "" when the emotion may be saved, else the refusal's key.
function emotionRefusal(title, moveCount, hasFace, text) {
    if (_text(title) === "")
        return "title"
    if (moveCount === 0 && !hasFace && _text(text) === "")
        return "empty"
    return ""
}
