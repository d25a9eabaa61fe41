import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "../common"
import "qrc:/ui/common/LocalDatabase.js" as LocalDatabase

// The map list page of the real root window with generated map packages:
// import, refusal, listing, deletion and export.
TestCase {
    id: testCase
    name: "MapPage"
    when: windowShown

    MapPageFixture { id: fixture }
    // Another program holding the database's write lock.
    DatabaseLock { id: dbLock }
    StallMeter { id: stallMeter }

    readonly property string failedCheck: "Failed. Please check the map file "
    readonly property string exportRoot: movraPathAdm.getDirTempData() + "/exports"

    function init() {
        movraApp.removeDir(exportRoot)
        verify(movraApp.createDir(movraPathAdm.getDirTempData(), "exports"))
        fixture.startPage()
        // The login's busy layer takes every press until the session is up.
        tryCompare(fixture.window.busyShow, "visible", false, 5000)
    }

    function cleanup() {
        dbLock.release()
        tryCompare(dbLock, "held", false)
        fixture.stop()
        tryCompare(fixture, "window", null)
    }

    // Opens the import box for the package and saves it under `name`;
    // returns the box's message ("" when it imports).
    function save(url, name) {
        var page = fixture.page
        page.openImportBox(url)
        var box = page.inputMapBox
        verify(box.visible)
        var field = fixture.find(box, "mapNameField")
        if (name !== undefined)
            field.text = name
        mouseClick(fixture.find(box, "inputMapSave"))
        // The package is read and copied off the GUI thread.
        tryVerify(function () { return !box.importing }, 60000, "import ended")
        return box.message
    }

    function importReady(kind, seed, name) {
        compare(save(fixture.packageUrl(kind, seed), name), "")
        tryVerify(function () { var r = fixture.record(name); return r && r.status === "status_upload_ok" }, 5000)
        verify(!fixture.page.inputMapBox.visible)
        return fixture.record(name)
    }

    function rows(table, name) {
        return fixture.query("SELECT * FROM " + table + " WHERE mapName = ?", [name])
    }

    function importDialog() {
        var data = fixture.page.data
        for (var i = 0; i < data.length; ++i) {
            if (data[i].objectName === "importDialog")
                return data[i]
        }
        return null
    }

    // Either "Import" of the empty page, clicked where the operator sees it,
    // opens the file chooser.
    function test_importButtonsOpenTheChooser_data() {
        return [{ tag: "in the middle of the empty page", parent: "noMaps" },
                { tag: "in the top bar", parent: "inputMapsBar" }]
    }

    function test_importButtonsOpenTheChooser(data) {
        var dialog = importDialog()
        verify(dialog !== null)
        compare(fixture.page.gMapsModel.count, 0)
        var button = fixture.find(fixture.find(fixture.page, data.parent), "importButton")
        verify(button !== null && button.visible)
        mouseClick(button)
        tryCompare(dialog, "visible", true, 5000)
        dialog.close()
    }

    function test_importShowsTheMap_data() {
        return mapPackages.validKinds().map(function (kind) { return { tag: kind, kind: kind } })
    }

    function test_importShowsTheMap(data) {
        var url = fixture.packageUrl(data.kind, 3)
        fixture.page.openImportBox(url)
        compare(fixture.find(fixture.page.inputMapBox, "mapNameField").text, movraApp.completeBaseFileName(url))
        compare(fixture.find(fixture.page.inputMapBox, "mapNameField").readOnly, data.kind === "type2")
        var record = importReady(data.kind, 3, "office")

        compare(record.mapType, data.kind === "type2" ? 2 : 1)
        verify(record.mapIsNew)
        compare(record.mapImportDir, movraApp.path(url))
        compare(rows("map", "office").length, 1)
        compare(rows("map", "office")[0].status, "status_upload_ok")
        compare(rows("mapExtraInfo", "office")[0].mapMd5.length, 32)
        // The drawn display image, named in the configuration copy.
        verify(movraApp.imageWidth(record.mapBeautify) > 0)
        compare(JSON.parse(movraMap.readMapJson(record.mapCfg)).beautify_url, movraApp.fileName(record.mapBeautify))
        // Both marks files name the map and parse.
        var marks = JSON.parse(movraMap.readMarkJson(record.mapJson))
        var local = JSON.parse(movraMap.readMarkJson(movraMap.getLocalSaveMapJsonFile(record.mapJson)))
        compare(marks.map_name, "office")
        compare(local.map_name, "office")
        verify(fixture.find(fixture.page.gMapsView, "mapNode_office") !== null)
    }

    function test_mediaComeWithThePackage() {
        var record = importReady("withLocal", 4, "office")
        var mediaDir = movraMap.mapTempDataDir("office")
        mapPackages.mediaNames().forEach(function (name) { verify(movraApp.fileExist(mediaDir + "/" + name), name) })
        var local = movraMap.readMarkJson(movraMap.getLocalSaveMapJsonFile(record.mapJson))
        verify(local.indexOf(movraApp.localUrlFilePath(mediaDir)) >= 0)
        verify(rows("map_node_media", "office").length > 0)
    }

    function test_mediaImportFailsWithoutThePackageFolder() {
        // The tile waits until the package folder is gone; a click's event
        // processing must not start its media import earlier.
        fixture.page.importDelay = 60000
        var url = fixture.packageUrl("withLocal", 17)
        compare(save(url, "office"), "")
        tryVerify(function () { return fixture.record("office") !== null })
        verify(movraApp.removeDir(movraApp.path(url)))
        fixture.page.importMap("office")
        fixture.page.importDelay = 0
        tryVerify(function () { var r = fixture.record("office"); return r && r.status === "status_upload_failed" }, 5000)
        var box = fixture.window.movraMsgBox
        compare(box.msgContent, "Import map failed. Path " + movraApp.path(url) + " not exist.")
        compare(rows("map", "office")[0].status, "status_upload_failed")
        // The grid makes its tiles when it next lays out.
        var tile = null
        tryVerify(function () { tile = fixture.find(fixture.page.gMapsView, "mapNode_office"); return tile !== null })
        compare(fixture.find(tile, "mapNodeProgress").text, "Import map failed.")
        box.visible = false
        fixture.packageUrl("withLocal", 17)
        mouseClick(fixture.find(tile, "mapNodeRetry"))
        tryVerify(function () { return fixture.record("office").status === "status_upload_ok" }, 5000)
    }

    function test_mediaImportWaitsForABusyCopier() {
        fixture.page.importDelay = 60000
        var url = fixture.packageUrl("withLocal", 18)
        compare(save(url, "office"), "")
        tryVerify(function () { return fixture.record("office") !== null })
        // Another batch holds the copier until the event loop runs again.
        var other = movraMap.mapTempDataDir("other")
        verify(fileCopierAdm.copyFiles("other", [movraApp.canonicalFilePath(url)], other))
        fixture.page.importMap("office")
        compare(fixture.record("office").status, "status_upload_wait")
        tryVerify(function () { return fixture.record("office").status === "status_upload_ok" }, 5000)
        mapPackages.mediaNames().forEach(function (name) {
            verify(movraApp.fileExist(movraMap.mapTempDataDir("office") + "/" + name), name)
        })
    }

    // Every malformed kind in turn, on one page: a refusal leaves it as it was.
    function test_malformedPackageIsRefused() {
        var words = { missingRaw: "Failed. Missing the original map", dotDotRaw: "Failed. Missing the original map",
                      httpsRaw: "Failed. Missing the original map", urlRaw: "Failed. Missing the original map",
                      linkOut: "Failed. Missing the original map", missingBitmap: "Failed. Missing the exported map",
                      absoluteBitmap: "Failed. Missing the exported map", httpsBitmap: "Failed. Missing the exported map",
                      urlBitmapNoBeautify: "Failed. Missing the exported map" }
        importReady("withLocal", 5, "first")
        var before = fixture.mapsTree()
        mapPackages.malformedKinds().forEach(function (kind) {
            compare(save(fixture.packageUrl(kind, 6), "second"), words[kind] || failedCheck, kind)
            verify(fixture.page.inputMapBox.visible, kind)
            compare(fixture.mapsTree(), before, kind)
            compare(rows("map", "second").length, 0, kind)
            compare(fixture.page.gMapsModel.count, 1, kind)
        })
    }

    function test_nameChecks_data() {
        return [
            { tag: "empty", name: "", message: "The map name can't be empty" },
            { tag: "special characters", name: "a//b.c", message: "Character // is not allowed." },
            { tag: "taken, other case", name: "FIRST", message: "The name has already existed " },
            { tag: "same package digest", name: "second", seed: 7, message: "Failed.A same map already exist" }
        ]
    }

    function test_nameChecks(data) {
        importReady("withLocal", 7, "first")
        var before = fixture.mapsTree()
        compare(save(fixture.packageUrl("plain", data.seed || 8), data.name), data.message)
        compare(fixture.mapsTree(), before)
        compare(fixture.page.gMapsModel.count, 1)
    }

    // Another program holds the store while the name is checked: the box
    // says the import failed and stays open; once the lock is gone the same
    // Save imports.
    function test_nameCheckWhileAnotherProgramLocksTheStore() {
        var url = fixture.packageUrl("plain", 11)
        dbLock.hold(fixture.databaseName())
        tryCompare(dbLock, "held", true, 10000)
        compare(save(url, "office"), failedCheck)
        verify(fixture.page.inputMapBox.visible)
        compare(fixture.page.gMapsModel.count, 0)
        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
        mouseClick(fixture.find(fixture.page.inputMapBox, "inputMapSave"))
        tryVerify(function () { var r = fixture.record("office"); return r && r.status === "status_upload_ok" }, 15000)
    }

    function test_nameIsCutAtSixteen() {
        fixture.page.openImportBox(fixture.packageUrl("plain", 9))
        var field = fixture.find(fixture.page.inputMapBox, "mapNameField")
        field.text = "abcdefghijklmnop"
        compare(fixture.page.inputMapBox.message, "")
        field.text = "abcdefghijklmnopq"
        compare(field.text, "abcdefghijklmnop")
        compare(fixture.page.inputMapBox.message, "No more than 16 characters")
    }

    function test_deleteRemovesTheMapAndItsSyncItems() {
        importReady("plain", 11, "other")
        var otherFiles = fixture.mapsTree()
        var marksFile = importReady("withLocal", 10, "office").mapJson
        fixture.run([["INSERT INTO sync_list (file_name) VALUES (?)", ["office"]],
                     ["INSERT INTO sync_list (file_name) VALUES (?)", ["office"]],
                     ["INSERT INTO sync_list (file_name) VALUES (?)", ["other"]]])
        fixture.page.askDelete(["office"])
        mouseClick(fixture.find(fixture.page.deleteWarnBox, "okButton"))
        tryCompare(fixture.page.gMapsModel, "count", 1)
        compare(fixture.query("SELECT file_name FROM sync_list"), [{ file_name: "other" }])
        compare(rows("map", "office").length + rows("mapExtraInfo", "office").length
                + rows("map_node_media", "office").length, 0)
        verify(!movraApp.fileExist(marksFile))
        verify(!movraApp.dirExist(movraMap.oldMapTempDataDir() + "/office"))
        compare(fixture.mapsTree(), otherFiles)
    }

    function test_managingBarDeletesTickedMaps() {
        importReady("plain", 12, "one")
        importReady("plain", 13, "two")
        var page = fixture.page
        mouseClick(fixture.find(page, "optionButton"))
        verify(page.gMngMapsBar.visible)
        mouseClick(fixture.find(page, "selectAllButton"))
        verify(page.gMapsModel.get(0).mapChecked && page.gMapsModel.get(1).mapChecked)
        mouseClick(fixture.find(page, "deleteButton"))
        verify(page.deleteWarnBox.visible)
        mouseClick(fixture.find(page.deleteWarnBox, "okButton"))
        compare(page.gMapsModel.count, 0)
        verify(!page.gMngMapsBar.visible)
        compare(fixture.query("SELECT id FROM map").length, 0)
    }

    // The managing bar's Sync: nothing ticked, a roadmap point without its
    // introduction, and the ticked maps handed to the root window's picker.
    function test_managingBarSyncsTickedMaps() {
        importReady("plain", 14, "one")
        var two = importReady("plain", 15, "two")
        movraMap.writeMarkJson(two.mapJson, JSON.stringify({ travel_routine: [
            { path_name: "East", path_points: [{ point_name: "Hall", play_media: [] },
                                               { point_name: "Gate", play_media: [] }] }] }))
        var page = fixture.page
        var box = fixture.window.movraMsgBox
        var picker = fixture.window.rbtsBox
        mouseClick(fixture.find(page, "optionButton"))
        mouseClick(fixture.find(page, "syncButton"))
        compare(box.msgTitle, "Sync Maps")
        compare(box.msgContent, "Please select one map at least.")
        box.visible = false

        page.gMapsModel.setProperty(0, "mapChecked", true)
        page.gMapsModel.setProperty(1, "mapChecked", true)
        mouseClick(fixture.find(page, "syncButton"))
        compare(box.msgTitle, "Sync maps")
        compare(box.msgContent, "Map[two]Route[East]Field of Tour Introduction is required:Hall,Gate")
        verify(!picker.visible)
        box.visible = false

        page.gMapsModel.setProperty(0, "mapChecked", false)
        compare(page.gMapsModel.get(1).mapName, "one")
        mouseClick(fixture.find(page, "syncButton"))
        compare(picker.syncType, fixture.window.movraConstant.sync_type_map)
        compare(picker.maps.count, 1)
        compare(picker.maps.get(0).mapName, "one")
        compare(picker.maps.get(0).mapJson, fixture.record("one").mapJson)
    }

    // Every media reference of a local marks text, as a local path.
    function mediaFiles(localText) {
        var files = []
        var marks = JSON.parse(localText)
        marks.travel_routine.forEach(function (routine) {
            routine.path_points.forEach(function (point) {
                point.play_media.forEach(function (entry) {
                    files.push(movraApp.canonicalFilePath(entry.media_type === 2 ? entry.video_url : entry.image_url))
                })
            })
        })
        marks.points.forEach(function (point) {
            (point.play_media || []).forEach(function (entry) { files.push(movraApp.canonicalFilePath(entry.file_url)) })
        })
        return files.sort()
    }

    // Media of any name, referenced as file URLs of either form, come in, go
    // out with an export and come back with its import.
    function test_exportedMapImportsAgain_data() {
        return [{ tag: "plain names", kind: "withLocal" }, { tag: "names with # % and ideographs", kind: "oddNames" }]
    }

    function test_exportedMapImportsAgain(data) {
        var names = mapPackages.mediaNames(data.kind)
        var inMedia = function (dir) { return names.map(function (name) { return dir + "/" + name }).sort() }
        var record = importReady(data.kind, 14, "office")
        var mediaDir = movraMap.mapTempDataDir("office")
        var localFile = movraMap.getLocalSaveMapJsonFile(record.mapJson)
        compare(mediaFiles(movraMap.readMarkJson(localFile)), inMedia(mediaDir))
        inMedia(mediaDir).forEach(function (file) { verify(movraApp.fileExist(file), file) })
        var original = movraMap.readMarkJson(record.mapJson)
        mapPackages.answerFolderChooser(exportRoot)
        fixture.page.chooseExport("office")
        tryCompare(fixture.window.toastBox, "text", "Export map successfully.", 5000)
        var exported = exportRoot + "/office"
        compare(mediaFiles(movraMap.readMarkJson(exported + "/office_local.3.json")), inMedia(exported + "/mediaFiles"))
        inMedia(exported + "/mediaFiles").forEach(function (file) { verify(movraApp.fileExist(file), file) })

        fixture.page.deleteMap("office")
        compare(fixture.page.gMapsModel.count, 0)
        compare(save(movraApp.localUrlFilePath(exported + "/office.map"), "office"), "")
        tryVerify(function () { var r = fixture.record("office"); return r && r.status === "status_upload_ok" }, 5000)
        var again = fixture.record("office")
        compare(movraMap.readMarkJson(again.mapJson), original)
        compare(mediaFiles(movraMap.readMarkJson(movraMap.getLocalSaveMapJsonFile(again.mapJson))), inMedia(mediaDir))
        inMedia(mediaDir).forEach(function (file) { verify(movraApp.fileExist(file), file) })
    }

    function test_exportIntoAnExistingFolderChangesNothing() {
        importReady("plain", 15, "office")
        verify(movraApp.createDir(exportRoot, "office"))
        mapPackages.answerFolderChooser(exportRoot)
        fixture.page.chooseExport("office")
        var box = fixture.window.movraMsgBox
        tryCompare(box, "visible", true, 5000)
        compare(box.msgTitle, "Export Map")
        verify(box.msgContent.indexOf("Export map failed.Directory ") === 0)
        compare(mapPackages.snapshot(exportRoot), [])
    }

    // A large raw map (100 MB here) is copied out while the window goes on
    // and Export waits; the export then ends as any other.
    function test_largeRawMapExportKeepsTheWindowGoing() {
        var page = fixture.page
        var record = importReady("largeRaw", 30, "office")
        mapPackages.answerFolderChooser(exportRoot)
        var starting = stallMeter.timed(function () { page.chooseExport("office") })
        verify(starting <= 100, "Export took " + starting + " ms")
        verify(page.exporting)
        stallMeter.begin()
        tryCompare(fixture.window.toastBox, "text", "Export map successfully.", 60000)
        stallMeter.stop()
        verify(stallMeter.longest <= stallMeter.boundMs, "longest GUI stall " + stallMeter.longest + " ms")
        verify(!page.exporting)
        compare(movraApp.fileSize(exportRoot + "/office/office." + movraApp.completeSuffix(record.mapOriginal)),
                movraApp.fileSize(record.mapOriginal))
    }

    // A copy that fails ends the export with its words; nothing stays
    // behind and the next export goes.
    function test_failedCopyEndsTheExport_data() {
        return [{ tag: "raw map", file: "mapOriginal", text: "Export failed, original map file missing" },
                { tag: "bitmap", file: "mapBmp", text: "Export failed, original picture missing" }]
    }

    function test_failedCopyEndsTheExport(data) {
        var page = fixture.page
        var record = importReady("plain", 31, "office")
        var size = movraApp.fileSize(record[data.file])
        verify(movraApp.removeFile(record[data.file]))
        mapPackages.answerFolderChooser(exportRoot)
        page.chooseExport("office")
        var box = fixture.window.movraMsgBox
        tryCompare(box, "visible", true, 5000)
        compare(box.msgTitle, "Export Map")
        compare(box.msgContent, data.text)
        verify(!page.exporting)
        verify(!page.exportProgress.visible)
        compare(mapPackages.snapshot(exportRoot), [])
        verify(mapPackages.sparseFile(record[data.file], size))
        box.visible = false
        mapPackages.answerFolderChooser(exportRoot)
        page.chooseExport("office")
        tryCompare(fixture.window.toastBox, "text", "Export map successfully.", 5000)
    }

    // Save waits while the display image is drawn; the import then ends
    // once, and Save is back for the next one.
    function test_saveWaitsForTheRunningImport() {
        var page = fixture.page
        var url = fixture.packageUrl("plain", 19)
        page.openImportBox(url)
        var saveButton = fixture.find(page.inputMapBox, "inputMapSave")
        compare(page.saveImport("office", url), "")
        verify(!saveButton.enabled)
        tryVerify(function () { var r = fixture.record("office"); return r && r.status === "status_upload_ok" }, 5000)
        verify(!page.inputMapBox.visible)
        compare(page.inputMapBox.message, "")
        page.openImportBox(fixture.packageUrl("plain", 20))
        verify(fixture.find(page.inputMapBox, "inputMapSave").enabled)
    }

    // The box closed while its import runs and opened for the next package:
    // the first import ends without closing the new box or its typed name.
    function test_earlierImportLeavesTheNextBoxOpen() {
        var page = fixture.page
        var box = page.inputMapBox
        var first = fixture.packageUrl("plain", 27)
        page.openImportBox(first)
        compare(page.saveImport("first", first), "")
        box.visible = false
        page.openImportBox(fixture.packageUrl("plain", 28))
        var field = fixture.find(box, "mapNameField")
        field.text = "typed"
        tryVerify(function () { var r = fixture.record("first"); return r && r.status === "status_upload_ok" }, 5000)
        verify(box.visible)
        compare(field.text, "typed")
        compare(box.message, "")
        verify(fixture.find(box, "inputMapSave").enabled)
    }

    // The staged configuration copy when the drawing ends, before the page
    // hears of it (connected before the window is).
    Connections {
        id: stagedAtDrawing
        property string file
        property bool existed: false
        target: movraMap
        function onDisplayImageDrawn(ticket, ok) {
            file = movraMap.stagedFile(movraMap.mapCfg)
            existed = movraApp.fileExist(file)
        }
    }

    // A display image that cannot be drawn fails the import in the box: its
    // copies go, nothing is registered, and the same package imports later.
    function test_undrawnDisplayImageFailsTheImport() {
        var page = fixture.page
        var box = page.inputMapBox
        var before = fixture.mapsTree()
        var url = fixture.packageUrl("undecodableBeautify", 26)
        page.openImportBox(url)
        var saveButton = fixture.find(box, "inputMapSave")
        stagedAtDrawing.file = ""
        compare(page.saveImport("office", url), "")
        tryCompare(box, "message", failedCheck, 15000)
        var stagedCfg = stagedAtDrawing.file
        verify(stagedAtDrawing.existed, stagedCfg)
        verify(!box.importing)
        verify(saveButton.enabled)
        compare(fixture.record("office"), null)
        compare(rows("map", "office").length, 0)
        compare(rows("mapExtraInfo", "office").length, 0)
        verify(!movraApp.fileExist(stagedCfg))
        verify(!movraApp.fileExist(movraApp.path(stagedCfg)))
        compare(fixture.mapsTree(), before)
        // A package of the same digest (its raw map) imports.
        compare(save(fixture.packageUrl("plain", 26), "office"), "")
        tryVerify(function () { var r = fixture.record("office"); return r && r.status === "status_upload_ok" }, 5000)
    }

    // Ticks of the GUI thread's event loop; the longest gap between two, in
    // CPU time of the window's threads, is how long the window stood still.
    Timer {
        id: turns
        interval: 10
        repeat: true
        property int count: 0
        property double last: 0
        property double longest: 0
        function begin() {
            count = 0
            longest = 0
            last = cpuClock.windowThreadsMs()
            start()
        }
        onTriggered: {
            var now = cpuClock.windowThreadsMs()
            longest = Math.max(longest, now - last)
            last = now
            ++count
        }
    }

    // A large display image is drawn while the window goes on, until the
    // map is shown.
    function test_largeDisplayImageKeepsTheWindowGoing() {
        var page = fixture.page
        var url = fixture.packageUrl("largeBeautify", 27)
        page.openImportBox(url)
        turns.begin()
        compare(page.saveImport("office", url), "")
        tryVerify(function () { var r = fixture.record("office"); return r && r.status === "status_upload_ok" }, 60000)
        var seen = turns.count
        tryVerify(function () { return turns.count > seen + 5 }, 5000)
        turns.stop()
        verify(turns.longest <= stallMeter.boundMs, "the window stood still for " + turns.longest + " ms")
    }

    // The raw map's digest and copies (100 MB here) are made while the
    // window goes on; the map is then listed as any other.
    function test_largeRawMapKeepsTheWindowGoing() {
        var page = fixture.page
        var url = fixture.packageUrl("largeRaw", 29)
        page.openImportBox(url)
        turns.begin()
        compare(page.saveImport("office", url), "")
        verify(page.inputMapBox.importing)
        tryVerify(function () { var r = fixture.record("office"); return r && r.status === "status_upload_ok" }, 60000)
        var seen = turns.count
        tryVerify(function () { return turns.count > seen + 5 }, 5000)
        turns.stop()
        verify(turns.longest <= stallMeter.boundMs, "the window stood still for " + turns.longest + " ms")
        compare(rows("mapExtraInfo", "office")[0].mapMd5.length, 32)
    }

    SignalSpy {
        id: importSpy
        target: movraMap
        signalName: "mapInput"
    }

    SignalSpy {
        id: drawnSpy
        target: movraMap
        signalName: "displayImageDrawn"
    }

    // Leaving while the display image is drawn: the drawing ends without
    // the page, and the next start imports the package.
    function test_pageGoneWhileDrawing() {
        var before = fixture.mapsTree()
        var url = fixture.packageUrl("largeBeautify", 28)
        drawnSpy.clear()
        importSpy.clear()
        compare(fixture.page.saveImport("office", url), "")
        // Imported: the drawing has started.
        importSpy.wait(60000)
        fixture.stop()
        tryCompare(fixture, "window", null)
        drawnSpy.wait(60000)
        fixture.start({})
        fixture.page = fixture.child("mapPage")
        fixture.page.importDelay = 0
        compare(fixture.record("office"), null)
        compare(fixture.mapsTree(), before)
        compare(fixture.page.saveImport("office", url), "")
        tryVerify(function () { var r = fixture.record("office"); return r && r.status === "status_upload_ok" }, 60000)
    }

    // Retry writes the tour media rows again instead of adding them twice.
    function test_retryKeepsOneTourMediaRowEach() {
        fixture.page.importDelay = 60000
        var url = fixture.packageUrl("withLocal", 23)
        compare(save(url, "office"), "")
        tryVerify(function () { return fixture.record("office") !== null })
        // A media file missing in the package fails the copy, after the rows.
        var video = movraApp.path(url) + "/mediaFiles/intro.mp4"
        verify(movraApp.removeFile(video))
        fixture.page.importMap("office")
        tryVerify(function () { return fixture.record("office").status === "status_upload_failed" }, 60000)
        compare(rows("map_node_media", "office").length, 2)
        fixture.packageUrl("withLocal", 23)
        fixture.page.importDelay = 0
        fixture.page.retryImport("office")
        tryVerify(function () { return fixture.record("office").status === "status_upload_ok" }, 60000)
        compare(rows("map_node_media", "office").length, 2)
    }

    // An import cut short before its rows leaves copies that the next start
    // removes; the same package then imports.
    function test_importCutShortIsGoneAfterRestart() {
        var kept = importReady("plain", 24, "kept")
        var keptFiles = fixture.mapsTree()
        var url = fixture.packageUrl("plain", 25)
        var result = movraMap.inputMap("office", url)
        compare(result[0], "success")
        verify(movraMap.commitImport()[0] === "success")
        verify(fixture.mapsTree().length > keptFiles.length)
        fixture.stop()
        tryCompare(fixture, "window", null)
        fixture.start({})
        fixture.page = fixture.child("mapPage")
        fixture.page.importDelay = 0
        compare(fixture.mapsTree(), keptFiles)
        compare(fixture.page.saveImport("office", url), "")
        tryVerify(function () { var r = fixture.record("office"); return r && r.status === "status_upload_ok" }, 5000)
    }

    function test_interruptedImportShowsFailedAfterRestart() {
        importReady("plain", 16, "office")
        fixture.run([["UPDATE map SET status = ?", ["status_uploading"]]])
        fixture.stop()
        tryCompare(fixture, "window", null)
        fixture.start({})
        var page = fixture.child("mapPage")
        compare(page.gMapsModel.count, 1)
        compare(page.gMapsModel.get(0).status, "status_upload_failed")
        compare(fixture.query("SELECT status FROM map")[0].status, "status_upload_failed")
    }

    // The list, the rows and the files a restart reads the list from.
    function mapState() {
        var names = []
        for (var i = 0; i < fixture.page.gMapsModel.count; ++i)
            names.push(fixture.page.gMapsModel.get(i).mapName + ":" + fixture.page.gMapsModel.get(i).status)
        return { list: names.sort(), maps: fixture.query("SELECT mapName, status FROM map ORDER BY mapName"),
                 extra: fixture.query("SELECT mapName FROM mapExtraInfo ORDER BY mapName"),
                 media: fixture.query("SELECT mapName, tourNode FROM map_node_media ORDER BY id"),
                 files: fixture.mapsTree() }
    }

    function restartPage() {
        fixture.stop()
        tryCompare(fixture, "window", null)
        fixture.start({})
        fixture.page = fixture.child("mapPage")
        fixture.page.importDelay = 60000
    }

    // Each write of the page while another program, or our own Q&A import,
    // holds a lock on the store. A reader does not keep the write from being
    // stored; a write lock refuses the write with a message, and the list,
    // the rows and the files stay as they were. A second try once the lock
    // ends is stored, and a restart shows what was stored.
    function test_writeBesideAnotherProgram_data() {
        var paths = {
            // Save of the import box: the map's rows, its copies and its tile.
            import: {
                prepare: function () { return fixture.packageUrl("plain", 31) },
                act: function (url) { return save(url, "office") },
                retry: function () {
                    mouseClick(fixture.find(fixture.page.inputMapBox, "inputMapSave"))
                    tryVerify(function () { return !fixture.page.inputMapBox.importing }, 60000, "import ended")
                },
                stored: function () {
                    var r = fixture.record("office")
                    return r && r.status === "status_upload_ok" && rows("map", "office").length === 1
                },
                refusal: failedCheck
            },
            // OK of the delete warning: the rows, the files and the tile go.
            delete: {
                prepare: function () { importReady("plain", 32, "office") },
                act: function () {
                    fixture.page.askDelete(["office"])
                    mouseClick(fixture.find(fixture.page.deleteWarnBox, "okButton"))
                    return fixture.window.movraMsgBox.visible ? fixture.window.movraMsgBox.msgContent : ""
                },
                retry: function () {
                    fixture.window.movraMsgBox.visible = false
                    fixture.page.askDelete(["office"])
                    mouseClick(fixture.find(fixture.page.deleteWarnBox, "okButton"))
                },
                stored: function () { return fixture.record("office") === null && rows("map", "office").length === 0 },
                refusal: "Operation failed"
            },
            // The media import that follows a saved package: its tour media rows.
            media: {
                prepare: function () {
                    fixture.page.importDelay = 60000
                    compare(save(fixture.packageUrl("withLocal", 33), "office"), "")
                    tryVerify(function () { return fixture.record("office") !== null })
                },
                act: function () {
                    fixture.page.importMap("office")
                    return fixture.window.movraMsgBox.visible ? fixture.window.movraMsgBox.msgContent : ""
                },
                retry: function () {
                    fixture.window.movraMsgBox.visible = false
                    fixture.page.retryImport("office")
                    fixture.page.importMap("office")
                },
                stored: function () {
                    var r = fixture.record("office")
                    return r && r.status === "status_upload_ok" && rows("map_node_media", "office").length > 0
                },
                refusal: "Import map failed.",
                // The tile offers Retry, as a restart shows the row left waiting.
                refusedList: ["office:status_upload_failed"]
            }
        }
        var table = []
        for (var path in paths) {
            table.push({ tag: path + ", another program reads", path: paths[path], kind: "read", stored: true })
            table.push({ tag: path + ", another program writes", path: paths[path], kind: "write", stored: false })
            table.push({ tag: path + ", our own import writes", path: paths[path], kind: "own", stored: false })
        }
        return table
    }

    function test_writeBesideAnotherProgram(data) {
        var input = data.path.prepare()
        var before = mapState()
        dbLock.hold(fixture.databaseName(), data.kind)
        tryCompare(dbLock, "held", true, 10000)
        var message = data.path.act(input)
        if (data.stored) {
            compare(message, "")
            tryVerify(data.path.stored, 60000, "stored")
        } else {
            compare(message, data.path.refusal)
            var after = mapState()
            compare(after.list, data.path.refusedList || before.list)
            compare(after.maps.concat(after.extra, after.media), before.maps.concat(before.extra, before.media))
            compare(after.files, before.files)
        }
        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
        if (!data.stored) {
            data.path.retry()
            tryVerify(data.path.stored, 60000, "stored on the second try")
        }
        var stored = mapState()
        restartPage()
        compare(mapState().list, stored.list)
        compare(mapState().files, stored.files)
    }
}
