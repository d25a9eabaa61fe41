import QtQuick 2.12
import "../common"
import "../common/movra.js" as Movra
import "TypicalSettingFunc.js" as Func

// The adverts as cards, with "New", "Option" and the management bar.
Item {
    id: root
    objectName: "adPage"

    property bool managing: false

    function _ticked() {
        var names = []
        for (var i = 0; i < mainWindow.adListModel.count; ++i) {
            if (mainWindow.adListModel.get(i).adChecked)
                names.push(mainWindow.adListModel.get(i).name)
        }
        return names
    }

    function tickAll(on) {
        for (var i = 0; i < mainWindow.adListModel.count; ++i)
            mainWindow.adListModel.setProperty(i, "adChecked", on)
    }

    function openEditor(ad) {
        typicalSetting.popupPageLoader.source = "AdEditPage.qml"
        typicalSetting.popupPageLoader.item.init(ad)
    }

    // names: the adverts to hand to the robot picker, in list order.
    function sync(names) {
        if (names.length === 0) {
            mainWindow._showMessage(mainWindow.movraMsgBox, qsTr("Sync map") + movraTranslator.emptyString,
                                    qsTr("Please select advertisements") + movraTranslator.emptyString)
            return
        }
        var box = mainWindow.rbtsBox
        box.ads.clear()
        names.forEach(function (name) { box.ads.append(Movra.getAdModelByName(name)) })
        box.syncType = movraConstant.sync_type_ad
        box.visible = true
    }

    function askDelete(names, question) {
        if (names.length === 0) {
            mainWindow._showMessage(mainWindow.movraMsgBox, qsTr("Delete AD") + movraTranslator.emptyString,
                                    qsTr("Please select the AD you want to delete") + movraTranslator.emptyString)
            return
        }
        deleteWarn.warnContent = question
        deleteWarn.userData = names
        deleteWarn.visible = true
    }

    function deleteAdverts(names) {
        var kept = Func.deleteAdverts(names)
        if (mainWindow.adListModel.count === 0)
            typicalSetting.switchToPage(movraConstant.pageNoAd, null)
        if (kept.length > 0)
            mainWindow._showMessage(mainWindow.conflictMsgBox, qsTr("Notice") + movraTranslator.emptyString,
                                    Func.keptAdvertsText(kept))
    }

    Component.onDestruction: tickAll(false)

    Row {
        id: topBar
        x: 16
        y: 16
        spacing: 12
        visible: !root.managing
        BoxButton {
            objectName: "adNewButton"
            text: qsTr("New") + movraTranslator.emptyString
            onClicked: root.openEditor(null)
        }
        BoxButton {
            objectName: "adOptionButton"
            primary: false
            visible: mainWindow.adListModel.count > 0
            text: qsTr("Option") + movraTranslator.emptyString
            onClicked: root.managing = true
        }
    }

    Row {
        x: 16
        y: 16
        spacing: 12
        visible: root.managing
        BoxButton {
            objectName: "adSelectAllButton"
            width: 130
            primary: false
            readonly property bool all: root._ticked().length === mainWindow.adListModel.count
            text: (all ? qsTr("Deselect all") : qsTr("Select all")) + movraTranslator.emptyString
            onClicked: root.tickAll(!all)
        }
        BoxButton {
            objectName: "adSyncButton"
            text: qsTr("Sync") + movraTranslator.emptyString
            onClicked: root.sync(root._ticked())
        }
        BoxButton {
            objectName: "adDeleteButton"
            primary: false
            text: qsTr("Delete") + movraTranslator.emptyString
            onClicked: root.askDelete(root._ticked(), qsTr("Are you sure you want to delete the AD?")
                                      + movraTranslator.emptyString)
        }
        BoxButton {
            objectName: "adBackButton"
            primary: false
            text: qsTr("Back") + movraTranslator.emptyString
            onClicked: {
                root.tickAll(false)
                root.managing = false
            }
        }
    }

    GridView {
        id: grid
        objectName: "adGrid"
        anchors.top: topBar.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        x: 16
        width: parent.width - 32
        cellWidth: 316
        cellHeight: 276
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: mainWindow.adListModel
        delegate: AdNode {
            managing: root.managing
            onSyncClicked: root.sync([model.name])
            onDeleteClicked: root.askDelete([model.name], qsTr("Are you sure to delete %1?").arg(model.name)
                                            + movraTranslator.emptyString)
            onOpened: {
                typicalSetting.popupPageLoader.source = "AdDetailedPage.qml"
                typicalSetting.popupPageLoader.item.init(mainWindow.adListModel.get(index))
            }
        }
    }

    WarnBox {
        id: deleteWarn
        objectName: "adDeleteWarn"
        warnTitle: qsTr("Delete AD") + movraTranslator.emptyString
        onOk: root.deleteAdverts(userData)
    }
}
