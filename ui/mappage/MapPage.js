// Marks files of a map and the map list's bookkeeping. Not a shared library:
// the editor-facing functions work on the names of the document that imports
// it (gOrdLocModel, gMarkNodes, gMapViewModel, localStorage...).
.import "../common/Texts.js" as Texts
.import "../common/LocalDatabase.js" as LocalDatabase
.import "../common/Widgets.js" as Widgets
.import "MapView.js" as MapView
.import "MapEditor.js" as MapEditor

var statusWait = "status_upload_wait"
var statusUploading = "status_uploading"
var statusOk = "status_upload_ok"
var statusFailed = "status_upload_failed"
var nameLimit = 16
var notInRoutine = "Not_in_routine"
// Component.Ready: the enumeration is not reachable from a script file.
var componentReady = 1

// An Image source for a map's display image (a local path). Empty stays empty.
function displayPicture(path) {
    return path ? Widgets.mapPicture(movraApp.localUrlFilePath(path)) : ""
}

// --- Lists that come as arrays or as list models -------------------------

function _items(list) {
    if (list === undefined || list === null)
        return []
    if (typeof list.get === "function" && list.count !== undefined) {
        var items = []
        for (var i = 0; i < list.count; ++i)
            items.push(list.get(i))
        return items
    }
    return Array.prototype.slice.call(list)
}

function _text(value) {
    return value === undefined || value === null ? "" : String(value)
}

// --- Writer ----------------------------------------------------------------

function _reference(file, usedFor) {
    file = _text(file)
    if (file === "")
        return ""
    return usedFor === "uploadRemote" ? movraApp.getMd5RemoteFileUrl(file) : file
}

function tourEntry(item, usedFor) {
    if (item.type === "type_video")
        return { media_type: 2, tts: "", image_url: "", image_play_time: 0,
                 video_url: _reference(item.media_url, usedFor) }
    var text = Texts.filterText(item.tts)
    var picture = _reference(item.image_url, usedFor)
    var time = Number(item.image_time) || 0
    if (picture === "") {
        if (text === "")
            console.log("Invalid tour node data. tts and image is nulll")
        return { media_type: 0, tts: text, image_url: "", image_play_time: 0, video_url: "" }
    }
    if (text === "")
        return { media_type: 1, tts: "", image_url: picture, image_play_time: time > 0 ? time : 5, video_url: "" }
    return { media_type: 3, tts: text, image_url: picture, image_play_time: time, video_url: "" }
}

function locationMediaEntry(item, usedFor) {
    var type = Number(item.type)
    var text = Texts.filterText(item.tts)
    var time = Number(item.image_time) || 0
    if (type === MapEditor.typeImageText)
        return { media_type: type, tts: text, image_extra_time: text === "" && time <= 0 ? 5 : time,
                 file_url: _reference(item.image_url, usedFor) }
    return { media_type: type, tts: text, image_extra_time: time, file_url: _reference(item.media_url, usedFor) }
}

function _pointType(record, usedFor) {
    if (usedFor === "uploadRemote" && isTourNode(record.markName))
        return "travel_position"
    return record.markType === "mark_charging" ? "charge_position" : "normal_position"
}

// The members that describe the map's geometry, in their written order.
function _marksHeader(marks, mapModel) {
    marks.map_name = _text(mapModel.mapName)
    marks.resolution = Number(mapModel.mapResolution).toFixed(4)
    marks.bmp_x = Number(mapModel.mapBmpX).toFixed(4)
    marks.bmp_y = Number(mapModel.mapBmpY).toFixed(4)
    marks.bmp_w = _text(mapModel.mapBmpW)
    marks.bmp_h = _text(mapModel.mapBmpH)
    marks.display_w = _text(mapModel.mapBeautifyW)
    marks.display_h = _text(mapModel.mapBeautifyH)
    return marks
}

