import QtQuick 2.12
import "../common"

// The Roadmap tab: the map's roadmaps and the button that adds one.
Item {
    id: root

    objectName: "roadmapTab"

    function addRoadmap() {
        addRoutine.openFor("")
    }

    Column {
        objectName: "noRoadmap"
        visible: routineListModel.count === 0
        anchors.centerIn: parent
        spacing: 6
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 14
            color: "#3b4a5c"
            text: qsTr("No roadmap") + movraTranslator.emptyString
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 12
            color: "#8a96a3"
            text: qsTr("Please add a roadmap") + movraTranslator.emptyString
        }
    }

    ListView {
        id: routines
        objectName: "routineList"
        anchors.top: parent.top
        anchors.bottom: addButton.top
        anchors.bottomMargin: 10
        width: parent.width
        clip: true
        spacing: 6
        model: routineListModel
        delegate: TourRoutine { width: routines.width }
    }

    BoxButton {
        id: addButton
        objectName: "addRoadmapButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: 200
        text: qsTr("Add a roadmap") + movraTranslator.emptyString
        onClicked: root.addRoadmap()
    }
}
