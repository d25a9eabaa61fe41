import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2

// The faces of faceList in their two styles; a click toggles the chosen face
// and posts it to the worker. Shows nothing until both styles have faces.
Rectangle {
    id: root
    objectName: "faceBox"

    property WorkerScript worker
    property Component faceComp: defaultFace
    property string selectedFace

    // The face list holds this many technology faces before the lovely ones.
    readonly property int _techCount: 18

    function initFaceBox() {
        techFaces.clear()
        lovelyFaces.clear()
        var list = mainWindow.faceList
        if (list.count <= _techCount)
            return
        for (var i = 0; i < list.count; ++i) {
            var face = list.get(i)
            var group = i < _techCount ? techFaces : lovelyFaces
            group.append({ title: face.title, icon: face.icon, name: face.name })
        }
    }

    function pick(face) {
        selectedFace = selectedFace === face.name ? "" : face.name
        worker.sendMessage({ action: "ACTION_ADD_FACE", model: { title: face.title, icon: face.icon, name: face.name } })
    }

    implicitWidth: 420
    implicitHeight: groups.height + 24
    radius: 4
    color: "#ffffff"
    border.color: "#dde3ea"

    Component.onCompleted: initFaceBox()

    Connections {
        target: mainWindow
        function onReloadJsonFinish() { root.initFaceBox() }
    }

    ListModel { id: techFaces }
    ListModel { id: lovelyFaces }

    Component {
        id: defaultFace
        Rectangle {
            objectName: "face_" + model.name
            property bool checked: model.name === root.selectedFace
            width: 56
            height: 56
            radius: 4
            color: area.containsMouse ? "#e3eefc" : "transparent"
            Image {
                anchors.centerIn: parent
                width: 44
                height: 44
                fillMode: Image.PreserveAspectFit
                source: model.icon ? "../images/" + model.icon : ""
            }
            Image {
                objectName: "faceChecked"
                visible: parent.checked
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 16
                height: 16
                source: "../images/icon_checkbox_on.png"
            }
            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                onClicked: root.pick(model)
            }
            QQC2.ToolTip {
                objectName: "faceTip"
                visible: area.containsMouse
                text: model.title
            }
        }
    }

    Column {
        id: groups
        objectName: "faceGroups"
        x: 12
        y: 12
        width: root.width - 24
        spacing: 8
        visible: lovelyFaces.count > 0

        Repeater {
            model: [techFaces, lovelyFaces]
            Column {
                width: groups.width
                spacing: 6
                visible: groups.visible
                Text {
                    font.pixelSize: 13
                    color: "#8a97a8"
                    text: (index === 0 ? qsTr("Technology style") : qsTr("Lovely style")) + movraTranslator.emptyString
                }
                Flow {
                    width: parent.width
                    Repeater {
                        model: modelData
                        delegate: root.faceComp
                    }
                }
            }
        }
    }
}
