import QtQuick 2.12

// Stands in for the users page until it is built.
Item {
    // True while head images are still downloading.
    function downloadingIcons() {
        return false
    }
}
