import QtQuick 2.12

// One of the user's emotions, changed in place.
EmotionDialog {
    objectName: "editOneEmotion"
    title: qsTr("Edit") + movraTranslator.emptyString
}