function createMarksJson(markNodes, mapModel, routineList, usedFor, version) {
    var routines = _items(routineList)
    var firstPoints = routines.length > 0 ? _items(routines[0].routineModel) : []
    var marks = _marksHeader({ version: version }, mapModel)
    marks.travel_path = [{ path_name: qsTr("touring route"),
                           path_points: firstPoints.map(function (p) { return _text(p.markName) }) }]
    marks.travel_routine = []
    marks.points = []
    routines.forEach(function (routine) {
        if (routine.routineModel === undefined || routine.routineModel === null)
            return
        marks.travel_routine.push({
            path_name: _text(routine.routineName),
            return_point: _text(routine.returnMark),
            path_points: _items(routine.routineModel).map(function (point) {
                return { point_name: _text(point.markName),
                         play_media: _items(point.markDesc).map(function (item) { return tourEntry(item, usedFor) }) }
            })
        })
    })
    _items(markNodes).forEach(function (node) {
        var record = node.model
        if (!record)
            return
        var point = {
            point_name: _text(record.markName),
            point_type: _pointType(record, usedFor),
            map_x: _text(record.x),
            map_y: _text(record.y),
            theta: _text(record.theta),
            display_x: _text(record.mapX),
            display_y: _text(record.mapY),
            description: record.markDesc === undefined || record.markDesc === null
                         ? _text(record.markName) : Texts.filterText(record.markDesc)
        }
        if (record.markType === "mark_ordinary")
            point.play_media = _items(record.play_media).map(function (item) { return locationMediaEntry(item, usedFor) })
        marks.points.push(point)
    })
    return JSON.stringify(marks, null, 4)
}

// --- Reader ----------------------------------------------------------------

function _locationRecord(point, markType) {
    return {
        markID: movraApp.createUuid(),
        mapResolution: gMapViewModel.mapResolution,
        x: point.map_x,
        y: point.map_y,
        theta: parseFloat(point.theta),
        mapX: point.display_x,
        mapY: point.display_y,
        markName: point.point_name,
        markDesc: point.description,
        markType: markType,
        play_media: []
    }
}

function _locationMediaItem(entry, idx) {
    if (entry.media_type === MapEditor.typeImageText)
        return { idx: idx, type: entry.media_type, tts: _text(entry.tts), image_url: _text(entry.file_url),
                 image_time: Number(entry.image_extra_time) || 0, imageValid: true, media_url: "" }
    return { idx: idx, type: entry.media_type, tts: "", image_url: "", image_time: 0, imageValid: true,
             media_url: _text(entry.file_url) }
}

function _tourItem(entry, idx) {
    var item = { idx: idx, type: "type_tts_image", tts: "", image_url: "", image_time: 0, imageValid: true,
                 media_url: "" }
    switch (entry.media_type) {
    case 0: item.tts = _text(entry.tts); break
    case 1: item.image_url = _text(entry.image_url); item.image_time = Number(entry.image_play_time) || 0; break
    case 3:
        item.tts = _text(entry.tts)
        item.image_url = _text(entry.image_url)
        item.image_time = Number(entry.image_play_time) || 0
        break
    case 2: item.type = "type_video"; item.media_url = _text(entry.video_url); break
    default: return null
    }
    return item
}

function parseMarksJson(data, mapView) {
    if (!data)
        return
    var marks = JSON.parse(data)
    _items(marks.points).forEach(function (point) {
        var record
        // A package without a local marks file brings the upload variant,
        // whose roadmap points are "travel_position": still normal locations.
        if (point.point_type === "normal_position" || point.point_type === "travel_position") {
            gCheckedOrdLoc = true
            record = _locationRecord(point, "mark_ordinary")
            record.play_media = _items(point.play_media).map(_locationMediaItem)
            gOrdLocModel.append(record)
        } else if (point.point_type === "charge_position") {
            gCheckedChargeLoc = true
            record = _locationRecord(point, "mark_charging")
            gChargeLocModel.append(record)
        } else {
            return
        }
        createMarkNode(record, mapView)
    })
    _items(marks.travel_routine).forEach(function (path) {
        routineListModel.append({
            routineName: _text(path.path_name),
            expand: false,
            returnMark: _text(path.return_point),
            routineModel: _items(path.path_points).map(function (point, idx) {
                var desc = []
                _items(point.play_media).forEach(function (entry) {
                    var item = _tourItem(entry, desc.length)
                    if (item)
                        desc.push(item)
                })
                return { idx: idx, markName: _text(point.point_name), markDesc: desc }
            })
        })
    })
}

// --- Checks and text helpers -----------------------------------------------

