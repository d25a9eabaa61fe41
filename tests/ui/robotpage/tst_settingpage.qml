import QtQuick 2.12
import QtTest 1.2
import QtQuick.LocalStorage 2.0
import "../common"
import "qrc:/ui/robotpage/SettingPage.js" as Settings
import "qrc:/ui/common/WebPages.js" as WebPages
import "qrc:/ui/common/LocalDatabase.js" as LocalDatabase

MainWindowFixture {
    id: mainWindow

    SignalSpy { id: languageSpy; target: movraTranslator; signalName: "languageChanged" }

    TestCase {
        name: "SettingPage"
        when: windowShown

        function initTestCase() {
            mainWindow.localStorage = LocalDatabase.openDatabase(LocalStorage, "scratch_" + movraApp.createUuid(),
                                                                 "test")
            LocalDatabase.createTables(mainWindow.localStorage, "en", "mode_loop_normal", movraApp.createUuid())
        }

        function init() {
            menuPageLoader.source = ""
            movraTranslator.installTranslator("en")
            LocalDatabase.storeLanguage(mainWindow.localStorage, "en")
            mainWindow.calls = []
            languageSpy.clear()
        }

        function cleanupTestCase() {
            movraTranslator.installTranslator("en")
        }

        function open() {
            menuPageLoader.source = "qrc:/ui/robotpage/SettingPage.qml"
            tryCompare(menuPageLoader, "status", Loader.Ready)
            return menuPageLoader.item
        }

        function box(page, code) {
            var found = findChild(page, "languageBox_" + code)
            verify(found !== null, "no box " + code)
            return found
        }

        function checkedBoxes(page) {
            return ["zh_CN", "zh_TW", "en"].filter(function (code) { return box(page, code).checkStatus })
        }

        function storedLanguage() {
            var language
            mainWindow.localStorage.readTransaction(function (tx) {
                language = tx.executeSql("SELECT language FROM appdata").rows.item(0).language
            })
            return language
        }

        function test_openingChecksTheCurrentLanguage_data() {
            return [
                { tag: "zh_CN", language: "zh_CN", box: "zh_CN" },
                { tag: "zh_TW", language: "zh_TW", box: "zh_TW" },
                { tag: "zh_HK", language: "zh_HK", box: "zh_TW" },
                { tag: "en", language: "en", box: "en" }
            ]
        }

        function test_openingChecksTheCurrentLanguage(data) {
            movraTranslator.installTranslator(data.language)
            compare(checkedBoxes(open()), [data.box])
        }

        function test_oneBoxIsAlwaysChecked() {
            var page = open()
            mouseClick(box(page, "en"))
            compare(checkedBoxes(page), ["en"])
            mouseClick(box(page, "zh_TW"))
            compare(checkedBoxes(page), ["zh_TW"])
        }

        function test_okWithTheActiveLanguageChangesNothing() {
            var page = open()
            mouseClick(findChild(page, "okButton"))
            compare(languageSpy.count, 0)
            compare(mainWindow.callsNamed("reloadJson").length, 0)
            compare(storedLanguage(), "en")
            compare(menuPageLoader.item, null)
        }

        function test_okWithAnotherLanguageInstallsStoresAndReloads() {
            var page = open()
            mouseClick(box(page, "zh_TW"))
            mouseClick(findChild(page, "okButton"))
            compare(movraTranslator.getLanguage(), "zh_TW")
            verify(languageSpy.count > 0)
            compare(storedLanguage(), "zh_TW")
            compare(mainWindow.callsNamed("reloadJson").length, 1)
            compare(menuPageLoader.item, null)
        }

        function test_cancelAndCloseChangeNothing_data() {
            return [{ tag: "Cancel", button: "cancelButton" }, { tag: "close", button: "closeButton" }]
        }

        function test_cancelAndCloseChangeNothing(data) {
            var page = open()
            mouseClick(box(page, "zh_CN"))
            mouseClick(findChild(page, data.button))
            compare(movraTranslator.getLanguage(), "en")
            compare(storedLanguage(), "en")
            compare(mainWindow.calls.length, 0)
            compare(menuPageLoader.item, null)
        }

        function test_versionIsTheApplicationVersion() {
            compare(findChild(open(), "versionText").text, movraApp.getAppVersion())
        }

        function test_chosenLanguageOrder_data() {
            return [
                { tag: "none", checked: {}, language: "" },
                { tag: "English", checked: { en: true }, language: "en" },
                { tag: "simplified first", checked: { zh_TW: true, zh_CN: true }, language: "zh_CN" },
                { tag: "English before traditional", checked: { zh_TW: true, en: true }, language: "en" }
            ]
        }

        function test_chosenLanguageOrder(data) {
            compare(Settings.chosenLanguage(data.checked), data.language)
        }

        function test_downloadsPageByLanguage_data() {
            var both = { "web/downloadsUrl": "https://downloads.example/cn", "web/downloadsUrlEn": "https://downloads.example/en" }
            var general = { "web/downloadsUrl": "https://downloads.example/cn" }
            return [
                { tag: "English", values: both, language: "en", url: "https://downloads.example/en" },
                { tag: "Chinese", values: both, language: "zh_TW", url: "https://downloads.example/cn" },
                { tag: "English without its own page", values: general, language: "en",
                  url: "https://downloads.example/cn" },
                { tag: "none set", values: {}, language: "zh_CN", url: "" }
            ]
        }

        function test_downloadsPageByLanguage(data) {
            var app = { installationValue: function (key) { return data.values[key] || "" } }
            compare(WebPages.address(app, WebPages.downloadsPage(data.language)), data.url)
        }
    }
}
