// The edit dialog's worker: every add and remove request comes back as it
// went, so the dialog changes its rows only on the GUI thread.
WorkerScript.onMessage = function (message) {
    var reply = { reply: message.action }
    if (message.model !== undefined)
        reply.model = message.model
    if (message.id !== undefined)
        reply.id = message.id
    WorkerScript.sendMessage(reply)
}
