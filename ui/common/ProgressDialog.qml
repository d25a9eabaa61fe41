import QtQuick 2.12

// A progress bar with its percentage and a text; hides itself at the end.
ModalLayer {
    id: root

    property string taskDesc
    property real progress: 0
    property real minimumProgress: 0
    property real maximumProgress: 100

    readonly property real _fraction: maximumProgress > minimumProgress
                                      ? Math.max(0, Math.min(1, (progress - minimumProgress)
                                                                / (maximumProgress - minimumProgress)))
                                      : 0

    hasTitleBar: false
    movesWindow: false
    container.width: 200
    container.height: 120

    onProgressChanged: {
        if (progress >= maximumProgress)
            visible = false
    }

    bodyComponent: Component {
        Item {
            Text {
                objectName: "progressText"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 18
                textFormat: Text.PlainText
                font.pixelSize: 16
                font.bold: true
                color: "#2f80ed"
                text: qsTr("%1%").arg(Math.round(root._fraction * 100)) + movraTranslator.emptyString
            }

            Rectangle {
                id: bar
                anchors.horizontalCenter: parent.horizontalCenter
                y: 50
                width: parent.width - 40
                height: 8
                radius: 4
                color: "#e3e8ef"

                Rectangle {
                    width: parent.width * root._fraction
                    height: parent.height
                    radius: 4
                    color: "#2f80ed"
                }
            }

            Text {
                anchors.top: bar.bottom
                anchors.topMargin: 12
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 10
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: "#3b4a5c"
                text: root.taskDesc
            }
        }
    }
}
