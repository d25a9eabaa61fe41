// What every receiver of robot messages shares, on plain values: a received
// text parsed once into a routed message, the check of ids that robots ask
// us to echo, of the file names and addresses they give, and the signaling
// service's codes by name.
.pragma library

// Codes of the signaling service (send failures, logouts, errors).
var signaling = {
    ok: 0,
    userLogout: 101,
    networkProblem: 102,
    loggedInElsewhere: 103,
    serverUnreachable: 201,
    receiverOffline: 703,
    pleaseLogin: 1003
}

function _isObject(value) {
    return value !== null && typeof value === "object" && !Array.isArray(value)
}

// A received text as a command {title, content}; null when it is not one.
function parseCommand(text) {
    var command
    try {
        command = JSON.parse(text)
    } catch (e) {
        return null
    }
    if (!_isObject(command) || typeof command.title !== "string" || !_isObject(command.content))
        return null
    return command
}

// A received text as the message that the router hands on:
// {sender, title, id, content, broadcast}, null when it is no command.
// sender is the account that the signaling layer authenticated; id is the
// content's id when that is a text, else "".
function routedMessage(sender, text, broadcast) {
    var command = parseCommand(text)
    if (!command)
        return null
    var id = command.content.id
    return { sender: String(sender), title: command.title, id: typeof id === "string" ? id : "",
             content: command.content, broadcast: broadcast === true }
}

// Whether a reply answers a request: it comes from the addressed robot, as
// the signaling layer authenticated it, and carries the request's id and,
// when titles are given, one of them.
function answers(message, id, robot, titles) {
    if (!message || id === "" || robot === "" || message.id !== id || message.broadcast
            || message.sender !== robot)
        return false
    return !titles || titles.length === 0 || titles.indexOf(message.title) >= 0
}

// Ids that a robot chose and asks us to send back go into a command only in
// the shape ids have: ours are 32 hexadecimal digits; a robot's may be any
// short run of letters, digits, hyphens and underscores.
function isEchoableId(id) {
    return typeof id === "string" && /^[A-Za-z0-9_-]{1,64}$/.test(id)
}

// A file name from a robot: one plain path component, so that joined to a
// folder or made a cloud key it names a file inside it.
function plainFileName(name) {
    return typeof name === "string" && name !== "." && name !== ".." && name.length > 0
            && !/[\/\\\u0000]/.test(name)
}

// Robots hand out web addresses only; anything else would read local files.
function fetchableUrl(url) {
    return typeof url === "string" && /^https?:\/\/[^\s]+$/i.test(url)
}
