// The pickers of the item editor post their choice here; it comes straight
// back so that the editor applies it in its own turn.
WorkerScript.onMessage = function (message) {
    WorkerScript.sendMessage({ reply: message.action, model: message.model })
}
