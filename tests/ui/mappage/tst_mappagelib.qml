import QtQuick 2.12
import QtTest 1.2
import "qrc:/ui/mappage/MapPage.js" as MapPage

// The marks library against small stand-ins for the editor's lists.
TestCase {
    id: editor
    name: "MapPageLib"

    property ListModel gOrdLocModel: ListModel {}
    property ListModel gChargeLocModel: ListModel {}
    property ListModel routineListModel: ListModel {}
    property bool gOrdLocExpand: false
    property bool gChargeLocExpand: false
    property bool gCheckedOrdLoc: false
    property bool gCheckedChargeLoc: false
    property var gMarkNodes: []
    property int gMarkHighestZ: 0
    property var gRobotNodes: []
    property var gCurTourModelSelected: null
    property bool conflictWithServer: false
    property var gMapViewModel: ({ mapName: "office", mapResolution: 0.05, mapBmpX: -12.3456789, mapBmpY: 3,
                                    mapBmpW: 200, mapBmpH: 100, mapBeautifyW: 400, mapBeautifyH: 200 })
    property Component gMarkComponent: Component { QtObject { property var model; property var mapView; property var chargeStatusModel } }
    property var gRobotComponent: null

    function isTourNode(markName) {
        for (var r = 0; r < routineListModel.count; ++r) {
            var points = routineListModel.get(r).routineModel
            for (var p = 0; p < points.count; ++p) {
                if (points.get(p).markName === markName)
                    return true
            }
        }
        return false
    }

    function init() {
        gOrdLocModel.clear()
        gChargeLocModel.clear()
        routineListModel.clear()
        gMarkNodes.forEach(function (node) { node.destroy() })
        gMarkNodes = []
        gMarkHighestZ = 0
        conflictWithServer = false
    }

    function location(name, type, extra) {
        var record = { markID: "id-" + name, markName: name, markType: type, x: "1.5", y: "-2", theta: 0.5,
                       mapX: "10", mapY: "20", markDesc: "intro", play_media: [] }
        for (var key in extra)
            record[key] = extra[key]
        return record
    }

    function write(nodes, routines, usedFor) {
        routineListModel.clear()
        routines.forEach(function (r) { routineListModel.append(r) })
        return JSON.parse(MapPage.createMarksJson(nodes.map(function (m) { return { model: m } }), gMapViewModel,
                                                  routineListModel, usedFor, "1.0"))
    }

    function test_header() {
        var marks = write([], [], "localSaved")
        compare(Object.keys(marks), ["version", "map_name", "resolution", "bmp_x", "bmp_y", "bmp_w", "bmp_h",
                                     "display_w", "display_h", "travel_path", "travel_routine", "points"])
        compare(marks.resolution, "0.0500")
        compare(marks.bmp_x, "-12.3457")
        compare(marks.display_w, "400")
        compare(marks.travel_path.length, 1)
        compare(marks.travel_path[0].path_points, [])
        compare(marks.travel_routine, [])
    }

    function test_tourEntry_data() {
        return [
            { tag: "picture only, no time", item: { type: "type_tts_image", tts: "", image_url: "a.png", image_time: 0 },
              entry: { media_type: 1, tts: "", image_url: "a.png", image_play_time: 5, video_url: "" } },
            { tag: "picture only, 3 s", item: { type: "type_tts_image", tts: "", image_url: "a.png", image_time: 3 },
              entry: { media_type: 1, tts: "", image_url: "a.png", image_play_time: 3, video_url: "" } },
            { tag: "text and picture, no time", item: { type: "type_tts_image", tts: " hi\n", image_url: "a.png", image_time: 0 },
              entry: { media_type: 3, tts: "hi", image_url: "a.png", image_play_time: 0, video_url: "" } },
            { tag: "text only", item: { type: "type_tts_image", tts: "hi", image_url: "", image_time: 4 },
              entry: { media_type: 0, tts: "hi", image_url: "", image_play_time: 0, video_url: "" } },
            { tag: "video", item: { type: "type_video", tts: "x", image_url: "", image_time: 4, media_url: "v.mp4" },
              entry: { media_type: 2, tts: "", image_url: "", image_play_time: 0, video_url: "v.mp4" } }
        ]
    }

    function test_tourEntry(data) {
        var marks = write([location("hall", "mark_ordinary")],
                          [{ routineName: "r", returnMark: "", routineModel: [{ idx: 0, markName: "hall", markDesc: [data.item] }] }],
                          "localSaved")
        compare(marks.travel_routine[0].path_points[0].play_media, [data.entry])
        compare(Object.keys(marks.travel_routine[0].path_points[0].play_media[0]),
                ["media_type", "tts", "image_url", "image_play_time", "video_url"])
    }

    function test_locationMedia_data() {
        return [
            { tag: "picture, no text, no time", item: { type: 5, tts: "", image_url: "p.png", image_time: 0, media_url: "" },
              entry: { media_type: 5, tts: "", image_extra_time: 5, file_url: "p.png" } },
            { tag: "picture and text, no time", item: { type: 5, tts: "t", image_url: "p.png", image_time: 0, media_url: "" },
              entry: { media_type: 5, tts: "t", image_extra_time: 0, file_url: "p.png" } },
            { tag: "video", item: { type: 3, tts: "", image_url: "", image_time: 7, media_url: "v.mp4" },
              entry: { media_type: 3, tts: "", image_extra_time: 7, file_url: "v.mp4" } },
            { tag: "music without file", item: { type: 4, tts: "", image_url: "", image_time: 0, media_url: "" },
              entry: { media_type: 4, tts: "", image_extra_time: 0, file_url: "" } }
        ]
    }

    function test_locationMedia(data) {
        var marks = write([location("hall", "mark_ordinary", { play_media: [data.item] })], [], "localSaved")
        compare(marks.points[0].play_media, [data.entry])
    }

    function test_uploadNamesRemoteFiles() {
        var marks = write([location("hall", "mark_ordinary",
                                    { play_media: [{ type: 3, tts: "", image_url: "", image_time: 0, media_url: "/x/v.mp4" }] })],
                          [], "uploadRemote")
        compare(marks.points[0].play_media[0].file_url, movraApp.getMd5RemoteFileUrl("/x/v.mp4"))
    }

    function test_pointTypes() {
        var nodes = [location("hall", "mark_ordinary"), location("dock", "mark_charging"), location("desk", "mark_ordinary")]
        var routine = { routineName: "r", returnMark: "desk",
                        routineModel: [{ idx: 0, markName: "hall", markDesc: [{ type: "type_tts_image", tts: "a", image_url: "", image_time: 0 }] }] }
        var upload = write(nodes, [routine], "uploadRemote")
        var local = write(nodes, [routine], "localSaved")
        compare(upload.points.map(function (p) { return p.point_type }), ["travel_position", "charge_position", "normal_position"])
        compare(local.points.map(function (p) { return p.point_type }), ["normal_position", "charge_position", "normal_position"])
        compare(upload.points[0].play_media, [])
        compare(Object.keys(local.points[1]).pop(), "description")
        verify(local.points[1].play_media === undefined)
        compare(upload.travel_path[0].path_points, ["hall"])
        compare(upload.travel_routine[0].return_point, "desk")
    }

    function test_textsStayValidJson() {
        var marks = write([location("hall", "mark_ordinary", { markDesc: " say \"hi\"\nnow\\ " }),
                           location("dock", "mark_charging", { markDesc: null })],
                          [{ routineName: "the \"big\" tour", returnMark: "", routineModel: [] }], "localSaved")
        compare(marks.points[0].description, "say \"hi\"now")
        compare(marks.points[1].description, "dock")
        compare(marks.travel_routine[0].path_name, "the \"big\" tour")
    }

    function test_readWriteKeepsTheMarks() {
        var nodes = [location("hall", "mark_ordinary",
                              { play_media: [{ type: 5, tts: "t", image_url: "p.png", image_time: 2, media_url: "" },
                                             { type: 4, tts: "", image_url: "", image_time: 0, media_url: "m.mp3" }] }),
                     location("dock", "mark_charging")]
        var routines = [{ routineName: "a \"b\"", returnMark: "dock", routineModel: [
            { idx: 0, markName: "hall", markDesc: [{ type: "type_tts_image", tts: "x", image_url: "i.png", image_time: 3 },
                                                   { type: "type_video", tts: "", image_url: "", image_time: 0, media_url: "v.mp4" }] }] }]
        var first = write(nodes, routines, "localSaved")
        routineListModel.clear()
        MapPage.parseMarksJson(JSON.stringify(first), editor)
        verify(gCheckedOrdLoc && gCheckedChargeLoc)
        compare(gOrdLocModel.count, 1)
        compare(gChargeLocModel.count, 1)
        compare(gMarkNodes.length, 2)
        compare(gMarkHighestZ, 2)
        var again = JSON.parse(MapPage.createMarksJson(gMarkNodes, gMapViewModel, routineListModel, "localSaved", "1.0"))
        compare(again, first)
    }

    // A marks file for upload stands in for a missing local one: its roadmap
    // points are normal locations; standby locations are not read.
    function test_readerTakesTourPointsAndSkipsStandby() {
        MapPage.parseMarksJson(JSON.stringify({ points: [{ point_name: "s", point_type: "standby_position" },
                                                         { point_name: "t", point_type: "travel_position" }] }), editor)
        compare(gChargeLocModel.count, 0)
        compare(gOrdLocModel.count, 1)
        compare(gOrdLocModel.get(0).markName, "t")
        compare(gOrdLocModel.get(0).markType, "mark_ordinary")
        MapPage.removeMarkViewNodeById(gOrdLocModel.get(0).markID)
        MapPage.parseMarksJson("", editor)
        compare(gMarkNodes.length, 0)
    }

    function test_checkTourPointDesc_data() {
        var point = function (name, media) { return { point_name: name, play_media: media } }
        return [
            { tag: "empty text", text: "", names: [] },
            { tag: "all introduced", text: JSON.stringify({ travel_routine: [{ path_name: "a", path_points: [point("p", [{}])] }] }), names: [] },
            { tag: "second roadmap", text: JSON.stringify({ travel_routine: [
                { path_name: "a", path_points: [point("p", [{}])] },
                { path_name: "b", path_points: [point("q", []), point("r", [{}]), point("s", [])] },
                { path_name: "c", path_points: [point("t", [])] }] }), names: ["q", "s", "b"] }
        ]
    }

    function test_checkTourPointDesc(data) {
        compare(MapPage.checkTourPointDesc(data.text), data.names)
    }

    function test_deleteComment_data() {
        return [
            { tag: "url then comment", text: "{\"u\": \"http://h/x\" // the url\n}", result: "{\"u\": \"http://h/x\" \n}" },
            { tag: "escaped quote", text: "{\"u\": \"a\\\"//b\"}//c", result: "{\"u\": \"a\\\"//b\"}" },
            { tag: "no comment", text: "{\"a\": 1}", result: "{\"a\": 1}" }
        ]
    }

    function test_deleteComment(data) {
        compare(MapPage.deleteComment(data.text), data.result)
    }

    function test_records() {
        gOrdLocModel.append(location("hall", "mark_ordinary"))
        gOrdLocModel.append(location("desk", "mark_ordinary"))
        gChargeLocModel.append(location("dock", "mark_charging"))
        compare(MapPage.findMarkByName("dock").markID, "id-dock")
        compare(MapPage.findMarkById("id-desk").markName, "desk")
        compare(MapPage.findMarkById("none"), null)
        MapPage.updateMarkInfo({ markID: "id-desk", markName: "table", markDesc: "new" })
        compare(MapPage.findMarkById("id-desk").markName, "table")
    }

    function test_copyNodeMediaModel() {
        var from = Qt.createQmlObject("import QtQuick 2.12; ListModel {}", editor)
        var to = Qt.createQmlObject("import QtQuick 2.12; ListModel { ListElement { idx: 9 } }", editor)
        from.append({ idx: 4, type: "type_video", tts: "", image_url: "", image_time: 0, imageValid: false, media_url: "v" })
        from.append({ idx: 7, type: "type_tts_image", tts: "t", image_url: "", image_time: 0, imageValid: false, media_url: "" })
        MapPage.copyNodeMediaModel(from, to)
        compare(to.count, 2)
        compare([to.get(0).idx, to.get(1).idx], [0, 1])
        verify(to.get(1).imageValid)
        MapPage.copyNodeMediaModel(to, to)
        compare(to.count, 2)
    }

    // Dock records are matched by name and by position as numbers, within
    // half of the last written decimal.
    function test_updateChargeLocked_data() {
        return [
            { tag: "same text", dock: { name: "dock", x: "1.5", y: "-2" }, matches: true },
            { tag: "numbers", dock: { name: "dock", x: 1.5, y: -2 }, matches: true },
            { tag: "other writing", dock: { name: "dock", x: "1.5000", y: "-2.0" }, matches: true },
            { tag: "within tolerance", dock: { name: "dock", x: "1.5004", y: "-1.9996" }, matches: true },
            { tag: "beyond tolerance", dock: { name: "dock", x: "1.5006", y: "-2" }, matches: false },
            { tag: "elsewhere", dock: { name: "dock", x: "9", y: "-2" }, matches: false },
            { tag: "other name", dock: { name: "Dock", x: "1.5", y: "-2" }, matches: false },
            { tag: "no position", dock: { name: "dock", x: null, y: "" }, matches: false }
        ]
    }

    function test_updateChargeLocked(data) {
        var node = MapPage.createMarkNode(location("dock", "mark_charging"), editor)
        MapPage.updateChargeLocked(data.dock)
        compare(node.chargeStatusModel ? node.chargeStatusModel.name : "", data.matches ? "dock" : "")
        compare(conflictWithServer, !data.matches)
        MapPage.removeMarkViewNodeById("id-dock")
        compare(gMarkNodes.length, 0)
        compare(gMarkHighestZ, 0)
    }

    function test_sizeText_data() {
        return [
            { tag: "none", bytes: 0, text: "0KB" },
            { tag: "kilobytes", bytes: 1536, text: "2KB" },
            { tag: "just under", bytes: 1023999, text: "1000KB" },
            { tag: "from 1,024,000", bytes: 1024000, text: "0.98MB" },
            { tag: "megabytes", bytes: 3 * 1048576, text: "3.00MB" }
        ]
    }

    function test_sizeText(data) {
        compare(MapPage.sizeText(data.bytes), data.text)
    }

    function test_mediaWalk() {
        var text = JSON.stringify({
            travel_routine: [{ path_name: "r", path_points: [{ point_name: "p", play_media: [
                { media_type: 1, image_url: "file:///old/a.png", video_url: "" },
                { media_type: 2, image_url: "", video_url: "/old/v.mp4" },
                { media_type: 0, image_url: "", video_url: "" }] }] }],
            points: [{ point_name: "p", play_media: [{ media_type: 5, file_url: "/old/a.png" }, { media_type: 4, file_url: "" }] }]
        })
        var files = []
        var marks = JSON.parse(MapPage.parserMapMediaFiles("/src", "/dst", text, files))
        compare(files, ["/src/a.png", "/src/v.mp4"])
        var media = marks.travel_routine[0].path_points[0].play_media
        compare(media[0].image_url, movraApp.localUrlFilePath("/dst/a.png"))
        compare(media[1].video_url, movraApp.localUrlFilePath("/dst/v.mp4"))
        compare(marks.points[0].play_media[0].file_url, movraApp.localUrlFilePath("/dst/a.png"))
        compare(marks.points[0].play_media[1].file_url, "")
        compare(MapPage.tourMediaRows("m", text), [["m", "r", "p", "file:///old/a.png"], ["m", "r", "p", "/old/v.mp4"]])
        compare(MapPage.parserMapMediaFiles("/src", "/dst", "", files), "")
    }

    function test_mediaWalkTakesTheReferencesFileName_data() {
        return [{ tag: "path", ref: "/old/a.png", name: "a.png" },
                { tag: "application's file URL", ref: movraApp.localUrlFilePath("/old/hall #1.png"), name: "hall #1.png" },
                { tag: "percent-encoded", ref: "file:///old/tune%2050%25.mp3", name: "tune 50%.mp3" },
                { tag: "percent-encoded ideographs", ref: "file:///old/%E6%A1%8C%E5%AD%90%20%E5%9B%BE.png", name: "桌子 图.png" }]
    }

    function test_mediaWalkTakesTheReferencesFileName(data) {
        var text = JSON.stringify({ points: [{ point_name: "p", play_media: [{ media_type: 5, file_url: data.ref }] }] })
        var files = []
        var marks = JSON.parse(MapPage.parserMapMediaFiles("/src", "/dst", text, files))
        compare(files, ["/src/" + data.name])
        compare(movraApp.canonicalFilePath(marks.points[0].play_media[0].file_url), "/dst/" + data.name)
    }

    function test_proposedName() {
        compare(MapPage.proposedName("office"), "office")
        compare(MapPage.proposedName("a-very-long-map-name-indeed"), "a-very-long-map-")
    }
}
