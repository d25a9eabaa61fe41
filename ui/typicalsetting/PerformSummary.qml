import QtQuick 2.12
import "../common/movra.js" as Movra
import "../common/Widgets.js" as Widgets

// One greeting item in words: what the robot says, shows and does; in
// detail a picture shows as a thumbnail with its delay.
Column {
    id: root

    property bool detailed: false

    readonly property string _none: qsTr("None") + movraTranslator.emptyString
    readonly property string _invalid: qsTr("invalid, pick a new one please") + movraTranslator.emptyString

    function _display(type, content) {
        switch (type) {
        case movraConstant.display_type_face:
            var face = Movra.findFaceByName(content)
            return face ? qsTr("Face[%1]").arg(face.title) + movraTranslator.emptyString : _invalid
        case movraConstant.display_type_image:
            return qsTr("Image") + movraTranslator.emptyString
        case movraConstant.display_type_video:
            return qsTr("Video: %1").arg(movraApp.fileName(content)) + movraTranslator.emptyString
        default:
            return _none
        }
    }

    function _action(name) {
        if (name === "")
            return _none
        var action = Movra.findActionByName(name)
        return action ? action.title : _invalid
    }

    spacing: 2

    Text {
        width: root.width
        maximumLineCount: 2
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: "#3b4a5c"
        text: (root.detailed ? qsTr("Speak") : qsTr("Voice")) + movraTranslator.emptyString + ": " + (model.tts !== "" ? model.tts : root._none)
    }
    Text {
        width: root.width
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: "#3b4a5c"
        text: qsTr("Display") + movraTranslator.emptyString + ": " + root._display(model.display_type, model.display_content)
    }
    Row {
        visible: root.detailed && model.display_type === movraConstant.display_type_image
        spacing: 8
        Image {
            width: 48
            height: 48
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            sourceSize: Qt.size(width, height)
            source: parent.visible ? Widgets.outsidePicture(model.display_content) : ""
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 12
            color: "#8a97a8"
            text: qsTr("Pic Delay:%1S").arg(model.display_time) + movraTranslator.emptyString
        }
    }
    Text {
        width: root.width
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: "#3b4a5c"
        text: qsTr("Moves") + movraTranslator.emptyString + ": " + root._action(model.action)
    }
}
