import QtQuick 2.12
import "../common"

// The user's emotions, "New", and an invitation while there are none.
Item {
    id: root
    objectName: "userEmotions"

    signal opened(int index)
    signal createClicked()

    BoxButton {
        id: newButton
        objectName: "newEmotion"
        x: 20
        y: 10
        text: qsTr("New") + movraTranslator.emptyString
        onClicked: root.createClicked()
    }

    EmotionGrid {
        objectName: "userEmotionGrid"
        anchors.top: newButton.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        model: mainWindow.userEmotionsList
        onOpened: root.opened(index)
    }

    Column {
        objectName: "noUserEmotions"
        visible: mainWindow.userEmotionsList.count === 0
        anchors.centerIn: parent
        spacing: 16
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 15
            color: "#8592a3"
            text: qsTr("You haven't created any customized emotional models ") + movraTranslator.emptyString
        }
        BoxButton {
            objectName: "createNow"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            text: qsTr("Create Now !") + movraTranslator.emptyString
            onClicked: root.createClicked()
        }
    }
}
