import QtQuick 2.12
import "Protocol.js" as Protocol

// Robot messages in, one place: every peer message and channel broadcast is
// parsed once and handed, as {sender, title, id, content, broadcast}, to the
// routes that asked for its title and to the pending request that owns its
// id. Failed sends go to the pending request of that id.
QtObject {
    id: router

    // title -> [MessageRoute]
    property var _routes: ({})
    // message id -> PendingRequest
    property var _pending: ({})

    function _has(map, key) {
        return Object.prototype.hasOwnProperty.call(map, key)
    }

    function addRoute(route) {
        route.titles.forEach(function (title) {
            if (!_has(_routes, title))
                _routes[title] = []
            _routes[title].push(route)
        })
    }

    function removeRoute(route) {
        route.titles.forEach(function (title) {
            var list = _has(_routes, title) ? _routes[title] : []
            var index = list.indexOf(route)
            if (index >= 0)
                list.splice(index, 1)
        })
    }

    function expect(id, request) {
        _pending[id] = request
    }

    function forget(id, request) {
        if (_has(_pending, id) && _pending[id] === request)
            delete _pending[id]
    }

    // sender: the account that the signaling layer authenticated.
    function deliver(sender, text, broadcast) {
        var message = Protocol.routedMessage(sender, text, broadcast)
        if (!message)
            return
        if (!broadcast && message.id !== "" && _has(_pending, message.id))
            _pending[message.id]._offer(message)
        if (!_has(_routes, message.title))
            return
        // A handler may add or remove routes.
        _routes[message.title].slice().forEach(function (route) {
            if (broadcast ? route.broadcasts : route.peers)
                route.received(message)
        })
    }

    function sendFailed(id, ecode) {
        if (_has(_pending, id))
            _pending[id]._sendFailed(ecode)
    }

    property Connections _signaling: Connections {
        target: agoraSigEngine
        function onMessageInstantReceive(account, uid, msg) { router.deliver(account, msg, false) }
        function onMessageChannelReceive(channelID, account, uid, msg) { router.deliver(account, msg, true) }
        function onMessageSendError(messageID, ecode) { router.sendFailed(messageID, ecode) }
    }
}
