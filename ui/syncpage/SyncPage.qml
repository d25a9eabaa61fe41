import QtQuick 2.12
import "../common"
import "../common/LocalDatabase.js" as LocalDatabase
import "../common/movra.js" as Movra
import "SyncPage.js" as Sync
import "SyncQueue.js" as SyncQueue

// The sync page: the syncing and completed lists of sync items, worked
// through robot by robot.
ModalLayer {
    id: root
    objectName: "syncPage"

    property ListModel syncingList: ListModel {}
    property ListModel finishedList: ListModel {}
    property int sortIndicator: 0
    property bool showSyncingList: true
    property bool enableContinue: false
    property bool hasPartial: false
    property var syncedChargePosMapList: []
    // ms; tests shorten them.
    property int connectWait: 60000

    // Robots that this operator held when their items were queued: a sync
    // never lets them go. sn -> true
    property var _held: ({})
    // Connection requests of the sync that wait for their reply: sn -> id.
    property var _connecting: ({})
    // Per robot connection time-outs: sn -> Timer
    property var _connectTimers: ({})

    signal syncFinished(string key, string sn, string fileName, string fileType)
    signal startSendCommand(var model)

    function initSyncPage() {
        showSyncingList = true
        syncedChargePosMapList = []
    }

    // The picker tells which robots it queues for and how it saw them.
    function noteRobot(sn, status) {
        if (status === "locked_by_you" && !_connecting[sn])
            _held[sn] = true
    }

    // Asks the robot for a connection; the robot's own time-out runs until
    // its reply.
    function askConnection(sn) {
        _connecting[sn] = Movra.jsonRequestConnectRobot(sn)
        var timer = _connectTimers[sn]
        if (!timer) {
            timer = connectTimerComponent.createObject(root, { sn: sn })
            _connectTimers[sn] = timer
        }
        timer.interval = connectWait
        timer.restart()
    }

    function syncNextItem(sn) {
    }

    function hasFailedItem() {
        for (var i = 0; i < syncingList.count; ++i) {
            if (Sync.isFailed(syncingList.get(i).status))
                return true
        }
        return false
    }

    function hasSyncingItem() {
        for (var i = 0; i < syncingList.count; ++i) {
            if (!Sync.isFailed(syncingList.get(i).status))
                return true
        }
        return false
    }

    // Page start: finished rows become completed entries, unfinished ones
    // come back failed. A window that went before its tables were made
    // (tests take windows down quickly) loads nothing.
    function _load(db) {
        LocalDatabase.atomicTransaction(db, function (tx) {
            if (tx.executeSql("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'sync_list'")
                    .rows.length === 0)
                return
            var items = SyncQueue.rows(tx, "SELECT * FROM sync_list ORDER BY rowid")
            tx.executeSql("UPDATE sync_list SET status = ? WHERE status IN (?, ?)",
                          [Sync.status.uploadFailed, Sync.status.uploadWait, Sync.status.uploading])
            tx.executeSql("UPDATE sync_list SET status = ? WHERE status IN (?, ?)",
                          [Sync.status.syncFailed, Sync.status.syncWait, Sync.status.syncing])
            items.forEach(function (item) {
                item.key = movraApp.createUuid()
                item.rbtStatus = ""
                delete item.remoteFileName
                if (Sync.isDone(item.status)) {
                    SyncQueue.insertEntry(root, finishedList, item)
                    return
                }
                if (item.status === Sync.status.uploadWait || item.status === Sync.status.uploading)
                    item.status = Sync.status.uploadFailed
                else if (item.status === Sync.status.syncWait || item.status === Sync.status.syncing)
                    item.status = Sync.status.syncFailed
                SyncQueue.insertEntry(root, syncingList, item)
            })
        })
        enableContinue = hasFailedItem()
    }

    visible: false
    takesWheel: true
    container.width: 900
    container.height: 600
    onCloseClicked: visible = false

    // The window opens the database and then makes its tables.
    Connections {
        target: mainWindow
        function onLocalStorageChanged() {
            if (mainWindow.localStorage)
                Qt.callLater(root._load, mainWindow.localStorage)
        }
    }

    Component {
        id: connectTimerComponent
        Timer {
            property string sn
            onTriggered: root._connectTimedOut(sn)
        }
    }

    function _connectTimedOut(sn) {
        delete _connecting[sn]
    }
}
