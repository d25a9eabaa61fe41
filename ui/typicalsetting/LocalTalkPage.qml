import QtQuick 2.12
import QtQuick.Dialogs 1.3
import "../common"

// The custom tab: the operator's own questions and answers of the UI language.
Item {
    id: root

    property alias selectAllFlag: list.selectAllFlag
    property alias talkList: list

    objectName: "localTalkPage"

    // Shown while empty too: its top bar holds "Import", the way to a first list.
    TalkList {
        id: list
        anchors.fill: parent
        model: localTalkListModel
        onDeleteAsked: talkMainPage.askDeleteSelected(localTalkListModel)
        onContextMenuAsked: talkMainPage.openContextMenu(localTalkListModel, row)
        onEditAsked: talkMainPage.openEditor(localTalkListModel.get(row), false)

        Row {
            objectName: "localTopBar"
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            BoxButton {
                objectName: "newButton"
                text: qsTr("New") + movraTranslator.emptyString
                onClicked: talkMainPage.openEditor(null, false)
            }
            BoxButton {
                objectName: "optionButton"
                primary: false
                enabled: localTalkListModel.count > 0
                text: qsTr("Option") + movraTranslator.emptyString
                onClicked: list.batchMode = true
            }
            BoxButton {
                objectName: "importButton"
                primary: false
                text: qsTr("Import") + movraTranslator.emptyString
                onClicked: importDialog.open()
            }
            BoxButton {
                objectName: "templateButton"
                primary: false
                text: qsTr("Template") + movraTranslator.emptyString
                onClicked: talkMainPage.chooseTemplateFolder(qsTr("Please set the template path") + movraTranslator.emptyString)
            }
        }
    }

    Column {
        objectName: "localEmpty"
        visible: localTalkListModel.count === 0
        anchors.centerIn: parent
        spacing: 16
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "../images/icon_edit.png"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            font.pixelSize: 16
            color: "#8492a6"
            text: qsTr("No Q&A data") + movraTranslator.emptyString
        }
        BoxButton {
            objectName: "createNowButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            text: qsTr("Create Now") + movraTranslator.emptyString
            onClicked: talkMainPage.openEditor(null, false)
        }
    }

    FileDialog {
        id: importDialog
        title: qsTr("Select the model file to import") + movraTranslator.emptyString
        nameFilters: [qsTr("Excel files(*.xls *.xlsx *.xlsm *.xlsb)") + movraTranslator.emptyString]
        folder: shortcuts.desktop
        selectExisting: true
        selectMultiple: false
        onAccepted: talkMainPage.importWorkbook(fileUrl.toString())
    }
}
