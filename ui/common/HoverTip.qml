import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2

// The tool tip of its parent, shown once the mouse has rested on it for
// delay ms; never while disabled.
Item {
    id: root

    property string text
    property alias delay: tip.delay
    readonly property alias shown: tip.visible

    anchors.fill: parent

    HoverHandler { id: hover }

    QQC2.ToolTip {
        id: tip
        visible: root.enabled && hover.hovered
        delay: 500
        text: root.text
    }
}
