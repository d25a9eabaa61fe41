import QtQuick 2.12
import "../common"

// Instead of the advert list while there is no advert.
Item {
    id: root
    objectName: "noAdPage"

    Column {
        anchors.centerIn: parent
        spacing: 20
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 16
            color: "#8a97a8"
            text: qsTr("Sorry,no ads was added yet.") + movraTranslator.emptyString
        }
        BoxButton {
            objectName: "noAdNewButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("New") + movraTranslator.emptyString
            onClicked: {
                typicalSetting.popupPageLoader.source = "AdEditPage.qml"
                typicalSetting.popupPageLoader.item.init(null)
            }
        }
    }
}
