import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0

// Getting online: the company confirmed at first start against the REST
// service, a failed login, the network check after it, and the session ended
// by the signaling service.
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

    LoopbackHubControl { id: hub }

    Component {
        id: restComponent
        RestSim { companies: [testCase.company] }
    }
    // The operator's account logging in somewhere else.
    Component {
        id: elsewhereComponent
        RobotSim {}
    }

    SignalSpy { id: statusSpy; signalName: "robotStatus" }
    SignalSpy { id: loginSpy; target: agoraSigEngine; signalName: "loginSuccess" }
    SignalSpy { id: replySpy; target: movraApp; signalName: "onReceivedHttpMessage" }

    property var win

    function row(sn) {
        for (var i = 0; i < win.gRbts.count; ++i) {
            if (win.gRbts.get(i).sn === sn)
                return win.gRbts.get(i)
        }
        return null
    }

    function windowData(name) {
        for (var i = 0; i < win.data.length; ++i) {
            if (win.data[i].objectName === name)
                return win.data[i]
        }
        return null
    }

    function banner() { return windowData("networkBanner") }

    function startWindow(properties) {
        win = harness.start(properties)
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
        replySpy.clear()
    }

    function cleanup() {
        harness.stop()
        tryCompare(harness, "window", null)
    }

    // --- The company at first start --------------------------------------------

    // The window at first start, its REST base on a REST service with this fault.
    function startAskingForTheCompany(fault) {
        harness.storedDatabase("", [{ sn: robot.sn }])
        startWindow()
        var rest = createTemporaryObject(restComponent, testCase, { fault: fault })
        verify(rest.baseUrl !== "")
        win.yoxHostRoot = rest.baseUrl
        verify(win.company.visible)
        // Keep the keyboard focus out of the field: a change of its focus
        // clears the message, and the window's activation, which other tests
        // on the display may take, moves that focus.
        win.company.forceActiveFocus()
        verify(!harness.find(win.company.body, "companyField").activeFocus)
        return rest
    }

    // Starts the verification as "Save" does; returns the request id.
    function saveCompany(name) {
        var box = win.company.body
        verify(box !== null)
        harness.find(box, "companyField").text = name
        box.save()
        verify(verifying().running)
        verify(box.httpRequestId !== "")
        return box.httpRequestId
    }

    function verifying() { return harness.find(win.company, "verifyingCompany") }
    function message() { return harness.find(win.company, "companyMessage").text }

    function storedCompany() {
        return harness.query("SELECT company FROM user")[0].company
    }

    function verifyNothingStored() {
        verify(win.company.visible)
        compare(storedCompany(), "")
        compare(win.userCompany, "")
        compare(win.userLoginTime, 0)
        compare(loginSpy.count, 0)
    }

    function test_companyConfirmedAtFirstStartLogsIn() {
        startAskingForTheCompany("none")
        saveCompany(company)

        tryVerify(function () { return !win.company.visible }, 5000, "company accepted")
        verify(!verifying().running)
        compare(storedCompany(), company)
        compare(win.userCompany, company)
        verify(win.userLoginTime > 0)
        compare(win.busyShow.tips, "Connect to network")
        tryVerify(function () { return loginSpy.count > 0 }, 5000, "logged in")
        tryCompare(win.busyShow, "running", false)
        tryVerify(function () { return row(robot.sn).status === "unlocked" }, 5000, "robot seen free")
    }

    function test_companyNotConfirmedKeepsAsking_data() {
        var refused = "Please enter the company name. Call the customer service if you forgot"
        return [
            { tag: "unknown company", fault: "none", name: "NoSuchCo", message: refused, toast: false },
            { tag: "service says no", fault: "success-false", name: company, message: refused, toast: false },
            { tag: "reply not JSON", fault: "not-json", name: company, message: refused, toast: false },
            { tag: "reply cut short", fault: "truncated-json", name: company, message: refused, toast: false },
            { tag: "HTTP 500", fault: "http-500", name: company, message: "", toast: true },
            { tag: "HTTP 500 saying success", fault: "http-500-success", name: company, message: "", toast: true }
        ]
    }

    function test_companyNotConfirmedKeepsAsking(data) {
        if (data.toast)
            requireNetworkRelays()
        startAskingForTheCompany(data.fault)
        saveCompany(data.name)

        tryCompare(verifying(), "running", false, 5000)
        compare(message(), data.message)
        verifyNothingStored()
        // A failed transfer is reported before its body arrives.
        compare(win.toastBox.visible, data.toast)
        if (data.toast) {
            compare(win.toastBox.type, "error")
            compare(harness.find(win.contentItem, "toastText").text, "Network error")
        }
    }

    function test_companyVerificationTimesOut() {
        var rest = startAskingForTheCompany("no-answer")
        win.company.answerTimeout = 100
        var id = saveCompany(company)

        tryCompare(harness.find(win.company, "companyMessage"), "text",
                   "Timeout! Please check the network connection.")
        verify(!verifying().running)
        verifyNothingStored()

        // The service goes away: the request ends late, and that changes nothing.
        rest.destroy()
        tryVerify(function () {
            for (var i = 0; i < replySpy.count; ++i) {
                if (replySpy.signalArguments[i][0] === id)
                    return true
            }
            return false
        }, 5000, "late end of the request")
        compare(message(), "Timeout! Please check the network connection.")
        verifyNothingStored()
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

    // The window's own network check finds the network (the installation's
    // reachability host is this machine) and logs in again.
    function test_networkBackLogsInAgain() {
        requireNetworkRelays()
        startWithFailingLogin()
        win.userName = "PC_" + movraApp.createUuid()

        tryVerify(function () { return loginSpy.count > 0 }, 5000, "logged in")
        tryVerify(function () { return win.agoraLoginStatus }, 5000)
        verify(!banner().visible)
        // The failure is over: its box goes too.
        verify(!win.msgLoginFailedBox.visible)
        tryVerify(function () { return row(robot.sn).status === "unlocked" }, 5000, "robot seen free")
    }

    // No probe of this machine fails: the answer is given by hand.
    function test_networkStillDownChangesNothing() {
        requireNetworkRelays()
        startWithFailingLogin()
        movraApp.networkStatus(false)
        verify(!win.agoraLoginStatus)
        verify(banner().visible)
    }

    // --- The session ended by the service ----------------------------------------

    function startLoggedIn(properties) {
        harness.storedDatabase(company, [{ sn: robot.sn }])
        startWindow(properties)
        tryVerify(function () { return loginSpy.count > 0 }, 5000, "logged in")
        tryVerify(function () { return row(robot.sn).status === "unlocked" }, 5000, "robot seen free")
        loginSpy.clear()
    }

    function test_lostConnectionLogsInAgain() {
        startLoggedIn()

        hub.disconnect(win.userName, 102)

        tryVerify(function () { return loginSpy.count > 0 }, 5000, "logged in again")
        verify(win.agoraLoginStatus)
        verify(!win.msgLoginFailedBox.visible)
        // Back in the channel: the robot is asked again.
        tryVerify(function () { return row(robot.sn).status === "unlocked" }, 5000, "robot seen free")
    }

    function test_takenOverEndsTheSessionWithoutRetry_data() {
        return [{ tag: "login elsewhere", elsewhere: true }, { tag: "service reports a takeover", elsewhere: false }]
    }

    function test_takenOverEndsTheSessionWithoutRetry(data) {
        // A retry would still be waiting when the box shows.
        startLoggedIn({ reloginFirstDelay: 60000, reloginLastDelay: 60000 })

        var other = null
        if (data.elsewhere)
            other = createTemporaryObject(elsewhereComponent, testCase, { sn: win.userName })
        else
            hub.disconnect(win.userName, 103)

        tryVerify(function () { return win.msgLoginFailedBox.visible }, 5000, "taken over")
        compare(win.msgLoginFailedBox.msgContent, "This account has logged in throughh another device")
        compare(row(robot.sn).status, "offline")
        compare(row(robot.sn).sortIndicator, 4)
        verify(!windowData("signalingSession").reloginPending)
        compare(loginSpy.count, 0)
        if (other)
            tryVerify(function () { return other.online }, 5000)
    }
}
