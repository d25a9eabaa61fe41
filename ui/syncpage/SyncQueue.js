// Sync items and their sync_list rows: queuing content for chosen robots (the
// robot picker), replacing earlier items of the same content and robot, and
// the row statements that the sync page makes as items move on.
//
// A row has no key column: its own key is file name, file type and serial
// number, and every statement names all three.
//
// ctx: {tx (a transaction of the local database), page (syncingList,
// finishedList, sortIndicator), newKey() (a new identifier), connect(sn)
// (asks the robot for a connection and starts its time-out), follow(key,
// cloudKey) (media files only, below)}.
.pragma library
.import "SyncPage.js" as Sync

function _text(value) {
    return value === null || value === undefined ? "" : String(value)
}

// Rows, as items: the sync_list row of each item by its own key.
function rowToItem(row) {
    return { fileName: _text(row.file_name), fileType: _text(row.file_type), fileUrl: _text(row.file_url),
             rbtSN: _text(row.rbt_sn), rbtName: _text(row.rbt_name), fileSize: _text(row.file_size),
             syncTime: _text(row.sync_time), status: _text(row.status),
             remoteFileName: _text(row.remote_file_name) }
}

function insertRow(tx, item, remoteFileName, rowFileUrl) {
    tx.executeSql("INSERT INTO sync_list (file_name, remote_file_name, file_type, file_url, rbt_sn, rbt_name, "
                  + "file_size, sync_time, status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  [item.fileName, remoteFileName || "", item.fileType,
                   rowFileUrl !== undefined ? rowFileUrl : item.fileUrl, item.rbtSN, item.rbtName,
                   item.fileSize, item.syncTime, item.status])
}

function deleteRow(tx, item) {
    tx.executeSql("DELETE FROM sync_list WHERE file_name = ? AND file_type = ? AND rbt_sn = ?",
                  [item.fileName, item.fileType, item.rbtSN])
}

function setRowStatus(tx, item, status) {
    tx.executeSql("UPDATE sync_list SET status = ? WHERE file_name = ? AND file_type = ? AND rbt_sn = ?",
                  [status, item.fileName, item.fileType, item.rbtSN])
}

function setRowDone(tx, item, status, syncTime) {
    tx.executeSql("UPDATE sync_list SET status = ?, sync_time = ? WHERE file_name = ? AND file_type = ? "
                  + "AND rbt_sn = ?", [status, syncTime, item.fileName, item.fileType, item.rbtSN])
}

function rows(tx, sql, params) {
    var result = []
    var rs = tx.executeSql(sql, params || [])
    for (var i = 0; i < rs.rows.length; ++i)
        result.push(rowToItem(rs.rows.item(i)))
    return result
}

// Reads for a sync step: a map's row, the media its nodes play, and the cloud
// key an item's row keeps ("" when it has none).
function mapRow(db, name) {
    var row = null
    db.readTransaction(function (tx) {
        var rs = tx.executeSql("SELECT * FROM map WHERE mapName = ?", [name])
        if (rs.rows.length > 0)
            row = rs.rows.item(0)
    })
    return row
}

function mapMedia(db, name) {
    var media = []
    db.readTransaction(function (tx) {
        var rs = tx.executeSql("SELECT DISTINCT mediaUrl FROM map_node_media WHERE mapName = ?", [name])
        for (var i = 0; i < rs.rows.length; ++i) {
            if (rs.rows.item(i).mediaUrl)
                media.push(rs.rows.item(i).mediaUrl)
        }
    })
    return media
}

function remoteFileName(db, item) {
    var key = ""
    db.readTransaction(function (tx) {
        var rs = tx.executeSql("SELECT remote_file_name FROM sync_list WHERE file_name = ? AND file_type = ? "
                               + "AND rbt_sn = ?", [item.fileName, item.fileType, item.rbtSN])
        if (rs.rows.length > 0 && rs.rows.item(0).remote_file_name)
            key = rs.rows.item(0).remote_file_name
    })
    return key
}

