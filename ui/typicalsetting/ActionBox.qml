import QtQuick 2.12
import "../common"

// One button per movement of actionList; a click posts the movement to the
// worker. While not enabled the buttons are dimmed and inert.
Rectangle {
    id: root
    objectName: "actionBox"

    property WorkerScript worker
    property bool enable: true
    property Component actionComp: defaultAction

    function initActionBox() {
        actions.clear()
        var list = mainWindow.actionList
        for (var i = 0; i < list.count; ++i) {
            var action = list.get(i)
            actions.append({ title: action.title, name: action.name, desc: action.desc })
        }
    }

    function pick(action) {
        worker.sendMessage({ action: "ACTION_ADD_ACTION", model: { id: movraApp.createUuid(), typeBtn: false,
                                                                     title: action.title, name: action.name,
                                                                     desc: action.desc } })
    }

    implicitWidth: 420
    implicitHeight: buttons.height + 24
    radius: 4
    color: "#ffffff"
    border.color: "#dde3ea"

    Component.onCompleted: initActionBox()

    Connections {
        target: mainWindow
        function onReloadJsonFinish() { root.initActionBox() }
    }

    ListModel { id: actions }

    Component {
        id: defaultAction
        BoxButton {
            objectName: "action_" + model.name
            width: 92
            primary: false
            enabled: root.enable
            disabledOpacity: 0.4
            text: model.title
            onClicked: root.pick(model)
        }
    }

    Flow {
        id: buttons
        objectName: "actionButtons"
        x: 12
        y: 12
        width: root.width - 24
        spacing: 8
        Repeater {
            model: actions
            delegate: root.actionComp
        }
    }
}
