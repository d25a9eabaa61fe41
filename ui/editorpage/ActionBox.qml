import QtQuick 2.12

// The movements of actionList; a pick goes to the dialog's worker.
PickBox {
    id: root
    objectName: "actionBox"
    property WorkerScript worker
    title: qsTr("Moves") + movraTranslator.emptyString
    listModel: mainWindow.actionList
    onPicked: worker.sendMessage({ action: "ACTION_ADD_ACTION", value: { id: movraApp.createUuid(), typeBtn: false,
                                  title: entry.title, name: entry.name, desc: entry.desc } })
}
