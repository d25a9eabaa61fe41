// The typical-settings library: the schedule packages that a sync sends to
// robots (greetings, adverts, timers, local questions and answers) and the
// list and database helpers of the greeting, advert and timer pages.
//
// Not a shared library on purpose: it works on the root window's models and
// database (mainWindow), the enumerations (movraConstant) and the services
// (movraApp, movraPathAdm) of the importing document's context.
.import "../common/movra.js" as Movra
.import "../common/LocalDatabase.js" as LocalDatabase
.import "../common/MainWindow.js" as MainWindow

// ---------------------------------------------------------------------------
// Schedule packages
//
// Each writer builds its package as values and serialises it, so any text
// (quotes, backslashes, control characters) reaches the robot unchanged. A
// writer returns "" when the file is written, else the reason why nothing
// was written: a media file that is missing or cannot be read (its download
// URL is its content digest), an advert that no longer exists, or a file that
// cannot be written. The sync item fails with that reason.

// Entries of a list model, an array or a list handed over from C++, as an array.
function _entries(list) {
    var entries = []
    if (!list)
        return entries
    var count = list.count !== undefined ? list.count : list.length
    for (var i = 0; i < count; ++i)
        entries.push(list.get ? list.get(i) : list[i])
    return entries
}

function _text(value) {
    return value === undefined || value === null ? "" : String(value)
}

// The download URL of a media file; a file without one is noted in missing.
function _mediaUrl(path, missing) {
    var url = _text(movraApp.getMd5RemoteFileUrl(path))
    if (url === "")
        missing.push(_text(movraApp.fileName(path)) || _text(path))
    return url
}

function _write(path, value, missing) {
    if (missing.length > 0)
        return qsTr("File missing or unreadable: %1").arg(missing.join(", "))
    if (!path || !movraApp.writeFile(path, JSON.stringify(value, null, 4)))
        return qsTr("The package file cannot be written")
    return ""
}

// Greeting times of the first function_settings row; the robot's defaults without one.
function _greetTimes() {
    var times = { idle: 3, duration: 5, free: 30 }
    mainWindow.localStorage.readTransaction(function (tx) {
        var row = LocalDatabase.firstRow(tx, "function_settings")
        if (row)
            times = { idle: Number(row.greet_idle_time), duration: Number(row.greet_duration),
                      free: Number(row.greet_free_time) }
    })
    return times
}

function _performDisplay(perform, missing) {
    switch (perform.display_type) {
    case movraConstant.display_type_face:
        return "face://" + _text(perform.display_content)
    case movraConstant.display_type_image:
        return "image://" + _mediaUrl(perform.display_content, missing)
    case movraConstant.display_type_video:
        return "video://" + _mediaUrl(perform.display_content, missing)
    default:
        return ""
    }
}

function _greeting(greet, missing) {
    return {
        greet_type: Number(greet.greetType),
        set_scheme: Number(greet.setScheme),
        scheme_list: _entries(greet.schemeList).map(function (scheme) {
            return {
                scheme_id: Number(scheme.idx),
                scheme_data: _entries(scheme.performList).map(function (perform) {
                    return { tts: _text(perform.tts), action: _text(perform.action),
                             image_display_time: Number(perform.display_time),
                             display: _performDisplay(perform, missing) }
                })
            }
        })
    }
}

function createGreetJsonFile(key) {
    var missing = []
    var times = _greetTimes()
    var greetings = _entries(mainWindow.greetListModel).map(function (greet) { return _greeting(greet, missing) })
    return _write(movraPathAdm.greetJsonFilePath(key),
                  { idle_time: times.idle, free_time: times.free, duration_time: times.duration,
                    greet_settings: greetings }, missing)
}

function _advert(ad, missing) {
    return {
        name: _text(ad.name),
        play_list: _entries(ad.displayList).map(function (item) {
            var file = _text(item.fileUrl)
            return { type: Number(item.type), tts: _text(item.tts), image_display_time: Number(item.imageTime),
                     file_name: file === "" ? "" : _text(movraApp.fileName(file)),
                     file_url: file === "" ? "" : _mediaUrl(file, missing) }
        })
    }
}

function _writeAdverts(adverts, key) {
    if (adverts.length === 0)
        return qsTr("The advertisement no longer exists")
    var missing = []
    return _write(movraPathAdm.adJsonFilePath(key), adverts.map(function (ad) { return _advert(ad, missing) }),
                  missing)
}

// model: an advert record, or null when the advert was deleted meanwhile.
function createSingleAdJsonFile(model, key) {
    return _writeAdverts(model ? [model] : [], key)
}

// modelList: a list model of advert records.
function createAdJsonFile(modelList, key) {
    return _writeAdverts(_entries(modelList), key)
}

function _timer(timer, missing) {
    var type = Number(timer.type)
    var actions = []
    if (type !== movraConstant.timer_charge && type !== movraConstant.timer_power_on) {
        var files = type === movraConstant.timer_music || type === movraConstant.timer_video
        actions = _entries(timer.playList).map(function (item) {
            if (files)
                return { name: _text(movraApp.completeBaseFileName(item.name)), url: _mediaUrl(item.name, missing) }
            return { name: _text(item.name), url: "" }
        })
    }
    return { id: type, start_time: Number(timer.startTime) / 60, end_time: Number(timer.endTime) / 60,
             playMode: Number(timer.playMode), action_list: actions }
}

function createTimerJsonFile(key) {
    var missing = []
    var timers = _entries(mainWindow.listModelTimer).map(function (timer) { return _timer(timer, missing) })
    return _write(movraPathAdm.timerJsonFilePath(key), timers, missing)
}

// The non-empty texts of a list of records, in order.
function _texts(list, role) {
    return _entries(list).map(function (entry) { return _text(entry[role]) })
                         .filter(function (text) { return text !== "" })
}

// selectedItems: local question-and-answer records; uploadList: the pictures
// to upload (an array), to which each item's picture is added once.
function createUploadTalkJsonFile(selectedItems, uploadList, key) {
    var missing = []
    var items = _entries(selectedItems).map(function (item) {
        var picture = _text(item.face_image)
        var url = ""
        if (picture !== "") {
            url = _mediaUrl(picture, missing)
            if (uploadList.indexOf(picture) < 0)
                uploadList.push(picture)
        }
        return { name: _text(item.name), face: _text(item.face),
                 image_name: picture === "" ? "" : _text(movraApp.fileName(picture)), image_url: url,
                 action_list: _texts(item.actionList, "name"), command_list: _texts(item.commandList, "command"),
                 tts_list: _texts(item.ttsList, "tts") }
    })
    return _write(movraPathAdm.talkJsonFilePath(key), items, missing)
}
