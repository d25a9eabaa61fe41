import QtQuick 2.12
import "Widgets.js" as Widgets

// The motion speed levels; the one equal to movraSpeed is highlighted.
TipPopup {
    id: root

    signal levelClicked(real level)

    width: 100
    height: 3 * 36 + 8

    background: Rectangle {
        radius: 4
        color: "#ffffff"
        border.color: "#dde3ea"
    }

    contentItem: Column {
        topPadding: 4
        Repeater {
            model: [
                { name: "speedFast", text: QT_TR_NOOP("Fast"), level: 0.6 },
                { name: "speedMedium", text: QT_TR_NOOP("Medium"), level: 0.4 },
                { name: "speedSlow", text: QT_TR_NOOP("Slow"), level: 0.2 }
            ]
            delegate: Rectangle {
                objectName: modelData.name
                readonly property bool current: Widgets.isCurrentSpeed(modelData.level, mainWindow.movraSpeed)
                width: root.width
                height: 36
                color: current ? "#eef4fd" : "transparent"

                Text {
                    anchors.centerIn: parent
                    font.pixelSize: 14
                    color: parent.current ? "#2f80ed" : "#3b4a5c"
                    text: qsTr(modelData.text) + movraTranslator.emptyString
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        root.close()
                        root.levelClicked(modelData.level)
                    }
                }
            }
        }
    }
}
