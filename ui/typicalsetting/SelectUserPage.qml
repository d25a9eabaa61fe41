import QtQuick 2.12
import "../common"
import "TypicalSettingFunc.js" as Func

// Chooses the visitor categories of a greeting. A category another greeting
// holds is ticked and cannot be changed; the result is the product of the
// ticked categories that may be changed.
ModalLayer {
    id: root

    property int userType: 1

    signal okClicked(int userType)

    function initStatus(editingUserType) {
        choices.clear()
        Func.categoryChoices(editingUserType).forEach(function (c) { choices.append(c) })
        _count()
    }

    function _count() {
        var product = 1
        for (var i = 0; i < choices.count; ++i) {
            var c = choices.get(i)
            if (c.enabled && c.checked)
                product *= c.value
        }
        userType = product
    }

    title: qsTr("Choose user") + movraTranslator.emptyString
    onCloseClicked: visible = false
    container.width: 500
    container.height: 200

    ListModel { id: choices }

    bodyComponent: Component {
        Item {
            Row {
                x: 20
                y: 16
                spacing: 20
                Repeater {
                    model: choices
                    delegate: MovraCheckBox {
                        objectName: "category" + model.value
                        readonly property var names: ({ 7: QT_TR_NOOP("Stranger"), 3: QT_TR_NOOP("Visitor"),
                                                        4: QT_TR_NOOP("Admin"), 5: QT_TR_NOOP("Super Admin") })
                        title: qsTr(names[model.value]) + movraTranslator.emptyString
                        enabled: model.enabled
                        enableStatus: model.enabled
                        checkStatus: model.checked
                        onOnBtnClicked: {
                            model.checked = checkStatus
                            root._count()
                        }
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                spacing: 20
                BoxButton {
                    objectName: "categoryOk"
                    enabled: root.userType !== 1
                    text: qsTr("OK") + movraTranslator.emptyString
                    onClicked: {
                        root.visible = false
                        root.okClicked(root.userType)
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
