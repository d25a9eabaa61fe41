// The root window's start-up loaders and quit bookkeeping, on plain values:
// the lists read from the local database, the REST base and the rows the quit
// sequence stores. The window fills its list models with what these return.
.pragma library
.import "LocalDatabase.js" as LocalDatabase
.import "Protocol.js" as Protocol

// The REST base: the configuration's "ServiceUrl" when it is not empty, else
// the installation's default. app: the application object (movraApp).
function restBaseUrl(app, configText) {
    var configured = configuredServiceUrl(configText)
    return configured !== "" ? configured : String(app.installationValue("rest/defaultBaseUrl"))
}

// "ServiceUrl" of the configuration text, "" when absent or not a text.
function configuredServiceUrl(configText) {
    try {
        var config = JSON.parse(configText)
        if (config !== null && typeof config === "object" && typeof config.ServiceUrl === "string")
            return config.ServiceUrl
    } catch (e) {
    }
    return ""
}

function _text(value) {
    return value === null || value === undefined ? "" : String(value)
}

function _number(value) {
    var number = Number(value)
    return isFinite(number) ? number : 0
}

function _rows(db, sql) {
    var rows = []
    db.readTransaction(function (tx) {
        var rs = tx.executeSql(sql)
        for (var i = 0; i < rs.rows.length; ++i)
            rows.push(rs.rows.item(i))
    })
    return rows
}

// Rows of the robot list in table order, every robot offline until it is seen.
function loadRobots(db) {
    return _rows(db, "SELECT sn, name FROM robot ORDER BY id").map(function (row) {
        return { sn: _text(row.sn), name: _text(row.name), status: "offline", agoraRtcUUid: 0, sortIndicator: 4 }
    })
}

function _findBy(list, key, value) {
    for (var i = 0; i < list.length; ++i) {
        if (list[i][key] === value)
            return list[i]
    }
    return null
}

// Stable exchange sort, ascending by key: equal keys keep their order.
function sortByKey(list, key) {
    for (var i = 1; i < list.length; ++i) {
        for (var j = i; j > 0 && list[j - 1][key] > list[j][key]; --j) {
            var swap = list[j - 1]
            list[j - 1] = list[j]
            list[j] = swap
        }
    }
    return list
}

// Greetings with their schemes and performances, greetings by id and schemes
// by index: saving a scheme rewrites its rows, so table order is not creation order.
function loadGreetings(db) {
    var greetings = []
    var rows = _rows(db, "SELECT greet_id, greet_type, set_scheme, scheme_idx, perform_idx, tts, action,"
                     + " display_type, display_content, display_time FROM greet_list ORDER BY id")
    rows.forEach(function (row) {
        var greetType = _number(row.greet_type)
        var greeting = _findBy(greetings, "greetType", greetType)
        if (!greeting) {
            greeting = { id: _number(row.greet_id), greetType: greetType, setScheme: _number(row.set_scheme),
                         schemeList: [] }
            greetings.push(greeting)
        }
        var schemeIdx = _number(row.scheme_idx)
        var scheme = _findBy(greeting.schemeList, "idx", schemeIdx)
        if (!scheme) {
            scheme = { idx: schemeIdx, performList: [] }
            greeting.schemeList.push(scheme)
        }
        scheme.performList.push({ idx: _number(row.perform_idx), tts: _text(row.tts),
                                  display_type: _number(row.display_type),
                                  display_content: _text(row.display_content),
                                  display_time: _number(row.display_time), imageValid: true,
                                  action: _text(row.action) })
    })
    sortByKey(greetings, "id")
    greetings.forEach(function (greeting) { sortByKey(greeting.schemeList, "idx") })
    return greetings
}

// Adverts in table order with their play lists; items of a missing advert are dropped.
function loadAdverts(db) {
    var adverts = _rows(db, "SELECT ad_id, ad_name, lately_sync FROM ad_list ORDER BY id").map(function (row) {
        return { id: _text(row.ad_id), name: _text(row.ad_name), latelySync: _number(row.lately_sync),
                 displayList: [], adChecked: false }
    })
    var items = _rows(db, "SELECT ad_id, display_idx, display_type, tts, file_url, image_time"
                      + " FROM ad_display_list ORDER BY id")
    items.forEach(function (row) {
        var advert = _findBy(adverts, "id", _text(row.ad_id))
        if (advert)
            advert.displayList.push({ idx: _number(row.display_idx), type: _number(row.display_type),
                                      tts: _text(row.tts), fileUrl: _text(row.file_url),
                                      imageTime: _number(row.image_time), imageValid: true })
    })
    return adverts
}

