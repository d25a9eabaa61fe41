import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0

TestCase {
    id: testCase
    name: "MainWindowStart"

    MainWindowHarness { id: harness }

    SignalSpy { id: loginSpy; target: agoraSigEngine; signalName: "loginSuccess" }
    // Another program holding the database's write lock.
    DatabaseLock { id: dbLock }

    function cleanup() {
        dbLock.release()
        tryCompare(dbLock, "held", false)
        harness.stop()
        tryCompare(harness, "window", null)
    }

    function test_firstStartStoresAnAccountAndAsksForTheCompany() {
        harness.emptyDatabase()
        var win = harness.start()

        verify(/^PC_[0-9A-F]{32}$/.test(win.userName), win.userName)
        compare(harness.query("SELECT user, company FROM user"), [{ user: win.userName, company: "" }])
        verify(win.company.visible)
        verify(!win.company.isEditWindow)
        // Nothing logs in until a company is confirmed.
        compare(win.userCompany, "")
        compare(win.userLoginTime, 0)
        verify(!win.busyShow.running)
        compare(win.movraSn, "")
        compare(win.gRbts.count, 0)
    }

    function test_storedAccountWithoutCompanyIsReused() {
        var account = harness.storedDatabase("", [])
        var win = harness.start()

        compare(win.userName, account)
        compare(harness.query("SELECT COUNT(*) AS n FROM user")[0].n, 1)
        verify(win.company.visible)
        verify(!win.company.isEditWindow)
        compare(win.userLoginTime, 0)
    }

    function test_startWithCompanyLogsIn() {
        var account = harness.storedDatabase("MovraTestCo", [])
        loginSpy.clear()
        var before = Number(movraApp.timestamp())
        var win = harness.start()

        compare(win.userName, account)
        compare(win.userCompany, "MovraTestCo")
        verify(!win.company.visible)
        verify(win.busyShow.running)
        compare(win.busyShow.tips, "Connect to network")
        verify(win.userLoginTime >= before, String(win.userLoginTime))
        loginSpy.wait(2000)
        tryCompare(win.busyShow, "running", false)
        verify(win.agoraLoginStatus)
    }

    function test_robotsStartOfflineAndTheFirstIsSelected() {
        harness.storedDatabase("", [{ sn: "SN-FIRST", name: "Hall" }, { sn: "SN-SECOND" }])
        var win = harness.start()

        compare(win.gRbts.count, 2)
        compare(win.gRbts.get(0).sn, "SN-FIRST")
        compare(win.gRbts.get(0).name, "Hall")
        for (var i = 0; i < 2; ++i) {
            compare(win.gRbts.get(i).status, "offline")
            compare(win.gRbts.get(i).sortIndicator, 4)
            compare(win.gRbts.get(i).agoraRtcUUid, 0)
        }
        compare(win.movraSn, "SN-FIRST")
        compare(win.movraStatus, "offline")
    }

    function test_storedSelectionAndPlayModeAreRestored() {
        harness.storedDatabase("", [{ sn: "SN-FIRST" }, { sn: "SN-SECOND" }])
        harness.run([["UPDATE appdata SET movra_sn = ?, play_mode = ?", ["SN-SECOND", "mode_loop_one"]]])
        var win = harness.start()

        compare(win.movraSn, "SN-SECOND")
        compare(win.movraStatus, "offline")
        compare(win.movraPlayMode, "mode_loop_one")
    }

    function test_contentListsAreLoaded() {
        harness.storedDatabase("", [])
        var win = harness.start()

        compare(win.talkList.count, 10)
        compare(win.talkList.get(0).type, "system")
        compare(win.sysEmotionsList.count, 10)
        compare(win.userEmotionsList.count, 0)
        compare(win.actionList.count, 16)
        compare(win.faceList.count, 32)
        compare(win.danceList.count, 6)
        compare(win.greetListModel.count, 2)
        compare(win.greetListModel.get(0).schemeList.get(0).performList.get(0).tts,
                "Hello, $name$. Welcome to here!")
    }

    // Another program holds the store at start: the window says it cannot
    // read its data instead of showing no robots and no account; closing the
    // message tries again, and once the lock is gone the start completes.
    function test_startWhileAnotherProgramLocksTheStore() {
        harness.storedDatabase("", [{ sn: "SN-FIRST", name: "Hall" }])
        dbLock.hold(harness.databaseName())
        tryCompare(dbLock, "held", true, 10000)
        var win = harness.start()

        var message = win.movraMsgBox
        verify(message.visible)
        compare([message.msgTitle, message.msgContent], ["Notice", "Unable to read the data"])
        verify(!win.company.visible)
        compare(win.gRbts.count, 0)
        message._close()
        verify(message.visible)

        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
        message._close()
        verify(!message.visible)
        verify(win.company.visible)
        compare(win.gRbts.count, 1)
        compare(win.movraSn, "SN-FIRST")
        compare(win.talkList.count, 10)
        compare(win.greetListModel.count, 2)
        verify(harness.child("mapPage") !== null)
    }

    // Quitting while the store stays locked still ends the application.
    function test_quitWhileAnotherProgramLocksTheStore_data() {
        return [{ tag: "locked at start", lockFirst: true }, { tag: "locked later", lockFirst: false }]
    }

    function test_quitWhileAnotherProgramLocksTheStore(data) {
        harness.storedDatabase("", [{ sn: "SN-FIRST", name: "Hall" }])
        if (data.lockFirst)
            dbLock.hold(harness.databaseName())
        // The holder is a program of its own: a busy machine starts it slowly.
        tryCompare(dbLock, "held", data.lockFirst, 60000)
        var win = harness.start()
        if (!data.lockFirst)
            dbLock.hold(harness.databaseName())
        tryCompare(dbLock, "held", true, 60000)
        win.quitApplication()
        compare(harness.exits, 1)
    }

    // The window closes while another program holds the store: the language
    // is not kept, but the rest of the close (the pending messages) still
    // runs; once the lock is gone the next close keeps the language again.
    function test_closeWhileAnotherProgramLocksTheStore() {
        harness.storedDatabase("", [])
        harness.start()
        dbLock.hold(harness.databaseName())
        tryCompare(dbLock, "held", true, 30000)
        agoraSigEngine.mapMsg("close-under-lock", "test")
        harness.stop()
        tryCompare(harness, "window", null)
        compare(agoraSigEngine.msgMapSize(), 0)

        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
        harness.start()
        harness.run([["UPDATE appdata SET language = 'before-close'"]])
        agoraSigEngine.mapMsg("close-after-lock", "test")
        harness.stop()
        tryCompare(harness, "window", null)
        compare(agoraSigEngine.msgMapSize(), 0)
        compare(harness.query("SELECT language FROM appdata"), [{ language: movraTranslator.getLanguage() }])
    }
}
