import QtQuick 2.12

// Lets the operator drag a centred dialog by its title within the layer that
// holds it, never past the layer's edges. recentre() puts it back in the middle.
MouseArea {
    id: root

    // The dialog (the layer's container), centred in its parent until dragged.
    property Item dialog
    property point _pressPos

    function recentre() {
        dialog.anchors.centerIn = dialog.parent
    }

    cursorShape: Qt.SizeAllCursor
    onPressed: _pressPos = Qt.point(mouse.x, mouse.y)
    onPositionChanged: {
        if (!pressed)
            return
        var area = dialog.parent
        var x = dialog.x + mouse.x - _pressPos.x
        var y = dialog.y + mouse.y - _pressPos.y
        dialog.anchors.centerIn = undefined
        dialog.x = Math.max(0, Math.min(x, area.width - dialog.width))
        dialog.y = Math.max(0, Math.min(y, area.height - dialog.height))
    }
}
