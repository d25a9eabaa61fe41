import QtQuick 2.12
import "../common"
import "../common/movra.js" as Movra

// One card of a questions-and-answers grid. A picture that is not there when
// the card appears gets a watchdog: still not there after pictureTimeout, the
// entry is marked "failed", and the card offers a reload.
Rectangle {
    id: root

    property var entry: null
    property int row: -1
    property bool batchMode: false
    property int pictureTimeout: 20000

    signal contextMenuAsked(int row)
    signal editAsked(int row)
    signal reloadAsked(int row)

    objectName: entry ? "talkNode_" + entry.name : "talkNode"
    radius: 6
    color: "#ffffff"
    border.color: entry && entry.talkChecked ? "#2f80ed" : "#e3e8ee"

    function _joined(list, role) {
        var values = []
        for (var i = 0; list && i < list.count; ++i) {
            if (list.get(i)[role] !== "")
                values.push(list.get(i)[role])
        }
        return values.join("; ")
    }

    readonly property string displayLabel: !entry ? "" : entry.face_image !== "" || entry.image_name !== ""
                                                         ? qsTr("Image") : entry.face !== "" ? qsTr("Face") : qsTr("Display")
    readonly property string displayValue: {
        if (!entry)
            return ""
        if (entry.downloadStatus === "failed")
            return qsTr("Load failed")
        if (entry.downloadStatus === "downloading")
            return qsTr("Downloading...")
        if (entry.face_image !== "")
            return movraApp.fileName(entry.face_image)
        var face = entry.face !== "" ? Movra.findFaceByName(entry.face) : null
        return face ? face.title : ""
    }

    function startWatchdog() {
        if (entry && entry.downloadStatus !== "success")
            watchdog.restart()
    }

    Component.onCompleted: startWatchdog()

    Timer {
        id: watchdog
        interval: root.pictureTimeout
        onTriggered: {
            if (root.entry && root.entry.downloadStatus !== "success")
                root.entry.downloadStatus = "failed"
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: {
            if (mouse.button === Qt.RightButton)
                root.contextMenuAsked(root.row)
            else if (root.batchMode)
                root.entry.talkChecked = !root.entry.talkChecked
        }
        onDoubleClicked: {
            if (mouse.button === Qt.LeftButton && !root.batchMode)
                root.editAsked(root.row)
        }
    }

    MovraCheckBox {
        id: check
        objectName: "talkCheck"
        visible: root.batchMode
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: nameText.verticalCenter
        title: ""
        checkStatus: root.entry ? root.entry.talkChecked : false
        onOnBtnClicked: root.entry.talkChecked = checkStatus
    }

    Text {
        id: nameText
        objectName: "talkName"
        anchors.left: root.batchMode ? check.right : parent.left
        anchors.leftMargin: root.batchMode ? 6 : 16
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.top: parent.top
        anchors.topMargin: 12
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 16
        font.bold: true
        color: "#1f2d3d"
        text: root.entry ? root.entry.name : ""
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: nameText.bottom
        anchors.margins: 16
        anchors.topMargin: 10
        spacing: 6

        Repeater {
            model: [
                { name: "command", label: qsTr("Command"), value: root._joined(root.entry ? root.entry.commandList : null, "command") },
                { name: "display", label: root.displayLabel, value: root.displayValue },
                { name: "tts", label: qsTr("Tts"), value: root._joined(root.entry ? root.entry.ttsList : null, "tts") },
                { name: "motion", label: qsTr("Motion"), value: root._joined(root.entry ? root.entry.actionList : null, "title") }
            ]
            delegate: Row {
                width: parent.width
                spacing: 8
                Text {
                    width: 80
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: "#8492a6"
                    text: modelData.label + movraTranslator.emptyString
                }
                Text {
                    objectName: "talkLine_" + modelData.name
                    width: parent.width - 88 - (reload.visible ? reload.width + 8 : 0)
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: root.entry && root.entry.downloadStatus === "failed" && modelData.name === "display"
                           ? "#eb5757" : "#3b4a5c"
                    text: modelData.value + movraTranslator.emptyString
                }
                IconButton {
                    id: reload
                    objectName: modelData.name === "display" ? "talkReload" : ""
                    visible: modelData.name === "display" && root.entry !== null
                             && root.entry.downloadStatus === "failed" && root.entry.image_url !== ""
                    source: "../images/icon_restore.png"
                    onClicked: {
                        root.reloadAsked(root.row)
                        root.startWatchdog()
                    }
                }
            }
        }
    }
}
