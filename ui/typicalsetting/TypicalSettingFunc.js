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

// ---------------------------------------------------------------------------
// Shared

function _db() {
    return mainWindow.localStorage
}

function _indexOf(model, role, value) {
    for (var i = 0; i < model.count; ++i) {
        if (model.get(i)[role] === value)
            return i
    }
    return -1
}

// The sources that must be copied into dir so that a file of the same name
// and content lies there; a target of the same name but other content is
// removed first. Compared by content: two files of one size may still differ.
function filesToCopy(paths, dir) {
    var sources = []
    paths.forEach(function (path) {
        var source = _text(movraApp.canonicalFilePath(path))
        if (source === "" || sources.indexOf(source) >= 0)
            return
        var target = movraApp.filePath(dir, movraApp.fileName(source))
        if (movraApp.fileExist(target)) {
            if (movraApp.fileContentMd5(target) === movraApp.fileContentMd5(source))
                return
            movraApp.removeFile(target)
        }
        sources.push(source)
    })
    return sources
}

// Whether a chosen file is refused for a special character in its base name;
// the refusal is shown with the title and the text, whose %1 takes the character.
function fileNameRefused(url, title, text) {
    var bad = Movra.containsSpecialCharactor(movraApp.completeBaseFileName(url))
    if (bad === "")
        return false
    mainWindow._showMessage(mainWindow.movraMsgBox, title, text.arg(bad))
    return true
}

// The file URL of a file's copy in dir.
function copyUrl(dir, path) {
    return movraApp.localUrlFilePath(movraApp.filePath(dir, movraApp.fileName(path)))
}

// ---------------------------------------------------------------------------
// Greetings

var categories = [7, 3, 4, 5]

function _isDefaultGreeting(greetType) {
    return greetType === movraConstant.enum_default_single || greetType === movraConstant.enum_default_multiple
}

// The visitor categories a greeting type covers, in the order stranger, visitor, admin, super admin.
function greetCategories(greetType) {
    if (greetType < 0 || _isDefaultGreeting(greetType))
        return []
    return categories.filter(function (category) { return greetType % category === 0 })
}

// The category chooser's boxes ({value, checked, enabled}, in category order):
// a category used by another greeting is ticked and disabled; one used by the
// greeting being edited (enum_null for a new one) is ticked and enabled.
function categoryChoices(editingType) {
    var editing = greetCategories(editingType)
    var used = []
    _entries(mainWindow.greetListModel).forEach(function (greet) {
        used = used.concat(greetCategories(greet.greetType))
    })
    return categories.map(function (category) {
        var ticked = used.indexOf(category) >= 0
        return { value: category, checked: ticked, enabled: !ticked || editing.indexOf(category) >= 0 }
    })
}

function findGreetItem(greetType) {
    return Movra.findGreetModelByType(greetType)
}

// The writes below return whether the store took them (Movra.storeRows says
// when it did not); the lists change only after that.
function updateDBSetScheme(greetType, schemeIdx) {
    return Movra.storeRows(function (tx) {
        tx.executeSql("UPDATE greet_list SET set_scheme = ? WHERE greet_type = ?", [schemeIdx, greetType])
    })
}

function updateDBGreetType(oldGreetType, newGreetType) {
    return Movra.storeRows(function (tx) {
        tx.executeSql("UPDATE greet_list SET greet_type = ? WHERE greet_type = ?", [newGreetType, oldGreetType])
    })
}

// The other greetings keep their numbers, except that the higher ones close the gap.
function deleteGreetModel(greetId) {
    var greets = mainWindow.greetListModel
    var index = _indexOf(greets, "id", greetId)
    if (index < 0)
        return false
    var greetType = greets.get(index).greetType
    if (!Movra.storeRows(function (tx) {
        tx.executeSql("DELETE FROM greet_list WHERE greet_type = ?", [greetType])
        _entries(greets).forEach(function (greet) {
            if (greet.id > greetId)
                tx.executeSql("UPDATE greet_list SET greet_id = ? WHERE greet_type = ?", [greet.id - 1, greet.greetType])
        })
    }))
        return false
    greets.remove(index)
    for (var i = 0; i < greets.count; ++i) {
        if (greets.get(i).id > greetId)
            greets.setProperty(i, "id", greets.get(i).id - 1)
    }
    return true
}

