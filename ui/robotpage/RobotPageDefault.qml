import QtQuick 2.12

// The central area while no robot is chosen.
Rectangle {
    objectName: "robotPageDefault"
    color: "#eef0f4"
}
