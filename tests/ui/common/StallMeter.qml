import QtQuick 2.12

// How long the GUI thread was kept from its events: the longest gap between
// two ticks of a 1-ms timer. begin(), do the work, wait for a few more ticks,
// then read longest. The clock:
//   "own"   the wall clock less the window threads' wait for a CPU: the GUI
//           thread's own work and its waits on disk, network or locks, but
//           not the load of other processes (for tests on a loaded machine);
//   "cpu"   the CPU time of the window's threads (GUI and render), for work
//           that computes;
//   "wall"  what the operator sees, on a quiet machine (benchmarks).
Timer {
    id: meter

    property string clock: "own"
    // The longest stall a test takes for work done off the GUI thread. The
    // faults hold the window for seconds (a digest of a file of hundreds of
    // MB, a picture decoded whole); bounded work stalled it up to 200 ms on a
    // machine at nine times its cores in load. The 100 ms goal is the
    // benchmark's.
    readonly property double boundMs: 500
    // When set, a function: only gaps while it holds (at both their ticks)
    // count, e.g. while a request waits for its answer.
    property var during: null
    property double lastTick: 0
    property double longest: 0
    property int ticks: 0
    property bool _held: false

    function _now() {
        if (clock === "cpu")
            return cpuClock.windowThreadsMs()
        return clock === "wall" ? Date.now() : Date.now() - cpuClock.windowThreadsRunQueueMs()
    }

    function _holds() {
        return !during || during()
    }

    // How long work() took on this meter's clock.
    function timed(work) {
        var start = _now()
        work()
        return _now() - start
    }

    function begin() {
        longest = 0
        ticks = 0
        lastTick = _now()
        _held = _holds()
        start()
    }

    interval: 1
    repeat: true
    onTriggered: {
        var now = _now()
        var holds = _holds()
        if (_held && holds)
            longest = Math.max(longest, now - lastTick)
        _held = holds
        lastTick = now
        ++ticks
    }
}
