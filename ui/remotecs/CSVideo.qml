import QtQuick 2.12

// Stands in for the call window until it is built.
Item {
}
