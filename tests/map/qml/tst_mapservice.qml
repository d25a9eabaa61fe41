import QtQuick 2.15
import QtTest 1.15

// movraMap and fileCopierAdm as the map pages call them.
TestCase {
    id: root
    name: "MapService"

    SignalSpy { id: finishedSpy; target: fileCopierAdm; signalName: "sigFinished" }
    SignalSpy { id: progressSpy; target: fileCopierAdm; signalName: "sigProgress" }
    SignalSpy { id: errorSpy; target: fileCopierAdm; signalName: "sigError" }

    function packageFile(kind, seed) {
        return mapPackages.write(movraPathAdm.getDirTempData() + "/packages/" + kind + seed, kind, seed)
    }

    // The test home outlives a run: start without maps and packages.
    function initTestCase() {
        verify(movraApp.removeDir(movraApp.path(movraMap.oldMapTempDataDir())))
        verify(movraApp.removeDir(movraPathAdm.getDirTempData() + "/packages"))
    }

    function init() {
        finishedSpy.clear()
        progressSpy.clear()
        errorSpy.clear()
    }

    function test_importCopyMediaAndRemove() {
        var url = movraApp.localUrlFilePath(packageFile("withLocal", 11))
        compare(movraMap.getMapTypeBeforeInput(url), 1)
        compare(movraMap.mapOriginal, "raw.pgm")

        var result = movraMap.inputMap("Office", url)
        compare(result.length, 21)
        compare(result[0], "success")
        compare(movraMap.commitImport(), ["success"])
        compare(movraMap.mapBmpW, 40)
        compare(movraMap.mapCfg, result[18])
        compare(movraMap.mapVirtualWall.length, 2)
        compare(movraMap.mapVirtualWall[1][3], 8)

        // The media import of the map list: the package's media into the map's folder.
        var mediaDir = movraMap.mapTempDataDir("Office")
        var packageMedia = movraMap.mapExportMediaPath(movraApp.path(url))
        var sources = mapPackages.mediaNames().map(function (name) { return packageMedia + "/" + name })
        verify(fileCopierAdm.copyFiles("Office", sources, mediaDir))
        verify(!fileCopierAdm.copyFiles("Other", sources, mediaDir))
        tryCompare(finishedSpy, "count", 1, 5000)
        compare(finishedSpy.signalArguments[0][0], "Office")
        var last = progressSpy.signalArguments[progressSpy.count - 1]
        compare(last[0], "Office")
        compare(last[1], 100)
        compare(errorSpy.count, 0)
        verify(movraApp.fileExist(mediaDir + "/intro.mp4"))

        verify(movraMap.writeMarkJson(result[16], JSON.stringify({ "points": [] }, null, 4)))
        verify(!movraMap.writeMarkJson(result[16], "{\"points\": ["))
        compare(JSON.parse(movraMap.readMarkJson(result[16])).points.length, 0)

        verify(movraMap.removeMap("Office", [result[3], result[5], result[12], result[16],
                                             movraMap.getLocalSaveMapJsonFile(result[16]), result[18]]))
        verify(!movraApp.dirExist(mediaDir))
        verify(!movraApp.fileExist(result[3]))
        verify(!movraApp.fileExist(result[18]))
    }

    function test_copyErrorNeverReadsAsSuccess() {
        var dir = movraMap.mapTempDataDir("Errors")
        verify(fileCopierAdm.copyFiles("T", [dir + "/missing.png"], dir))
        tryCompare(finishedSpy, "count", 1, 5000)
        compare(errorSpy.count, 1)
        for (var i = 0; i < progressSpy.count; ++i)
            verify(progressSpy.signalArguments[i][1] < 100)
    }

    function test_failureWords_data() {
        return [
            { tag: "raw map missing", kind: "missingRaw", word: "fail_original" },
            { tag: "raw map by URL", kind: "urlRaw", word: "fail_original" },
            { tag: "bitmap missing", kind: "missingBitmap", word: "fail_bmp" },
            { tag: "marks not JSON", kind: "invalidMarks", word: "fail_json" },
            { tag: "configuration not JSON", kind: "notJson", word: "fail_input_map" }
        ]
    }

    function test_failureWords(data) {
        compare(movraMap.inputMap("Office", packageFile(data.kind, 2)), [data.word])
    }

    function test_secondImportOfTheSameMapIsRefused() {
        compare(movraMap.inputMap("First", packageFile("plain", 5))[0], "success")
        compare(movraMap.commitImport(), ["success"])
        compare(movraMap.inputMap("Second", packageFile("comments", 5)), ["fail_same_map"])
    }
}
