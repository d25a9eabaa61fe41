import QtQuick 2.12

// Stands in for the typical-settings page until it is built.
Item {
}
