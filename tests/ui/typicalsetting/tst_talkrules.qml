import QtQuick 2.12
import QtTest 1.2
import "qrc:/ui/typicalsetting/TalkRules.js" as TalkRules

// The rules of local questions and answers on plain values.
TestCase {
    name: "TalkRules"

    function test_validName_data() {
        return [
            { tag: "english words", name: "Opening hours", language: "en", ok: true },
            { tag: "english at the limit", name: new Array(31).join("a"), language: "en", ok: true },
            { tag: "english over the limit", name: new Array(32).join("a"), language: "en", ok: false },
            { tag: "trailing space", name: "hours ", language: "en", ok: false },
            { tag: "blank", name: "   ", language: "en", ok: false },
            { tag: "empty", name: "", language: "en", ok: false },
            { tag: "dot dot", name: "..", language: "en", ok: false },
            { tag: "path", name: "a/b", language: "en", ok: false },
            { tag: "backslash", name: "a\\b", language: "zh_CN", ok: false },
            { tag: "ideographs", name: "营业时间", language: "zh_CN", ok: true },
            { tag: "ideographs in zh_TW", name: "營業時間", language: "zh_TW", ok: true },
            { tag: "chinese over the limit", name: "营业时间营业时间营业时", language: "zh_CN", ok: false },
            { tag: "space in chinese", name: "a b", language: "zh_CN", ok: false },
            { tag: "ideographs in zh_HK", name: "營業", language: "zh_HK", ok: true },
            { tag: "space in zh_HK", name: "a b", language: "zh_HK", ok: false },
            { tag: "not a text", name: 12, language: "en", ok: false }
        ]
    }

    function test_validName(data) {
        compare(TalkRules.validName(data.name, data.language), data.ok)
    }

    function test_validPictureName_data() {
        return [
            { tag: "png", name: "face.png", ok: true },
            { tag: "upper case jpeg", name: "FACE.JPEG", ok: true },
            { tag: "no suffix", name: "face", ok: false },
            { tag: "other kind", name: "face.svg", ok: false },
            { tag: "parent", name: "../face.png", ok: false },
            { tag: "windows path", name: "a\\face.png", ok: false },
            { tag: "empty", name: "", ok: false }
        ]
    }

    function test_validPictureName(data) {
        compare(TalkRules.validPictureName(data.name), data.ok)
    }

    function test_fetchableUrl_data() {
        return [
            { tag: "http", url: "http://127.0.0.1:8080/qa.json", ok: true },
            { tag: "https", url: "HTTPS://cdn.example/qa.json", ok: true },
            { tag: "local file", url: "file:///etc/passwd", ok: false },
            { tag: "resource", url: "qrc:/ui/data/x.json", ok: false },
            { tag: "empty", url: "", ok: false },
            { tag: "space", url: "http://a b/c", ok: false }
        ]
    }

    function test_fetchableUrl(data) {
        compare(TalkRules.fetchableUrl(data.url), data.ok)
    }

    function test_sourceRowPadsEachListToTen() {
        var row = TalkRules.sourceRow({ name: "n", face: "face_smile", face_image: "",
                                        actions: ["nod"], commands: ["HELLO", "HI"], answers: ["Hello there"] })
        compare(row.length, 33)
        compare(row.slice(0, 4), ["n", "face_smile", "", "nod"])
        compare(row[13], "HELLO")
        compare(row[14], "HI")
        compare(row[23], "Hello there")
        compare(row.filter(function (v) { return v !== "" }).length, 6)
    }

    // Each case fails exactly one check; checks run in the dialog's order.
    function test_saveProblem_data() {
        var ok = { name: "n", nameTaken: false, commands: ["ab", "cd"], answers: ["ef"], pictureFailed: false }
        function with_(changes) {
            var values = JSON.parse(JSON.stringify(ok))
            for (var key in changes)
                values[key] = changes[key]
            return values
        }
        return [
            { tag: "all fine", values: ok, problem: "" },
            { tag: "no name before anything", values: with_({ name: "", commands: [] }), problem: "noName" },
            { tag: "name taken", values: with_({ nameTaken: true, commands: [] }), problem: "nameExists" },
            { tag: "no command row", values: with_({ commands: [] }), problem: "noRows" },
            { tag: "no answer row", values: with_({ answers: [] }), problem: "noRows" },
            { tag: "every command empty", values: with_({ commands: ["", ""] }), problem: "noCommand" },
            { tag: "every answer empty", values: with_({ answers: [""] }), problem: "noAnswer" },
            { tag: "two empty rows and one filled", values: with_({ commands: ["", "", "ab"] }), problem: "repeatCommand" },
            { tag: "same command twice", values: with_({ commands: ["ab", "cd", "ab"] }), problem: "repeatCommand" },
            { tag: "one character command", values: with_({ commands: ["a", "cd"] }), problem: "shortCommand" },
            { tag: "short before a later repeat", values: with_({ commands: ["a", "cd", "cd"] }), problem: "shortCommand" },
            { tag: "one character answer", values: with_({ answers: ["ef", "g"] }), problem: "shortAnswer" },
            { tag: "picture failed last", values: with_({ pictureFailed: true }), problem: "pictureError" }
        ]
    }

    function test_saveProblem(data) {
        compare(TalkRules.saveProblem(data.values), data.problem)
    }

    function test_pictureProblem_data() {
        return [
            { tag: "exactly one megabyte", size: 1048576, special: "", problem: "" },
            { tag: "one byte more", size: 1048577, special: "", problem: "tooLarge" },
            { tag: "special character", size: 10, special: "#", problem: "specialCharacter" }
        ]
    }

    function test_pictureProblem(data) {
        compare(TalkRules.pictureProblem(data.size, data.special), data.problem)
    }

    function test_withAnswer_data() {
        return [
            { tag: "one answer", answers: [], total: 3, answer: true, forAll: false, result: [true] },
            { tag: "for all", answers: [false], total: 3, answer: true, forAll: true, result: [false, true, true] },
            { tag: "last", answers: [true, true], total: 3, answer: false, forAll: false, result: [true, true, false] }
        ]
    }

    function test_withAnswer(data) {
        compare(TalkRules.withAnswer(data.answers, data.total, data.answer, data.forAll), data.result)
    }

    function test_syncChoiceTakesSelectedCustomThenEveryFetchedOnce() {
        var names = {}
        var add = function (entry) {
            if (names[entry.name])
                return false
            names[entry.name] = true
            return true
        }
        var custom = [{ name: "a", talkChecked: true }, { name: "b", talkChecked: false }]
        var fetched = [{ name: "a", talkChecked: false }, { name: "c", talkChecked: false }]
        var choice = TalkRules.syncChoice(custom, fetched, add)
        compare(choice.count, 3)
        compare(choice.items.map(function (e) { return e.name }), ["a", "c"])
        verify(choice.items[0] === custom[0])
        compare(TalkRules.syncChoice([{ name: "b", talkChecked: false }], [], add).count, 0)
    }

    function test_conflictDetailEscapesCommandsAndNames() {
        var detail = TalkRules.conflictDetail("conflict details <p>", [
            { command: "HELLO", names: ["<img src=x>", "a&b"] },
            { command: "\"<b>", names: ["x", "y"] }
        ])
        compare(detail, "conflict details <p>\"HELLO\"，同时存在于<b>[&lt;img src=x&gt;]</b><b>[a&amp;b]</b><p>"
                + "\"&quot;&lt;b&gt;\"，同时存在于<b>[x]</b><b>[y]</b><p>")
    }
}
