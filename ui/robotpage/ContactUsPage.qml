import QtQuick 2.12
import "../common"
import "SettingPage.js" as Settings

// The after-sales contact data of the configuration file. Loaded into the
// root window's menuPageLoader; closes by emptying it.
ModalLayer {
    id: root

    readonly property var _contact: Settings.contactData(movraApp.readFile(movraApp.configFilePath()))

    visible: true
    title: qsTr("Contact Us") + movraTranslator.emptyString
    container.width: 494
    container.height: 414
    onCloseClicked: menuPageLoader.source = ""

    bodyComponent: Component {
        Column {
            leftPadding: 24
            rightPadding: 24
            topPadding: 6
            spacing: 10

            Text {
                font.pixelSize: 15
                font.bold: true
                color: "#1f2d3d"
                text: qsTr("After-sales Service(Mainland China)") + movraTranslator.emptyString
            }

            Rectangle {
                width: parent.width - 48
                height: 180
                radius: 4
                color: "#f5f6fa"

                Column {
                    anchors.left: parent.left
                    anchors.right: qrCode.left
                    anchors.margins: 14
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10

                    ContactLine {
                        objectName: "hotLine"
                        label: qsTr("Hotline:") + movraTranslator.emptyString
                        value: root._contact.hotLine
                    }
                    ContactLine {
                        objectName: "mainlandEmail"
                        label: qsTr("E-mail:") + movraTranslator.emptyString
                        value: root._contact.mainlandEmail
                    }
                    ContactLine {
                        objectName: "weChat"
                        label: qsTr("WeChat Official Account:") + movraTranslator.emptyString
                        value: root._contact.weChat
                    }
                }

                Image {
                    id: qrCode
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 110
                    height: 110
                    source: "../images/icon_qrcode.png"
                }
            }

            Text {
                font.pixelSize: 15
                font.bold: true
                color: "#1f2d3d"
                text: qsTr("After-sales Service(Excluding Mainland China)") + movraTranslator.emptyString
            }

            Rectangle {
                width: parent.width - 48
                height: 60
                radius: 4
                color: "#f5f6fa"

                ContactLine {
                    objectName: "foreignEmail"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.margins: 14
                    anchors.verticalCenter: parent.verticalCenter
                    label: qsTr("E-mail:") + movraTranslator.emptyString
                    value: root._contact.foreignEmail
                }
            }
        }
    }

    // A label followed by its value, wrapped within the panel.
    component ContactLine: Text {
        property string label
        property string value
        width: parent ? parent.width : 0
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: "#3b4a5c"
        text: label + " " + value
    }
}
