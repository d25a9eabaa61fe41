import QtQuick 2.12

// A new emotion of the user.
EmotionDialog {
    objectName: "addOneEmotion"
    title: qsTr("New") + movraTranslator.emptyString
    titleLabel: qsTr("Title ") + movraTranslator.emptyString
    titlePlaceholder: qsTr("Please input") + movraTranslator.emptyString
    titleRefusal: qsTr("Please enter the title ") + movraTranslator.emptyString
}
