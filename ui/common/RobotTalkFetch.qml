import QtQuick 2.12
import "movra.js" as Movra
import "../typicalsetting/TalkPage.js" as TalkPage

// The fetch of a robot's questions and answers as the root window keeps it:
// its state, the connect and get requests, one time-out over the requests
// and the download of the robot's file, the downloads of the pictures, and
// the robot picked to sync them to. The robot tab starts it.
QtObject {
    id: fetch

    property bool progressing: false
    property string connectMsgID
    property string getMsgID
    property string httpRequestID
    property string jsonFileUrl
    property string robotSn
    property int imageDownloadCount: 0
    property string currentTalkRobot
    property var uploadItems: []
    property var uploadFiles: []
    property ListModel robotTalks: ListModel {}
    property int timeout: 10000

    property Timer getTalkTimer: Timer {
        interval: fetch.timeout
        onTriggered: {
            fetch._stopWaiting()
            fetch.progressing = false
            fetch.timedOut()
        }
    }

    signal loadFinished()
    signal imageProgress(string id, int percent)
    signal timedOut()
    // The robot said no: "connect", or the word of its reply to the get request.
    signal refused(string reason)

    readonly property var _refusals: ["fail_inner_error", "empty", "downloading", "uploading"]

    property PendingRequest _connect: PendingRequest {
        titles: ["response_connect_robot"]
        onReplied: fetch._connected(message)
    }

    property PendingRequest _get: PendingRequest {
        titles: ["response_other_apk_command"]
        onReplied: fetch._answered(message)
    }

    function start(sn) {
        _stopWaiting()
        getTalkTimer.restart()
        connectMsgID = _connect.send(sn, Movra.jsonRequestConnectRobot)
        currentTalkRobot = sn
        progressing = true
    }

    // Later replies and the file of a fetch that ended are dropped.
    function _stopWaiting() {
        _connect.finish()
        _get.finish()
        httpRequestID = ""
    }

    function _end(reason) {
        _stopWaiting()
        getTalkTimer.stop()
        loadFinished()
        progressing = false
        if (reason !== "")
            refused(reason)
    }

    function _connected(message) {
        if (message.content.result !== "success") {
            _end("connect")
            return
        }
        robotSn = message.sender
        getMsgID = _get.send(robotSn, function (sn) {
            return Movra.jsonRequestGetEmotions(sn, movraTranslator.language)
        })
        getTalkTimer.restart()
    }

    function _answered(message) {
        var content = message.content
        if (content.business !== "get_all_emotions")
            return
        var url = typeof content.file_url === "string" ? content.file_url : ""
        if (content.result === "success" && url !== "") {
            jsonFileUrl = url
            httpRequestID = TalkPage.downloadFromRobot(url)
            if (httpRequestID !== "")
                getTalkTimer.restart()   // the file has the same time to come
            else
                _end("fail_inner_error")
        } else {
            // A word of no known meaning ends the fetch without a message.
            _end(_refusals.indexOf(content.result) >= 0 ? content.result : "")
        }
        Movra.jsonRequestDisconnectRobot(message.sender)
    }

    function _rowByDownload(requestID) {
        for (var i = 0; i < robotTalks.count; ++i) {
            if (robotTalks.get(i).downloadId === requestID)
                return i
        }
        return -1
    }

    function _pictureEnded() {
        --imageDownloadCount
        if (imageDownloadCount <= 0)
            progressing = false
    }

    function downloadProgressed(requestID, percent) {
        if (requestID === "")
            return
        if (requestID === httpRequestID) {
            if (percent < 100)
                return
            getTalkTimer.stop()
            httpRequestID = ""
            imageDownloadCount = 0
            var file = movraHttpAdm.getTempFilePath(jsonFileUrl)
            imageDownloadCount = TalkPage.parseRobotEmotionJson(yoxEmotion.readRobotEmotionJson(file), robotTalks)
            loadFinished()
            if (imageDownloadCount === 0)
                progressing = false
            movraApp.removeFile(file)
            return
        }
        var row = _rowByDownload(requestID)
        if (row < 0)
            return
        robotTalks.setProperty(row, "downloadPercent", percent)
        if (percent < 100)
            return
        var entry = robotTalks.get(row)
        var downloaded = movraHttpAdm.getTempFilePath(entry.image_url)
        var copy = movraPathAdm.getDirTalkMedia("fromRobot", entry.name) + "/" + entry.image_name
        movraApp.copyFile(downloaded, copy)
        movraApp.removeFile(downloaded)
        robotTalks.setProperty(row, "face_image", copy)
        robotTalks.setProperty(row, "downloadStatus", "success")
        imageProgress(requestID, percent)
        _pictureEnded()
    }

    // Downloads the picture of a fetched entry again (its reload button).
    function reloadPicture(row) {
        var id = TalkPage.downloadFromRobot(robotTalks.get(row).image_url)
        if (id === "")
            return ""
        robotTalks.setProperty(row, "downloadId", id)
        robotTalks.setProperty(row, "downloadPercent", 0)
        robotTalks.setProperty(row, "downloadStatus", "downloading")
        ++imageDownloadCount
        progressing = true
        return id
    }

    // A failed file ends the fetch and lets the robot go, when it is still
    // there to hear it; a failed picture is marked and counts as ended.
    function transferFailed(requestId, robotReachable) {
        if (requestId === "")
            return
        var row = _rowByDownload(requestId)
        if (row >= 0) {
            robotTalks.setProperty(row, "downloadStatus", "failed")
            _pictureEnded()
            return
        }
        if (requestId !== httpRequestID)
            return
        _end("")
        if (robotReachable)
            Movra.jsonRequestDisconnectRobot(robotSn)
    }
}
