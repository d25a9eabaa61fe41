// Quick talks: the rows of table quick_talk_list and the list model that
// shows them, newest first. db: the local database; talks: the list model
// {id, face, action, tts}. The table and the list change together or not at all.
.pragma library
.import "LocalDatabase.js" as LocalDatabase

function _indexOfId(model, id) {
    for (var i = 0; i < model.count; ++i) {
        if (model.get(i).id === id)
            return i
    }
    return -1
}

// talkId: a new identifier.
function add(db, talks, talkId, face, action, tts) {
    LocalDatabase.atomicTransaction(db, function (tx) {
        tx.executeSql("INSERT INTO quick_talk_list (talk_id, face, action, tts) VALUES (?, ?, ?, ?)",
                      [talkId, face, action, tts])
    })
    talks.insert(0, { id: talkId, face: face, action: action, tts: tts })
}

function remove(db, talks, entry) {
    if (entry === undefined || entry === null)
        return
    var talkId = entry.id
    LocalDatabase.atomicTransaction(db, function (tx) {
        tx.executeSql("DELETE FROM quick_talk_list WHERE talk_id = ?", [talkId])
    })
    var index = _indexOfId(talks, talkId)
    if (index >= 0)
        talks.remove(index)
}

// The loader orders by row id, newest first, so the moved talk stays first.
function moveToTop(db, talks, entry) {
    if (entry === undefined || entry === null)
        return
    var talkId = entry.id
    var moved = false
    LocalDatabase.atomicTransaction(db, function (tx) {
        var largest = tx.executeSql("SELECT MAX(id) AS largest FROM quick_talk_list").rows.item(0).largest
        if (largest === null || largest === undefined)
            return
        tx.executeSql("UPDATE quick_talk_list SET id = ? WHERE talk_id = ?", [largest + 1, talkId])
        moved = true
    })
    var index = _indexOfId(talks, talkId)
    if (moved && index > 0)
        talks.move(index, 0, 1)
}
