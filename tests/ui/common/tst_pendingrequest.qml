import QtQuick 2.12
import QtTest 1.2
import "qrc:/ui/common"

// One router and the requests that wait through it. Messages are given to
// the signaling wrapper's signals as its service thread delivers them; the
// requests are "sent" by a stand-in builder that only makes the id.
TestCase {
    id: testCase
    name: "PendingRequest"

    readonly property string robot: "Movra.01.0000000000e1"
    readonly property string other: "Movra.01.0000000000e2"
    property int _ids: 0

    MessageRouter { id: testRouter }

    Component {
        id: requestComponent
        PendingRequest {
            router: testRouter
            titles: ["response_x"]
            property var replies: []
            property int timeouts: 0
            property var failures: []
            onReplied: replies.push({ sender: message.sender, title: message.title, late: late })
            onTimedOut: ++timeouts
            onSendFailed: failures.push(ecode)
        }
    }

    Component {
        id: routeComponent
        MessageRoute {
            router: testRouter
            property var heard: []
            onReceived: heard.push(message.title + "/" + message.sender + (message.broadcast ? "/channel" : ""))
        }
    }

    function newId() {
        return "0000000000000000000000000000" + String(1000 + ++_ids)
    }

    function reply(from, title, id) {
        agoraSigEngine.messageInstantReceive(from, 0, JSON.stringify({ title: title, content: { id: id } }))
    }

    function sent(request) {
        var id = newId()
        request.send(robot, function (sn) { return sn === robot ? id : "" })
        return id
    }

    function test_replyFromTheRobotWithTheIdEndsTheWait() {
        var request = createTemporaryObject(requestComponent, testCase, { timeout: 5000 })
        var id = sent(request)
        verify(request.waiting)
        compare(request.messageId, id)
        reply(other, "response_x", id)
        reply(robot, "response_y", id)
        reply(robot, "response_x", "FF")
        compare(request.replies.length, 0)
        reply(robot, "response_x", id)
        compare(request.replies, [{ sender: robot, title: "response_x", late: false }])
        verify(!request.waiting)
        compare(request.messageId, "")
        // A second reply with the same id finds nobody.
        reply(robot, "response_x", id)
        compare(request.replies.length, 1)
    }

    function test_lateReply_data() {
        return [
            { tag: "dropped", lateReplies: false, replies: [] },
            { tag: "handed over as late", lateReplies: true,
              replies: [{ sender: "Movra.01.0000000000e1", title: "response_x", late: true }] }
        ]
    }

    function test_lateReply(data) {
        var request = createTemporaryObject(requestComponent, testCase, { timeout: 20, lateReplies: data.lateReplies })
        var id = sent(request)
        tryCompare(request, "timeouts", 1)
        verify(!request.waiting)
        reply(robot, "response_x", id)
        compare(request.replies, data.replies)
    }

    function test_sendingAnewDropsTheOlderRequest() {
        var request = createTemporaryObject(requestComponent, testCase, {})
        var first = sent(request)
        var second = sent(request)
        reply(robot, "response_x", first)
        compare(request.replies.length, 0)
        reply(robot, "response_x", second)
        compare(request.replies.length, 1)
    }

    function test_repeatedRepliesUntilFinished() {
        var request = createTemporaryObject(requestComponent, testCase, { repeated: true })
        var id = sent(request)
        reply(robot, "response_x", id)
        reply(robot, "response_x", id)
        compare(request.replies.length, 2)
        request.finish()
        reply(robot, "response_x", id)
        compare(request.replies.length, 2)
    }

    function test_failedSendEndsTheWait_data() {
        return [
            { tag: "receiver offline", ecode: 703, failures: [703] },
            { tag: "code 0 is no failure", ecode: 0, failures: [] }
        ]
    }

    function test_failedSendEndsTheWait(data) {
        var request = createTemporaryObject(requestComponent, testCase, { timeout: 50 })
        var id = sent(request)
        agoraSigEngine.messageSendError(id, data.ecode)
        compare(request.failures, data.failures)
        compare(request.waiting, data.failures.length === 0)
        if (data.failures.length > 0) {
            // No time-out follows the failure.
            var later = createTemporaryObject(requestComponent, testCase, { timeout: 100 })
            sent(later)
            tryCompare(later, "timeouts", 1)
            compare(request.timeouts, 0)
        }
    }

    // A page that went away with its request open: what comes for it later
    // reaches nothing (a handler of a destroyed page would be a script error,
    // which fails the test).
    function test_destroyedRequestHearsNothing() {
        var request = requestComponent.createObject(testCase, {})
        var id = sent(request)
        request.destroy()
        wait(0)
        reply(robot, "response_x", id)
        agoraSigEngine.messageSendError(id, 703)
    }

    function test_routesGetTheirTitlesParsedOnce() {
        var peers = createTemporaryObject(routeComponent, testCase, { titles: ["response_a", "response_b"] })
        var both = createTemporaryObject(routeComponent, testCase, { titles: ["response_a"], broadcasts: true })
        reply(robot, "response_a", "1")
        reply(robot, "response_c", "2")
        agoraSigEngine.messageInstantReceive(robot, 0, "not a command")
        agoraSigEngine.messageChannelReceive("Co", other, 0,
                                             JSON.stringify({ title: "response_a", content: {} }))
        reply(other, "response_b", "3")
        compare(peers.heard, ["response_a/" + robot, "response_b/" + other])
        compare(both.heard, ["response_a/" + robot, "response_a/" + other + "/channel"])
        peers.destroy()
        wait(0)
        reply(robot, "response_a", "4")
        compare(both.heard.length, 3)
    }
}
