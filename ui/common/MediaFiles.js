// The media files that a sync uploads, collected from greetings, adverts,
// timers and questions and answers as media entries {id (content MD5), size,
// fileType, filePath, progress}. files: the application object (content
// digests, sizes, paths, suffixes); kinds: the enumerations (movraConstant).
// A file whose content is listed already is not listed again.
.pragma library

// suffix: a file's suffix, letter case ignored.
function fileType(kinds, suffix) {
    switch (String(suffix).toLowerCase()) {
    case "mp3":
        return kinds.file_type_music
    case "mp4":
    case "avi":
    case "wmv":
    case "mov":
        return kinds.file_type_video
    case "png":
    case "jpg":
    case "bmp":
    case "jpeg":
        return kinds.file_type_picture
    case "map":
        return kinds.file_type_map
    default:
        return kinds.file_type_null
    }
}

function _add(files, list, path, type, logPrefix) {
    var id = files.fileContentMd5(path)
    for (var i = 0; i < list.length; ++i) {
        if (list[i].id === id)
            return
    }
    var size = Number(files.fileSize(path))
    console.log(logPrefix + "Get size of " + path + " =", size)
    list.push({ id: id, size: size, fileType: type, filePath: files.canonicalFilePath(path), progress: 0 })
}

// greets: the greetings list model with its schemes and performances.
function greetMedia(files, kinds, greets) {
    var media = []
    for (var g = 0; g < greets.count; ++g) {
        var schemes = greets.get(g).schemeList
        for (var s = 0; s < schemes.count; ++s) {
            var performs = schemes.get(s).performList
            for (var p = 0; p < performs.count; ++p) {
                var perform = performs.get(p)
                if (perform.display_type === kinds.display_type_image
                        || perform.display_type === kinds.display_type_video)
                    _add(files, media, perform.display_content, perform.display_type, "")
            }
        }
    }
    return media
}

// paths: the files picked for the questions and answers; empty ones are skipped.
function talkMedia(files, paths, list) {
    for (var i = 0; i < paths.length; ++i) {
        if (paths[i])
            _add(files, list, paths[i], files.suffix(paths[i]), "parseTalkMediaFiles: ")
    }
}

// ad: an advert entry with its display list, or null.
function advertMedia(files, kinds, ad, list, logPrefix) {
    if (!ad)
        return
    var items = ad.displayList
    for (var i = 0; i < items.count; ++i) {
        var item = items.get(i)
        if ((item.type === kinds.display_type_imagetxt || item.type === kinds.display_type_mp3
             || item.type === kinds.display_type_video) && item.fileUrl)
            _add(files, list, item.fileUrl, item.type, logPrefix)
    }
}

// db: the local database (its timers); findAdvert(name): the advert entry or null.
function timerMedia(files, kinds, db, findAdvert, list) {
    var logPrefix = "parseTimerAdMediaFiles: "
    var first = list.length
    db.readTransaction(function (tx) {
        var rows = tx.executeSql("SELECT type, play_event FROM timer_settings ORDER BY id").rows
        for (var i = 0; i < rows.length; ++i) {
            var type = Number(rows.item(i).type)
            var event = rows.item(i).play_event
            if ((type === kinds.timer_music || type === kinds.timer_video) && event)
                _add(files, list, event, fileType(kinds, files.suffix(event)), logPrefix)
            else if (type === kinds.timer_ad)
                advertMedia(files, kinds, findAdvert(event), list, logPrefix)
        }
    })
    for (var n = first; n < list.length; ++n)
        console.log("timerFile: " + list[n].filePath)
}
