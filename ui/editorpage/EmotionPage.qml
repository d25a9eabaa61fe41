import QtQuick 2.12
import "../common"
import "EditorPage.js" as EditorPage

// The user's emotions ("Customize") and the built-in ones ("System").
Rectangle {
    id: root
    objectName: "emotionPage"

    property bool customSelected: true
    property bool systemSelected: false

    function writeUserEmotions() {
        yoxEmotion.writeUserEmotionJson(EditorPage.createEmotionJson(mainWindow.userEmotionsList))
    }

    function _indexOf(id) {
        for (var i = 0; i < mainWindow.userEmotionsList.count; ++i) {
            if (mainWindow.userEmotionsList.get(i).id === id)
                return i
        }
        return -1
    }

    function openInfo(list, index, canEdit) {
        info.emotionModel = list.get(index)
        info.canEdit = canEdit
        info.visible = true
    }

    color: "#ffffff"

    WorkerScript {
        id: worker
        source: "EditorWorker.js"
        onMessage: {
            var reply = messageObject.reply
            if (reply === "ACTION_ADD_EMOTION")
                mainWindow.userEmotionsList.insert(0, messageObject.model)
            if (reply === "ACTION_REMOVE_EMOTION") {
                var index = root._indexOf(messageObject.id)
                if (index >= 0)
                    mainWindow.userEmotionsList.remove(index)
            }
            if (["ACTION_ADD_EMOTION", "ACTION_EDIT_EMOTION", "ACTION_REMOVE_EMOTION"].indexOf(reply) >= 0)
                root.writeUserEmotions()
        }
    }

    Row {
        id: tabs
        x: 20
        y: 16
        spacing: 24
        Repeater {
            model: [{ name: "customTab", text: QT_TR_NOOP("Customize"), custom: true },
                    { name: "systemTab", text: QT_TR_NOOP("System"), custom: false }]
            delegate: Text {
                objectName: modelData.name
                readonly property bool selected: modelData.custom ? root.customSelected : root.systemSelected
                font.pixelSize: 16
                font.bold: selected
                color: selected ? "#2f80ed" : "#5c6b7e"
                text: qsTr(modelData.text) + movraTranslator.emptyString
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        root.customSelected = modelData.custom
                        root.systemSelected = !modelData.custom
                    }
                }
            }
        }
    }

    UserEmotions {
        visible: root.customSelected
        anchors.top: tabs.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        onOpened: root.openInfo(mainWindow.userEmotionsList, index, true)
        onCreateClicked: addEmotion.visible = true
    }

    SystemEmotions {
        visible: root.systemSelected
        anchors.top: tabs.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        onOpened: root.openInfo(mainWindow.sysEmotionsList, index, false)
    }

    EmotionInfo {
        id: info
        onEditClicked: {
            visible = false
            editEmotion.emotionModel = emotionModel
            editEmotion.visible = true
        }
        onDeleteClicked: {
            deleteConfirm.userData = emotionModel.id
            deleteConfirm.visible = true
        }
    }

    AddOneEmotion {
        id: addEmotion
        onSaved: worker.sendMessage({ action: "ACTION_ADD_EMOTION", value: emotion })
    }

    EditOneEmotion {
        id: editEmotion
        onSaved: {
            var index = root._indexOf(emotion.id)
            if (index < 0)
                return
            mainWindow.userEmotionsList.set(index, emotion)
            worker.sendMessage({ action: "ACTION_EDIT_EMOTION" })
        }
    }

    WarnBox {
        id: deleteConfirm
        objectName: "deleteEmotionConfirm"
        warnTitle: qsTr("Notice") + movraTranslator.emptyString
        warnContent: qsTr("Delete this emotional model?") + movraTranslator.emptyString
        onOk: {
            info.visible = false
            worker.sendMessage({ action: "ACTION_REMOVE_EMOTION", id: userData })
        }
    }
}
