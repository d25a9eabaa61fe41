import QtQuick 2.12

// Stands in for central control until it is built.
Item {
    // The live video tiles.
    property var videoNodes: []
}
