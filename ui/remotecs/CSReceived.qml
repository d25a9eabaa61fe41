import QtQuick 2.12

// Stands in for the incoming-call panel until it is built.
Item {
}
