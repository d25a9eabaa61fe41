import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2

// The mark of an item's kind: a coloured tile with a letter; a map that ended
// partly completed has its own mark, whose hover tells why.
Rectangle {
    id: root

    property string fileType
    property bool partial: false

    readonly property var _look: ({
        Maps: ["#2f80ed", "M"], Music: ["#9b51e0", "\u266A"], Movies: ["#eb5757", "\u25B6"],
        Pictures: ["#27ae60", "P"], Users: ["#2d9cdb", "U"], Greets: ["#f2c94c", "G"],
        Advertise: ["#f2994a", "A"], Timer: ["#56ccf2", "T"], Talk: ["#6fcf97", "Q"]
    })

    width: 26
    height: 26
    radius: 5
    color: partial ? "#f2994a" : (_look[fileType] || ["#b8bcc2", "?"])[0]

    Text {
        anchors.centerIn: parent
        font.pixelSize: 13
        font.bold: true
        color: "#ffffff"
        text: root.partial ? "!" : (root._look[root.fileType] || ["", "?"])[1]
    }

    MouseArea {
        id: hover
        objectName: "partialHover"
        anchors.fill: parent
        enabled: root.partial
        hoverEnabled: true
        QQC2.ToolTip.visible: root.partial && containsMouse
        QQC2.ToolTip.text: qsTr("The charging pile information cannot be updated. Please try again after all charging piles are unoccipied")
                            + movraTranslator.emptyString
    }
}
