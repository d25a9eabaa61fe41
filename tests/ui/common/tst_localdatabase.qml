import QtQuick 2.12
import QtTest 1.2
import QtQuick.LocalStorage 2.0
import MovraTest 1.0
import "qrc:/ui/common/LocalDatabase.js" as LocalDatabase

TestCase {
    id: root
    name: "LocalDatabase"

    readonly property string greeting: "Hello, $name$. Welcome to here!"
    // Scratch databases get their own version, so that the native service's
    // lookup of the real one (version "1.0.6") never meets them.
    readonly property string scratchVersion: "test"
    property var db
    property string dbName

    // Another program holding a lock on the scratch database.
    DatabaseLock { id: dbLock }

    function numbered(prefix) {
        var names = []
        for (var i = 1; i <= 10; ++i)
            names.push(prefix + i)
        return names
    }

    function rbtUserColumns() {
        var names = ["id", "sn", "key", "name", "title", "gender", "status", "note", "size"]
        for (var n = 0; n < 4; ++n)
            names.push("face" + n, "local_face" + n, "feature" + n)
        return names
    }

    function query(sql, params) {
        var result = []
        db.transaction(function(tx) {
            var rs = tx.executeSql(sql, params || [])
            for (var i = 0; i < rs.rows.length; ++i) {
                var item = rs.rows.item(i)
                var row = {}
                for (var key in item)
                    row[key] = item[key]
                result.push(row)
            }
        })
        return result
    }

    function columns(table) {
        return query("PRAGMA table_info(" + LocalDatabase.quoteIdentifier(table) + ")").map(function(c) {
            return c.name
        })
    }

    function tableNames() {
        return query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name").map(function(t) {
            return t.name
        })
    }

    function startUp(language) {
        var state = LocalDatabase.createTables(db, language, "mode_loop_normal", movraApp.createUuid())
        LocalDatabase.migrateColumns(db)
        LocalDatabase.insertDefaultRows(db, greeting)
        return state
    }

    function run(statements) {
        db.transaction(function(tx) {
            for (var i = 0; i < statements.length; ++i)
                tx.executeSql(statements[i][0], statements[i][1] || [])
        })
    }

    function init() {
        dbName = "scratch_" + movraApp.createUuid()
        db = LocalDatabase.openDatabase(LocalStorage, dbName, scratchVersion)
    }

    function cleanup() {
        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
    }

    function holdLock(kind) {
        dbLock.hold(dbName, kind)
        tryCompare(dbLock, "held", true, 10000)
    }

    function storeRobot(sn) {
        return LocalDatabase.tryStore(function () {
            LocalDatabase.atomicTransaction(db, function (tx) {
                tx.executeSql("INSERT INTO robot (sn) VALUES (?)", [sn])
            })
        })
    }

    function test_firstStartCreatesTable_data() {
        return [
            { tag: "robot", columns: ["id", "sn", "name", "map", "speed", "battery_level",
                                      "battery_lefttime", "battery_usedtime"] },
            { tag: "sync_list", columns: ["id", "file_name", "remote_file_name", "file_type", "file_url",
                                          "rbt_sn", "rbt_name", "file_size", "sync_time", "status"] },
            { tag: "map", columns: ["id", "mapName", "mapType", "modifyTime", "original", "original_url",
                                    "bmp", "bmp_url", "resolution", "bmp_w", "bmp_h", "bmp_x", "bmp_y",
                                    "beautify", "beautify_w", "beautify_h", "beautify_url", "json",
                                    "json_url", "map_cfg", "status"] },
            { tag: "mapExtraInfo", columns: ["id", "mapName", "importDir", "mapMd5"] },
            { tag: "map_node_media", columns: ["id", "mapName", "routineName", "tourNode", "mediaUrl"] },
            { tag: "user", columns: ["id", "user", "company"] },
            { tag: "appdata", columns: ["id", "play_mode", "language", "movra_sn"] },
            { tag: "rbt_user", columns: rbtUserColumns() },
            { tag: "greet_list", columns: ["id", "greet_id", "greet_type", "set_scheme", "scheme_idx",
                                           "perform_idx", "tts", "action", "display_type",
                                           "display_content", "display_time"] },
            { tag: "ad_list", columns: ["id", "ad_id", "ad_name", "lately_sync"] },
            { tag: "ad_display_list", columns: ["id", "ad_id", "display_idx", "display_type", "tts",
                                                "file_url", "image_time"] },
            { tag: "function_settings", columns: ["id", "greet_idle_time", "greet_duration", "greet_free_time"] },
            { tag: "timer_settings", columns: ["id", "uuid", "type", "start_time", "end_time",
                                               "play_event", "play_mode"] },
            { tag: "local_emotions_zh_TW", columns: ["id", "name", "face", "face_image"]
                  .concat(numbered("action"), numbered("command"), numbered("tts")) },
            { tag: "quick_talk_list", columns: ["id", "talk_id", "face", "action", "tts"] }
        ]
    }

    function test_firstStartCreatesTable(data) {
        startUp("zh_TW")
        compare(columns(data.tag), data.columns)
        var key = query("PRAGMA table_info(" + LocalDatabase.quoteIdentifier(data.tag) + ")")[0]
        compare(key.type, "INTEGER")
        compare(key.pk, 1)
        compare(key.notnull, 1)
    }

    function test_firstStartCreatesTablesInOrder() {
        startUp("en")
        var order = query("SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'sqlite_sequence'"
                          + " ORDER BY rowid").map(function(t) { return t.name })
        compare(order, ["robot", "sync_list", "map", "mapExtraInfo", "map_node_media", "user", "appdata",
                        "rbt_user", "greet_list", "ad_list", "ad_display_list", "function_settings",
                        "timer_settings", "local_emotions_en", "quick_talk_list"])
    }

    function test_firstStartWritesDefaultRows() {
        var state = startUp("en")

        verify(state.userCreated)
        var users = query("SELECT user, company FROM user")
        compare(users.length, 1)
        verify(/^PC_[0-9A-F]{32}$/.test(users[0].user), users[0].user)
        compare(users[0].company, "")
        compare(state.user, users[0])

        var appdata = query("SELECT play_mode, language, movra_sn FROM appdata")
        compare(appdata, [{ play_mode: "mode_loop_normal", language: "", movra_sn: "" }])
        compare(state.appdata, appdata[0])

        compare(query("SELECT greet_idle_time, greet_duration, greet_free_time FROM function_settings"),
                [{ greet_idle_time: 3, greet_duration: 4, greet_free_time: 15 }])

        var greeting = { set_scheme: 0, scheme_idx: 1, perform_idx: 0, tts: root.greeting, action: "",
                         display_type: 0, display_content: "", display_time: 0 }
        var greetings = query("SELECT greet_id, greet_type, set_scheme, scheme_idx, perform_idx, tts, action,"
                              + " display_type, display_content, display_time FROM greet_list ORDER BY id")
        compare(greetings, [Object.assign({ greet_id: 0, greet_type: 0 }, greeting),
                            Object.assign({ greet_id: 1, greet_type: 1 }, greeting)])
    }

    // Old layouts: backup1 held what the current column holds. A comment in the
    // statement that names the current column must not hide its absence.
    function test_migratesOlderTable_data() {
        var key = "id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
        return [
            { tag: "map without mapType and modifyTime", table: "map",
              create: "CREATE TABLE map (" + key + "mapName TEXT NOT NULL, original TEXT, status TEXT)",
              rows: [["INSERT INTO map (id, mapName, original, status) VALUES (4, 'hall', '/m/hall.pgm', 'ok')"]],
              columns: ["id", "mapName", "original", "status", "mapType", "modifyTime"],
              select: "SELECT id, mapName, original, status, mapType, modifyTime FROM map",
              expected: [{ id: 4, mapName: "hall", original: "/m/hall.pgm", status: "ok",
                           mapType: null, modifyTime: null }] },
            { tag: "map naming its new columns only in a comment", table: "map",
              create: "CREATE TABLE map (" + key + "mapName TEXT NOT NULL /* mapType, modifyTime */)",
              rows: [["INSERT INTO map (mapName) VALUES ('lobby')"]],
              columns: ["id", "mapName", "mapType", "modifyTime"],
              select: "SELECT mapName, mapType, modifyTime FROM map",
              expected: [{ mapName: "lobby", mapType: null, modifyTime: null }] },
            { tag: "mapExtraInfo with backup1", table: "mapExtraInfo",
              create: "CREATE TABLE mapExtraInfo (" + key + "mapName TEXT NOT NULL, importDir TEXT, backup1 TEXT)",
              rows: [["INSERT INTO mapExtraInfo VALUES (7, 'hall', '/import/hall', 'd41d8cd98f00b204e9800998ecf8427e')"],
                     ["INSERT INTO mapExtraInfo VALUES (9, 'lobby', '/import/lobby', NULL)"]],
              columns: ["id", "mapName", "importDir", "mapMd5"],
              select: "SELECT * FROM mapExtraInfo ORDER BY id",
              expected: [{ id: 7, mapName: "hall", importDir: "/import/hall", mapMd5: "d41d8cd98f00b204e9800998ecf8427e" },
                         { id: 9, mapName: "lobby", importDir: "/import/lobby", mapMd5: null }] },
            { tag: "mapExtraInfo naming mapMd5 only in a comment", table: "mapExtraInfo",
              create: "CREATE TABLE mapExtraInfo (" + key + "mapName TEXT NOT NULL, importDir TEXT,\n"
                      + " backup1 TEXT -- becomes mapMd5\n)",
              rows: [["INSERT INTO mapExtraInfo VALUES (2, 'hall', '/import/hall', 'abc')"]],
              columns: ["id", "mapName", "importDir", "mapMd5"],
              select: "SELECT * FROM mapExtraInfo",
              expected: [{ id: 2, mapName: "hall", importDir: "/import/hall", mapMd5: "abc" }] },
            { tag: "timer_settings with backup1", table: "timer_settings",
              create: "CREATE TABLE timer_settings (" + key + "uuid TEXT, type INTEGER, start_time INTEGER,"
                      + " end_time INTEGER, play_event TEXT, backup1 TEXT)",
              rows: [["INSERT INTO timer_settings VALUES (1, 'T1', 0, 3600, 7200, 'song.mp3', '2')"],
                     ["INSERT INTO timer_settings VALUES (2, 'T1', 0, 3600, 7200, 'tune.mp3', '2')"],
                     ["INSERT INTO timer_settings VALUES (5, 'T2', 4, 600, 600, '', '0')"]],
              columns: ["id", "uuid", "type", "start_time", "end_time", "play_event", "play_mode"],
              select: "SELECT * FROM timer_settings ORDER BY id",
              expected: [{ id: 1, uuid: "T1", type: 0, start_time: 3600, end_time: 7200, play_event: "song.mp3", play_mode: "2" },
                         { id: 2, uuid: "T1", type: 0, start_time: 3600, end_time: 7200, play_event: "tune.mp3", play_mode: "2" },
                         { id: 5, uuid: "T2", type: 4, start_time: 600, end_time: 600, play_event: "", play_mode: "0" }] },
            { tag: "function_settings with backup1", table: "function_settings",
              create: "CREATE TABLE function_settings (" + key + "greet_idle_time INTEGER, greet_duration INTEGER,"
                      + " backup1 INTEGER)",
              rows: [["INSERT INTO function_settings VALUES (1, 5, 6, 20)"]],
              columns: ["id", "greet_idle_time", "greet_duration", "greet_free_time"],
              select: "SELECT * FROM function_settings",
              expected: [{ id: 1, greet_idle_time: 5, greet_duration: 6, greet_free_time: 20 }] }
        ]
    }

    function test_migratesOlderTable(data) {
        run([[data.create]].concat(data.rows))

        startUp("en")

        compare(columns(data.table), data.columns)
        compare(query(data.select), data.expected)
        compare(tableNames().indexOf(data.table + "Old"), -1)
    }

    // Schema and every row, as text (QtTest's deep compare mishandles null fields).
    function snapshot() {
        var all = {}
        var tables = query("SELECT name, sql FROM sqlite_master ORDER BY name")
        all.schema = tables
        for (var i = 0; i < tables.length; ++i) {
            if (tables[i].sql && tables[i].sql.indexOf("CREATE TABLE") === 0)
                all[tables[i].name] = query("SELECT * FROM " + LocalDatabase.quoteIdentifier(tables[i].name)
                                            + " ORDER BY rowid")
        }
        return JSON.stringify(all)
    }

    function test_secondStartChangesNothing() {
        var first = startUp("en")
        var before = snapshot()

        var second = startUp("en")

        compare(snapshot(), before)
        verify(!second.userCreated)
        compare(second.user, first.user)
        compare(second.appdata, first.appdata)
    }

    function test_storedRowsAreReturned() {
        startUp("en")
        run([["UPDATE user SET company = ?", ["Acme \"Robots\"'"]],
             ["UPDATE appdata SET play_mode = ?, movra_sn = ?", ["mode_loop_one", "SN0001"]]])

        var state = startUp("en")

        compare(state.user.company, "Acme \"Robots\"'")
        compare(state.appdata.play_mode, "mode_loop_one")
        compare(state.appdata.movra_sn, "SN0001")
    }

    function test_atomicTransactionUndoesAllOnFailure_data() {
        return [
            { tag: "thrown error", fail: function(tx) { throw new Error("stop") } },
            { tag: "failing statement", fail: function(tx) { tx.executeSql("INSERT INTO nosuch VALUES (1)") } }
        ]
    }

    function test_atomicTransactionUndoesAllOnFailure(data) {
        run([["CREATE TABLE robot (sn TEXT)"]])
        var refused = false
        try {
            LocalDatabase.atomicTransaction(db, function(tx) {
                tx.executeSql("INSERT INTO robot (sn) VALUES (?)", ["SN1"])
                tx.executeSql("CREATE TABLE extra (a TEXT)")
                data.fail(tx)
            })
        } catch (e) {
            refused = true
        }
        verify(refused)
        compare(tableNames(), ["robot"])
        compare(query("SELECT sn FROM robot").length, 0)

        LocalDatabase.atomicTransaction(db, function(tx) {
            tx.executeSql("INSERT INTO robot (sn) VALUES (?)", ["SN2"])
        })
        compare(query("SELECT sn FROM robot"), [{ sn: "SN2" }])
    }

    // A store that throws ends the busy state before the failure is told; a
    // caller that has nobody to tell (the quit) passes no failed.
    function test_tryStoreEndsBusyThenTellsFailure_data() {
        return [
            { tag: "told", tell: true },
            { tag: "nobody to tell", tell: false }
        ]
    }

    function test_tryStoreEndsBusyThenTellsFailure(data) {
        var events = []
        var went = LocalDatabase.tryStore(function () { run([["INSERT INTO nosuch VALUES (1)"]]) },
                                          data.tell ? function (e) { events.push("failed") } : undefined,
                                          function () { events.push("busy ended") })
        verify(!went)
        compare(events, data.tell ? ["busy ended", "failed"] : ["busy ended"])
        verify(LocalDatabase.tryStore(function () { run([["CREATE TABLE robot (sn TEXT)"]]) }))
        compare(tableNames(), ["robot"])
    }

    // A reader of another program does not keep a write from its commit; a
    // writer refuses it, and the store says so. Either way a second try
    // after the lock ends is stored.
    function test_storeBesideAnotherProgram_data() {
        return [
            { tag: "read transaction", kind: "read", stored: true },
            { tag: "write lock", kind: "write", stored: false }
        ]
    }

    function test_storeBesideAnotherProgram(data) {
        run([["CREATE TABLE robot (sn TEXT)"]])
        holdLock(data.kind)
        compare(storeRobot("SN1"), data.stored)
        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
        compare(query("SELECT sn FROM robot"), data.stored ? [{ sn: "SN1" }] : [])
        verify(storeRobot("SN2"))
        compare(query("SELECT sn FROM robot").length, data.stored ? 2 : 1)
    }

    // Another program's writer, or our own content task thread's, does not
    // keep the pages from reading what was committed.
    function test_readBesideAnotherProgramsWriter() {
        run([["CREATE TABLE robot (sn TEXT)"], ["INSERT INTO robot (sn) VALUES (?)", ["SN1"]]])
        holdLock("write")
        var count = -1
        verify(LocalDatabase.tryStore(function () {
            db.readTransaction(function (tx) { count = tx.executeSql("SELECT sn FROM robot").rows.length })
        }))
        compare(count, 1)
    }

    // A file of the old journal mode that another program reads while the
    // window opens it: it opens all the same, in the old mode for this run.
    function test_opensBesideAReaderOfAnOldFile() {
        dbName = "scratch_" + movraApp.createUuid()
        var old = LocalStorage.openDatabaseSync(dbName, scratchVersion, "", 1000000)
        old.transaction(function (tx) { tx.executeSql("CREATE TABLE robot (sn TEXT)") })
        holdLock("read")
        db = LocalDatabase.openDatabase(LocalStorage, dbName, scratchVersion)
        compare(query("PRAGMA journal_mode"), [{ journal_mode: "delete" }])
    }

    // Without the write-ahead log (a file another version left in the old
    // journal mode, a file system without shared memory) a reader keeps the
    // commit from going through: the store throws and nothing is stored.
    function test_failedCommitIsReported() {
        run([["CREATE TABLE robot (sn TEXT)"]])
        db.transaction(function (tx) {
            tx.executeSql("COMMIT")
            tx.executeSql("PRAGMA journal_mode = DELETE").rows.length
        })
        compare(query("PRAGMA journal_mode"), [{ journal_mode: "delete" }])
        holdLock("read")
        var refused = false
        try {
            LocalDatabase.atomicTransaction(db, function (tx) {
                tx.executeSql("INSERT INTO robot (sn) VALUES (?)", ["SN1"])
            })
        } catch (e) {
            refused = true
        }
        verify(refused, "a failed commit throws")
        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
        compare(query("SELECT sn FROM robot"), [])
        verify(storeRobot("SN2"))
        compare(query("SELECT sn FROM robot"), [{ sn: "SN2" }])
    }

    // An old table that cannot be carried over stops every migration of that start.
    function test_failedMigrationChangesNoTable() {
        run([["CREATE TABLE map (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, mapName TEXT NOT NULL)"],
             ["CREATE TABLE timer_settings (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, uuid TEXT)"],
             ["INSERT INTO timer_settings (uuid) VALUES ('T1')"]])
        LocalDatabase.createTables(db, "en", "mode_loop_normal", movraApp.createUuid())

        var refused = false
        try {
            LocalDatabase.migrateColumns(db)
        } catch (e) {
            refused = true
        }
        verify(refused)
        compare(columns("map"), ["id", "mapName"])
        compare(query("SELECT * FROM timer_settings"), [{ id: 1, uuid: "T1" }])
        compare(tableNames().indexOf("timer_settingsOld"), -1)
    }

    function test_eachLanguageKeepsItsTable() {
        startUp("en")
        startUp("zh_CN")

        var emotions = tableNames().filter(function(name) { return name.indexOf("local_emotions_") === 0 })
        compare(emotions, ["local_emotions_en", "local_emotions_zh_CN"])
    }

    function test_defaultGreetingsKeepFirstLanguage() {
        startUp("en")
        LocalDatabase.insertDefaultRows(db, "Hallo, $name$.")
        compare(query("SELECT DISTINCT tts FROM greet_list"), [{ tts: greeting }])
    }

    function test_hostileLanguageIsRefused_data() {
        return [
            { tag: "statement", language: "en\"; DROP TABLE robot; --" },
            { tag: "quote", language: "en\"" },
            { tag: "unknown code", language: "de_DE" },
            { tag: "letter case", language: "ZH_CN" },
            { tag: "empty", language: "" }
        ]
    }

    function test_hostileLanguageIsRefused(data) {
        var refused = false
        try {
            startUp(data.language)
        } catch (e) {
            refused = true
        }
        verify(refused)
        compare(tableNames(), [])

        refused = false
        try {
            LocalDatabase.emotionsTable(data.language)
        } catch (e) {
            refused = true
        }
        verify(refused)
    }

    function test_quoteIdentifier_data() {
        return [
            { tag: "plain", name: "local_emotions_en", quoted: "\"local_emotions_en\"" },
            { tag: "double quotes", name: "map_\"x\"_robots", quoted: "\"map_\"\"x\"\"_robots\"" },
            { tag: "statement", name: "a\"; DROP TABLE robot; --", quoted: "\"a\"\"; DROP TABLE robot; --\"" }
        ]
    }

    function test_quoteIdentifier(data) {
        compare(LocalDatabase.quoteIdentifier(data.name), data.quoted)
        run([["CREATE TABLE " + data.quoted + " (id INTEGER)"]])
        compare(tableNames(), [data.name])
    }

    // The native service finds the pages' database by its version, even when the
    // file appears only after the service was created (a first start).
    function test_nativeServiceReadsLanguageOfPagesDatabase() {
        var version = movraDBAdm.databaseVersion()
        compare(version, "1.0.6")
        db = LocalDatabase.openDatabase(LocalStorage, LocalDatabase.databaseName(version), version)
        startUp("en")
        run([["UPDATE appdata SET language = ?", ["zh_TW"]]])

        compare(movraDBAdm.getAppLanguage(), "zh_TW")
    }
}
