import QtQuick 2.12
import "../common"
import "../common/WebPages.js" as WebPages
import "SettingPage.js" as Settings

// The settings dialog of the account menu: the UI language and the version.
// Loaded into the root window's menuPageLoader; closes by emptying it.
ModalLayer {
    id: root

    // Where the chosen language is stored.
    property var database: mainWindow.localStorage

    function _close() {
        menuPageLoader.source = ""
    }

    visible: true
    title: qsTr("Settings") + movraTranslator.emptyString
    container.width: 418
    container.height: 240
    onCloseClicked: _close()

    bodyComponent: Component {
        Item {
            id: body

            function checkBox(code) {
                for (var i = 0; i < boxes.count; ++i) {
                    var box = boxes.itemAt(i)
                    box.setCheckStatus(box.userData === code)
                }
            }

            function checkedBoxes() {
                var checked = {}
                for (var i = 0; i < boxes.count; ++i)
                    checked[boxes.itemAt(i).userData] = boxes.itemAt(i).getCheckStatus()
                return checked
            }

            Component.onCompleted: checkBox(Settings.boxForLanguage(movraTranslator, movraTranslator.getLanguage()))

            Column {
                x: 20
                y: 10
                spacing: 22

                Row {
                    spacing: 6
                    Text {
                        width: 78
                        font.pixelSize: 14
                        color: "#8a97a8"
                        text: qsTr("Language") + movraTranslator.emptyString
                    }
                    Row {
                        spacing: 18
                        Repeater {
                            id: boxes
                            model: [
                                { code: "zh_CN", name: "简体中文" },
                                { code: "zh_TW", name: "繁體中文" },
                                { code: "en", name: "English" }
                            ]
                            delegate: MovraCheckBox {
                                objectName: "languageBox_" + modelData.code
                                userData: modelData.code
                                title: modelData.name
                                onOnBtnClicked: body.checkBox(Settings.boxForLanguage(movraTranslator, userData))
                            }
                        }
                    }
                }

                // The version and the button's text both have to fit the box.
                Row {
                    spacing: 6
                    Text {
                        width: 78
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 14
                        color: "#8a97a8"
                        text: qsTr("Version") + movraTranslator.emptyString
                    }
                    Text {
                        objectName: "versionText"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        color: "#1f2d3d"
                        text: movraApp.getAppVersion()
                    }
                    BoxButton {
                        primary: false
                        text: qsTr("Check for update") + movraTranslator.emptyString
                        onClicked: WebPages.open(movraApp, WebPages.downloadsPage(movraTranslator.getLanguage()), toastBox)
                    }
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 18
                spacing: 20

                BoxButton {
                    objectName: "okButton"
                    text: qsTr("OK") + movraTranslator.emptyString
                    onClicked: {
                        Settings.applyLanguage(movraTranslator, root.database,
                                               Settings.chosenLanguage(body.checkedBoxes()),
                                               function () { mainWindow.reloadJson() })
                        root._close()
                    }
                }
                BoxButton {
                    objectName: "cancelButton"
                    primary: false
                    text: qsTr("Cancel") + movraTranslator.emptyString
                    onClicked: root._close()
                }
            }
        }
    }
}
