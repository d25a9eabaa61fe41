import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.LocalStorage 2.0
import "common/LocalDatabase.js" as LocalDatabase

Window {
    id: mainWindow
    objectName: "mainWindow"

    visible: true
    color: "transparent"
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowSystemMenuHint
           | Qt.WindowMinMaxButtonsHint | Qt.WindowCloseButtonHint
    minimumWidth: Math.min(1380, Screen.desktopAvailableWidth)
    minimumHeight: Math.min(820, Screen.desktopAvailableHeight)
    maximumWidth: Screen.desktopAvailableWidth
    maximumHeight: Screen.desktopAvailableHeight
    width: minimumWidth
    height: minimumHeight

    // The local database, opened at start; every page runs its SQL through it.
    property var localStorage
    // The operator's signaling account ("PC_" + identifier) and company.
    property string userName
    property string userCompany

    function centerOnScreen() {
        x = Screen.virtualX + (Screen.desktopAvailableWidth - width) / 2
        y = Screen.virtualY + (Screen.desktopAvailableHeight - height) / 2
    }

    Rectangle {
        id: mainContainer
        anchors.fill: parent
        color: "#f5f6fa"
    }

    Connections {
        target: movraApp
        function onSigResetWindowPos() { mainWindow.centerOnScreen() }
        function onMessageReceived() {
            mainWindow.show()
            mainWindow.raise()
            mainWindow.requestActivate()
        }
    }

    Component.onCompleted: {
        centerOnScreen()

        var version = movraDBAdm.databaseVersion()
        localStorage = LocalDatabase.openDatabase(LocalStorage, LocalDatabase.databaseName(version), version)
        var state = LocalDatabase.createTables(localStorage, movraTranslator.language, "mode_loop_normal",
                                               movraApp.createUuid())
        userName = state.user.user
        userCompany = state.user.company
        LocalDatabase.migrateColumns(localStorage)
        LocalDatabase.insertDefaultRows(localStorage, qsTr("Hello, $name$. Welcome to here!"))
    }
}