// The entries of a list model, as an array.
function entries(list) {
    var result = []
    for (var i = 0; i < list.count; ++i)
        result.push(list.get(i))
    return result
}

// Lists: entries of a list model that match, from the bottom up.
function removeEntries(list, match) {
    for (var i = list.count - 1; i >= 0; --i) {
        if (match(list.get(i)))
            list.remove(i)
    }
}

function indexOfKey(list, key) {
    for (var i = 0; i < list.count; ++i) {
        if (list.get(i).key === key)
            return i
    }
    return -1
}

// Adds an entry at the top of a list with the page's next sort number.
function insertEntry(page, list, item) {
    item.sortIndicator = page.sortIndicator++
    list.insert(0, item)
    return list.get(0)
}

// Removes the earlier items of the same content and robot, rows and entries.
function _removeEarlier(ctx, fresh) {
    var match = function (entry) { return Sync.replaces(entry, fresh) }
    var earlier = rows(ctx.tx, "SELECT * FROM sync_list WHERE rbt_sn = ?", [fresh.rbtSN]).filter(match)
    earlier.forEach(function (row) { deleteRow(ctx.tx, row) })
    removeEntries(ctx.page.finishedList, match)
    removeEntries(ctx.page.syncingList, match)
}

function _item(ctx, robot, piece, status) {
    return { key: ctx.newKey(), fileName: piece.fileName, fileType: piece.fileType, fileUrl: piece.fileUrl,
             rbtSN: robot.rbtSN, rbtName: robot.rbtName, rbtStatus: robot.rbtStatus,
             fileSize: String(piece.fileSize), syncTime: "", status: status, sortIndicator: 0 }
}

// The connection at queue time of an item that starts in status_sync_wait:
// a robot held by this operator is connected, an unavailable one fails the
// item, a free one is asked once per queuing (asked: sn -> true).
function _connectAtQueue(ctx, item, asked) {
    if (item.rbtStatus === "locked_by_you") {
        item.rbtStatus = "success"
    } else if (item.rbtStatus !== "unlocked") {
        item.status = Sync.status.syncFailed
    } else if (!asked[item.rbtSN]) {
        asked[item.rbtSN] = true
        ctx.connect(item.rbtSN)
    }
}

function _add(ctx, item, remoteFileName, rowFileUrl) {
    insertRow(ctx.tx, item, remoteFileName, rowFileUrl)
    return insertEntry(ctx.page, ctx.page.syncingList, item)
}

// Content with one item per robot and piece, for each robot in order and each
// piece in order. pieces: {fileName, fileType, fileUrl, fileSize, rowFileUrl
// (the row's file_url when it differs)}. User items start waiting for sync
// and connect; everything else waits for its upload.
function queuePieces(ctx, robots, pieces) {
    var asked = {}
    robots.forEach(function (robot) {
        pieces.forEach(function (piece) {
            var user = piece.fileType === Sync.type.user
            var item = _item(ctx, robot, piece, user ? Sync.status.syncWait : Sync.status.uploadWait)
            _removeEarlier(ctx, item)
            if (user)
                _connectAtQueue(ctx, item, asked)
            _add(ctx, item, "", piece.rowFileUrl)
        })
    })
}

