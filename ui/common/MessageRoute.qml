import QtQuick 2.12

// A subscription to robot messages by title, for as long as it exists.
// received(message) gets {sender, title, id, content, broadcast}.
QtObject {
    id: route

    // Set once, at creation.
    property var titles: []
    property bool peers: true
    property bool broadcasts: false
    property var router: typeof messageRouter !== "undefined" ? messageRouter : null

    signal received(var message)

    Component.onCompleted: router.addRoute(route)
    Component.onDestruction: router.removeRoute(route)
}
