import QtQuick 2.12
import QtTest 1.2
import QtQuick.LocalStorage 2.0
import "qrc:/ui/common/LocalDatabase.js" as LocalDatabase
import "qrc:/ui/common/MainWindow.js" as MainWindow

TestCase {
    name: "MainWindowLibrary"

    property var db
    property ListModel model: ListModel {}

    function run(statements) {
        db.transaction(function (tx) {
            for (var i = 0; i < statements.length; ++i)
                tx.executeSql(statements[i][0], statements[i][1] || [])
        })
    }

    function query(sql) {
        var rows = []
        db.readTransaction(function (tx) {
            var rs = tx.executeSql(sql)
            for (var i = 0; i < rs.rows.length; ++i) {
                var row = {}
                for (var key in rs.rows.item(i))
                    row[key] = rs.rows.item(i)[key]
                rows.push(row)
            }
        })
        return rows
    }

    // A database of its own per test, created as the window creates its own.
    function init() {
        db = LocalDatabase.openDatabase(LocalStorage, "scratch_" + movraApp.createUuid(), "test")
        LocalDatabase.createTables(db, "en", "mode_loop_normal", movraApp.createUuid())
    }

    function fakeApp(defaultUrl) {
        return { installationValue: function (key) { return key === "rest/defaultBaseUrl" ? defaultUrl : "" } }
    }

    function test_restBaseUrl_data() {
        return [
            { tag: "configured", config: "{\"ServiceUrl\": \"http://127.0.0.1:8080/api\"}",
              url: "http://127.0.0.1:8080/api" },
            { tag: "empty", config: "{\"ServiceUrl\": \"\"}", url: "http://127.0.0.1:9/default" },
            { tag: "missing", config: "{\"HotLine\": \"1\"}", url: "http://127.0.0.1:9/default" },
            { tag: "not a text", config: "{\"ServiceUrl\": 5}", url: "http://127.0.0.1:9/default" },
            { tag: "broken configuration", config: "{ServiceUrl", url: "http://127.0.0.1:9/default" }
        ]
    }

    function test_restBaseUrl(data) {
        compare(MainWindow.restBaseUrl(fakeApp("http://127.0.0.1:9/default"), data.config), data.url)
    }

    function test_calculateIndex_data() {
        var hour = 3600
        var timers = [{ startTime: 8 * hour, endTime: 9 * hour }, { startTime: 10 * hour, endTime: 11 * hour }]
        return [
            { tag: "empty list", list: [], start: 8, end: 9, index: 0 },
            { tag: "in the gap", list: timers, start: 9, end: 10, index: 1 },
            { tag: "after the last", list: timers, start: 11, end: 12, index: 2 },
            { tag: "before the first", list: timers, start: 7, end: 8, index: 0 },
            { tag: "overlapping, no gap", list: timers, start: 8.5, end: 10.5, index: 2 }
        ]
    }

    function test_calculateIndex(data) {
        compare(MainWindow.calculateIndex(data.start * 3600, data.end * 3600, data.list), data.index)
        MainWindow.fillModel(model, data.list)
        compare(MainWindow.calculateIndex(data.start * 3600, data.end * 3600, model), data.index)
    }

    function test_loadRobotsStartsEveryRobotOffline() {
        run([["INSERT INTO robot (sn, name) VALUES (?, ?)", ["SN-B", "Hall"]],
             ["INSERT INTO robot (sn) VALUES (?)", ["SN-A"]]])
        compare(MainWindow.loadRobots(db), [
            { sn: "SN-B", name: "Hall", status: "offline", agoraRtcUUid: 0, sortIndicator: 4 },
            { sn: "SN-A", name: "", status: "offline", agoraRtcUUid: 0, sortIndicator: 4 }
        ])
    }

    function test_loadGreetingsSortsByIdAndScheme() {
        var insert = "INSERT INTO greet_list (greet_id, greet_type, set_scheme, scheme_idx, perform_idx, tts,"
                + " action, display_type, display_content, display_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
        run([[insert, [1, 21, 2, 2, 0, "b2", "nod", 2, "file:///p.png", 5]],
             [insert, [0, 0, 0, 1, 0, "a1", "", 0, "", 0]],
             [insert, [1, 21, 2, 1, 0, "b1-0", "", 1, "face_smile", 0]],
             [insert, [1, 21, 2, 1, 1, "b1-1", null, 0, null, null]],
             [insert, [1, 21, 2, 2, 1, "b2-1", "", 0, "", 0]]])

        var greetings = MainWindow.loadGreetings(db)
        compare(greetings.map(function (g) { return [g.id, g.greetType, g.setScheme] }), [[0, 0, 0], [1, 21, 2]])
        var schemes = greetings[1].schemeList
        compare(schemes.map(function (s) { return s.idx }), [1, 2])
        compare(schemes[0].performList, [
            { idx: 0, tts: "b1-0", display_type: 1, display_content: "face_smile", display_time: 0,
              imageValid: true, action: "" },
            { idx: 1, tts: "b1-1", display_type: 0, display_content: "", display_time: 0, imageValid: true,
              action: "" }
        ])
        compare(schemes[1].performList.map(function (p) { return p.tts }), ["b2", "b2-1"])
    }

    function test_sortByKeyIsStable() {
        var list = [{ k: 2, n: "a" }, { k: 1, n: "b" }, { k: 2, n: "c" }, { k: 1, n: "d" }, { k: 0, n: "e" }]
        compare(MainWindow.sortByKey(list, "k").map(function (e) { return e.n }), ["e", "b", "d", "a", "c"])
    }

    function test_loadAdvertsDropsItemsOfMissingAdverts() {
        var item = "INSERT INTO ad_display_list (ad_id, display_idx, display_type, tts, file_url, image_time)"
                + " VALUES (?, ?, ?, ?, ?, ?)"
        run([["INSERT INTO ad_list (ad_id, ad_name, lately_sync) VALUES (?, ?, ?)", ["100", "Spring", 1]],
             ["INSERT INTO ad_list (ad_id, ad_name, lately_sync) VALUES (?, ?, ?)", ["200", "Summer", null]],
             [item, ["200", 0, 5, "hello", "", -1]],
             [item, ["999", 0, 4, "", "file:///lost.mp3", 0]],
             [item, ["100", 0, 3, "", "file:///a.mp4", 0]]])

        compare(MainWindow.loadAdverts(db), [
            { id: "100", name: "Spring", latelySync: 1, adChecked: false, displayList: [
                  { idx: 0, type: 3, tts: "", fileUrl: "file:///a.mp4", imageTime: 0, imageValid: true }] },
            { id: "200", name: "Summer", latelySync: 0, adChecked: false, displayList: [
                  { idx: 0, type: 5, tts: "hello", fileUrl: "", imageTime: -1, imageValid: true }] }
        ])
    }

    function test_loadTimersOrdersByTimeAndCollectsPlayLists() {
        var insert = "INSERT INTO timer_settings (uuid, type, start_time, end_time, play_event, play_mode)"
                + " VALUES (?, ?, ?, ?, ?, ?)"
        run([[insert, ["T-late", 0, 36000, 39600, "file:///a.mp3", "2"]],
             [insert, ["T-charge", 4, 3600, 7200, "", null]],
             [insert, ["T-late", 0, 36000, 39600, "file:///b.mp3", "2"]],
             [insert, ["T-mid", 3, 18000, 21600, "Random", "0"]],
             [insert, ["T-odd", 2, 50000, 51000, "Spring", "x"]]])

        var timers = MainWindow.loadTimers(db)
        compare(timers.map(function (t) { return t.id }), ["T-charge", "T-mid", "T-late", "T-odd"])
        compare(timers[0], { id: "T-charge", type: 4, selected: false, startTime: 3600, endTime: 7200,
                             playMode: 1, playList: [] })
        compare(timers[1].playMode, 1)
        compare(timers[2].playMode, 2)
        compare(timers[2].playList, [{ idx: 0, name: "file:///a.mp3" }, { idx: 1, name: "file:///b.mp3" }])
        compare(timers[3].playMode, 1)
    }

    function test_storeQuitState_data() {
        return [
            { tag: "with a selected robot", sn: "SN-A", stored: "SN-A" },
            { tag: "without one", sn: "", stored: "SN-OLD" }
        ]
    }

    function test_storeQuitState(data) {
        var sync = "INSERT INTO sync_list (file_name, file_type, status) VALUES (?, ?, ?)"
        run([["UPDATE appdata SET movra_sn = ?", ["SN-OLD"]],
             [sync, ["talk-done", "Talk", "status_sync_ok"]],
             [sync, ["talk-waiting", "Talk", "status_wait"]],
             [sync, ["talk-new", "Talk", null]],
             [sync, ["map-waiting", "Map", "status_wait"]]])

        MainWindow.storeQuitState(db, "mode_loop_random", data.sn)

        compare(query("SELECT play_mode, movra_sn FROM appdata"),
                [{ play_mode: "mode_loop_random", movra_sn: data.stored }])
        compare(query("SELECT file_name FROM sync_list ORDER BY id").map(function (r) { return r.file_name }),
                ["talk-done", "map-waiting"])
    }

    function test_reloginDelayBacksOff() {
        compare([0, 1, 2, 3, 6, 20].map(function (n) { return MainWindow.reloginDelay(n, 1000, 30000) }),
                [1000, 2000, 4000, 8000, 30000, 30000])
    }

    function test_reloginAfterLogout_data() {
        return [
            { tag: "connection lost", ecode: 102, relogin: true },
            { tag: "unknown reason", ecode: 100, relogin: true },
            { tag: "own logout", ecode: 101, relogin: false },
            { tag: "taken over", ecode: 103, relogin: false }
        ]
    }

    function test_reloginAfterLogout(data) {
        compare(MainWindow.reloginAfterLogout(data.ecode), data.relogin)
    }

    function test_serverUnreachable_data() {
        return [
            { tag: "no server", ecode: 201, probed: true },
            { tag: "login refused", ecode: 202, probed: false },
            { tag: "account unusable", ecode: 1004, probed: false }
        ]
    }

    function test_serverUnreachable(data) {
        compare(MainWindow.serverUnreachable(data.ecode), data.probed)
    }

    function test_languageAndSpeakerNames() {
        compare(["CN", "TW", "US", "JP"].map(MainWindow.languageName),
                ["Simplified Chinese", "Traditional Chinese", "English", ""])
        compare(["xiaoyan", "xiaofeng", "qzvf1", "Samantha", "robot7", "constructor"].map(MainWindow.speakerName),
                ["Voice(Female)", "Voice(Male)", "Voice(Sweet)", "Samantha", "Voice(Sweet)", "Voice(Sweet)"])
    }
}
