import QtQuick 2.12

// Stands in for the map page until it is built.
Item {
}
