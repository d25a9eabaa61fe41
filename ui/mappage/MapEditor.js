// The map editor's rules on plain values: location and roadmap names, media
// item checks, list moves, media copies into the map's folder.
.pragma library
.import "../common/Texts.js" as Texts

var nameMax = 16
var routineNameMax = 12
var videoMax = 104857600
var typeImageText = 5
var typeVideo = 3
var typeMusic = 4

// The tip of a refused location name, "" when it passes. others: the names of
// the map's other locations; editing: the location box's wording.
function locationNameTip(name, others, editing) {
    name = String(name).trim()
    if (name.length < 2)
        return qsTr("Location name should be at least 2 characters")
    var special = Texts.containsSpecialCharactor(name)
    if (special !== "")
        return editing ? qsTr("Charactor %1 is not allowed in location name.").arg(special)
                       : qsTr("Character %1 is not allowed in location name.").arg(special)
    var digits = Texts.containsDigitalNumber(name)
    if (digits !== "")
        return qsTr("Digital number %1 is not allowed in location name.").arg(digits)
    if (others.indexOf(name) >= 0)
        return qsTr("The name has existed")
    return ""
}

// The first refused item of a media list, as the warning's text; "" when all
// pass. loads(url): whether a picture loads.
function mediaItemsError(items, loads, tour) {
    for (var i = 0; i < items.length; ++i) {
        var item = items[i]
        var text = String(item.tts || "")
        var pictured = tour ? item.type === "type_tts_image" : Number(item.type) === typeImageText
        if (pictured) {
            if (text === "" && !item.image_url)
                return tour ? qsTr("The Instruction and Photo cannot leave all fields empty")
                            : qsTr("The text and image cannot be both empty")
            if (text.indexOf("\\") >= 0)
                return qsTr("Character %1 is not allowed.").arg("\\")
            if (item.image_url && !loads(item.image_url))
                return qsTr("The picture data is wrong. Please replace it")
        } else if (!item.media_url) {
            if (tour)
                return qsTr("The video introduction  cannot be empty")
            return Number(item.type) === typeMusic ? qsTr("The music cannot be empty.")
                                                   : qsTr("The video cannot be empty.")
        }
    }
    return ""
}

// A picture time as stored: whole seconds 0 to 60, else 0.
function pictureTime(text) {
    var value = Number(text)
    return String(text).trim() !== "" && Math.floor(value) === value && value >= 0 && value <= 60 ? value : 0
}

// The text a name field keeps: cut to max characters; cut tells whether it was.
function cutName(text, max) {
    return { text: text.length > max ? text.substring(0, max) : text, cut: text.length > max }
}

// The order of n items after a move action on idx; null when nothing moves.
function movedOrder(n, idx, action) {
    var order = []
    for (var i = 0; i < n; ++i)
        order.push(i)
    var target
    switch (action) {
    case "down": target = idx + 1; break
    case "up": target = idx - 1; break
    case "top": target = 0; break
    case "bottom": target = n - 1; break
    default: return null
    }
    if (idx < 0 || idx >= n || target < 0 || target >= n || target === idx)
        return null
    order.splice(target, 0, order.splice(idx, 1)[0])
    return order
}

// Moves an item of a list model as movedOrder says and renumbers idx.
function applyMove(model, idx, action) {
    var order = movedOrder(model.count, idx, action)
    if (order)
        model.move(idx, order.indexOf(idx), 1)
    renumber(model)
}

function renumber(model) {
    for (var i = 0; i < model.count; ++i)
        model.setProperty(i, "idx", i)
}

// The first run of characters that a chosen file's name may not hold.
function refusedFileName(app, file) {
    var name = app.fileName(app.canonicalFilePath(String(file)))
    var dot = name.lastIndexOf(".")
    return Texts.containsSpecialCharactor(dot > 0 ? name.substring(0, dot) : name)
}

// Copies a chosen file into the map's folder and returns the copy's file URL
// ("" when it fails). A different file of the same name already there stays:
// the copy takes the next free name "name_1.ext", "name_2.ext"...
function copyIntoMap(app, maps, mapName, file) {
    var source = app.canonicalFilePath(String(file))
    var target = maps.mapTempDataFilePath(mapName, source)
    var digest = app.fileContentMd5(source)
    var name = app.completeBaseFileName(target)
    var suffix = app.suffix(target)
    var dir = app.path(target)
    for (var n = 1; app.fileExist(target) && app.fileContentMd5(target) !== digest; ++n)
        target = app.filePath(dir, name + "_" + n + (suffix !== "" ? "." + suffix : ""))
    if (!app.fileExist(target) && !app.copyFile(source, target, false))
        return ""
    return app.localUrlFilePath(target)
}

function isMusic(app, file) {
    return app.suffix(String(file)).toLowerCase() === "mp3"
}
