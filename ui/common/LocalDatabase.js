.pragma library

// The local database: its identity, its tables, the column migrations of
// databases written by earlier versions and the rows every start needs.
// Callers pass in everything that comes from the services (version, language,
// identifiers, translated texts), so the functions can be tested alone.
// Values are bound, except the empty texts of default rows: Qt binds an empty
// text as NULL, and these columns must hold an empty text.

var supportedLanguages = ["zh_CN", "en", "zh_HK", "zh_TW"]

var emotionsTablePrefix = "local_emotions_"

function numbered(prefix, type) {
    var columns = []
    for (var i = 1; i <= 10; ++i)
        columns.push([prefix + i, type])
    return columns
}

function rbtUserColumns() {
    var columns = [["sn", "TEXT"], ["key", "TEXT"], ["name", "TEXT"], ["title", "TEXT"],
                   ["gender", "INTEGER"], ["status", "INTEGER"], ["note", "TEXT"], ["size", "INTEGER"]]
    for (var n = 0; n < 4; ++n)
        columns.push(["face" + n, "TEXT"], ["local_face" + n, "TEXT"], ["feature" + n, "TEXT"])
    return columns
}

function emotionsColumns() {
    return [["name", "TEXT"], ["face", "TEXT"], ["face_image", "TEXT"]]
        .concat(numbered("action", "TEXT"), numbered("command", "TEXT"), numbered("tts", "TEXT"))
}

// Columns after the key column, per table, in creation order. The language
// table of the emotions stands at its place under the bare prefix.
var tables = [
    { name: "robot", columns: [["sn", "TEXT NOT NULL"], ["name", "TEXT"], ["map", "TEXT"],
                               ["speed", "FLOAT(4) DEFAULT (0.2)"], ["battery_level", "INTEGER DEFAULT 100"],
                               ["battery_lefttime", "TEXT"], ["battery_usedtime", "TEXT"]] },
    { name: "sync_list", columns: [["file_name", "TEXT NOT NULL"], ["remote_file_name", "TEXT"],
                                   ["file_type", "TEXT"], ["file_url", "TEXT"], ["rbt_sn", "TEXT"],
                                   ["rbt_name", "TEXT"], ["file_size", "TEXT"], ["sync_time", "TEXT"],
                                   ["status", "TEXT"]] },
    { name: "map", columns: [["mapName", "TEXT NOT NULL"], ["mapType", "INTEGER"], ["modifyTime", "INTEGER"],
                             ["original", "TEXT"], ["original_url", "TEXT"], ["bmp", "TEXT"],
                             ["bmp_url", "TEXT"], ["resolution", "FLOAT"], ["bmp_w", "INTEGER"],
                             ["bmp_h", "INTEGER"], ["bmp_x", "FLOAT"], ["bmp_y", "FLOAT"],
                             ["beautify", "TEXT"], ["beautify_w", "INTEGER"], ["beautify_h", "INTEGER"],
                             ["beautify_url", "TEXT"], ["json", "TEXT"], ["json_url", "TEXT"],
                             ["map_cfg", "TEXT"], ["status", "TEXT"]] },
    { name: "mapExtraInfo", columns: [["mapName", "TEXT NOT NULL"], ["importDir", "TEXT"], ["mapMd5", "TEXT"]] },
    { name: "map_node_media", columns: [["mapName", "TEXT NOT NULL"], ["routineName", "TEXT"],
                                        ["tourNode", "TEXT"], ["mediaUrl", "TEXT"]] },
    { name: "user", columns: [["user", "TEXT NOT NULL"], ["company", "TEXT"]] },
    { name: "appdata", columns: [["play_mode", "TEXT"], ["language", "TEXT"], ["movra_sn", "TEXT"]] },
    { name: "rbt_user", columns: rbtUserColumns() },
    { name: "greet_list", columns: [["greet_id", "INTEGER"], ["greet_type", "INTEGER"], ["set_scheme", "INTEGER"],
                                    ["scheme_idx", "INTEGER"], ["perform_idx", "INTEGER"], ["tts", "TEXT"],
                                    ["action", "TEXT"], ["display_type", "INTEGER"],
                                    ["display_content", "TEXT"], ["display_time", "INTEGER"]] },
    { name: "ad_list", columns: [["ad_id", "TEXT"], ["ad_name", "TEXT"], ["lately_sync", "INTEGER"]] },
    { name: "ad_display_list", columns: [["ad_id", "TEXT"], ["display_idx", "INTEGER"], ["display_type", "INTEGER"],
                                         ["tts", "TEXT"], ["file_url", "TEXT"], ["image_time", "INTEGER"]] },
    { name: "function_settings", columns: [["greet_idle_time", "INTEGER"], ["greet_duration", "INTEGER"],
                                           ["greet_free_time", "INTEGER"]] },
    { name: "timer_settings", columns: [["uuid", "TEXT"], ["type", "INTEGER"], ["start_time", "INTEGER"],
                                        ["end_time", "INTEGER"], ["play_event", "TEXT"], ["play_mode", "TEXT"]] },
    { name: emotionsTablePrefix, columns: emotionsColumns() },
    { name: "quick_talk_list", columns: [["talk_id", "TEXT"], ["face", "TEXT"], ["action", "TEXT"], ["tts", "TEXT"]] }
]

