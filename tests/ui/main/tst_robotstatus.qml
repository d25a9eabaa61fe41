import QtQuick 2.12
import QtTest 1.2
import "qrc:/ui/common/RobotStatus.js" as RobotStatus

TestCase {
    name: "RobotStatus"

    readonly property string me: "PC_0123456789ABCDEF0123456789ABCDEF"
    readonly property double loginTime: 1700000000000

    function test_sortKey_data() {
        return [
            { tag: "unlocked", key: 0 },
            { tag: "locked_by_you", key: 1 },
            { tag: "locked", key: 2 },
            { tag: "upgrading", key: 2 },
            { tag: "emergency_stop", key: 2 },
            { tag: "chassis_emergency_stop", key: 2 },
            { tag: "e_skin", key: 2 },
            { tag: "not_bound", key: 3 },
            { tag: "offline", key: 4 },
            // Other words keep the row's key.
            { tag: "fail_inner_error", key: -1 },
            { tag: "constructor", key: -1 },
            { tag: "", key: -1 }
        ]
    }

    function test_sortKey(data) {
        compare(RobotStatus.sortKey(data.tag), data.key)
    }

    function test_deriveStatus_data() {
        return [
            { tag: "free", content: { result: "unlocked" }, status: "unlocked" },
            { tag: "free, code 11 as text", content: { result: "unlocked", status: "11" }, status: "upgrading" },
            { tag: "free, code 11 as number", content: { result: "unlocked", status: 11 }, status: "upgrading" },
            { tag: "free, code 19", content: { result: "unlocked", status: "19" }, status: "emergency_stop" },
            { tag: "free, code 102", content: { result: "unlocked", status: 102 },
              status: "chassis_emergency_stop" },
            { tag: "free, code 24", content: { result: "unlocked", status: "24" }, status: "e_skin" },
            { tag: "free, other code", content: { result: "unlocked", status: "5" }, status: "unlocked" },
            { tag: "free, code naming a property", content: { result: "unlocked", status: "constructor" },
              status: "unlocked" },
            { tag: "busy, code 11", content: { result: "locked", status: "11" }, status: "locked" },
            { tag: "held by me", content: { result: "locked", locked_by: me }, status: "locked_by_you" },
            { tag: "held by me, code 24", content: { result: "locked", locked_by: me, status: "24" },
              status: "e_skin" },
            { tag: "held by me, code 24 as number", content: { result: "locked", locked_by: me, status: 24 },
              status: "e_skin" },
            { tag: "held by me, code 11", content: { result: "locked", locked_by: me, status: "11" },
              status: "locked_by_you" },
            { tag: "held by another", content: { result: "locked", locked_by: "PC_OTHER" }, status: "locked" },
            { tag: "invalid data", content: { result: "fail_invalid_data" }, status: "offline" },
            { tag: "not bound", content: { result: "fail_not_bound" }, status: "not_bound" },
            { tag: "other word", content: { result: "fail_inner_error" }, status: "fail_inner_error" },
            { tag: "no result", content: { status: "11" }, status: null },
            { tag: "result not a text", content: { result: 3 }, status: null }
        ]
    }

    function test_deriveStatus(data) {
        compare(RobotStatus.deriveStatus(data.content, me), data.status)
    }

    function test_statusChange_data() {
        var reply = { result: "unlocked", name: "Hall robot", agora_video_uuid: "4711" }
        function stamped(time) {
            var content = JSON.parse(JSON.stringify(reply))
            content.timestamp = time
            return content
        }
        return [
            { tag: "reply newer than the login", content: stamped(loginTime + 1), broadcast: false,
              current: "offline", change: { status: "unlocked", name: "Hall robot", uid: 4711 } },
            { tag: "reply stamped at the login", content: stamped(loginTime), broadcast: false,
              current: "offline", change: null },
            { tag: "reply from a lagging clock", content: stamped(loginTime - 60000), broadcast: false,
              current: "offline", change: null },
            { tag: "answer to a request, lagging clock", content: stamped(loginTime - 60000), broadcast: false,
              answers: true, current: "offline", change: { status: "unlocked", name: "Hall robot", uid: 4711 } },
            { tag: "reply without a stamp", content: { result: "unlocked" }, broadcast: false,
              current: "offline", change: null },
            { tag: "reply lifts not bound", content: stamped(loginTime + 1), broadcast: false,
              current: "not_bound", change: { status: "unlocked", name: "Hall robot", uid: 4711 } },
            { tag: "broadcast ignores the clock, not the media id", content: stamped(0), broadcast: true,
              current: "offline", change: { status: "unlocked", name: "Hall robot", uid: undefined } },
            { tag: "broadcast from an account that is no bound robot", content: stamped(0), broadcast: true,
              current: undefined, change: null },
            { tag: "free broadcast keeps not bound", content: { result: "unlocked" }, broadcast: true,
              current: "not_bound", change: null },
            { tag: "busy broadcast keeps not bound", content: { result: "locked" }, broadcast: true,
              current: "not_bound", change: null },
            { tag: "upgrading broadcast replaces not bound", content: { result: "unlocked", status: "11" },
              broadcast: true, current: "not_bound", change: { status: "upgrading", name: undefined,
                                                               uid: undefined } },
            { tag: "reply with a media id that is no number", broadcast: false, answers: true,
              content: { result: "locked", agora_video_uuid: "x" }, current: "offline",
              change: { status: "locked", name: undefined, uid: undefined } }
        ]
    }

    function test_statusChange(data) {
        var change = RobotStatus.statusChange(data.content, {
            userName: me, loginTime: loginTime, broadcast: data.broadcast, answersRequest: !!data.answers,
            currentStatus: data.current
        })
        compare(change, data.change)
    }

    function test_callRequestChange_data() {
        var room = "0123456789ABCDEF0123456789abcdef"
        var start = { action: "start", account: "SN-A", room: room, id: "REQ1", timestamp: 1234 }
        function startWith(field, value) {
            var content = JSON.parse(JSON.stringify(start))
            content[field] = value
            return content
        }
        var entry = { entry: { timestamp: "1234", account: "SN-A", room: room, id: "REQ1" } }
        return [
            { tag: "start from a free robot", content: start, status: "unlocked", listed: false, change: entry },
            { tag: "start from an offline robot", content: start, status: "offline", listed: false, change: entry },
            { tag: "second start", content: start, status: "unlocked", listed: true, change: null },
            { tag: "start from a robot that is not bound here", content: start, status: "not_bound",
              listed: false, change: null },
            { tag: "start from an account that is no robot", content: start, status: undefined,
              listed: false, change: null },
            { tag: "start naming another robot", content: startWith("account", "SN-B"), status: "unlocked",
              listed: false, change: null },
            { tag: "room of another shape", content: startWith("room", "room-1"), status: "unlocked",
              listed: false, change: null },
            { tag: "room that is no text", content: startWith("room", { a: 1 }), status: "unlocked",
              listed: false, change: null },
            { tag: "id that cannot be sent back", content: startWith("id", "A\"B"), status: "unlocked",
              listed: false, change: null },
            { tag: "stop of a listed call", content: { action: "stop" }, status: "unlocked", listed: true,
              change: { remove: true } },
            { tag: "stop without a call", content: { action: "stop" }, status: "unlocked", listed: false,
              change: null },
            { tag: "other action", content: { action: "pause" }, status: "unlocked", listed: true, change: null }
        ]
    }

    function test_callRequestChange(data) {
        compare(RobotStatus.callRequestChange(data.content, "SN-A", data.status, data.listed), data.change)
    }

    function test_keepsCallRequest() {
        verify(RobotStatus.keepsCallRequest("unlocked"))
        verify(RobotStatus.keepsCallRequest("locked_by_you"))
        ;["locked", "offline", "not_bound", "upgrading", "e_skin"].forEach(function (status) {
            verify(!RobotStatus.keepsCallRequest(status), status)
        })
    }

    function test_lostConnectionCode_data() {
        return [
            { tag: "upgrading", code: "11" },
            { tag: "emergency_stop", code: "19" },
            { tag: "chassis_emergency_stop", code: "102" },
            { tag: "e_skin", code: "24" },
            { tag: "locked", code: "" },
            { tag: "offline", code: "" }
        ]
    }

    function test_lostConnectionCode(data) {
        compare(RobotStatus.lostConnectionCode(data.tag), data.code)
    }

    function test_connectionLostReason_data() {
        return [
            { tag: "11", status: "11", text: "Robot is upgrading, quit the remote connection" },
            { tag: "19", status: "19", text: "Robot is at emergency stop, quit the remote connection." },
            { tag: "102", status: "102", text: "The chassis at emergency stop, quit the remote connection" },
            { tag: "24", status: "24", text: "E-skin is displayed on the robot" },
            { tag: "other code", status: "7", text: "Robot status 7" },
            { tag: "number", status: 11, text: "Robot status 11" },
            { tag: "property name", status: "toString", text: "Robot status toString" }
        ]
    }

    function test_connectionLostReason(data) {
        compare(RobotStatus.connectionLostReason(data.status), data.text)
    }

    function test_connectFailedReason_data() {
        return [
            { tag: "11", status: "11", text: "Robot is upgrading, remote connection is disabled." },
            { tag: "19", status: "19", text: "Robot is at emergency stop, remote connection is disabled." },
            { tag: "102", status: "102", text: "The chassis at emergency stop, remote connection is disabled" },
            { tag: "0", status: "0", text: "The robot is connected by another PC" },
            { tag: "20", status: "20", text: "The robot is in a video chat" },
            { tag: "15", status: "15", text: "Start-up setting is processing on the robot " },
            { tag: "5", status: "5", text: "The robot is execting welcome scheme" },
            { tag: "16", status: "16", text: "The robot is playing ads" },
            { tag: "10", status: "10", text: "The robot is cruising" },
            { tag: "22", status: "22", text: "The robot is chatting" },
            { tag: "13", status: "13", text: "The robot is playing video" },
            { tag: "12", status: "12", text: "The robot is playing music" },
            { tag: "21", status: "21", text: "The robot is doing self-introduction" },
            { tag: "23", status: "23", text: "Ficial recognition is executing on the robot" },
            { tag: "7", status: "7", text: "The robot is dancing" },
            { tag: "14", status: "14", text: "The robot is locating" },
            { tag: "4", status: "4", text: "The robot is moving" },
            { tag: "9", status: "9", text: "The robot is charging" },
            { tag: "8", status: "8", text: "The robot is visiting the area" },
            { tag: "24", status: "24", text: "E-skin is displayed on the robot" },
            { tag: "other code", status: "99", text: "Robot status 99" },
            { tag: "number 0", status: 0, text: "Robot status 0" }
        ]
    }

    function test_connectFailedReason(data) {
        compare(RobotStatus.connectFailedReason(data.status), data.text)
    }

    function test_sendErrorText_data() {
        return [
            { tag: "described, timeout", description: "get robot status ", ecode: 401,
              text: "get robot status false\nReason:Sending message timeout" },
            { tag: "undescribed, receiver offline", description: "", ecode: 703,
              text: "failed to send message\nReason:The receiver is offline" },
            { tag: "unknown code", description: "disconnect robot ", ecode: 999,
              text: "disconnect robot false\nReason:unknown" },
            { tag: "not logged in", description: "", ecode: 1003, text: "failed to send message\nReason:Please login" },
            { tag: "taken over", description: "", ecode: 103,
              text: "failed to send message\nReason:This account has logged in throughh another device" }
        ]
    }

    function test_sendErrorText(data) {
        compare(RobotStatus.sendErrorText(data.description, data.ecode), data.text)
    }
}
