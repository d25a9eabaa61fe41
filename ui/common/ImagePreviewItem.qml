import QtQuick 2.12
import "Widgets.js" as Widgets

// Shows a picture at its natural size, each side capped, with a strip on top
// holding the close button and, when enableDelete, a delete button.
ModalLayer {
    id: root

    property bool enableDelete: false
    property var userData
    property url _source

    signal onDeleteClicked(var userData)

    // imageFile: a local path or a URL.
    function init(imageFile) {
        var text = String(imageFile)
        _source = /^[A-Za-z][A-Za-z0-9+.-]+:/.test(text) ? text : movraApp.localUrlFilePath(text)
        visible = true
    }

    // The largest picture shown.
    readonly property size _cap: Qt.size(800, 600)
    readonly property string _picture: Widgets.outsidePicture(String(_source))
    readonly property var _size: Widgets.previewSize(probe.implicitWidth, probe.implicitHeight, _cap.width, _cap.height)

    hasTitleBar: false
    // Its close button lies on the picture's strip.
    escapeAction: function () { root.visible = false }
    container.width: Math.max(_size.width, 120)
    container.height: Math.max(_size.height, 80)
    container.color: "#222b36"

    // Reads the size to show: decoded off the GUI thread, a large picture
    // scaled to cover the cap (aspect kept), never at its own size; one that
    // declares too many pixels is refused unread. The shown picture, in the
    // body, is the same decode.
    Image {
        id: probe
        visible: false
        asynchronous: true
        sourceSize: root._cap
        source: root._picture
    }

    bodyComponent: Component {
        Item {
            Image {
                objectName: "previewImage"
                anchors.centerIn: parent
                width: root._size.width
                height: root._size.height
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                sourceSize: root._cap
                source: root._picture
            }

            Rectangle {
                width: parent.width
                height: 32
                color: "#99000000"

                IconButton {
                    objectName: "previewDeleteButton"
                    visible: root.enableDelete
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: previewClose.left
                    source: "../images/icon_delete.png"
                    onClicked: {
                        root.onDeleteClicked(root.userData)
                        root.visible = false
                    }
                }

                IconButton {
                    id: previewClose
                    objectName: "previewCloseButton"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    source: "../images/icon_preview_close.png"
                    onClicked: root.visible = false
                }
            }
        }
    }
}
