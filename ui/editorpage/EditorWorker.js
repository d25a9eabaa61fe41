// The editor page's list changes, worked out off the GUI thread. The worker
// gets plain copies and hands the result back; the page puts it into the
// root window's list (a ListModel changed here and synchronised from a
// worker thread crashed the view models on a later reorder).

function _renumbered(list) {
    return list.map(function (entry, i) {
        return { idx: i + 1, type: entry.type, title: entry.title, content: entry.content }
    })
}

function _indexOfIdx(list, idx) {
    for (var i = 0; i < list.length; ++i) {
        if (list[i].idx === idx)
            return i
    }
    return -1
}

WorkerScript.onMessage = function (message) {
    var list = message.list
    var index
    switch (message.action) {
    case "ACTION_TOP_TALK":
        index = _indexOfIdx(list, message.idx)
        if (index >= 0)
            list.splice(index, 1)
        list.unshift({ type: message.type, title: message.title, content: message.content })
        WorkerScript.sendMessage({ reply: message.action, list: _renumbered(list) })
        return
    case "ACTION_ADD_TALK":
        list.unshift({ type: message.type, title: message.title, content: message.content })
        WorkerScript.sendMessage({ reply: message.action, list: _renumbered(list) })
        return
    case "ACTION_REMOVE_TALK":
        index = _indexOfIdx(list, message.idx)
        if (index >= 0)
            list.splice(index, 1)
        WorkerScript.sendMessage({ reply: message.action, list: _renumbered(list) })
        return
    case "ACTION_EDIT_TALK":
        index = _indexOfIdx(list, message.idx)
        if (index < 0)
            return
        // An edited built-in text becomes the user's own: the built-in
        // files are never written, the user's file keeps the edit.
        list[index] = { idx: list[index].idx, type: "user", title: message.title, content: message.content }
        WorkerScript.sendMessage({ reply: message.action, list: list })
        return
    case "ACTION_ADD_EMOTION":
    case "ACTION_ADD_ACTION":
    case "ACTION_ADD_FACE":
        WorkerScript.sendMessage({ reply: message.action, model: message.value })
        return
    case "ACTION_REMOVE_EMOTION":
    case "ACTION_REMOVE_ACTION":
        WorkerScript.sendMessage({ reply: message.action, id: message.id })
        return
    case "ACTION_EDIT_EMOTION":
        WorkerScript.sendMessage({ reply: message.action })
        return
    }
}
