import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.LocalStorage 2.0
import "qrc:/ui/common/LocalDatabase.js" as LocalDatabase

// Starts the real root window (qrc:/ui/main) on a database prepared by the
// test, and takes it down again. The window's waits are shortened and its
// exit is recorded instead of ending the test program.
QtObject {
    id: harness

    property Window window: null
    // How many times the window ended the application.
    property int exits: 0

    // The window's own database (name and version as the window opens it).
    function databaseName() {
        return LocalDatabase.databaseName(movraDBAdm.databaseVersion())
    }

    function database() {
        return LocalDatabase.openDatabase(LocalStorage, databaseName(), movraDBAdm.databaseVersion())
    }

    function run(statements) {
        database().transaction(function (tx) {
            for (var i = 0; i < statements.length; ++i)
                tx.executeSql(statements[i][0], statements[i][1] || [])
        })
    }

    function query(sql, params) {
        var rows = []
        database().readTransaction(function (tx) {
            var rs = tx.executeSql(sql, params || [])
            for (var i = 0; i < rs.rows.length; ++i) {
                var row = {}
                for (var key in rs.rows.item(i))
                    row[key] = rs.rows.item(i)[key]
                rows.push(row)
            }
        })
        return rows
    }

    // A database as a first start finds it: no table at all.
    function emptyDatabase() {
        var tables = query("SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'sqlite_sequence'")
        run(tables.map(function (t) { return ["DROP TABLE " + LocalDatabase.quoteIdentifier(t.name)] }))
    }

    // A database of an earlier start: the account with this company (may be
    // empty) and these robots {sn, name}. Returns the account.
    function storedDatabase(company, robots) {
        emptyDatabase()
        var state = LocalDatabase.createTables(database(), "en", "mode_loop_normal", movraApp.createUuid())
        // An empty company stays as stored: Qt binds an empty text as NULL.
        var statements = company !== "" ? [["UPDATE user SET company = ?", [company]]] : []
        run(statements.concat((robots || []).map(function (robot) {
            return ["INSERT INTO robot (sn, name) VALUES (?, ?)", [robot.sn, robot.name || null]]
        })))
        return state.user.user
    }

    // Creates the window; properties are set before its start-up runs.
    function start(properties) {
        var component = Qt.createComponent("qrc:/ui/main")
        if (component.status !== Component.Ready)
            throw new Error("MainWindowHarness: " + component.errorString())
        var initial = {
            networkCheckInterval: 50,
            poweringOffDelay: 100,
            talkTimeout: 200,
            reloginFirstDelay: 20,
            reloginLastDelay: 80,
            exitApplication: function () { ++harness.exits }
        }
        for (var key in properties)
            initial[key] = properties[key]
        exits = 0
        window = component.createObject(null, initial)
        return window
    }

    function stop() {
        if (window)
            window.destroy()
    }

    // A child of the window by object name (boxes, loaders, texts).
    function child(name) {
        return find(window.contentItem, name)
    }

    function find(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        var children = item.children || []
        for (var i = 0; i < children.length; ++i) {
            var found = find(children[i], name)
            if (found)
                return found
        }
        return null
    }
}
