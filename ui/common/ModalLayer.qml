import QtQuick 2.12
import QtQuick.Window 2.12
import QtGraphicalEffects 1.12

// The common shape of the modal boxes: a transparent layer as large as the
// main window, above everything, that takes every press so that nothing
// behind it can be used, with a centred box. The box's body exists only while
// the layer is shown, so its fields start fresh every time.
MouseArea {
    id: root

    // The body of the box, created when the layer is shown.
    property Component bodyComponent
    readonly property alias body: bodyLoader.item
    // The box; pages may resize it.
    property alias container: frame
    property string title
    property bool hasTitleBar: true
    property bool hasCloseButton: true
    // Dragging the layer moves the main window: anywhere, or only from the
    // place of moveArea where one is given.
    property bool movesWindow: true
    property Item moveArea: null
    // Items below the layer that stay usable while it is shown: a press on
    // one of them goes through to it.
    property var openItems: []
    // The window that the layer covers and a drag on it moves.
    property var hostWindow: mainWindow
    // The busy indicator also keeps the wheel from the page behind.
    property bool takesWheel: false

    // What Escape does: the box's Cancel, by default what its close button
    // does; null where Escape must do nothing.
    property var escapeAction: hasTitleBar && hasCloseButton ? function () { root.closeClicked() } : null

    signal closeClicked()

    readonly property bool _mac: movraApp.checkOs() === "mac"
    property point _pressPos
    property bool _dragging: false
    // Where the keyboard focus was before the box opened; it goes back there.
    property Item _focusBefore: null

    // The layer covers the window wherever its parent sits; the parent's
    // place in the window changes when the window is maximised or restored.
    function _placeAtWindowOrigin() {
        if (!parent)
            return
        var origin = parent.mapFromItem(null, 0, 0)
        x = origin.x
        y = origin.y
    }

    function _over(item, x, y) {
        return item !== null && item.visible && item.contains(item.mapFromItem(root, x, y))
    }

    function _holds(item) {
        for (; item; item = item.parent) {
            if (item === root)
                return true
        }
        return false
    }

    // Keys go to the box while it is shown, unless its body took them already.
    function _takeFocus() {
        var current = root.Window.activeFocusItem
        if (_holds(current))
            return
        _focusBefore = current
        forceActiveFocus()
    }

    function _giveFocusBack() {
        if (_focusBefore && _holds(root.Window.activeFocusItem))
            _focusBefore.forceActiveFocus()
        _focusBefore = null
    }

    visible: false
    z: 65535
    width: hostWindow.width
    height: hostWindow.height
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true

    onPressed: {
        if (openItems.some(function (item) { return root._over(item, mouse.x, mouse.y) })) {
            mouse.accepted = false
            return
        }
        _pressPos = Qt.point(mouse.x, mouse.y)
        _dragging = movesWindow && (moveArea === null || _over(moveArea, mouse.x, mouse.y))
    }
    onPositionChanged: {
        if (_dragging && pressed && (mouse.buttons & Qt.LeftButton)) {
            hostWindow.x += mouse.x - _pressPos.x
            hostWindow.y += mouse.y - _pressPos.y
        }
    }
    onWheel: wheel.accepted = takesWheel
    Keys.onEscapePressed: {
        if (escapeAction)
            escapeAction()
    }

    onVisibleChanged: {
        if (visible) {
            _placeAtWindowOrigin()
            _takeFocus()
        } else {
            _giveFocusBack()
        }
    }
    Component.onCompleted: {
        _placeAtWindowOrigin()
        if (visible)
            _takeFocus()
    }
    Component.onDestruction: _giveFocusBack()

    Connections {
        target: root.hostWindow
        function onWidthChanged() { Qt.callLater(root._placeAtWindowOrigin) }
        function onHeightChanged() { Qt.callLater(root._placeAtWindowOrigin) }
    }

    RectangularGlow {
        anchors.fill: frame
        glowRadius: 12
        spread: 0.1
        cornerRadius: 18
        color: "#33000000"
    }

    Rectangle {
        id: frame
        anchors.centerIn: parent
        width: 370
        height: 170
        radius: 6
        color: "#ffffff"

        Item {
            id: titleBar
            visible: root.hasTitleBar
            width: parent.width
            height: root.hasTitleBar ? 44 : 0

            Text {
                objectName: "boxTitle"
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                horizontalAlignment: root._mac ? Text.AlignHCenter : Text.AlignLeft
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.pixelSize: 16
                font.bold: true
                color: "#1f2d3d"
                text: root.title
            }

            IconButton {
                objectName: "closeButton"
                visible: root.hasCloseButton
                anchors.verticalCenter: parent.verticalCenter
                x: root._mac ? 10 : parent.width - width - 10
                source: "../images/icon_close.png"
                onClicked: root.closeClicked()
            }
        }

        Loader {
            id: bodyLoader
            anchors.top: titleBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            active: root.visible
            sourceComponent: root.bodyComponent
        }
    }
}
