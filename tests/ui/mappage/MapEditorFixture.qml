import QtQuick 2.12
import QtTest 1.2

// The real root window with one imported map whose editor the test opens on
// marks of its own; the REST base is the test's REST service.
MapPageFixture {
    id: fixture

    property var editor: null
    readonly property string company: "MovraMapPageCo"
    readonly property string mapName: "office"
    property var mapRecord: null

    // The geometry of the generated packages: bitmap 40 x 30 cells of 0.05 m
    // from (-10, 12), display image 80 x 60.
    function marksText(points, routines) {
        return JSON.stringify({ version: "1.0", map_name: mapName, resolution: "0.0500", bmp_x: "-10.0000",
                                bmp_y: "12.0000", bmp_w: "40", bmp_h: "30", display_w: "80", display_h: "60",
                                travel_path: [{ path_name: "touring route", path_points: [] }],
                                travel_routine: routines || [], points: points || [] }, null, 4)
    }

    function point(name, type, x, y, displayX, displayY, extra) {
        var p = { point_name: name, point_type: type, map_x: String(x), map_y: String(y), theta: "0",
                  display_x: String(displayX), display_y: String(displayY), description: name }
        if (type !== "charge_position")
            p.play_media = []
        for (var key in extra)
            p[key] = extra[key]
        return p
    }

    // Starts the window with these bound robots and imports the map; the
    // test waits for mapReady().
    function startWithMap(robots, restBase) {
        movraApp.removeDir(mapsDir)
        movraApp.removeDir(packages)
        storedDatabase(company, robots || [])
        start({})
        page = child("mapPage")
        page.importDelay = 0
        window.yoxHostRoot = restBase
        window.onSwitchPage(3)
        page.openImportBox(packageUrl("plain", 7))
        find(page.inputMapBox, "mapNameField").text = mapName
        page.saveImport(mapName, packageUrl("plain", 7))
    }

    function mapReady() {
        mapRecord = fixture.record(mapName)
        return mapRecord !== null && mapRecord.status === "status_upload_ok"
    }

    function localMarksFile() {
        return movraMap.getLocalSaveMapJsonFile(mapRecord.mapJson)
    }

    // Opens the editor on this local marks text ("" keeps the file as it is).
    function openEditor(localText) {
        if (localText !== undefined && localText !== "")
            movraMap.writeMarkJson(localMarksFile(), localText)
        page.openEditor(mapName)
        editor = page.gMapViewPage.item
        return editor
    }

    function closeEditor() {
        if (editor && page.gMapViewPage.item === editor)
            editor.onWindowClosing()
        editor = null
    }

    function marker(name) {
        for (var i = 0; i < editor.gMarkNodes.length; ++i) {
            if (editor.gMarkNodes[i].model.markName === name)
                return editor.gMarkNodes[i]
        }
        return null
    }

    function savedMarks(local) {
        var file = local ? localMarksFile() : mapRecord.mapJson
        return JSON.parse(movraMap.readMarkJson(file))
    }

    function pointOf(marks, name) {
        for (var i = 0; i < marks.points.length; ++i) {
            if (marks.points[i].point_name === name)
                return marks.points[i]
        }
        return null
    }
}
