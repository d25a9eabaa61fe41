import QtQuick 2.12

// The busy indicator: blocks the window, wheel included, while running;
// only the title bar's window controls and its drag stay usable.
ModalLayer {
    id: root

    property alias running: root.visible
    property string tips
    property int animationDuration: 50
    // The window's own title bar: its window controls stay usable and a drag
    // on it moves the window, so that a long job never leaves the operator
    // without a way out.
    property Item titleBar: null
    readonly property int frameCount: 25
    // The spinner's current frame, 0 to frameCount - 1.
    property int frame: 0

    function show(text) {
        tips = text
        visible = true
    }

    function hide() {
        visible = false
    }

    hasTitleBar: false
    takesWheel: true
    movesWindow: titleBar !== null
    moveArea: titleBar
    openItems: titleBar ? titleBar.windowControls : []
    container.width: 200
    container.height: 120

    Timer {
        interval: root.animationDuration
        repeat: true
        running: root.visible
        onTriggered: root.frame = (root.frame + 1) % root.frameCount
    }

    bodyComponent: Component {
        Item {
            Image {
                id: spinner
                anchors.horizontalCenter: parent.horizontalCenter
                y: 18
                width: 40
                height: 40
                source: "../images/icon_busy.png"
                rotation: root.frame * 360 / root.frameCount
            }

            Text {
                objectName: "busyTips"
                anchors.top: spinner.bottom
                anchors.topMargin: 12
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 10
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: "#3b4a5c"
                text: root.tips
            }
        }
    }
}