// Where a timer from startTime to endTime goes in a list ordered by time: an
// array or list model of {startTime, endTime}.
function calculateIndex(startTime, endTime, timerList) {
    var count = timerList.count !== undefined ? timerList.count : timerList.length
    var at = function (i) { return timerList.get ? timerList.get(i) : timerList[i] }
    if (count === 0)
        return 0
    if (startTime >= at(count - 1).endTime)
        return count
    if (endTime <= at(0).startTime)
        return 0
    for (var i = 0; i <= count - 2; ++i) {
        if (at(i + 1).startTime >= endTime && startTime >= at(i).endTime)
            return i + 1
    }
    return count
}

var playModeLoop = 1

// The stored play mode; 0 and anything that is not a number mean loop.
function timerPlayMode(value) {
    var mode = parseInt(_text(value), 10)
    return isNaN(mode) || mode === 0 ? playModeLoop : mode
}

// Timers ordered by time, one per uuid, with the play lists of their rows.
// Charge and power-on timers have one row with an empty event and no play list.
function loadTimers(db) {
    var timers = []
    var rows = _rows(db, "SELECT uuid, type, start_time, end_time, play_event, play_mode FROM timer_settings"
                     + " ORDER BY id")
    rows.forEach(function (row) {
        var id = _text(row.uuid)
        var timer = _findBy(timers, "id", id)
        if (!timer) {
            timer = { id: id, type: _number(row.type), selected: false, startTime: _number(row.start_time),
                      endTime: _number(row.end_time), playMode: timerPlayMode(row.play_mode), playList: [] }
            timers.splice(calculateIndex(timer.startTime, timer.endTime, timers), 0, timer)
        }
        var event = _text(row.play_event)
        if (event !== "")
            timer.playList.push({ idx: timer.playList.length, name: event })
    })
    return timers
}

// Replaces a list model's rows.
function fillModel(model, rows) {
    model.clear()
    for (var i = 0; i < rows.length; ++i)
        model.append(rows[i])
}

// What the quit sequence keeps: the play mode, the selected robot (when there
// is one); unfinished question-and-answer syncs are dropped.
function storeQuitState(db, playMode, movraSn) {
    LocalDatabase.atomicTransaction(db, function (tx) {
        tx.executeSql("UPDATE appdata SET play_mode = ?", [String(playMode)])
        tx.executeSql("DELETE FROM sync_list WHERE file_type = ? AND (status IS NULL OR status != ?)",
                      ["Talk", "status_sync_ok"])
        if (movraSn !== "")
            tx.executeSql("UPDATE appdata SET movra_sn = ?", [String(movraSn)])
    })
}

// Delay before the next login after the service ended the session: doubles
// from base up to max with every attempt since the last successful login.
function reloginDelay(attempt, base, max) {
    return Math.min(max, base * Math.pow(2, Math.max(0, attempt)))
}

// Whether the window logs in again after the service ended its session:
// not after its own logout, nor when another login took the account over.
function reloginAfterLogout(ecode) {
    return ecode !== Protocol.signaling.userLogout && ecode !== Protocol.signaling.loggedInElsewhere
}

// Whether a failed login found no messaging server at all: then its port is
// probed until it answers. A server that refused the login is not asked again
// every few seconds.
function serverUnreachable(ecode) {
    return ecode === Protocol.signaling.serverUnreachable
}

// Names of the connected robot's languages and voices, for its lists.
var _languageNames = {
    "CN": QT_TRANSLATE_NOOP("MainWindow", "Simplified Chinese"),
    "TW": QT_TRANSLATE_NOOP("MainWindow", "Traditional Chinese"),
    "US": QT_TRANSLATE_NOOP("MainWindow", "English")
}

var _speakerNames = {
    "xiaoyan": QT_TRANSLATE_NOOP("MainWindow", "Voice(Female)"),
    "xiaofeng": QT_TRANSLATE_NOOP("MainWindow", "Voice(Male)"),
    "qzvf1": QT_TRANSLATE_NOOP("MainWindow", "Voice(Sweet)"),
    "Samantha": QT_TRANSLATE_NOOP("MainWindow", "Samantha")
}

function _named(table, value, fallback) {
    var known = typeof value === "string" && Object.prototype.hasOwnProperty.call(table, value)
    return known ? qsTranslate("MainWindow", table[value]) : fallback
}

// A robot language's name in the UI language; "" for an unknown value.
function languageName(value) {
    return _named(_languageNames, value, "")
}

// A robot voice's name in the UI language; unknown voices are the sweet one.
function speakerName(value) {
    return _named(_speakerNames, value, qsTranslate("MainWindow", _speakerNames["qzvf1"]))
}