// Older databases lack these columns. A new column is added in place; a
// renamed one ("backup1" in the old table) is carried over by rebuilding the table.
var migrations = [
    { table: "map", column: "mapType" },
    { table: "map", column: "modifyTime" },
    { table: "mapExtraInfo", column: "mapMd5", formerColumn: "backup1" },
    { table: "timer_settings", column: "play_mode", formerColumn: "backup1" },
    { table: "function_settings", column: "greet_free_time", formerColumn: "backup1" }
]

var keyColumn = "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT"

// Greeting types and display type of the default greetings.
var enumDefaultSingle = 0
var enumDefaultMultiple = 1
var displayTypeNull = 0

function quoteIdentifier(name) {
    return "\"" + String(name).replace(/"/g, "\"\"") + "\""
}

// The quoted table of a language's local questions and answers. Only the
// UI languages have one; any other code is refused before it reaches SQL.
function emotionsTable(language) {
    if (supportedLanguages.indexOf(language) < 0)
        throw new Error("emotionsTable: unsupported language " + JSON.stringify(language))
    return quoteIdentifier(emotionsTablePrefix + language)
}

function tableDefinition(name) {
    for (var i = 0; i < tables.length; ++i) {
        if (tables[i].name === name)
            return tables[i]
    }
    throw new Error("tableDefinition: unknown table " + name)
}

function createStatement(quotedName, columns) {
    var parts = [keyColumn]
    for (var i = 0; i < columns.length; ++i)
        parts.push(columns[i][0] + " " + columns[i][1])
    return "CREATE TABLE IF NOT EXISTS " + quotedName + " (" + parts.join(", ") + ")"
}

// Creates the language's table of local questions and answers when missing.
function createEmotionsTable(tx, language) {
    tx.executeSql(createStatement(emotionsTable(language), emotionsColumns()))
}

function databaseName(version) {
    return "Movra_" + version
}

// The longest the GUI thread waits for a lock that another program (or the
// content task thread) holds on the database: SQLite retries a busy statement
// this long, instead of the 5 s of Qt's driver during which the window
// stands still. A few frames' time covers the short writes of the
// application itself; past it the statement throws "database is locked" and
// the page says its store failed (tryStore), for a second try.
var lockWaitMs = 50

