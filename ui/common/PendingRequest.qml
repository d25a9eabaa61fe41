import QtQuick 2.12
import "Protocol.js" as Protocol

// One request that waits for a robot's reply: its id, the robot, a time-out
// and what happens on the reply, on the time-out and on a failed send.
// Replies count only with the request's id, from the robot as the signaling
// layer authenticated it and, when titles are given, with one of them. A
// reply after the time-out is dropped here unless lateReplies says the page
// still acts on it.
QtObject {
    id: request

    // ms; 0 waits without end.
    property int timeout: 0
    property var titles: []
    property bool lateReplies: false
    // Several replies to one request (progress): the page calls finish().
    property bool repeated: false
    property var router: typeof messageRouter !== "undefined" ? messageRouter : null

    readonly property string messageId: _id
    readonly property string robot: _robot
    readonly property bool waiting: _waiting

    property string _id
    property string _robot
    property bool _waiting: false

    signal replied(var message, bool late)
    signal timedOut()
    signal sendFailed(int ecode)

    // build(robot) sends the request and returns its message id (a command
    // builder). A request still open is given up first.
    function send(robot, build) {
        finish()
        var id = build(robot)
        if (typeof id !== "string" || id === "")
            return ""
        _id = id
        _robot = robot
        _waiting = true
        router.expect(id, request)
        if (timeout > 0) {
            _timer.interval = timeout
            _timer.restart()
        }
        return id
    }

    // Stops waiting; later replies are dropped.
    function finish() {
        _timer.stop()
        _waiting = false
        if (_id !== "")
            router.forget(_id, request)
        _id = ""
        _robot = ""
    }

    function _offer(message) {
        if (!Protocol.answers(message, _id, _robot, titles))
            return
        var late = !_waiting
        if (!repeated)
            finish()
        replied(message, late)
    }

    function _sendFailed(ecode) {
        if (!_waiting || ecode === Protocol.signaling.ok)
            return
        _timer.stop()
        _closeAfter(function () { request.sendFailed(ecode) })
    }

    // Stops waiting, tells the page (which still sees the request's id and
    // robot, and may send anew) and forgets the request unless it was sent anew.
    function _closeAfter(notify) {
        var id = _id
        _waiting = false
        notify()
        if (_id === id && !_waiting)
            finish()
    }

    property Timer _timer: Timer {
        onTriggered: {
            if (request.lateReplies) {
                request._waiting = false
                request.timedOut()
            } else {
                request._closeAfter(function () { request.timedOut() })
            }
        }
    }

    Component.onDestruction: finish()
}
