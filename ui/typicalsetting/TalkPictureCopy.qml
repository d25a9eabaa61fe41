import QtQuick 2.12
import "../common"
import "TalkPage.js" as TalkPage

// Copies an entry's picture into a media folder through the file copier,
// with the "Saving..." progress once the copy takes longer than
// progressDelay. A picture of the same name there is replaced only by a whole
// copy. copied(target) follows success; failed() any other end.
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

    // picture: a local path or file URL, or empty for none.
    function start(picture, folder) {
        var plan = TalkPage.pictureCopy(picture, folder)
        _target = plan.target
        if (!plan.copy) {
            taskId = ""
            copied(_target)
            return
        }
        taskId = movraApp.createUuid()
        if (!fileCopierAdm.copyFiles(taskId, [plan.source], folder)) {
            failed()
            return
        }
        _copying = true
        _copyFailed = false
        progressTimer.restart()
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
            if (errCode === 0 && !root._copyFailed)
                root.copied(root._target)
            else
                root.failed()
        }
    }
}