// storage: the LocalStorage module object of QtQuick.LocalStorage.
function openDatabase(storage, name, version) {
    var db = storage.openDatabaseSync(name, version, "The movra local storage.", 1000000)
    // Set on the connection, which every later opening of the name shares.
    // With the write-ahead log, readers (a database browser, the content
    // task thread's connection) no longer block a commit, nor a writer a
    // read; the mode stays with the file. It can change only outside a
    // transaction, so Qt's is ended first.
    // Another program busy with the file keeps the old mode for this run.
    db.transaction(function (tx) {
        tx.executeSql("PRAGMA busy_timeout = " + lockWaitMs)
        tx.executeSql("COMMIT")
        var mode = ""
        try {
            var rs = tx.executeSql("PRAGMA journal_mode = WAL")
            mode = rs.rows.length > 0 ? rs.rows.item(0).journal_mode : ""
        } catch (e) {
            mode = e.message
        }
        if (mode !== "wal")
            console.warn("openDatabase: no write-ahead log (" + mode + "); readers can block a commit")
    })
    return db
}

// Runs work, which touches the store. Whatever it throws (a lock held past
// lockWaitMs, a damaged file), the page's busy state ends first (endBusy,
// when it has one) and failed(error), when given, then tells the operator,
// so that a second try finds the window free. Returns whether work went
// through.
function tryStore(work, failed, endBusy) {
    var error = null
    try {
        work()
    } catch (e) {
        error = e
        console.warn("tryStore: failed (" + e.message + "); the database waits at most lockWaitMs = "
                     + lockWaitMs + " ms for a lock")
    }
    if (endBusy)
        endBusy()
    if (error !== null && failed)
        failed(error)
    return error === null
}

// A transaction that is undone when its function throws (a failing statement
// throws too), and that throws when its commit fails. Qt's LocalStorage
// commits whatever ran before an exception, and when its own COMMIT fails
// (a lock held past lockWaitMs, a full disk) it rolls back without a word.
// So the work ends Qt's transaction itself, with COMMIT or ROLLBACK, and
// Qt's own commit afterwards finds no transaction and does nothing.
function atomicTransaction(db, callback) {
    var ran = false
    db.transaction(function(tx) {
        ran = true
        try {
            callback(tx)
            tx.executeSql("COMMIT")
        } catch (e) {
            _rollBack(tx)
            throw e
        }
    })
    // Qt skips the work when its BEGIN fails.
    if (!ran)
        throw new Error("atomicTransaction: the transaction did not start")
}

// A COMMIT that failed with a busy lock leaves the transaction open; one
// that failed on a full disk may have ended it already.
function _rollBack(tx) {
    try {
        tx.executeSql("ROLLBACK")
    } catch (e) {
        console.warn("atomicTransaction: nothing to roll back (" + e.message + ")")
    }
}

function firstRow(tx, table) {
    var rs = tx.executeSql("SELECT * FROM " + quoteIdentifier(table) + " ORDER BY id LIMIT 1")
    return rs.rows.length > 0 ? rs.rows.item(0) : null
}

// First transaction of every start: the missing tables and the single rows
// of appdata and user. Returns those rows; userCreated tells a first start.
function createTables(db, language, playMode, newIdentifier) {
    var state = {}
    atomicTransaction(db, function(tx) {
        for (var i = 0; i < tables.length; ++i) {
            if (tables[i].name === emotionsTablePrefix)
                createEmotionsTable(tx, language)
            else
                tx.executeSql(createStatement(quoteIdentifier(tables[i].name), tables[i].columns))
        }

        var appdata = firstRow(tx, "appdata")
        if (!appdata) {
            appdata = { play_mode: playMode, language: "", movra_sn: "" }
            tx.executeSql("INSERT INTO appdata (play_mode, language, movra_sn) VALUES (?, '', '')", [playMode])
        }

        var user = firstRow(tx, "user")
        state.userCreated = !user
        if (!user) {
            user = { user: "PC_" + newIdentifier, company: "" }
            tx.executeSql("INSERT INTO user (user, company) VALUES (?, '')", [user.user])
        }

        state.appdata = { play_mode: appdata.play_mode, language: appdata.language, movra_sn: appdata.movra_sn }
        state.user = { user: user.user, company: user.company }
    })
    return state
}

