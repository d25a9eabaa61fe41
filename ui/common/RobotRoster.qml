import QtQuick 2.12
import "movra.js" as Movra
import "Protocol.js" as Protocol
import "RobotStatus.js" as RobotStatus

// The robots bound from this computer: their rows, who of them is present in
// the company channel, their status as their messages and presence tell it,
// their call requests, and the answer to a robot that asks for its
// controller. Rows are found through a map from serial to row that follows
// the model, so a login with thousands of robots stays linear.
QtObject {
    id: roster

    // Rows {sn, name, status, agoraRtcUUid, sortIndicator}.
    property ListModel robots: ListModel {}
    // Rows {timestamp, account, room, id}, at most one per robot.
    property ListModel calls: ListModel {}
    property string userName
    // Status replies not newer than this are ignored, unless they answer a request.
    property double loginTime: 0
    // Bound robots taken from the member list in one event-loop turn.
    property int memberSlice: 100

    // A status found for a robot; the window announces it to every page.
    signal statusFound(string sn, string status)

    property var _rows: ({})
    property bool _rowsValid: false
    // Accounts present in the company channel.
    property var _present: ({})
    // Status requests of this session: message id -> robot.
    property var _statusRequests: ({})
    // Bound robots of the member list still to be worked through.
    property var _memberPass: []

    function _has(map, key) {
        return Object.prototype.hasOwnProperty.call(map, key)
    }

    // The row of a robot, -1 when it is not bound here.
    function indexOf(sn) {
        if (!_rowsValid) {
            var rows = {}
            for (var i = 0; i < robots.count; ++i)
                rows[robots.get(i).sn] = i
            _rows = rows
            _rowsValid = true
        }
        return _has(_rows, sn) ? _rows[sn] : -1
    }

    // The robot's status word; undefined for a robot that is not bound here.
    function statusOf(sn) {
        var index = indexOf(sn)
        return index >= 0 ? robots.get(index).status : undefined
    }

    // Presence shows the robot in the channel, and it did not just power off.
    function isReachable(sn) {
        return _has(_present, sn)
    }

    // The robot powered off or went to charge: nothing more goes to it until it is back.
    function markGone(sn) {
        delete _present[sn]
    }

    // Sends request_robot_status and remembers that the robot was asked, so
    // that its reply counts whatever its clock says. Returns the message id.
    function requestStatus(sn) {
        var id = Movra.jsonRequestRobotStatus(sn)
        _statusRequests[id] = sn
        return id
    }

    // A status reaches the lists: the call request and the row with its sort key.
    function apply(sn, status) {
        if (!RobotStatus.keepsCallRequest(status))
            _removeCall(sn)
        var index = indexOf(sn)
        if (index < 0)
            return
        // One change of both roles: the list sorts once.
        var row = robots.get(index)
        var changes = {}
        if (row.status !== status)
            changes.status = status
        var key = RobotStatus.sortKey(status)
        if (key >= 0 && row.sortIndicator !== key)
            changes.sortIndicator = key
        if (Object.keys(changes).length > 0)
            robots.set(index, changes)
    }

    // The session ended or never started: nobody is present, every robot offline.
    function allOffline() {
        _present = {}
        for (var i = 0; i < robots.count; ++i)
            statusFound(robots.get(i).sn, "offline")
    }

    // Unchanged values stay untouched: every change sorts the robot list again.
    function _set(index, role, value) {
        if (index >= 0 && value !== undefined && robots.get(index)[role] !== value)
            robots.setProperty(index, role, value)
    }

    function _setUid(index, uid) {
        _set(index, "agoraRtcUUid", uid)
    }

    function _callIndex(account) {
        for (var i = 0; i < calls.count; ++i) {
            if (calls.get(i).account === account)
                return i
        }
        return -1
    }

    function _removeCall(account) {
        var index = _callIndex(account)
        if (index >= 0)
            calls.remove(index)
    }

    // The member list is worked through memberSlice bound robots per
    // event-loop turn: thousands at once would stall the window. Presence is
    // read at each robot's turn, so one that left meanwhile is not asked.
    function _onMemberList(accounts, uids) {
        var present = {}
        for (var m = 0; m < accounts.length; ++m)
            present[accounts[m]] = uids[m]
        _present = present
        var pending = []
        for (var i = 0; i < robots.count; ++i)
            pending.push(robots.get(i).sn)
        _memberPass = pending
        _nextMemberSlice()
    }

    function _nextMemberSlice() {
        var slice = _memberPass.splice(0, memberSlice)
        for (var i = 0; i < slice.length; ++i) {
            var sn = slice[i]
            statusFound(sn, "offline")
            var index = indexOf(sn)
            if (index >= 0 && _has(_present, sn)) {
                _setUid(index, RobotStatus.mediaUid(_present[sn]))
                requestStatus(sn)
            }
        }
        if (_memberPass.length > 0)
            Qt.callLater(_nextMemberSlice)
    }

    function _onJoined(account, uid) {
        _present[account] = uid
        var index = indexOf(account)
        if (index < 0)
            return
        _setUid(index, uid)
        requestStatus(account)
    }

    // A robot that left hears nothing more from us.
    function _onLeft(account) {
        delete _present[account]
        var index = indexOf(account)
        if (index < 0)
            return
        _setUid(index, 0)
        statusFound(account, "offline")
    }

    function _onStatusMessage(message) {
        var answersRequest = !message.broadcast && message.id !== "" && _has(_statusRequests, message.id)
                && _statusRequests[message.id] === message.sender
        if (answersRequest)
            delete _statusRequests[message.id]
        // A robot that answers is there again, also after it was marked gone.
        if (!message.broadcast && !_has(_present, message.sender))
            _present[message.sender] = 0
        var index = indexOf(message.sender)
        var change = RobotStatus.statusChange(message.content, {
            userName: userName, loginTime: loginTime, broadcast: message.broadcast,
            answersRequest: answersRequest, currentStatus: index >= 0 ? robots.get(index).status : undefined
        })
        if (!change)
            return
        _setUid(index, change.uid)
        _set(index, "name", change.name)
        statusFound(message.sender, change.status)
    }

    function _onCallRequest(message) {
        var change = RobotStatus.callRequestChange(message.content, message.sender, statusOf(message.sender),
                                                   _callIndex(message.sender) >= 0)
        if (!change)
            return
        if (change.remove)
            _removeCall(message.sender)
        else
            calls.append(change.entry)
    }

    // Only a robot bound here to this company hears that its controller is
    // there, and only an id in the shape of an id is sent back.
    function _onControllerQuestion(message) {
        var status = statusOf(message.sender)
        if (status === undefined || status === "not_bound" || !Protocol.isEchoableId(message.id))
            return
        Movra.jsonResponseControlerStatus(message.sender, message.id)
    }

    function _onMessage(message) {
        switch (message.title) {
        case "response_robot_status":
            _onStatusMessage(message)
            break
        case "request_call_video":
            _onCallRequest(message)
            break
        case "request_controler_status":
            if (!message.broadcast)
                _onControllerQuestion(message)
            break
        case "response_connect_robot":
            if (!message.broadcast)
                _setUid(indexOf(message.sender), RobotStatus.mediaUid(message.content.agora_video_uuid))
            break
        }
    }

    property MessageRoute _route: MessageRoute {
        titles: ["response_robot_status", "request_call_video", "request_controler_status",
                 "response_connect_robot"]
        broadcasts: true
        onReceived: roster._onMessage(message)
    }

    // The map follows the model: rows appended at the end extend it, any
    // other change has it rebuilt at the next look-up.
    property Connections _rowChanges: Connections {
        target: roster.robots
        function onRowsInserted(parent, first, last) {
            if (!roster._rowsValid || last !== roster.robots.count - 1) {
                roster._rowsValid = false
                return
            }
            for (var i = first; i <= last; ++i)
                roster._rows[roster.robots.get(i).sn] = i
        }
        function onRowsRemoved() { roster._rowsValid = false }
        function onRowsMoved() { roster._rowsValid = false }
        function onModelReset() { roster._rowsValid = false }
    }

    property Connections _signaling: Connections {
        target: agoraSigEngine
        function onChannelUserList(accounts, uids) { roster._onMemberList(accounts, uids) }
        function onChannelUserJoined(account, uid) { roster._onJoined(account, uid) }
        function onChannelUserLeaved(account, uid) { roster._onLeft(account) }
        function onMessageSendError(messageID, ecode) { delete roster._statusRequests[messageID] }
    }
}