// Media files. files: {fileName, fileType, fileUrl, fileSize, remoteFileName
// (its cloud key), inCloud (the key exists in cloud storage)}. Earlier rows
// count for a file by its cloud key: another file of the same name is other
// content. ctx.follow(key, cloudKey) joins an item to the running upload of
// that key and says whether there is one.
function queueFiles(ctx, robots, files) {
    var asked = {}
    files.forEach(function (file) {
        var sameContent = rows(ctx.tx, "SELECT * FROM sync_list WHERE remote_file_name = ? AND file_type = ?",
                               [file.remoteFileName, file.fileType])
        var uploadedOnce = sameContent.filter(function (r) {
            return r.status !== Sync.status.uploadWait && r.status !== Sync.status.uploading
                    && r.status !== Sync.status.uploadFailed
        })
        var uploading = sameContent.filter(function (r) { return r.status === Sync.status.uploading })
        robots.forEach(function (robot) {
            var piece = { fileName: file.fileName, fileType: file.fileType, fileUrl: file.fileUrl,
                          fileSize: file.fileSize }
            var own = _ownFileRow(ctx, robot, piece, file.remoteFileName)
            if (file.inCloud) {
                if (own && (own.status === Sync.status.syncing || own.status === Sync.status.syncWait))
                    return
                if (uploadedOnce.length > 0)
                    piece.fileSize = uploadedOnce[0].fileSize
                var item = _item(ctx, robot, piece, Sync.status.syncWait)
                _removeEarlier(ctx, item)
                _connectAtQueue(ctx, item, asked)
                _add(ctx, item, file.remoteFileName)
            } else if (uploading.length > 0) {
                if (own)
                    return
                piece.fileSize = uploading[0].fileSize
                var follower = _item(ctx, robot, piece, Sync.status.uploading)
                if (!ctx.follow(follower.key, file.remoteFileName))
                    follower.status = Sync.status.uploadWait
                _add(ctx, follower, file.remoteFileName)
            } else if (!own) {
                _add(ctx, _item(ctx, robot, piece, Sync.status.uploadWait), file.remoteFileName)
            } else {
                _waitForUploadAgain(ctx, own, robot)
            }
        })
    })
}

// The robot's row for a file of this name; one that held other content under
// the name goes, rows and entries, and counts as none.
function _ownFileRow(ctx, robot, piece, cloudKey) {
    var fresh = { fileName: piece.fileName, fileType: piece.fileType, rbtSN: robot.rbtSN }
    var own = rows(ctx.tx, "SELECT * FROM sync_list WHERE file_name = ? AND file_type = ? AND rbt_sn = ?",
                   [fresh.fileName, fresh.fileType, fresh.rbtSN])[0]
    if (own && own.remoteFileName !== cloudKey) {
        _removeEarlier(ctx, fresh)
        return undefined
    }
    return own
}

// A file that left cloud storage goes back to its upload: the robot's row
// and its syncing entries; a finished entry gives way to a new waiting item.
function _waitForUploadAgain(ctx, row, robot) {
    setRowStatus(ctx.tx, row, Sync.status.uploadWait)
    var same = function (entry) {
        return entry.fileName === row.fileName && entry.fileType === row.fileType && entry.rbtSN === row.rbtSN
    }
    var list = ctx.page.syncingList
    var found = false
    for (var i = 0; i < list.count; ++i) {
        if (same(list.get(i))) {
            list.setProperty(i, "status", Sync.status.uploadWait)
            list.setProperty(i, "rbtStatus", robot.rbtStatus)
            found = true
        }
    }
    if (found)
        return
    removeEntries(ctx.page.finishedList, same)
    var item = _item(ctx, robot, row, Sync.status.uploadWait)
    item.fileUrl = row.fileUrl
    insertEntry(ctx.page, list, item)
}

// A file already in cloud storage, pushed to robots by central control,
// which sends their commands itself: one item per robot in status_sync_wait
// that names the file alone (row and item keep the file name as file_url),
// replacing the robot's finished and failed items of the file. A robot whose
// item of the file is still under way keeps it and gets none. file:
// {fileName, fileType, fileSize, remoteFileName (its cloud key)}. Returns the
// new items.
function queuePush(ctx, robots, file) {
    var made = []
    robots.forEach(function (robot) {
        var piece = { fileName: file.fileName, fileType: file.fileType, fileUrl: file.fileName,
                      fileSize: file.fileSize }
        var fresh = { fileName: file.fileName, fileType: file.fileType, rbtSN: robot.rbtSN }
        var underWay = entries(ctx.page.syncingList).some(function (entry) {
            return Sync.replaces(entry, fresh) && !Sync.isFailed(entry.status) && !Sync.isDone(entry.status)
        })
        if (underWay)
            return
        var item = _item(ctx, robot, piece, Sync.status.syncWait)
        item.rbtStatus = item.status
        _removeEarlier(ctx, item)
        _add(ctx, item, file.remoteFileName)
        made.push(item)
    })
    return made
}
