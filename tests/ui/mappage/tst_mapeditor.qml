import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0

// The map editor on a map of the generated packages: locations added,
// moved, turned, edited and deleted, the marks files written on closing,
// media copies, and the safe reading of marks files.
TestCase {
    id: testCase
    name: "MapEditor"
    when: windowShown

    RestSim { id: rest }
    MapEditorFixture { id: fixture }

    property var editor

    function init() {
        movraTranslator.installTranslator("en")
        fixture.startWithMap([], rest.baseUrl)
        tryVerify(fixture.mapReady, 5000, "map imported")
        tryCompare(fixture.window.busyShow, "visible", false, 5000)
    }

    function cleanup() {
        fixture.closeEditor()
        fixture.stop()
        tryCompare(fixture, "window", null)
    }

    function open(points, routines) {
        editor = fixture.openEditor(fixture.marksText(points, routines))
        tryCompare(editor.mapBusy, "visible", false, 5000)
        return editor
    }

    function child(name) {
        return fixture.find(editor.contentItem, name)
    }

    // Opens the add box for a display-image point as a double click there does.
    function addBoxAt(mapX, mapY) {
        editor.setEditMode(true)
        var image = editor.mapView.mapImage
        var px = mapX * image.width / image.sourceSize.width
        var py = mapY * image.height / image.sourceSize.height
        mouseDoubleClickSequence(child("mapImageArea"), px, py)
        verify(editor.gMarkAddBox.visible)
        return editor.gMarkAddBox
    }

    function addLocation(name, kind, mapX, mapY) {
        var box = addBoxAt(mapX, mapY)
        box.kind = kind || "mark_ordinary"
        box.fields.nameField.text = name
        verify(box.save(), box.tip)
        return fixture.marker(name)
    }

    // --- Adding ------------------------------------------------------------------

    // Display (40, 30) of the 80 x 60 image is bitmap cell (20, 15), which lies
    // (20 - 10) x 0.05 = 0.5 m right and (12 - 15) x 0.05 = -0.15 m up.
    function test_doubleClickAddsALocationAtItsMapPoint() {
        open([])
        var box = addBoxAt(40, 30)
        fuzzyCompare(box.record.mapX, 40, 0.01)
        fuzzyCompare(box.record.mapY, 30, 0.01)
        fuzzyCompare(box.record.x, 0.5, 0.001)
        fuzzyCompare(box.record.y, -0.15, 0.001)
        box.fields.nameField.text = "Lobby"
        verify(box.save())
        compare(editor.gOrdLocModel.count, 1)
        verify(fixture.marker("Lobby") !== null)
        fixture.closeEditor()

        var p = fixture.pointOf(fixture.savedMarks(true), "Lobby")
        compare(p.point_type, "normal_position")
        fuzzyCompare(Number(p.map_x), 0.5, 0.001)
        fuzzyCompare(Number(p.map_y), -0.15, 0.001)
        compare(p.play_media, [])
    }

    function test_viewingModeAddsNothing() {
        open([])
        mouseDoubleClickSequence(child("mapImageArea"), 20, 20)
        verify(!editor.gMarkAddBox.visible)
    }

    function test_nameChecks_data() {
        return [
            { tag: "one character", name: "a", tip: "Location name should be at least 2 characters" },
            { tag: "blank around one", name: "  a  ", tip: "Location name should be at least 2 characters" },
            { tag: "digits", name: "Gate12b3", tip: "Digital number 12 is not allowed in location name." },
            { tag: "full stop", name: "Gate.B", tip: "Character . is not allowed in location name." },
            { tag: "taken", name: "Hall", tip: "The name has existed" },
            { tag: "taken by a dock", name: "Dock", tip: "The name has existed" }
        ]
    }

    function test_nameChecks(data) {
        open([fixture.point("Hall", "normal_position", 1.5, -2, 20, 10),
              fixture.point("Dock", "charge_position", 0.5, -0.5, 40, 50)])
        var box = addBoxAt(60, 30)
        box.fields.nameField.text = data.name
        verify(!box.save())
        compare(box.tip, data.tip)
        verify(box.visible)
        compare(editor.gOrdLocModel.count, 1)
        compare(editor.gChargeLocModel.count, 1)
    }

    function test_nameIsCutToSixteen() {
        open([])
        var box = addBoxAt(10, 10)
        box.fields.nameField.text = "Abcdefghijklmnopq"
        compare(box.fields.nameField.text, "Abcdefghijklmnop")
        compare(box.tip, "No more than 16 characters")
    }

    function test_chargeDockKeepsItsIntroduction() {
        open([])
        var box = addBoxAt(40, 30)
        box.kind = "mark_charging"
        box.fields.nameField.text = "Dock"
        box.fields.descField.text = "Back\\wall"
        verify(!box.save())
        compare(box.tip, "Character \\ is not allowed.")
        box.fields.descField.text = "Near the \"lift\""
        verify(box.save())
        compare(editor.gChargeLocModel.count, 1)
        compare(editor.gChargeLocModel.get(0).markDesc, "Near the \"lift\"")
        fixture.closeEditor()
        var p = fixture.pointOf(fixture.savedMarks(false), "Dock")
        compare(p.point_type, "charge_position")
        compare(p.description, "Near the \"lift\"")
        compare(Object.keys(p)[Object.keys(p).length - 1], "description")
    }

    // The window bar's close button writes both marks files and empties the loader.
    function test_closeButtonWritesTheMarks() {
        open([])
        addLocation("Lobby", "mark_ordinary", 40, 30)
        mouseClick(child("mapViewClose"))
        compare(fixture.page.gMapViewPage.item, null)
        fixture.editor = null
        verify(fixture.pointOf(fixture.savedMarks(true), "Lobby") !== null)
        verify(fixture.pointOf(fixture.savedMarks(false), "Lobby") !== null)
    }

    // Fifty steps in from the start reach the largest scale, 1.05 to the 50th.
    function test_zoomStopsAtItsEnds() {
        open([])
        for (var i = 0; i < 60; ++i)
            mouseClick(child("zoomInButton"))
        compare(editor.scaleValue, 100)
        fuzzyCompare(editor.mapView.mapImage.scale, 11.4674, 0.0001)
        compare(child("scaleBarText").text, "0.20meter")
        for (i = 0; i < 110; ++i)
            editor.mapView.zoom(-1)
        compare(editor.scaleValue, 0)
    }

    // A click on a name in the Location tab puts its marker in the middle of the map.
    function test_locationNameCentresItsMarker() {
        open([fixture.point("Hall", "normal_position", 1.5, -2, 20, 10),
              fixture.point("Gate", "normal_position", 1, -1, 70, 50)])
        editor.setEditMode(true)
        editor.gOrdLocExpand = true
        editor.gCheckedOrdLoc = false
        mouseClick(child("locationRow_Gate"))
        verify(editor.gCheckedOrdLoc)
        var gate = fixture.marker("Gate")
        verify(gate.markChecked)
        verify(!fixture.marker("Hall").markChecked)
        var view = editor.mapView
        var centre = gate.mapToItem(view, gate.width / 2, gate.height / 2)
        fuzzyCompare(centre.x, view.width / 2, 1)
        fuzzyCompare(centre.y, view.height / 2, 1)
    }

    // --- Moving and turning ---------------------------------------------------------

    // Dragging to display (60, 15): cell (30, 7.5), so 1.0 m and 0.225 m.
    function test_dragMovesTheLocation() {
        open([fixture.point("Hall", "normal_position", 1.5, -2, 20, 10)])
        editor.setEditMode(true)
        var node = fixture.marker("Hall")
        var image = editor.mapView.mapImage
        var from = node.mapToItem(image, node.width / 2, node.height / 2)
        var to = { x: 60 * image.width / 80, y: 15 * image.height / 60 }
        var area = fixture.find(node, "markArea")
        var start = area.mapFromItem(image, from.x, from.y)
        // The marker follows the pointer: the moves are given on the image.
        mousePress(area, start.x, start.y)
        mouseMove(image, (from.x + to.x) / 2, (from.y + to.y) / 2)
        mouseMove(image, to.x, to.y)
        mouseRelease(image, to.x, to.y)
        fuzzyCompare(node.model.mapX, 60, 0.05)
        fuzzyCompare(node.model.mapY, 15, 0.05)
        fuzzyCompare(node.model.x, 1.0, 0.003)
        fuzzyCompare(node.model.y, 0.225, 0.003)
        fixture.closeEditor()
        var p = fixture.pointOf(fixture.savedMarks(true), "Hall")
        fuzzyCompare(Number(p.map_x), 1.0, 0.003)
        fuzzyCompare(Number(p.display_y), 15, 0.05)
    }

    function test_markerStaysInsideTheImage() {
        open([fixture.point("Hall", "normal_position", 1.5, -2, 20, 10)])
        var node = fixture.marker("Hall")
        node.moveTo(-50, 1e6)
        compare(node.model.mapX, 0)
        compare(node.model.mapY, 60)
        // Display (0, 60): cell (0, 30): -0.5 m, -0.9 m.
        compare(node.model.x, -0.5)
        compare(node.model.y, -0.9)
    }

    function test_turnSetsTheHeading_data() {
        return [
            { tag: "quarter", dial: 90, theta: 1.57 },
            { tag: "back", dial: 180, theta: 3.14 },
            { tag: "right back", dial: -180, theta: -3.14 },
            { tag: "thirty", dial: 30, theta: 0.52 }
        ]
    }

    function test_turnSetsTheHeading(data) {
        open([fixture.point("Hall", "normal_position", 1.5, -2, 20, 10)])
        var node = fixture.marker("Hall")
        node.setTheta(data.dial)
        compare(node.model.theta, data.theta)
        fixture.closeEditor()
        compare(Number(fixture.pointOf(fixture.savedMarks(true), "Hall").theta), data.theta)
    }

    // --- Editing and deleting ---------------------------------------------------------

    function test_renamingFollowsRoadmapsAndRows() {
        var tour = function (name) {
            return { path_name: name, return_point: "Hall", path_points: [{ point_name: "Hall", play_media: [
                { media_type: 0, tts: "Hi", image_url: "", image_play_time: 0, video_url: "" }] }] }
        }
        open([fixture.point("Hall", "normal_position", 1.5, -2, 20, 10)], [tour("East"), tour("West")])
        fixture.run([["INSERT INTO map_node_media (mapName, routineName, tourNode, mediaUrl) VALUES (?, ?, ?, ?)",
                      ["office", "East", "Hall", "file:///x/a.png"]]])
        editor.setEditMode(true)
        var box = editor.gMarkEditorBox
        box.openFor(fixture.marker("Hall").model, "mode_edit")
        box.fields.nameField.text = "Lounge"
        verify(box.save())
        verify(fixture.marker("Lounge") !== null)
        compare(editor.gOrdLocModel.get(0).markName, "Lounge")
        for (var r = 0; r < 2; ++r) {
            compare(editor.routineListModel.get(r).routineModel.get(0).markName, "Lounge")
            compare(editor.routineListModel.get(r).returnMark, "Lounge")
        }
        compare(fixture.query("SELECT tourNode FROM map_node_media WHERE routineName = 'East'")[0].tourNode, "Lounge")
    }

    function test_failedMediaCheckKeepsTheOldName() {
        open([fixture.point("Hall", "normal_position", 1.5, -2, 20, 10)])
        var box = editor.gMarkEditorBox
        box.openFor(fixture.marker("Hall").model, "mode_edit")
        box.fields.mediaList.addTextPicture()
        box.fields.nameField.text = "Lounge"
        verify(!box.save())
        compare(child("mapMsgBox").msgContent, "The text and image cannot be both empty")
        compare(editor.gOrdLocModel.get(0).markName, "Hall")
        verify(fixture.marker("Hall") !== null)
    }

    function test_mediaChecks_data() {
        return [
            { tag: "text with a reverse solidus", item: { type: 5, tts: "a\\b", image_url: "" },
              text: "Character \\ is not allowed." },
            { tag: "picture that does not load", item: { type: 5, tts: "", image_url: "file:///nowhere/x.png" },
              text: "The picture data is wrong. Please replace it" },
            { tag: "video without file", item: { type: 3, tts: "", image_url: "" },
              text: "The video cannot be empty." },
            { tag: "music without file", item: { type: 4, tts: "", image_url: "" },
              text: "The music cannot be empty." }
        ]
    }

    function test_mediaChecks(data) {
        open([fixture.point("Hall", "normal_position", 1.5, -2, 20, 10)])
        var box = editor.gMarkEditorBox
        box.openFor(fixture.marker("Hall").model, "mode_edit")
        box.mediaModel.append({ idx: 0, type: data.item.type, tts: data.item.tts, image_url: data.item.image_url,
                                image_time: 0, imageValid: true, media_url: "" })
        verify(!box.save())
        compare(child("mapMsgBox").msgTitle, "Edit the location")
        compare(child("mapMsgBox").msgContent, data.text)
    }

    function test_deletingALocationLeavesItsRoadmaps() {
        open([fixture.point("Hall", "normal_position", 1.5, -2, 20, 10),
              fixture.point("Gate", "normal_position", 1, -1, 30, 20)],
             [{ path_name: "Tour", return_point: "Hall", path_points: [
                 { point_name: "Gate", play_media: [] }, { point_name: "Hall", play_media: [] }] }])
        editor.gOrdLocExpand = true
        editor.onRemoveMark(fixture.marker("Hall").model)
        compare(editor.gOrdLocModel.count, 1)
        compare(fixture.marker("Hall"), null)
        var points = editor.routineListModel.get(0).routineModel
        compare(points.count, 1)
        compare(points.get(0).markName, "Gate")
        compare(points.get(0).idx, 0)
        compare(editor.routineListModel.get(0).returnMark, "")
        verify(editor.gOrdLocExpand)
        editor.onRemoveMark(fixture.marker("Gate").model)
        verify(!editor.gOrdLocExpand)
    }

    // --- Media copies -----------------------------------------------------------------

    function test_mediaCopyNeverReplacesAnotherFileOfTheSameName() {
        open([])
        var dir = movraPathAdm.getDirTempData()
        movraApp.removeDir(dir + "/a")
        movraApp.removeDir(dir + "/b")
        verify(movraApp.createDir(dir, "a"))
        verify(movraApp.createDir(dir, "b"))
        verify(movraApp.writeFile(dir + "/a/song.mp3", "first song"))
        verify(movraApp.writeFile(dir + "/b/song.mp3", "second song"))
        var box = addBoxAt(40, 30)
        var list = box.fields.mediaList
        verify(list.addMediaFile(movraApp.localUrlFilePath(dir + "/a/song.mp3")))
        verify(list.addMediaFile(movraApp.localUrlFilePath(dir + "/b/song.mp3")))
        verify(list.addMediaFile(movraApp.localUrlFilePath(dir + "/a/song.mp3")))
        var first = box.mediaModel.get(0).media_url
        var second = box.mediaModel.get(1).media_url
        verify(first !== second)
        compare(box.mediaModel.get(2).media_url, first)
        compare(movraApp.readFile(movraApp.canonicalFilePath(first)), "first song")
        compare(movraApp.readFile(movraApp.canonicalFilePath(second)), "second song")
        compare(movraApp.fileName(second), "song_1.mp3")
        compare(box.mediaModel.get(0).type, 4)
    }

    // 100 MB (104,857,600 bytes) is the largest video or music, in both boxes.
    function test_mediaSizeLimit_data() {
        return [
            { tag: "add box, at the limit", box: "add", size: 104857600, taken: true },
            { tag: "add box, a byte more", box: "add", size: 104857601, taken: false },
            { tag: "location box, at the limit", box: "edit", size: 104857600, taken: true },
            { tag: "location box, a byte more", box: "edit", size: 104857601, taken: false }
        ]
    }

    function test_mediaSizeLimit(data) {
        open([fixture.point("Hall", "normal_position", 1.5, -2, 20, 10)])
        var file = movraPathAdm.getDirTempData() + "/big.mp3"
        verify(mapPackages.sparseFile(file, data.size))
        var box = data.box === "add" ? addBoxAt(40, 30) : editor.gMarkEditorBox
        if (data.box === "edit")
            box.openFor(fixture.marker("Hall").model, "mode_edit")
        compare(box.fields.mediaList.addMediaFile(movraApp.localUrlFilePath(file)), data.taken)
        compare(box.mediaModel.count, data.taken ? 1 : 0)
        compare(child("addVideoFailedToast").visible, !data.taken)
        movraApp.removeFile(file)
    }

    function test_refusedFileNameLeavesTheList() {
        open([])
        var dir = movraPathAdm.getDirTempData()
        verify(movraApp.writeFile(dir + "/bad#name.mp4", "video"))
        var box = addBoxAt(40, 30)
        verify(!box.fields.mediaList.addMediaFile(movraApp.localUrlFilePath(dir + "/bad#name.mp4")))
        compare(box.mediaModel.count, 0)
        compare(child("mapMsgBox").msgTitle, "Choose Files")
        compare(child("mapMsgBox").msgContent, "Character # is not allowed.")
    }

    // --- Reading marks files ------------------------------------------------------------

    function test_damagedLocalMarksAreReportedAndNeverOverwritten() {
        // A JSON object, so the map service writes it, that no marks reader can take.
        var damaged = "{\"points\": [null]}"
        editor = fixture.openEditor(damaged)
        tryCompare(child("mapMsgBox"), "visible", true, 5000)
        var marks = movraMap.readMarkJson(fixture.mapRecord.mapJson)
        editor.setEditMode(true)
        fixture.closeEditor()
        compare(movraMap.readMarkJson(fixture.localMarksFile()), damaged)
        compare(movraMap.readMarkJson(fixture.mapRecord.mapJson), marks)
    }

    function test_tourPointsOfAnUploadFileAreNormalLocations() {
        open([fixture.point("Hall", "travel_position", 1.5, -2, 20, 10),
              fixture.point("Dock", "charge_position", 0.5, -0.5, 40, 50)])
        compare(editor.gOrdLocModel.count, 1)
        compare(editor.gOrdLocModel.get(0).markName, "Hall")
        compare(editor.gChargeLocModel.count, 1)
        fixture.closeEditor()
        compare(fixture.pointOf(fixture.savedMarks(true), "Hall").point_type, "normal_position")
    }

    function test_namesFromTheFileAreShownAsPlainText() {
        open([fixture.point("<b>Hall</b>", "normal_position", 1.5, -2, 20, 10)])
        editor.setEditMode(true)
        editor.gOrdLocExpand = true
        var row = child("locationRow_<b>Hall</b>")
        verify(row !== null)
        compare(row.children[0].textFormat, Text.PlainText)
    }

    // --- Choosers --------------------------------------------------------------------

    function test_chooserTitles() {
        open([])
        var boxes = [{ box: "markAddBox", picture: "Select a picture", media: "Choose audio/video" },
                     { box: "markEditorBox", picture: "Select a picture", media: "Select a audio/video" },
                     { box: "tourNodeEditor", picture: "Choose images", media: "Select a video" }]
        boxes.forEach(function (data) {
            var box = child(data.box)
            box.visible = true
            var list = box.fields.mediaList
            compare(list.chooser("picture")[0], data.picture, data.box)
            compare(list.chooser("media")[0], data.media, data.box)
            box.visible = false
        })
    }

    // --- Tips ------------------------------------------------------------------------

    // A visible text item (one with a font) below item, other than except,
    // that reads text.
    function shownText(item, text, except) {
        if (!item || !item.visible)
            return null
        if (item.text === text && item.font !== undefined && item !== except)
            return item
        var children = item.children || []
        for (var i = 0; i < children.length; ++i) {
            var found = shownText(children[i], text, except)
            if (found)
                return found
        }
        return null
    }

    // Rests the mouse on item: its tip comes once the 1,000 ms are over,
    // shown in the window with the text.
    function verifyTipAfterRest(item, tip, text) {
        compare(tip.delay, 1000)
        compare(tip.text, text)
        verify(shownText(editor.contentItem, text, item) === null)
        mouseMove(item, 1, 1)
        mouseMove(item, item.width / 2, item.height / 2)
        verify(!tip.shown)
        tryCompare(tip, "shown", true, 5000)
        verify(shownText(editor.contentItem, text, item) !== null)
        mouseMove(child("mapView"), 10, 10)
        tryCompare(tip, "shown", false, 5000)
    }

    function test_syncButtonTip() {
        open([])
        var modes = [{ editing: false, tip: "Refresh robot status" }, { editing: true, tip: "Sync to robots " }]
        modes.forEach(function (data) {
            editor.setEditMode(data.editing)
            // An icon: neither tip is its label.
            verify(shownText(child("syncButton"), "Refresh robot status") === null)
            verify(shownText(child("syncButton"), "Sync to robots ") === null)
            verifyTipAfterRest(child("syncButton"), child("syncButtonTip"), data.tip)
        })
    }

    function test_cutMapNameTip() {
        open([])
        compare(child("mapViewName").text, "office")
        verify(!child("mapViewNameTip").enabled)
        fixture.closeEditor()

        var name = "WWWWWWWWWWWWWWWW"
        compare(fixture.page.saveImport(name, fixture.packageUrl("plain", 31)), "")
        tryVerify(function () { var r = fixture.record(name); return r && r.status === "status_upload_ok" }, 5000)
        fixture.page.openEditor(name)
        editor = fixture.page.gMapViewPage.item
        fixture.editor = editor
        tryCompare(editor.mapBusy, "visible", false, 5000)
        var shown = child("mapViewName")
        compare(shown.text, name)
        verify(shown.truncated)
        verify(child("mapViewNameTip").enabled)
        verifyTipAfterRest(shown, child("mapViewNameTip"), name)
    }
}
