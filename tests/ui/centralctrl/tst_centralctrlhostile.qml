import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "../robotpage"

// Central control and its single-robot view against robots that lie or
// break: replies from the wrong robot, lists of the wrong shape, names that
// are no file names, odd progress and media user ids. The page stays up,
// its lists hold only plain file names, and no tile takes another's stream.
// Any script error fails the run by itself.
TestCase {
    id: testCase
    name: "CentralCtrlHostile"
    when: windowShown

    RobotPageFixture { id: fixture }

    RobotSim { id: robotA; sn: "Movra.01.00000000e0a1"; name: "Hall"; company: fixture.company }
    RobotSim { id: robotB; sn: "Movra.01.00000000e0b1"; name: "Door"; company: fixture.company }
    // Known to the window but never under central control.
    RobotSim { id: robotC; sn: "Movra.01.00000000e0c1"; name: "Stair"; company: fixture.company }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    readonly property var robots: [robotA, robotB, robotC]
    property var win: null
    property var page: null

    function init() {
        robots.forEach(function (robot) {
            robot.failures = {}
            robot.silentCommands = []
            robot.music = []
            robot.videos = []
            robot.dances = []
            robot.mediaFiles = {}
            if (!robot.online)
                robot.goOnline()
        })
        tryVerify(function () { return robots.every(function (robot) { return robot.online }) }, 5000)
        win = fixture.startWith(robots.map(function (robot) { return { sn: robot.sn, name: robot.name } }))
        tryVerify(function () {
            return robots.every(function (robot) { return win.getRobotStatus(robot.sn) === "unlocked" })
        }, 5000, "every robot free")
        win.onSwitchPage(4)
        page = win.ctrlCtrlLoader.item
    }

    function cleanup() {
        fixture.stop()
        tryCompare(fixture, "window", null)
        agoraRtcEngine.leaveChannel()
    }

    function spy(target, signalName) {
        return spyComponent.createObject(testCase, { target: target, signalName: signalName })
    }

    // A message as the signaling layer delivers it from `from`.
    function deliver(from, title, content) {
        agoraSigEngine.messageInstantReceive(from, 0, JSON.stringify({ title: title, content: content }))
    }

    function add(added) {
        page.addRobots(added.map(function (robot) {
            return { rbtSN: robot.sn, rbtName: robot.name, rbtStatus: "unlocked" }
        }))
        tryVerify(function () {
            return added.every(function (robot) { return page.tileOf(robot.sn).connedted })
        }, 5000, "robots connected")
    }

    // The id of the last command `key` that the robot heard.
    function lastId(heard, robot, key) {
        for (var i = heard.count - 1; i >= 0; --i) {
            var args = heard.signalArguments[i]
            if (args[1] === key)
                return args[2].id
        }
        return ""
    }

    // Opens the tab while A keeps its list to itself; returns the request's id.
    function askList(kind) {
        robotA.silentCommands = ["request_" + kind + "_list"]
        var heard = spy(robotA, "commandHeard")
        mouseClick(fixture.find(page, kind + "Tab"))
        tryVerify(function () { return lastId(heard, robotA, "request_" + kind + "_list") !== "" }, 5000)
        return lastId(heard, robotA, "request_" + kind + "_list")
    }

    function names(model, kind) {
        var found = []
        for (var i = 0; i < model.count; ++i)
            found.push(model.get(i)[kind])
        return found
    }

    function sharedNames(kind) {
        return names(page._modelOf(kind), kind)
    }

    function privateNames(kind) {
        return names(page._privateOf(kind), kind)
    }

    function rowOf(sn) {
        for (var i = 0; i < win.ctrlCtrlModel.count; ++i) {
            if (win.ctrlCtrlModel.get(i).sn === sn)
                return win.ctrlCtrlModel.get(i)
        }
        return null
    }

    // Lists ------------------------------------------------------------------------------

    function test_listsOfTheWrongShape_data() {
        var url = "http://cdn.test/K.mp3"
        return [
            { tag: "dance list a text", kind: "dance", content: { dance_list: "abc" }, shared: [], own: [] },
            { tag: "dance list an object", kind: "dance", content: { dance_list: { a: 1 } }, shared: [], own: [] },
            { tag: "dance list with nulls and numbers", kind: "dance",
              content: { dance_list: [null, 7, { a: 1 }, "wave"] }, shared: ["wave"], own: [] },
            { tag: "music names a number", kind: "music", content: { music_list: 5 }, shared: [], own: [] },
            { tag: "music names with nulls", kind: "music",
              content: { music_list: [null, 3, ["x"], "ok.mp3"], music_list_size: "12" },
              shared: ["ok.mp3"], own: [] },
            { tag: "new list a text", kind: "music", content: { music_new_list: "x.mp3" }, shared: [], own: [] },
            { tag: "new list with nulls", kind: "music",
              content: { music_new_list: [null, 4, "x.mp3", { name: null, url: url },
                                          { name: { a: 1 }, url: url }, { name: "ok.mp3", size: "big", url: url }] },
              shared: ["ok.mp3"], own: [] },
            { tag: "video new list an object", kind: "video", content: { video_new_list: { name: "v.mp4" } },
              shared: [], own: [] },
            { tag: "duplicate names", kind: "music", content: { music_list: ["d.mp3", "d.mp3", "d.mp3"] },
              shared: ["d.mp3"], own: [] }
        ]
    }

    // One robot under control: what it lists is shared, and nothing else.
    function test_listsOfTheWrongShape(data) {
        add([robotA])
        var id = askList(data.kind)
        var content = JSON.parse(JSON.stringify(data.content))
        content.id = id
        content.result = "success"
        deliver(robotA.sn, "response_" + data.kind + "_list", content)
        compare(sharedNames(data.kind), data.shared)
        if (data.kind !== "dance")
            compare(privateNames(data.kind), data.own)
        verify(page.visible)
    }

    function test_namesThatAreNoFileNames_data() {
        var table = []
        var bad = ["../x.mp3", "/etc/passwd", "a/b.mp3", "a\\b.mp3", "..", ".", ""]
        bad.forEach(function (name) {
            table.push({ tag: "name " + name, entry: { name: name, size: 10, url: "http://cdn.test/K.mp3" } })
        })
        var urls = ["file:///etc/passwd", "javascript:alert(1)", "http://cdn.test/a/..", "http://cdn.test/",
                    "ftp://cdn.test/K.mp3", "http://cdn.test/K\\..\\..\\x.mp3"]
        urls.forEach(function (url) {
            table.push({ tag: "url " + url, entry: { name: "x.mp3", size: 10, url: url } })
        })
        return table
    }

    // B holds what A offers under a name or address that no folder can keep:
    // the file is never offered for a push, so no sync row or key is made of it.
    function test_namesThatAreNoFileNames(data) {
        robotB.music = ["y.mp3"]
        add([robotA, robotB])
        var id = askList("music")
        deliver(robotA.sn, "response_music_list",
                { id: id, result: "success", music_new_list: [data.entry, { name: "y.mp3", size: 1, url: "" }] })
        tryCompare(page._modelOf("music"), "count", 1)
        compare(sharedNames("music"), ["y.mp3"])
        compare(privateNames("music"), [])
        compare(fixture.query("SELECT * FROM sync_list").length, 0)
    }

    // Names are shown as they are, never as markup.
    function test_richTextNamesArePlain() {
        add([robotA])
        var id = askList("dance")
        var name = "<img src=\"http://evil.test/x.png\"><a href=\"x\">go</a>"
        deliver(robotA.sn, "response_dance_list", { id: id, result: "success", dance_list: [name] })
        tryVerify(function () { return fixture.find(page, "entry_" + name) !== null }, 5000)
        var row = fixture.find(page, "entry_" + name)
        var text = null
        for (var i = 0; i < row.children.length; ++i) {
            if (row.children[i].text !== undefined)
                text = row.children[i]
        }
        compare(text.textFormat, Text.PlainText)
        compare(text.text, name)
    }

    // Two robots list ten thousand names, half of them alike: each reply is
    // taken in well under the time a person waits for a click.
    function test_longListsStayResponsive() {
        add([robotA, robotB])
        var id = askList("music")
        var a = []
        var b = []
        for (var i = 0; i < 10000; ++i) {
            a.push("a" + i + ".mp3")
            b.push((i % 2 ? "a" : "b") + i + ".mp3")
        }
        robotB.silentCommands = ["request_music_list"]
        var heard = spy(robotB, "commandHeard")
        page.tileOf(robotB.sn).requestList("music")
        tryVerify(function () { return lastId(heard, robotB, "request_music_list") !== "" }, 5000)
        var idB = lastId(heard, robotB, "request_music_list")
        // The window's own work is counted: the wall clock also counts other processes' turns.
        var started = cpuClock.windowThreadsMs()
        deliver(robotA.sn, "response_music_list", { id: id, result: "success", music_list: a })
        deliver(robotB.sn, "response_music_list", { id: idB, result: "success", music_list: b })
        var spent = cpuClock.windowThreadsMs() - started
        compare(page._modelOf("music").count, 5000)
        compare(page._privateOf("music").count, 10000)
        verify(spent < 5000, "two lists took " + spent + " ms")
    }

    // A name of a megabyte from the one robot: taken without a stall.
    function test_hugeNameStaysResponsive() {
        add([robotA])
        var id = askList("dance")
        var name = new Array(1024 * 1024 + 1).join("n")
        var started = cpuClock.windowThreadsMs()
        deliver(robotA.sn, "response_dance_list", { id: id, result: "success", dance_list: [name, "wave"] })
        waitForRendering(page)
        var spent = cpuClock.windowThreadsMs() - started
        verify(sharedNames("dance").indexOf("wave") >= 0)
        verify(spent < 3000, "took " + spent + " ms")
    }

    // Replies from the wrong robot ---------------------------------------------------------

    function test_listFromTheWrongRobotIsDropped_data() {
        return [
            { tag: "robot not under control", from: "C", id: "own" },
            { tag: "other tile's robot", from: "B", id: "own" },
            { tag: "forged id", from: "A", id: "forged" }
        ]
    }

    function test_listFromTheWrongRobotIsDropped(data) {
        add([robotA, robotB])
        robotB.silentCommands = ["request_music_list"]
        var id = askList("music")
        var from = { A: robotA, B: robotB, C: robotC }[data.from]
        deliver(from.sn, "response_music_list", { id: data.id === "own" ? id : "0123456789abcdef0123456789abcdef",
                                                  result: "success", account: robotA.sn, music_list: ["z.mp3"] })
        compare(page.tileOf(robotA.sn).musicList, [])
        compare(page.tileOf(robotB.sn).musicList, [])
        compare(privateNames("music"), [])
    }

    // An id counts once: a second reply to a request that was answered changes nothing.
    function test_reusedIdsAreDropped() {
        robotA.silentCommands = ["request_connect_robot"]
        page.addRobots([{ rbtSN: robotA.sn, rbtName: robotA.name, rbtStatus: "unlocked" }])
        var tile = page.tileOf(robotA.sn)
        tryVerify(function () { return tile.connectMsgID !== "" }, 5000)
        var connectId = tile.connectMsgID
        deliver(robotA.sn, "response_connect_robot", { id: connectId, result: "success", agora_video_uuid: "777",
                                                       hand_motion: "true", chassic_motion: "true" })
        compare(rowOf(robotA.sn).agoraRtcUUid, 777)
        deliver(robotA.sn, "response_connect_robot", { id: connectId, result: "success", agora_video_uuid: "778",
                                                       hand_motion: "false", chassic_motion: "true" })
        compare(rowOf(robotA.sn).agoraRtcUUid, 777)
        compare(rowOf(robotA.sn).armMotionStatus, "enable")

        var listId = askList("music")
        deliver(robotA.sn, "response_music_list", { id: listId, result: "success", music_list: ["x.mp3"] })
        deliver(robotA.sn, "response_music_list", { id: listId, result: "success", music_list: ["z.mp3"] })
        compare(sharedNames("music"), ["x.mp3"])
    }

    // A playback report counts for the robot that sent it, whatever it names.
    function test_progressOfAnotherRobotTouchesNoOtherTile_data() {
        return [{ tag: "robot not under control", from: "C" }, { tag: "other tile's robot", from: "B" }]
    }

    function test_progressOfAnotherRobotTouchesNoOtherTile(data) {
        add([robotA, robotB])
        var from = { B: robotB, C: robotC }[data.from]
        deliver(from.sn, "response_play_music", { account: robotA.sn, result: "success", name: "/m/x.mp3",
                                                  current: 1000, total: 9000 })
        compare(page.tileOf(robotA.sn).playingMediaName, "")
        compare(page.tileOf(robotA.sn).playMediaType, "media_none")
    }

    function test_oddProgress_data() {
        return [
            { tag: "texts", current: "abc", total: "def" },
            { tag: "negative", current: -5000, total: -1 },
            { tag: "huge", current: 1e300, total: 2e300 },
            { tag: "beyond numbers", current: 1, total: "1e400" },
            { tag: "objects", current: { a: 1 }, total: [1, 2] },
            { tag: "name an object", current: 1000, total: 9000, name: { a: "b" } }
        ]
    }

    // The bar never shows a broken time.
    function test_oddProgress(data) {
        add([robotA])
        deliver(robotA.sn, "response_play_music", { account: robotA.sn, result: "success",
                                                    name: data.name === undefined ? "x.mp3" : data.name,
                                                    current: data.current, total: data.total })
        var tile = page.tileOf(robotA.sn)
        verify(tile.playMediaType === "media_none" || /^\d+:\d\d\/\d+:\d\d$/.test(tile.playTime), tile.playTime)
    }

    // Connection replies --------------------------------------------------------------------

    function test_connectReplyUid_data() {
        return [
            { tag: "another tile's uid", uid: "B", keeps: true },
            { tag: "not a number", uid: "abc", keeps: true },
            { tag: "an object", uid: { a: 1 }, keeps: true },
            { tag: "a number in a text", uid: "4242", keeps: false }
        ]
    }

    // A's reply may rename A's media user, but never to B's: B's first frame
    // still goes to B's tile.
    function test_connectReplyUid(data) {
        robotA.silentCommands = ["request_connect_robot"]
        add([robotB])
        page.addRobots([{ rbtSN: robotA.sn, rbtName: robotA.name, rbtStatus: "unlocked" }])
        var tileA = page.tileOf(robotA.sn)
        tryVerify(function () { return tileA.connectMsgID !== "" }, 5000)
        var before = rowOf(robotA.sn).agoraRtcUUid
        var uid = data.uid === "B" ? String(robotB.mediaUid) : data.uid
        deliver(robotA.sn, "response_connect_robot", { id: tileA.connectMsgID, result: "success",
                                                       agora_video_uuid: uid, hand_motion: { a: 1 },
                                                       chassic_motion: 7 })
        tryCompare(tileA, "connedted", true)
        compare(rowOf(robotA.sn).agoraRtcUUid, data.keeps ? before : 4242)
        compare(rowOf(robotB.sn).agoraRtcUUid, robotB.mediaUid)
        agoraRtcEngine.firstRemoteVideoDecoded(robotB.mediaUid, 640, 480, 0)
        compare(page.tileOf(robotB.sn).rtcUserUid, robotB.mediaUid)
        compare(tileA.rtcUserUid, 0)
    }

    // After the page or the view went -------------------------------------------------------

    function test_repliesAfterThePageWent() {
        robotA.silentCommands = ["request_connect_robot"]
        page.addRobots([{ rbtSN: robotA.sn, rbtName: robotA.name, rbtStatus: "unlocked" }])
        var id = page.tileOf(robotA.sn).connectMsgID
        verify(id !== "")
        win.onSwitchPage(0)
        tryCompare(win.ctrlCtrlLoader, "item", null)
        deliver(robotA.sn, "response_connect_robot", { id: id, result: "success", agora_video_uuid: 9 })
        deliver(robotA.sn, "response_music_list", { id: id, result: "success", music_list: ["x.mp3"] })
        deliver(robotA.sn, "response_play_music", { name: "x.mp3", current: 1, total: 2 })
        win.robotStatus(robotA.sn, "unlocked")
        verify(win.visible)
    }

    function test_repliesAfterTheViewWent() {
        robotA.silentCommands = ["request_robot_speaker_list", "request_robot_cur_speaker"]
        add([robotA])
        var heard = spy(robotA, "commandHeard")
        page.openSingle(page.tileOf(robotA.sn))
        tryVerify(function () { return lastId(heard, robotA, "request_robot_speaker_list") !== "" }, 5000)
        var id = lastId(heard, robotA, "request_robot_speaker_list")
        page.closeSingle(false)
        deliver(robotA.sn, "response_robot_speaker_list", { id: id, result: "success", speaker_list: ["x"] })
        win.robotStatus(robotA.sn, "offline")
        verify(page.visible)
    }

    function test_speakerListsOfTheWrongShape_data() {
        return [{ tag: "text", list: "xiaoyan" }, { tag: "object", list: { a: 1 } }, { tag: "number", list: 3 },
                { tag: "nulls", list: [null, "xiaofeng"] }]
    }

    function test_speakerListsOfTheWrongShape(data) {
        robotA.silentCommands = ["request_robot_speaker_list"]
        add([robotA])
        var heard = spy(robotA, "commandHeard")
        page.openSingle(page.tileOf(robotA.sn))
        tryVerify(function () { return lastId(heard, robotA, "request_robot_speaker_list") !== "" }, 5000)
        deliver(robotA.sn, "response_robot_speaker_list", { id: lastId(heard, robotA, "request_robot_speaker_list"),
                                                            result: "success", speaker_list: data.list })
        verify(page.singleCtrlPageLoader.item !== null)
    }

    // Statuses of robots without a tile change no tile.
    function test_statusOfARobotWithoutATile() {
        add([robotA])
        var tile = page.tileOf(robotA.sn)
        var shown = tile.noticeShown
        win.robotStatus(robotC.sn, "offline")
        win.robotStatus("Movra.01.nobody", "upgrading")
        compare(tile.noticeShown, shown)
    }
}