// The plans stay numbered 1 to n.
function deleteSchemeModel(greetType, schemeIdx) {
    var greet = findGreetItem(greetType)
    if (!greet)
        return false
    var schemes = greet.schemeList
    if (!Movra.storeRows(function (tx) {
        tx.executeSql("DELETE FROM greet_list WHERE greet_type = ? AND scheme_idx = ?", [greetType, schemeIdx])
        _entries(schemes).forEach(function (scheme) {
            if (scheme.idx > schemeIdx)
                tx.executeSql("UPDATE greet_list SET scheme_idx = ? WHERE greet_type = ? AND scheme_idx = ?",
                              [scheme.idx - 1, greetType, scheme.idx])
        })
    }))
        return false
    var index = _indexOf(schemes, "idx", schemeIdx)
    if (index >= 0)
        schemes.remove(index)
    for (var i = 0; i < schemes.count; ++i) {
        if (schemes.get(i).idx > schemeIdx)
            schemes.setProperty(i, "idx", schemes.get(i).idx - 1)
    }
    return true
}

function isEmptyPerform(perform) {
    return _text(perform.tts) === "" && perform.display_type === movraConstant.display_type_null
           && _text(perform.action) === ""
}

// The tip of a greeting item in the plan editor, "" when it may be saved.
// item.display_time is negative while "Pic Delay" is empty.
function performProblem(item) {
    if (_text(item.tts) === "" && _text(item.action) === "" && item.display_type === movraConstant.display_type_face)
        return qsTr("It is not allowed to set emoji separately")
    if (item.display_type === movraConstant.display_type_image) {
        if (item.imageValid === false)
            return qsTr("The picture data is wrong. Please replace it")
        if (!(item.display_time >= 0))
            return qsTr("Please set the display duration")
    }
    return ""
}

// Stores a plan from the plan editor. items: the editor's items in order;
// only those that are not empty are kept, and an editor without one stores
// nothing new (in edit mode it removes the plan, and the greeting with its
// last plan). Returns "created", "removed" or "saved"; "" when nothing happened
// (also when the store refused it).
function saveScheme(greetType, schemeIdx, mode, items) {
    var kept = items.filter(function (item) { return !isEmptyPerform(item) })
    var greet = findGreetItem(greetType)
    if (kept.length === 0) {
        if (!greet || mode !== "mode_edit" || !deleteSchemeModel(greetType, schemeIdx))
            return ""
        if (greet.schemeList.count === 0)
            deleteGreetModel(greet.id)
        return "removed"
    }
    var result = greet ? "saved" : "created"
    var greetId = greet ? greet.id : mainWindow.greetListModel.count
    var setScheme = greet ? greet.setScheme : 0
    if (!greet)
        schemeIdx = 1
    if (!Movra.storeRows(function (tx) {
        tx.executeSql("DELETE FROM greet_list WHERE greet_type = ? AND scheme_idx = ?", [greetType, schemeIdx])
        kept.forEach(function (item, position) {
            tx.executeSql("INSERT INTO greet_list (greet_id, greet_type, set_scheme, scheme_idx, perform_idx, tts,"
                          + " action, display_type, display_content, display_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          [greetId, greetType, setScheme, schemeIdx, position, _text(item.tts), _text(item.action),
                           Number(item.display_type), _text(item.display_content), Number(item.display_time)])
        })
    }))
        return ""
    if (!greet)
        greet = Movra.createGreetModel(greetId, greetType, 0)
    var scheme = Movra.findSchemeModelByIdx(greet, schemeIdx) || Movra.createSchemeModel(greet, schemeIdx)
    scheme.performList.clear()
    kept.forEach(function (item, position) {
        scheme.performList.append({ idx: position, tts: _text(item.tts), display_type: Number(item.display_type),
                                    display_content: _text(item.display_content),
                                    display_time: Number(item.display_time), imageValid: item.imageValid !== false,
                                    action: _text(item.action) })
    })
    return result
}

// Seconds a robot must be free before it greets: of the first function_settings row, 0 without one.
function greetFreeTime() {
    var freeTime = 0
    _db().readTransaction(function (tx) {
        var row = LocalDatabase.firstRow(tx, "function_settings")
        if (row)
            freeTime = Number(row.greet_free_time)
    })
    return freeTime
}