// Names of the first roadmap's points without an introduction, then its name.
function checkTourPointDesc(jsonContent) {
    if (!jsonContent)
        return []
    var routines = _items(JSON.parse(jsonContent).travel_routine)
    for (var i = 0; i < routines.length; ++i) {
        var missing = _items(routines[i].path_points).filter(function (point) {
            return _items(point.play_media).length === 0
        }).map(function (point) { return point.point_name })
        if (missing.length > 0)
            return missing.concat([routines[i].path_name])
    }
    return []
}

// Drops "//" comments up to the line end, but not inside string values.
function deleteComment(jsonContent) {
    var text = _text(jsonContent)
    var out = ""
    var inString = false
    for (var i = 0; i < text.length; ++i) {
        var c = text[i]
        if (inString) {
            out += c
            if (c === "\\" && i + 1 < text.length)
                out += text[++i]
            else if (c === "\"")
                inString = false
        } else if (c === "/" && text[i + 1] === "/") {
            while (i + 1 < text.length && text[i + 1] !== "\n" && text[i + 1] !== "\r")
                ++i
        } else {
            out += c
            inString = c === "\""
        }
    }
    return out
}

// --- Markers and records of the editor -------------------------------------

function _createNode(url, cache, model, mapView) {
    var component = cache || Qt.createComponent(url)
    if (component.status !== componentReady)
        return { component: component, node: null }
    return { component: component, node: component.createObject(mapView, { model: model, mapView: mapView }) }
}

function createMarkNode(model, mapView) {
    var made = _createNode("MarkNode.qml", gMarkComponent, model, mapView)
    gMarkComponent = made.component
    if (!made.node)
        return null
    gMarkNodes.push(made.node)
    gMarkHighestZ += 1
    return made.node
}

function createRobotNode(model, mapView) {
    var made = _createNode("RobotLocationNode.qml", gRobotComponent, model, mapView)
    gRobotComponent = made.component
    if (made.node)
        gRobotNodes.push(made.node)
    return made.node
}

function removeMarkViewNodeById(markID) {
    for (var i = 0; i < gMarkNodes.length; ++i) {
        if (gMarkNodes[i].model && gMarkNodes[i].model.markID === markID) {
            var node = gMarkNodes.splice(i, 1)[0]
            node.destroy()
            gMarkHighestZ -= 1
            return
        }
    }
}

function _indexById(model, markID) {
    for (var i = 0; i < model.count; ++i) {
        if (model.get(i).markID === markID)
            return i
    }
    return -1
}

function _findBy(role, value) {
    var lists = [gOrdLocModel, gChargeLocModel]
    for (var l = 0; l < lists.length; ++l) {
        for (var i = 0; i < lists[l].count; ++i) {
            if (lists[l].get(i)[role] === value)
                return lists[l].get(i)
        }
    }
    return null
}

function findMarkById(markID) {
    return _findBy("markID", markID)
}

function findMarkByName(markName) {
    return _findBy("markName", markName)
}

function removeMarkById(markID) {
    var index = _indexById(gOrdLocModel, markID)
    if (index >= 0) {
        gOrdLocExpand = gOrdLocModel.count > 1
        gOrdLocModel.remove(index)
        return
    }
    index = _indexById(gChargeLocModel, markID)
    if (index >= 0) {
        gChargeLocExpand = gChargeLocModel.count > 1
        gChargeLocModel.remove(index)
    }
}

function updateMarkInfo(mark) {
    var record = findMarkById(mark.markID)
    if (record) {
        record.markName = mark.markName
        record.markDesc = mark.markDesc
    }
    for (var i = 0; i < gMarkNodes.length; ++i) {
        var model = gMarkNodes[i].model
        if (model && model.markID === mark.markID && model !== record) {
            model.markName = mark.markName
            model.markDesc = mark.markDesc
        }
    }
}

function updateChargeLocked(model) {
    for (var i = 0; i < gMarkNodes.length; ++i) {
        var record = gMarkNodes[i].model
        if (record && MapView.dockMatches(record, model)) {
            gMarkNodes[i].chargeStatusModel = model
            return
        }
    }
    conflictWithServer = true
}

