// Decisions of the navigation bar.
.import "movra.js" as Movra

// What a click on a navigation item leads to: "timer" (ask about the unsaved
// new timer first), "centralControl" (ask about leaving central control
// first) or "switch".
function clickOutcome(item, creatingTimer, centralControlRobots) {
    if (item.timerAction !== "" && creatingTimer)
        return "timer"
    if (item.asksCentralControl && centralControlRobots > 0)
        return "centralControl"
    return "switch"
}

// Releases the robots of central control's video tiles that are not released
// yet: stops their monitor, resets and disconnects them. page: the loaded
// central control page.
function releaseCentralControlTiles(page) {
    var tiles = page.videoNodes || []
    for (var i = 0; i < tiles.length; ++i) {
        var tile = tiles[i]
        if (tile.release)
            continue
        Movra.jsonRequestMonitor(tile.sn, "stop", tile.channel)
        Movra.jsonRequestResetRobot(tile.sn)
        Movra.jsonRequestDisconnectRobot(tile.sn)
        tile.release = true
    }
}
