import QtQuick 2.12
import SortFilterProxyModel 1.0
import "../common"
import "../common/movra.js" as Movra
import "../common/LocalDatabase.js" as LocalDatabase
import "UserPage.js" as UserPage

// The chosen robot's users: the stored copy at first, a load from the robot
// on "Load", the head images, search, manage mode, details and the editor.
// The stored copy changes only when a load is complete, in one transaction;
// until then the robot's rows stay as they were.
Rectangle {
    id: root
    objectName: "userContent"

    readonly property string sn: mainWindow.movraSn
    readonly property string getAllUsersId: loadRequest.messageId
    property int lastUserMsgNum: 0
    property bool manageMode: false
    property bool allSelected: false
    property alias userList: userList
    property alias shownUsers: shownUsers
    readonly property int checkedCount: _tickedCount
    property bool loading: false
    // The stored users could not be read (the store was locked or broken).
    property bool readFailed: false

    property var _counters: UserPage.newCounters()
    property var _seenPages: ({})
    // This load's rows are in the staging table.
    property bool _staging: false
    // download request id -> user id
    property var _downloads: ({})
    // Rows come only at the end and all go at once: a user's row, the ticked
    // rows and the rows not yet asked for their faces are kept, so that no
    // step walks every row (a list of thousands took seconds per page).
    property var _rowOf: ({})
    property var _ticked: ({})
    property int _tickedCount: 0
    property int _facesAskedUpTo: 0
    // Stored rows shown per turn of the event loop when the list opens. The
    // first turn also builds the page and the tiles in sight: with 150 rows
    // it costs about what opening 10 users does (with 500 about 100 ms more
    // on a busy machine), and the later turns stay far below it.
    readonly property int _openSlice: 150

    readonly property QtObject _timeouts: userPage.timeouts

    color: "#f5f6fa"

    function _stamp() {
        return movraApp.timestamp()
    }

    function _localHead(userId, index) {
        return movraApp.filePath(movraPathAdm.getDirTempData(),
                                 UserPage.headImageName(movraApp.md5, sn, userId, index))
    }

    // The first row of the user.
    function _indexOf(userId) {
        var index = _rowOf["u" + userId]
        return index === undefined ? -1 : index
    }

    function _facesOf(index) {
        var model = userList.get(index).face_info
        var faces = []
        for (var i = 0; i < model.count; ++i)
            faces.push({ face_url: model.get(i).face_url, face_feature: model.get(i).face_feature })
        return faces
    }

    // The records at the end of the list, in one change of its count.
    function _append(records) {
        records.forEach(function (record, n) {
            record.progress = 0
            var key = "u" + record.id
            if (!root._rowOf.hasOwnProperty(key))
                root._rowOf[key] = userList.count + n
        })
        userList.append(records)
    }

    function _clearList() {
        openTimer.stop()
        userList.clear()
        _rowOf = {}
        _ticked = {}
        _tickedCount = 0
        _facesAskedUpTo = 0
    }

    function openFromDatabase() {
        _clearList()
        _counters = UserPage.newCounters()
        readFailed = false
        _openAfter(0)
    }

    // The next slice of the robot's stored rows, after the row id given; the
    // one after it on the next turn of the event loop.
    function _openAfter(id) {
        var stamp = _stamp()
        var rows = []
        readFailed = !LocalDatabase.tryStore(function () {
            mainWindow.localStorage.readTransaction(function (tx) {
                var rs = tx.executeSql("SELECT * FROM rbt_user WHERE sn = ? AND id > ? ORDER BY id LIMIT ?",
                                       [sn, id, root._openSlice])
                for (var i = 0; i < rs.rows.length; ++i)
                    rows.push(rs.rows.item(i))
            })
        }, function () {
            _message(qsTr("Users") + movraTranslator.emptyString, qsTr("Unable to read the data") + movraTranslator.emptyString)
        })
        _append(rows.map(function (row) {
            return UserPage.recordOfRow(row, stamp, UserPage.nextSortIndicator(root._counters, row.status))
        }))
        movraHttpAdm.useFaces(UserPage.localFaces(rows))
        if (rows.length === _openSlice) {
            openTimer.after = rows[rows.length - 1].id
            openTimer.start()
        }
    }

    function getAllUsers() {
        mainWindow.busyShow.show(qsTr("Loading users' profile") + movraTranslator.emptyString)
        _counters = UserPage.newCounters()
        manageMode = false
        _clearList()
        _seenPages = {}
        _staging = false
        lastUserMsgNum = 0
        loading = true
        loadRequest.send(sn, Movra.josnRequestGetAllUsers)
        loadTimer.interval = _timeouts.load
        loadTimer.restart()
    }

    function _endLoad() {
        loading = false
        loadTimer.stop()
        loadRequest.finish()
        mainWindow.busyShow.hide()
    }

    function _message(title, text) {
        movraMsgBox.msgTitle = title
        movraMsgBox.msgContent = text
        movraMsgBox.visible = true
    }

    // The robot's users app expects to be let go after a load or a save; a
    // robot that this operator controls from the robot page stays held.
    function _release() {
        if (sn !== mainWindow.currentConnectedSn)
            Movra.jsonRequestDisconnectRobot(sn)
    }

    // A page's rows wait beside the stored copy; the first page of a load
    // clears what an unfinished load left.
    function _stage(rows) {
        var fresh = !_staging
        LocalDatabase.atomicTransaction(mainWindow.localStorage, function (tx) {
            if (fresh) {
                tx.executeSql(LocalDatabase.createStatement(UserPage.stagingTable, LocalDatabase.rbtUserColumns()))
                tx.executeSql("DELETE FROM " + UserPage.stagingTable)
            }
            tx.executeSql(UserPage.stageStatement(), [JSON.stringify(rows.map(UserPage.rowValues))])
        })
        _staging = true
    }

    // The complete list replaces the robot's stored rows at once.
    function _storeStaged() {
        var robot = sn
        LocalDatabase.atomicTransaction(mainWindow.localStorage, function (tx) {
            tx.executeSql("DELETE FROM rbt_user WHERE sn = ?", [robot])
            tx.executeSql(UserPage.takeStagedStatement())
            tx.executeSql("DELETE FROM " + UserPage.stagingTable)
        })
        _staging = false
    }

    // The faces of users that no robot's stored list names any more leave the
    // disk. Read back from the store, whatever the write before it did; when
    // the read fails they stay, within their total, until the next load.
    function _keepListedFaces() {
        LocalDatabase.tryStore(function () {
            var faces = "[]"
            mainWindow.localStorage.readTransaction(function (tx) {
                faces = tx.executeSql(UserPage.listedFacesStatement()).rows.item(0).faces
            })
            movraHttpAdm.keepFaces(JSON.parse(faces))
        })
    }

    function _onUsersPage(content) {
        if (content.result === "fail_not_bound") {
            _endLoad()
            _message(qsTr("Load") + movraTranslator.emptyString,
                     qsTr("No robot. Please link a robot first") + movraTranslator.emptyString)
            return
        }
        if (!Array.isArray(content.user_list) || content.user_count === undefined)
            return
        if (!UserPage.takePage(_seenPages, content.msg_num))
            return
        lastUserMsgNum = Math.max(lastUserMsgNum, Number(content.msg_num))
        // The stored copy stays as it was when the store fails (one transaction); the load ends there,
        // and the list shows that copy again, with Load for a second try.
        var taken = LocalDatabase.tryStore(function () { Movra.underPageLock(function () { root._takeUsers(content) }) },
                                           function () {
            root._endLoad()
            root._release()
            root.openFromDatabase()
            root.readFailed = false
            root._message(qsTr("Load") + movraTranslator.emptyString, qsTr("Load failed") + movraTranslator.emptyString)
        })
        if (!taken)
            return
        headTimer.interval = _timeouts.headImages
        headTimer.restart()
    }

    // One page of users, under the page lock.
    function _takeUsers(content) {
        loadTimer.stop()
        var stamp = _stamp()
        var records = []
        var rows = []
        content.user_list.forEach(function (user) {
            if (user === null || typeof user !== "object")
                return
            var record = UserPage.recordOfUser(root.sn, user, stamp,
                                               UserPage.nextSortIndicator(root._counters, user.status))
            var faces = record.face_info
            rows.push(UserPage.rowOfRecord(record, faces, function (n) { return root._localHead(record.id, n) }))
            records.push(record)
        })
        _stage(rows)
        _append(records)
        if (userList.count >= Number(content.user_count)) {
            _storeStaged()
            _keepListedFaces()
            _endLoad()
            _release()
        } else {
            loadTimer.restart()
        }
    }

    // Head images -----------------------------------------------------------

    function iconsDownloading() {
        for (var i = 0; i < userList.count; ++i) {
            var user = userList.get(i)
            if (user.downloadStatus === "downloading" || (user.downloadStatus === "NoStart" && user.face_info.count > 0))
                return true
        }
        return false
    }

    // The rows that came since the last time.
    function startDownloads() {
        var from = _facesAskedUpTo
        _facesAskedUpTo = userList.count
        for (var i = from; i < userList.count; ++i) {
            var user = userList.get(i)
            if (user.face_info.count === 0 || user.localHeadImage !== "" || user.downloadStatus !== "NoStart")
                continue
            var id = movraApp.createUuid()
            _downloads[id] = user.id
            userList.setProperty(i, "downloadStatus", "downloading")
            movraHttpAdm.downloadFile(id, user.face_info.get(0).face_url,
                                      UserPage.headImageName(movraApp.md5, sn, user.id, 0))
        }
    }

    function _downloadEnded(requestId, percent, failed) {
        if (!_downloads.hasOwnProperty(requestId))
            return
        var index = _indexOf(_downloads[requestId])
        if (index < 0) {
            delete _downloads[requestId]
            return
        }
        if (failed) {
            delete _downloads[requestId]
            userList.setProperty(index, "downloadStatus", "failed")
            return
        }
        userList.setProperty(index, "progress", percent)
        if (percent < 100)
            return
        delete _downloads[requestId]
        userList.setProperty(index, "localHeadImage", _localHead(userList.get(index).id, 0))
        userList.setProperty(index, "downloadStatus", "downloaded")
    }

    Connections {
        target: movraApp
        function onOnDownloadProgress(requestId, progress) { root._downloadEnded(requestId, progress, false) }
        function onNetworkError(requestId, errStr) { root._downloadEnded(requestId, 0, true) }
    }

    // Manage mode -------------------------------------------------------------

    function _tick(index, value) {
        if (!!_ticked[index] === value)
            return
        userList.setProperty(index, "checked", value)
        if (value)
            _ticked[index] = true
        else
            delete _ticked[index]
        _tickedCount += value ? 1 : -1
    }

    function _clearTicks() {
        Object.keys(_ticked).forEach(function (index) { root._tick(Number(index), false) })
        allSelected = false
    }

    function leaveManageMode() {
        manageMode = false
        _clearTicks()
    }

    function setTick(userId, value) {
        var index = _indexOf(userId)
        if (index < 0 || UserPage.isSuperAdmin(userList.get(index).status))
            return
        _tick(index, value)
        if (!value)
            allSelected = false
    }

    function selectAll(value) {
        var shown = {}
        for (var s = 0; s < shownUsers.count; ++s)
            shown[shownUsers.get(s).id] = true
        var allShown = shownUsers.count === userList.count
        for (var i = 0; i < userList.count; ++i) {
            var user = userList.get(i)
            _tick(i, UserPage.tickFor(user.status, !!shown[user.id], allShown, value))
        }
        allSelected = value
    }

    function _pickerRecord(index) {
        var user = userList.get(index)
        return { id: user.id, name: user.name, title: user.title, gender: user.gender, status: user.status,
                 note: user.note, size: user.size, face_info: _facesOf(index) }
    }

    // In the list's order: whole-number keys come in ascending order.
    function syncChecked() {
        userPage.pushUsers(Object.keys(_ticked).map(function (index) { return root._pickerRecord(Number(index)) }))
    }

    function syncOne(userId) {
        var index = _indexOf(userId)
        if (index >= 0)
            userPage.pushUsers([_pickerRecord(index)])
    }

    // Details and editor ---------------------------------------------------------

    function showDetails(userId) {
        details.userId = userId
        details.visible = true
    }

    function showEditor(userId) {
        details.visible = false
        editor.userId = userId
        editor.visible = true
    }

    function saveUser(userId, name, title, gender, note) {
        var index = _indexOf(userId)
        if (index < 0)
            return
        var user = userList.get(index)
        mainWindow.busyShow.show(qsTr("Saving") + movraTranslator.emptyString)
        var status = user.status
        var faces = user.face_info
        saveRequest.pendingEdit = { id: userId, name: name, title: title, gender: gender, note: note }
        saveRequest.send(sn, function (robot) {
            return Movra.josnRequestSyncUser(robot, userId, name, title, gender, status, note, faces)
        })
    }

    // Only this robot's row of the user changes; the list follows the store.
    function _saved() {
        var edit = saveRequest.pendingEdit
        var robot = sn
        var stored = LocalDatabase.tryStore(function () {
            LocalDatabase.atomicTransaction(mainWindow.localStorage, function (tx) {
                tx.executeSql("UPDATE rbt_user SET name = ?, title = ?, gender = ?, note = ? WHERE sn = ? AND key = ?",
                              [edit.name, edit.title, edit.gender, UserPage.noteToRow(edit.note), robot, edit.id])
            })
        }, _saveFailed, mainWindow.busyShow.hide)
        if (!stored)
            return
        var index = _indexOf(edit.id)
        if (index >= 0) {
            userList.setProperty(index, "name", edit.name)
            userList.setProperty(index, "title", edit.title)
            userList.setProperty(index, "gender", edit.gender)
            userList.setProperty(index, "note", edit.note)
        }
        editor.visible = false
    }

    function _saveFailed() {
        mainWindow.busyShow.hide()
        _message(qsTr("Users") + movraTranslator.emptyString, qsTr("Unable to save the data") + movraTranslator.emptyString)
    }

    Component.onCompleted: openFromDatabase()
    Component.onDestruction: {
        if (loading || saveRequest.waiting)
            mainWindow.busyShow.hide()
    }

    ListModel { id: userList }

    SortFilterProxyModel {
        id: shownUsers
        source: userList.count > 0 ? userList : null
        sortRole: "sortIndicator"
        sortOrder: Qt.AscendingOrder
        filterRole: "name"
        filterSyntax: SortFilterProxyModel.Wildcard
        filterCaseSensitivity: Qt.CaseInsensitive
        filterString: UserPage.searchPattern(searchField.text)
        // A model reset on a changed row passes through the same count:
        // only a new number of users shown clears the ticks.
        property int _lastCount: 0
        onCountChanged: {
            if (count === _lastCount)
                return
            _lastCount = count
            root._clearTicks()
        }
    }

    PendingRequest {
        id: loadRequest
        titles: ["response_other_apk_command"]
        repeated: true
        onReplied: root._onUsersPage(message.content)
        onSendFailed: root._endLoad()
    }

    Timer {
        id: loadTimer
        onTriggered: {
            root._release()
            root._endLoad()
            reloadQuestion.visible = true
        }
    }

    Timer {
        id: openTimer
        property int after: 0
        interval: 0
        onTriggered: root._openAfter(after)
    }

    Timer {
        id: headTimer
        onTriggered: root.startDownloads()
    }

    PendingRequest {
        id: saveRequest
        property var pendingEdit: ({})
        titles: ["response_other_apk_command"]
        timeout: root._timeouts.save
        onReplied: {
            root._release()
            if (message.content.result === "success")
                root._saved()
            else
                root._saveFailed()
        }
        onTimedOut: {
            root._release()
            root._saveFailed()
        }
        onSendFailed: root._saveFailed()
    }

    // Bars and list ------------------------------------------------------------------

    Item {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        y: 16
        height: 40
        visible: userList.count > 0 || root.loading

        TextField_14 {
            id: searchField
            objectName: "userSearch"
            anchors.verticalCenter: parent.verticalCenter
            width: 240
            placeholderText: qsTr("Please enter") + movraTranslator.emptyString
            IconButton {
                objectName: "clearSearch"
                visible: searchField.text !== ""
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                source: "../images/icon_clear.png"
                onClicked: searchField.text = ""
            }
        }

        Text {
            objectName: "userCount"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: searchField.right
            anchors.leftMargin: 16
            font.pixelSize: 14
            color: "#5c6b7e"
            text: qsTr("%1 in total").arg(shownUsers.count) + movraTranslator.emptyString
        }

        Row {
            objectName: "manageBar"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            Text {
                objectName: "selectedCount"
                visible: root.manageMode
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 14
                color: "#5c6b7e"
                text: qsTr("%1 selected").arg(root.checkedCount) + movraTranslator.emptyString
            }
            BoxButton {
                objectName: "selectAllButton"
                visible: root.manageMode
                primary: false
                width: 120
                text: (root.allSelected ? qsTr("Deselect all") : qsTr("Select all")) + movraTranslator.emptyString
                onClicked: root.selectAll(!root.allSelected)
            }
            BoxButton {
                objectName: "syncButton"
                visible: root.manageMode
                enabled: root.checkedCount > 0
                text: qsTr("Sync") + movraTranslator.emptyString
                onClicked: root.syncChecked()
            }
            BoxButton {
                objectName: "backButton"
                visible: root.manageMode
                primary: false
                text: qsTr("Back") + movraTranslator.emptyString
                onClicked: root.leaveManageMode()
            }
            BoxButton {
                objectName: "optionButton"
                visible: !root.manageMode
                enabled: userList.count > 0
                primary: false
                text: qsTr("Option") + movraTranslator.emptyString
                onClicked: {
                    root._clearTicks()
                    root.manageMode = true
                }
            }
            BoxButton {
                objectName: "loadButton"
                visible: !root.manageMode
                text: qsTr("Load") + movraTranslator.emptyString
                onClicked: root.getAllUsers()
            }
        }
    }

    GridView {
        id: grid
        objectName: "userGrid"
        anchors.top: topBar.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        clip: true
        visible: userList.count > 0 || root.loading
        readonly property int columns: Math.max(1, Math.floor(width / 174))
        cellWidth: width / columns
        cellHeight: 200
        model: shownUsers
        delegate: UserTile {
            width: grid.cellWidth
            height: grid.cellHeight
            user: model
            manageMode: root.manageMode
            onOpened: root.showDetails(model.id)
            onEditRequested: root.showEditor(model.id)
            onSyncRequested: root.syncOne(model.id)
            onTicked: root.setTick(model.id, value)
        }
    }

    Column {
        objectName: "noUsersPanel"
        anchors.centerIn: parent
        spacing: 20
        visible: userList.count === 0 && !root.loading
        Text {
            objectName: "noUsersText"
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 16
            color: "#8592a3"
            text: (root.readFailed ? qsTr("Unable to read the data") : qsTr("No users")) + movraTranslator.emptyString
        }
        // After a failed read, a second try reads the stored users again.
        BoxButton {
            objectName: "noUsersLoad"
            anchors.horizontalCenter: parent.horizontalCenter
            text: (root.readFailed ? qsTr("Retry") : qsTr("Load")) + movraTranslator.emptyString
            onClicked: root.readFailed ? root.openFromDatabase() : root.getAllUsers()
        }
    }

    UserInfo {
        id: details
        anchors.fill: parent
        visible: false
        users: userList
        onEditRequested: root.showEditor(userId)
    }

    UserEdit {
        id: editor
        anchors.fill: parent
        visible: false
        users: userList
        onSaveRequested: root.saveUser(userId, name, title, gender, note)
    }

    Binding {
        target: userPage
        property: "listLocked"
        value: details.visible || editor.visible || reloadQuestion.visible
    }

    WarnBox {
        id: reloadQuestion
        objectName: "reloadQuestion"
        warnTitle: qsTr("Users ") + movraTranslator.emptyString
        warnContent: qsTr("Timeout! Are you sure you want to re-load?") + movraTranslator.emptyString
        onOk: root.getAllUsers()
    }
}
