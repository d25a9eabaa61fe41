import QtQuick 2.12

// How long the GUI thread was kept from its events: the longest gap between
// two ticks of a 1-ms timer. begin(), wait for ticking, do the work, wait for
// one more tick, then read longest. Wall time sees waits on disk, network or
// locks; with cpuTime the gaps are measured in CPU time of the window's
// threads, which other processes' load does not stretch (for work that
// computes, not waits).
Timer {
    id: meter

    property bool cpuTime: false
    property double lastTick: 0
    property double longest: 0
    property int ticks: 0

    function _now() {
        return cpuTime ? cpuClock.windowThreadsMs() : Date.now()
    }

    function begin() {
        longest = 0
        ticks = 0
        lastTick = _now()
        start()
    }

    interval: 1
    repeat: true
    onTriggered: {
        var now = _now()
        longest = Math.max(longest, now - lastTick)
        lastTick = now
        ++ticks
    }
}
