import QtQuick 2.12
import QtTest 1.2
import "../common"
import "qrc:/ui/robotpage/SettingPage.js" as Settings

MainWindowFixture {
    id: mainWindow

    TestCase {
        name: "ContactUsPage"
        when: windowShown

        function open() {
            menuPageLoader.source = "qrc:/ui/robotpage/ContactUsPage.qml"
            tryCompare(menuPageLoader, "status", Loader.Ready)
            return menuPageLoader.item
        }

        function test_showsTheContactDataOfTheConfiguration_data() {
            return [
                { tag: "hotline", line: "hotLine", label: "Hotline:", key: "HotLine" },
                { tag: "mainland e-mail", line: "mainlandEmail", label: "E-mail:", key: "MainlandEmail" },
                { tag: "WeChat", line: "weChat", label: "WeChat Official Account:", key: "WeChat" },
                { tag: "foreign e-mail", line: "foreignEmail", label: "E-mail:", key: "ForeignEmail" }
            ]
        }

        function test_showsTheContactDataOfTheConfiguration(data) {
            var config = JSON.parse(movraApp.readFile(movraApp.configFilePath()))
            verify(config[data.key] !== "")
            var line = findChild(open(), data.line)
            compare(line.text, data.label + " " + config[data.key])
            compare(line.textFormat, Text.PlainText)
        }

        function test_closeUnloadsTheDialog() {
            mouseClick(findChild(open(), "closeButton"))
            compare(menuPageLoader.item, null)
        }

        function test_missingKeysGiveEmptyValues_data() {
            return [
                { tag: "no WeChat", text: JSON.stringify({ HotLine: "1", MainlandEmail: "m", ForeignEmail: "f" }),
                  data: { hotLine: "1", mainlandEmail: "m", foreignEmail: "f", weChat: "" } },
                { tag: "not JSON", text: "", data: { hotLine: "", mainlandEmail: "", foreignEmail: "", weChat: "" } }
            ]
        }

        function test_missingKeysGiveEmptyValues(data) {
            compare(Settings.contactData(data.text), data.data)
        }
    }
}
