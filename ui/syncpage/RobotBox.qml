import QtQuick 2.12

// Stands in for the robot picker until it is built.
Item {
    property int syncType: 0
    property ListModel maps: ListModel {}
    property var parentWindow
    signal ok(var userData)
}
