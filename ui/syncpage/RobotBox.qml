import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import "../common"
import "../common/Widgets.js" as Widgets
import "../common/movra.js" as Movra
import "SyncPage.js" as Sync
import "SyncQueue.js" as SyncQueue

// The robot picker: a host fills it with what is to be pushed and its mode,
// the operator ticks robots, and "Sync" turns the choice into sync items (one
// per robot and piece of content, in sync_list and the sync page's list),
// opens the sync page and starts each chosen robot's next item.
ModalLayer {
    id: root

    // Set by the host before showing.
    property int syncType: movraConstant.sync_type_null
    property ListModel maps: ListModel {}
    property ListModel users: ListModel {}
    property ListModel ads: ListModel {}
    property var fileUrls: []
    // Cloud keys of entries of fileUrls that are no local file (central
    // control's pushes keep the bare file name): entry -> key.
    property var fileKeys: ({})
    property var userData: null
    property var parentWindow: mainWindow
    // The sync page that takes the items.
    property var syncPage: mainWindow.syncPage

    readonly property alias robots: robotRows
    property bool selectAll: false
    readonly property bool anyChecked: _checkedCount > 0
    property int _checkedCount: 0
    // Files wait for cloud storage to say which of them it holds; the items
    // are made when it has answered or its deadline has passed.
    readonly property bool checking: _check !== null
    property var _check: null

    signal ok(var userData)

    function _tr(text) {
        return text + movraTranslator.emptyString
    }

    function statusNote(status) {
        switch (status) {
        case "locked":
            return qsTr("(connected by other device)")
        case "upgrading":
            return qsTr("(upgrading)")
        case "emergency_stop":
        case "chassis_emergency_stop":
            return qsTr("(emergency stop)")
        case "e_skin":
            return qsTr("(E-skin)")
        case "offline":
        case "not_bound":
            return qsTr("(Offline)")
        default:
            return ""
        }
    }

    // --- Choosing robots -----------------------------------------------------

    function _countChecked() {
        var n = 0
        for (var i = 0; i < robotRows.count; ++i) {
            if (robotRows.get(i).rbtChecked)
                ++n
        }
        _checkedCount = n
    }

    function toggleRow(index) {
        var row = robotRows.get(index)
        if (!Widgets.isAvailable(row.rbtStatus))
            return
        robotRows.setProperty(index, "rbtChecked", !row.rbtChecked)
        _countChecked()
        selectAll = _checkedCount === robotRows.count
    }

    function toggleSelectAll() {
        selectAll = !selectAll
        for (var i = 0; i < robotRows.count; ++i) {
            if (Widgets.isAvailable(robotRows.get(i).rbtStatus))
                robotRows.setProperty(i, "rbtChecked", selectAll)
        }
        _countChecked()
    }

    function _checkedRobots() {
        var chosen = []
        for (var i = 0; i < robotRows.count; ++i) {
            var row = robotRows.get(i)
            if (row.rbtChecked)
                chosen.push({ rbtSN: row.rbtSN, rbtName: row.rbtName, rbtStatus: row.rbtStatus })
        }
        return chosen
    }

    function _shown() {
        robotRows.clear()
        Widgets.robotChoices(gRbts).forEach(function (row) { robotRows.append(row) })
        selectAll = false
        _checkedCount = 0
        dragArea.recentre()
        if (robotRows.count === 0) {
            emptyBox.msgTitle = _tr(qsTr("Sync Files"))
            emptyBox.msgContent = _tr(qsTr("No robot to sync to "))
            emptyBox.visible = true
        }
    }

    function _hidden() {
        maps.clear()
        syncType = movraConstant.sync_type_null
        fileUrls = []
        fileKeys = {}
        // A check still under way queues nothing any more.
        _check = null
    }

    function cancel() {
        maps.clear()
        selectAll = false
        visible = false
    }

    // --- Queuing ---------------------------------------------------------------

    function sync() {
        if (!anyChecked || checking)
            return
        if (syncType === movraConstant.sync_type_talk) {
            talkConfirm.warnTitle = _tr(qsTr("Notice"))
            talkConfirm.warnContent = _tr(qsTr("The original plan will be covered after synchronization.Continue?"))
            talkConfirm.visible = true
            return
        }
        queue()
    }

    // Content is looked at first (sizes, cloud storage); the items and rows
    // are then made in one transaction.
    function queue() {
        var chosen = _checkedRobots()
        chosen.forEach(function (robot) { syncPage.noteRobot(robot.rbtSN, robot.rbtStatus) })
        var queued
        if (syncType === movraConstant.sync_type_map)
            queued = prepareSyncMaps(chosen)
        else if (syncType === movraConstant.sync_type_user)
            queued = prepareSyncUsers(chosen)
        else if (syncType === movraConstant.sync_type_greet)
            queued = prepareSyncGreetPlans(chosen)
        else if (syncType === movraConstant.sync_type_ad)
            queued = prepareSycnAdvertise(chosen)
        else if (syncType === movraConstant.sync_type_timer)
            queued = prepareSyncTimer(chosen)
        else if (syncType === movraConstant.sync_type_talk)
            queued = prepareSyncTalks(chosen)
        else {
            // Starts the robots itself, once cloud storage has answered.
            prepareSyncFiles(chosen)
            return
        }
        // A preparation that stops early queues nothing and still goes on;
        // one that the store refused has said so.
        if (queued !== false)
            startSync(chosen)
    }

    // Whether the store took the items; a refusal keeps the box open.
    function _queuePieces(chosen, pieces) {
        return syncPage.queueStored(function (ctx) { SyncQueue.queuePieces(ctx, chosen, pieces) })
    }

    function startSync(chosen) {
        syncPage.showSyncPage()
        ok(userData)
        visible = false
        chosen.forEach(function (robot) { syncPage.syncNextItem(robot.rbtSN) })
    }

    function _sizeOf(entries) {
        return entries.reduce(function (sum, entry) { return sum + Number(entry.size) }, 0)
    }

    // The map's files and its distinct point media; its marks file is not counted.
    function _mapSize(map) {
        var paths = [map.mapOriginal, map.mapBmp, map.mapBeautify]
        localStorage.readTransaction(function (tx) {
            var media = tx.executeSql("SELECT DISTINCT mediaUrl FROM map_node_media WHERE mapName = ?", [map.mapName])
            for (var i = 0; i < media.rows.length; ++i) {
                if (media.rows.item(i).mediaUrl)
                    paths.push(media.rows.item(i).mediaUrl)
            }
        })
        return paths.reduce(function (sum, path) { return sum + Number(movraApp.fileSize(path)) }, 0)
    }

    function prepareSyncMaps(chosen) {
        var pieces = []
        for (var i = 0; i < maps.count; ++i) {
            var map = maps.get(i)
            pieces.push({ fileName: map.mapName, fileType: Sync.type.map, fileUrl: map.mapJson, rowFileUrl: "",
                          fileSize: _mapSize(map) })
        }
        return _queuePieces(chosen, pieces)
    }

    function prepareSyncUsers(chosen) {
        var pieces = []
        for (var i = 0; i < users.count; ++i) {
            var user = users.get(i)
            pieces.push({ fileName: String(user.id), fileType: Sync.type.user, fileUrl: Sync.userJsonText(user),
                          fileSize: Number(user.size) })
        }
        return _queuePieces(chosen, pieces)
    }

    function prepareSyncGreetPlans(chosen) {
        return _queuePieces(chosen, [{ fileName: qsTr("Welcome scheme"), fileType: Sync.type.greets, fileUrl: "",
                                fileSize: _sizeOf(Movra.parseAllGreetMediaFiles()) }])
    }

    function prepareSycnAdvertise(chosen) {
        var pieces = []
        for (var i = 0; i < ads.count; ++i) {
            var media = []
            Movra.parseAdMediaFiles(ads.get(i), media)
            pieces.push({ fileName: ads.get(i).name, fileType: Sync.type.advertise, fileUrl: "",
                          fileSize: _sizeOf(media) })
        }
        return _queuePieces(chosen, pieces)
    }

    function prepareSyncTimer(chosen) {
        var media = []
        Movra.parseTimerMediaFiles(media)
        return _queuePieces(chosen, [{ fileName: qsTr("Timer"), fileType: Sync.type.timer, fileUrl: "",
                                fileSize: _sizeOf(media) }])
    }

    function prepareSyncTalks(chosen) {
        var seen = {}
        var size = 0
        ;(mainWindow.emotionUploadItems || []).forEach(function (item) {
            var image = item.face_image
            if (image && !seen[image]) {
                seen[image] = true
                size += Number(movraApp.fileSize(image))
            }
        })
        return _queuePieces(chosen, [{ fileName: qsTr("Q&A settings"), fileType: Sync.type.talk, fileUrl: "",
                                fileSize: size }])
    }

    // The files' cloud keys (digests of what may be large media) are made
    // and cloud storage is asked off the GUI thread; the items are made, and
    // the robots started, once it has answered (or its deadline has passed).
    function prepareSyncFiles(chosen) {
        var urls = fileUrls.filter(function (url) { return Sync.transportType(movraApp.suffix(url)) !== "" })
        if (urls.length === 0) {
            _queueFiles(chosen, [], [])
            return
        }
        _check = { id: transferFile.makeFileKeys(urls), chosen: chosen, urls: urls }
    }

    function _checkFiles(chosen, urls, localKeys) {
        var files = []
        var keys = []
        urls.forEach(function (url, i) {
            var key = movraApp.fileExist(url) ? localKeys[i] : (fileKeys[url] || "")
            files.push({ fileName: movraApp.fileName(url), fileType: Sync.transportType(movraApp.suffix(url)),
                         fileUrl: url, fileSize: Number(movraApp.fileSize(url)), remoteFileName: key,
                         inCloud: false })
            if (key !== "" && keys.indexOf(key) < 0)
                keys.push(key)
        })
        if (keys.length === 0) {
            _queueFiles(chosen, files, [])
            return
        }
        _check = { id: transferFile.checkUploaded(keys), chosen: chosen, files: files }
    }

    function _queueFiles(chosen, files, presentKeys) {
        files.forEach(function (file) { file.inCloud = presentKeys.indexOf(file.remoteFileName) >= 0 })
        if (syncPage.queueStored(function (ctx) { SyncQueue.queueFiles(ctx, chosen, files) }))
            startSync(chosen)
    }

    Connections {
        target: transferFile
        function onFileKeysMade(requestId, keys) {
            var check = root._check
            if (!check || check.id !== requestId)
                return
            root._check = null
            root._checkFiles(check.chosen, check.urls, keys)
        }
        function onUploadedChecked(requestId, presentKeys) {
            var check = root._check
            if (!check || check.id !== requestId)
                return
            root._check = null
            root._queueFiles(check.chosen, check.files, presentKeys)
        }
    }

    // --- The dialog ------------------------------------------------------------

    hostWindow: parentWindow
    title: _tr(qsTr("Select robots to sync to"))
    // Wide enough for the questions-and-answers note beside Select All.
    container.width: 600
    container.height: 560
    onCloseClicked: {
        maps.clear()
        visible = false
    }
    onVisibleChanged: visible ? _shown() : _hidden()

    ListModel { id: robotRows }

    DialogDragArea {
        id: dragArea
        parent: root.container
        dialog: root.container
        x: 50
        width: parent.width - 100
        height: 44
    }

    MsgBox {
        id: emptyBox
        objectName: "pickerEmptyBox"
        hostWindow: root.parentWindow
        onOk: root.cancel()
    }

    WarnBox {
        id: talkConfirm
        objectName: "pickerTalkConfirm"
        hostWindow: root.parentWindow
        onOk: root.queue()
    }

    bodyComponent: Component {
        Item {
            Text {
                id: greetHint
                objectName: "greetHint"
                visible: root.syncType === movraConstant.sync_type_greet
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                height: visible ? 24 : 0
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: "#f2994a"
                text: root._tr(qsTr("The previous scheme will be replaced by the new one after sync"))
            }

            ListView {
                id: list
                objectName: "pickerRobotList"
                anchors.top: greetHint.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: bottomBar.top
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                anchors.bottomMargin: 12
                clip: true
                model: robotRows
                boundsBehavior: Flickable.StopAtBounds
                QQC2.ScrollBar.vertical: ScrollBar {}

                delegate: Rectangle {
                    readonly property bool available: Widgets.isAvailable(model.rbtStatus)
                    objectName: "pickerRow" + index
                    width: ListView.view.width
                    height: 44
                    color: index % 2 ? "#f8f9fb" : "#ffffff"

                    Rectangle {
                        objectName: "statusLamp"
                        readonly property string lamp: Widgets.robotLamp(model.rbtStatus)
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10
                        height: 10
                        radius: 5
                        color: Widgets.lampColors[lamp]
                    }

                    Row {
                        x: 32
                        width: parent.width - x - 44
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6

                        Text {
                            objectName: "robotSn"
                            width: Math.min(implicitWidth, parent.width - note.width - parent.spacing)
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            color: "#1f2d3d"
                            text: model.rbtSN
                        }
                        Text {
                            id: note
                            objectName: "statusNote"
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            color: "#aab4c0"
                            text: root._tr(root.statusNote(model.rbtStatus))
                        }
                    }

                    Image {
                        objectName: "robotCheckBox"
                        visible: parent.available
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        width: 18
                        height: 18
                        source: model.rbtChecked ? "../images/icon_checkbox_on.png" : "../images/icon_checkbox_off.png"

                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -8
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.toggleRow(index)
                        }
                    }
                }
            }

            Item {
                id: bottomBar
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 66

                Row {
                    objectName: "selectAll"
                    anchors.left: parent.left
                    anchors.leftMargin: 32
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8

                    Image {
                        objectName: "selectAllBox"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        source: root.selectAll ? "../images/icon_checkbox_on.png" : "../images/icon_checkbox_off.png"
                        MouseArea {
                            objectName: "selectAllArea"
                            anchors.fill: parent
                            anchors.margins: -6
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.toggleSelectAll()
                        }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        color: "#1f2d3d"
                        text: root._tr(qsTr("Select All"))
                    }
                    Text {
                        objectName: "talkNote"
                        visible: root.syncType === movraConstant.sync_type_talk
                        width: Math.max(0, buttons.x - parent.x - x - 16)
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: "#eb5757"
                        text: root._tr(qsTr("Only take effect on the corresponding version after synchronization"))
                    }
                }

                Row {
                    id: buttons
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12

                    BoxButton {
                        objectName: "pickerCancel"
                        primary: false
                        text: root._tr(qsTr("Cancel"))
                        onClicked: root.cancel()
                    }
                    BoxButton {
                        objectName: "pickerSync"
                        enabled: root.anyChecked && !root.checking
                        text: root._tr(qsTr("Sync"))
                        onClicked: root.sync()
                    }
                }
            }
        }
    }
}
