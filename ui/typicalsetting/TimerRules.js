// When a timer may run: no two timers overlap or enclose one another (they may
// touch), and a timer of fixed length ends a fixed time after its start.
// Times are seconds of the day. A fixed-length timer started shortly before
// midnight ends past it (its end is kept as start + length, as stored and sent);
// for the overlap it counts as running on into the next morning, so nothing
// may start in that tail either.
.pragma library

var day = 86400

// kinds: the enumerations (movraConstant). 0 for a timer whose end is chosen.
function fixedLength(kinds, type) {
    if (type === kinds.timer_dance || type === kinds.timer_power_on)
        return 300
    if (type === kinds.timer_charge)
        return 1200
    return 0
}

// The spans of the day a timer covers: two when it runs past midnight.
function _spans(start, end) {
    if (end <= day)
        return [[start, end]]
    return [[start, day], [0, end - day]]
}

function _othersSpans(others) {
    var spans = []
    others.forEach(function (timer) { spans = spans.concat(_spans(timer.startTime, timer.endTime)) })
    return spans
}

function _intersects(start, end, spans) {
    var own = _spans(start, end)
    return own.some(function (a) {
        return spans.some(function (b) { return a[0] < b[1] && b[0] < a[1] })
    })
}

// others: the other timers ({startTime, endTime}); the timer being edited is not among them.
// A start time t; end: the chosen end, or a negative number while none is chosen.
function startIllegal(kinds, type, t, end, others) {
    var spans = _othersSpans(others)
    var length = fixedLength(kinds, type)
    if (length > 0)
        return _intersects(t, t + length, spans)
    if (end >= 0)
        return end <= t || _intersects(t, end, spans)
    return spans.some(function (b) { return b[0] <= t && t < b[1] })
}

// An end time u of a timer whose end is chosen; start: negative while none is chosen.
function endIllegal(u, start, others) {
    var spans = _othersSpans(others)
    if (start >= 0)
        return u <= start || _intersects(start, u, spans)
    return spans.some(function (b) { return b[0] < u && u <= b[1] })
}

// The end that a start gives a fixed-length timer; -1 for the others.
function fixedEnd(kinds, type, start) {
    var length = fixedLength(kinds, type)
    return length > 0 ? start + length : -1
}

