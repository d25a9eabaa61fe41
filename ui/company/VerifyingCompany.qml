import QtQuick 2.12
import "../common"

// Shown while the service verifies the company name.
ModalLayer {
    id: root

    property alias running: root.visible
    property string tips

    hasTitleBar: false
    movesWindow: false
    container.width: 416
    container.height: 200

    bodyComponent: Component {
        Item {
            Item {
                id: icon
                anchors.horizontalCenter: parent.horizontalCenter
                y: 36
                width: 64
                height: 64

                Image {
                    anchors.fill: parent
                    source: "../images/icon_verifying.png"
                }
                Image {
                    objectName: "verifyingRing"
                    anchors.fill: parent
                    source: "../images/icon_verifying_ring.png"
                    RotationAnimation on rotation {
                        from: 0
                        to: 360
                        duration: 1000
                        loops: Animation.Infinite
                    }
                }
            }

            Text {
                objectName: "verifyingTips"
                anchors.top: icon.bottom
                anchors.topMargin: 18
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                font.pixelSize: 15
                color: "#3b4a5c"
                text: root.tips
            }
        }
    }
}
