import QtQuick 2.12

// A yes/no question that may apply to every following case ("Apply  all").
ModalLayer {
    id: root

    property string selTitle
    property string selContent
    property bool showForAll: true
    property var userData

    signal ok(var userData, bool forAll)
    signal cancel(var userData, bool forAll)

    // The check box's state goes with either answer.
    function _answer(yes) {
        var all = showForAll && body.forAllChecked
        visible = false
        if (yes)
            ok(userData, all)
        else
            cancel(userData, all)
    }

    title: selTitle
    container.width: 410
    container.height: 154
    onCloseClicked: visible = false
    escapeAction: function () { root._answer(false) }

    bodyComponent: Component {
        Item {
            property alias forAllChecked: forAll.checkStatus

            Text {
                objectName: "selContent"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: "#3b4a5c"
                text: root.selContent
            }

            // Unchecked at every opening, as the body is created anew.
            MovraCheckBox {
                id: forAll
                objectName: "forAllCheckBox"
                visible: root.showForAll
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.verticalCenter: buttons.verticalCenter
                title: qsTr("Apply  all") + movraTranslator.emptyString
            }

            Row {
                id: buttons
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 14
                spacing: 12

                BoxButton {
                    objectName: "yesButton"
                    width: 80
                    text: qsTr("YES") + movraTranslator.emptyString
                    onClicked: root._answer(true)
                }
                BoxButton {
                    objectName: "noButton"
                    width: 80
                    primary: false
                    text: qsTr("No") + movraTranslator.emptyString
                    onClicked: root._answer(false)
                }
            }
        }
    }
}
