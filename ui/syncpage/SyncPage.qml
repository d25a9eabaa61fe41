import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import QtQuick.Dialogs 1.3
import "../common"
import "../common/LocalDatabase.js" as LocalDatabase
import "../common/movra.js" as Movra
import "../common/Widgets.js" as Widgets
import "SyncPage.js" as Func
import "SyncQueue.js" as SyncQueue

// The sync page: the syncing and completed lists of sync items, worked
// through robot by robot (SyncWork), with "Continue", the file dialog of
// "Sync Files", and the items' "Sync to other robots " and "Delete".
ModalLayer {
    id: root
    objectName: "syncPage"

    property ListModel syncingList: ListModel {}
    property ListModel finishedList: ListModel {}
    property int sortIndicator: 0
    property bool showSyncingList: true
    property bool enableContinue: false
    property bool hasPartial: false
    // The rows of an earlier run could not be read yet (the store was locked).
    property bool _loadPending: false
    property var syncedChargePosMapList: []
    // Those of them whose docks the service confirmed.
    property var storedChargePosMapList: []
    // The adverts of the timer item whose package is being written.
    property ListModel timerAdList: ListModel {}
    // The picker that "Sync Files" and "Sync to other robots " open.
    property var picker: rbtsBox
    readonly property alias work: work

    // Waits in ms, as the product has them; tests shorten them.
    property int connectWait: 60000
    property int connectReplyWait: 10000
    property int commandWait: 60000
    property int chargeWait: 10000
    // A robot answers a disconnection as it answers a connection: as long
    // as a connection reply is awaited after an upload.
    property int disconnectReplyWait: 10000
    // The finished file that "Sync to other robots " asked cloud storage about last.
    property var _expiryCheck: null

    signal syncFinished(string key, string sn, string fileName, string fileType)
    signal startSendCommand(var model)

    function _tr(text) {
        return text + movraTranslator.emptyString
    }

    // Opening the page; the maps whose docks were stored count while it stays open.
    function initSyncPage() {
        showSyncingList = true
        if (!visible) {
            syncedChargePosMapList = []
            storedChargePosMapList = []
        }
    }

    function showSyncPage() {
        if (_loadPending)
            _load(mainWindow.localStorage)
        initSyncPage()
        visible = true
    }

    function syncNextItem(sn) {
        work.syncNextItem(sn)
    }

    function noteRobot(sn, status) {
        work.robots.noteRobot(sn, status)
    }

    function askConnection(sn) {
        work.robots.askConnection(sn)
    }

    // Before the picker or the page write rows themselves.
    function flushRows() {
        work.flushRows()
    }

    // Queues items (queue(ctx), see SyncQueue.js) in one transaction, after
    // the row changes still waiting. The queuing changes both lists as it
    // goes: a refused store puts them back as they were and says so; robots
    // are asked for a connection only once the items are stored. Returns
    // whether they were.
    function queueStored(queue) {
        var lists = [syncingList, finishedList]
        var kept = lists.map(function (list) {
            return SyncQueue.entries(list).map(function (entry) { return JSON.parse(JSON.stringify(entry)) })
        })
        var sort = sortIndicator
        var asked = []
        var stored = Movra.store(function () {
            work.flushRows()
            LocalDatabase.atomicTransaction(localStorage, function (tx) {
                queue({ tx: tx, page: root, newKey: movraApp.createUuid,
                        connect: function (sn) { asked.push(sn) },
                        follow: function (key, cloudKey) { return root.followUpload(key, cloudKey) } })
            })
        })
        if (!stored) {
            lists.forEach(function (list, n) {
                list.clear()
                kept[n].forEach(function (entry) { list.append(entry) })
            })
            sortIndicator = sort
            return false
        }
        asked.forEach(askConnection)
        return true
    }

    function followUpload(key, cloudKey) {
        return work.followUpload(key, cloudKey)
    }

    function removeTempJsonFile(type, key) {
        work.removeTempJsonFile(type, key)
    }

    // Every item calls this when its status changed.
    function onSyncResult(sn, status) {
        enableContinue = hasFailedItem()
        if (sn && Func.robotAtRest(work._snapshot(), sn))
            work.robots._release(sn)
    }

    function hasFailedItem() {
        return work._snapshot().some(function (item) { return Func.isFailed(item.status) })
    }

    function hasSyncingItem() {
        return work._snapshot().some(function (item) { return !Func.isFailed(item.status) })
    }

    function showWarning(title, text) {
        notice.summaryText = ""
        notice.summaryNumText = ""
        notice.detailText = ""
        notice.msgTitle = title
        notice.msgContent = text
        notice.visible = true
    }

    // "Resume" of one item.
    function resumeItem(key) {
        var item = syncingList.get(SyncQueue.indexOfKey(syncingList, key))
        var sn = item.rbtSN
        if (work.resume(key))
            syncNextItem(sn)
    }

    // "Continue": every failed item of an available robot is resumed, then
    // each such robot is started once.
    function continueAll() {
        var failed = []
        for (var i = 0; i < syncingList.count; ++i) {
            if (Func.isFailed(syncingList.get(i).status))
                failed.push({ key: syncingList.get(i).key, sn: syncingList.get(i).rbtSN })
        }
        var robots = []
        failed.forEach(function (item) {
            if (work.resume(item.key) && robots.indexOf(item.sn) < 0)
                robots.push(item.sn)
        })
        robots.forEach(syncNextItem)
    }

    // --- Closing ---------------------------------------------------------------

    function onCloseSyncPage() {
        if (ctrlCtrlLoader.source.toString() !== "") {
            visible = false
            return
        }
        if (hasSyncingItem()) {
            closeConfirm.warnTitle = _tr(qsTr("Sync Files"))
            closeConfirm.warnContent = _tr(qsTr("Process interrupted, are you sure you want to quit?"))
            closeConfirm.visible = true
            return
        }
        closeSyncPage()
    }

    function closeSyncPage() {
        visible = false
        var asked = []
        var items = work._snapshot()
        items.forEach(function (item) {
            if ((item.status === Func.status.syncing || item.status === Func.status.syncWait
                 || item.status === Func.status.uploading) && asked.indexOf(item.rbtSN) < 0) {
                asked.push(item.rbtSN)
                work.robots.letGo(item.rbtSN)
            }
        })
        items.forEach(function (item) {
            transferFile.setSyncStatus(item.rbtSN, false, item.key)
            var i = SyncQueue.indexOfKey(syncingList, item.key)
            syncingList.setProperty(i, "rbtStatus", "")
            removeTempJsonFile(item.fileType, item.key)
            if (item.fileType === Func.type.talk) {
                syncingList.remove(i)
                work.forget(item.key)
            }
        })
        // Refused, the rows stay and the next start shows them failed.
        Movra.store(function () {
            work.flushRows()
            LocalDatabase.atomicTransaction(localStorage, function (tx) {
                tx.executeSql("DELETE FROM sync_list WHERE file_type = ? AND status != ?",
                              [Func.type.talk, Func.status.ok])
            })
        })
        enableContinue = hasFailedItem()
    }

    // --- Items' menu ---------------------------------------------------------------

    // An entry of either list: its rows and the entry itself go; a syncing
    // entry takes its package files along, and its robot goes on without it.
    function deleteItem(key, finished) {
        var list = finished ? finishedList : syncingList
        var i = SyncQueue.indexOfKey(list, key)
        if (i < 0)
            return
        var item = list.get(i)
        var sn = item.rbtSN
        if (!Movra.store(function () {
            work.flushRows()
            LocalDatabase.atomicTransaction(localStorage, function (tx) { SyncQueue.deleteRow(tx, item) })
        }))
            return
        if (!finished) {
            removeTempJsonFile(item.fileType, key)
            work.forget(key)
        }
        list.remove(i)
        if (finished) {
            enableContinue = hasFailedItem()
            return
        }
        onSyncResult(sn, "")
        syncNextItem(sn)
    }

    function _mapRecord(row) {
        return { mapIsNew: false, mapIsUse: false, mapName: row.mapName, mapSize: movraApp.fileSize(row.original),
                 mapOriginal: row.original, mapOriginalUrl: row.original_url, mapBmp: row.bmp,
                 mapBmpUrl: row.bmp_url, mapResolution: row.resolution, mapBmpW: row.bmp_w, mapBmpH: row.bmp_h,
                 mapBmpX: row.bmp_x, mapBmpY: row.bmp_y, mapBeautify: row.beautify, mapBeautifyW: row.beautify_w,
                 mapBeautifyH: row.beautify_h, mapBeautifyUrl: row.beautify_url, mapJson: row.json,
                 mapJsonURL: row.json_url, status: row.status }
    }

    function _showPicker(mode) {
        picker.syncType = mode
        picker.visible = true
    }

    // "Sync to other robots ": the picker, filled with the item's content.
    function syncToOtherRobots(key, finished) {
        var list = finished ? finishedList : syncingList
        var item = list.get(SyncQueue.indexOfKey(list, key))
        switch (item.fileType) {
        case Func.type.map:
            var row = SyncQueue.mapRow(localStorage, item.fileName)
            if (!row)
                return
            picker.maps.clear()
            picker.maps.append(_mapRecord(row))
            _showPicker(movraConstant.sync_type_map)
            return
        case Func.type.user:
            picker.users.clear()
            picker.users.append(Func.parseObject(item.fileUrl))
            _showPicker(movraConstant.sync_type_user)
            return
        case Func.type.greets:
            _showPicker(movraConstant.sync_type_greet)
            return
        case Func.type.timer:
            _showPicker(movraConstant.sync_type_timer)
            return
        case Func.type.talk:
            _showPicker(movraConstant.sync_type_talk)
            return
        case Func.type.advertise:
            picker.ads.clear()
            var ad = Movra.getAdModelByName(item.fileName)
            if (ad)
                picker.ads.append(ad)
            _showPicker(movraConstant.sync_type_ad)
            return
        }
        _syncFileToOthers(item, finished)
    }

    // A finished file goes again only while cloud storage still holds it;
    // storage is asked off the GUI thread, and the picker opens (or the file
    // is reported expired) when it has answered or its deadline has passed.
    // The picker gets the item's cloud key too: a file that central control
    // pushed is known by its bare name only.
    function _syncFileToOthers(item, finished) {
        if (!finished) {
            _offerFile(item.fileUrl, work._cloudKey(item))
            return
        }
        var rows = []
        Movra.store(function () {
            work.flushRows()
            LocalDatabase.atomicTransaction(localStorage, function (tx) {
                rows = SyncQueue.rows(tx, "SELECT * FROM sync_list WHERE file_name = ? AND file_type = ?",
                                      [item.fileName, item.fileType])
            })
        })
        if (rows.length === 0)
            return
        _expiryCheck = { id: transferFile.checkUploaded([rows[0].remoteFileName]), fileName: item.fileName,
                         fileUrl: rows[0].fileUrl, cloudKey: rows[0].remoteFileName }
    }

    Connections {
        target: transferFile
        function onUploadedChecked(requestId, presentKeys) {
            var check = root._expiryCheck
            if (!check || check.id !== requestId)
                return
            root._expiryCheck = null
            if (presentKeys.indexOf(check.cloudKey) >= 0) {
                root._offerFile(check.fileUrl, check.cloudKey)
                return
            }
            mainWindow._showMessage(movraMsgBox, root._tr(qsTr("Sync files")),
                                    root._tr(qsTr("%1 has expired. Please re-sync.")).arg(check.fileName))
        }
    }

    function _offerFile(fileUrl, cloudKey) {
        picker.fileKeys[fileUrl] = cloudKey
        picker.fileUrls = picker.fileUrls.concat([fileUrl])
        picker.visible = true
    }

    // --- Files chosen with "Sync Files" ------------------------------------------------

    // urls: the chosen files, as the dialog gives them (percent-encoded file
    // URLs) or as paths. Returns whether they went to the picker.
    function acceptFiles(chosen) {
        // Names are checked as the user sees them, not percent-encoded.
        var urls = chosen.map(function (url) { return movraApp.canonicalFilePath(url) })
        var added = []
        for (var i = 0; i < urls.length; ++i) {
            var refused = Movra.containsSpecialCharactor(movraApp.completeBaseFileName(urls[i]))
            if (refused) {
                picker.fileUrls = picker.fileUrls.filter(function (url) { return added.indexOf(url) < 0 })
                showWarning(_tr(qsTr("Sync Files")), _tr(qsTr("Character %1 is not allowed.")).arg(refused))
                return false
            }
            added.push(urls[i])
            picker.fileUrls = picker.fileUrls.concat([urls[i]])
        }
        for (var r = 0; r < gRbts.count; ++r) {
            if (Widgets.isAvailable(gRbts.get(r).status)) {
                picker.visible = true
                return true
            }
        }
        showWarning(_tr(qsTr("Sync Files")), _tr(qsTr("No robot to sync to ")))
        return false
    }

    // --- Page start ---------------------------------------------------------------------

    // Finished rows become completed entries; unfinished ones come back
    // failed, with new keys. A window that went before its tables were made
    // (tests take windows down quickly) loads nothing. A store another
    // program holds is read again when the page is next shown.
    function _load(db) {
        _loadPending = !LocalDatabase.tryStore(function () { root._loadRows(db) }, function () {
            // The page is not shown while it loads: the root window tells.
            mainWindow._showMessage(movraMsgBox, _tr(qsTr("Sync List")), _tr(qsTr("Unable to read the data")))
        })
        enableContinue = hasFailedItem()
    }

    function _loadRows(db) {
        LocalDatabase.atomicTransaction(db, function (tx) {
            if (tx.executeSql("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'sync_list'")
                    .rows.length === 0)
                return
            var items = SyncQueue.rows(tx, "SELECT * FROM sync_list ORDER BY rowid")
            tx.executeSql("UPDATE sync_list SET status = ? WHERE status IN (?, ?)",
                          [Func.status.uploadFailed, Func.status.uploadWait, Func.status.uploading])
            tx.executeSql("UPDATE sync_list SET status = ? WHERE status IN (?, ?)",
                          [Func.status.syncFailed, Func.status.syncWait, Func.status.syncing])
            items.forEach(function (item) {
                item.key = movraApp.createUuid()
                item.rbtStatus = ""
                delete item.remoteFileName
                if (Func.isDone(item.status)) {
                    SyncQueue.insertEntry(root, finishedList, item)
                    return
                }
                if (item.status === Func.status.uploadWait || item.status === Func.status.uploading)
                    item.status = Func.status.uploadFailed
                else if (item.status === Func.status.syncWait || item.status === Func.status.syncing)
                    item.status = Func.status.syncFailed
                SyncQueue.insertEntry(root, syncingList, item)
            })
        })
    }

    // The window opens the database and then makes its tables.
    Connections {
        target: mainWindow
        function onLocalStorageChanged() {
            if (mainWindow.localStorage)
                Qt.callLater(root._load, mainWindow.localStorage)
        }
    }

    SyncWork {
        id: work
        page: root
    }

    // --- The dialog ------------------------------------------------------------------------

    visible: false
    takesWheel: true
    title: _tr(qsTr("Sync List"))
    container.width: Math.min(1000, width - 80)
    container.height: Math.min(640, height - 80)
    onCloseClicked: onCloseSyncPage()
    onVisibleChanged: {
        if (visible)
            dragArea.recentre()
    }
    onShowSyncingListChanged: {
        if (!showSyncingList)
            hasPartial = false
    }

    DialogDragArea {
        id: dragArea
        parent: root.container
        dialog: root.container
        x: 50
        width: parent.width - 100
        height: 44
    }

    MsgBox { id: notice; objectName: "syncNotice" }

    WarnBox {
        id: closeConfirm
        objectName: "syncCloseConfirm"
        onOk: root.closeSyncPage()
    }

    FileDialog {
        id: fileDialog
        property url _lastFolder
        title: root._tr(qsTr("Please select the files to sync"))
        folder: _lastFolder.toString() !== "" ? _lastFolder : shortcuts.desktop
        selectMultiple: true
        nameFilters: ["files(*.mp3 *.mp4 *.avi *.wmv *.mov *.jpg *.png *.bmp *.jpeg)"]
        onAccepted: {
            var urls = []
            for (var i = 0; i < fileUrls.length; ++i)
                urls.push(fileUrls[i].toString())
            if (urls.length > 0)
                _lastFolder = movraApp.localUrlFilePath(movraApp.path(movraApp.canonicalFilePath(urls[0])))
            root.acceptFiles(urls)
        }
    }

    TextMetrics { id: syncAgainText; font.pixelSize: 14; text: root._tr(qsTr("Sync to other robots ")) }
    TextMetrics { id: deleteText; font.pixelSize: 14; text: root._tr(qsTr("Delete")) }

    QQC2.Menu {
        id: itemMenu
        objectName: "syncItemMenu"
        property string key
        property bool finished
        property bool canSyncAgain: true

        // As wide as its longest entry.
        width: Math.max(syncAgainText.width, deleteText.width) + 48

        QQC2.MenuItem {
            visible: itemMenu.canSyncAgain
            height: visible ? implicitHeight : 0
            font.pixelSize: 14
            text: syncAgainText.text
            onTriggered: root.syncToOtherRobots(itemMenu.key, itemMenu.finished)
        }
        QQC2.MenuItem {
            font.pixelSize: 14
            text: deleteText.text
            onTriggered: root.deleteItem(itemMenu.key, itemMenu.finished)
        }
    }

    function openMenu(key, finished, fileType) {
        itemMenu.key = key
        itemMenu.finished = finished
        itemMenu.canSyncAgain = !(finished && fileType === Func.type.talk)
        itemMenu.popup()
    }

    bodyComponent: Component {
        Item {
            Row {
                id: tabs
                x: 24
                height: 44
                spacing: 28

                Repeater {
                    model: [
                        { name: "syncingTab", syncing: true },
                        { name: "completedTab", syncing: false }
                    ]
                    delegate: Item {
                        objectName: modelData.name
                        readonly property bool chosen: root.showSyncingList === modelData.syncing
                        width: tabText.implicitWidth + (partialMark.visible ? 14 : 0)
                        height: tabs.height

                        Rectangle {
                            id: partialMark
                            objectName: modelData.syncing ? "" : "partialMark"
                            visible: !modelData.syncing && root.hasPartial
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8
                            height: 8
                            radius: 4
                            color: "#f2994a"
                        }
                        Text {
                            id: tabText
                            x: partialMark.visible ? 14 : 0
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            font.pixelSize: 15
                            font.bold: parent.chosen
                            color: parent.chosen ? "#2f80ed" : "#3b4a5c"
                            text: (modelData.syncing ? root._tr(qsTr("Syncing")) : root._tr(qsTr("Completed")))
                                  + " (" + (modelData.syncing ? root.syncingList.count : root.finishedList.count) + ")"
                        }
                        Rectangle {
                            visible: parent.chosen
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 2
                            color: "#2f80ed"
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.showSyncingList = modelData.syncing
                        }
                    }
                }
            }

            Row {
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: tabs.verticalCenter
                spacing: 12

                BoxButton {
                    objectName: "continueButton"
                    width: Math.max(100, implicitWidth)
                    opacity: root.enableContinue ? 1.0 : 0.5
                    text: root._tr(qsTr("Continue"))
                    onClicked: root.continueAll()
                }
                BoxButton {
                    objectName: "syncFilesButton"
                    primary: false
                    text: root._tr(qsTr("Sync Files"))
                    onClicked: fileDialog.open()
                }
            }

            Rectangle {
                id: heads
                anchors.top: tabs.bottom
                anchors.topMargin: 8
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                height: 36
                color: "#f5f6fa"

                SyncColumns {
                    anchors.fill: parent
                    first: root._tr(qsTr("File Name"))
                    second: root._tr(qsTr("Robot Name"))
                    third: root._tr(qsTr("Size"))
                    fourth: root.showSyncingList ? root._tr(qsTr("Progress")) : root._tr(qsTr("Time"))
                }
            }

            ListView {
                id: syncingView
                objectName: "syncingView"
                visible: root.showSyncingList
                anchors.top: heads.bottom
                anchors.bottom: parent.bottom
                anchors.left: heads.left
                anchors.right: heads.right
                anchors.bottomMargin: 16
                clip: true
                model: root.syncingList
                boundsBehavior: Flickable.StopAtBounds
                QQC2.ScrollBar.vertical: ScrollBar {}
                delegate: SyncingItem { page: root; width: ListView.view.width }
            }

            ListView {
                id: finishedView
                objectName: "finishedView"
                visible: !root.showSyncingList
                anchors.fill: syncingView
                clip: true
                model: root.finishedList
                boundsBehavior: Flickable.StopAtBounds
                QQC2.ScrollBar.vertical: ScrollBar {}
                delegate: FinishItem { page: root; width: ListView.view.width }
            }

            Text {
                objectName: "emptyNote"
                anchors.centerIn: syncingView
                visible: (root.showSyncingList ? root.syncingList.count : root.finishedList.count) === 0
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: "#aab4c0"
                text: root.showSyncingList ? root._tr(qsTr("No file in syncing ")) : root._tr(qsTr("No Synced File "))
            }
        }
    }
}