// An empty table gets its row (30 s idle, 3 min greeting), so the setting is never lost.
function saveGreetFreeTime(freeTime) {
    return Movra.storeRows(function (tx) {
        var row = LocalDatabase.firstRow(tx, "function_settings")
        if (row)
            tx.executeSql("UPDATE function_settings SET greet_idle_time = ?, greet_duration = ?, greet_free_time = ?",
                          [Number(row.greet_idle_time), Number(row.greet_duration), freeTime])
        else
            tx.executeSql("INSERT INTO function_settings (greet_idle_time, greet_duration, greet_free_time)"
                          + " VALUES (?, ?, ?)", [movraConstant.time_30_second, movraConstant.time_3_minute, freeTime])
    })
}

// ---------------------------------------------------------------------------
// Adverts

function createDefaultAdModel(id, name, latelySync) {
    var adverts = mainWindow.adListModel
    adverts.append({ id: String(id), name: String(name), latelySync: latelySync, displayList: [], adChecked: false })
    return adverts.get(adverts.count - 1)
}

function addAdDisplayModel(id, displayIdx, displayType, tts, fileUrl, imageTime) {
    var ad = Movra.getAdModelById(id)
    if (!ad)
        return
    ad.displayList.append({ idx: displayIdx, type: displayType, tts: _text(tts), fileUrl: _text(fileUrl),
                            imageTime: imageTime, imageValid: true })
}

function _storeAdDisplayList(tx, adId, displayList) {
    tx.executeSql("DELETE FROM ad_display_list WHERE ad_id = ?", [adId])
    displayList.forEach(function (item) {
        tx.executeSql("INSERT INTO ad_display_list (ad_id, display_idx, display_type, tts, file_url, image_time)"
                      + " VALUES (?, ?, ?, ?, ?, ?)",
                      [adId, item.idx, item.type, _text(item.tts), _text(item.fileUrl), item.imageTime])
    })
}

function _storeLatelySync(names) {
    return Movra.storeRows(function (tx) {
        tx.executeSql("UPDATE ad_list SET lately_sync = 0")
        names.forEach(function (name) {
            tx.executeSql("UPDATE ad_list SET lately_sync = 1 WHERE ad_name = ?", [name])
        })
    })
}

function updateAdSyncStatus(adName) {
    if (!_storeLatelySync([adName]))
        return
    var adverts = mainWindow.adListModel
    for (var i = 0; i < adverts.count; ++i)
        adverts.setProperty(i, "latelySync", adverts.get(i).name === adName ? 1 : 0)
}

// list: the names of the adverts that the timers of a finished sync play.
function updateTimerAdSyncStatus(list) {
    var names = _entries(list).map(_text)
    if (!_storeLatelySync(names))
        return
    var adverts = mainWindow.adListModel
    for (var i = 0; i < adverts.count; ++i)
        adverts.setProperty(i, "latelySync", names.indexOf(adverts.get(i).name) >= 0 ? 1 : 0)
}

// The advert timers, each with the names it plays.
function _advertTimers() {
    return _entries(mainWindow.listModelTimer).filter(function (timer) {
        return timer.type === movraConstant.timer_ad
    })
}

function checkTimingAd(adName) {
    return !_advertTimers().some(function (timer) {
        return _entries(timer.playList).some(function (item) { return item.name === adName })
    })
}

function _renameTimingAd(oldName, newName) {
    _advertTimers().forEach(function (timer) {
        for (var i = 0; i < timer.playList.count; ++i) {
            if (timer.playList.get(i).name === oldName)
                timer.playList.setProperty(i, "name", newName)
        }
    })
}

// The adverts that advert timers play, each once, in timer and play-list order.
function getTimingAdModels(timerAdList) {
    timerAdList.clear()
    var seen = []
    _advertTimers().forEach(function (timer) {
        _entries(timer.playList).forEach(function (item) {
            if (seen.indexOf(item.name) >= 0)
                return
            seen.push(item.name)
            var ad = Movra.getAdModelByName(item.name)
            if (ad)
                timerAdList.append(ad)
        })
    })
}

// The tip of the advert editor for a name, "" when it may be saved. id: the
// edited advert's id, "" for a new advert.
function adNameProblem(name, id) {
    var filtered = Movra.filterText(name)
    if (filtered === "")
        return qsTr("The name cannot be null")
    var other = Movra.getAdModelByName(filtered)
    if (other && other.id !== id)
        return qsTr("The advertsing name already exists")
    return ""
}

