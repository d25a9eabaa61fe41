import QtQuick 2.12
import "qrc:/ui/common"

// Stands in for the root window in widget tests: the globals, lists and
// shared boxes that pages reach by name, and recording stand-ins for the
// services that this harness does not publish (signaling, media).
Item {
    id: fixture

    width: 1380
    height: 820

    property string userName: "PC_00000000000000000000000000000001"
    property string userCompany
    property double userLoginTime: 0
    property var localStorage
    property double movraSpeed: 0.2
    property int currentPageIndex: 0
    property var timerPageTag: -1
    // Nothing listens on the discard port of loopback: a request fails at once.
    property string yoxHostRoot: "http://127.0.0.1:9/movra-rest"
    property bool playingMovements: false
    property var movraBusy: busyShow

    property ListModel gRbts: ListModel {}
    property ListModel faceList: ListModel {}
    property ListModel actionList: ListModel {}
    property ListModel quickTalkListModel: ListModel {}
    property ListModel ctrlCtrlModel: ListModel {}

    property alias movraConstant: constant
    property alias busyShow: busyShow
    property alias movraMsgBox: msgBox
    property alias saveTimerWarn: saveTimerWarn
    property alias switchPageWarn: switchPageWarn
    property alias menuPageLoader: menuPageLoader
    property alias ctrlCtrlLoader: ctrlCtrlLoader
    property alias syncPage: syncPage

    // What the stand-ins and window functions were asked to do, in order.
    property var calls: []
    function record(name, args) {
        calls.push({ name: name, args: Array.prototype.slice.call(args) })
    }
    function callsNamed(name) {
        return calls.filter(function (c) { return c.name === name })
    }

    property QtObject agoraSigEngine: QtObject {
        signal messageSendError(string messageID, int ecode)
        function login(account, company) { fixture.record("login", arguments) }
        function channelLeave(company) { fixture.record("channelLeave", arguments) }
        function channelJoin(company) { fixture.record("channelJoin", arguments) }
        function mapMsg(id, description) {}
        function messageInstantSend(sn, text, id) { fixture.record("send", [sn, JSON.parse(text)]) }
    }
    property QtObject agoraRtcEngine: QtObject {
        function leaveChannel() { fixture.record("leaveChannel", arguments) }
    }

    function showMaximized() { record("showMaximized", arguments) }
    function showNormal() { record("showNormal", arguments) }
    function showMinimized() { record("showMinimized", arguments) }
    function raise() { record("raise", arguments) }
    function requestActivate() { record("requestActivate", arguments) }
    function quitApplication() { record("quitApplication", arguments) }
    function reloadJson() { record("reloadJson", arguments) }

    Constant { id: constant }

    Loader { id: menuPageLoader; anchors.fill: parent }
    Loader { id: ctrlCtrlLoader }

    Item {
        id: syncPage
        property ListModel syncingList: ListModel {}
        visible: false
        function initSyncPage() { fixture.record("initSyncPage", arguments) }
    }

    BusyShow { id: busyShow }
    MsgBox { id: msgBox }
    WarnBox { id: saveTimerWarn }
    WarnBox { id: switchPageWarn }
}
