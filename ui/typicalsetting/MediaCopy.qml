import QtQuick 2.12
import "../common"

// Copies an editor's media into its folder through the file-copy service and
// then calls back; the progress shows only when the copy takes a while. The
// service copies one batch at a time: a busy service counts as a failure.
Item {
    id: root

    // Held back so that short copies show no progress at all; tests shorten it.
    property int progressDelay: 1500
    property string _task: ""
    property var _done: null
    property var _failed: null
    // The service ends every batch with errCode 0; a file that failed is told by sigError.
    property bool _copyFailed: false

    // sources: local paths; done() after a copy without errors, failed() otherwise.
    function start(sources, dir, done, failed) {
        if (sources.length === 0) {
            done()
            return
        }
        _task = movraApp.createUuid()
        _copyFailed = false
        _done = done
        _failed = failed
        if (!fileCopierAdm.copyFiles(_task, sources, dir)) {
            _finish(false)
            return
        }
        progressTimer.start()
    }

    function _finish(ok) {
        var next = ok ? _done : _failed
        _task = ""
        _done = null
        _failed = null
        progressTimer.stop()
        progressDialog.visible = false
        next()
    }

    Connections {
        target: fileCopierAdm
        function onSigProgress(taskId, progress) {
            if (taskId === root._task)
                progressDialog.progress = progress
        }
        function onSigError(taskId, errCode) {
            if (taskId === root._task)
                root._copyFailed = true
        }
        function onSigFinished(taskId, errCode) {
            if (taskId === root._task)
                root._finish(errCode === 0 && !root._copyFailed)
        }
    }

    Timer {
        id: progressTimer
        interval: root.progressDelay
        onTriggered: progressDialog.visible = true
    }

    ProgressDialog {
        id: progressDialog
        objectName: "mediaCopyProgress"
        taskDesc: qsTr("Saving...") + movraTranslator.emptyString
    }
}
