import QtQuick 2.12
import "../common"
import "../common/LocalDatabase.js" as LocalDatabase
import "../common/movra.js" as Movra
import "../typicalsetting/TypicalSettingFunc.js" as Packages
import "SyncPage.js" as Sync
import "SyncQueue.js" as SyncQueue

// The life cycle of the sync page's items: each robot's next step, the
// uploads and commands, and every event that moves an item on (upload
// results and progress, robot replies, send errors, time-outs and the
// charge-dock step after a map); the robots' connections are SyncRobots'.
// The page's delegates only show what is decided here, so an item acts
// whether or not it is scrolled into view.
//
// Robot replies count only from the robot that the signaling layer
// authenticated, with the item's key (commands) or with the id of the sync's
// own connection request (connections).
QtObject {
    id: work

    property var page
    readonly property ListModel list: page.syncingList

    // What a row shows besides its fields: key -> {bar (0-96), text}; the
    // revision changes with every entry.
    property var shown: ({})
    property int revision: 0

    // Upload jobs and the items that wait for or follow each: upload key
    // (an item's key, or the cloud key of a media file) -> [item keys].
    property var _uploads: ({})
    // Cloud keys of media items, read once from their rows: item key -> key.
    property var _cloudKeys: ({})
    // Cloud keys of the files an item uploaded or names in its commands,
    // made off the GUI thread: item key -> {path: cloud key}.
    property var _fileKeys: ({})
    // Steps waiting for their files' cloud keys: request id -> {key, status,
    // paths, then}; item key -> request id.
    property var _keyRequests: ({})
    property var _keyWaits: ({})
    // Package media of items waiting for or doing their sync: key -> entries.
    property var _packages: ({})
    // Adverts of timer items: key -> [advert records].
    property var _timerAds: ({})
    // Package files whose removal waits for the end of their upload: key -> type.
    property var _pendingRemoval: ({})
    // Charge-dock requests: key -> {query, store} REST request ids.
    property var _charge: ({})
    // Item timers: key -> {sync, connect, charge}.
    property var _timers: ({})
    // The sync's connections to robots.
    readonly property SyncRobots robots: SyncRobots { work: work }

    readonly property var _deleteDays: 60

    function _tr(text) {
        return text + movraTranslator.emptyString
    }

    // --- Items -------------------------------------------------------------------

    // The syncing list as plain values, in list order, read once after the
    // list changed from outside and kept up to date by our own writes: a
    // list model hands out a new wrapper for every row it is asked for, and
    // hundreds of items make that the cost of every event.
    property var _mirror: null
    property var _positions: ({})
    property bool _writing: false

    function _snapshot() {
        if (!_mirror) {
            var mirror = []
            var positions = {}
            for (var i = 0; i < list.count; ++i) {
                var entry = list.get(i)
                mirror.push({ key: entry.key, fileName: entry.fileName, fileType: entry.fileType,
                              fileUrl: entry.fileUrl, rbtSN: entry.rbtSN, rbtName: entry.rbtName,
                              rbtStatus: entry.rbtStatus, fileSize: entry.fileSize, syncTime: entry.syncTime,
                              status: entry.status })
                positions[entry.key] = i
            }
            _mirror = mirror
            _positions = positions
        }
        return _mirror
    }

    function _index(key) {
        _snapshot()
        var i = _positions[key]
        return i === undefined ? -1 : i
    }

    function _item(key) {
        var i = _index(key)
        return i < 0 ? null : _mirror[i]
    }

    property Connections _listChanges: Connections {
        target: work.list
        function onRowsInserted() { work._mirror = null }
        function onRowsRemoved() {
            if (!work._writing)
                work._mirror = null
        }
        function onRowsMoved() { work._mirror = null }
        function onModelReset() { work._mirror = null }
        function onDataChanged() {
            if (!work._writing)
                work._mirror = null
        }
    }

    function _keysOf(sn) {
        return _snapshot().filter(function (item) { return item.rbtSN === sn })
                          .map(function (item) { return item.key })
    }

    // Row changes are written together, once per event-loop turn: each
    // transaction waits for the disk. Whoever writes rows itself (the picker,
    // the page) calls flushRows() first, so the changes keep their order.
    property var _rowWrites: []

    function _db(write) {
        _rowWrites.push(write)
        Qt.callLater(_flushLater)
    }

    // From the event loop no one catches: a refused store is told, and its
    // changes wait for the next flush.
    function _flushLater() {
        Movra.store(flushRows)
    }

    // Throws when the store refuses the changes, which then stay queued, in order.
    function flushRows() {
        if (_rowWrites.length === 0)
            return
        var writes = _rowWrites
        _rowWrites = []
        try {
            LocalDatabase.atomicTransaction(localStorage, function (tx) {
                writes.forEach(function (write) { write(tx) })
            })
        } catch (e) {
            _rowWrites = writes.concat(_rowWrites)
            throw e
        }
    }

    function _show(key, bar, text) {
        shown[key] = { bar: bar, text: text }
        ++revision
    }

    function _set(key, role, value) {
        var i = _index(key)
        if (i < 0)
            return
        _writing = true
        list.setProperty(i, role, value)
        _writing = false
        _mirror[i][role] = value
        if (role === "key") {
            delete _positions[key]
            _positions[value] = i
        }
    }

    // The one way an item's status changes: list, row, what the row shows,
    // then the page's look at the robot.
    function setStatus(key, status) {
        var item = _item(key)
        if (!item)
            return
        var sn = item.rbtSN
        _set(key, "status", status)
        _db(function (tx) { SyncQueue.setRowStatus(tx, item, status) })
        if (status === Sync.status.syncWait) {
            _show(key, 0, "0%")
            if (Sync.isPackage(item.fileType))
                _packages[key] = _packageMedia(item)
        } else if (Sync.isDone(status)) {
            _show(key, 96, "100%")
        } else if (Sync.isFailed(status)) {
            _show(key, 0, _tr(qsTr("Failed")))
            removeTempJsonFile(item.fileType, key)
        } else {
            _show(key, 0, "0%")
        }
        page.onSyncResult(sn, status)
    }

    function fail(key) {
        var item = _item(key)
        if (item && _end(key))
            syncNextItem(item.rbtSN)
    }

    // Fails an item without starting its robot's next step; true when its
    // command was in flight (the robot's flag is then cleared).
    function _end(key) {
        var item = _item(key)
        var wasSyncing = item.status === Sync.status.syncing
        _stop(key, "sync")
        _stop(key, "connect")
        setStatus(key, Sync.status.syncFailed)
        if (wasSyncing)
            transferFile.setSyncStatus(item.rbtSN, false, key)
        return wasSyncing
    }

    // The item goes to the top of the completed list.
    function _complete(key) {
        var i = _index(key)
        if (i < 0)
            return
        var item = _mirror[i]
        SyncQueue.insertEntry(page, page.finishedList,
                              { key: item.key, fileName: item.fileName, fileType: item.fileType,
                                fileUrl: item.fileUrl, rbtSN: item.rbtSN, rbtName: item.rbtName, rbtStatus: "",
                                fileSize: item.fileSize, syncTime: item.syncTime, status: item.status,
                                sortIndicator: 0 })
        _writing = true
        list.remove(i)
        _writing = false
        _mirror.splice(i, 1)
        delete _positions[key]
        for (var other in _positions) {
            if (_positions[other] > i)
                --_positions[other]
        }
        forget(key)
    }

    // Drops what the work kept for an item that left the list or got a new key.
    function forget(key) {
        var timers = _timers[key]
        if (timers) {
            for (var kind in timers)
                timers[kind].destroy()
            delete _timers[key]
        }
        delete _packages[key]
        delete _timerAds[key]
        delete _charge[key]
        delete _cloudKeys[key]
        delete _fileKeys[key]
        delete _keyWaits[key]
        delete shown[key]
        ++revision
    }

    // --- Timers --------------------------------------------------------------------

    function _waitOf(kind) {
        return { sync: page.commandWait, connect: page.connectReplyWait, charge: page.chargeWait }[kind]
    }

    function _start(key, kind) {
        var timers = _timers[key] || (_timers[key] = {})
        if (!timers[kind])
            timers[kind] = itemTimer.createObject(work, { key: key, kind: kind })
        timers[kind].interval = _waitOf(kind)
        timers[kind].restart()
    }

    function _stop(key, kind) {
        var timers = _timers[key]
        if (timers && timers[kind])
            timers[kind].stop()
    }

    function _timedOut(key, kind) {
        var item = _item(key)
        if (!item)
            return
        if (kind === "sync" && item.status === Sync.status.syncing) {
            fail(key)
        } else if (kind === "connect" && item.status === Sync.status.syncWait) {
            // Items behind it that wait for their upload go on.
            fail(key)
            syncNextItem(item.rbtSN)
        } else if (kind === "charge") {
            _chargeTimedOut(key)
        }
    }

    property Component itemTimer: Component {
        Timer {
            property string key
            property string kind
            onTriggered: work._timedOut(key, kind)
        }
    }

    // --- The next step of a robot --------------------------------------------------

    function syncNextItem(sn) {
        if (!page.visible || !sn)
            return
        var step = Sync.nextStep(_snapshot(), sn, transferFile.getSyncStatus(sn))
        if (!step)
            return
        var key = _mirror[step.index].key
        // Its step already waits for its files' cloud keys.
        if (_keyWaits[key] !== undefined)
            return
        if (step.action === "upload")
            _upload(key)
        else
            _command(key)
    }

    function _cloudKey(item) {
        if (_cloudKeys[item.key] === undefined)
            _cloudKeys[item.key] = SyncQueue.remoteFileName(localStorage, item)
        return _cloudKeys[item.key]
    }

    // then(cloudKey) of a media item; a row without one has it made from its file.
    function _withCloudKey(key, then) {
        var item = _item(key)
        var cloudKey = _cloudKey(item)
        if (cloudKey) {
            then(cloudKey)
            return
        }
        _withKeys(key, [item.fileUrl], function (keys) {
            _cloudKeys[key] = keys[0]
            then(keys[0])
        })
    }

    // then(keys) with the cloud keys of paths, in their order. They are
    // digests of files of up to hundreds of MB: made off the GUI thread,
    // once per item; the step is dropped when its item has gone or moved on
    // meanwhile.
    function _withKeys(key, paths, then) {
        var known = _fileKeys[key] || {}
        if (paths.every(function (path) { return known[path] !== undefined })) {
            then(paths.map(function (path) { return known[path] }))
            return
        }
        var id = transferFile.makeFileKeys(paths)
        _keyRequests[id] = { key: key, status: _item(key).status, paths: paths, then: then }
        _keyWaits[key] = id
    }

    function onFileKeysMade(requestId, keys) {
        var request = _keyRequests[requestId]
        if (!request)
            return
        delete _keyRequests[requestId]
        if (_keyWaits[request.key] !== requestId)
            return
        delete _keyWaits[request.key]
        var item = _item(request.key)
        if (!item || item.status !== request.status || !page.visible)
            return
        var known = _fileKeys[request.key] || (_fileKeys[request.key] = {})
        request.paths.forEach(function (path, i) { known[path] = keys[i] })
        request.then(keys)
    }

    // A new item joins the running upload of its file; false when none runs.
    function followUpload(key, cloudKey) {
        if (!_uploads[cloudKey])
            return false
        _uploads[cloudKey].push(key)
        _cloudKeys[key] = cloudKey
        return true
    }

    function _startJob(key, uploadKey, remotes, locals) {
        _uploads[uploadKey] = [key]
        setStatus(key, Sync.status.uploading)
        transferFile.uploadFile(uploadKey, remotes, locals, _deleteDays)
    }

    // A store another program holds fails the item, which "Resume" tries again.
    function _upload(key) {
        var sn = _item(key).rbtSN
        LocalDatabase.tryStore(function () { work._startUpload(key) }, function () {
            fail(key)
            syncNextItem(sn)
        })
    }

    function _startUpload(key) {
        var item = _item(key)
        var sn = item.rbtSN
        if (item.fileType === Sync.type.map) {
            var row = SyncQueue.mapRow(localStorage, item.fileName)
            if (!row) {
                fail(key)
                syncNextItem(sn)
                return
            }
            var paths = [row.original, row.bmp, row.beautify, row.json]
            SyncQueue.mapMedia(localStorage, item.fileName).forEach(function (path) {
                if (paths.indexOf(path) < 0)
                    paths.push(path)
            })
            _withKeys(key, paths, function (keys) { _startJob(key, key, keys, paths) })
        } else if (Sync.isMedia(item.fileType)) {
            _withCloudKey(key, function (cloudKey) {
                // Another robot's item uploads this file already: this one follows it.
                if (_uploads[cloudKey]) {
                    _uploads[cloudKey].push(key)
                    setStatus(key, Sync.status.uploading)
                    return
                }
                _startJob(key, cloudKey, [cloudKey], [item.fileUrl])
            })
        } else {
            _uploadPackage(key)
        }
    }

    // Writes the item's package and uploads it after its media; the advert
    // package of a timer goes first.
    function _uploadPackage(key) {
        var item = _item(key)
        var media = []
        var problem = ""
        var packageFile = ""
        var files = []
        if (item.fileType === Sync.type.greets) {
            problem = Packages.createGreetJsonFile(key)
            media = Movra.parseAllGreetMediaFiles()
            packageFile = movraPathAdm.greetJsonFilePath(key)
        } else if (item.fileType === Sync.type.advertise) {
            var ad = Movra.getAdModelByName(item.fileName)
            problem = Packages.createSingleAdJsonFile(ad, key)
            Movra.parseAdMediaFiles(ad, media)
            packageFile = movraPathAdm.adJsonFilePath(key)
        } else if (item.fileType === Sync.type.timer) {
            var ads = page.timerAdList
            Packages.getTimingAdModels(ads)
            _timerAds[key] = SyncQueue.entries(ads).map(function (ad) { return ad.name })
            problem = Packages.createTimerJsonFile(key)
            if (problem === "" && ads.count > 0) {
                problem = Packages.createAdJsonFile(ads, key)
                files.push(movraPathAdm.adJsonFilePath(key))
            }
            Movra.parseTimerMediaFiles(media)
            packageFile = movraPathAdm.timerJsonFilePath(key)
        } else {
            problem = Packages.createUploadTalkJsonFile(mainWindow.emotionUploadItems,
                                                        (mainWindow.emotionUploadFiles || []).slice(), key)
            Movra.getTalkMediaFiles(media)
            packageFile = movraPathAdm.talkJsonFilePath(key)
        }
        if (problem !== "") {
            toastBox.show(movraConstant.type_error, problem)
            setStatus(key, Sync.status.uploadFailed)
            syncNextItem(item.rbtSN)
            return
        }
        files = files.concat(media.map(function (entry) { return entry.filePath }), [packageFile])
        _withKeys(key, files, function (keys) { _startJob(key, key, keys, files) })
    }

    // The package media entries of an item (progress 0 each).
    function _packageMedia(item) {
        var media = []
        if (item.fileType === Sync.type.greets)
            media = Movra.parseAllGreetMediaFiles()
        else if (item.fileType === Sync.type.advertise)
            Movra.parseAdMediaFiles(Movra.getAdModelByName(item.fileName), media)
        else if (item.fileType === Sync.type.timer)
            Movra.parseTimerMediaFiles(media)
        else
            Movra.getTalkMediaFiles(media)
        return media
    }

    // The URL a robot fetches a file of the item from; its key was made
    // before the item's commands went (see _command).
    function _downloadUrl(key, path) {
        var cloudKey = (_fileKeys[key] || {})[path]
        return cloudKey ? movraApp.getRemoteUrl(cloudKey) : ""
    }

    // The files whose URLs the item's commands name.
    function _commandFiles(key) {
        var item = _item(key)
        if (item.fileType === Sync.type.map) {
            var row = SyncQueue.mapRow(localStorage, item.fileName)
            return row ? [row.original, row.beautify, row.json] : []
        }
        var media = item.fileType === Sync.type.talk ? [] : (_packages[key] || [])
        return media.map(function (entry) { return entry.filePath }).concat(_packageFiles(item.fileType, key))
    }

    function _command(key) {
        var item = _item(key)
        if (item.fileType === Sync.type.user)
            _sendCommand(key)
        else if (Sync.isMedia(item.fileType))
            _withCloudKey(key, function () { _sendCommand(key) })
        else
            _withKeys(key, _commandFiles(key), function () { _sendCommand(key) })
    }

    function _sendCommand(key) {
        var item = _item(key)
        var sn = item.rbtSN
        transferFile.setSyncStatus(sn, true, key)
        if (item.fileType === Sync.type.user) {
            setStatus(key, Sync.status.syncing)
            transferFile.syncUser(sn, key, Movra.syncUserCommandText(key, Sync.parseObject(item.fileUrl)))
        } else if (item.fileType === Sync.type.map) {
            var row = SyncQueue.mapRow(localStorage, item.fileName)
            if (!row) {
                transferFile.setSyncStatus(sn, false, key)
                fail(key)
                syncNextItem(sn)
                return
            }
            setStatus(key, Sync.status.syncing)
            transferFile.syncMap(sn, key, Movra.syncMapCommandText(key, [_mapEntry(key, row)]), item.fileUrl)
        } else if (Sync.isMedia(item.fileType)) {
            Movra.jsonRequestTransport(sn, [{ file_type: item.fileType, file_name: item.fileName,
                                              file_url: movraApp.getRemoteUrl(_cloudKey(item)) }], key)
            setStatus(key, Sync.status.syncing)
            _sent(key)
        } else {
            setStatus(key, Sync.status.syncing)
            _announcePackage(key)
        }
    }

    // A command went out: its reply is awaited from now on (central control
    // says so too, for the items it sends itself).
    function _sent(key) {
        page.startSendCommand(_item(key))
    }

    function _number(value, otherwise) {
        return value === null || value === undefined || value === "" ? otherwise : Number(value)
    }

    function _mapEntry(key, row) {
        return { map_name: String(row.mapName), map_type: _number(row.mapType, 1),
                 modify_time: _number(row.modifyTime, 0), map_original_url: _downloadUrl(key, row.original),
                 map_modify_url: _downloadUrl(key, row.beautify), map_data_url: _downloadUrl(key, row.json),
                 resolution: Number(row.resolution),
                 rail_mode: String(movraMap.virtualRailStatus(movraMap.readMapJson(row.map_cfg))),
                 bmp_x: Number(row.bmp_x), bmp_y: Number(row.bmp_y), bmp_w: Number(row.bmp_w),
                 bmp_h: Number(row.bmp_h), display_w: Number(row.beautify_w), display_h: Number(row.beautify_h) }
    }

    // A package with media first tells the robot to fetch them; the package
    // command follows once every file arrived.
    function _announcePackage(key) {
        var item = _item(key)
        var media = item.fileType === Sync.type.talk ? [] : (_packages[key] || [])
        if (media.length === 0) {
            _sendPackage(key)
            return
        }
        Movra.jsonRequestTransport(item.rbtSN, media.map(function (entry) {
            return { file_type: Sync.mediaType(movraApp.suffix(entry.filePath)),
                     file_name: movraApp.fileName(entry.filePath), file_url: _downloadUrl(key, entry.filePath) }
        }), key)
        _sent(key)
    }

    function _sendPackage(key) {
        var item = _item(key)
        var sn = item.rbtSN
        if (item.fileType === Sync.type.greets) {
            Movra.jsonRequestSetGreets(sn, _downloadUrl(key, movraPathAdm.greetJsonFilePath(key)), key)
        } else if (item.fileType === Sync.type.advertise) {
            Movra.jsonRequestSetAd(sn, _downloadUrl(key, movraPathAdm.adJsonFilePath(key)), key)
        } else if (item.fileType === Sync.type.timer) {
            if ((_timerAds[key] || []).length > 0)
                Movra.jsonRequestSetAd(sn, _downloadUrl(key, movraPathAdm.adJsonFilePath(key)), key)
            Movra.jsonRequestSetTimer(sn, _downloadUrl(key, movraPathAdm.timerJsonFilePath(key)), key)
        } else {
            Movra.jsonRequestSetEmotions(sn, movraTranslator.language,
                                         _downloadUrl(key, movraPathAdm.talkJsonFilePath(key)), key)
        }
        _sent(key)
    }

    // --- Upload events -----------------------------------------------------------

    // Items that wait for or follow the upload of this key.
    function _followers(uploadKey) {
        return (_uploads[uploadKey] || []).filter(function (key) { return _index(key) >= 0 })
    }

    function onUpload(uploadKey, result) {
        if (result === "sync_map_start" || result === "sync_user_start"
                || result === "sync_map_failed" || result === "sync_user_failed") {
            _onCommandThread(uploadKey, result)
            return
        }
        var keys = _followers(uploadKey)
        if (result === "upload_start") {
            keys.forEach(function (key) {
                if (_item(key).status !== Sync.status.uploading)
                    setStatus(key, Sync.status.uploading)
            })
        } else if (result === "failed_open_file") {
            if (keys.length > 0) {
                page.showWarning(_tr(qsTr("Sync Files")),
                                 _tr(qsTr("Failed to open file %1")).arg(_item(keys[0]).fileName))
            }
            keys.forEach(function (key) { syncNextItem(_item(key).rbtSN) })
        } else if (result === "upload_failed" || result === "upload_finished") {
            _uploadEnded(uploadKey)
            keys.forEach(function (key) {
                if (result === "upload_failed")
                    _uploadFailed(key)
                else
                    _uploaded(key)
            })
        }
    }

    function _uploadEnded(uploadKey) {
        delete _uploads[uploadKey]
        if (_pendingRemoval[uploadKey] !== undefined) {
            _removePackage(_pendingRemoval[uploadKey], uploadKey)
            delete _pendingRemoval[uploadKey]
        }
    }

    function _uploadFailed(key) {
        var item = _item(key)
        if (!item)
            return
        if (item.status !== Sync.status.uploadFailed)
            setStatus(key, Sync.status.uploadFailed)
        syncNextItem(item.rbtSN)
    }

    // Uploaded, or resumed without an upload: the robot's connection next.
    function _uploaded(key) {
        var item = _item(key)
        if (!item)
            return
        var sn = item.rbtSN
        if (!page.visible) {
            fail(key)
            syncNextItem(sn)
            return
        }
        setStatus(key, Sync.status.syncWait)
        item = _item(key)
        if (item.rbtStatus === "fail_not_in_some_room" || item.rbtStatus === "fail_not_bound") {
            fail(key)
        } else if (item.rbtStatus !== "success") {
            _start(key, "connect")
            robots.askConnection(sn)
        }
        syncNextItem(sn)
    }

    function _onCommandThread(key, result) {
        var item = _item(key)
        if (!item)
            return
        var sn = item.rbtSN
        if (result === "sync_map_start" || result === "sync_user_start") {
            // Map commands wait their turn on their thread: the reply is
            // awaited from when the command really went out.
            if (result === "sync_map_start")
                syncNextItem(sn)
            if (item.status !== Sync.status.syncing)
                setStatus(key, Sync.status.syncing)
            _sent(key)
            return
        }
        transferFile.setSyncStatus(sn, false, key)
        syncNextItem(sn)
        if (item.status === Sync.status.syncing || item.status === Sync.status.syncWait)
            fail(key)
    }

    function onUploadProgress(uploadKey, bytes) {
        _followers(uploadKey).forEach(function (key) {
            var item = _item(key)
            var progress = Sync.uploadProgress(Number(bytes), item.fileSize)
            if (!progress)
                return
            if (item.status !== Sync.status.uploading)
                setStatus(key, Sync.status.uploading)
            _show(key, progress.bar, progress.text)
        })
    }

    // --- Robot replies -------------------------------------------------------------

    function _replying(message) {
        var item = _item(message.id)
        return item && item.rbtSN === message.sender ? item : null
    }

    function _onTransportReply(message) {
        var item = _replying(message)
        if (!item)
            return
        // The command timer runs on until the reply moves the item: robots
        // repeat reports, and one that changes nothing must not stop it.
        var key = item.key
        var result = String(message.content.result)
        var packaged = Sync.isPackage(item.fileType)
        if (result === "downloading" || result === "has_downloaded" || result === "success") {
            var progress = result === "downloading" ? parseInt(message.content.progress, 10) || 0 : 100
            if (packaged)
                onDownloadingFilePackge(key, String(message.content.file_url), progress)
            else
                onDownloadingNormalFile(key, progress)
            return
        }
        fail(key)
    }

    function _inFlight(key) {
        if (_item(key).status !== Sync.status.syncing)
            setStatus(key, Sync.status.syncing)
    }

    function onDownloadingFilePackge(key, fileUrl, progress) {
        var step = Sync.packageProgress(_packages[key] || [], movraApp.completeBaseFileName(fileUrl), progress)
        if (!step)
            return
        _inFlight(key)
        _show(key, step.percent / 100 * 96, step.percent.toFixed(2) + "%")
        if (step.complete)
            _sendPackage(key)
        else
            _start(key, "sync")
    }

    function onDownloadingNormalFile(key, progress) {
        _inFlight(key)
        _show(key, progress / 100 * 96, progress + "%")
        if (progress === 100)
            _accepted(key)
        else
            _start(key, "sync")
    }

    function _onApkReply(message) {
        var item = _replying(message)
        if (!item)
            return
        var key = item.key
        var business = String(message.content.business)
        var result = String(message.content.result)
        _stop(key, "sync")
        if (result !== "success") {
            if (business === "set_map" && result === "map_type_error") {
                toastBox.show(movraConstant.type_error,
                              _tr(qsTr("%1\nThe map format is not compatible with the robot. Please change another map"))
                              .arg(item.rbtSN))
            }
            fail(key)
            return
        }
        if (business === "set_ad" && item.fileType === Sync.type.timer)
            Packages.updateTimerAdSyncStatus(_timerAds[key] || [])
        else if (business === "set_ad")
            Packages.updateAdSyncStatus(item.fileName)
        else if (business === "set_emotions" && Array.isArray(message.content.conflict_list))
            Packages.showTalkConflicts(message.content.conflict_list)
        // A timer with adverts hears set_ad first: its command is not over
        // until set_timer answers.
        if (business !== Sync.ownBusiness(item.fileType)) {
            _start(key, "sync")
            return
        }
        transferFile.setSyncStatus(item.rbtSN, false, key)
        removeTempJsonFile(item.fileType, key)
        _accepted(key)
    }

    // The robot took the item's content.
    function _accepted(key) {
        var item = _item(key)
        var sn = item.rbtSN
        var map = item.fileType === Sync.type.map
        var time = movraApp.time()
        _set(key, "syncTime", time)
        transferFile.setSyncStatus(sn, false, key)
        var status = map ? Sync.status.partialOk : Sync.status.ok
        _db(function (tx) { SyncQueue.setRowDone(tx, item, status, time) })
        setStatus(key, status)
        page.syncFinished(key, sn, item.fileName, item.fileType)
        if (map) {
            _chargeStep(key)
            return
        }
        _complete(key)
        syncNextItem(sn)
    }

    function _onReply(message) {
        if (message.title === "response_transport")
            _onTransportReply(message)
        else if (message.title === "response_other_apk_command")
            _onApkReply(message)
        else
            robots._onDisconnectReply(message)
    }

    function onSendError(messageID) {
        var item = _item(messageID)
        if (item && (item.status === Sync.status.syncWait || item.status === Sync.status.syncing))
            fail(messageID)
    }

    // --- Charge docks after a map ----------------------------------------------------

    function _chargeStep(key) {
        var item = _item(key)
        var md5 = movraApp.baseFileName(item.fileUrl)
        _charge[key] = { query: Movra.jsonRequestGetChargeInfo(md5), store: "", md5: md5 }
        _start(key, "charge")
    }

    function _chargeTimedOut(key) {
        var item = _item(key)
        var sn = item.rbtSN
        _complete(key)
        if (page.showSyncingList)
            page.hasPartial = true
        syncNextItem(sn)
    }

    function onHttpMessage(requestId, text) {
        for (var key in _charge) {
            var step = _charge[key]
            if (step.query !== requestId && step.store !== requestId)
                continue
            var reply
            try {
                reply = JSON.parse(text)
            } catch (e) {
                return
            }
            if (!reply || reply.success !== true)
                return
            if (step.query === requestId)
                _chargeDocksKnown(key, reply.data || [])
            else
                _chargeDocksStored(key)
            return
        }
    }

    function _chargeDocksKnown(key, docks) {
        if (docks.some(function (dock) { return Number(dock.status) !== 0 }))
            return
        var item = _item(key)
        var names = page.syncedChargePosMapList
        if (names.indexOf(item.fileName) >= 0) {
            // An earlier robot's item stored this map's docks, or is storing
            // them: they are stored for this robot's map too.
            if (page.storedChargePosMapList.indexOf(item.fileName) >= 0)
                _chargeDocksStored(key)
            else
                _charge[key].storedBy = item.fileName
            return
        }
        page.syncedChargePosMapList = names.concat([item.fileName])
        var marks = Sync.parseObject(movraMap.readMapJson(item.fileUrl))
        if (Array.isArray(marks.points))
            _charge[key].store = Movra.jsonRequestUploadChargeInfo(_charge[key].md5, marks.points)
    }

    function _chargeDocksStored(key) {
        _stop(key, "charge")
        var item = _item(key)
        var sn = item.rbtSN
        var time = movraApp.time()
        _set(key, "syncTime", time)
        _db(function (tx) { SyncQueue.setRowDone(tx, item, Sync.status.ok, time) })
        setStatus(key, Sync.status.ok)
        syncNextItem(sn)
        _complete(key)
        var name = item.fileName
        if (page.storedChargePosMapList.indexOf(name) >= 0)
            return
        page.storedChargePosMapList = page.storedChargePosMapList.concat([name])
        var waiting = Object.keys(_charge).filter(function (other) { return _charge[other].storedBy === name })
        waiting.forEach(_chargeDocksStored)
    }

    // --- Package files -------------------------------------------------------------

    // The package files an item of this type writes.
    function _packageFiles(type, key) {
        return { Timer: [movraPathAdm.adJsonFilePath(key), movraPathAdm.timerJsonFilePath(key)],
                 Greets: [movraPathAdm.greetJsonFilePath(key)], Advertise: [movraPathAdm.adJsonFilePath(key)],
                 Talk: [movraPathAdm.talkJsonFilePath(key)] }[type] || []
    }

    function _removePackage(type, key) {
        _packageFiles(type, key).forEach(function (path) {
            if (movraApp.fileExist(path))
                movraApp.removeFile(path)
        })
    }

    // Package files go once their upload job has ended.
    function removeTempJsonFile(type, key) {
        if (!Sync.isPackage(type))
            return
        if (_uploads[key])
            _pendingRemoval[key] = type
        else
            _removePackage(type, key)
    }

    // --- Resuming ------------------------------------------------------------------

    // Returns whether the item was resumed; the robot's next step is the caller's.
    function resume(key) {
        var item = _item(key)
        if (!item)
            return false
        var sn = item.rbtSN
        if (!Sync.isFailed(item.status))
            return false
        var status = mainWindow.getRobotStatus(sn)
        if (status !== "unlocked" && status !== "locked_by_you") {
            page.showWarning(_tr(qsTr("Sync")), _tr(qsTr("Robot %1 is unavailable.")).arg(sn))
            return false
        }
        var fresh = movraApp.createUuid()
        forget(key)
        _set(key, "key", fresh)
        if (item.fileType === Sync.type.user) {
            _uploaded(fresh)
            return true
        }
        setStatus(fresh, Sync.status.uploadWait)
        return true
    }

    // --- Messages in ---------------------------------------------------------------

    // Uploads and robot replies come in bursts (many small jobs end at once,
    // hundreds of robots answer): they are taken in order, as much as fits a
    // few milliseconds per event-loop turn, so the window keeps drawing.
    property var _inbox: []
    readonly property int _sliceMs: 8

    function _post(handler) {
        _inbox.push(handler)
        if (!_drain.running)
            _drain.start()
    }

    function _drainInbox() {
        var until = Date.now() + _sliceMs
        while (_inbox.length > 0 && Date.now() < until)
            _inbox.shift()()
        if (_inbox.length > 0)
            _drain.start()
    }

    property Timer _drain: Timer {
        interval: 0
        onTriggered: work._drainInbox()
    }

    property MessageRoute _replies: MessageRoute {
        titles: ["response_transport", "response_other_apk_command", "response_disconnect_robot"]
        onReceived: work._post(function () { work._onReply(message) })
    }

    property Connections _commands: Connections {
        target: work.page
        function onStartSendCommand(model) {
            if (model && work._index(model.key) >= 0)
                work._start(model.key, "sync")
        }
    }

    property Connections _transfer: Connections {
        target: transferFile
        function onUpload(key, result) { work._post(function () { work.onUpload(key, result) }) }
        function onUploadProgress(key, progress) { work._post(function () { work.onUploadProgress(key, progress) }) }
        function onFileKeysMade(requestId, keys) { work._post(function () { work.onFileKeysMade(requestId, keys) }) }
    }

    property Connections _signaling: Connections {
        target: agoraSigEngine
        function onMessageSendError(messageID, ecode) { work.onSendError(messageID) }
    }

    property Connections _rest: Connections {
        target: movraApp
        function onOnReceivedHttpMessage(requestId, message) { work.onHttpMessage(requestId, message) }
    }

}
