import QtQuick 2.12
import QtQuick.Dialogs 1.3
import "../common"
import "../common/LocalDatabase.js" as LocalDatabase
import "../common/Texts.js" as Texts
import "MapPage.js" as MapPage

// The maps page: every imported map as a tile; import, export, delete.
Item {
    id: root

    property ListModel gMapsModel: ListModel {}
    property var gMapViewModel: null
    property bool gSelectAllFlag: true
    property int gSortIndicator: 0
    property string mapExportId
    property alias gMapsView: mapsView
    property alias gInputMapsBar: inputMapsBar
    property alias gMngMapsBar: mngMapsBar
    property alias gMapInfoBox: mapInfoBox
    property alias gMapListPage: root
    property alias gMapViewPage: mapViewLoader
    property alias inputMapBox: inputMapBox
    property alias deleteWarnBox: deleteWarnBox
    property alias exportProgress: exportProgress
    // A map just imported starts its media import after this wait.
    property int importDelay: 1000
    property int exportDialogDelay: 1000
    // Copies that waited for the copier: {taskId, files, dir, started}.
    property var _copyQueue: []
    property string _importFolder
    readonly property var localStorage: mainWindow.localStorage

    objectName: "mapPage"

    function _tr(text) {
        return text + movraTranslator.emptyString
    }

    function _index(name) {
        for (var i = 0; i < gMapsModel.count; ++i) {
            if (gMapsModel.get(i).mapName === name)
                return i
        }
        return -1
    }

    function _message(title, text) {
        mainWindow._showMessage(mainWindow.movraMsgBox, title, text)
    }

    // A write the store refuses ends in a message box; says whether it went through.
    function _store(work, title, text) {
        return LocalDatabase.tryStore(work, function () { _message(title, text) })
    }

    // --- Copies through the one file copier ----------------------------------

    // Media imports in flight, by map name. A tile exists only while the grid
    // shows it, so the import's end must not depend on finding one.
    property var _importing: ({})

    function _copy(task) {
        if (fileCopierAdm.copyFiles(task.taskId, task.files, task.dir)) {
            task.started()
            return
        }
        // The copier runs one batch at a time; this one follows once it is
        // free again (its worker may still settle after the end is reported).
        _copyQueue.push(task)
        copyRetry.start()
    }

    function _nextCopy() {
        if (_copyQueue.length === 0)
            return
        var task = _copyQueue[0]
        if (!fileCopierAdm.copyFiles(task.taskId, task.files, task.dir))
            return
        _copyQueue.shift()
        task.started()
        if (_copyQueue.length === 0)
            copyRetry.stop()
    }

    // --- Import ----------------------------------------------------------------

    function chooseImportFile() {
        importDialog.open()
    }

    function openImportBox(fileUrl) {
        inputMapBox.open(movraApp.completeBaseFileName(fileUrl), movraMap.getMapTypeBeforeInput(fileUrl), fileUrl)
    }

    // The box's message for a refused name or package, "" when it imports.
    function saveImport(name, fileUrl) {
        if (name === "")
            return _tr(qsTr("The map name can't be empty"))
        var special = Texts.containsSpecialCharactor(name)
        if (special !== "")
            return _tr(qsTr("Character %1 is not allowed.")).arg(special)
        var taken = false
        // A store another program holds fails the check; Save tries it again.
        if (!LocalDatabase.tryStore(function () {
            localStorage.readTransaction(function (tx) { taken = MapPage.mapNameExists(tx, name) })
        }))
            return _tr(qsTr("Failed. Please check the map file "))
        if (taken)
            return _tr(qsTr("The name has already existed "))
        // Save waits until the package is imported and its display image drawn.
        inputMapBox.importing = true
        var session = inputMapBox.session
        inputMapBox.importPackage(name, fileUrl, function (result) { _imported(name, fileUrl, result, session) })
        return ""
    }

    // The box's message for a package the map service refused, "" when it took it.
    function _refusal(result) {
        switch (result[0]) {
        case "success": return ""
        case "fail_original": return _tr(qsTr("Failed. Missing the original map"))
        case "fail_bmp": return _tr(qsTr("Failed. Missing the exported map"))
        case "fail_same_map": return _tr(qsTr("Failed.A same map already exist"))
        case "fail_copy": return _copyFailed(result[1])
        default: return _tr(qsTr("Failed. Please check the map file "))
        }
    }

    function _imported(name, fileUrl, result, session) {
        var refusal = _refusal(result)
        if (refusal !== "") {
            inputMapBox.importing = false
            if (inputMapBox.session === session)
                inputMapBox.message = refusal
            return
        }
        var record = MapPage.mapRecord({
            mapName: name, mapType: result[2], original: result[3], original_url: result[4], bmp: result[5],
            bmp_url: result[6], resolution: result[7], bmp_w: result[8], bmp_h: result[9], bmp_x: result[10],
            bmp_y: result[11], beautify: movraMap.grapFilePath(), beautify_w: result[13], beautify_h: result[14],
            beautify_url: "", json: result[16], json_url: result[17], map_cfg: result[18],
            status: MapPage.statusWait
        }, movraApp.path(fileUrl), movraApp.fileSize(result[3]), mngMapsBar.visible, 0)
        record.mapBeautifyUrl = movraApp.getRemoteUrl(movraApp.fileName(record.mapBeautify))
        // The copies wait in the staging folder until the map is registered.
        inputMapBox.drawDisplayImage(movraApp.localUrlFilePath(movraMap.stagedFile(result[12])),
                                     movraMap.stagedFile(record.mapBeautify),
                                     function (drawn) { _register(drawn, record, result[19], result[20], session) })
    }

    function _copyFailed(reason) {
        return _tr(qsTr("Failed to copy file ")) + reason
    }

    // Registers the map, or gives the import up when its display image could
    // not be drawn. The copies move into the maps folder in the transaction
    // that writes the rows: a crash leaves either both or what the next start
    // removes. The box is closed, or given the failure, only when it still
    // shows the package of this import (session); the next import may start
    // either way.
    function _register(drawn, record, digest, modifyTime, session) {
        var ownBox = inputMapBox.session === session
        var committed = ["fail_input_map"]
        var registered = LocalDatabase.tryStore(function () {
            if (!drawn)
                throw new Error("no display image")
            LocalDatabase.atomicTransaction(localStorage, function (tx) {
                committed = movraMap.commitImport()
                if (committed[0] !== "success")
                    throw new Error("commitImport")
                if (!movraMap.writeMarkJson(record.mapCfg, Texts.updateJsonField(
                                                movraMap.readMapJson(record.mapCfg), "beautify_url",
                                                movraApp.fileName(record.mapBeautify))))
                    throw new Error("writeMarkJson")
                tx.executeSql("INSERT INTO map (mapName, mapType, original, original_url, bmp, bmp_url, resolution, "
                              + "bmp_w, bmp_h, bmp_x, bmp_y, beautify, beautify_w, beautify_h, beautify_url, json, "
                              + "json_url, map_cfg, modifyTime, status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                              + "?, ?, ?, ?, ?, ?, ?)",
                              [record.mapName, record.mapType, record.mapOriginal, record.mapOriginalUrl, record.mapBmp,
                               record.mapBmpUrl, record.mapResolution, record.mapBmpW, record.mapBmpH, record.mapBmpX,
                               record.mapBmpY, record.mapBeautify, record.mapBeautifyW, record.mapBeautifyH,
                               record.mapBeautifyUrl, record.mapJson, record.mapJsonURL, record.mapCfg,
                               Number(modifyTime), record.status])
                tx.executeSql("INSERT INTO mapExtraInfo (mapName, importDir, mapMd5) VALUES (?, ?, ?)",
                              [record.mapName, record.mapImportDir, digest])
            })
        }, function () {
            movraMap.discardImport()
            // Moved but not registered: nothing may name them, so they go.
            if (committed[0] === "success")
                movraMap.removeMap(record.mapName, MapPage.recordFiles(record))
            if (ownBox)
                inputMapBox.message = committed[0] === "fail_copy" ? _copyFailed(committed[1])
                                                                   : _tr(qsTr("Failed. Please check the map file "))
        }, function () { inputMapBox.importing = false })
        if (!registered)
            return
        record.sortIndicator = ++gSortIndicator
        gMapsModel.insert(0, record)
        if (ownBox)
            inputMapBox.visible = false
    }

    // Media import of a tile: marks named after the map, media from the package.
    function importMap(name) {
        var record = gMapsModel.get(_index(name))
        var tile = _tile(name)
        if (tile) {
            tile.mapAction = "importMap"
            tile.progressText = _tr(qsTr("Import"))
        }
        var localFile = movraMap.getLocalSaveMapJsonFile(record.mapJson)
        var marks = movraMap.readMarkJson(record.mapJson)
        if (marks === "") {
            var skeleton = MapPage.marksSkeleton(record)
            movraMap.writeMarkJson(record.mapJson, skeleton)
            movraMap.writeMarkJson(localFile, skeleton)
            onImportMap(name, "import_finished")
            return
        }
        marks = MapPage.renamedMarks(marks, name)
        var local = movraMap.readMarkJson(localFile)
        if (local === "") {
            movraMap.writeMarkJson(record.mapJson, marks)
            movraMap.writeMarkJson(localFile, marks)
            onImportMap(name, "import_finished")
            return
        }
        local = MapPage.renamedMarks(local, name)
        if (!movraApp.dirExist(record.mapImportDir)) {
            onImportMap(name, "import_failed")
            _message(_tr(qsTr("Import")), _tr(qsTr("Import map failed. Path %1 not exist.")).arg(record.mapImportDir))
            return
        }
        var files = []
        var mediaDir = movraMap.mapTempDataDir(name)
        local = MapPage.parserMapMediaFiles(movraMap.mapExportMediaPath(record.mapImportDir), mediaDir, local, files)
        // The marks files change only once the rows are stored.
        if (!_store(function () {
            LocalDatabase.atomicTransaction(localStorage, function (tx) {
                // A retried import writes the rows again, not twice.
                tx.executeSql("DELETE FROM map_node_media WHERE mapName = ?", [name])
                MapPage.tourMediaRows(name, local).forEach(function (row) {
                    tx.executeSql("INSERT INTO map_node_media (mapName, routineName, tourNode, mediaUrl) "
                                  + "VALUES (?, ?, ?, ?)", row)
                })
            })
        }, _tr(qsTr("Import")), _tr(qsTr("Import map failed.")))) {
            onImportMap(name, "import_failed")
            return
        }
        movraMap.writeMarkJson(record.mapJson, marks)
        movraMap.writeMarkJson(localFile, local)
        if (files.length === 0) {
            onImportMap(name, "import_finished")
            return
        }
        _importing[name] = true
        _copy({ taskId: name, files: files, dir: mediaDir,
                started: function () { onImportMap(name, "import_start") } })
    }

    function onImportMap(key, result) {
        var index = _index(key)
        if (index < 0)
            return
        var status = { import_start: MapPage.statusUploading, import_finished: MapPage.statusOk,
                       import_failed: MapPage.statusFailed }[result]
        // A row left unfinished is a failed import at the next start: the
        // list shows that already, with its Retry.
        if (!LocalDatabase.tryStore(function () { MapPage.setStatus(localStorage, key, status) })
                && result === "import_finished")
            status = MapPage.statusFailed
        gMapsModel.setProperty(index, "status", status)
        if (status === MapPage.statusOk)
            gMapsModel.setProperty(index, "mapIsNew", true)
    }

    function retryImport(name) {
        if (!_store(function () { MapPage.setStatus(localStorage, name, MapPage.statusWait) },
                    _tr(qsTr("Import")), _tr(qsTr("Import map failed."))))
            return
        movraApp.removeDir(movraMap.mapTempDataDir(name))
        gMapsModel.setProperty(_index(name), "status", MapPage.statusWait)
    }

    function _tile(name) {
        for (var i = 0; i < mapsView.contentItem.children.length; ++i) {
            var tile = mapsView.contentItem.children[i]
            if (tile.objectName === "mapNode_" + name)
                return tile
        }
        return null
    }

    function onExportMapProgress(key, progress) {
        if (key === mapExportId) {
            exportProgress.progress = progress
            if (progress >= 100) {
                exportTimer.stop()
                mainWindow.toastBox.show(mainWindow.movraConstant.type_info, _tr(qsTr("Export map successfully.")))
            }
            return
        }
        if (!_importing[key])
            return
        var tile = _tile(key)
        if (tile)
            tile.progressText = Number(progress).toFixed(2) + "%"
        if (progress >= 100) {
            delete _importing[key]
            onImportMap(key, "import_finished")
        }
    }

    function onCopyFileError(key, errCode) {
        if (key === mapExportId) {
            exportTimer.stop()
            exportProgress.visible = false
            movraMap.removeExport(_exportDir)
            _message(_tr(qsTr("Export Map")), _tr(qsTr("Export map failed. Failed to copy media files.")))
            return
        }
        if (_importing[key]) {
            delete _importing[key]
            onImportMap(key, "import_failed")
        }
    }

    // --- Export ----------------------------------------------------------------

    property string _exportDir

    function chooseExport(name) {
        var folder = movraMap.chooseExportFolder()
        if (folder !== "")
            exportMap(folder, gMapsModel.get(_index(name)))
    }

    // The copies run on a worker; meanwhile the progress dialog comes up as
    // for the media copies, and Export waits.
    property int _exportTicket: 0
    readonly property bool exporting: _exportTicket !== 0

    function exportMap(path, model) {
        if (exporting)
            return
        exportProgress.progress = 0
        exportProgress.taskDesc = _tr(qsTr("Exporting..."))
        exportTimer.restart()
        _exportTicket = movraMap.startExportMap(path, model.mapName, model.mapCfg)
    }

    function _exported(result) {
        _exportTicket = 0
        var texts = {
            fail_exists: _tr(qsTr("Export map failed.Directory %1 has existed.")).arg(result[1]),
            fail_cfg: _tr(qsTr("Export failed, map configuration file missing")),
            fail_bmp: _tr(qsTr("Export failed, original picture missing")),
            fail_beautify: _tr(qsTr("Export failed, optimized picture missing")),
            fail_json: _tr(qsTr("Export failed, map file with interpreted missing ")),
            fail_original: _tr(qsTr("Export failed, original map file missing")),
            fail_media: _tr(qsTr("Export map failed. Media files do not exist."))
        }
        var sources = result.slice(3)
        if (result[0] !== "success" || sources.length === 0) {
            exportTimer.stop()
            exportProgress.visible = false
        }
        if (result[0] !== "success") {
            if (texts[result[0]] !== undefined)
                _message(_tr(qsTr("Export Map")), texts[result[0]])
            return
        }
        if (sources.length === 0) {
            mainWindow.toastBox.show(mainWindow.movraConstant.type_info, _tr(qsTr("Export map successfully.")))
            return
        }
        mapExportId = movraApp.createUuid()
        _exportDir = result[1]
        _copy({ taskId: mapExportId, files: sources, dir: result[2],
                started: function () { exportTimer.restart() } })
    }

    // --- Delete ----------------------------------------------------------------

    function askDelete(names) {
        deleteWarnBox.userData = names
        deleteWarnBox.warnTitle = _tr(qsTr("Notice"))
        deleteWarnBox.warnContent = _tr(qsTr("Are you sure you want to delete?"))
        deleteWarnBox.visible = true
    }

    // Whether the map is gone; a refused store keeps its rows, files and tile.
    function deleteMap(name) {
        var files = []
        if (!_store(function () { files = MapPage.deleteMapRows(localStorage, name) },
                    _tr(qsTr("Notice")), _tr(qsTr("Operation failed"))))
            return false
        var sync = mainWindow.syncPage
        ;[sync.syncingList, sync.finishedList].forEach(function (list) {
            if (!list)
                return
            for (var i = list.count - 1; i >= 0; --i) {
                if (list.get(i).fileName === name)
                    list.remove(i)
            }
        })
        // The tile goes before its picture: a load still under way would fail.
        var index = _index(name)
        if (index >= 0)
            gMapsModel.remove(index)
        movraMap.removeMap(name, files)
        return true
    }

    function _checked(skipStatuses) {
        var names = []
        for (var i = 0; i < gMapsModel.count; ++i) {
            var record = gMapsModel.get(i)
            if (record.mapChecked && skipStatuses.indexOf(record.status) >= 0)
                gMapsModel.setProperty(i, "mapChecked", false)
            else if (record.mapChecked)
                names.push(record.mapName)
        }
        return names
    }

    function setManaging(on) {
        mngMapsBar.visible = on
        for (var i = 0; i < gMapsModel.count; ++i) {
            gMapsModel.setProperty(i, "mapMngStatus", on)
            gMapsModel.setProperty(i, "mapChecked", false)
        }
        gSelectAllFlag = true
    }

    function selectAll() {
        for (var i = 0; i < gMapsModel.count; ++i)
            gMapsModel.setProperty(i, "mapChecked", gSelectAllFlag)
        gSelectAllFlag = !gSelectAllFlag
    }

    function deleteChecked() {
        var names = _checked([MapPage.statusUploading, MapPage.statusWait])
        if (names.length === 0)
            _message(_tr(qsTr("Notice")), _tr(qsTr("Please choose the map to be imported")))
        else
            askDelete(names)
    }

    // --- Editor ----------------------------------------------------------------

    // The editor writes its marks files before it goes.
    function closeEditor() {
        var editor = mapViewLoader.item
        if (!editor)
            return
        editor.writeMarks()
        editor.destroyMarkers()
        mapViewLoader.source = ""
    }

    function openEditor(name) {
        closeEditor()
        gMapViewModel = gMapsModel.get(_index(name))
        mapViewLoader.source = "MapViewPage.qml"
    }

    // --- Sync ------------------------------------------------------------------

    // The roadmap introductions a map needs before it goes to robots.
    function checkMapDesc(model) {
        var missing = MapPage.checkTourPointDesc(movraMap.readMarkJson(model.mapJson))
        if (missing.length === 0)
            return true
        var routineName = missing.pop()
        _message(_tr(qsTr("Sync maps")), _tr(qsTr("Map[%1]Route[%2]Field of Tour Introduction is required:%3"))
                 .arg(model.mapName).arg(routineName).arg(missing.join(",")))
        return false
    }

    // Hands the maps of these names to the root window's robot picker, each
    // first checked; the first map that fails stops it all.
    function syncMaps(names) {
        var picker = mainWindow.rbtsBox
        picker.maps.clear()
        for (var i = 0; i < names.length; ++i) {
            var record = gMapsModel.get(_index(names[i]))
            if (!checkMapDesc(record))
                return false
            picker.maps.append(MapPage.pickerMap(record))
        }
        picker.syncType = mainWindow.movraConstant.sync_type_map
        picker.visible = true
        return true
    }

    function syncChecked() {
        var names = _checked([MapPage.statusWait, MapPage.statusUploading, MapPage.statusFailed])
        if (names.length === 0) {
            _message(_tr(qsTr("Sync Maps")), _tr(qsTr("Please select one map at least.")))
            return false
        }
        return syncMaps(names)
    }

    function showInfo(name) {
        mapInfoBox.record = gMapsModel.get(_index(name))
        mapInfoBox.visible = true
    }

    Component.onCompleted: MapPage.generateToMapsModel()
    Component.onDestruction: closeEditor()
    onVisibleChanged: if (!visible) closeEditor()

    Connections {
        target: movraMap
        function onMapExported(ticket, result) {
            if (ticket === root._exportTicket)
                root._exported(result)
        }
    }

    Connections {
        target: fileCopierAdm
        function onSigProgress(taskId, progress) { root.onExportMapProgress(taskId, progress) }
        function onSigError(taskId, errCode) { root.onCopyFileError(taskId, errCode) }
    }

    Timer {
        id: copyRetry
        interval: 100
        repeat: true
        onTriggered: root._nextCopy()
    }

    // Short exports end before this fires and show no progress at all.
    Timer {
        id: exportTimer
        interval: root.exportDialogDelay
        onTriggered: {
            if (exportProgress.progress < exportProgress.maximumProgress)
                exportProgress.visible = true
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#f5f7fa"
    }

    Row {
        id: inputMapsBar
        objectName: "inputMapsBar"
        visible: !mngMapsBar.visible
        x: 20; y: 16
        spacing: 12
        BoxButton {
            objectName: "importButton"
            text: root._tr(qsTr("Import"))
            onClicked: root.chooseImportFile()
        }
        BoxButton {
            objectName: "optionButton"
            primary: false
            enabled: gMapsModel.count > 0
            text: root._tr(qsTr("Option"))
            onClicked: root.setManaging(true)
        }
    }

    Row {
        id: mngMapsBar
        objectName: "mngMapsBar"
        visible: false
        x: 20; y: 16
        spacing: 12
        BoxButton {
            objectName: "selectAllButton"
            text: gSelectAllFlag ? root._tr(qsTr("Select all")) : root._tr(qsTr("Deselect all"))
            onClicked: root.selectAll()
        }
        BoxButton {
            objectName: "syncButton"
            primary: false
            text: root._tr(qsTr("Sync"))
            onClicked: root.syncChecked()
        }
        BoxButton {
            objectName: "deleteButton"
            primary: false
            text: root._tr(qsTr("Delete"))
            onClicked: root.deleteChecked()
        }
        BoxButton {
            objectName: "backButton"
            primary: false
            text: root._tr(qsTr("Back"))
            onClicked: root.setManaging(false)
        }
    }

    GridView {
        id: mapsView
        objectName: "mapsView"
        readonly property int _columns: Math.max(1, Math.floor(width / 210))
        anchors.fill: parent
        anchors.topMargin: 66
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        clip: true
        // Once a row is full the spare width is spread over the cells.
        cellWidth: gMapsModel.count >= _columns ? width / _columns : 210
        cellHeight: 174
        model: gMapsModel
        delegate: MapNode { page: root }
    }

    // Above the grid, which fills the page and would take its clicks.
    Column {
        objectName: "noMaps"
        visible: gMapsModel.count === 0
        anchors.centerIn: parent
        spacing: 16
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 14
            color: "#8a96a3"
            text: root._tr(qsTr("No map. Import a map first "))
        }
        BoxButton {
            objectName: "importButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root._tr(qsTr("Import"))
            onClicked: root.chooseImportFile()
        }
    }

    Loader { id: mapViewLoader; objectName: "mapViewLoader" }

    FileDialog {
        id: importDialog
        objectName: "importDialog"
        title: root._tr(qsTr("Please choose the map to be imported "))
        nameFilters: ["Image files(*.map)"]
        folder: root._importFolder !== "" ? root._importFolder : shortcuts.desktop
        onAccepted: {
            root._importFolder = movraApp.localUrlFilePath(movraApp.path(fileUrl))
            root.openImportBox(fileUrl.toString())
        }
    }

    InputMapBox {
        id: inputMapBox
        objectName: "inputMapBox"
        onSaveClicked: message = root.saveImport(name, fileUrl)
    }
    MapInfoBox { id: mapInfoBox; objectName: "mapInfoBox" }
    WarnBox {
        id: deleteWarnBox
        objectName: "mapDeleteWarnBox"
        onOk: {
            userData.every(function (name) { return root.deleteMap(name) })
            if (gMapsModel.count === 0)
                root.setManaging(false)
        }
    }
    ProgressDialog { id: exportProgress; objectName: "mapExportProgress"; visible: false }
}
