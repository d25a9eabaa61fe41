import QtQuick 2.12

// The built-in emotions, shown and never changed.
EmotionGrid {
    objectName: "systemEmotions"
    model: mainWindow.sysEmotionsList
}
