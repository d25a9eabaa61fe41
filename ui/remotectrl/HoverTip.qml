import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2

// The tool tip of its parent, shown while the mouse rests on it.
Item {
    property string text

    anchors.fill: parent

    HoverHandler { id: hover }

    QQC2.ToolTip {
        visible: hover.hovered
        delay: 500
        text: parent.text
    }
}
