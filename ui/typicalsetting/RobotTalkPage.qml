import QtQuick 2.12
import "../common"

// The robot tab: the questions and answers last fetched from a robot.
Item {
    id: root

    property alias selectAllFlag: list.selectAllFlag
    property alias talkList: list
    // Hidden while the robot chooser is open.
    property bool chooserOpen: false

    objectName: "robotTalkPage"

    readonly property bool _hasEntries: robotTalkListModel.count > 0

    Connections {
        target: mainWindow
        function onLoadTalkFinish() { list.visible = true }
    }

    Component.onCompleted: list.visible = _hasEntries

    TalkList {
        id: list
        anchors.fill: parent
        visible: false
        model: robotTalkListModel
        copyOffered: true
        onDeleteAsked: talkMainPage.askDeleteSelected(robotTalkListModel)
        onCopyAsked: talkMainPage.copySelected()
        onContextMenuAsked: talkMainPage.openContextMenu(robotTalkListModel, row)
        onEditAsked: talkMainPage.openEditor(robotTalkListModel.get(row), false)
        onReloadAsked: talkFetch.reloadPicture(row)

        Row {
            objectName: "robotTopBar"
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: "#3b4a5c"
                text: qsTr("Current robot:") + movraTranslator.emptyString + currentTalkRobot
            }
            BoxButton {
                objectName: "changeButton"
                primary: false
                text: qsTr("Change") + movraTranslator.emptyString
                onClicked: root.chooseRobot()
            }
            BoxButton {
                objectName: "robotOptionButton"
                primary: false
                enabled: robotTalkListModel.count > 0
                text: qsTr("Option") + movraTranslator.emptyString
                onClicked: list.batchMode = true
            }
        }
    }

    Text {
        objectName: "gettingContent"
        visible: emotionProgressing
        anchors.horizontalCenter: parent.horizontalCenter
        y: 64
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: "#2f80ed"
        text: qsTr("Getting content...") + movraTranslator.emptyString
    }

    Column {
        objectName: "robotEmpty"
        visible: !root._hasEntries && !list.visible && !emotionProgressing && !root.chooserOpen
        anchors.centerIn: parent
        spacing: 16
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "../images/icon_logo.png"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            font.pixelSize: 16
            color: "#8492a6"
            text: qsTr("Please choose a robot") + movraTranslator.emptyString
        }
        BoxButton {
            objectName: "selectRobotButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            text: qsTr("Select Robot") + movraTranslator.emptyString
            onClicked: root.chooseRobot()
        }
    }

    function chooseRobot() {
        if (emotionProgressing) {
            mainWindow._showMessage(movraMsgBox, qsTr("Get local q&a") + movraTranslator.emptyString,
                                    qsTr("Waiting for data, please wait") + movraTranslator.emptyString)
            return
        }
        list.visible = false
        talkMainPage.openRobotChooser(function (sn) {
            root.chooserOpen = false
            talkFetch.start(sn)
        }, function () {
            root.chooserOpen = false
            if (root._hasEntries)
                list.visible = true
        })
        root.chooserOpen = true
    }
}
