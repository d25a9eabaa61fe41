import QtQuick 2.12
import AVideoWidget 1.0
import "../common"
import "../common/movra.js" as Movra
import "../remotectrl"
import "../remotectrl/RemoteCtrl.js" as RemoteCtrl
import "CS.js" as CS

// The window of a customer-service call: the robot's camera, the operator's
// own as a small picture, voice only on demand, the robot's head and chassis,
// its volume and speed. Hang-up tells the robot; the robot's media user
// leaving, the connection lost or a status ending the robot's service hang up.
Rectangle {
    id: root
    objectName: "csVideo"

    property bool voiceCSMode: false
    property string robotSn
    // The robot's media user, as its first frame named it.
    property int robotUid: 0
    property bool bShowMaximized: false
    property int elapsed: 0
    // The robot's picture is the large one.
    property bool remoteLarge: true
    property alias remote: remoteVideo
    property alias local: localVideo
    readonly property alias robotExerciseMsgID: motionPad.robotExerciseMsgID

    readonly property bool _call: csRequestVideo.csType === "call"

    width: bShowMaximized ? parent.width : 960
    height: bShowMaximized ? parent.height : 540
    x: (parent.width - width) / 2
    y: (parent.height - height) / 2
    color: "#000000"

    function toggleVoiceMode() {
        voiceCSMode = !voiceCSMode
        agoraRtcEngine.enableVideo(!voiceCSMode)
    }

    function toggleFullScreen() {
        bShowMaximized = !bShowMaximized
        if (bShowMaximized)
            mainWindow.showMaximized()
        else
            mainWindow.showNormal()
    }

    function onHangupCSVideo() {
        if (!visible)
            return
        var tell = robotRoster.isReachable(robotSn)
        agoraRtcEngine.leaveChannel()
        if (_call) {
            if (tell)
                Movra.jsonRequestControlVideo(csRequestVideo.callerAccount, csRequestVideo.callerTimestamp, "stop",
                                              csRequestVideo.callerId)
        } else if (tell) {
            Movra.jsonRequestVideo(mainWindow.movraSn, "stop", csRequestVideo.channelName)
        }
        elapsed = 0
        clock.stop()
        visible = false
        voiceCSMode = false
        remoteLarge = true
        bShowMaximized = false
        quitBox.visible = false
        statusBox.visible = false
    }

    function _onShown() {
        elapsed = 0
        clock.restart()
        motionPad.reset()
        robotSn = _call ? csRequestVideo.callerAccount : mainWindow.movraSn
        volumeItem.setValue(mainWindow.movraVolume)
        motionPad.forceActiveFocus()
    }

    function _onStatus(status) {
        var notice = CS.statusNotice(status, false)
        if (!notice)
            return
        statusBox.msgTitle = notice.title
        statusBox.msgContent = notice.text
        statusBox.visible = true
    }

    onVisibleChanged: {
        if (visible)
            _onShown()
        else
            motionPad.stopRepeat()
    }

    Timer {
        id: clock
        interval: 1000
        repeat: true
        onTriggered: root.elapsed += 1
    }

    Connections {
        target: mainWindow
        enabled: root.visible
        function onRobotStatus(sn, status) {
            if (sn === mainWindow.movraSn)
                root._onStatus(status)
        }
    }

    Connections {
        target: agoraRtcEngine
        enabled: root.visible
        function onUserOffline(uid, reason) {
            if (uid !== 0 && uid === root.robotUid)
                root.onHangupCSVideo()
        }
        // The media server dropped the session: the call ends at once, and the
        // window says why.
        function onConnectionLost() {
            mainWindow._showMessage(movraMsgBox, qsTr("Video Custom Service") + movraTranslator.emptyString,
                                    qsTr("The network is broken .Please connect to network first")
                                    + movraTranslator.emptyString)
            root.onHangupCSVideo()
        }
        function onNetworkQuality(uid, txQuality, rxQuality) {
            signalBars.bars = RemoteCtrl.signalBars(txQuality, rxQuality)
        }
    }

    // Nothing behind the window takes a click or a hover.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    // The large picture fills the window; the small one sits near the top
    // right corner, in front. A click on the small one exchanges them.
    AVideoWidget {
        id: remoteVideo
        objectName: "csRemoteVideo"
        localVideo: false
        visible: !root.voiceCSMode
        x: root.remoteLarge ? 0 : root.width - 212
        y: root.remoteLarge ? 0 : 42
        z: root.remoteLarge ? 0 : 2
        width: root.remoteLarge ? root.width : 200
        height: root.remoteLarge ? root.height : 120
        MouseArea {
            anchors.fill: parent
            enabled: !root.remoteLarge
            onClicked: root.remoteLarge = true
        }
    }

    Rectangle {
        objectName: "csVoiceBackground"
        anchors.fill: parent
        visible: root.voiceCSMode
        color: "#26384b"
        Text {
            anchors.centerIn: parent
            font.pixelSize: 18
            color: "#ffffff"
            text: qsTr("Voice call") + movraTranslator.emptyString
        }
    }

    AVideoWidget {
        id: localVideo
        objectName: "csLocalVideo"
        localVideo: !root.voiceCSMode
        visible: !root.voiceCSMode
        fillColor: "#26384b"
        x: root.remoteLarge ? root.width - 212 : 0
        y: root.remoteLarge ? 42 : 0
        z: root.remoteLarge ? 2 : 0
        width: root.remoteLarge ? 200 : root.width
        height: root.remoteLarge ? 120 : root.height
        MouseArea {
            anchors.fill: parent
            enabled: root.remoteLarge
            onClicked: root.remoteLarge = false
        }
    }

    Rectangle {
        id: titleBar
        z: 3
        width: parent.width
        height: 36
        color: "#99152231"
        Text {
            objectName: "csTitle"
            anchors.verticalCenter: parent.verticalCenter
            x: 12
            width: parent.width - 60
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: 16
            color: "#ffffff"
            text: qsTr("Communication with robot %1").arg(root.robotSn) + movraTranslator.emptyString
        }
        IconButton {
            objectName: "csCloseButton"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 6
            source: "../images/icon_close_light.png"
            onClicked: quitBox.visible = true
        }
    }

    MotionPad {
        id: motionPad
        z: 3
        robot: root.robotSn
        repeatInterval: 700
        anchors.left: parent.left
        anchors.bottom: bottomBar.top
        anchors.margins: 8
    }

    Rectangle {
        id: bottomBar
        z: 3
        anchors.bottom: parent.bottom
        width: parent.width
        height: 48
        color: "#99152231"

        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: 12
            spacing: 14

            SignalBars { id: signalBars; anchors.verticalCenter: parent.verticalCenter }
            SpeedItem {
                anchors.verticalCenter: parent.verticalCenter
                // Shown once stored; a refused store keeps the earlier speed.
                onOnSpeedLevelClicked: {
                    if (Movra.store(function () { RemoteCtrl.storeSpeed(mainWindow.localStorage, mainWindow.movraSn, level) }))
                        mainWindow.movraSpeed = level
                }
            }
            VoiceItem {
                id: volumeItem
                anchors.verticalCenter: parent.verticalCenter
                onOnVolumeChanged: {
                    mainWindow.movraVolume = volume
                    Movra.jsonRequestChangeVolume(root.robotSn, volume)
                }
            }
            BoxButton {
                objectName: "csVoiceButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 150
                primary: false
                text: (root.voiceCSMode ? qsTr("Change to video") : qsTr("Change to audio")) + movraTranslator.emptyString
                onClicked: root.toggleVoiceMode()
            }
            BoxButton {
                objectName: "csFullScreenButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 150
                primary: false
                text: (root.bShowMaximized ? qsTr("Exit fullscreen") : qsTr("Fullscreen")) + movraTranslator.emptyString
                onClicked: root.toggleFullScreen()
            }
        }

        Row {
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 12
            spacing: 14
            Text {
                objectName: "csClock"
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 14
                color: "#ffffff"
                text: RemoteCtrl.clockText(root.elapsed)
            }
            BoxButton {
                objectName: "csHangupButton"
                anchors.verticalCenter: parent.verticalCenter
                color: "#eb5757"
                text: qsTr("Hang up") + movraTranslator.emptyString
                onClicked: quitBox.visible = true
            }
        }
    }

    WarnBox {
        id: quitBox
        objectName: "csQuitBox"
        warnTitle: qsTr("Quit") + movraTranslator.emptyString
        warnContent: qsTr("Are you sure to quit?") + movraTranslator.emptyString
        onOk: root.onHangupCSVideo()
    }

    MsgBox {
        id: statusBox
        objectName: "csStatusBox"
        onOk: root.onHangupCSVideo()
    }
}
