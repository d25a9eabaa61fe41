import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "../syncpage"

// The typical-settings pages of the real root window hand greetings, adverts
// and timers to its robot picker, which queues one sync item per robot.
TestCase {
    id: testCase
    name: "TypicalSettingSync"
    when: windowShown

    SyncFixture { id: fixture }
    RobotSim { id: robot; sn: "Movra.01.00000000d0a1"; company: fixture.company }

    property var win
    property var typical

    function init() {
        movraTranslator.installTranslator("en")
        if (!robot.online)
            robot.goOnline()
        tryVerify(function () { return robot.online }, 5000, "robot online")
        win = fixture.startSync([{ sn: robot.sn, name: "Hall" }])
        tryVerify(function () { return fixture.robotStatus(robot.sn) === "unlocked" }, 5000, "robot free")
        win.mainNavBar.doSwitchPage(5)
        tryVerify(function () {
            var loader = findChild(win.contentItem, "typicalSettingLoader")
            typical = loader ? loader.item : null
            return typical !== null
        })
    }

    function cleanup() {
        fixture.stop()
        tryCompare(fixture, "window", null)
    }

    function shown() {
        return typical.pageLoader.item
    }

    function queueToRobot() {
        var picker = fixture.picker
        verify(picker.visible)
        for (var i = 0; i < picker.robots.count; ++i) {
            if (picker.robots.get(i).rbtSN === robot.sn)
                picker.toggleRow(i)
        }
        picker.queue()
        return fixture.rows("rbt_sn = ?", [robot.sn]).map(function (row) { return row.file_type + ":" + row.file_name })
    }

    function test_greetingsGoToThePicker() {
        compare(shown().objectName, "greetPage")
        shown().sync()
        compare(fixture.picker.syncType, win.movraConstant.sync_type_greet)
        compare(queueToRobot().length, 1)
        compare(fixture.rows("rbt_sn = ?", [robot.sn])[0].file_type, "Greets")
    }

    function test_advertGoesToThePicker() {
        typical.popupPageLoader.source = "qrc:/ui/typicalsetting/AdEditPage.qml"
        typical.popupPageLoader.item.init(null)
        typical.popupPageLoader.item.name = "Spring"
        typical.popupPageLoader.item.save()
        compare(win.adListModel.count, 1)
        typical.showEntry("adItem")
        compare(shown().objectName, "adPage")
        shown().sync(["Spring"])
        compare(fixture.picker.syncType, win.movraConstant.sync_type_ad)
        compare(fixture.picker.ads.get(0).name, "Spring")
        compare(queueToRobot(), ["Advertise:Spring"])
    }

    // The copy service ends a batch with code 0 and tells a failed file
    // apart: an advert whose media could not be copied is not stored.
    function test_advertWhoseMediaCannotBeCopiedIsNotStored() {
        // A file where the advert's media folder belongs.
        movraApp.writeFile(movraApp.filePath(movraPathAdm.getDirAdvertise(), "Blocked"), "not a folder")
        typical.popupPageLoader.source = "qrc:/ui/typicalsetting/AdEditPage.qml"
        var edit = typical.popupPageLoader.item
        edit.init(null)
        edit.name = "Blocked"
        edit.addMedia(fixture.file("song.mp3", "SONG"))
        edit.save()
        tryCompare(edit, "tip", "The files could not be copied. Please try again.", 10000)
        compare(win.adListModel.count, 0)
    }

    function test_timersGoToThePicker() {
        typical.showEntry("timerItem")
        typical.switchToPage(win.movraConstant.pageTimerSettings, null)
        var edit = shown().timerPane.item
        compare(edit.objectName, "createTimerPage")
        verify(edit.chooseType(win.movraConstant.timer_charge))
        edit.setTime("start", 7 * 3600)
        edit.save(null)
        compare(win.listModelTimer.count, 1)
        compare(win.timerPageTag, win.movraConstant.pageTimerInfo)
        shown().syncTimer()
        compare(fixture.picker.syncType, win.movraConstant.sync_type_timer)
        compare(queueToRobot().map(function (t) { return t.split(":")[0] }), ["Timer"])
    }
}
