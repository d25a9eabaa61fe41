import QtQuick 2.12

// The configuration's virtual paths and walls over the display image.
Canvas {
    id: root

    property var _paths: []
    property var _walls: []

    signal canvasPainted()

    function drawVirtualPathWall(cfgFile) {
        var cfg = {}
        try {
            cfg = JSON.parse(movraMap.readMapJson(cfgFile))
        } catch (e) {
            console.log("drawVirtualPathWall: configuration is not JSON")
        }
        _paths = Array.isArray(cfg.virtual_path) ? cfg.virtual_path : []
        _walls = Array.isArray(cfg.virtual_wall) ? cfg.virtual_wall : []
        requestPaint()
    }

    function _segments(ctx, segments) {
        var scale = movraMap.mapBmpW > 0 ? width / movraMap.mapBmpW : 0
        segments.forEach(function (s) {
            ctx.beginPath()
            ctx.moveTo((s[0] - movraMap.mapBmpX) * scale, (movraMap.mapBmpY - s[1]) * scale)
            ctx.lineTo((s[2] - movraMap.mapBmpX) * scale, (movraMap.mapBmpY - s[3]) * scale)
            ctx.stroke()
        })
    }

    onPaint: {
        var ctx = getContext("2d")
        ctx.clearRect(0, 0, width, height)
        ctx.lineWidth = 2
        ctx.strokeStyle = "#1FB608"
        ctx.lineCap = "butt"
        _segments(ctx, _paths)
        ctx.lineWidth = 4
        ctx.strokeStyle = "#ED4948"
        ctx.lineCap = "round"
        _segments(ctx, _walls)
    }
    onPainted: canvasPainted()
}
