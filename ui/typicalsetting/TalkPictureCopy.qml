import QtQuick 2.12
import "../common"
import "TalkPage.js" as TalkPage

// Copies an entry's picture into a media folder through the file copier,
// with the "Saving..." progress once the copy takes longer than
// progressDelay. The copy waits in a folder of its own: a picture of the same
// name in the media folder is replaced only by place(), once the row that
// names it is stored (discard() drops the copy instead). copied(target)
// follows success; failed() any other end.
Item {
    id: root

    property int progressDelay: 1500
    // The copy task of the last start; empty when nothing had to be copied.
    property string taskId
    property bool _copying: false
    // The service ends every batch with errCode 0; a file that failed is told by sigError.
    property bool _copyFailed: false

    signal copied(string target)
    signal failed()

    property string _target
    property string _stagingDir
    property string _staged

    // picture: a local path or file URL, or empty for none.
    function start(picture, folder) {
        var plan = TalkPage.pictureCopy(picture, folder)
        discard()
        _target = plan.target
        if (!plan.copy) {
            taskId = ""
            copied(_target)
            return
        }
        taskId = movraApp.createUuid()
        var staging = "picture-" + taskId
        _stagingDir = movraPathAdm.getDirTempData() + "/" + staging
        if (!movraApp.createDir(movraPathAdm.getDirTempData(), staging)
                || !fileCopierAdm.copyFiles(taskId, [plan.source], _stagingDir)) {
            discard()
            failed()
            return
        }
        _copying = true
        _copyFailed = false
        progressTimer.restart()
    }

    // Puts the copy in place of the target; true when there was none to place.
    function place() {
        var placed = _staged === "" || movraApp.replaceFile(_staged, _target)
        discard()
        return placed
    }

    function discard() {
        if (_stagingDir !== "")
            movraApp.removeDir(_stagingDir)
        _stagingDir = ""
        _staged = ""
    }

    Timer {
        id: progressTimer
        interval: root.progressDelay
        onTriggered: progress.visible = true
    }

    ProgressDialog {
        id: progress
        objectName: "pictureCopyProgress"
        visible: false
        taskDesc: qsTr("Saving...") + movraTranslator.emptyString
    }

    Connections {
        target: fileCopierAdm
        function onSigProgress(taskId, value) {
            if (taskId === root.taskId)
                progress.progress = value
        }
        function onSigError(taskId, errCode) {
            if (root._copying && taskId === root.taskId)
                root._copyFailed = true
        }
        function onSigFinished(taskId, errCode) {
            if (!root._copying || taskId !== root.taskId)
                return
            root._copying = false
            progressTimer.stop()
            progress.visible = false
            if (errCode === 0 && !root._copyFailed) {
                root._staged = root._stagingDir + "/" + movraApp.fileName(root._target)
                root.copied(root._target)
            } else {
                root.discard()
                root.failed()
            }
        }
    }
}
