import QtQuick 2.12
import "../common"

// Instead of the timer list while there is no timer.
Item {
    id: root
    objectName: "noTimerSetPage"

    Column {
        anchors.centerIn: parent
        spacing: 20

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 16
            color: "#8a97a8"
            text: qsTr("No timer yet.") + movraTranslator.emptyString
        }
        BoxButton {
            objectName: "noTimerNewButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("New") + movraTranslator.emptyString
            onClicked: typicalSetting.switchToPage(movraConstant.pageTimerSettings, null)
        }
    }
}
