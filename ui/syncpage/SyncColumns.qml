import QtQuick 2.12

// The four columns of the sync lists, shared by the heads and the rows:
// file name, robot, size and progress or time. A column's item is laid into
// its cell; a text in it is elided at the cell's width.
Item {
    id: root

    property string first
    property string second
    property string third
    property string fourth

    readonly property var widths: [0.40, 0.22, 0.12, 0.26]

    function cellX(column) {
        var x = 0
        for (var i = 0; i < column; ++i)
            x += widths[i] * width
        return x
    }

    Repeater {
        model: [root.first, root.second, root.third, root.fourth]
        delegate: Text {
            x: root.cellX(index) + 12
            width: root.widths[index] * root.width - 24
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: "#6b7785"
            text: modelData
        }
    }
}
