// The orders in which music and video lists play, on a list model whose rows
// carry the name in the role "music" (type "Music") or "video" (other types).
.pragma library

function _startIndex(type, start, list) {
    var role = type === "Music" ? "music" : "video"
    for (var i = 0; i < list.count; ++i) {
        if (list.get(i)[role] === start)
            return i
    }
    return -1
}

function _range(from, to) {
    var indexes = []
    for (var i = from; i < to; ++i)
        indexes.push(i)
    return indexes
}

// All indexes of the list in a random order, the start item first.
function playListRandom(type, start, list) {
    var remaining = _range(0, list.count)
    var order = []
    while (remaining.length > 0)
        order.push(remaining.splice(Math.floor(Math.random() * remaining.length), 1)[0])
    var found = _startIndex(type, start, list)
    if (found >= 0) {
        var position = order.indexOf(found)
        order[position] = order[0]
        order[0] = found
    }
    return order
}

// All indexes of the list from the start item on, wrapping around.
function playListNormal(type, start, list) {
    var found = Math.max(0, _startIndex(type, start, list))
    return _range(found, list.count).concat(_range(0, found))
}
