import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0

// Roadmaps of the map editor: naming, choosing their locations, moving and
// removing points, the return location, tour introductions and the check
// before a map is pushed to robots.
TestCase {
    id: testCase
    name: "Roadmaps"
    when: windowShown

    RestSim { id: rest }
    MapEditorFixture { id: fixture }
    DatabaseLock { id: dbLock }

    property var editor

    function init() {
        movraTranslator.installTranslator("en")
        fixture.startWithMap([], rest.baseUrl)
        tryVerify(fixture.mapReady, 5000, "map imported")
        tryCompare(fixture.window.busyShow, "visible", false, 5000)
        editor = fixture.openEditor(fixture.marksText([
            fixture.point("Hall", "normal_position", 1.5, -2, 20, 10),
            fixture.point("Gate", "normal_position", 1, -1, 30, 20),
            fixture.point("Desk", "normal_position", 0.5, -1, 50, 40),
            fixture.point("Dock", "charge_position", 0.5, -0.5, 40, 50)]))
        tryCompare(editor.mapBusy, "visible", false, 5000)
        editor.setEditMode(true)
        editor.showRouteTab()
    }

    function cleanup() {
        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
        fixture.closeEditor()
        fixture.stop()
        tryCompare(fixture, "window", null)
    }

    function names(points) {
        var list = []
        for (var i = 0; i < points.count; ++i)
            list.push(points.get(i).markName + "@" + points.get(i).idx)
        return list
    }

    function choices() {
        var list = []
        for (var i = 0; i < editor.addRoutePoint.choices.count; ++i)
            list.push(editor.addRoutePoint.choices.get(i).markName)
        return list
    }

    function tick(box, name) {
        for (var i = 0; i < box.choices.count; ++i) {
            if (box.choices.get(i).markName === name)
                box.setTicked(i, true)
        }
    }

    function addButton() {
        return fixture.find(editor.addRoutePoint.body, "routePointAdd")
    }

    // A roadmap made through its boxes, with these locations in order.
    function createRoadmap(name, locations) {
        editor.roadmapTab.addRoadmap()
        editor.addRoutine.fields.nameField.text = name
        verify(editor.addRoutine.accept(), editor.addRoutine.tip)
        verify(editor.addRoutePoint.visible)
        locations.forEach(function (location) { testCase.tick(editor.addRoutePoint, location) })
        editor.addRoutePoint.add()
        return editor.gCurTourModelSelected
    }

    function test_roadmapNames_data() {
        return [
            { tag: "empty", name: "", tip: "Please enter the roadmap name" },
            { tag: "taken", name: "Morning", tip: "The name has existed " }
        ]
    }

    function test_roadmapNames(data) {
        createRoadmap("Morning", ["Hall"])
        editor.roadmapTab.addRoadmap()
        editor.addRoutine.fields.nameField.text = data.name
        verify(!editor.addRoutine.accept())
        compare(editor.addRoutine.tip, data.tip)
        compare(editor.routineListModel.count, 1)
    }

    function test_longNameIsCutAndBlankNameAccepted() {
        editor.roadmapTab.addRoadmap()
        var field = editor.addRoutine.fields.nameField
        field.text = "Abcdefghijklm"
        compare(field.text, "Abcdefghijkl")
        compare(editor.addRoutine.tip, "No more than 12 characters.")
        field.text = "   "
        compare(editor.addRoutine.tip, "")
        verify(editor.addRoutine.accept())
        tick(editor.addRoutePoint, "Gate")
        editor.addRoutePoint.add()
        compare(editor.routineListModel.get(0).routineName, "   ")
    }

    function test_addingNeedsATickAndCancelCreatesNothing() {
        editor.roadmapTab.addRoadmap()
        editor.addRoutine.fields.nameField.text = "Morning"
        verify(editor.addRoutine.accept())
        // Normal locations only, in list order.
        compare(choices(), ["Hall", "Gate", "Desk"])
        verify(!addButton().enabled)
        tick(editor.addRoutePoint, "Desk")
        verify(addButton().enabled)
        editor.addRoutePoint.visible = false
        compare(editor.routineListModel.count, 0)
    }

    function test_chosenLocationsBecomePointsOnce() {
        var routine = createRoadmap("Morning", ["Desk", "Hall"])
        compare(names(routine.routineModel), ["Hall@0", "Desk@1"])
        compare(fixture.marker("Hall").tourIndex, 1)
        compare(fixture.marker("Desk").tourIndex, 2)
        compare(fixture.marker("Gate").tourIndex, 0)
        editor.addRoutePoint.openFor("")
        compare(choices(), ["Gate"])
        // A location may be on several roadmaps.
        var second = createRoadmap("Evening", ["Hall"])
        compare(names(second.routineModel), ["Hall@0"])
        verify(editor.isTourNode("Hall"))
        verify(!editor.isTourNode("Gate"))
    }

    function test_pointMoves_data() {
        return [
            { tag: "first up", action: "ACTION_ROUTE_UP", value: 0, order: ["Hall@0", "Gate@1", "Desk@2"] },
            { tag: "last down", action: "ACTION_ROUTE_DOWN", value: 2, order: ["Hall@0", "Gate@1", "Desk@2"] },
            { tag: "first down", action: "ACTION_ROUTE_DOWN", value: 0, order: ["Gate@0", "Hall@1", "Desk@2"] },
            { tag: "last up", action: "ACTION_ROUTE_UP", value: 2, order: ["Hall@0", "Desk@1", "Gate@2"] },
            { tag: "to the top", action: "ACTION_ROUTE_TOP", value: "Desk", order: ["Desk@0", "Hall@1", "Gate@2"] },
            { tag: "to the bottom", action: "ACTION_ROUTE_BOTTOM", value: "Hall", order: ["Gate@0", "Desk@1", "Hall@2"] },
            { tag: "removed", action: "ACTION_ROUTE_REMOVE", value: "Hall", order: ["Gate@0", "Desk@1"] }
        ]
    }

    function test_pointMoves(data) {
        var routine = createRoadmap("Morning", ["Hall", "Gate", "Desk"])
        editor.sendRouteAction(data.action, data.value)
        var points = routine.routineModel
        tryVerify(function () { return names(points).join() === data.order.join() }, 5000, names(points).join())
        // The badges follow the order.
        var last = data.order[data.order.length - 1].split("@")[0]
        compare(fixture.marker(last).tourIndex, data.order.length)
    }

    function test_returnLocationIsOneOrNone() {
        var routine = createRoadmap("Morning", ["Hall", "Gate"])
        editor.addLocations.openForReturn(routine)
        tick(editor.addLocations, "Desk")
        tick(editor.addLocations, "Gate")
        var ticked = []
        for (var i = 0; i < editor.addLocations.choices.count; ++i) {
            if (editor.addLocations.choices.get(i).ticked)
                ticked.push(editor.addLocations.choices.get(i).markName)
        }
        compare(ticked, ["Gate"])
        editor.addLocations.save()
        compare(editor.routineListModel.get(0).returnMark, "Gate")
        editor.addLocations.openForReturn(editor.routineListModel.get(0))
        editor.addLocations.setTicked(1, false)
        editor.addLocations.save()
        compare(editor.routineListModel.get(0).returnMark, "")
    }

    function test_renamingKeepsTheRows() {
        createRoadmap("Morning", ["Hall"])
        fixture.run([["INSERT INTO map_node_media (mapName, routineName, tourNode, mediaUrl) VALUES (?, ?, ?, ?)",
                      ["office", "Morning", "Hall", "file:///x/a.png"]]])
        createRoadmap("Evening", ["Gate"])
        var box = editor.renameRoutineBox
        box.openFor("Morning")
        box.fields.nameField.text = "Evening"
        verify(!box.accept())
        compare(box.tip, "The name has existed")
        box.fields.nameField.text = "Dawn"
        verify(box.accept())
        compare(editor.routineListModel.get(0).routineName, "Dawn")
        compare(fixture.query("SELECT routineName FROM map_node_media WHERE tourNode = 'Hall'")[0].routineName, "Dawn")
        editor.onDeleteRoutine("Dawn")
        compare(editor.routineListModel.count, 1)
        compare(fixture.query("SELECT * FROM map_node_media WHERE mapName = 'office'").length, 0)
    }

    // --- Tour introductions ----------------------------------------------------------

    function test_introductionEditorOnlyForPointsOfTheCurrentRoadmap() {
        createRoadmap("Morning", ["Hall"])
        editor.openTourNodeEditor("Gate", "mode_read_only")
        verify(!editor.gTourNodeEditor.visible)
        var box = fixture.find(editor.contentItem, "mapMsgBox")
        compare(box.msgTitle, "Edit")
        compare(box.msgContent, "Add to the roadmap first")
        box.visible = false
        editor.openTourNodeEditor("Hall", "mode_read_only")
        verify(editor.gTourNodeEditor.visible)
        verify(fixture.find(editor.gTourNodeEditor.body, "tourNodeNone").visible)
    }

    function test_introductionChecks_data() {
        return [
            { tag: "nothing", item: { type: "type_tts_image", tts: "", image_url: "", media_url: "" },
              text: "The Instruction and Photo cannot leave all fields empty" },
            { tag: "reverse solidus", item: { type: "type_tts_image", tts: "a\\b", image_url: "", media_url: "" },
              text: "Character \\ is not allowed." },
            { tag: "video without file", item: { type: "type_video", tts: "", image_url: "", media_url: "" },
              text: "The video introduction  cannot be empty" }
        ]
    }

    function test_introductionChecks(data) {
        createRoadmap("Morning", ["Hall"])
        editor.openTourNodeEditor("Hall", "mode_edit")
        var tour = editor.gTourNodeEditor
        tour.items.append({ idx: 0, type: data.item.type, tts: data.item.tts, image_url: data.item.image_url,
                            image_time: 0, imageValid: true, media_url: data.item.media_url })
        verify(!tour.save())
        compare(fixture.find(editor.contentItem, "mapMsgBox").msgTitle, "Edit")
        compare(fixture.find(editor.contentItem, "mapMsgBox").msgContent, data.text)
        compare(editor.gCurTourModelSelected.routineModel.get(0).markDesc.count, 0)
    }

    function test_savedIntroductionIsWrittenWithItsRows() {
        createRoadmap("Morning", ["Hall", "Gate"])
        var dir = movraPathAdm.getDirTempData()
        verify(movraApp.writeFile(dir + "/intro.mp4", "a video"))
        editor.openTourNodeEditor("Hall", "mode_edit")
        var tour = editor.gTourNodeEditor
        tour.fields.mediaList.addTextPicture()
        tour.items.setProperty(0, "tts", "Welcome")
        verify(tour.fields.mediaList.addMediaFile(movraApp.localUrlFilePath(dir + "/intro.mp4")))
        verify(tour.save())
        compare(tour.mode, "mode_read_only")
        verify(tour.visible)
        var rows = fixture.query("SELECT * FROM map_node_media WHERE routineName = 'Morning'")
        compare(rows.length, 1)
        compare(rows[0].tourNode, "Hall")
        compare(movraApp.fileName(rows[0].mediaUrl), "intro.mp4")
        tour.visible = false

        // Gate has no introduction: the sync stops with the roadmap named.
        editor.onSyncClicked()
        var box = fixture.find(editor.contentItem, "mapMsgBox")
        compare(box.msgTitle, "Sync maps")
        compare(box.msgContent, "Introduction of tourism Gate of roadmap Morning in office can not be empty.")
        verify(!editor.robotBox.visible)
        var marks = fixture.savedMarks(false)
        compare(marks.travel_routine[0].path_points[0].play_media.map(function (m) { return m.media_type }), [0, 2])
        compare(fixture.pointOf(marks, "Hall").point_type, "travel_position")
        compare(fixture.pointOf(fixture.savedMarks(true), "Hall").point_type, "normal_position")
    }

    function test_syncGateNamesAllPointsOfTheFirstFailingRoadmap() {
        createRoadmap("Morning", ["Hall", "Gate", "Desk"])
        createRoadmap("Evening", ["Gate"])
        var hall = editor.routineListModel.get(0).routineModel.get(0).markDesc
        hall.append({ idx: 0, type: "type_tts_image", tts: "Hi", image_url: "", image_time: 0, imageValid: true,
                      media_url: "" })
        editor.onSyncClicked()
        compare(fixture.find(editor.contentItem, "mapMsgBox").msgContent,
                "Introduction of tourism Gate,Desk of roadmap Morning in office can not be empty.")
    }

    // With every point introduced the window's own picker gets this map.
    function test_syncHandsTheMapToThePicker() {
        createRoadmap("Morning", ["Hall"])
        editor.routineListModel.get(0).routineModel.get(0).markDesc.append(
            { idx: 0, type: "type_tts_image", tts: "Hi", image_url: "", image_time: 0, imageValid: true, media_url: "" })
        editor.onSyncClicked()
        verify(!fixture.find(editor.contentItem, "mapMsgBox").visible)
        compare(editor.robotBox.syncType, fixture.window.movraConstant.sync_type_map)
        compare(editor.robotBox.maps.count, 1)
        compare(editor.robotBox.maps.get(0).mapName, "office")
        compare(editor.robotBox.parentWindow, editor)
        editor.robotBox.ok(null)
        compare(fixture.page.gMapViewPage.item, null)
        fixture.editor = null
    }

    // --- Writes beside a lock --------------------------------------------------------

    // What the editor shows of its locations and roadmaps, and the media rows.
    function editorState() {
        var locations = []
        for (var l = 0; l < editor.gOrdLocModel.count; ++l)
            locations.push(editor.gOrdLocModel.get(l).markName)
        var routines = []
        for (var r = 0; r < editor.routineListModel.count; ++r) {
            var routine = editor.routineListModel.get(r)
            routines.push({ name: routine.routineName, returnMark: routine.returnMark,
                            points: names(routine.routineModel) })
        }
        return { locations: locations, routines: routines, markers: editor.gMarkNodes.length,
                 rows: fixture.query("SELECT routineName, tourNode, mediaUrl FROM map_node_media ORDER BY id") }
    }

    function test_editBesideALock_data() {
        // write() returns what the box or the editor returns; refused: that value when the store refuses.
        var paths = {
            "roadmap renamed": { refused: false, write: function () {
                var box = editor.renameRoutineBox
                box.openFor("Morning")
                box.fields.nameField.text = "Dawn"
                return box.accept()
            } },
            "roadmap deleted": { refused: undefined, write: function () { return editor.onDeleteRoutine("Evening") } },
            "point removed": { refused: undefined, write: function () {
                return editor.removeTourNode("Hall", editor.routineListModel.get(0))
            } },
            "location renamed": { refused: false, write: function () {
                var box = editor.gMarkEditorBox
                box.openFor(fixture.marker("Hall").model, "mode_edit")
                box.fields.nameField.text = "Lounge"
                return box.save()
            } },
            "location deleted": { refused: undefined, write: function () {
                return editor.onRemoveMark(fixture.marker("Hall").model)
            } },
            "introduction saved": { refused: false, write: function () {
                editor.selectRoutine("Morning")
                return editor.saveTourNode("Hall", [{ type: "type_tts_image", tts: "Welcome", image_url: "file:///x/b.png",
                                                      media_url: "", image_play_time: 0 }])
            } }
        }
        var table = []
        for (var path in paths) {
            table.push({ tag: path + ", another program reads", path: paths[path], kind: "read" })
            table.push({ tag: path + ", another program writes", path: paths[path], kind: "write" })
            table.push({ tag: path + ", our own import writes", path: paths[path], kind: "own" })
        }
        return table
    }

    // Stored and shown, or refused with the message and the editor and rows
    // as they were; a second try after the lock works.
    function test_editBesideALock(data) {
        createRoadmap("Morning", ["Hall"])
        createRoadmap("Evening", ["Gate"])
        fixture.run([["INSERT INTO map_node_media (mapName, routineName, tourNode, mediaUrl) VALUES (?, ?, ?, ?)",
                      ["office", "Morning", "Hall", "file:///x/a.png"]],
                     ["INSERT INTO map_node_media (mapName, routineName, tourNode, mediaUrl) VALUES (?, ?, ?, ?)",
                      ["office", "Evening", "Gate", "file:///x/c.png"]]])
        var box = editor.mapMsgBox
        box.visible = false
        var before = editorState()
        dbLock.hold(fixture.databaseName(), data.kind)
        tryCompare(dbLock, "held", true, 10000)
        if (data.kind !== "read") {
            compare(data.path.write(), data.path.refused)
            verify(box.visible, "refusal told")
            compare(box.msgContent, "Unable to save the data")
            compare(editorState(), before)
            dbLock.release()
            tryCompare(dbLock, "held", false, 10000)
            box.visible = false
        }
        var result = data.path.write()
        if (data.path.refused !== undefined)
            verify(result !== data.path.refused)
        verify(!box.visible, "stored without a message")
        var after = editorState()
        verify(JSON.stringify(after.rows) !== JSON.stringify(before.rows), "rows changed")
        verify(JSON.stringify(after) !== JSON.stringify(before), "editor changed")
    }
}
