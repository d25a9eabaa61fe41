import QtQuick 2.12
import QtTest 1.2
import "qrc:/ui/remotectrl/RemoteCtrl.js" as RemoteCtrl

// The remote-control library on plain values.
TestCase {
    name: "RemoteCtrlLib"

    ListModel {
        id: music
        ListElement { music: "a.mp3" }
        ListElement { music: "b.mp3" }
        ListElement { music: "c.mp3" }
    }

    function test_drawnActions_data() {
        return [
            { tag: "first", r: 0, action: "talk1" },
            { tag: "talk16", r: 15 / 20, action: "talk16" },
            { tag: "17", r: 16 / 20, action: "blockleft2" },
            { tag: "20", r: 19 / 20, action: "swingarm" },
            { tag: "last", r: 0.99999, action: "wuxiongkou" }
        ]
    }

    function test_drawnActions(data) {
        compare(RemoteCtrl.withDrawnActions(["wave", "random"], function () { return data.r }), ["wave", data.action])
    }

    function test_texts() {
        compare(RemoteCtrl.clockText(3725), "01:02:05")
        compare(RemoteCtrl.progressText(65000, 200000), "01:05/03:20")
        compare(RemoteCtrl.progressText(6000000, 0), "100:00/00:00")
        compare(RemoteCtrl.fileName("/sdcard/media/b.mp3"), "b.mp3")
        compare(RemoteCtrl.fileName("b.mp3"), "b.mp3")
    }

    function test_signalBars() {
        compare([0, 1, 2, 3, 4, 5, 6].map(function (q) { return RemoteCtrl.signalBars(q, 0) }), [0, 5, 4, 3, 2, 1, 0])
        compare(RemoteCtrl.signalBars(1, 4), 2)
    }

    function test_playFrom_data() {
        return [
            { tag: "no loop", mode: "mode_no_loop", names: ["b.mp3"], word: "no_recycle" },
            { tag: "repeat", mode: "mode_loop_one", names: ["b.mp3"], word: "recycle" },
            { tag: "in order", mode: "mode_loop_normal", names: ["b.mp3", "c.mp3", "a.mp3"], word: "recycle" }
        ]
    }

    function test_playFrom(data) {
        var play = RemoteCtrl.playFrom(data.mode, "Music", "b.mp3", music)
        compare([play.names, play.mode, play.exeTime], [data.names, data.word, "now"])
    }

    function test_shuffleStartsWithTheEntry() {
        var play = RemoteCtrl.playFrom("mode_loop_random", "Music", "c.mp3", music)
        compare(play.names[0], "c.mp3")
        compare(play.names.slice().sort(), ["a.mp3", "b.mp3", "c.mp3"])
    }

    function test_playAfter_data() {
        return [
            { tag: "no loop", mode: "mode_no_loop", names: [], word: "no_recycle" },
            { tag: "repeat", mode: "mode_loop_one", names: ["b.mp3"], word: "recycle" },
            { tag: "in order", mode: "mode_loop_normal", names: ["c.mp3", "a.mp3", "b.mp3"], word: "recycle" }
        ]
    }

    function test_playAfter(data) {
        var play = RemoteCtrl.playAfter(data.mode, "Music", "b.mp3", music)
        compare([play.names, play.mode, play.exeTime], [data.names, data.word, "next_time"])
    }

    // Which replies of the controlled robot count, with the latest play command "L".
    function test_playReplyCounts_data() {
        var progress = { current: 1000, total: 2000, name: "a.mp3" }
        return [
            { tag: "progress, other id", title: "response_play_music", content: progress, id: "X", counts: true },
            { tag: "video progress, no id", title: "response_play_video", content: progress, id: "", counts: true },
            { tag: "talk, other id", title: "response_play_behavior", content: { result: "complete" }, id: "X", counts: true },
            { tag: "dance, other id", title: "response_play_dance", content: { result: "success" }, id: "X", counts: true },
            { tag: "music result, latest", title: "response_play_music", content: { result: "success" }, id: "L", counts: true },
            { tag: "music result, other id", title: "response_play_music", content: { result: "success" }, id: "X", counts: false },
            { tag: "tts result, no id", title: "response_play_tts", content: { result: "success" }, id: "", counts: false },
            { tag: "face result, other id", title: "response_play_face", content: { result: "fail_inner_error" }, id: "X", counts: false }
        ]
    }

    function test_playReplyCounts(data) {
        compare(RemoteCtrl.playReplyCounts(data.title, data.content, data.id, "L"), data.counts)
    }

    function test_failureTexts() {
        compare(RemoteCtrl.exerciseFailureText("fail_inner_error", "errorCode:6"), "")
        compare(RemoteCtrl.exerciseFailureText("fail_inner_error", "errorCode:3"), "Internal robot error")
        compare(RemoteCtrl.exerciseFailureText("success"), "")
        compare(RemoteCtrl.behaviorFailureText("code=10"), "Invalid, please send another action, or update software!")
        compare(RemoteCtrl.behaviorFailureText("code=1"), "Error occurred!")
        compare(RemoteCtrl.behaviorFailureText(undefined), "Error occurred!")
    }
}