// The table's column names, as SQLite reports them.
function columnNames(tx, table) {
    var rs = tx.executeSql("PRAGMA table_info(" + quoteIdentifier(table) + ")")
    var names = []
    for (var i = 0; i < rs.rows.length; ++i)
        names.push(rs.rows.item(i).name.toLowerCase())
    return names
}

function columnType(table, column) {
    var columns = tableDefinition(table).columns
    for (var i = 0; i < columns.length; ++i) {
        if (columns[i][0] === column)
            return columns[i][1]
    }
    throw new Error("columnType: unknown column " + table + "." + column)
}

// Rebuilds a table with its current columns, filling column from formerColumn.
function rebuildTable(tx, table, column, formerColumn) {
    var definition = tableDefinition(table)
    var oldTable = quoteIdentifier(table + "Old")
    var targets = ["id"]
    var sources = ["id"]
    for (var i = 0; i < definition.columns.length; ++i) {
        var name = definition.columns[i][0]
        targets.push(name)
        sources.push(name === column ? formerColumn : name)
    }
    tx.executeSql("ALTER TABLE " + quoteIdentifier(table) + " RENAME TO " + oldTable)
    tx.executeSql(createStatement(quoteIdentifier(table), definition.columns))
    tx.executeSql("INSERT INTO " + quoteIdentifier(table) + " (" + targets.join(", ") + ") SELECT "
                  + sources.join(", ") + " FROM " + oldTable)
    tx.executeSql("DROP TABLE " + oldTable)
}

// Second transaction: brings tables of earlier versions to the current columns.
function migrateColumns(db) {
    atomicTransaction(db, function(tx) {
        for (var i = 0; i < migrations.length; ++i) {
            var m = migrations[i]
            var found = columnNames(tx, m.table).indexOf(m.column.toLowerCase()) >= 0 ? 1 : 0
            console.log("migrateColumns: " + m.table + "." + m.column + " rows found: " + found)
            if (found)
                continue
            if (m.formerColumn)
                rebuildTable(tx, m.table, m.column, m.formerColumn)
            else
                tx.executeSql("ALTER TABLE " + quoteIdentifier(m.table) + " ADD COLUMN " + m.column
                              + " " + columnType(m.table, m.column))
        }
    })
}

function isEmpty(tx, table) {
    return tx.executeSql("SELECT COUNT(*) AS n FROM " + quoteIdentifier(table)).rows.item(0).n === 0
}

// The rows that must always exist, each table in its own transaction.
// greetingText: the translated default greeting, "$name$" left in place.
function insertDefaultRows(db, greetingText) {
    atomicTransaction(db, function(tx) {
        if (isEmpty(tx, "function_settings"))
            tx.executeSql("INSERT INTO function_settings (greet_idle_time, greet_duration, greet_free_time)"
                          + " VALUES (?, ?, ?)", [3, 4, 15])
    })
    atomicTransaction(db, function(tx) {
        if (!isEmpty(tx, "greet_list"))
            return
        var types = [enumDefaultSingle, enumDefaultMultiple]
        for (var i = 0; i < types.length; ++i)
            tx.executeSql("INSERT INTO greet_list (greet_id, greet_type, set_scheme, scheme_idx, perform_idx,"
                          + " tts, action, display_type, display_content, display_time)"
                          + " VALUES (?, ?, ?, ?, ?, ?, '', ?, '', ?)",
                          [i, types[i], 0, 1, 0, greetingText, displayTypeNull, 0])
    })
}

// The UI language in the single appdata row, read back at the next start.
function storeLanguage(db, language) {
    atomicTransaction(db, function(tx) {
        tx.executeSql("UPDATE appdata SET language = ?", [String(language)])
    })
}
