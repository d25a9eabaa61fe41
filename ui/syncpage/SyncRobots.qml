import QtQuick 2.12
import "../common"
import "../common/movra.js" as Movra
import "SyncPage.js" as Sync

// The sync's hold on robots: its connection and disconnection requests, the
// robots it connected and those the operator held, and what a connection
// reply, a robot going offline or the page closing does to the robot's items.
QtObject {
    id: robots

    property var work

    // The sync's connection and disconnection requests (sn ->
    // PendingRequest); robots the sync connected; robots the operator held
    // before their items were queued.
    property var _asks: ({})
    property var _byes: ({})
    property var _connected: ({})
    property var _held: ({})

    // A connection request of the sync: the robot's answer, its time-out, or
    // a send that failed (a robot that went offline) ends it, so the next
    // item of the robot asks anew. Answers are taken in turn with the other
    // robot replies.
    property Component connectionAsk: Component {
        PendingRequest {
            property string sn
            titles: ["response_connect_robot"]
            onReplied: robots.work._post(function () { robots._onConnectReply(message) })
            onTimedOut: robots._connectionTimedOut(sn)
            onSendFailed: robots._connectionUnsent(sn)
        }
    }

    // A disconnection request of the sync. Every disconnection reply of the
    // robot is taken by the route below; without one in time, or when it
    // could not be sent, the robot is taken as disconnected all the same.
    property Component disconnection: Component {
        PendingRequest {
            property string sn
            titles: ["response_disconnect_robot"]
            onTimedOut: robots._disconnected(sn)
            onSendFailed: robots._disconnected(sn)
        }
    }

    // The picker tells how it saw each chosen robot.
    function noteRobot(sn, status) {
        if (status === "locked_by_you" && !_connected[sn] && !_asking(sn))
            _held[sn] = true
    }

    function _asking(sn) {
        return _asks[sn] !== undefined && _asks[sn].waiting
    }

    // One connection request per robot at a time; its time-out runs from when it went.
    function askConnection(sn) {
        var ask = _asks[sn] || (_asks[sn] = connectionAsk.createObject(robots, { sn: sn }))
        if (ask.waiting)
            return
        ask.timeout = work.page.connectWait
        ask.send(sn, Movra.jsonRequestConnectRobot)
    }

    function _connectionTimedOut(sn) {
        var items = work._snapshot().filter(function (item) { return item.rbtSN === sn })
        if (items.length === 0 || !items.every(function (item) {
            return item.status === Sync.status.syncWait || item.status === Sync.status.syncFailed
        }))
            return
        toastBox.show(movraConstant.type_error, work._tr(qsTr("%1\nFailed to connect the robot")).arg(sn))
        items.forEach(function (item) {
            if (item.status === Sync.status.syncWait)
                work._end(item.key)
        })
        work.syncNextItem(sn)
    }

    // The robot could not be asked: the items that wait for its connection fail.
    function _connectionUnsent(sn) {
        work._keysOf(sn).forEach(function (key) {
            var item = work._item(key)
            if (item.status === Sync.status.syncWait && item.rbtStatus !== "success")
                work._end(key)
        })
        work.syncNextItem(sn)
    }

    function _onConnectReply(message) {
        var sn = message.sender
        var result = String(message.content.result)
        if (result === "success" && !_held[sn])
            _connected[sn] = true
        var keys = work._keysOf(sn)
        keys.forEach(function (key) {
            work._set(key, "rbtStatus", result)
            work._stop(key, "connect")
        })
        // A robot that answers after its items came to rest (the page was
        // closed meanwhile) is let go at once.
        if (result === "success" && Sync.robotAtRest(work._snapshot(), sn)) {
            _release(sn)
            return
        }
        if (!work.page.visible)
            return
        if (result === "success") {
            work.syncNextItem(sn)
            return
        }
        toastBox.show(movraConstant.type_error, result === "fail_not_in_some_room"
                      ? work._tr(qsTr("%1\nUnmatched company name")).arg(sn)
                      : work._tr(qsTr("%1\nFailed to connect the robot")).arg(sn))
        keys.forEach(function (key) {
            var item = work._item(key)
            if (item && !Sync.isDone(item.status) && !Sync.isFailed(item.status))
                work.fail(key)
        })
    }

    // Whatever the robot answers (also "fail_not_connect"), it is not ours any more.
    function _onDisconnectReply(message) {
        var sn = message.sender
        if (_byes[sn])
            _byes[sn].finish()
        _disconnected(sn)
    }

    function _disconnected(sn) {
        delete _connected[sn]
        work._keysOf(sn).forEach(function (key) { work._set(key, "rbtStatus", "") })
        _failWaiting(sn)
    }

    // The robot's items that wait for it or for its reply fail.
    function _failWaiting(sn) {
        work._keysOf(sn).forEach(function (key) {
            var item = work._item(key)
            if (item && (item.status === Sync.status.syncing || item.status === Sync.status.syncWait))
                work.fail(key)
        })
    }

    // Closing the page: a robot that the sync connected is let go, and its
    // disconnection reply fails its waiting and syncing items. Any other
    // robot (held by the operator, or never connected) sends no such reply,
    // so its items end here; the operator keeps the robot.
    function letGo(sn) {
        if (_connected[sn] && !_held[sn])
            _release(sn)
        else
            _failWaiting(sn)
    }

    // Lets a robot go that the sync connected, never one the operator held.
    function _release(sn) {
        if (!_connected[sn] || _held[sn])
            return
        delete _connected[sn]
        var bye = _byes[sn] || (_byes[sn] = disconnection.createObject(robots, { sn: sn }))
        bye.timeout = work.page.disconnectReplyWait
        bye.send(sn, Movra.jsonRequestDisconnectRobot)
    }

    // A robot that went offline: its items fail, and nothing of it starts
    // (an upload started now would ask the absent robot for its connection).
    function onRobotStatus(sn, status) {
        if (status !== "locked_by_you")
            delete _held[sn]
        if (status !== "offline")
            return
        delete _connected[sn]
        if (_asks[sn])
            _asks[sn].finish()
        var keys = work._keysOf(sn)
        keys.forEach(function (key) { work._set(key, "rbtStatus", "offline") })
        keys.forEach(function (key) {
            var item = work._item(key)
            // A map that reached the robot stays reached during its charge-dock step.
            if (!Sync.isDone(item.status) && !Sync.isFailed(item.status))
                work._end(key)
        })
    }

    property Connections _robots: Connections {
        target: mainWindow
        ignoreUnknownSignals: true
        function onRobotStatus(sn, status) { robots.onRobotStatus(sn, status) }
    }
}