function copyNodeMediaModel(from, to) {
    if (!from || !to || from === to) {
        console.log("Failed to copy tour node desc model data")
        return
    }
    to.clear()
    _items(from).forEach(function (item, idx) {
        to.append({ idx: idx, type: item.type, tts: item.tts, image_url: item.image_url,
                    image_time: item.image_time, imageValid: true, media_url: item.media_url })
    })
}

function findMarkDescByName(markName) {
    if (!gCurTourModelSelected)
        return null
    var points = gCurTourModelSelected.routineModel
    for (var i = 0; i < points.count; ++i) {
        if (points.get(i).markName === markName)
            return points.get(i).markDesc
    }
    return null
}

// --- Map list ----------------------------------------------------------------

// The map record of a `map` row (sizes and folders are the page's to add).
function mapRecord(row, importDir, size, managing, sortIndicator) {
    return {
        mapImportDir: _text(importDir),
        mapIsNew: false,
        mapIsUse: false,
        mapMngStatus: managing,
        mapChecked: false,
        mapName: row.mapName,
        mapType: row.mapType === null || row.mapType === undefined || row.mapType === "" ? 1 : Number(row.mapType),
        mapSize: size,
        mapOriginal: _text(row.original),
        mapOriginalUrl: _text(row.original_url),
        mapBmp: _text(row.bmp),
        mapBmpUrl: _text(row.bmp_url),
        mapResolution: Number(row.resolution) || 0,
        mapBmpW: Number(row.bmp_w) || 0,
        mapBmpH: Number(row.bmp_h) || 0,
        mapBmpX: Number(row.bmp_x) || 0,
        mapBmpY: Number(row.bmp_y) || 0,
        mapBeautify: _text(row.beautify),
        mapBeautifyW: Number(row.beautify_w) || 0,
        mapBeautifyH: Number(row.beautify_h) || 0,
        mapBeautifyUrl: _text(row.beautify_url),
        mapJson: _text(row.json),
        mapJsonURL: _text(row.json_url),
        mapCfg: _text(row.map_cfg),
        status: _text(row.status),
        sortIndicator: sortIndicator
    }
}

// Fills gMapsModel, newest first; an import that a restart cut short counts as
// failed, and copies that no row names (an import cut short before its rows)
// go. When the store refuses to mark those rows (another program writes),
// the list is read as it stands, shown the same way, and the copies wait
// for a later start.
function generateToMapsModel() {
    var records = []
    var files = []
    function read(tx) {
        records = []
        files = []
        var rows = tx.executeSql("SELECT * FROM map ORDER BY id").rows
        for (var i = 0; i < rows.length; ++i) {
            var row = rows.item(i)
            files = files.concat(_copies(row.original, row.bmp, row.beautify, row.json, row.map_cfg))
            var extra = tx.executeSql("SELECT importDir FROM mapExtraInfo WHERE mapName = ? ORDER BY id LIMIT 1",
                                      [row.mapName]).rows
            var record = mapRecord(row, extra.length > 0 ? extra.item(0).importDir : "",
                                   movraApp.fileSize(row.original), gMngMapsBar.visible, ++gSortIndicator)
            if (record.status !== statusOk)
                record.status = statusFailed
            records.push(record)
        }
    }
    var marked = LocalDatabase.tryStore(function () {
        LocalDatabase.atomicTransaction(localStorage, function (tx) {
            tx.executeSql("UPDATE map SET status = ? WHERE status IS NULL OR status != ?", [statusFailed, statusOk])
            read(tx)
        })
    })
    if (marked)
        movraMap.removeUnregisteredCopies(files)
    else
        localStorage.readTransaction(read)
    gMapsModel.clear()
    records.forEach(function (record) { gMapsModel.insert(0, record) })
}

// What the robot picker takes of a map record.
function pickerMap(record) {
    return { mapName: record.mapName, mapType: record.mapType, mapOriginal: record.mapOriginal, mapBmp: record.mapBmp,
             mapBeautify: record.mapBeautify, mapJson: record.mapJson, mapCfg: record.mapCfg, mapSize: record.mapSize }
}

// Letter case aside, is the name taken by a `map` row?
function mapNameExists(tx, name) {
    return tx.executeSql("SELECT id FROM map WHERE lower(mapName) = lower(?)", [name]).rows.length > 0
}

