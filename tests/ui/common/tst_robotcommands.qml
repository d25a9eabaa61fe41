import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "qrc:/ui/common/movra.js" as Movra
import "qrc:/ui/common/Protocol.js" as Protocol

// Every robot command as the pages send it: built by the protocol library,
// sent through the real signaling wrapper on the loopback hub to a simulated
// robot, and its reply taken the way the pages take it (by id and sender).
TestCase {
    id: root
    name: "RobotCommands"

    readonly property string sn: "Movra.01.0000000000c1"
    readonly property string operator: "PC_" + movraApp.createUuid()
    readonly property string otherOperator: "PC_FFEEDDCCBBAA99887766554433221100"
    readonly property string company: "AcmeRobotics"
    readonly property string files: "http://127.0.0.1:9/"
    readonly property string apk: "response_other_apk_command"

    // What the protocol library reads of the root window.
    Item {
        id: mainWindow
        property string userName: root.operator
        property string userCompany: root.company
        property bool playingMovements: false
    }

    RobotSim {
        id: robot
        sn: root.sn
        password: "secret"
        name: "Lobby"
        company: root.company
    }

    ListModel {
        id: faceModel
        ListElement { face_url: "http://127.0.0.1:9/face0.jpg"; face_feature: "AAEC" }
    }

    SignalSpy { id: members; target: agoraSigEngine; signalName: "channelUserList" }
    SignalSpy { id: controllerAnswers; target: robot; signalName: "controllerStatusReceived" }

    // Peer messages as the pages hear them: sender and text.
    property var received: []
    Connections {
        target: agoraSigEngine
        function onMessageInstantReceive(account, uid, msg) {
            root.received.push({ from: account, text: msg })
        }
    }

    // The robot's state as it starts, put back before every case.
    property var pristine

    function initTestCase() {
        pristine = { map: robot.map, position: robot.position, speakers: robot.speakers }
        tryVerify(function () { return robot.online }, 5000, "robot online")
        agoraSigEngine.login(operator, company)
        tryCompare(members, "count", 1, 5000)
        verify(members.signalArguments[0][0].indexOf(sn) >= 0)
    }

    // The robot back in its company, online, as it started, held by this
    // operator, without faults.
    function init() {
        received = []
        controllerAnswers.clear()
        robot.failures = {}
        robot.silentCommands = []
        robot.statusCode = "1"
        robot.handMotion = true
        robot.chassisMotion = true
        robot.volume = 8
        robot.language = "zh"
        robot.country = "CN"
        robot.speakers = pristine.speakers
        robot.currentSpeaker = pristine.speakers[0]
        robot.battery = 80
        robot.charging = false
        robot.map = pristine.map
        robot.position = pristine.position
        robot.navigationStates = [0, 1, 2]
        robot.chargeStates = [2, 5, 8]
        robot.company = company
        if (!robot.online)
            robot.goOnline()
        tryVerify(function () { return robot.online }, 5000, "robot online")
        robot.lockedBy = operator
    }

    // The contents of the replies to id with this title, in arrival order.
    function replies(id, title) {
        var found = []
        received.forEach(function (message) {
            var reply = Protocol.routedMessage(message.from, message.text, false)
            if (Protocol.answers(reply, id, sn, [title]))
                found.push(reply.content)
        })
        return found
    }

    function waitReplies(id, title, count) {
        tryVerify(function () { return replies(id, title).length >= count }, 5000,
                  "replies to " + title + " " + id)
        return replies(id, title)
    }

    function users(count) {
        var list = []
        for (var i = 1; i <= count; ++i)
            list.push({ id: String(i), name: "User " + i, title: "", gender: 0, status: 3, note: "", face_info: [] })
        return list
    }

    // The sync page's map command, which has no builder in the library.
    function sendSetMap(key) {
        var map = { map_name: "Hall", map_type: 1, modify_time: 0, map_original_url: files + "a.map",
                    map_modify_url: files + "b.png", map_data_url: files + "c.json", resolution: 0.05,
                    rail_mode: "no_rail", bmp_x: 0, bmp_y: 0, bmp_w: 100, bmp_h: 100, display_w: 200, display_h: 200 }
        var command = { title: "request_other_apk_command",
                        content: { id: key, timestamp: Number(movraApp.timestamp()), account: operator,
                                   room_no: company, package_name: "com.yoxlaninc.movra.map", business: "set_map",
                                   map_list: [map] } }
        agoraSigEngine.messageInstantSend(sn, JSON.stringify(command), key)
        return key
    }

    // One row per command. send() returns the id to wait on; `results` are the
    // result words of the replies in order (one reply unless more are listed);
    // between() runs once the first reply is in; check() sees all replies.
    function test_command_data() {
        return [
            // Robot control commands
            { tag: "robot status, held by this operator", title: "response_robot_status", results: ["locked"],
              send: function () { return Movra.jsonRequestRobotStatus(sn) },
              check: function (r) { compare(r[0].locked_by, operator); compare(r[0].status, "1"); compare(r[0].name, "Lobby") } },
            { tag: "robot status, free", title: "response_robot_status", results: ["unlocked"],
              setup: function () { robot.lockedBy = "" },
              send: function () { return Movra.jsonRequestRobotStatus(sn) },
              check: function (r) { compare(r[0].locked_by, "") } },
            { tag: "robot status, upgrading", title: "response_robot_status", results: ["unlocked"],
              setup: function () { robot.lockedBy = ""; robot.statusCode = "11" },
              send: function () { return Movra.jsonRequestRobotStatus(sn) },
              check: function (r) { compare(r[0].status, "11") } },
            { tag: "robot status, not bound", title: "response_robot_status", results: ["fail_not_bound"],
              setup: function () { robot.company = "" },
              send: function () { return Movra.jsonRequestRobotStatus(sn) } },
            { tag: "connect", title: "response_connect_robot", results: ["success"],
              setup: function () { robot.lockedBy = "" },
              send: function () { return Movra.jsonRequestConnectRobot(sn) },
              check: function (r) {
                  compare(r[0].speaker_list, ["xiaoyan", "xiaofeng", "qzvf1"])
                  compare(r[0].cur_speaker, "xiaoyan")
                  compare(r[0].country, "CN")
                  compare(r[0].cur_volume, 8)
                  compare(r[0].name, "Lobby")
                  compare(r[0].hand_motion, "true")
                  compare(r[0].chassic_motion, "true")
                  compare(robot.lockedBy, operator)
              } },
            { tag: "connect, held by another", title: "response_connect_robot", results: ["fail_locked"],
              setup: function () { robot.lockedBy = otherOperator },
              send: function () { return Movra.jsonRequestConnectRobot(sn) } },
            { tag: "connect, in a video chat", title: "response_connect_robot", results: ["fail_no_permission"],
              setup: function () { robot.lockedBy = ""; robot.statusCode = "20" },
              send: function () { return Movra.jsonRequestConnectRobot(sn) },
              check: function (r) { compare(r[0].status, "20") } },
            { tag: "connect, company mismatch", title: "response_connect_robot", results: ["fail_not_in_some_room"],
              setup: function () { robot.lockedBy = ""; mainWindow.userCompany = "OtherCompany" },
              send: function () { var id = Movra.jsonRequestConnectRobot(sn); mainWindow.userCompany = company; return id } },
            { tag: "disconnect", title: "response_disconnect_robot", results: ["success"],
              send: function () { return Movra.jsonRequestDisconnectRobot(sn) },
              check: function () { compare(robot.lockedBy, "") } },
            { tag: "disconnect, not connected", title: "response_disconnect_robot", results: ["fail_not_connect"],
              setup: function () { robot.lockedBy = "" },
              send: function () { return Movra.jsonRequestDisconnectRobot(sn) } },
            { tag: "bind", title: "response_bound_robot", results: ["success"],
              setup: function () { robot.company = "" },
              send: function () { return Movra.jsonRequestBoundRobot(sn, "secret") },
              check: function (r) { compare(r[0].name, "Lobby"); compare(robot.company, company) } },
            { tag: "bind, bound already", title: "response_bound_robot", results: ["fail_already_bound"],
              send: function () { return Movra.jsonRequestBoundRobot(sn, "secret") },
              check: function (r) { compare(r[0].name, "Lobby") } },
            { tag: "bind, wrong password", title: "response_bound_robot", results: ["fail_invalid_pwd"],
              setup: function () { robot.company = "" },
              send: function () { return Movra.jsonRequestBoundRobot(sn, "guess") },
              check: function () { compare(robot.company, "") } },
            { tag: "unbind", title: "response_unbound_robot", results: ["success"],
              send: function () { return Movra.jsonRequestUnboundRobot(sn, "secret") },
              check: function () { compare(robot.company, ""); compare(robot.lockedBy, "") } },
            // The robot asked for no call: there is none to answer.
            { tag: "control video", title: "response_control_video", results: ["fail_calling_has_stoped"],
              send: function () { return Movra.jsonRequestControlVideo(sn, 1528000000000, "start", "CALL0001") } },
            { tag: "video", title: "response_video", results: ["success"],
              send: function () { return Movra.jsonRequestVideo(sn, "start", "room1") } },
            { tag: "eye control", title: "response_eye_control", results: ["success"],
              send: function () { return Movra.jsonRequestEyeControl(sn, "up") },
              check: function (r) { compare(r[0].direction, "up") } },
            { tag: "exercise", title: "response_robot_exercise", results: ["success"],
              send: function () { return Movra.jsonRequestRobotExercise(sn, 0.2, -0.1) } },
            { tag: "exercise, chassis off", title: "response_robot_exercise", results: ["fail_inner_error"],
              setup: function () { robot.chassisMotion = false },
              send: function () { return Movra.jsonRequestRobotExercise(sn, 0.2, 0) },
              check: function (r) { verify(r[0].inner_error_detail !== "") } },
            { tag: "play tts", title: "response_play_tts", results: ["success"],
              send: function () { return Movra.jsonRequestPlayTts(sn, "Hello", "normal") } },
            { tag: "stop tts", title: "response_play_tts", results: ["success"],
              send: function () { return Movra.jsonRequestStopTts(sn) } },
            { tag: "play face", title: "response_play_face", results: ["success"],
              send: function () { return Movra.jsonRequestPlayFace(sn, "smile") } },
            { tag: "play behaviour", title: "response_play_behavior", results: ["success", "complete"],
              send: function () { return Movra.jsonRequestPlayBehavior(sn, 1, "Hi", 10, "smile", ["wave", ""]) },
              between: function () { robot.finishPlayback() } },
            { tag: "stop behaviour", title: "response_play_behavior", results: ["success"],
              send: function () { return Movra.jsonRequestStopBehaviou(sn) } },
            { tag: "dance list", title: "response_dance_list", results: ["success"],
              send: function () { return Movra.jsonRequestDanceList(sn) },
              check: function (r) { verify(r[0].dance_list.indexOf("Flamenco") >= 0) } },
            { tag: "play dance", title: "response_play_dance", results: ["success", "complete"],
              send: function () { return Movra.jsonRequestPlayDance(sn, "Flamenco") },
              between: function () { robot.finishPlayback() } },
            { tag: "play dance, not held", title: "response_play_dance", results: ["fail_not_connect"],
              setup: function () { robot.lockedBy = "" },
              send: function () { return Movra.jsonRequestPlayDance(sn, "Flamenco") } },
            { tag: "stop dance", title: "response_stop_dance", results: ["success"],
              send: function () { return Movra.jsonRequestStopDance(sn) } },
            { tag: "music list", title: "response_music_list", results: ["success"],
              send: function () { return Movra.jsonRequestMusicList(sn) },
              check: function (r) { compare(r[0].music_new_list.map(function (m) { return m.name }),
                                            ["Morning.mp3", "Evening.mp3"]) } },
            { tag: "play music", title: "response_play_music", results: ["success"],
              send: function () { return Movra.jsonRequestPlayMusic(sn, ["Evening.mp3"], "recycle", "now") } },
            { tag: "play music the robot lacks", title: "response_play_music", results: ["fail_invalid_data"],
              send: function () { return Movra.jsonRequestPlayMusic(sn, ["Nope.mp3"], "recycle", "now") } },
            { tag: "stop music", title: "response_play_music", results: ["success"],
              send: function () { return Movra.jsonRequestStopMusic(sn) } },
            { tag: "pause music", title: "response_play_music", results: ["success"],
              send: function () { return Movra.jsonRequestPauseMusic(sn) } },
            { tag: "resume music", title: "response_play_music", results: ["success"],
              send: function () { return Movra.jsonRequestResumeMusic(sn) } },
            { tag: "video list", title: "response_video_list", results: ["success"],
              send: function () { return Movra.jsonRequestVideoList(sn) },
              check: function (r) { compare(r[0].video_new_list[0].name, "Welcome.mp4") } },
            { tag: "play video", title: "response_play_video", results: ["success"],
              send: function () { return Movra.jsonRequestPlayVideo(sn, ["Welcome.mp4"], "no_recycle", "next_time") } },
            { tag: "stop video", title: "response_play_video", results: ["success"],
              send: function () { return Movra.jsonRequestStopVideo(sn) } },
            { tag: "pause video", title: "response_play_video", results: ["success"],
              send: function () { return Movra.jsonRequestPauseVideo(sn) } },
            { tag: "resume video", title: "response_play_video", results: ["success"],
              send: function () { return Movra.jsonRequestResumeVideo(sn) } },
            { tag: "change volume", title: "response_change_volume", results: ["success"],
              send: function () { return Movra.jsonRequestChangeVolume(sn, 5) },
              check: function () { compare(robot.volume, 5) } },
            { tag: "change volume out of range", title: "response_change_volume", results: ["fail_invalid_data"],
              send: function () { return Movra.jsonRequestChangeVolume(sn, 16) } },
            { tag: "current speaker", title: "response_robot_cur_speaker", results: ["success"],
              send: function () { return Movra.jsonRequestRobotCurSpeaker(sn) },
              check: function (r) { compare(r[0].cur_speaker, robot.currentSpeaker) } },
            { tag: "change speaker", title: "response_change_speaker", results: ["success"],
              send: function () { return Movra.jsonRequestChangeSpeaker(sn, "xiaofeng") },
              check: function () { compare(robot.currentSpeaker, "xiaofeng") } },
            { tag: "speaker list", title: "response_robot_speaker_list", results: ["success"],
              send: function () { return Movra.jsonRequestRobotSpeakerList(sn) },
              check: function (r) { compare(r[0].speaker_list, robot.speakers) } },
            { tag: "monitor", title: "response_monitor", results: ["success"],
              send: function () { return Movra.jsonRequestMonitor(sn, "start", "room1") } },
            { tag: "transport", title: "response_transport", results: ["has_downloaded"],
              send: function () {
                  return Movra.jsonRequestTransport(sn, [{ file_type: "Music", file_name: "new.mp3",
                                                           file_url: files + "0123.mp3" }], "SYNCITEM0001")
              },
              check: function (r) {
                  compare(r[0].file_url, files + "0123.mp3")
                  compare(r[0].progress, 100)
                  verify(robot.music.indexOf("new.mp3") >= 0)
              } },
            { tag: "reset", title: "response_reset_robot", results: ["success"],
              send: function () { return Movra.jsonRequestResetRobot(sn) } },
            { tag: "power off", title: "response_power_control", results: ["success"],
              send: function () { return Movra.jsonRequestPowerControl(sn) },
              check: function () { tryVerify(function () { return !robot.online }, 5000, "robot off") } },

            // Application commands
            { tag: "set language", title: apk, business: "set_language", results: ["success"],
              send: function () { return Movra.jsonRequestChangeLanguage(sn, "en", "US") },
              check: function (r) {
                  compare(r[0].speaker_list, ["Samantha"])
                  compare(r[0].cur_speaker, "Samantha")
                  compare(robot.country, "US")
              } },
            { tag: "get motion setting", title: apk, business: "get_motion_setting", results: ["success"],
              send: function () { return Movra.jsonRequestGetMotionStatus(sn) },
              check: function (r) { compare(r[0].get_hand_motion_state, true); compare(r[0].get_chassis_motion_state, true) } },
            { tag: "set motion setting", title: apk, business: "set_motion_setting", results: ["success"],
              send: function () { return Movra.jsonRequestSetMotionStatus(sn, "false", "true") },
              check: function () { compare(robot.handMotion, false); compare(robot.chassisMotion, true) } },
            { tag: "set map", title: apk, business: "set_map", results: ["success"],
              send: function () { return sendSetMap("SYNCITEM0002") },
              check: function () { compare(robot.map.map_name, "Hall") } },
            { tag: "set map, format refused", title: apk, business: "set_map", results: ["map_type_error"],
              setup: function () { robot.failures = { set_map: "map_type_error" } },
              send: function () { return sendSetMap("SYNCITEM0003") } },
            { tag: "current map without connection", title: apk, business: "get_curr_map", results: ["success"],
              setup: function () { robot.lockedBy = "" },
              send: function () { return Movra.jsonRequestCurMapWithoutConnect(sn) },
              check: function (r) { compare(r[0].map_name, "Office") } },
            { tag: "subscribe position", title: apk, business: "subscribe_position", results: ["success"],
              setup: function () { robot.lockedBy = "" },
              send: function () { return Movra.jsonRequestSubscribePositionWithoutConnect(sn) },
              check: function (r) { compare(r[0].status, "location"); compare(r[0].display_x, robot.position.display_x) } },
            { tag: "unsubscribe position", title: apk, business: "unsubscribe_position", results: ["success"],
              setup: function () { robot.lockedBy = "" },
              send: function () { return Movra.jsonRequestUnsubscribePositionWithoutConnect(sn) } },
            { tag: "get position", title: apk, business: "get_position", results: ["success"],
              send: function () { return Movra.jsonRequestRobotPosition(sn) },
              check: function (r) {
                  compare(r[0].map_name, "Office")
                  compare(r[0].resolution, robot.map.resolution)
                  compare(r[0].display_x, robot.position.display_x)
                  compare(r[0].map_theta, robot.position.map_theta)
              } },
            { tag: "get position, not located", title: apk, business: "get_position", results: ["no_location_data"],
              setup: function () { robot.position = {} },
              send: function () { return Movra.jsonRequestRobotPosition(sn) },
              check: function (r) { compare(r[0].map_name, "Office"); verify(r[0].display_x === undefined) } },
            { tag: "start navigation", title: apk, business: "start_navigate", results: ["success", "success", "success"],
              send: function () { return Movra.jsonRequestStartNavigation(sn, "Office", "Reception") },
              check: function (r) {
                  compare(r.map(function (c) { return c.status }), [0, 1, 2])
                  compare(r[2].display_x, 440)
                  compare(robot.position.display_x, 440)
              } },
            { tag: "stop navigation", title: apk, business: "stop_navigate", results: ["success"],
              send: function () { return Movra.jsonRequestStopNavigation(sn) } },
            { tag: "go to charge", title: apk, business: "go_to_charge", results: ["success", "success", "success"],
              send: function () { return Movra.jsonGoToCharge(sn, "go_to_charge") },
              check: function (r) { compare(r.map(function (c) { return c.status }), [2, 5, 8]); verify(robot.charging) } },
            { tag: "cancel charge", title: apk, results: ["success", "success"],
              setup: function () { robot.chargeStates = [2] },
              send: function () { return Movra.jsonGoToCharge(sn, "go_to_charge") },
              between: function () { Movra.jsonGoToCharge(sn, "cancel_charge") },
              check: function (r) { compare(r[0].business, "go_to_charge"); compare(r[1].business, "cancel_charge") } },
            { tag: "battery", title: apk, business: "get_battery_info", results: ["success"],
              setup: function () { robot.lockedBy = ""; robot.battery = 130 },
              send: function () { return Movra.josnGetBatteryInfo(sn) },
              check: function (r) {
                  compare(r[0].battery_level, 130)
                  compare(r[0].battery_lefttime_mil, 36000000)
                  compare(r[0].battery_usedtime_mil, 0)
              } },
            { tag: "subscribe charge fault", title: apk, business: "subscribe_charge_fault", results: ["success", "success"],
              setup: function () { robot.lockedBy = "" },
              send: function () { return Movra.jsonRequestSubscribeChargeFaultWithoutConnect(sn) },
              between: function () { robot.reportChargeFault("1") },
              check: function (r) { compare(r[1].fault_code, "1") } },
            { tag: "unsubscribe charge fault", title: apk, business: "unsubscribe_charge_fault", results: ["success"],
              setup: function () { robot.lockedBy = "" },
              send: function () { return Movra.jsonRequestUnsubscribeChargeFaultWithoutConnect(sn) } },
            { tag: "users in pages", title: apk, business: "get_all_users", results: ["success", "success"],
              setup: function () { robot.lockedBy = ""; robot.users = users(12) },
              send: function () { return Movra.josnRequestGetAllUsers(sn) },
              check: function (r) {
                  compare(r.map(function (c) { return c.msg_num }), [1, 2])
                  compare(r.map(function (c) { return c.user_list.length }), [10, 2])
                  compare(r[1].user_count, 12)
                  compare(r[1].user_list[1].name, "User 12")
              } },
            { tag: "set user", title: apk, business: "set_user", results: ["success"],
              setup: function () { robot.lockedBy = ""; robot.users = users(2) },
              send: function () { return Movra.josnRequestSyncUser(sn, "2", "Ann", "CEO", 2, 4, "first\nsecond", faceModel) },
              check: function () {
                  var user = robot.users[1]
                  compare(user.name, "Ann")
                  compare(user.note, "first\nsecond")
                  compare(user.face_info[0].face_url, "http://127.0.0.1:9/face0.jpg")
              } },
            { tag: "set greetings", title: apk, business: "set_greets", results: ["success"],
              send: function () { return Movra.jsonRequestSetGreets(sn, files + "greet.json", "SYNCITEM0004") },
              check: function () { compare(robot.packages.set_greets, files + "greet.json") } },
            { tag: "set timer", title: apk, business: "set_timer", results: ["success"],
              send: function () { return Movra.jsonRequestSetTimer(sn, files + "timer.json", "SYNCITEM0005") },
              check: function () { compare(robot.packages.set_timer, files + "timer.json") } },
            { tag: "set advert", title: apk, business: "set_ad", results: ["success"],
              send: function () { return Movra.jsonRequestSetAd(sn, files + "ad.json", "SYNCITEM0006") },
              check: function () { compare(robot.packages.set_ad, files + "ad.json") } },
            { tag: "questions and answers, none", title: apk, business: "get_all_emotions", results: ["empty"],
              setup: function () { robot.emotions = {} },
              send: function () { return Movra.jsonRequestGetEmotions(sn, "en") } },
            { tag: "set questions and answers", title: apk, business: "set_emotions", results: ["success"],
              setup: function () { robot.emotions = {} },
              send: function () { return Movra.jsonRequestSetEmotions(sn, "en", files + "qa.json", "SYNCITEM0007") },
              check: function (r) { compare(r[0].conflict_list, []); compare(robot.emotions.en, files + "qa.json") } },
            { tag: "questions and answers", title: apk, business: "get_all_emotions", results: ["success"],
              setup: function () { robot.emotions = { en: files + "qa.json" } },
              send: function () { return Movra.jsonRequestGetEmotions(sn, "en") },
              check: function (r) { compare(r[0].file_url, files + "qa.json") } },
            { tag: "troubles", title: apk, business: "get_troubles", results: ["success"],
              setup: function () { robot.lockedBy = ""; robot.troubles = [{ key: "500", value: "1" }] },
              send: function () { return Movra.jsonRequestGetTroublesWithoutConnect(sn) },
              check: function (r) { compare(r[0].trouble_list, [{ key: "500", value: "1" }]) } },
            { tag: "subscribe troubles", title: apk, business: "subscribe_trouble", results: ["success", "success"],
              setup: function () { robot.lockedBy = "" },
              send: function () { return Movra.jsonRequestSubscribeTroubleWithoutConnect(sn) },
              between: function () { robot.reportTrouble("2147483647", "1") },
              check: function (r) { compare(r[1].key, "2147483647"); compare(r[1].value, "1") } },
            { tag: "unsubscribe troubles", title: apk, business: "unsubscribe_trouble", results: ["success"],
              setup: function () { robot.lockedBy = "" },
              send: function () { return Movra.jsonRequestUnsubscribeTroubleWithoutConnect(sn) } },
            { tag: "application command, not held", title: apk, business: "get_position", results: ["fail_not_connect"],
              setup: function () { robot.lockedBy = otherOperator },
              send: function () { return Movra.jsonRequestRobotPosition(sn) } }
        ]
    }

    function test_command(data) {
        if (data.setup)
            data.setup()
        var id = data.send()
        verify(id !== "")
        var got = waitReplies(id, data.title, 1)
        if (data.between)
            data.between()
        got = waitReplies(id, data.title, data.results.length)
        compare(got.map(function (c) { return c.result }), data.results)
        got.forEach(function (c) {
            compare(c.account, sn)
            if (data.business)
                compare(c.business, data.business)
        })
        if (data.check)
            data.check(got)
    }

    // A robot asks whether its controller is still there; the answer carries its id.
    function test_controllerStatus() {
        var asked = robot.askControllerStatus()
        tryVerify(function () {
            return received.some(function (m) {
                var c = JSON.parse(m.text)
                return m.from === sn && c.title === "request_controler_status" && c.content.id === asked
            })
        }, 5000, "question")
        Movra.jsonResponseControlerStatus(sn, asked)
        tryCompare(controllerAnswers, "count", 1, 5000)
        var answer = controllerAnswers.signalArguments[0]
        compare([answer[0], answer[1], answer[2]], [operator, asked, "online"])
    }

    // A silent robot never answers; replies keep their order, so the answer to
    // a later command shows that none is coming.
    function test_silentRobot() {
        robot.silentCommands = ["request_robot_status"]
        var silent = Movra.jsonRequestRobotStatus(sn)
        waitReplies(Movra.josnGetBatteryInfo(sn), apk, 1)
        compare(replies(silent, "response_robot_status"), [])
    }
}
