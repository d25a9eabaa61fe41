import QtQuick 2.12

// A message with one button. The detail area is rich text, for the callers
// that format it; they escape whatever they put into it.
ModalLayer {
    id: root

    property string msgTitle
    property string msgContent
    property string summaryText
    property string summaryNumText
    property string detailText
    property var userData

    signal ok(var userData)

    function _close() {
        visible = false
        ok(userData)
    }

    title: msgTitle
    onCloseClicked: _close()

    bodyComponent: Component {
        Item {
            Column {
                anchors.top: parent.top
                anchors.bottom: okButton.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                anchors.bottomMargin: 12
                spacing: 8

                Item {
                    visible: root.summaryText !== ""
                    width: parent.width
                    height: visible ? 20 : 0

                    Text {
                        anchors.left: parent.left
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        font.bold: true
                        color: "#1f2d3d"
                        text: root.summaryText
                    }
                    Text {
                        anchors.right: parent.right
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        font.bold: true
                        color: "#1f2d3d"
                        text: root.summaryNumText
                    }
                }

                Text {
                    objectName: "msgContent"
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    color: "#3b4a5c"
                    text: root.msgContent
                }

                Flickable {
                    id: detail
                    visible: root.detailText !== ""
                    width: parent.width
                    height: visible ? Math.max(0, parent.height - y) : 0
                    clip: true
                    contentHeight: detailEdit.paintedHeight
                    boundsBehavior: Flickable.StopAtBounds

                    TextEdit {
                        id: detailEdit
                        objectName: "msgDetail"
                        width: detail.width
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.RichText
                        font.pixelSize: 13
                        color: "#3b4a5c"
                        text: root.detailText
                    }
                }
            }

            BoxButton {
                id: okButton
                objectName: "okButton"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                text: qsTr("OK") + movraTranslator.emptyString
                onClicked: root._close()
            }
        }
    }
}
