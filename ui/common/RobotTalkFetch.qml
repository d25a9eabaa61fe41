import QtQuick 2.12
import "movra.js" as Movra
import "../typicalsetting/TalkPage.js" as TalkPage

// The fetch of a robot's questions and answers as the root window keeps it:
// its state, its time-out, the downloads of the robot's file and pictures,
// and the robot picked to sync them to. The page that fetches drives it.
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
            fetch.progressing = false
            fetch.timedOut()
        }
    }

    signal loadFinished()
    signal imageProgress(string id, int percent)
    signal timedOut()

    function _rowByDownload(requestID) {
        for (var i = 0; i < robotTalks.count; ++i) {
            if (robotTalks.get(i).downloadId === requestID)
                return i
        }
        return -1
    }

    function downloadProgressed(requestID, percent) {
        if (requestID === httpRequestID && httpRequestID !== "") {
            if (percent < 100)
                return
            imageDownloadCount = 0
            var file = movraHttpAdm.getTempFilePath(jsonFileUrl)
            TalkPage.parseRobotEmotionJson(yoxEmotion.readRobotEmotionJson(file), robotTalks)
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
        --imageDownloadCount
        var entry = robotTalks.get(row)
        var downloaded = movraHttpAdm.getTempFilePath(entry.image_url)
        var copy = movraPathAdm.getDirTalkMedia("fromRobot", entry.name) + "/" + entry.image_name
        movraApp.copyFile(downloaded, copy)
        movraApp.removeFile(downloaded)
        robotTalks.setProperty(row, "face_image", copy)
        robotTalks.setProperty(row, "downloadStatus", "success")
        imageProgress(requestID, percent)
        if (imageDownloadCount <= 0)
            progressing = false
    }

    // A failed transfer of the fetch ends it and lets the robot go, when it
    // is still there to hear it.
    function transferFailed(requestId, robotReachable) {
        if (requestId !== httpRequestID && _rowByDownload(requestId) < 0)
            return
        progressing = false
        if (robotReachable)
            Movra.jsonRequestDisconnectRobot(robotSn)
    }
}
