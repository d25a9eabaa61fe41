import QtQuick 2.12

// Stands in for the sync page until it is built.
Item {
    property ListModel syncingList: ListModel {}

    function initSyncPage() {
    }
}
