import QtQuick 2.12
import "../common"
import "TypicalSettingFunc.js" as Func

// One greeting in detail: its categories, the plan that plays, its plans
// with edit and delete, and "Add" for another plan.
Item {
    id: root
    objectName: "greetNodeDetailPage"

    property var greet: null
    // Copies of the greeting's fields: a record held in a var notifies no change.
    property int _type: movraConstant.enum_null
    property int _setScheme: 0
    readonly property bool _default: _type === movraConstant.enum_default_single
                                     || _type === movraConstant.enum_default_multiple
    property var _schemes: []
    property ListModel _planChoices: ListModel {}

    function init(model) {
        greet = model
        _type = model ? model.greetType : movraConstant.enum_null
        _setScheme = model ? model.setScheme : 0
        _refresh()
    }

    // The playing plan on top.
    function _refresh() {
        var list = []
        if (greet) {
            for (var i = 0; i < greet.schemeList.count; ++i) {
                var scheme = greet.schemeList.get(i)
                if (scheme.idx === greet.setScheme)
                    list.unshift(scheme)
                else
                    list.push(scheme)
            }
        }
        _schemes = list
    }

    function _maxIdx() {
        var max = 0
        for (var i = 0; i < greet.schemeList.count; ++i)
            max = Math.max(max, greet.schemeList.get(i).idx)
        return max
    }

    function addPlan() {
        if (greet.schemeList.count >= movraConstant.max_greet_scheme_count) {
            mainWindow.toastBox.show(movraConstant.type_warn,
                                     qsTr("Currently, only %1 schemes could be supported at most can not add more")
                                     .arg(movraConstant.max_greet_scheme_count) + movraTranslator.emptyString)
            return
        }
        _openEditor(null)
    }

    function _openEditor(scheme) {
        typicalSetting.popupPageLoader.source = "SchemeEditPage.qml"
        typicalSetting.popupPageLoader.item.initModel(scheme, _type, scheme ? "mode_edit" : "mode_add")
    }

    function setScheme(idx) {
        if (!Func.updateDBSetScheme(_type, idx))
            return
        greet.setScheme = idx
        _setScheme = idx
        _refresh()
    }

    function deletePlan(scheme) {
        if (_default && greet.schemeList.count === 1) {
            mainWindow._showMessage(mainWindow.movraMsgBox, qsTr("Notice") + movraTranslator.emptyString,
                                    qsTr("The default contents is not allowed to delete") + movraTranslator.emptyString)
            return
        }
        deleteWarn.userData = scheme.idx
        deleteWarn.visible = true
    }

    function _deleteConfirmed(idx) {
        if (!Func.deleteSchemeModel(_type, idx))
            return
        if (greet.schemeList.count === 0) {
            Func.deleteGreetModel(greet.id)
            typicalSetting.switchToPage(movraConstant.pageGreet, null)
            return
        }
        _refresh()
    }

    // The plan editor saved: show what it stored.
    Connections {
        target: typicalSetting.popupPageLoader
        function onSourceChanged() {
            if (typicalSetting.popupPageLoader.source.toString() === "" && root.greet)
                root._refresh()
        }
    }

    Row {
        id: header
        x: 16
        y: 16
        spacing: 12
        IconButton {
            objectName: "greetDetailBack"
            rotation: 90
            source: "../images/icon_arrow_down.png"
            onClicked: typicalSetting.switchToPage(movraConstant.pageGreet, null)
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 18
            color: "#3b4a5c"
            text: qsTr("Details") + movraTranslator.emptyString
        }
    }

    Row {
        id: userRow
        x: 24
        anchors.top: header.bottom
        anchors.topMargin: 16
        spacing: 10
        Text {
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 15
            color: "#3b4a5c"
            text: root.greet ? qsTr("User: %1").arg(typicalSetting.greetName(root._type)) + movraTranslator.emptyString
                             : qsTr("Unkown user") + movraTranslator.emptyString
        }
        IconButton {
            objectName: "greetCategoryEdit"
            visible: root.greet && !root._default
            source: "../images/icon_edit.png"
            onClicked: {
                selectUser.initStatus(root._type)
                selectUser.visible = true
            }
        }
    }

    Row {
        id: planBar
        x: 24
        anchors.top: userRow.bottom
        anchors.topMargin: 16
        spacing: 16
        BoxButton {
            objectName: "greetAddPlan"
            text: qsTr("Add") + movraTranslator.emptyString
            onClicked: root.addPlan()
        }
        MovraComboBox {
            id: planBox
            objectName: "greetPlanBox"
            selectedValue: root.greet ? typicalSetting.schemeName(root._setScheme) : ""
            onComboBoxClicked: {
                _planChoices.clear()
                for (var idx = 0; idx <= root._maxIdx(); ++idx)
                    _planChoices.append({ id: idx, name: typicalSetting.schemeName(idx),
                                          checked: idx === root._setScheme ? 1 : 0 })
                planPopup.open()
            }
            PopupList {
                id: planPopup
                objectName: "greetPlanPopup"
                y: planBox.height + 4
                width: planBox.width
                listModel: root._planChoices
                onItemClicked: {
                    root.setScheme(model.id)
                    close()
                }
                onClosed: planBox.dropDown = false
            }
        }
    }

    Flickable {
        anchors.top: planBar.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        x: 24
        width: parent.width - 48
        contentHeight: planColumn.height + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: planColumn
            width: parent.width
            spacing: 12
            Repeater {
                model: root._schemes
                delegate: Rectangle {
                    width: planColumn.width
                    height: items.height + 56
                    radius: 6
                    color: "#ffffff"
                    Row {
                        x: 16
                        y: 12
                        spacing: 12
                        Text {
                            font.pixelSize: 15
                            font.bold: true
                            color: "#3b4a5c"
                            text: typicalSetting.schemeName(modelData.idx)
                        }
                        Text {
                            visible: modelData.idx === root._setScheme
                            font.pixelSize: 13
                            color: "#2f80ed"
                            text: qsTr("Using") + movraTranslator.emptyString
                        }
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        y: 8
                        IconButton {
                            objectName: "planEdit" + modelData.idx
                            source: "../images/icon_edit.png"
                            onClicked: root._openEditor(modelData)
                        }
                        IconButton {
                            objectName: "planDelete" + modelData.idx
                            source: "../images/icon_delete_grey.png"
                            onClicked: root.deletePlan(modelData)
                        }
                    }
                    Column {
                        id: items
                        x: 16
                        y: 44
                        width: parent.width - 32
                        spacing: 8
                        Repeater {
                            model: modelData.performList
                            delegate: PerformSummary { width: items.width; detailed: true }
                        }
                    }
                }
            }
        }
    }

    SelectUserPage {
        id: selectUser
        onOkClicked: {
            if (!Func.updateDBGreetType(root._type, userType))
                return
            root.greet.greetType = userType
            root._type = userType
        }
    }

    WarnBox {
        id: deleteWarn
        objectName: "greetPlanDeleteWarn"
        warnTitle: qsTr("Delete") + movraTranslator.emptyString
        warnContent: qsTr("Are you sure to delete this item?") + movraTranslator.emptyString
        onOk: root._deleteConfirmed(userData)
    }
}
