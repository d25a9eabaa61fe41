import QtQuick 2.12
import "TypicalSettingFunc.js" as Func

// Typical settings: a left bar choosing the greeting, advert, timer or local
// question-and-answer pages, the chosen page beside it, and a popup loader
// above everything for the editors that the pages open. The pages it loads
// reach it by its id.
Rectangle {
    id: typicalSetting
    objectName: "typicalSettingPage"

    property string currentSelectedItem: "greetItem"
    property int timerCount: mainWindow.listModelTimer.count
    property alias pageLoader: pageLoader
    property alias popupPageLoader: popupPageLoader

    readonly property var _documents: {
        var k = movraConstant
        var d = {}
        d[k.pageGreet] = "GreetPage.qml"
        d[k.pageGreetNodeDetailed] = "GreetNodeDetailPage.qml"
        d[k.pageAd] = "AdPage.qml"
        d[k.pageNoAd] = "NoAdPage.qml"
        d[k.pageNoTimerSettings] = "NoTimerSetPage.qml"
        d[k.pageTimerSettings] = "TimerSettingPage.qml"
        d[k.pageTalk] = "TalkMainPage.qml"
        return d
    }

    // A page chosen again is created anew.
    function switchToPage(pageIdx, userData) {
        pageLoader.source = ""
        var document = _documents[pageIdx]
        if (document !== undefined) {
            pageLoader.source = document
            if (pageIdx === movraConstant.pageGreetNodeDetailed)
                pageLoader.item.init(userData)
            else if (pageIdx === movraConstant.pageTimerSettings)
                pageLoader.item.init()
        }
        pageLoader.pageIdx = pageIdx
    }

    function schemeName(idx) {
        if (idx === 0)
            return qsTr("Random") + movraTranslator.emptyString
        if (idx >= 1 && idx <= 5)
            return qsTr("Plan %1").arg(idx) + movraTranslator.emptyString
        return ""
    }

    function greetName(greetType) {
        if (greetType === movraConstant.enum_default_single)
            return qsTr("Set individual as default") + movraTranslator.emptyString
        if (greetType === movraConstant.enum_default_multiple)
            return qsTr("Set Multi-peaple as Default") + movraTranslator.emptyString
        var names = {}
        names[movraConstant.enum_stranger] = qsTr("Stranger/")
        names[movraConstant.enum_visitor] = qsTr("Visitor/")
        names[movraConstant.enum_admin] = qsTr("Admin/")
        names[movraConstant.enum_superAdmin] = qsTr("Super Admin/")
        var text = Func.greetCategories(greetType).map(function (c) { return names[c] }).join("")
        return text.substring(0, text.length - 1) + movraTranslator.emptyString
    }

    // Asks whether the open timer editor saves first; the editor answers it.
    function askSaveTimer(userData) {
        var warn = mainWindow.saveTimerWarn
        warn.warnTitle = qsTr("Exit the timer edit") + movraTranslator.emptyString
        warn.warnContent = qsTr("Save the current timer change") + movraTranslator.emptyString
        warn.userData = userData
        warn.visible = true
    }

    // Left-bar entries; while the timer editor is open the editor answers first.
    function selectEntry(item) {
        if (item !== "timerItem" && mainWindow.timerPageTag === movraConstant.pageCreateTimer) {
            var actions = { greetItem: "timerSwitchToGreet", adItem: "timerSwitchToAd", talkItem: "timerSwitchToTalk" }
            askSaveTimer({ action: actions[item] })
            return
        }
        showEntry(item)
    }

    function showEntry(item) {
        var k = movraConstant
        currentSelectedItem = item
        if (item === "greetItem")
            switchToPage(k.pageGreet, null)
        else if (item === "adItem")
            switchToPage(mainWindow.adListModel.count === 0 ? k.pageNoAd : k.pageAd, null)
        else if (item === "timerItem")
            switchToPage(mainWindow.listModelTimer.count === 0 ? k.pageNoTimerSettings : k.pageTimerSettings, null)
        else
            switchToPage(k.pageTalk, null)
    }

    onTimerCountChanged: {
        if (timerCount <= 0 && currentSelectedItem === "timerItem")
            switchToPage(movraConstant.pageNoTimerSettings, null)
    }

    color: "#f5f6fa"

    Component.onCompleted: switchToPage(movraConstant.pageGreet, null)

    Rectangle {
        id: leftBar
        width: 230
        height: parent.height
        color: "#ffffff"

        Column {
            y: 16
            width: parent.width

            Repeater {
                model: [
                    { item: "greetItem", text: QT_TR_NOOP("Greeting mode setting") },
                    { item: "adItem", text: QT_TR_NOOP("Ads setting") },
                    { item: "timerItem", text: QT_TR_NOOP("Timer") },
                    { item: "talkItem", text: QT_TR_NOOP("Local Q&A") }
                ]
                delegate: Rectangle {
                    objectName: modelData.item
                    readonly property bool current: typicalSetting.currentSelectedItem === modelData.item
                    width: leftBar.width
                    height: 52
                    color: current ? "#eef4fd" : (entryMouse.containsMouse ? "#f7f9fc" : "transparent")

                    Rectangle {
                        visible: parent.current
                        width: 3
                        height: parent.height
                        color: "#2f80ed"
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 24
                        width: parent.width - 32
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.pixelSize: 15
                        color: parent.current ? "#2f80ed" : "#3b4a5c"
                        text: qsTr(modelData.text) + movraTranslator.emptyString
                    }

                    MouseArea {
                        id: entryMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: typicalSetting.selectEntry(modelData.item)
                    }
                }
            }
        }
    }

    Loader {
        id: pageLoader
        objectName: "typicalPageLoader"
        property int pageIdx: -1
        anchors.left: leftBar.right
        anchors.right: parent.right
        height: parent.height
        onLoaded: item.forceActiveFocus()
    }

    // Above the bar and the page: the editors the pages open.
    Loader {
        id: popupPageLoader
        objectName: "popupPageLoader"
        anchors.fill: parent
        z: 10
        visible: status === Loader.Ready
        onLoaded: item.forceActiveFocus()
    }
}
