import QtQuick 2.12
import "../common"

// One greeting's card: its visitor categories, its plans (the playing one
// first) and their items. Hovered, a card that is not a default offers delete.
Rectangle {
    id: root

    signal deleteConfirmed()
    signal opened()

    readonly property bool _default: model.greetType === movraConstant.enum_default_single
                                     || model.greetType === movraConstant.enum_default_multiple
    // The playing plan first, as the card was made.
    readonly property var _schemes: {
        var list = []
        for (var i = 0; i < model.schemeList.count; ++i) {
            var scheme = model.schemeList.get(i)
            if (scheme.idx === model.setScheme)
                list.unshift(scheme)
            else
                list.push(scheme)
        }
        return list
    }

    width: 300
    height: 320
    radius: 6
    color: "#ffffff"
    border.color: cardMouse.containsMouse ? "#2f80ed" : "#e3e8ef"

    MouseArea {
        id: cardMouse
        anchors.fill: parent
        hoverEnabled: true
        onDoubleClicked: root.opened()
    }

    Text {
        id: title
        x: 16
        y: 14
        width: parent.width - 60
        elide: Text.ElideRight
        font.pixelSize: 16
        color: "#3b4a5c"
        text: typicalSetting.greetName(model.greetType)
    }

    IconButton {
        objectName: "greetDeleteIcon"
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: 10
        visible: !root._default && cardMouse.containsMouse
        source: "../images/icon_delete_grey.png"
        onClicked: deleteWarn.visible = true
    }

    Item {
        id: content
        anchors.top: title.bottom
        anchors.topMargin: 10
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        x: 16
        width: parent.width - 32
        clip: true

        Column {
            id: plans
            width: parent.width
            spacing: 8
            Repeater {
                model: root._schemes
                delegate: Column {
                    width: plans.width
                    spacing: 4
                    Text {
                        font.pixelSize: 14
                        font.bold: true
                        color: "#2f80ed"
                        text: typicalSetting.schemeName(modelData.idx)
                    }
                    Repeater {
                        model: modelData.performList
                        delegate: PerformSummary { width: plans.width }
                    }
                }
            }
        }
    }

    Text {
        visible: plans.height > content.height
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        color: "#8a97a8"
        text: "......"
    }

    WarnBox {
        id: deleteWarn
        warnTitle: qsTr("Delete") + movraTranslator.emptyString
        warnContent: qsTr("Are you sure to delete?") + movraTranslator.emptyString
        onOk: root.deleteConfirmed()
    }
}
