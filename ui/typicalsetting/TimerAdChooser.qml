import QtQuick 2.12
import "../common"

// Chooses adverts for an advert timer: all start unticked; "OK" hands over
// the ticked names in list order.
ModalLayer {
    id: root

    signal chosen(var names)

    title: qsTr("Select Ad") + movraTranslator.emptyString
    onCloseClicked: visible = false
    container.width: 420
    container.height: 420

    bodyComponent: Component {
        Item {
            id: body
            property var ticked: []

            function setTicked(name, on) {
                var names = ticked.filter(function (n) { return n !== name })
                if (on)
                    names.push(name)
                ticked = names
            }

            function tickedInOrder() {
                var names = []
                for (var i = 0; i < mainWindow.adListModel.count; ++i) {
                    var name = mainWindow.adListModel.get(i).name
                    if (ticked.indexOf(name) >= 0)
                        names.push(name)
                }
                return names
            }

            MovraCheckBox {
                id: allBox
                objectName: "selectAllAds"
                x: 20
                title: qsTr("Select All") + movraTranslator.emptyString
                checkStatus: body.ticked.length > 0 && body.ticked.length === mainWindow.adListModel.count
                onOnBtnClicked: {
                    var names = []
                    if (checkStatus) {
                        for (var i = 0; i < mainWindow.adListModel.count; ++i)
                            names.push(mainWindow.adListModel.get(i).name)
                    }
                    body.ticked = names
                }
            }

            ListView {
                anchors.top: allBox.bottom
                anchors.topMargin: 12
                anchors.bottom: buttons.top
                anchors.bottomMargin: 12
                x: 20
                width: parent.width - 40
                clip: true
                model: mainWindow.adListModel
                delegate: MovraCheckBox {
                    objectName: "adChoice" + index
                    height: 32
                    title: model.name
                    checkStatus: body.ticked.indexOf(model.name) >= 0
                    onOnBtnClicked: body.setTicked(model.name, checkStatus)
                }
            }

            Row {
                id: buttons
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                spacing: 20
                BoxButton {
                    objectName: "adChooserOk"
                    enabled: body.ticked.length > 0
                    text: qsTr("OK") + movraTranslator.emptyString
                    onClicked: {
                        root.visible = false
                        root.chosen(body.tickedInOrder())
                    }
                }
                BoxButton {
                    primary: false
                    text: qsTr("Cancel") + movraTranslator.emptyString
                    onClicked: root.visible = false
                }
            }
        }
    }
}
