import QtQuick 2.12
import "../common"
import "TypicalSettingFunc.js" as Func

// The timer list with "New" and "Sync", and beside it the pane with one
// timer's view or the timer editor. It answers the save warning that other
// pages raise while the editor is open.
Item {
    id: timerSetting
    objectName: "timerSettingPage"

    property alias timerPane: timerPane

    function getStringTimerType(type) {
        var k = movraConstant
        var names = {}
        names[k.timer_music] = qsTr("Play Music")
        names[k.timer_video] = qsTr("Play Video")
        names[k.timer_dance] = qsTr("Dance")
        names[k.timer_ad] = qsTr("Display Ads")
        names[k.timer_charge] = qsTr("Charge")
        names[k.timer_power_on] = qsTr("Start up")
        return (names[type] || "") + movraTranslator.emptyString
    }

    function init() {
        if (mainWindow.listModelTimer.count === 0)
            setCurrentPage(movraConstant.pageCreateTimer, null)
        else
            setCurrentTimer(0)
    }

    function setCurrentTimer(index) {
        var timers = mainWindow.listModelTimer
        for (var i = 0; i < timers.count; ++i)
            timers.setProperty(i, "selected", i === index)
        timerList.currentIndex = index
        if (index >= 0 && index < timers.count)
            setCurrentPage(movraConstant.pageTimerInfo, timers.get(index))
    }

    function setCurrentPage(pageId, model) {
        timerPane.source = ""
        timerPane.source = pageId === movraConstant.pageCreateTimer ? "CreateTimerPage.qml" : "TimerInfoPage.qml"
        timerPane.item.init(model)
        mainWindow.timerPageTag = pageId
    }

    function _editing() {
        return mainWindow.timerPageTag === movraConstant.pageCreateTimer
    }

    function newTimer() {
        if (_editing())
            typicalSetting.askSaveTimer({ action: "newTimerClicked" })
        else
            setCurrentPage(movraConstant.pageCreateTimer, null)
    }

    function rowClicked(index) {
        if (_editing())
            typicalSetting.askSaveTimer({ action: "timerItemClicked", targetIndex: index,
                        targetModel: mainWindow.listModelTimer.get(index) })
        else
            setCurrentTimer(index)
    }

    function syncTimer() {
        mainWindow.rbtsBox.syncType = movraConstant.sync_type_timer
        mainWindow.rbtsBox.visible = true
    }

    // What the save warning asked for, once the timer is stored or dropped.
    function carryOut(userData) {
        var action = userData.action
        if (action === "newTimerClicked") {
            setCurrentPage(movraConstant.pageCreateTimer, null)
            return
        }
        if (action === "timerItemClicked") {
            setCurrentTimer(Func.getTimerModelIndex(userData.targetModel.id))
            return
        }
        mainWindow.timerPageTag = movraConstant.pageNoTimerSettings
        var entries = { timerSwitchToAd: "adItem", timerSwitchToGreet: "greetItem", timerSwitchToTalk: "talkItem" }
        var pages = { pageSwitchToRobot: 0, pageSwitchToEdit: 1, pageSwitchToUser: 2, pageSwitchToMap: 3,
                      pageSwitchToCtl: 4 }
        if (entries[action] !== undefined)
            typicalSetting.showEntry(entries[action])
        else if (pages[action] !== undefined)
            mainWindow.mainNavBar.doSwitchPage(pages[action])
    }

    Connections {
        target: mainWindow.saveTimerWarn
        function onOk(userData) {
            if (timerSetting._editing() && userData)
                timerPane.item.save(function () { timerSetting.carryOut(userData) })
        }
        function onCancel(userData) {
            if (timerSetting._editing() && userData)
                timerSetting.carryOut(userData)
        }
    }

    Component.onDestruction: {
        if (_editing())
            mainWindow.timerPageTag = movraConstant.pageTimerSettings
    }

    Rectangle {
        id: listPanel
        x: 16
        y: 16
        width: 300
        height: parent.height - 32
        radius: 6
        color: "#ffffff"

        Row {
            id: listBar
            x: 16
            y: 14
            spacing: 10

            BoxButton {
                objectName: "timerNewButton"
                width: 80
                text: qsTr("New") + movraTranslator.emptyString
                onClicked: timerSetting.newTimer()
            }
            BoxButton {
                objectName: "timerSyncButton"
                width: 80
                primary: false
                enabled: mainWindow.timerPageTag !== movraConstant.pageCreateTimer
                text: qsTr("Sync") + movraTranslator.emptyString
                onClicked: timerSetting.syncTimer()
            }
        }

        ListView {
            id: timerList
            objectName: "timerList"
            anchors.top: listBar.bottom
            anchors.topMargin: 12
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            model: mainWindow.listModelTimer
            boundsBehavior: Flickable.StopAtBounds
            delegate: TimerItemDelegate {
                width: ListView.view.width
                typeName: timerSetting.getStringTimerType(model.type)
                onClicked: timerSetting.rowClicked(index)
            }
        }
    }

    Rectangle {
        x: listPanel.x + listPanel.width + 16
        y: 16
        width: parent.width - x - 16
        height: parent.height - 32
        radius: 6
        color: "#ffffff"

        Loader {
            id: timerPane
            objectName: "timerPane"
            anchors.fill: parent
        }
    }
}