function digestExists(tx, digest) {
    return digest !== "" && tx.executeSql("SELECT id FROM mapExtraInfo WHERE mapMd5 = ?", [digest]).rows.length > 0
}

function _copies(original, bmp, beautify, json, cfg) {
    return [original, bmp, beautify, json, json ? movraMap.getLocalSaveMapJsonFile(json) : "", cfg]
        .filter(function (file) { return file })
}

// The files a map keeps in the maps folder, from its `map` rows.
function mapFiles(tx, name) {
    var files = []
    var rows = tx.executeSql("SELECT original, bmp, beautify, json, map_cfg FROM map WHERE mapName = ?", [name]).rows
    for (var i = 0; i < rows.length; ++i) {
        var row = rows.item(i)
        files = files.concat(_copies(row.original, row.bmp, row.beautify, row.json, row.map_cfg))
    }
    return files
}

// The same files of a map record.
function recordFiles(record) {
    return _copies(record.mapOriginal, record.mapBmp, record.mapBeautify, record.mapJson, record.mapCfg)
}

// Removes a map's rows and returns the files to remove with its media folder.
function deleteMapRows(db, name) {
    var files = []
    LocalDatabase.atomicTransaction(db, function (tx) {
        files = mapFiles(tx, name)
        tx.executeSql("DELETE FROM map WHERE mapName = ?", [name])
        tx.executeSql("DELETE FROM mapExtraInfo WHERE mapName = ?", [name])
        tx.executeSql("DELETE FROM sync_list WHERE file_name = ?", [name])
        tx.executeSql("DELETE FROM map_node_media WHERE mapName = ?", [name])
    })
    return files
}

function setStatus(db, name, status) {
    LocalDatabase.atomicTransaction(db, function (tx) {
        tx.executeSql("UPDATE map SET status = ? WHERE mapName = ?", [status, name])
    })
}

var sizeText = Texts.sizeText

// The proposal is the package's file name, cut to the name limit.
function proposedName(fileName) {
    return _text(fileName).substring(0, nameLimit)
}

// Rewrites the media references of a local marks text from srcPath to
// descPath and lists each source once in fileList; a reference names its file
// by the map service's rule, as the package check and the export read it.
function parserMapMediaFiles(srcPath, descPath, jsonContent, fileList) {
    if (!jsonContent)
        return ""
    var marks = JSON.parse(jsonContent)
    function move(ref) {
        var name = movraMap.mediaFileName(_text(ref))
        var source = srcPath + "/" + name
        if (fileList.indexOf(source) < 0)
            fileList.push(source)
        return movraApp.localUrlFilePath(descPath + "/" + name)
    }
    _items(marks.travel_routine).forEach(function (routine) {
        _items(routine.path_points).forEach(function (point) {
            _items(point.play_media).forEach(function (entry) {
                if (entry.media_type === 2) {
                    if (entry.video_url)
                        entry.video_url = move(entry.video_url)
                } else if (entry.image_url) {
                    entry.image_url = move(entry.image_url)
                }
            })
        })
    })
    _items(marks.points).forEach(function (point) {
        _items(point.play_media).forEach(function (entry) {
            entry.file_url = entry.file_url ? move(entry.file_url) : ""
        })
    })
    return JSON.stringify(marks, null, 4)
}

// map_node_media rows of the tour introductions that carry a file.
function tourMediaRows(mapName, jsonContent) {
    var rows = []
    if (!jsonContent)
        return rows
    _items(JSON.parse(jsonContent).travel_routine).forEach(function (routine) {
        _items(routine.path_points).forEach(function (point) {
            _items(point.play_media).forEach(function (entry) {
                var url = entry.media_type === 2 ? entry.video_url : entry.image_url
                if (url)
                    rows.push([mapName, routine.path_name, point.point_name, url])
            })
        })
    })
    return rows
}

// Replaces map_name of a marks text when it has one.
function renamedMarks(jsonContent, mapName) {
    return Texts.updateJsonField(jsonContent, "map_name", mapName)
}

// The skeleton of a map without marks.
function marksSkeleton(mapModel) {
    var marks = _marksHeader({}, mapModel)
    marks.travel_path = [{ path_name: qsTr("Tour roadmap"), path_points: [] }]
    marks.points = []
    return JSON.stringify(marks, null, 4)
}
