import QtQuick 2.12

// A quick-chat text changed in place.
TalkDialog {
    objectName: "editOneTalk"
    property int talkIdx: 0
    property string type
    title: qsTr("Edit") + movraTranslator.emptyString
    onVisibleChanged: {
        if (!visible) {
            talkTitle = ""
            talkContent = ""
        }
    }
}
