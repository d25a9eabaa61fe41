import QtQuick 2.12
import QtQuick.Window 2.12
import "../common"
import "../common/movra.js" as Movra
import "../common/MainNavBar.js" as Nav

// The robots' call requests (csReceivedList), one at a time in a small
// window above every other near the desktop's lower right corner. Accepting
// ends whatever holds the media channel first (a set-up, a call, remote
// control, central control), after asking.
Window {
    id: root
    objectName: "csReceived"

    property int current: 0
    readonly property var call: current < csReceivedList.count ? csReceivedList.get(current) : null

    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    width: 300
    height: 180
    x: Screen.virtualX + Screen.desktopAvailableWidth - 320
    y: Screen.virtualY + Screen.desktopAvailableHeight - 200
    visible: true
    color: "#1f2d3d"

    function _tell(title, text, account) {
        movraMsgBox.msgTitle = title
        movraMsgBox.msgContent = text
        movraMsgBox.userData = { csDismiss: account }
        movraMsgBox.visible = true
        mainWindow.raise()
    }

    function _ask(title, text, account) {
        movraWarnBox.warnTitle = title
        movraWarnBox.warnContent = text
        movraWarnBox.userData = { csAccept: account }
        movraWarnBox.visible = true
        mainWindow.raise()
    }

    // What holds the media channel: "call", "remote", "central" or "" for nothing.
    function _holder() {
        if (csRequestVideo.visible || csVideo.visible)
            return "call"
        if (remoteCtrlLoader.item)
            return "remote"
        if (ctrlCtrlLoader.item && (ctrlCtrlLoader.item.videoNodes || []).some(function (tile) { return !tile.release }))
            return "central"
        return ""
    }

    function accept(account) {
        var title = qsTr("Video Custom Service") + movraTranslator.emptyString
        if (!mainWindow.hasCamera()) {
            _tell(title, qsTr("Oops ,no available camera detected.") + movraTranslator.emptyString, account)
            return
        }
        if (!movraApp.isOnline()) {
            _tell(title, qsTr("The network is broken .Please connect to network first") + movraTranslator.emptyString,
                  account)
            return
        }
        var holder = _holder()
        if (holder === "call") {
            _ask(title, qsTr("You're in the communication.Are you sure to quit？") + movraTranslator.emptyString,
                 account)
        } else if (holder !== "") {
            _ask(title, qsTr("You're controlling the robot. Are you sure to quit？") + movraTranslator.emptyString,
                 account)
        } else {
            _accepted(account)
        }
    }

    function _endHolder() {
        if (csRequestVideo.visible)
            csRequestVideo.onHangupRequestVideo(true)
        if (csVideo.visible)
            csVideo.onHangupCSVideo()
        if (remoteCtrlLoader.item)
            remoteCtrlLoader.item.onHangupCtrl()
        if (ctrlCtrlLoader.item) {
            agoraRtcEngine.leaveChannel()
            Nav.releaseCentralControlTiles(ctrlCtrlLoader.item)
        }
    }

    function _accepted(account) {
        var row = null
        for (var i = 0; i < csReceivedList.count; ++i) {
            if (csReceivedList.get(i).account === account)
                row = csReceivedList.get(i)
        }
        if (!row)
            return
        if (robotRoster.isReachable(mainWindow.movraSn))
            Movra.jsonRequestDisconnectRobot(mainWindow.movraSn)
        mainWindow.movraSn = account
        csRequestVideo.csType = "call"
        csRequestVideo.callerAccount = row.account
        csRequestVideo.callerTimestamp = row.timestamp
        csRequestVideo.callerRoom = row.room
        csRequestVideo.callerId = row.id
        csRequestVideo.visible = true
        worker.sendMessage({ action: "ACTION_CS_ACCEPT", account: account })
    }

    function ignore(account) {
        worker.sendMessage({ action: "ACTION_CS_REFUSE", account: account })
    }

    function _remove(account) {
        for (var i = csReceivedList.count - 1; i >= 0; --i) {
            if (csReceivedList.get(i).account === account)
                csReceivedList.remove(i)
        }
    }

    Connections {
        target: csReceivedList
        function onCountChanged() {
            if (root.current >= csReceivedList.count)
                root.current = Math.max(0, csReceivedList.count - 1)
        }
    }

    WorkerScript {
        id: worker
        source: "CSWorker.js"
        onMessage: root._remove(messageObject.account)
    }

    Connections {
        target: movraMsgBox
        function onOk(userData) {
            if (userData && userData.csDismiss !== undefined)
                root.ignore(userData.csDismiss)
        }
    }
    Connections {
        target: movraWarnBox
        function onOk(userData) {
            if (!userData || userData.csAccept === undefined)
                return
            root._endHolder()
            root._accepted(userData.csAccept)
        }
    }

    Column {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 8

        Row {
            anchors.right: parent.right
            spacing: 6
            Text {
                objectName: "csPrevious"
                font.pixelSize: 16
                color: root.current > 0 ? "#ffffff" : "#55ffffff"
                text: "\u2039"
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6
                    onClicked: root.current = Math.max(0, root.current - 1)
                }
            }
            Text {
                objectName: "csPosition"
                font.pixelSize: 14
                color: "#ffffff"
                text: (root.current + 1) + "/" + csReceivedList.count
            }
            Text {
                objectName: "csNext"
                font.pixelSize: 16
                color: root.current < csReceivedList.count - 1 ? "#ffffff" : "#55ffffff"
                text: "\u203a"
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6
                    onClicked: root.current = Math.min(csReceivedList.count - 1, root.current + 1)
                }
            }
        }

        Text {
            objectName: "csCallRobot"
            width: parent.width
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
            font.pixelSize: 15
            color: "#ffffff"
            text: root.call ? root.call.account : ""
        }

        Text {
            width: parent.width
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: "#c8d0da"
            text: qsTr("Request communication") + movraTranslator.emptyString
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            BoxButton {
                objectName: "csAcceptButton"
                text: qsTr("Accept") + movraTranslator.emptyString
                onClicked: {
                    if (root.call)
                        root.accept(root.call.account)
                }
            }
            BoxButton {
                objectName: "csIgnoreButton"
                primary: false
                text: qsTr("Ignore") + movraTranslator.emptyString
                onClicked: {
                    if (root.call)
                        root.ignore(root.call.account)
                }
            }
        }
    }
}
