import QtQuick 2.12
import AVideoWidget 1.0
import "../common"
import "../remotectrl/RemoteCtrl.js" as RemoteCtrl

// One tile of central control enlarged. The view only borrows the tile's
// stream: the tile keeps its robot, channel and requests, and gets its video
// back when the view goes. Without a stream yet nothing is set up, so no
// media user 0 is ever bound to a view.
Rectangle {
    id: remoteCtrlFrm
    objectName: "singleCtrlPage"

    // The tile shown (central control's videoNode), given at creation.
    property var tile
    // Seconds since central control started; counts on from the opening.
    property int elapsed: 0

    color: "#1f2d3d"

    function _showStream() {
        if (tile.rtcUserUid !== 0)
            agoraRtcEngine.setupRemoteVideo(tile.rtcUserUid, video)
    }

    function _cover(text) {
        noticeText.text = text
        noticePanel.visible = true
        video.visible = false
        cameraOffButton.visible = false
    }

    function turnOffCamera() {
        tile.hideVideo()
        _cover(qsTr("The CCTV has been turned off") + movraTranslator.emptyString)
    }

    function turnOn() {
        noticePanel.visible = false
        if (tile.rtcUserUid === 0) {
            connectingPanel.visible = true
        } else {
            video.visible = true
            cameraOffButton.visible = true
        }
        tile.startMonitor()
    }

    Connections {
        target: remoteCtrlFrm.tile
        function onSigOnFirstRemoteVideoDecoded(uid) {
            connectingPanel.visible = false
            noticePanel.visible = false
            video.visible = true
            cameraOffButton.visible = true
            remoteCtrlFrm._showStream()
        }
        function onOnRequestMonitorTimeout() {
            connectingPanel.visible = false
            remoteCtrlFrm._cover(qsTr("Unable to turn on the surveillance footage!") + movraTranslator.emptyString)
        }
    }

    Timer {
        interval: 1000
        repeat: true
        running: true
        onTriggered: ++remoteCtrlFrm.elapsed
    }

    Rectangle {
        id: titleBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 42
        color: "#152231"

        Text {
            objectName: "titleText"
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            width: parent.width - 200
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: 18
            color: "#ffffff"
            text: qsTranslate("RemoteCtrlForm", "Remotely controlling the robot ") + movraTranslator.emptyString
                  + remoteCtrlFrm.tile.sn
        }
        Text {
            objectName: "elapsedText"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: closeButton.left
            anchors.rightMargin: 16
            font.pixelSize: 16
            color: "#ffffff"
            text: RemoteCtrl.clockText(remoteCtrlFrm.elapsed)
        }
        IconButton {
            id: closeButton
            objectName: "closeButton"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 8
            source: "../images/icon_close_light.png"
            onClicked: centralCtrl.closeSingle(false)
        }
    }

    Rectangle {
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        color: "#000000"

        AVideoWidget {
            id: video
            objectName: "videoItem"
            anchors.fill: parent
            localVideo: false
        }

        Column {
            id: connectingPanel
            objectName: "connectingPanel"
            anchors.centerIn: parent
            spacing: 12
            visible: false
            CameraAnimation { anchors.horizontalCenter: parent.horizontalCenter }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 16
                color: "#ffffff"
                text: qsTr("Turning on the CCTV ") + movraTranslator.emptyString
            }
        }

        Column {
            id: noticePanel
            objectName: "noticePanel"
            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 16
            visible: false
            Text {
                id: noticeText
                objectName: "noticeText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 16
                color: "#ffffff"
                text: qsTr("The CCTV has been turned off") + movraTranslator.emptyString
            }
            BoxButton {
                objectName: "turnOnButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 110
                height: 34
                text: qsTr("Turn on") + movraTranslator.emptyString
                onClicked: remoteCtrlFrm.turnOn()
            }
        }

        BoxButton {
            id: cameraOffButton
            objectName: "cameraOffButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12
            width: 150
            height: 32
            primary: false
            text: qsTr("Turn off the CCTV") + movraTranslator.emptyString
            onClicked: remoteCtrlFrm.turnOffCamera()
        }
    }

    Component.onCompleted: {
        elapsed = centralCtrl.timeElapsed
        var info = tile.getReconnectInfo()
        if (info[0] === "visible")
            _cover(info[1])
        _showStream()
    }

    // The tile shows its stream again.
    Component.onDestruction: {
        if (tile && tile.rtcUserUid !== 0)
            agoraRtcEngine.setupRemoteVideo(tile.rtcUserUid, tile.video)
    }
}
