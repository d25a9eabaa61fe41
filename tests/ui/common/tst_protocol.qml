import QtQuick 2.12
import QtTest 1.2
import "qrc:/ui/common/Protocol.js" as Protocol

// Received texts as routed messages, the match of replies to requests, and
// which ids a robot may have sent back.
TestCase {
    name: "Protocol"

    readonly property string robot: "Movra.01.0000000000d1"
    readonly property string requestId: "0123456789ABCDEF0123456789ABCDEF"

    function test_parseCommand_data() {
        return [
            { tag: "command", text: "{\"title\": \"t\", \"content\": {\"id\": \"1\"}}",
              command: { title: "t", content: { id: "1" } } },
            { tag: "not JSON", text: "{title", command: null },
            { tag: "array", text: "[1]", command: null },
            { tag: "no content", text: "{\"title\": \"t\"}", command: null },
            { tag: "content not an object", text: "{\"title\": \"t\", \"content\": [1]}", command: null },
            { tag: "title not a text", text: "{\"title\": 1, \"content\": {}}", command: null }
        ]
    }

    function test_parseCommand(data) {
        compare(Protocol.parseCommand(data.text), data.command)
    }

    function test_routedMessage_data() {
        return [
            { tag: "peer reply", text: "{\"title\": \"t\", \"content\": {\"id\": \"A1\", \"account\": \"x\"}}",
              broadcast: false,
              message: { sender: robot, title: "t", id: "A1", content: { id: "A1", account: "x" }, broadcast: false } },
            { tag: "id not a text", text: "{\"title\": \"t\", \"content\": {\"id\": 7}}", broadcast: true,
              message: { sender: robot, title: "t", id: "", content: { id: 7 }, broadcast: true } },
            { tag: "not a command", text: "hello", broadcast: false, message: null }
        ]
    }

    function test_routedMessage(data) {
        compare(Protocol.routedMessage(robot, data.text, data.broadcast), data.message)
    }

    function test_answers_data() {
        var reply = { sender: robot, title: "response_x", id: requestId, content: {}, broadcast: false }
        function changed(key, value) {
            var copy = JSON.parse(JSON.stringify(reply))
            copy[key] = value
            return copy
        }
        return [
            { tag: "the robot's reply", message: reply, titles: [], answers: true },
            { tag: "with a wanted title", message: reply, titles: ["response_y", "response_x"], answers: true },
            { tag: "another title", message: reply, titles: ["response_y"], answers: false },
            { tag: "another sender", message: changed("sender", "Movra.01.0000000000d2"), titles: [],
              answers: false },
            { tag: "another id", message: changed("id", "FF"), titles: [], answers: false },
            { tag: "a broadcast", message: changed("broadcast", true), titles: [], answers: false }
        ]
    }

    function test_answers(data) {
        compare(Protocol.answers(data.message, requestId, robot, data.titles), data.answers)
    }

    // Received texts matched to a request: only the addressed robot's reply
    // with the request's id and a wanted title.
    function test_replyTexts_data() {
        function text(title, id) {
            return JSON.stringify({ title: title, content: { id: id, account: robot, result: "success" } })
        }
        var ok = text("response_play_music", requestId)
        return [
            { tag: "matching", text: ok, from: robot, answers: true },
            { tag: "request title", text: text("request_play_music", requestId), from: robot, answers: false },
            { tag: "id as number", text: text("response_play_music", 7), from: robot, id: "7", answers: false },
            { tag: "other sender claiming the robot", text: ok, from: "YX2018A0002", answers: false },
            { tag: "sender in other letter case", text: ok, from: robot.toLowerCase(), answers: false },
            { tag: "nothing issued", text: text("response_play_music", ""), from: robot, id: "", answers: false },
            { tag: "no robot addressed", text: ok, from: "", robot: "", answers: false },
            { tag: "not json", text: "response_play_music " + requestId, from: robot, answers: false },
            { tag: "id outside content", text: JSON.stringify({ title: "response_play_music", id: requestId }),
              from: robot, answers: false }
        ]
    }

    function test_replyTexts(data) {
        var message = Protocol.routedMessage(data.from, data.text, false)
        var id = data.id !== undefined ? data.id : requestId
        var addressed = data.robot !== undefined ? data.robot : robot
        compare(Protocol.answers(message, id, addressed, ["response_play_video", "response_play_music"]),
                data.answers)
    }

    function test_isEchoableId_data() {
        return [
            { tag: "ours", id: requestId, echoable: true },
            { tag: "a robot's own shape", id: "req-17_b", echoable: true },
            { tag: "lone surrogate", id: "AB\ud800CD", echoable: false },
            { tag: "quote", id: "AB\"CD", echoable: false },
            { tag: "line feed", id: "AB\nCD", echoable: false },
            { tag: "empty", id: "", echoable: false },
            { tag: "too long", id: new Array(66).join("A"), echoable: false },
            { tag: "a number", id: 12, echoable: false },
            { tag: "missing", id: undefined, echoable: false }
        ]
    }

    function test_isEchoableId(data) {
        compare(Protocol.isEchoableId(data.id), data.echoable)
    }
}