// The tip of the advert editor for its play list, "" when it may be saved.
function adItemsProblem(items) {
    var pictures = _entries(items).filter(function (item) {
        return item.type === movraConstant.display_type_imagetxt && _text(item.fileUrl) !== ""
    })
    if (pictures.some(function (item) { return item.imageValid === false }))
        return qsTr("The picture data is wrong. Please replace it")
    if (pictures.some(function (item) { return item.imageTime < 0 }))
        return qsTr("Pic delay cannot be empty")
    return ""
}

function _keptAdItems(items) {
    return _entries(items).filter(function (item) {
        return item.type !== movraConstant.display_type_imagetxt || _text(item.tts) !== "" || _text(item.fileUrl) !== ""
    })
}

// The clock's milliseconds, past those of adverts made within the same one:
// the rows of an advert go by its id.
function _newAdId() {
    var id = Number(movraApp.timestamp())
    while (Movra.getAdModelById(String(id)))
        ++id
    return String(id)
}

// Stores an advert from the editor once its files lie in the advert's media
// directory. id: "" for a new advert. Returns the advert record, null when
// the store refused it (the list is then as it was).
function saveAdvert(id, name, items) {
    var ad = id === "" ? null : Movra.getAdModelById(id)
    var oldName = ad ? ad.name : ""
    var adId = ad ? ad.id : _newAdId()
    var dir = movraPathAdm.getDirAdvertiseMedia(name)
    var displayList = _keptAdItems(items).map(function (item, position) {
        var file = _text(item.fileUrl)
        return { idx: position, type: item.type, tts: _text(item.tts),
                 fileUrl: file === "" ? "" : copyUrl(dir, file), imageTime: item.imageTime,
                 imageValid: item.imageValid !== false }
    })
    if (!Movra.storeRows(function (tx) {
        if (!ad) {
            tx.executeSql("INSERT INTO ad_list (ad_id, ad_name, lately_sync) VALUES (?, ?, 0)", [adId, name])
        } else if (oldName !== name) {
            tx.executeSql("UPDATE ad_list SET ad_name = ? WHERE ad_name = ?", [name, oldName])
            tx.executeSql("UPDATE timer_settings SET play_event = ? WHERE type = ? AND play_event = ?",
                          [name, movraConstant.timer_ad, oldName])
        }
        _storeAdDisplayList(tx, adId, displayList)
    }))
        return null
    if (!ad) {
        ad = createDefaultAdModel(adId, name, 0)
    } else if (oldName !== name) {
        _renameTimingAd(oldName, name)
        ad.name = name
    }
    ad.displayList.clear()
    displayList.forEach(function (item) { ad.displayList.append(item) })
    if (oldName !== "" && oldName !== name)
        _removeMediaDir(movraPathAdm.getDirAdvertiseMedia(oldName))
    return ad
}

// An empty path would stand for the current folder: never removed.
function _removeMediaDir(dir) {
    if (_text(dir) !== "")
        movraApp.removeDir(dir)
}

function _storeAdDeleted(id) {
    return Movra.storeRows(function (tx) {
        tx.executeSql("DELETE FROM ad_list WHERE ad_id = ?", [id])
        tx.executeSql("DELETE FROM ad_display_list WHERE ad_id = ?", [id])
    })
}

// Deletes the adverts that no timer plays; returns the names of those kept
// for a timer. One the store refuses stays listed, with its message, and so
// do those after it.
function deleteAdverts(names) {
    var kept = []
    names.every(function (name) {
        if (!checkTimingAd(name)) {
            kept.push(name)
            return true
        }
        var index = _indexOf(mainWindow.adListModel, "name", name)
        if (index < 0)
            return true
        if (!_storeAdDeleted(mainWindow.adListModel.get(index).id))
            return false
        mainWindow.adListModel.remove(index)
        _removeMediaDir(movraPathAdm.getDirAdvertiseMedia(name))
        return true
    })
    return kept
}

function keptAdvertsText(names) {
    return names.map(function (name) { return "《" + name + "》 " }).join("") + qsTr("Can't delete\n")
}

// ---------------------------------------------------------------------------
// Timers

var calculateIndex = MainWindow.calculateIndex

// A time past midnight shows on the next morning.
function getTiming(startSecs, endSecs) {
    return movraApp.timing(startSecs % 86400) + "-" + movraApp.timing(endSecs % 86400)
}

