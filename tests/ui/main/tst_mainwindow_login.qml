import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0

// Getting online: the company confirmed at first start, a failed login, the
// network check after it, and a login elsewhere that takes the account over.
TestCase {
    id: testCase
    name: "MainWindowLogin"

    readonly property string company: "MovraLoginCo"

    MainWindowHarness { id: harness }

    RobotSim {
        id: robot
        sn: "Movra.01.0000000000c1"
        company: testCase.company
    }

    SignalSpy { id: statusSpy; signalName: "robotStatus" }
    SignalSpy { id: loginSpy; target: agoraSigEngine; signalName: "loginSuccess" }

    property var win

    function row(sn) {
        for (var i = 0; i < win.gRbts.count; ++i) {
            if (win.gRbts.get(i).sn === sn)
                return win.gRbts.get(i)
        }
        return null
    }

    function banner() {
        for (var i = 0; i < win.data.length; ++i) {
            if (win.data[i].objectName === "networkBanner")
                return win.data[i]
        }
        return null
    }

    function startWindow() {
        win = harness.start()
        statusSpy.target = win
        statusSpy.clear()
        return win
    }

    // The relays of the REST client's network signals, when the application object has them.
    function requireNetworkRelays() {
        if (typeof movraApp.networkStatus !== "function" || typeof movraApp.networkError !== "function")
            skip("the application object does not relay the REST client's network signals yet")
    }

    function init() {
        movraTranslator.installTranslator("en")
        if (!robot.online)
            robot.goOnline()
        tryVerify(function () { return robot.online }, 5000, "robot online")
        loginSpy.clear()
    }

    function cleanup() {
        harness.stop()
        tryCompare(harness, "window", null)
    }

    // --- The company at first start --------------------------------------------

    // Starts the verification as "Save" does. The request goes to the test's
    // REST base, where nothing answers for the verification, so the box is
    // given an id of the test's own to wait for instead.
    function saveCompany(name) {
        var box = win.company.body
        verify(box !== null)
        harness.find(box, "companyField").text = name
        box.save()
        verify(box.httpRequestId !== "")
        box.httpRequestId = movraApp.createUuid()
        return box
    }

    function storedCompany() {
        return harness.query("SELECT company FROM user")[0].company
    }

    function test_companyConfirmedAtFirstStartLogsIn() {
        harness.storedDatabase("", [{ sn: robot.sn }])
        startWindow()
        verify(win.company.visible)
        var box = saveCompany(company)

        movraApp.onReceivedHttpMessage(box.httpRequestId, JSON.stringify({ success: true, data: null }))

        verify(!win.company.visible)
        compare(storedCompany(), company)
        compare(win.userCompany, company)
        verify(win.userLoginTime > 0)
        compare(win.busyShow.tips, "Connect to network")
        loginSpy.wait(5000)
        tryCompare(win.busyShow, "running", false)
        tryVerify(function () { return row(robot.sn).status === "unlocked" }, 5000, "robot seen free")
    }

    function test_companyRefusedKeepsAsking() {
        harness.storedDatabase("", [])
        startWindow()
        var box = saveCompany("NoSuchCo")

        movraApp.onReceivedHttpMessage(box.httpRequestId,
                                       JSON.stringify({ success: false, errCode: 404, msg: "unknown" }))

        verify(win.company.visible)
        compare(harness.find(win.company, "companyMessage").text,
                "Please enter the company name. Call the customer service if you forgot")
        compare(storedCompany(), "")
        compare(win.userCompany, "")
        compare(win.userLoginTime, 0)
    }

    function test_companyVerificationTimesOut() {
        harness.storedDatabase("", [])
        startWindow()
        win.company.answerTimeout = 100
        var box = saveCompany("SlowCo")
        var verifying = harness.find(win.company, "verifyingCompany")
        verify(verifying.running)

        tryCompare(harness.find(win.company, "companyMessage"), "text",
                   "Timeout! Please check the network connection.")
        verify(!verifying.running)
        verify(win.company.visible)
        compare(storedCompany(), "")
        compare(win.userLoginTime, 0)
    }

    function test_failedTransferShowsNetworkError() {
        requireNetworkRelays()
        harness.storedDatabase("", [])
        startWindow()
        harness.find(win.company.body, "companyField").text = "AnyCo"
        win.company.body.save()

        tryVerify(function () { return win.toastBox.visible }, 5000, "toast")
        compare(win.toastBox.type, "error")
        compare(harness.find(win.contentItem, "toastText").text, "Network error")
    }

    // --- Failed login and recovery ----------------------------------------------

    // An account that the signaling service cannot carry makes the login fail.
    function startWithFailingLogin() {
        harness.storedDatabase(company, [{ sn: robot.sn }, { sn: "Movra.01.0000000000c9" }])
        harness.run([["UPDATE user SET user = ?", ["PC_ unusable account"]]])
        startWindow()
        // Seen free before the login's outcome arrives.
        win.robotStatus(robot.sn, "unlocked")
        compare(row(robot.sn).sortIndicator, 0)
        tryVerify(function () { return win.msgLoginFailedBox.visible }, 5000, "login failed")
    }

    function test_failedLoginSetsEveryRobotOfflineAndShowsTheBanner() {
        startWithFailingLogin()

        compare(win.msgLoginFailedBox.msgTitle, "Connect")
        compare(win.msgLoginFailedBox.msgContent, "Failed to connect to network.")
        verify(!win.busyShow.running)
        verify(!win.agoraLoginStatus)
        verify(banner().visible)
        compare(banner().width, 372)
        compare(banner().height, 50)
        // Through the status signal, so the sort keys and every page follow.
        compare(row(robot.sn).status, "offline")
        compare(row(robot.sn).sortIndicator, 4)
        var offline = 0
        for (var i = 0; i < statusSpy.count; ++i)
            offline += statusSpy.signalArguments[i][1] === "offline" ? 1 : 0
        compare(offline, win.gRbts.count)
    }

    function test_networkBackLogsInAgain() {
        requireNetworkRelays()
        startWithFailingLogin()
        win.userName = "PC_" + movraApp.createUuid()

        movraApp.networkStatus(true)

        loginSpy.wait(5000)
        tryVerify(function () { return win.agoraLoginStatus }, 5000)
        verify(!banner().visible)
        tryVerify(function () { return row(robot.sn).status === "unlocked" }, 5000, "robot seen free")
    }

    function test_networkStillDownChangesNothing() {
        requireNetworkRelays()
        startWithFailingLogin()
        movraApp.networkStatus(false)
        verify(!win.agoraLoginStatus)
        verify(banner().visible)
    }

    // --- The session ended by the service ----------------------------------------

    // The loopback service ends sessions only as a takeover; a lost connection
    // reaches the window through the signaling wrapper's own signal.
    function test_lostConnectionLogsInAgain() {
        harness.storedDatabase(company, [{ sn: robot.sn }])
        startWindow()
        loginSpy.wait(5000)
        tryVerify(function () { return row(robot.sn).status === "unlocked" }, 5000, "robot seen free")
        loginSpy.clear()

        agoraSigEngine.logouted(102)

        loginSpy.wait(5000)
        verify(win.agoraLoginStatus)
        verify(!win.msgLoginFailedBox.visible)
    }

    // --- The account taken over ----------------------------------------------------

    function test_loginElsewhereTakesTheAccountOverWithoutRetry() {
        harness.storedDatabase(company, [{ sn: robot.sn }])
        startWindow()
        loginSpy.wait(5000)
        tryVerify(function () { return row(robot.sn).status === "unlocked" }, 5000, "robot seen free")

        // The same account logs in from somewhere else.
        var other = Qt.createQmlObject("import MovraTest 1.0; RobotSim { sn: \"" + win.userName + "\" }", testCase)

        tryVerify(function () { return win.msgLoginFailedBox.visible }, 5000, "taken over")
        compare(win.msgLoginFailedBox.msgContent, "This account has logged in throughh another device")
        compare(row(robot.sn).status, "offline")
        compare(row(robot.sn).sortIndicator, 4)
        tryVerify(function () { return other.online }, 5000)
        other.destroy()
    }
}
