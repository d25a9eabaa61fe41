import QtQuick 2.12
import "../common"
import "TypicalSettingFunc.js" as Func

// The greetings as cards, one per greeting in list order, with "New",
// "Sync" and "Time Settings".
Item {
    id: root
    objectName: "greetPage"

    function deleteGreet(greetId) {
        Func.deleteGreetModel(greetId)
    }

    function newGreeting() {
        selectUser.initStatus(movraConstant.enum_null)
        selectUser.visible = true
    }

    function sync() {
        mainWindow.rbtsBox.syncType = movraConstant.sync_type_greet
        mainWindow.rbtsBox.visible = true
    }

    Row {
        id: topBar
        x: 16
        y: 16
        spacing: 12
        BoxButton {
            objectName: "greetNewButton"
            text: qsTr("New") + movraTranslator.emptyString
            onClicked: root.newGreeting()
        }
        BoxButton {
            objectName: "greetSyncButton"
            primary: false
            text: qsTr("Sync") + movraTranslator.emptyString
            onClicked: root.sync()
        }
        BoxButton {
            objectName: "greetTimeButton"
            width: 140
            primary: false
            text: qsTr("Time Settings") + movraTranslator.emptyString
            onClicked: greetTimeLoader.source = "GreetTimePage.qml"
        }
    }

    Flickable {
        anchors.top: topBar.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        x: 16
        width: parent.width - 32
        contentHeight: cards.height + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Flow {
            id: cards
            width: parent.width
            spacing: 16
            Repeater {
                model: mainWindow.greetListModel
                delegate: GreetNode {
                    onDeleteConfirmed: root.deleteGreet(model.id)
                    onOpened: typicalSetting.switchToPage(movraConstant.pageGreetNodeDetailed,
                                                          mainWindow.greetListModel.get(index))
                }
            }
        }
    }

    SelectUserPage {
        id: selectUser
        objectName: "greetSelectUser"
        onOkClicked: {
            typicalSetting.popupPageLoader.source = "SchemeEditPage.qml"
            typicalSetting.popupPageLoader.item.initModel(null, userType, "mode_add")
        }
    }

    Loader {
        id: greetTimeLoader
        objectName: "greetTimeLoader"
        anchors.fill: parent
        z: 10
    }
}
