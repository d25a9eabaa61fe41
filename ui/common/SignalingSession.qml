import QtQuick 2.12
import "MainWindow.js" as MainWindow

// The operator's session with the signaling service: the login, a new login
// after the service ended the session or a login failed (with a growing
// pause), and after a failed login also a check every networkCheckInterval
// that logs in at once when the network is back or, when the login found no
// server, the messaging server takes connections again. The network check
// resolves a host name: a broken name lookup must not keep the operator
// offline while the service can be reached. The server's probe opens a
// connection and closes it, far less than a login, so that the operator is
// back within seconds of the server's return, however long it was away.
QtObject {
    id: session
    objectName: "signalingSession"

    property string userName
    property string userCompany
    // Taken just before the logins of the start-up and the company dialog:
    // robot status replies not newer than it are ignored.
    property double loginTime: 0
    // False after a failed login until the next success.
    property bool loggedIn: true
    property int networkCheckInterval: 2000
    property int reloginFirstDelay: 1000
    property int reloginLastDelay: 60000
    readonly property bool reloginPending: _relogin.running

    property int _reloginAttempts: 0
    property bool _serverAway: false

    signal succeeded()
    signal failed(int ecode)
    // The service ended the session and no new login follows: an own logout
    // or another login that took the account over.
    signal ended(int ecode)

    function login() {
        loginTime = Number(movraApp.timestamp())
        _loginAgain()
    }

    function _loginAgain() {
        agoraSigEngine.login(userName, userCompany)
    }

    function _onLogouted(ecode) {
        if (!MainWindow.reloginAfterLogout(ecode)) {
            _relogin.stop()
            ended(ecode)
            return
        }
        _loginLater()
    }

    function _loginLater() {
        _relogin.interval = MainWindow.reloginDelay(_reloginAttempts, reloginFirstDelay, reloginLastDelay)
        ++_reloginAttempts
        _relogin.restart()
    }

    property Connections _signaling: Connections {
        target: agoraSigEngine
        function onLoginSuccess(uid, fd) {
            session.loggedIn = true
            session._networkCheck.stop()
            session._relogin.stop()
            session._reloginAttempts = 0
            session.succeeded()
        }
        function onLoginFailed(ecode) {
            session.loggedIn = false
            session._serverAway = MainWindow.serverUnreachable(ecode)
            session._networkCheck.start()
            session._loginLater()
            session.failed(ecode)
        }
        function onLogouted(ecode) { session._onLogouted(ecode) }
        function onServerProbed(reachable) { session._networkBack(reachable) }
    }

    // The REST client lives in its own thread: the application object relays
    // its signals. Only a pending recovery logs in again; other callers may
    // ask for the network too.
    property Connections _network: Connections {
        target: movraApp
        function onNetworkStatus(status) { session._networkBack(status) }
    }

    function _networkBack(reachable) {
        if (!reachable || !_networkCheck.running)
            return
        _networkCheck.stop()
        _relogin.stop()
        _loginAgain()
    }

    property Timer _networkCheck: Timer {
        interval: session.networkCheckInterval
        repeat: true
        onTriggered: {
            movraHttpAdm.checkNetworkStatus()
            if (session._serverAway)
                agoraSigEngine.probeServer()
        }
    }

    property Timer _relogin: Timer {
        onTriggered: session._loginAgain()
    }
}
