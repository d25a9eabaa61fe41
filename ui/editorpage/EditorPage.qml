import QtQuick 2.12

// Stands in for the editor page until it is built.
Item {
}
