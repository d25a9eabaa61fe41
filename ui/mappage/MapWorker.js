// Hands a move of a roadmap point or a media item back to the window that
// asked, which changes its lists on the GUI thread when the answer arrives.
WorkerScript.onMessage = function (message) {
    var answer = { reply: message.action }
    if (message.idx !== undefined)
        answer.idx = message.idx
    if (message.markName !== undefined)
        answer.markName = message.markName
    WorkerScript.sendMessage(answer)
}
