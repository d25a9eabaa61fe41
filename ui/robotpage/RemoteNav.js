// The remote-navigation window's rules on plain values: which map files may
// be fetched, the marks of a robot's marks file, zoom and drag limits, and
// what each navigation report does.
.pragma library
.import "../common/Protocol.js" as Protocol

var scaleMin = 0
var scaleMax = 100
var scaleStep = 1.05

// A map file is fetched only from the content-delivery base, over http(s):
// a robot's report must not make the window read local files or other hosts.
function isFetchableMapUrl(url, deliveryBase) {
    var text = String(url || "")
    var base = String(deliveryBase || "")
    if (!/^https?:\/\/[^\/]+\//i.test(base))
        return false
    return text.length > base.length && text.indexOf(base) === 0 && Protocol.fetchableUrl(text)
}

// The file name that the cloud storage knows the file by.
function cloudName(url, deliveryBase) {
    return String(url).substring(String(deliveryBase).length).split(/[?#]/)[0]
}

function _number(value) {
    var n = Number(value)
    return isFinite(n) ? n : 0
}

// The marks of a marks file's "points"; anything but a list of objects gives none.
function marksFromPoints(points, newId) {
    return (Array.isArray(points) ? points : []).filter(function (p) { return p !== null && typeof p === "object" }).map(function (p) {
        return { markID: newId(), x: _number(p.map_x), y: _number(p.map_y), theta: _number(p.theta),
                 mapX: _number(p.display_x), mapY: _number(p.display_y),
                 markName: String(p.point_name === undefined ? "" : p.point_name),
                 markDesc: String(p.description === undefined ? "" : p.description),
                 markType: String(p.point_type === undefined ? "" : p.point_type) }
    })
}

// The map image provider's copy bound (MapImageProvider::maxCopySide): a
// shown picture with a side this long may be a smaller copy.
var copySide = 4096

// The display image's own size, which the robot's coordinates are in: the
// shown size while it is below the copy bound (the copy is the picture);
// past it, as the robot reports it (display_w and display_h), when it does.
function pictureSize(model, shown) {
    var width = Number(model.display_w)
    var height = Number(model.display_h)
    var reported = isFinite(width) && isFinite(height) && width > 0 && height > 0
    if (reported && (shown.width >= copySide || shown.height >= copySide))
        return { width: width, height: height }
    return shown
}

function hasLocation(model, noLocation) {
    return Number(model.display_x) !== noLocation || Number(model.display_y) !== noLocation
}

function imageScale(scaleValue) {
    if (scaleValue > 50)
        return Math.pow(scaleStep, scaleValue - 50)
    if (scaleValue < 50)
        return Math.pow(1 / scaleStep, 50 - scaleValue)
    return 1
}

function stepScale(scaleValue, delta) {
    return Math.max(scaleMin, Math.min(scaleMax, scaleValue + delta))
}

// The scale bar's number: 45 pixels in metres at this scale.
function scaleLabel(scale) {
    return (45 * 0.05 / scale).toFixed(2)
}

// The image keeps a fifth of its width and height inside the area.
function clampPosition(pos, size, areaSize, scale) {
    var grow = size / 2 * (scale - 1)
    var low = size / 5 - (size + grow)
    var high = areaSize + grow - size / 5
    return Math.max(low, Math.min(high, pos))
}

// What a successful "start_navigate" report does: tip (true shown, false
// hidden, undefined unchanged), navigating (likewise), move (the robot marker
// follows), toast {type, text} or null. c: Constant.qml; texts: the
// translated toast texts by key.
function navigationOutcome(c, status, message, texts) {
    switch (Number(status)) {
    case c.nav_start:
        return { tip: true, navigating: true, hideToast: true, toast: null }
    case c.nav_going:
    case c.nav_going_alias:
        return { move: true, toast: null }
    case c.nav_finished:
        return { tip: false, navigating: false, toast: { type: c.type_info, text: texts.finished } }
    case c.nav_cancel:
        return { tip: false, navigating: false, toast: { type: c.type_info, text: texts.cancelled } }
    case c.nav_obstacle:
        return { toast: { type: c.type_info, text: texts.obstacle } }
    case c.nav_failed:
        if (message === "locate_failed")
            return { tip: false, navigating: false, toast: { type: c.type_error, text: texts.locateFailed } }
        if (message === "unreachable")
            return { tip: false, navigating: false, toast: { type: c.type_error, text: texts.unreachable } }
        return { tip: false, navigating: false, toast: null }
    case c.nav_conflict:
        return { tip: false, navigating: false, toast: { type: c.type_info, text: texts.conflict } }
    }
    return { toast: null }
}

// How far (screen pixels) the robot's label ("Current location") climbs so
// that it covers no location name: the robot standing at its dock would hide
// the dock's name. robot and names: {x, y} in display pixels, width of the
// label and above (from the point up to the label's foot) in screen pixels;
// scaleX, scaleY: display to screen pixels; line: a label's height. Climbing
// past one name may meet the next, so it goes on until it meets none.
function robotLabelLift(robot, names, scaleX, scaleY, line) {
    var lift = 0
    for (var round = 0; round <= names.length; ++round) {
        var met = false
        for (var i = 0; i < names.length; ++i) {
            var n = names[i]
            var dx = (n.x - robot.x) * scaleX
            // The name's foot, seen from where the robot's label stands unlifted.
            var dy = (n.y - robot.y) * scaleY - (n.above || 0) + (robot.above || 0)
            if (Math.abs(dx) >= (robot.width + n.width) / 2)
                continue
            if (-lift - line < dy && dy - line < -lift) {
                lift = line - dy
                met = true
            }
        }
        if (!met)
            break
    }
    return lift
}
