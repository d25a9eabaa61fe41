import QtQuick 2.12
import "../main"
import "qrc:/ui/syncpage/SyncPage.js" as Func

// The real root window logged in to the loopback hub, its sync page with
// short waits, the picker, and helpers that make content, queue it and read
// the lists and rows back. The test declares the robots and the servers.
MainWindowHarness {
    id: fixture

    readonly property string company: "MovraSyncCo"
    property var page: window ? window.syncPage : null
    property var picker: window ? window.rbtsBox : null
    property string folder

    // robots: [{sn, name}] bound here; restBase: the REST service's base.
    function startSync(robots, restBase, statements) {
        storedDatabase(company, robots)
        if (statements)
            run(statements)
        var win = start({})
        // Waits for answers that come are long, so that on a loaded machine only
        // a missing answer ends them; a test of a time-out shortens the one it
        // waits for (shortenWaits) before the step that starts it.
        win.syncPage.connectWait = 30000
        win.syncPage.connectReplyWait = 30000
        win.syncPage.commandWait = 30000
        win.syncPage.chargeWait = 30000
        win.syncPage.disconnectReplyWait = 30000
        if (restBase)
            win.yoxHostRoot = restBase
        folder = movraApp.filePath(movraPathAdm.getDirTempData(), movraApp.createUuid())
        movraApp.createDir(movraPathAdm.getDirTempData(), movraApp.fileName(folder))
        return win
    }

    // names: of the sync page's waits ("connectWait", "commandWait"...); each
    // applies to the waits that start after this.
    function shortenWaits(names) {
        names.forEach(function (name) { window.syncPage[name] = name === "chargeWait" ? 400 : 1500 })
    }

    function robotStatus(sn) {
        return window.getRobotStatus(sn)
    }

    // A file of this text in the fixture's folder (a sub-folder keeps names apart).
    function file(name, text, subFolder) {
        var dir = folder
        if (subFolder) {
            movraApp.createDir(folder, subFolder)
            dir = movraApp.filePath(folder, subFolder)
        }
        var path = movraApp.filePath(dir, name)
        movraApp.writeFile(path, text)
        return path
    }

    function bytes(count, seed) {
        var text = ""
        while (text.length < count)
            text += String.fromCharCode(97 + (text.length * 7 + seed) % 26)
        return text
    }

    // Shows the picker in a mode and queues for these robots.
    function queue(mode, sns) {
        picker.syncType = mode
        picker.visible = true
        for (var i = 0; i < picker.robots.count; ++i) {
            if (sns.indexOf(picker.robots.get(i).rbtSN) >= 0)
                picker.toggleRow(i)
        }
        picker.queue()
    }

    function queueFiles(paths, sns) {
        picker.fileUrls = paths
        queue(0, sns)
    }

    function entries(list) {
        var result = []
        for (var i = 0; i < list.count; ++i)
            result.push(list.get(i))
        return result
    }

    function syncing(sn, type) {
        return entries(page.syncingList).filter(function (e) { return e.rbtSN === sn && e.fileType === type })[0]
    }

    function finished(sn, type) {
        return entries(page.finishedList).filter(function (e) { return e.rbtSN === sn && e.fileType === type })[0]
    }

    function rows(where, params) {
        return query("SELECT * FROM sync_list" + (where ? " WHERE " + where : ""), params)
    }

    function statusOf(sn, type) {
        var item = syncing(sn, type) || finished(sn, type)
        return item ? item.status : ""
    }

    // Whether the page still follows an upload job of its items.
    function uploading() {
        return Object.keys(page.work._uploads).length > 0
    }

    // The text that a syncing row shows in its progress cell.
    function progressText(key) {
        var shown = page.work.shown[key]
        return shown ? shown.text : "0%"
    }
}
