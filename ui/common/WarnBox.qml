import QtQuick 2.12

// A question with "OK" and "Cancel"; the close button only hides it.
ModalLayer {
    id: root

    property string warnTitle
    property string warnContent
    property var userData

    signal ok(var userData)
    signal cancel(var userData)

    function _answer(yes) {
        visible = false
        if (yes)
            ok(userData)
        else
            cancel(userData)
    }

    title: warnTitle
    onCloseClicked: visible = false
    escapeAction: function () { root._answer(false) }

    bodyComponent: Component {
        Item {
            Text {
                objectName: "warnContent"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: buttons.top
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: "#3b4a5c"
                text: root.warnContent
            }

            Row {
                id: buttons
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                spacing: 20

                BoxButton {
                    objectName: "okButton"
                    text: qsTr("OK") + movraTranslator.emptyString
                    onClicked: root._answer(true)
                }
                BoxButton {
                    objectName: "cancelButton"
                    primary: false
                    text: qsTr("Cancel") + movraTranslator.emptyString
                    onClicked: root._answer(false)
                }
            }
        }
    }
}
