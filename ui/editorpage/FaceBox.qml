import QtQuick 2.12

// The faces of faceList; a pick goes to the dialog's worker.
PickBox {
    id: root
    objectName: "faceBox"
    property WorkerScript worker
    title: qsTr("Emoji") + movraTranslator.emptyString
    listModel: mainWindow.faceList
    iconRole: "icon"
    onPicked: worker.sendMessage({ action: "ACTION_ADD_FACE",
                                   value: { title: entry.title, icon: entry.icon, name: entry.name } })
}
