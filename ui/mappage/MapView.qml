import QtQuick 2.12
import "../common"
import "../common/movra.js" as Movra
import "../common/LocalDatabase.js" as LocalDatabase
import "MapPage.js" as MapPage
import "MapView.js" as MapView

// The map area of the editor window: the display image, pan and zoom, new
// locations by double click, the live robots of this map and the charge-dock
// records of the REST service. Works on the editor window's state by name
// (gMarkNodes, mapRobotList, scaleValue...).
Item {
    id: view

    property alias mapImage: mapImage
    // Tests hold the next tick while they count what one tick asked.
    property alias joinTimer: joinTimer
    property ListModel chargeStatusListModel: ListModel {}
    // Serial numbers that joined the channel and wait for their map query.
    property var newJoinedRobots: []
    property var subscribedRobots: []
    // sn -> [{troubleKey, troubleValue}]
    property var troubles: ({})
    // Waits of the view; tests shorten them.
    property int answerTimeout: 10000
    property int joinInterval: 10000
    property int batteryInterval: 600000
    property int chargeInterval: 10000
    // False when the local marks file did not parse: closing must not write it back.
    property bool marksLoaded: true
    readonly property real imageScale: MapView.scaleOf(scaleValue)
    readonly property string robotTable: LocalDatabase.quoteIdentifier("map_" + gMapViewModel.mapName + "_robots")

    objectName: "mapView"
    clip: true

    function _tr(text) {
        return text + movraTranslator.emptyString
    }

    // --- The image -----------------------------------------------------------------

    function fitImage() {
        var iw = mapImage.imageSize.width
        var ih = mapImage.imageSize.height
        if (iw <= 0 || ih <= 0 || width <= 0 || height <= 0)
            return
        var fit = Math.min(width / iw, height / ih)
        mapImage.width = iw * fit
        mapImage.height = ih * fit
        mapImage.x = (width - mapImage.width) / 2
        mapImage.y = (height - mapImage.height) / 2
    }

    // Puts the display-image point in the middle of the view.
    function centreOn(mapX, mapY) {
        var p = MapView.paintedPoint(mapX, mapY, mapImage.width, mapImage.height,
                                     mapImage.imageSize.width, mapImage.imageSize.height)
        // The scale turns about the image's centre.
        mapImage.x = width / 2 - mapImage.width / 2 - (p.x - mapImage.width / 2) * imageScale
        mapImage.y = height / 2 - mapImage.height / 2 - (p.y - mapImage.height / 2) * imageScale
    }

    function zoom(steps) {
        scaleValue = MapView.clamp(scaleValue + steps, scaleMin, scaleMax)
        hideAllMarkNameTips()
    }

    // The location record of a double click at (px, py) of the painted image.
    function newLocation(px, py) {
        var iw = mapImage.imageSize.width
        var ih = mapImage.imageSize.height
        var d = MapView.displayPoint(px, py, mapImage.width, mapImage.height, iw, ih)
        var m = MapView.mapPoint(d.mapX, d.mapY, gMapViewModel, iw, ih)
        return { markID: 0, x: m.x, y: m.y, mapX: d.mapX, mapY: d.mapY, mapResolution: gMapViewModel.mapResolution,
                 theta: 0, markName: "", markDesc: "", markType: "", play_media: [] }
    }

    // --- Robots ------------------------------------------------------------------------

    // The root window's roster (found through the window's scope).
    function _bound(sn) {
        return robotRoster.indexOf(sn) >= 0
    }

    function _robotName(sn) {
        var index = robotRoster.indexOf(sn)
        return index >= 0 ? String(mainWindow.gRbts.get(index).name || "") : ""
    }

    function robotIndex(sn) {
        for (var i = 0; i < mapRobotList.count; ++i) {
            if (mapRobotList.get(i).robotSn === sn)
                return i
        }
        return -1
    }

    function robotNode(sn) {
        for (var i = 0; i < gRobotNodes.length; ++i) {
            if (gRobotNodes[i].model.robotSn === sn)
                return gRobotNodes[i]
        }
        return null
    }

    function _copy(index) {
        var row = mapRobotList.get(index)
        return { robotSn: row.robotSn, robotName: row.robotName, robotStatus: row.robotStatus, battery: row.battery,
                 mapX: row.mapX, mapY: row.mapY, mapTheta: row.mapTheta, updated: row.updated,
                 sortIndicator: row.sortIndicator, located: row.located }
    }

    function updateRobotNodeModel(sn, record) {
        var node = robotNode(sn)
        if (node)
            node.model = record
    }

    // Changes fields of a robot's record and hands the record to its marker.
    function _update(sn, fields) {
        var index = robotIndex(sn)
        if (index < 0)
            return
        for (var key in fields)
            mapRobotList.setProperty(index, key, fields[key])
        updateRobotNodeModel(sn, _copy(index))
    }

    function _setStatus(sn, status) {
        _update(sn, { robotStatus: status, sortIndicator: MapView.sortIndicatorOf(status) })
    }

    function addRobot(record) {
        mapRobotList.append(record)
        MapPage.createRobotNode(_copy(mapRobotList.count - 1), mapImage)
    }

    function getTroubleList(sn) {
        return Object.prototype.hasOwnProperty.call(troubles, sn) ? troubles[sn] : null
    }

    function applyTrouble(sn, key, value) {
        var outcome = MapView.applyTrouble(getTroubleList(sn), key, value)
        if (outcome.list)
            troubles[sn] = outcome.list
        else
            delete troubles[sn]
        troublesChanged()
        console.log(MapView.isRecovery(String(key), String(value)) ? "TROUBLE_RESUME sn = " : "TROUBLE_COME sn = ",
                    sn, key, value)
        if (outcome.askBattery)
            Movra.josnGetBatteryInfo(sn)
        _setStatus(sn, outcome.status)
        return outcome.status
    }

    function askCurrentMap() {
        troubles = {}
        for (var i = 0; i < mainWindow.gRbts.count; ++i)
            Movra.jsonRequestCurMapWithoutConnect(mainWindow.gRbts.get(i).sn)
        answerTimer.restart()
        for (var r = mapRobotList.count - 1; r >= 0; --r) {
            if (!_bound(mapRobotList.get(r).robotSn))
                removeRobot(mapRobotList.get(r).robotSn)
        }
    }

    function cancelRobotFocus() {
        gRobotNodes.forEach(function (node) {
            node.selected = false
            node.z = 0
        })
    }

    function _subscribeAll(sn) {
        Movra.jsonRequestSubscribePositionWithoutConnect(sn)
        Movra.jsonRequestSubscribeTroubleWithoutConnect(sn)
        Movra.jsonRequestSubscribeChargeFaultWithoutConnect(sn)
        Movra.jsonRequestGetTroublesWithoutConnect(sn)
        Movra.josnGetBatteryInfo(sn)
    }

    function _onCurrentMap(sn, content) {
        var result = content.result
        if (result === "success" && String(content.map_name) === String(gMapViewModel.mapName)) {
            _subscribeAll(sn)
            // Subscriptions count as troubles until they are confirmed.
            var list = getTroubleList(sn)
            MapView.subscriptionKeys.forEach(function (key) {
                list = MapView.applyTrouble(list, key, "1").list
            })
            troubles[sn] = list
            troublesChanged()
            if (robotIndex(sn) >= 0) {
                _setStatus(sn, MapView.statusTrouble)
                _update(sn, { robotStatus: MapView.statusOnline, updated: true, sortIndicator: 0,
                              robotName: _robotName(sn) })
            } else {
                addRobot({ robotSn: sn, robotName: _robotName(sn), robotStatus: MapView.statusOnline, battery: 0,
                           mapX: 0, mapY: 0, mapTheta: 0, updated: true, sortIndicator: 0, located: false })
            }
            return
        }
        if (result === "success" || result === "no_map_data")
            Movra.jsonRequestSubscribePositionWithoutConnect(sn)
        removeRobot(sn)
    }

    function _onPosition(sn, content) {
        if (content.result !== "success") {
            applyTrouble(sn, "subscribe_position_failed", "1")
            return
        }
        if (content.display_x !== undefined) {
            _update(sn, { mapX: Number(content.display_x) || 0, mapY: Number(content.display_y) || 0,
                          mapTheta: Number(content.display_theta) || 0, located: true })
        }
        if (content.status === undefined)
            return
        applyTrouble(sn, "subscribe_position_failed", "0")
        if (subscribedRobots.indexOf(sn) < 0)
            subscribedRobots.push(sn)
        if (content.status === "no_location_data") {
            _update(sn, { located: false })
            applyTrouble(sn, "no_location", "1")
        } else if (content.status === "location") {
            applyTrouble(sn, "no_location", "0")
        }
    }

    function _onTrouble(sn, content) {
        if (content.result !== "success")
            applyTrouble(sn, "subscribe_trouble_failed", "1")
        else if (content.key !== undefined && content.value !== undefined)
            applyTrouble(sn, content.key, content.value)
        else
            applyTrouble(sn, "subscribe_trouble_failed", "0")
    }

    function _onChargeFault(sn, content) {
        if (content.result !== "success")
            applyTrouble(sn, "subscribe_charge_failed", "1")
        else if (content.fault_code !== undefined)
            applyTrouble(sn, "charge_fault", content.fault_code)
        else
            applyTrouble(sn, "subscribe_charge_failed", "0")
    }

    function _onBattery(sn, content) {
        if (content.result !== "success")
            return
        var level = MapView.batteryLevel(content.battery_level)
        var index = robotIndex(sn)
        var status = MapView.statusAfterBattery(mapRobotList.get(index).robotStatus, level)
        _update(sn, { battery: level, robotStatus: status, sortIndicator: MapView.sortIndicatorOf(status) })
    }

    function _onTroubles(sn, content) {
        if (content.result !== "success")
            return
        var list = Array.isArray(content.trouble_list) ? content.trouble_list : []
        if (list.length > 0 && String(list[0].value) === "-1") {
            applyTrouble(sn, "700", "-1")
            return
        }
        var status = ""
        list.forEach(function (entry) {
            if (String(entry.value) !== "255")
                status = applyTrouble(sn, entry.key, entry.value)
        })
        if (status === MapView.statusTrouble)
            _setStatus(sn, MapView.statusTrouble)
    }

    // A reply counts only from the robot that the signaling layer
    // authenticated, bound here, and, but for the map query, shown here.
    function handleReply(message) {
        var sn = message.sender
        var content = message.content
        if (message.broadcast || String(content.account) !== sn || !_bound(sn))
            return
        if (content.business === "get_curr_map") {
            _onCurrentMap(sn, content)
            return
        }
        if (robotIndex(sn) < 0)
            return
        switch (content.business) {
        case "subscribe_position": _onPosition(sn, content); break
        case "subscribe_trouble": _onTrouble(sn, content); break
        case "subscribe_charge_fault": _onChargeFault(sn, content); break
        case "get_battery_info": _onBattery(sn, content); break
        case "get_troubles": _onTroubles(sn, content); break
        }
    }

    function onRobotJoined(sn) {
        if (!_bound(sn))
            return
        newJoinedRobots.push(sn)
        if (newJoinedRobots.length <= 6)
            joinTimer.restart()
    }

    function onRobotLeft(sn) {
        var index = subscribedRobots.indexOf(sn)
        if (index >= 0)
            subscribedRobots.splice(index, 1)
        delete troubles[sn]
        troublesChanged()
        _setStatus(sn, MapView.statusOffline)
    }

    // --- Robots kept between two openings ---------------------------------------------

    function _createRobotTable(tx) {
        tx.executeSql("CREATE TABLE IF NOT EXISTS " + robotTable + " (id INTEGER NOT NULL PRIMARY KEY "
                      + "AUTOINCREMENT, robotSn TEXT NOT NULL, robotName TEXT, robotStatus TEXT, battery INTEGER, "
                      + "mapX REAL, mapY REAL, mapTheta REAL)")
    }

    function _restoreRobots() {
        var rows = []
        LocalDatabase.atomicTransaction(localStorage, function (tx) {
            _createRobotTable(tx)
            var rs = tx.executeSql("SELECT * FROM " + robotTable + " ORDER BY id")
            for (var i = 0; i < rs.rows.length; ++i)
                rows.push(rs.rows.item(i))
        })
        rows.forEach(function (row) {
            addRobot({ robotSn: String(row.robotSn), robotName: String(row.robotName || ""),
                       robotStatus: String(row.robotStatus || MapView.statusOffline), battery: Number(row.battery) || 0,
                       mapX: Number(row.mapX) || 0, mapY: Number(row.mapY) || 0, mapTheta: Number(row.mapTheta) || 0,
                       updated: false, sortIndicator: 1, located: true })
        })
    }

    // The robots' last places for the next opening; a refused store keeps
    // the earlier ones, says so, and the closing goes on.
    function _storeRobots() {
        Movra.store(function () { LocalDatabase.atomicTransaction(localStorage, function (tx) {
            tx.executeSql("DROP TABLE IF EXISTS " + robotTable)
            _createRobotTable(tx)
            for (var i = 0; i < mapRobotList.count; ++i) {
                var r = mapRobotList.get(i)
                tx.executeSql("INSERT INTO " + robotTable + " (robotSn, robotName, robotStatus, battery, mapX, mapY, "
                              + "mapTheta) VALUES (?, ?, ?, ?, ?, ?, ?)",
                              [r.robotSn, r.robotName, r.robotStatus === MapView.statusOnline ? MapView.statusOffline
                                                                                               : r.robotStatus,
                               r.battery, r.mapX, r.mapY, r.mapTheta])
            }
        }) })
    }

    // --- Charge docks ------------------------------------------------------------------

    function askChargeInfo() {
        requestChargeInfoID = Movra.jsonRequestGetChargeInfo(movraApp.baseFileName(gMapViewModel.mapJson))
    }

    function _chargeIndex(id) {
        for (var i = 0; i < chargeStatusListModel.count; ++i) {
            if (String(chargeStatusListModel.get(i).id) === String(id))
                return i
        }
        return -1
    }

    function _lockedAny() {
        for (var i = 0; i < chargeStatusListModel.count; ++i) {
            if (MapView.isLocked(chargeStatusListModel.get(i)))
                return true
        }
        return false
    }

    function _chargeCopy(index) {
        var r = chargeStatusListModel.get(index)
        return { id: r.id, name: r.name, x: r.x, y: r.y, orientate: r.orientate, status: r.status,
                 deviceId: r.deviceId, occupiedTime: r.occupiedTime }
    }

    function onHttpReply(requestId, body) {
        if (requestId === "" || (requestId !== requestChargeInfoID && requestId !== requestSetChargeStatusID))
            return
        mapBusy.hide()
        var reply = null
        try {
            reply = JSON.parse(body)
        } catch (e) {
            return
        }
        if (!reply || reply.success !== true)
            return
        if (requestId === requestSetChargeStatusID) {
            var released = _chargeIndex(reply.data ? reply.data.id : undefined)
            if (released < 0)
                return
            chargeStatusListModel.setProperty(released, "status", Number(reply.data.status) || 0)
            chargeStatusListModel.setProperty(released, "deviceId", String(reply.data.deviceId || ""))
            chargeStatusListModel.setProperty(released, "occupiedTime", 0)
            MapPage.updateChargeLocked(_chargeCopy(released))
            hasLockedChargingPos = _lockedAny()
            return
        }
        var now = Number(movraApp.timestamp())
        ;(Array.isArray(reply.data) ? reply.data : []).forEach(function (dock) {
            var record = MapView.chargeStatusRecord(dock, now)
            var index = _chargeIndex(record.id)
            if (index < 0) {
                chargeStatusListModel.append(record)
                index = chargeStatusListModel.count - 1
            } else {
                for (var key in record)
                    chargeStatusListModel.setProperty(index, key, record[key])
            }
            MapPage.updateChargeLocked(_chargeCopy(index))
        })
        hasLockedChargingPos = _lockedAny()
        if (firstChargeQuery) {
            firstChargeQuery = false
            if (conflictWithServer)
                mapMsgBox.showMessage(_tr(qsTr("Get charging pile data")),
                                      _tr(qsTr("The charging pile data is inconsistent with the server, please update your map")))
        }
    }

    // --- Life cycle --------------------------------------------------------------------

    function open() {
        gMarkHighestZ = mapImage.z
        var local = movraMap.readMarkJson(movraMap.getLocalSaveMapJsonFile(gMapViewModel.mapJson))
        try {
            MapPage.parseMarksJson(local, mapImage)
        } catch (e) {
            marksLoaded = false
            console.log("MapView cannot read the local marks file:", e)
            mapMsgBox.showMessage(_tr(qsTr("Map")), _tr(qsTr("The location file of this map is damaged. Changes will not be saved.")))
        }
        _restoreRobots()
        askCurrentMap()
        chargeTimer.start()
        mapBusy.show(_tr(qsTr("Check charging pile status")))
    }

    function close() {
        _storeRobots()
        subscribedRobots.forEach(function (sn) {
            Movra.jsonRequestUnsubscribePositionWithoutConnect(sn)
            Movra.jsonRequestUnsubscribeTroubleWithoutConnect(sn)
            Movra.jsonRequestUnsubscribeChargeFaultWithoutConnect(sn)
        })
        subscribedRobots = []
    }

    Component.onDestruction: close()

    MessageRoute {
        titles: ["response_other_apk_command"]
        onReceived: view.handleReply(message)
    }

    Connections {
        target: agoraSigEngine
        function onChannelUserJoined(account, uid) { view.onRobotJoined(account) }
        function onChannelUserLeaved(account, uid) { view.onRobotLeft(account) }
    }

    Connections {
        target: movraApp
        function onOnReceivedHttpMessage(strRequestID, strMessage) { view.onHttpReply(strRequestID, strMessage) }
    }

    Timer {
        id: answerTimer
        interval: view.answerTimeout
        onTriggered: {
            for (var i = 0; i < mapRobotList.count; ++i) {
                if (!mapRobotList.get(i).updated) {
                    var sn = mapRobotList.get(i).robotSn
                    view._update(sn, { updated: true })
                    view._setStatus(sn, MapView.statusOffline)
                }
            }
        }
    }

    // At most six robots that joined are asked per tick.
    Timer {
        id: joinTimer
        interval: view.joinInterval
        onTriggered: {
            var asked = view.newJoinedRobots.splice(0, 6)
            asked.forEach(function (sn) { Movra.jsonRequestCurMapWithoutConnect(sn) })
            if (view.newJoinedRobots.length > 0)
                restart()
        }
    }

    Timer {
        interval: view.batteryInterval
        repeat: true
        running: true
        onTriggered: {
            for (var i = 0; i < mapRobotList.count; ++i)
                Movra.josnGetBatteryInfo(mapRobotList.get(i).robotSn)
        }
    }

    Timer {
        id: chargeTimer
        interval: view.chargeInterval
        repeat: true
        triggeredOnStart: true
        onTriggered: view.askChargeInfo()
    }

    // Clicks outside the image and the wheel anywhere.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onClicked: {
            hideRobotRightMenu()
            hideAllMarkNameTips()
        }
        onWheel: view.zoom(wheel.angleDelta.y > 0 ? 1 : wheel.angleDelta.y < 0 ? -1 : 0)
    }

    Image {
        id: mapImage
        objectName: "mapImage"

        // The display image's own size in pixels, which locations and robots
        // are given in: the map record knows it (the import drew the picture
        // and checked its size).
        readonly property bool _sizeKnown: !!gMapViewModel && gMapViewModel.mapBeautifyW > 0
                                           && gMapViewModel.mapBeautifyH > 0
        readonly property size imageSize: _sizeKnown ? Qt.size(gMapViewModel.mapBeautifyW, gMapViewModel.mapBeautifyH)
                                                     : sourceSize

        // A copy no larger than a screen needs, decoded off the GUI thread: a
        // map of 16384 x 16384 decoded whole held the window for seconds and
        // took gigabytes. Up to that bound at its own size, as the view zooms
        // in far. Everything on it is placed by imageSize, not by the copy's.
        source: gMapViewModel ? MapPage.displayPicture(gMapViewModel.mapBeautify) : ""
        scale: view.imageScale
        asynchronous: true
        smooth: true
        onImageSizeChanged: view.fitImage()
        onStatusChanged: if (status === Image.Ready) view.fitImage()

        MouseArea {
            id: imageArea
            objectName: "mapImageArea"
            readonly property var bounds: MapView.dragBounds(mapImage.width, mapImage.height, view.width,
                                                             view.height, view.imageScale)
            anchors.fill: parent
            drag.target: mapImage
            drag.minimumX: bounds.minX
            drag.maximumX: bounds.maxX
            drag.minimumY: bounds.minY
            drag.maximumY: bounds.maxY
            onClicked: {
                hideRobotRightMenu()
                hideAllMarkNameTips()
            }
            onDoubleClicked: {
                if (gEditMode)
                    gMarkAddBox.openFor(view.newLocation(mouse.x, mouse.y))
            }
            onWheel: view.zoom(wheel.angleDelta.y > 0 ? 1 : wheel.angleDelta.y < 0 ? -1 : 0)
        }
    }

    onWidthChanged: fitImage()
    onHeightChanged: fitImage()

    // Scale bar and zoom buttons.
    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        spacing: 10
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text {
                objectName: "scaleBarText"
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 12
                color: "#3b4a5c"
                text: MapView.scaleBarText(gMapViewModel.mapResolution, view.imageScale) + view._tr(qsTr("meter"))
            }
            Rectangle { width: 45; height: 3; color: "#3b4a5c" }
        }
        Repeater {
            model: [{ name: "zoomInButton", text: "+", steps: 1 }, { name: "zoomOutButton", text: "\u2212", steps: -1 }]
            Rectangle {
                objectName: modelData.name
                width: 32; height: 32; radius: 4
                color: "#ffffff"
                border.color: "#c8d0da"
                Text { anchors.centerIn: parent; font.pixelSize: 20; color: "#3b4a5c"; text: modelData.text }
                MouseArea { anchors.fill: parent; onClicked: view.zoom(modelData.steps) }
            }
        }
    }
}
