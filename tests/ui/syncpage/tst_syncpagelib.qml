import QtQuick 2.12
import QtTest 1.2
import "qrc:/ui/syncpage/SyncPage.js" as Sync

// The sync page's decisions on plain values.
TestCase {
    name: "SyncPageLib"

    function test_transportTypeBySuffix_data() {
        return [
            { tag: "mp3", suffix: "mp3", type: "Music" },
            { tag: "MP3", suffix: "MP3", type: "Music" },
            { tag: "mp4", suffix: "mp4", type: "Movies" },
            { tag: "avi", suffix: "avi", type: "Movies" },
            { tag: "wmv", suffix: "wmv", type: "Movies" },
            { tag: "mov", suffix: "Mov", type: "Movies" },
            { tag: "jpg", suffix: "jpg", type: "Pictures" },
            { tag: "png", suffix: "png", type: "Pictures" },
            { tag: "bmp", suffix: "bmp", type: "Pictures" },
            { tag: "jpeg", suffix: "JPEG", type: "Pictures" },
            { tag: "map", suffix: "map", type: "Maps" },
            { tag: "other", suffix: "txt", type: "" },
            { tag: "none", suffix: "", type: "" }
        ]
    }

    function test_transportTypeBySuffix(data) {
        compare(Sync.transportType(data.suffix), data.type)
    }

    function test_sizeText_data() {
        return [
            { tag: "small", bytes: "1500", text: "1KB" },
            { tag: "just below", bytes: "1023999", text: "1000KB" },
            { tag: "threshold", bytes: "1024000", text: "0.98MB" },
            { tag: "large", bytes: "3145728", text: "3.00MB" },
            { tag: "empty", bytes: "", text: "0KB" }
        ]
    }

    function test_sizeText(data) {
        compare(Sync.sizeText(data.bytes), data.text)
    }

    function test_uploadProgressHalfway() {
        var shown = Sync.uploadProgress(50000, "100000")
        compare(shown.text, "50.00%")
        compare(shown.bar, 48)
        compare(Sync.uploadProgress(100001, "100000"), null)
    }

    // Two files of 100 and 300 bytes: the second at 50, the first done, the
    // second done.
    function test_packageProgressCountsArrivedFilesWhole() {
        var files = [{ id: "a", size: 100, progress: 0 }, { id: "b", size: 300, progress: 0 }]
        var step = Sync.packageProgress(files, "b", 50)
        compare(step.percent.toFixed(2), "37.50")
        verify(!step.complete)
        step = Sync.packageProgress(files, "a", 100)
        compare(step.percent.toFixed(2), "25.00")
        verify(!step.complete)
        compare(Sync.packageProgress(files, "a", 100), null, "a file that arrived reports nothing more")
        compare(Sync.packageProgress(files, "x", 10), null, "a file outside the package")
        step = Sync.packageProgress(files, "b", 100)
        compare(step.percent, 100)
        verify(step.complete)
    }

    // Completion waits for every file, whatever the sizes say.
    function test_packageCompletesOnlyWhenEveryFileArrived() {
        var files = [{ id: "a", size: 0, progress: 0 }, { id: "b", size: 400, progress: 0 }]
        var step = Sync.packageProgress(files, "b", 100)
        verify(!step.complete)
        compare(step.percent, 100)
        verify(Sync.packageProgress(files, "a", 100).complete)
    }

    function test_userTextKeepsTheRobotsKeyOrder() {
        var text = Sync.userJsonText({ size: 7, note: "a\nb", face_info: [{ face_feature: "x", face_url: "u" }],
                                       status: 1, gender: 0, title: "T", name: "N", id: 12 })
        compare(text, '{"id":"12","name":"N","title":"T","gender":0,"status":1,"note":"a\\nb","size":7,'
                + '"face_info":[{"face_url":"u","face_feature":"x"}]}')
        compare(Sync.parseObject(text).name, "N")
        compare(Sync.parseObject("not json"), {})
    }

    function test_replacesByContent_data() {
        return [
            { tag: "map by name", earlier: ["Hall", "Maps", "A"], fresh: ["Hall", "Maps", "A"], replaces: true },
            { tag: "map other robot", earlier: ["Hall", "Maps", "B"], fresh: ["Hall", "Maps", "A"], replaces: false },
            { tag: "greeting any name", earlier: ["欢迎方案", "Greets", "A"], fresh: ["Welcome scheme", "Greets", "A"],
              replaces: true },
            { tag: "advert by name", earlier: ["Sale", "Advertise", "A"], fresh: ["Sale", "Advertise", "A"],
              replaces: true },
            { tag: "other advert", earlier: ["Old", "Advertise", "A"], fresh: ["Sale", "Advertise", "A"],
              replaces: false },
            { tag: "timer not a file", earlier: ["Timer", "Music", "A"], fresh: ["Timer", "Timer", "A"],
              replaces: false }
        ]
    }

    function test_replacesByContent(data) {
        function item(a) { return { fileName: a[0], fileType: a[1], rbtSN: a[2] } }
        compare(Sync.replaces(item(data.earlier), item(data.fresh)), data.replaces)
    }

    function item(sn, type, status, rbtStatus) {
        return { rbtSN: sn, fileType: type, status: status, rbtStatus: rbtStatus || "" }
    }

    function test_nextStepOfARobot_data() {
        return [
            { tag: "upload passes a waiting connection of another robot",
              items: [item("B", "Maps", "status_sync_wait"), item("A", "Music", "status_upload_wait")],
              busy: false, step: { index: 1, action: "upload" } },
            { tag: "not connected stops the scan",
              items: [item("A", "Users", "status_sync_wait", "unlocked"), item("A", "Music", "status_upload_wait")],
              busy: false, step: null },
            { tag: "command in flight stops the scan",
              items: [item("A", "Maps", "status_sync_wait", "success"), item("A", "Music", "status_upload_wait")],
              busy: true, step: null },
            { tag: "connected command",
              items: [item("A", "Music", "status_syncing", "success"), item("A", "Maps", "status_sync_wait", "success")],
              busy: false, step: { index: 1, action: "command" } },
            { tag: "uploads of later items go on",
              items: [item("A", "Music", "status_uploading"), item("A", "Greets", "status_upload_wait")],
              busy: true, step: { index: 1, action: "upload" } },
            { tag: "user waiting for upload is passed over",
              items: [item("A", "Users", "status_upload_wait"), item("A", "Music", "status_sync_failed")],
              busy: false, step: null }
        ]
    }

    function test_nextStepOfARobot(data) {
        compare(Sync.nextStep(data.items, "A", data.busy), data.step)
    }

    function test_robotAtRest() {
        verify(Sync.robotAtRest([item("A", "Maps", "status_sync_ok"), item("A", "Music", "status_upload_failed"),
                                 item("B", "Maps", "status_syncing")], "A"))
        verify(!Sync.robotAtRest([item("A", "Maps", "status_sync_ok"), item("A", "Music", "status_syncing")], "A"))
        verify(!Sync.robotAtRest([], "A"))
    }
}
