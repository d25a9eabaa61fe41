// Hands the incoming-call panel's answer back after the click was handled, so
// that the rows go outside the delegate that was clicked.
WorkerScript.onMessage = function (message) {
    WorkerScript.sendMessage({ reply: message.action, account: message.account })
}
