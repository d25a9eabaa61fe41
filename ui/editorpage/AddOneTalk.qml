import QtQuick 2.12

// A new quick-chat text of the user.
TalkDialog {
    objectName: "addOneTalk"
    title: qsTr("New") + movraTranslator.emptyString
}
