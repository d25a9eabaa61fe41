import QtQuick 2.12
import QtQuick.Window 2.12
import "../common"
import "../syncpage"
import "../common/LocalDatabase.js" as LocalDatabase
import "../common/movra.js" as Movra
import "MapPage.js" as MapPage
import "MapEditor.js" as MapEditor
import "MapView.js" as MapView

// The map editor window: the map with its locations, roadmaps and live robots,
// a left bar with the robot list (viewing) or the Location and Roadmap tabs
// (editing), and the push of the map to robots. The map is the map list's
// gMapViewModel; localStorage and the root window come from the list's scope.
Window {
    id: root

    property bool gEditMode: false
    property ListModel gOrdLocModel: ListModel {}
    property ListModel gChargeLocModel: ListModel {}
    property bool gCheckedOrdLoc: false
    property bool gCheckedChargeLoc: false
    property bool gOrdLocExpand: false
    property bool gChargeLocExpand: false
    property bool routeSelected: false
    property ListModel routineListModel: ListModel {}
    property var gCurTourModelSelected: null
    property var gMarkNodes: []
    property int gMarkHighestZ: 0
    property var gRobotNodes: []
    property ListModel mapRobotList: ListModel {}
    property string currentSelectedSn
    property bool hasLockedChargingPos: false
    property bool conflictWithServer: false
    property string requestChargeInfoID
    property string requestSetChargeStatusID
    property bool firstChargeQuery: true
    property int scaleValue: 50
    property int scaleMax: 100
    property int scaleMin: 0
    property var gMarkComponent: null
    property var gRobotComponent: null
    property alias gMarkAddBox: markAddBox
    property alias gMarkEditorBox: markEditorBox
    property alias gTourNodeEditor: tourNodeEditor
    property alias mapView: mapView
    property alias mapBusy: mapBusy
    property alias mapMsgBox: mapMsgBox
    property alias mapWarnBox: mapWarnBox
    property alias robotBox: robotBox
    property alias robotMenu: robotListPanel.menu
    property alias locationTab: locationTab
    property alias roadmapTab: roadmapTab
    property alias addRoutine: addRoutine
    property alias renameRoutineBox: renameRoutineBox
    property alias addRoutePoint: addRoutePoint
    property alias addLocations: addLocations
    // The busy indicator of the view stops after this at the latest.
    property int busyLimit: 10000

    objectName: "mapViewPage"
    title: _tr(qsTr("Map"))
    flags: Qt.Window | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    minimumWidth: Math.min(1380, Screen.desktopAvailableWidth)
    minimumHeight: Math.min(820, Screen.desktopAvailableHeight)
    maximumWidth: Screen.desktopAvailableWidth
    maximumHeight: Screen.desktopAvailableHeight
    width: minimumWidth
    height: minimumHeight
    color: "#f5f7fa"

    function _tr(text) {
        return text + movraTranslator.emptyString
    }

    function showMessage(title, text) {
        mapMsgBox.showMessage(title, text)
    }

    // A question; onOk (and onCancel, when given) run on the answer.
    function askWarning(title, text, onOk, onCancel) {
        mapWarnBox.warnTitle = title
        mapWarnBox.warnContent = text
        mapWarnBox.userData = { ok: onOk, cancel: onCancel }
        mapWarnBox.visible = true
    }

    // --- Marks files --------------------------------------------------------------

    // Writes both marks files; nothing when the local one could not be read,
    // so that a damaged file is never replaced by an empty map.
    function writeMarks() {
        if (!mapView.marksLoaded)
            return false
        var version = mainWindow.latestMapDataVersion
        movraMap.writeMarkJson(gMapViewModel.mapJson,
                               MapPage.createMarksJson(gMarkNodes, gMapViewModel, routineListModel, "uploadRemote", version))
        movraMap.writeMarkJson(movraMap.getLocalSaveMapJsonFile(gMapViewModel.mapJson),
                               MapPage.createMarksJson(gMarkNodes, gMapViewModel, routineListModel, "localSaved", version))
        return true
    }

    function destroyMarkers() {
        for (var i = gMarkNodes.length - 1; i >= 0; --i)
            gMarkNodes[i].destroy()
        gMarkNodes = []
        gMarkHighestZ = 0
    }

    function _closeEditor() {
        destroyMarkers()
        gMapViewPage.source = ""
    }

    function onWindowClosing() {
        writeMarks()
        _closeEditor()
    }

    // --- Mode and sync --------------------------------------------------------------

    // Markers follow the mode and the tabs through their own bindings.
    function setEditMode(editing) {
        gEditMode = editing
        hideRobotRightMenu()
        hideAllDials()
    }

    function onSyncClicked() {
        if (gEditMode) {
            writeMarks()
            if (!checkMapDesc(gMapViewModel))
                return
            robotBox.maps.clear()
            robotBox.maps.append(MapPage.pickerMap(gMapViewModel))
            robotBox.syncType = mainWindow.movraConstant.sync_type_map
            robotBox.visible = true
            return
        }
        askWarning(_tr(qsTr("Refresh")), _tr(qsTr("Confirm to refresh robot status?")), function () {
            for (var i = 0; i < mapRobotList.count; ++i)
                mapRobotList.setProperty(i, "updated", false)
            mapView.askCurrentMap()
        })
    }

    function onRbtsBoxOk() {
        _closeEditor()
    }

    // --- Robots ------------------------------------------------------------------------

    function hideRobotRightMenu() {
        robotListPanel.menu.visible = false
        gRobotNodes.forEach(function (node) { node.menuShown = false })
    }

    function removeRobot(sn) {
        for (var i = 0; i < gRobotNodes.length; ++i) {
            if (gRobotNodes[i].model.robotSn === sn) {
                gRobotNodes.splice(i, 1)[0].destroy()
                break
            }
        }
        var index = mapView.robotIndex(sn)
        if (index >= 0)
            mapRobotList.remove(index)
        if (currentSelectedSn === sn)
            currentSelectedSn = ""
    }

    function selectRobot(sn) {
        mapView.cancelRobotFocus()
        hideRobotRightMenu()
        currentSelectedSn = sn
        var node = mapView.robotNode(sn)
        if (node) {
            node.selected = true
            node.z = 65535
        }
    }

    function onUpdateRobots(mapName) {
        if (mapName === gMapViewModel.mapName)
            mapView.askCurrentMap()
    }

    // --- Locations --------------------------------------------------------------------

    function locationNames(exceptID) {
        var names = []
        ;[gOrdLocModel, gChargeLocModel].forEach(function (model) {
            for (var i = 0; i < model.count; ++i) {
                if (model.get(i).markID !== exceptID)
                    names.push(model.get(i).markName)
            }
        })
        return names
    }

    function markerOf(markID) {
        for (var i = 0; i < gMarkNodes.length; ++i) {
            if (gMarkNodes[i].model.markID === markID)
                return gMarkNodes[i]
        }
        return null
    }

    function selectMarker(markID) {
        gMarkNodes.forEach(function (node) { node.markChecked = node.model.markID === markID })
    }

    function unselectMarkers() {
        gMarkNodes.forEach(function (node) { node.markChecked = false })
    }

    // Markers showing their ring and tip; zooming hides them without a walk
    // over a thousand markers when there are none.
    property int gMarkTipsShown: 0
    function hideAllMarkNameTips() {
        if (gMarkTipsShown > 0)
            gMarkNodes.forEach(function (node) { node.hideMarkNameTips() })
    }

    function hideAllDials() {
        gMarkNodes.forEach(function (node) { node.dialShown = false })
    }

    function showLocation(record) {
        if (record.markType === "mark_ordinary")
            gCheckedOrdLoc = true
        else
            gCheckedChargeLoc = true
        mapView.centreOn(Number(record.mapX), Number(record.mapY))
        selectMarker(record.markID)
    }

    function showLocTab() {
        routeSelected = false
        gCheckedOrdLoc = gOrdLocModel.count > 0
        gCheckedChargeLoc = gChargeLocModel.count > 0
        updateAllTourTips()
    }

    function showRouteTab() {
        routeSelected = true
        if (!gCurTourModelSelected && routineListModel.count > 0)
            gCurTourModelSelected = routineListModel.get(0)
        updateAllTourTips()
    }

    // One transaction on the media rows; a refused one is told in this
    // window. Returns whether it went through: the lists change only then.
    function _storeRows(work) {
        return LocalDatabase.tryStore(function () { LocalDatabase.atomicTransaction(localStorage, work) },
                                      function () { showMessage(_tr(qsTr("Notice")), _tr(qsTr("Unable to save the data"))) })
    }

    // Rows of a location's or a tour point's media, replaced.
    function _replaceMediaRows(tx, routineName, oldName, newName, items) {
        tx.executeSql("DELETE FROM map_node_media WHERE mapName = ? AND routineName = ? AND tourNode = ?",
                      [gMapViewModel.mapName, routineName, oldName])
        items.forEach(function (item) {
            var url = item.type === "type_tts_image" || Number(item.type) === MapEditor.typeImageText
                    ? item.image_url : item.media_url
            if (url)
                tx.executeSql("INSERT INTO map_node_media (mapName, routineName, tourNode, mediaUrl) "
                              + "VALUES (?, ?, ?, ?)", [gMapViewModel.mapName, routineName, newName, url])
        })
    }

    function replaceMediaRows(routineName, oldName, newName, items) {
        return _storeRows(function (tx) { _replaceMediaRows(tx, routineName, oldName, newName, items) })
    }

    // A new location from the add box: record, rows and marker; null when
    // the store refused its rows.
    function addLocation(record, items) {
        record.markID = movraApp.createUuid()
        if (record.markType === "mark_ordinary") {
            if (!replaceMediaRows(MapPage.notInRoutine, record.markName, record.markName, items))
                return null
            record.play_media = items
            gOrdLocModel.append(record)
            gOrdLocExpand = true
            gChargeLocExpand = false
        } else {
            record.play_media = []
            gChargeLocModel.append(record)
            gChargeLocExpand = true
            gOrdLocExpand = false
            if (routeSelected)
                showLocTab()
        }
        if (record.markType === "mark_ordinary")
            gCheckedOrdLoc = true
        else
            gCheckedChargeLoc = true
        var node = MapPage.createMarkNode(record, mapView.mapImage)
        selectMarker(record.markID)
        return node
    }

    // Saves the location box: the record keeps its identity, the rows follow
    // the name. Returns whether the store took the rows.
    function editLocation(record, newName, newDesc, items) {
        var oldName = record.markName
        if (record.markType === "mark_ordinary") {
            if (!_storeRows(function (tx) {
                _replaceMediaRows(tx, MapPage.notInRoutine, oldName, newName, items)
                tx.executeSql("UPDATE map_node_media SET tourNode = ? WHERE mapName = ? AND tourNode = ?",
                              [newName, gMapViewModel.mapName, oldName])
            }))
                return false
            var index = MapPage._indexById(gOrdLocModel, record.markID)
            gOrdLocModel.setProperty(index, "play_media", items)
            var node = markerOf(record.markID)
            if (node)
                node.model.play_media = items
            if (newName !== oldName)
                _renameMarkPoints(oldName, newName)
        }
        MapPage.updateMarkInfo({ markID: record.markID, markName: newName,
                                 markDesc: record.markType === "mark_charging" ? newDesc : record.markDesc })
        var marker = markerOf(record.markID)
        if (marker)
            marker.refresh()
        return true
    }

    function onRemoveMark(record) {
        var ordinary = record.markType === "mark_ordinary"
        // Its own media rows and those of its tour points go in one transaction.
        if (ordinary && !_storeRows(function (tx) {
            tx.executeSql("DELETE FROM map_node_media WHERE mapName = ? AND tourNode = ?",
                          [gMapViewModel.mapName, record.markName])
        }))
            return
        MapPage.removeMarkViewNodeById(record.markID)
        MapPage.removeMarkById(record.markID)
        if (ordinary) {
            for (var r = 0; r < routineListModel.count; ++r)
                _removeTourPoints(record.markName, routineListModel.get(r))
            clearReturnMark(record.markName)
        }
        updateAllTourTips()
    }

    function locationByName(markName) {
        return MapPage.findMarkByName(markName)
    }

    function onRouteDeleteMark(markName) {
        var record = MapPage.findMarkByName(markName)
        if (record)
            onRemoveMark(record)
    }

    function onUnlockChargePos(chargeRecord) {
        requestSetChargeStatusID = Movra.jsonRequestSetChargeStatus(chargeRecord.id, 0)
    }

    // --- Roadmaps --------------------------------------------------------------------------

    function _routineIndex(routineName) {
        for (var i = 0; i < routineListModel.count; ++i) {
            if (routineListModel.get(i).routineName === routineName)
                return i
        }
        return -1
    }

    function _pointIndex(points, markName) {
        for (var i = 0; i < points.count; ++i) {
            if (points.get(i).markName === markName)
                return i
        }
        return -1
    }

    function isTourNode(markName) {
        for (var r = 0; r < routineListModel.count; ++r) {
            if (_pointIndex(routineListModel.get(r).routineModel, markName) >= 0)
                return true
        }
        return false
    }

    function hasRoutineName(routineName) {
        return _routineIndex(routineName) >= 0
    }

    function createRoutine(routineName, markNames) {
        routineListModel.append({ routineName: routineName, expand: true, returnMark: "", routineModel: [] })
        gCurTourModelSelected = routineListModel.get(routineListModel.count - 1)
        appendTourNodes(markNames)
    }

    function appendTourNodes(markNames) {
        var points = gCurTourModelSelected.routineModel
        markNames.forEach(function (name) {
            points.append({ idx: points.count, markName: name, markDesc: [] })
        })
        updateAllTourTips()
    }

    function selectRoutine(routineName) {
        var index = _routineIndex(routineName)
        if (index >= 0 && gCurTourModelSelected !== routineListModel.get(index)) {
            gCurTourModelSelected = routineListModel.get(index)
            updateAllTourTips()
        }
    }

    function renameRoutine(oldName, newName) {
        var index = _routineIndex(oldName)
        if (index < 0 || !_storeRows(function (tx) {
            tx.executeSql("UPDATE map_node_media SET routineName = ? WHERE mapName = ? AND routineName = ?",
                          [newName, gMapViewModel.mapName, oldName])
        }))
            return false
        routineListModel.setProperty(index, "routineName", newName)
        return true
    }

    function onDeleteRoutine(routineName) {
        var index = _routineIndex(routineName)
        if (index < 0 || !_storeRows(function (tx) {
            tx.executeSql("DELETE FROM map_node_media WHERE mapName = ? AND routineName = ?",
                          [gMapViewModel.mapName, routineName])
        }))
            return
        if (gCurTourModelSelected === routineListModel.get(index))
            gCurTourModelSelected = null
        routineListModel.remove(index)
        if (!gCurTourModelSelected && routineListModel.count > 0)
            gCurTourModelSelected = routineListModel.get(0)
        updateAllTourTips()
    }

    function _renameMarkPoints(oldMarkName, newMarkName) {
        for (var r = 0; r < routineListModel.count; ++r) {
            var routine = routineListModel.get(r)
            var points = routine.routineModel
            for (var p = 0; p < points.count; ++p) {
                if (points.get(p).markName === oldMarkName)
                    points.setProperty(p, "markName", newMarkName)
            }
            if (routine.returnMark === oldMarkName)
                routineListModel.setProperty(r, "returnMark", newMarkName)
        }
    }

    function _removeTourPoints(markName, routineItem) {
        var points = routineItem.routineModel
        for (var p = points.count - 1; p >= 0; --p) {
            if (points.get(p).markName === markName)
                points.remove(p)
        }
        MapEditor.renumber(points)
    }

    function removeTourNode(markName, routineItem) {
        if (!_storeRows(function (tx) {
            tx.executeSql("DELETE FROM map_node_media WHERE mapName = ? AND routineName = ? AND tourNode = ?",
                          [gMapViewModel.mapName, routineItem.routineName, markName])
        }))
            return
        _removeTourPoints(markName, routineItem)
        updateAllTourTips()
    }

    function clearReturnMark(markName) {
        for (var r = 0; r < routineListModel.count; ++r) {
            if (routineListModel.get(r).returnMark === markName)
                routineListModel.setProperty(r, "returnMark", "")
        }
    }

    function setRoutineReturnMark(markName, routineItem) {
        var index = _routineIndex(routineItem.routineName)
        if (index >= 0)
            routineListModel.setProperty(index, "returnMark", markName)
    }

    // The roadmap points as the worker hands the moves back.
    function applyRouteAction(reply, value) {
        if (!gCurTourModelSelected)
            return
        var points = gCurTourModelSelected.routineModel
        switch (reply) {
        case "ACTION_ROUTE_DOWN": MapEditor.applyMove(points, value, "down"); break
        case "ACTION_ROUTE_UP": MapEditor.applyMove(points, value, "up"); break
        case "ACTION_ROUTE_TOP": MapEditor.applyMove(points, _pointIndex(points, value), "top"); break
        case "ACTION_ROUTE_BOTTOM": MapEditor.applyMove(points, _pointIndex(points, value), "bottom"); break
        case "ACTION_ROUTE_REMOVE": removeTourNode(value, gCurTourModelSelected); break
        }
        updateAllTourTips()
    }

    function sendRouteAction(action, value) {
        var message = { action: action }
        message[typeof value === "number" ? "idx" : "markName"] = value
        mapWorker.sendMessage(message)
    }

    // Badges show on the Roadmap tab only; elsewhere there is nothing to
    // refresh once they are hidden.
    property bool _badgesShown: false
    function updateAllTourTips() {
        if (!routeSelected && !_badgesShown)
            return
        _badgesShown = routeSelected
        gMarkNodes.forEach(function (node) { node.updateTourTips() })
    }

    // The position (1-based) of a location on the current roadmap; 0 when not on it.
    function tourPosition(markName) {
        if (!routeSelected || !gCurTourModelSelected)
            return 0
        return _pointIndex(gCurTourModelSelected.routineModel, markName) + 1
    }

    // The introduction check before a sync: the first roadmap with points
    // without introduction is named in a warning.
    function checkMapDesc(model) {
        var missing = MapPage.checkTourPointDesc(movraMap.readMarkJson(model.mapJson))
        if (missing.length === 0)
            return true
        var routineName = missing.pop()
        showMessage(_tr(qsTr("Sync maps")), _tr(qsTr("Introduction of tourism %3 of roadmap %2 in %1 can not be empty."))
                    .arg(model.mapName).arg(routineName).arg(missing.join(",")))
        return false
    }

    // The tour introduction editor for a location of the current roadmap.
    function openTourNodeEditor(markName, mode) {
        var desc = MapPage.findMarkDescByName(markName)
        if (desc === null) {
            showMessage(_tr(qsTr("Edit")), _tr(qsTr("Add to the roadmap first")))
            return
        }
        tourNodeEditor.init(markName, desc)
        tourNodeEditor.mode = mode
        tourNodeEditor.visible = true
    }

    function saveTourNode(markName, items) {
        var desc = MapPage.findMarkDescByName(markName)
        if (desc === null || !replaceMediaRows(gCurTourModelSelected.routineName, markName, markName, items))
            return false
        desc.clear()
        items.forEach(function (item, idx) {
            item.idx = idx
            desc.append(item)
        })
        updateAllTourTips()
        return true
    }

    onClosing: onWindowClosing()
    Component.onCompleted: {
        mainWindow.mapWindow = root
        mapView.open()
        busyLimitTimer.start()
        show()
    }
    Component.onDestruction: {
        if (mainWindow.mapWindow === root)
            mainWindow.mapWindow = null
    }

    Shortcut {
        sequences: ["Return", "Enter"]
        onActivated: root.hideAllDials()
    }

    WorkerScript {
        id: mapWorker
        source: "MapWorker.js"
        onMessage: root.applyRouteAction(messageObject.reply,
                                         messageObject.idx !== undefined ? messageObject.idx : messageObject.markName)
    }

    Timer {
        id: busyLimitTimer
        interval: root.busyLimit
        onTriggered: mapBusy.hide()
    }

    MapViewBar {
        id: viewBar
        anchors.top: parent.top
        width: parent.width
        hostWindow: root
    }

    // --- Left bar -------------------------------------------------------------------------

    Rectangle {
        id: leftBar
        objectName: "mapLeftBar"
        anchors.top: viewBar.bottom
        anchors.bottom: parent.bottom
        width: 300
        color: "#ffffff"

        // The map's name, then the mode and sync buttons.
        Item {
            id: actionRow
            x: 14; y: 12
            width: parent.width - 28
            height: modeButton.height
            Text {
                id: mapNameText
                objectName: "mapViewName"
                anchors.left: parent.left
                anchors.right: modeButton.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.pixelSize: 15
                font.bold: true
                color: "#1f2d3d"
                text: gMapViewModel ? gMapViewModel.mapName : ""
                HoverTip {
                    objectName: "mapViewNameTip"
                    enabled: mapNameText.truncated
                    delay: 1000
                    text: mapNameText.text
                }
            }
            BoxButton {
                id: modeButton
                objectName: "modeButton"
                anchors.right: syncButton.left
                anchors.rightMargin: 8
                text: root.gEditMode ? root._tr(qsTr("Viewing")) : root._tr(qsTr("Editing"))
                onClicked: root.setEditMode(!root.gEditMode)
            }
            IconButton {
                id: syncButton
                objectName: "syncButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                iconSize: 20
                source: root.gEditMode ? "../images/icon_sync.png" : "../images/icon_refresh.png"
                onClicked: root.onSyncClicked()
                HoverTip {
                    objectName: "syncButtonTip"
                    delay: 1000
                    text: root.gEditMode ? root._tr(qsTr("Sync to robots ")) : root._tr(qsTr("Refresh robot status"))
                }
            }
        }

        // Viewing: the robots that use this map.
        RobotListPanel {
            id: robotListPanel
            visible: !root.gEditMode
            anchors.top: actionRow.bottom
            anchors.topMargin: 12
            anchors.bottom: parent.bottom
            width: parent.width
        }

        // Editing: the two tabs.
        Row {
            id: tabRow
            visible: root.gEditMode
            anchors.top: actionRow.bottom
            anchors.topMargin: 12
            x: 16
            spacing: 24
            Repeater {
                model: [{ name: "locationTabButton", route: false }, { name: "roadmapTabButton", route: true }]
                Text {
                    objectName: modelData.name
                    font.pixelSize: 15
                    font.bold: root.routeSelected === modelData.route
                    color: root.routeSelected === modelData.route ? "#2f80ed" : "#3b4a5c"
                    text: modelData.route ? root._tr(qsTr("Roadmap")) : root._tr(qsTr("Location"))
                    MouseArea {
                        anchors.fill: parent
                        onClicked: modelData.route ? root.showRouteTab() : root.showLocTab()
                    }
                }
            }
        }

        LocationTab {
            id: locationTab
            visible: root.gEditMode && !root.routeSelected
            anchors.top: tabRow.bottom
            anchors.topMargin: 12
            anchors.bottom: parent.bottom
            width: parent.width
        }

        RoadmapTab {
            id: roadmapTab
            visible: root.gEditMode && root.routeSelected
            anchors.top: tabRow.bottom
            anchors.topMargin: 12
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }

    MapView {
        id: mapView
        anchors.top: viewBar.bottom
        anchors.left: leftBar.right
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    // --- Boxes -------------------------------------------------------------------------------

    MarkAddBox { id: markAddBox; objectName: "markAddBox"; hostWindow: root }
    MarkEditorBox { id: markEditorBox; objectName: "markEditorBox"; hostWindow: root }
    TourNodeEditor { id: tourNodeEditor; objectName: "tourNodeEditor"; hostWindow: root }
    RoutineNameBox { id: addRoutine; objectName: "addRoutine"; hostWindow: root }
    RoutineNameBox { id: renameRoutineBox; objectName: "renameRoutine"; renaming: true; hostWindow: root }
    AddRoutePoint { id: addRoutePoint; objectName: "addRoutePoint"; hostWindow: root }
    AddLocations { id: addLocations; objectName: "addLocations"; hostWindow: root }
    AddVideoFailedToast { id: videoToast; objectName: "addVideoFailedToast" }

    RobotBox {
        id: robotBox
        objectName: "mapRobotBox"
        visible: false
        parentWindow: root
        onOk: root.onRbtsBoxOk()
    }

    WarnBox {
        id: mapWarnBox
        objectName: "mapWarnBox"
        hostWindow: root
        onOk: userData.ok()
        onCancel: if (userData.cancel) userData.cancel()
    }

    MsgBox {
        id: mapMsgBox
        objectName: "mapMsgBox"
        hostWindow: root
        function showMessage(title, text) {
            summaryText = ""
            summaryNumText = ""
            detailText = ""
            msgTitle = title
            msgContent = text
            visible = true
        }
    }

    BusyShow { id: mapBusy; objectName: "mapBusy"; hostWindow: root }
}
