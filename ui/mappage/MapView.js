// The map editor's arithmetic and the rules of its live robots and charge
// docks, on plain values: positions between the painted image, the display
// image and the map in metres, zoom, headings, robot troubles and battery,
// and the charge-dock records of the REST service.
.pragma library

var statusOnline = "online"
var statusTrouble = "trouble"
var statusLowPower = "lowPower"
var statusOffline = "offline"
var lowBattery = 20
// Map coordinates are written with 4 decimals; a record of the REST service
// that differs by less than this is the same dock.
var coordinateTolerance = 0.0005
var subscriptionKeys = ["subscribe_position_failed", "subscribe_trouble_failed", "subscribe_charge_failed"]

function round(value, decimals) {
    var factor = Math.pow(10, decimals)
    return Math.round(Number(value) * factor) / factor
}

// --- Positions ----------------------------------------------------------------

// A point of the painted image (painted size pw x ph) on the display image
// (natural size iw x ih), in display pixels with 4 decimals.
function displayPoint(px, py, pw, ph, iw, ih) {
    return { mapX: round(px * iw / pw, 4), mapY: round(py * ih / ph, 4) }
}

// The painted position of a display-image point.
function paintedPoint(mapX, mapY, pw, ph, iw, ih) {
    return { x: Number(mapX) * pw / iw, y: Number(mapY) * ph / ih }
}

// A display-image point in metres: display pixels become bitmap cells by the
// ratio of the two images, cells grow right and up from the bitmap's corner.
// geometry: {mapBmpW, mapBmpH, mapBmpX, mapBmpY, mapResolution}.
function mapPoint(mapX, mapY, geometry, iw, ih) {
    var res = Number(geometry.mapResolution)
    return { x: round((geometry.mapBmpW / iw * mapX + Number(geometry.mapBmpX)) * res, 4),
             y: round((Number(geometry.mapBmpY) - geometry.mapBmpH / ih * mapY) * res, 4) }
}

// --- Zoom and drag --------------------------------------------------------------

function scaleOf(scaleValue) {
    return Math.pow(1.05, scaleValue - 50)
}

// The length that the 45-pixel scale bar stands for, in metres.
function scaleBarText(resolution, scale) {
    return (45 * Number(resolution) / scale).toFixed(2)
}

// Where the image may be dragged: at least a fifth of it stays in the view.
// w, h: the image; W, H: the view; s: the scale.
function dragBounds(w, h, W, H, s) {
    return { minX: w / 5 - (w + w / 2 * (s - 1)), maxX: W + w / 2 * (s - 1) - w / 5,
             minY: h / 5 - (h + h / 2 * (s - 1)), maxY: H + h / 2 * (s - 1) - h / 5 }
}

function clamp(value, low, high) {
    return Math.max(low, Math.min(high, value))
}

// --- Headings -------------------------------------------------------------------

// A heading in radians on the dial, in degrees from 180 to -180.
function dialOf(theta) {
    var degrees = Number(theta) * 360 / 6.28
    while (degrees > 180)
        degrees -= 360
    while (degrees < -180)
        degrees += 360
    return degrees
}

function thetaOf(dial) {
    return round(Number(dial) * 6.28 / 360, 2)
}

// --- Robots -----------------------------------------------------------------------

function sortIndicatorOf(status) {
    return status === statusOnline ? 0 : status === statusOffline ? 2 : 1
}

// A value "0" clears a trouble, but for the keys whose values are inverted.
function isRecovery(key, value) {
    var inverted = key === "500" || key === "700"
    return inverted ? value === "1" : value === "0"
}

// Applies one trouble to a robot's list [{troubleKey, troubleValue}] (null
// when it has none). Returns {list, status, askBattery}: the list after it
// (null when empty), the robot's status word and whether to ask its battery.
function applyTrouble(list, key, value) {
    key = String(key)
    value = String(value)
    var entries = list ? list.slice() : []
    var index = -1
    for (var i = 0; i < entries.length; ++i) {
        if (entries[i].troubleKey === key)
            index = i
    }
    if (isRecovery(key, value)) {
        if (index >= 0)
            entries.splice(index, 1)
        var clear = entries.length === 0
        return { list: clear ? null : entries, status: clear ? statusOnline : statusTrouble,
                 askBattery: clear && (list !== null || subscriptionKeys.indexOf(key) < 0) }
    }
    if (index >= 0)
        entries[index] = { troubleKey: key, troubleValue: value }
    else
        entries.push({ troubleKey: key, troubleValue: value })
    return { list: entries, status: statusTrouble, askBattery: false }
}

// The battery level as the view keeps it, and the status it leads to.
function batteryLevel(level) {
    return clamp(Math.round(Number(level) || 0), 0, 100)
}

function statusAfterBattery(status, level) {
    if (status === statusOnline && level <= lowBattery)
        return statusLowPower
    if (status === statusLowPower && level >= lowBattery)
        return statusOnline
    return status
}

function troubleText(key, value) {
    switch (key) {
    case "700": return qsTr("Android and Ros connection error")
    case "no_location": return qsTr("No position data")
    case "subscribe_position_failed": return qsTr("Subscribe location failed")
    case "subscribe_trouble_failed": return qsTr("Subscribe malfunction information failed")
    case "subscribe_charge_failed": return qsTr("Subscribe charge information failed")
    case "2147483647": return qsTr("Emergency stop")
    case "charge_fault":
        if (value === "1")
            return qsTr("Charging fail")
        if (value === "2")
            return qsTr("Get off charge pile fail")
        break
    }
    return qsTr("Malfunction key:%1 value:%2").arg(key).arg(value)
}

function statusText(status) {
    switch (status) {
    case statusOnline: return qsTr("Normal online")
    case statusTrouble: return qsTr("Malfunction list")
    case statusLowPower: return qsTr("Battery low")
    }
    return qsTr("offline")
}

// --- Charge docks -------------------------------------------------------------------

// A number of a REST record or a location, NaN when it is none.
function _number(value) {
    if (value === null || value === undefined || value === "" || typeof value === "boolean")
        return NaN
    return Number(value)
}

function sameCoordinate(a, b) {
    var x = _number(a)
    var y = _number(b)
    return isFinite(x) && isFinite(y) && Math.abs(x - y) < coordinateTolerance
}

// Does the dock record stand where the charge-dock location stands?
function dockMatches(location, dock) {
    return location.markType === "mark_charging" && String(location.markName) === String(dock.name)
            && sameCoordinate(location.x, dock.x) && sameCoordinate(location.y, dock.y)
}

// Milliseconds since the record changed; never negative (clocks differ).
function occupiedTime(now, gmtModified) {
    var since = Number(now) - _number(gmtModified)
    return isFinite(since) && since > 0 ? since : 0
}

// The status record that the view keeps of a REST record.
function chargeStatusRecord(dock, now) {
    return { id: dock.id, name: String(dock.name), x: dock.x, y: dock.y, orientate: dock.orientate,
             status: Number(dock.status) || 0, deviceId: dock.deviceId === undefined || dock.deviceId === null
                                                         ? "" : String(dock.deviceId),
             occupiedTime: occupiedTime(now, dock.gmtModified) }
}

function isLocked(record) {
    return record !== null && record !== undefined && Number(record.status) !== 0
}

// "\nOccupied:1 hour 2 min 3 sec" of a locked dock's tip.
function occupiedParts(ms) {
    var seconds = Math.floor(Math.max(0, Number(ms) || 0) / 1000)
    return { hours: Math.floor(seconds / 3600), minutes: Math.floor(seconds % 3600 / 60), seconds: seconds % 60 }
}