function createTimerModel(index, id, type, startTime, endTime, playMode) {
    mainWindow.listModelTimer.insert(index, { id: id, type: type, selected: false, startTime: startTime,
                                              endTime: endTime, playMode: playMode, playList: [] })
    return mainWindow.listModelTimer.get(index)
}

function getTimerModelIndex(id) {
    return _indexOf(mainWindow.listModelTimer, "id", id)
}

function getTimerModelById(id) {
    var index = getTimerModelIndex(id)
    return index < 0 ? null : mainWindow.listModelTimer.get(index)
}

function checkPowerOffTimer() {
    return _indexOf(mainWindow.listModelTimer, "type", movraConstant.timer_power_on) >= 0
}

// The other timers, for the overlap rules: all but the one with that id.
function otherTimers(id) {
    return _entries(mainWindow.listModelTimer).filter(function (timer) { return timer.id !== id })
}

function deleteTimer(id) {
    var index = getTimerModelIndex(id)
    if (index < 0 || !Movra.storeRows(function (tx) {
        tx.executeSql("DELETE FROM timer_settings WHERE uuid = ?", [id])
    }))
        return false
    mainWindow.listModelTimer.remove(index)
    _removeMediaDir(movraPathAdm.getDirTimerMedia(id))
    return true
}

// Stores a timer from the editor once its files lie in its media directory.
// id: "" for a new timer; names: the play items (file paths, advert or dance
// names). Returns the timer's index in the list, -1 when the store refused
// it (the list is then as it was).
function saveTimer(id, type, startTime, endTime, playMode, names) {
    var timers = mainWindow.listModelTimer
    var index = id === "" ? -1 : getTimerModelIndex(id)
    if (index < 0)
        id = id === "" ? movraApp.createUuid() : id
    var files = type === movraConstant.timer_music || type === movraConstant.timer_video
    var dir = files ? movraPathAdm.getDirTimerMedia(id) : ""
    var fixed = type === movraConstant.timer_charge || type === movraConstant.timer_power_on
    var playList = fixed ? [] : names.map(function (name, position) {
        return { idx: position, name: files ? copyUrl(dir, name) : _text(name) }
    })
    var events = playList.map(function (item) { return item.name })
    if (events.length === 0)
        events = [""]
    // Deleting and inserting in one transaction: a failed save keeps the old rows.
    // Qt binds an empty text as NULL; the row of a timer without play list holds an empty text.
    if (!Movra.storeRows(function (tx) {
        tx.executeSql("DELETE FROM timer_settings WHERE uuid = ?", [id])
        events.forEach(function (event) {
            tx.executeSql("INSERT INTO timer_settings (uuid, type, start_time, end_time, play_event, play_mode)"
                          + " VALUES (?, ?, ?, ?, COALESCE(?, ''), ?)",
                          [id, type, startTime, endTime, event, String(playMode)])
        })
    }))
        return -1
    var timer
    if (index < 0) {
        index = calculateIndex(startTime, endTime, timers)
        timer = createTimerModel(index, id, type, startTime, endTime, playMode)
    } else {
        var target = calculateIndex(startTime, endTime, otherTimers(id))
        if (target !== index)
            timers.move(index, target, 1)
        index = target
        timer = timers.get(index)
        timer.startTime = startTime
        timer.endTime = endTime
        timer.playMode = playMode
    }
    timer.playList.clear()
    playList.forEach(function (item) { timer.playList.append(item) })
    return index
}

// ---------------------------------------------------------------------------
// Local questions and answers

// list: what a robot reports after a questions-and-answers sync, {name, command_list} each.
function showTalkConflicts(list) {
    var entries = _entries(list)
    if (entries.length === 0)
        return
    var message = qsTr("The QAs are not synchronized:\n")
    var widest = 4
    entries.forEach(function (entry) {
        var commands = _entries(entry.command_list).map(_text)
        widest = Math.max(widest, commands.length)
        message += _text(entry.name) + "(" + commands.map(function (c) { return c + " " }).join("") + ")\n"
    })
    var box = mainWindow.conflictMsgBox
    box.msgTitle = qsTr("Command conflicted")
    box.msgContent = message
    box.summaryText = ""
    box.summaryNumText = ""
    box.detailText = ""
    box.container.width = 90 * widest
    box.container.height = 25 * (entries.length + 1) + 80
    box.visible = true
}
