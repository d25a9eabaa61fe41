import QtQuick 2.12
import "../common"

// One advert, read only, with an edit icon that opens the editor in its place.
Rectangle {
    id: root
    objectName: "adDetailedPage"

    property var ad: null

    function init(model) {
        ad = model
    }

    color: "#80000000"

    MouseArea { anchors.fill: parent }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 620)
        height: Math.min(parent.height - 40, 600)
        radius: 6

        Text {
            x: 20
            y: 14
            font.pixelSize: 16
            color: "#3b4a5c"
            text: qsTr("Advertising Details") + movraTranslator.emptyString
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 10
            IconButton {
                objectName: "adDetailEdit"
                source: "../images/icon_edit.png"
                onClicked: {
                    var ad = root.ad
                    typicalSetting.popupPageLoader.source = "AdEditPage.qml"
                    typicalSetting.popupPageLoader.item.init(ad)
                }
            }
            IconButton {
                source: "../images/icon_close.png"
                onClicked: typicalSetting.popupPageLoader.source = ""
            }
        }

        Flickable {
            x: 20
            y: 56
            width: parent.width - 40
            height: parent.height - y - 20
            contentHeight: details.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: details
                width: parent.width
                spacing: 12
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    color: "#3b4a5c"
                    text: qsTr("Name") + movraTranslator.emptyString + ": " + (root.ad ? root.ad.name : "")
                }
                Text {
                    font.pixelSize: 14
                    color: "#8a97a8"
                    text: qsTr("Content") + movraTranslator.emptyString
                }
                Text {
                    visible: root.ad && root.ad.displayList.count === 0
                    font.pixelSize: 14
                    color: "#3b4a5c"
                    text: qsTr("None") + movraTranslator.emptyString
                }
                Repeater {
                    model: root.ad ? root.ad.displayList : null
                    delegate: DisplayItemDelegate {
                        width: details.width
                        followText: qsTr("Pic Delay:Follow text") + movraTranslator.emptyString
                        zeroFollows: true
                        onPreviewPicture: preview.init(url)
                    }
                }
            }
        }
    }

    ImagePreviewItem { id: preview }
}
