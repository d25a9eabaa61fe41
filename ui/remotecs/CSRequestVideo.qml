import QtQuick 2.12

// Stands in for the call set-up until it is built.
Item {
}
