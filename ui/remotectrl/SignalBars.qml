import QtQuick 2.12

// The network icon: five bars of rising height, the first `bars` of them lit.
Row {
    property int bars: 0

    spacing: 2

    Repeater {
        model: 5
        Rectangle {
            anchors.bottom: parent.bottom
            width: 4
            height: 4 + index * 3
            color: index < parent.parent.bars ? "#27ae60" : "#55ffffff"
        }
    }
}
