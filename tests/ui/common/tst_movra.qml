import QtQuick 2.12
import QtTest 1.2
import QtQuick.LocalStorage 2.0
import "qrc:/ui/common"
import "qrc:/ui/common/LocalDatabase.js" as LocalDatabase
import "qrc:/ui/common/movra.js" as Movra

// The protocol library as the pages run it. The library reaches the root
// window, the signaling wrapper, the REST client and the calling page's list
// view by name; this document stands in for them, and its stand-ins record
// what they are given (ids declared here come before the services published
// to the engine).
TestCase {
    id: root
    name: "Movra"

    readonly property string sn: "YX2018A0001"
    readonly property string operator: "PC_0123456789ABCDEF0123456789ABCDEF"
    readonly property string company: "Acme Robotics"
    readonly property string host: "http://127.0.0.1:8080/api"
    // Placeholders of the expected contents: a new identifier, the build time.
    readonly property string newId: "<new id>"
    readonly property string now: "<now>"

    readonly property var hostileTexts: [
        { tag: "double quotes", text: "say \"hi\" \"" },
        { tag: "backslashes", text: "C:\\temp\\new\\" },
        { tag: "line breaks", text: "one\r\ntwo\nthree\r" },
        { tag: "unicode separators", text: "a\u2028b\u2029c" },
        { tag: "braces", text: "{\"x\": [1, 2]}, ]" },
        { tag: "title injection", text: "\",\"title\":\"x" },
        { tag: "content escape", text: "\"\n    },\n    \"title\": \"request_power_control\", \"x\": {\"" },
        { tag: "control characters", text: "\u0000\u0001\t\b\f\u001f" },
        { tag: "non-ascii", text: "机器人 \ud83e\udd16 é" },
        { tag: "padding", text: "  padded  " },
        { tag: "empty", text: "" }
    ]

    Item {
        id: mainWindow
        property string userName
        property string userCompany
        property bool playingMovements: false
        property string yoxHostRoot
        property var localStorage: null
        property var emotionUploadFiles: []
        property ListModel danceList: ListModel {}
        property ListModel faceList: ListModel {}
        property ListModel actionList: ListModel {}
        property ListModel greetListModel: ListModel {}
        property ListModel adListModel: ListModel {}
        property ListModel localTalkListModel: ListModel {}
        property ListModel quickTalkListModel: ListModel {}
    }

    // Records descriptions and sends in the order they happen.
    QtObject {
        id: agoraSigEngine
        property var events: []
        function mapMsg(msgID, type) {
            events = events.concat([{ kind: "describe", id: msgID, description: type }])
        }
        function messageInstantSend(account, msg, msgID) {
            events = events.concat([{ kind: "send", account: account, text: msg, id: msgID }])
        }
        function sent() {
            return events.filter(function (e) { return e.kind === "send" })
        }
        function description(msgID) {
            var found = events.filter(function (e) { return e.kind === "describe" && e.id === msgID })
            return found.length > 0 ? found[0].description : undefined
        }
    }

    QtObject {
        id: movraHttpAdm
        property var requests: []
        function record(method, id, url, body) {
            requests = requests.concat([{ method: method, id: id, url: url, body: body }])
            return 0
        }
        function getHttpMessage(id, url, body) { return record("GET", id, url, body) }
        function putHttpMessage(id, url, body) { return record("PUT", id, url, body) }
        function postHttpMessage(id, url, body) { return record("POST", id, url, body) }
        function downloadFile(id, url) { return record("DOWNLOAD", id, url, undefined) }
    }

    QtObject {
        id: performListView
        property int currentIndex: -1
    }

    Constant { id: movraConstant }

    ListModel { id: faceModel }
    ListModel { id: emptyModel }
    ListModel { id: mediaModel }

    function init() {
        mainWindow.userName = operator
        mainWindow.userCompany = company
        mainWindow.yoxHostRoot = host
        mainWindow.playingMovements = false
        mainWindow.emotionUploadFiles = []
        agoraSigEngine.events = []
        movraHttpAdm.requests = []
        performListView.currentIndex = -1
        var lists = [mainWindow.danceList, mainWindow.faceList, mainWindow.actionList, mainWindow.greetListModel,
                     mainWindow.adListModel, mainWindow.localTalkListModel, mainWindow.quickTalkListModel,
                     faceModel, mediaModel]
        lists.forEach(function (list) { list.clear() })
        faceModel.append({ face_url: "http://127.0.0.1:8081/face0.jpg", face_feature: "AAEC" })
        faceModel.append({ face_url: "http://127.0.0.1:8081/face1.jpg", face_feature: "AwQF" })
    }

    // -------------------------------------------------------------------
    // Expected contents, written from the protocol tables

    function head(fields) {
        return [["id", newId], ["timestamp", now], ["account", operator]].concat(fields || [])
    }

    function accountLast(fields) {
        return [["id", newId], ["timestamp", now]].concat(fields, [["account", operator]])
    }

    function apk(packageName, business, fields) {
        return head([["room_no", company], ["package_name", "com.yoxlaninc." + packageName],
                     ["business", business]].concat(fields || []))
    }

    function withoutConnect(packageName, business) {
        return apk(packageName, business, [["need_connected", "false"]])
    }

    function packageCommand(packageName, business, fileUrl, key) {
        return [["id", key], ["timestamp", now], ["account", operator], ["room_no", company],
                ["business", business], ["package_name", "com.yoxlaninc." + packageName], ["fileUrl", fileUrl]]
    }

    // The stop messages that play commands send first.
    function stopMessage(kind) {
        switch (kind) {
        case "speech":
            return { title: "request_play_tts", content: head([["text", ""], ["mode", "stop"]]) }
        case "behaviour":
            return { title: "request_play_behavior",
                     content: head([["led_color", 0], ["txt", ""], ["txt_dely_time", 10], ["face", ""],
                                    ["action", "stop"], ["action_list", []]]) }
        case "music":
            return { title: "request_play_music", content: accountLast([["action", "stop"]]),
                     description: "Stop playing music " }
        case "dance":
            return { title: "request_stop_dance", content: head(), description: "Stop dancing " }
        case "video":
            return { title: "request_play_video", content: head([["action", "stop"]]),
                     description: "Stop playing video " }
        }
        fail("unknown stop " + kind)
    }

    // -------------------------------------------------------------------
    // Checks

    function keysOf(pairs) {
        return pairs.map(function (pair) { return pair[0] })
    }

    // The keys of a value at every level, in order.
    function keyOrder(value) {
        if (Array.isArray(value))
            return value.map(keyOrder)
        if (value === null || typeof value !== "object")
            return null
        return Object.keys(value).map(function (key) { return [key, keyOrder(value[key])] })
    }

    // The robots' line layout: brace, title, "content" and its brace on lines
    // of their own, one content key per line at 8 blanks, commas between keys.
    function verifyLayout(text, title, keys, tightKeys) {
        verify(text.charAt(text.length - 1) === "\n", "ends with a line feed")
        var lines = text.split("\n")
        var n = lines.length
        compare(lines.slice(0, 4), ["{", "    \"title\": " + JSON.stringify(title) + ",", "    \"content\":", "    {"])
        compare(lines.slice(n - 3), ["    }", "}", ""])
        var keyLines = []
        for (var i = 4; i < n - 3; ++i) {
            if (/^ {8}"/.test(lines[i]))
                keyLines.push(i)
            else
                verify(/^ {8}/.test(lines[i]), "nested lines are indented deeper: " + lines[i])
        }
        compare(keyLines.length, keys.length, "one line per content key")
        for (var k = 0; k < keys.length; ++k) {
            var separator = tightKeys.indexOf(keys[k]) >= 0 ? ":" : ": "
            var start = "        " + JSON.stringify(keys[k]) + separator
            var line = lines[keyLines[k]]
            compare(line.substring(0, start.length), start)
            verify(line.charAt(start.length) !== " ", "one blank after the colon at most: " + line)
            var lastLineOfValue = k + 1 < keys.length ? lines[keyLines[k + 1] - 1] : lines[n - 4]
            compare(lastLineOfValue.charAt(lastLineOfValue.length - 1) === ",", k + 1 < keys.length,
                    "commas separate the keys: " + lastLineOfValue)
        }
    }

    // One sent message against its expectation; returns the parsed command.
    function verifyMessage(message, title, content, given) {
        compare(message.account, sn, "sent to the robot's account")
        var command = JSON.parse(message.text)
        compare(Object.keys(command), ["title", "content"])
        compare(command.title, title)
        compare(Object.keys(command.content), keysOf(content), "content keys in protocol order")
        compare(message.id, command.content.id, "message id is the content id")
        for (var i = 0; i < content.length; ++i) {
            var key = content[i][0]
            var value = content[i][1]
            if (value === newId)
                verify(/^[0-9A-F]{32}$/.test(command.content.id), "new identifier: " + command.content.id)
            else if (value === now)
                verify(typeof command.content.timestamp === "number"
                       && command.content.timestamp >= given.before && command.content.timestamp <= given.after,
                       "timestamp of the build: " + command.content.timestamp)
            else {
                compare(command.content[key], value, key)
                compare(keyOrder(command.content[key]), keyOrder(value), key + ": nested keys in order")
            }
        }
        var tight = title === "request_other_apk_command" ? ["room_no"] : []
        verifyLayout(message.text, title, keysOf(content), tight)
        return command
    }

    function verifyDescription(id, description) {
        compare(agoraSigEngine.description(id), description, "description recorded for " + id)
        if (description === undefined)
            return
        var kinds = agoraSigEngine.events.filter(function (e) { return e.id === id }).map(function (e) {
            return e.kind
        })
        compare(kinds, ["describe", "send"], "described before it is sent")
    }

    function call(builder, args) {
        var span = { before: Number(movraApp.timestamp()) }
        span.result = Movra[builder].apply(null, args)
        span.after = Number(movraApp.timestamp())
        return span
    }

    // -------------------------------------------------------------------
    // Builders that send one message

    function test_builderSendsOneCommand_data() {
        var music = [{ file_type: "Music", file_name: "a.mp3", file_url: "http://127.0.0.1:8081/0a1b.mp3" }]
        var url = "http://127.0.0.1:8081/greet.json"
        return [
            { tag: "control video", builder: "jsonRequestControlVideo", args: [sn, 1700000000123, "accept", "ROBOTCALL1"],
              title: "request_control_video", description: "Control video operation ",
              content: [["id", "ROBOTCALL1"], ["timestamp", 1700000000123], ["account", operator], ["action", "accept"]] },
            { tag: "robot status", builder: "jsonRequestRobotStatus", args: [sn], title: "request_robot_status",
              content: head(), description: "get robot status " },
            { tag: "disconnect", builder: "jsonRequestDisconnectRobot", args: [sn], title: "request_disconnect_robot",
              content: head(), description: "disconnect robot " },
            { tag: "video", builder: "jsonRequestVideo", args: [sn, "start", "room-7"], title: "request_video",
              content: head([["action", "start"], ["room", "room-7"]]), description: "get video " },
            { tag: "bind", builder: "jsonRequestBoundRobot", args: [sn, "pw-123"], title: "request_bound_robot",
              content: accountLast([["pwd", "pw-123"], ["room_no", company]]), description: "Get the Bounded robot " },
            { tag: "unbind", builder: "jsonRequestUnboundRobot", args: [sn, "pw-123"], title: "request_unbound_robot",
              content: accountLast([["pwd", "pw-123"]]), description: "Get the unbound robot " },
            { tag: "connect", builder: "jsonRequestConnectRobot", args: [sn], title: "request_connect_robot",
              content: accountLast([["room_no", company]]), description: "Get the connected robot " },
            { tag: "eye control", builder: "jsonRequestEyeControl", args: [sn, "left"], title: "request_eye_control",
              content: head([["direction", "left"]]) },
            { tag: "exercise", builder: "jsonRequestRobotExercise", args: [sn, 0.4, -0.2],
              title: "request_robot_exercise", content: head([["v_right", 0.4], ["v_up", -0.2]]) },
            { tag: "exercise from text", builder: "jsonRequestRobotExercise", args: [sn, "0.6", "0"],
              title: "request_robot_exercise", content: head([["v_right", 0.6], ["v_up", 0]]) },
            { tag: "stop tts", builder: "jsonRequestStopTts", args: [sn], title: "request_play_tts",
              content: stopMessage("speech").content },
            { tag: "stop behaviour", builder: "jsonRequestStopBehaviou", args: [sn], title: "request_play_behavior",
              content: stopMessage("behaviour").content, playing: false },
            { tag: "dance list", builder: "jsonRequestDanceList", args: [sn], title: "request_dance_list",
              content: head(), description: "get dance list " },
            { tag: "stop dance", builder: "jsonRequestStopDance", args: [sn], title: "request_stop_dance",
              content: head(), description: "Stop dancing ", playing: false },
            { tag: "music list", builder: "jsonRequestMusicList", args: [sn], title: "request_music_list",
              content: head(), description: "get music list" },
            { tag: "stop music", builder: "jsonRequestStopMusic", args: [sn], title: "request_play_music",
              content: accountLast([["action", "stop"]]), description: "Stop playing music " },
            { tag: "pause music", builder: "jsonRequestPauseMusic", args: [sn], title: "request_play_music",
              content: accountLast([["action", "pause"]]), description: "Pause " },
            { tag: "resume music", builder: "jsonRequestResumeMusic", args: [sn], title: "request_play_music",
              content: accountLast([["action", "resume"]]), description: "Restart playing music " },
            { tag: "video list", builder: "jsonRequestVideoList", args: [sn], title: "request_video_list",
              content: head(), description: "get video list " },
            { tag: "stop video", builder: "jsonRequestStopVideo", args: [sn], title: "request_play_video",
              content: head([["action", "stop"]]), description: "Stop playing video " },
            { tag: "pause video", builder: "jsonRequestPauseVideo", args: [sn], title: "request_play_video",
              content: head([["action", "pause"]]), description: "Pause " },
            { tag: "resume video", builder: "jsonRequestResumeVideo", args: [sn], title: "request_play_video",
              content: head([["action", "resume"]]), description: "Restart playing video" },
            { tag: "volume", builder: "jsonRequestChangeVolume", args: [sn, 9], title: "request_change_volume",
              content: head([["volume", "9"]]), description: "change volume " },
            { tag: "current speaker", builder: "jsonRequestRobotCurSpeaker", args: [sn],
              title: "request_robot_cur_speaker", content: head() },
            { tag: "change speaker", builder: "jsonRequestChangeSpeaker", args: [sn, "xiaoyan"],
              title: "request_change_speaker", content: head([["speaker", "xiaoyan"]]) },
            { tag: "speaker list", builder: "jsonRequestRobotSpeakerList", args: [sn],
              title: "request_robot_speaker_list", content: head() },
            { tag: "monitor", builder: "jsonRequestMonitor", args: [sn, "display", "chan-1"], title: "request_monitor",
              content: head([["room", "chan-1"], ["action", "display"]]) },
            { tag: "transport", builder: "jsonRequestTransport", args: [sn, music, "SYNCKEY01"],
              title: "request_transport",
              content: [["id", "SYNCKEY01"], ["timestamp", now], ["account", operator], ["file_list", music]] },
            { tag: "power off", builder: "jsonRequestPowerControl", args: [sn], title: "request_power_control",
              content: head([["action", "power_off"]]) },
            { tag: "reset", builder: "jsonRequestResetRobot", args: [sn], title: "request_reset_robot",
              content: head(), playing: false },
            { tag: "controller status", builder: "jsonResponseControlerStatus", args: [sn, "ROBOTREQ7"],
              title: "response_controler_status",
              content: [["id", "ROBOTREQ7"], ["timestamp", now], ["account", operator], ["result", "online"]] },
            { tag: "language", builder: "jsonRequestChangeLanguage", args: [sn, "en", "US"],
              title: "request_other_apk_command",
              content: apk("settings", "set_language", [["language", "en"], ["country", "US"]]) },
            { tag: "get motion", builder: "jsonRequestGetMotionStatus", args: [sn], title: "request_other_apk_command",
              content: apk("settings", "get_motion_setting") },
            { tag: "set motion", builder: "jsonRequestSetMotionStatus", args: [sn, "true", "false"],
              title: "request_other_apk_command",
              content: apk("settings", "set_motion_setting", [["set_hand_motion_state", "true"],
                                                               ["set_chassis_motion_state", "false"]]) },
            { tag: "current map", builder: "jsonRequestCurMapWithoutConnect", args: [sn],
              title: "request_other_apk_command", content: withoutConnect("movra.map", "get_curr_map") },
            { tag: "subscribe position", builder: "jsonRequestSubscribePositionWithoutConnect", args: [sn],
              title: "request_other_apk_command", content: withoutConnect("movra.map", "subscribe_position") },
            { tag: "unsubscribe position", builder: "jsonRequestUnsubscribePositionWithoutConnect", args: [sn],
              title: "request_other_apk_command", content: withoutConnect("movra.map", "unsubscribe_position") },
            { tag: "position", builder: "jsonRequestRobotPosition", args: [sn], title: "request_other_apk_command",
              content: apk("movra.map", "get_position") },
            { tag: "start navigation", builder: "jsonRequestStartNavigation", args: [sn, "floor 1", "lobby"],
              title: "request_other_apk_command",
              content: apk("movra.map", "start_navigate", [["map_name", "floor 1"], ["point_name", "lobby"]]) },
            { tag: "stop navigation", builder: "jsonRequestStopNavigation", args: [sn],
              title: "request_other_apk_command", content: apk("movra.map", "stop_navigate") },
            { tag: "go to charge", builder: "jsonGoToCharge", args: [sn, "go_to_charge"],
              title: "request_other_apk_command", content: apk("movrapowersettings", "go_to_charge") },
            { tag: "cancel charge", builder: "jsonGoToCharge", args: [sn, "cancel_charge"],
              title: "request_other_apk_command", content: apk("movrapowersettings", "cancel_charge") },
            { tag: "battery", builder: "josnGetBatteryInfo", args: [sn], title: "request_other_apk_command",
              content: apk("movrapowersettings", "get_battery_info") },
            { tag: "subscribe charge fault", builder: "jsonRequestSubscribeChargeFaultWithoutConnect", args: [sn],
              title: "request_other_apk_command",
              content: withoutConnect("movrapowersettings", "subscribe_charge_fault") },
            { tag: "unsubscribe charge fault", builder: "jsonRequestUnsubscribeChargeFaultWithoutConnect",
              args: [sn], title: "request_other_apk_command",
              content: withoutConnect("movrapowersettings", "unsubscribe_charge_fault") },
            { tag: "all users", builder: "josnRequestGetAllUsers", args: [sn], title: "request_other_apk_command",
              content: apk("movra.user", "get_all_users") },
            { tag: "sync user", builder: "josnRequestSyncUser",
              args: [sn, "U17", "Ann Lee", "CTO", 1, "4", "likes tea", faceModel], title: "request_other_apk_command",
              content: apk("movra.user", "set_user", [["user", {
                  id: "U17", name: "Ann Lee", title: "CTO", gender: 1, status: 4, note: "likes tea",
                  face_info: [{ face_url: "http://127.0.0.1:8081/face0.jpg", face_feature: "AAEC" },
                              { face_url: "http://127.0.0.1:8081/face1.jpg", face_feature: "AwQF" }] }]]) },
            { tag: "sync user without faces", builder: "josnRequestSyncUser",
              args: [sn, "U18", "Bo", "", 0, 3, "", emptyModel], title: "request_other_apk_command",
              content: apk("movra.user", "set_user", [["user", {
                  id: "U18", name: "Bo", title: "", gender: 0, status: 3, note: "", face_info: [] }]]) },
            { tag: "greetings", builder: "jsonRequestSetGreets", args: [sn, url, "SYNCKEY02"],
              title: "request_other_apk_command", content: packageCommand("movra.user", "set_greets", url, "SYNCKEY02") },
            { tag: "timers", builder: "jsonRequestSetTimer", args: [sn, url, "SYNCKEY03"],
              title: "request_other_apk_command", content: packageCommand("movra.timer", "set_timer", url, "SYNCKEY03") },
            { tag: "advert", builder: "jsonRequestSetAd", args: [sn, url, "SYNCKEY04"],
              title: "request_other_apk_command", content: packageCommand("movra.advert", "set_ad", url, "SYNCKEY04") },
            { tag: "get emotions", builder: "jsonRequestGetEmotions", args: [sn, "English"],
              title: "request_other_apk_command",
              content: apk("movra.qa", "get_all_emotions", [["language", "English"]]) },
            { tag: "set emotions", builder: "jsonRequestSetEmotions", args: [sn, "English", url, "SYNCKEY05"],
              title: "request_other_apk_command",
              content: [["id", "SYNCKEY05"], ["timestamp", now], ["account", operator], ["room_no", company],
                        ["package_name", "com.yoxlaninc.movra.qa"], ["business", "set_emotions"],
                        ["language", "English"], ["file_url", url]] },
            { tag: "troubles", builder: "jsonRequestGetTroublesWithoutConnect", args: [sn],
              title: "request_other_apk_command", content: withoutConnect("movrarosexceptionstats", "get_troubles") },
            { tag: "subscribe trouble", builder: "jsonRequestSubscribeTroubleWithoutConnect", args: [sn],
              title: "request_other_apk_command",
              content: withoutConnect("movrarosexceptionstats", "subscribe_trouble") },
            { tag: "unsubscribe trouble", builder: "jsonRequestUnsubscribeTroubleWithoutConnect", args: [sn],
              title: "request_other_apk_command",
              content: withoutConnect("movrarosexceptionstats", "unsubscribe_trouble") }
        ]
    }

    function test_builderSendsOneCommand(data) {
        mainWindow.playingMovements = true
        var span = call(data.builder, data.args)
        var sent = agoraSigEngine.sent()
        compare(sent.length, 1, "one message")
        var command = verifyMessage(sent[0], data.title, data.content, span)
        compare(span.result, command.content.id, "returns the command id")
        verifyDescription(command.content.id, data.description)
        compare(mainWindow.playingMovements, data.playing === undefined ? true : data.playing)
    }

    // The whole text of a few commands, character for character.
    function test_exactText_data() {
        var ts = "TIMESTAMP"
        return [
            { tag: "fields", builder: "jsonRequestVideo", args: [sn, "start", "room-7"],
              text: "{\n    \"title\": \"request_video\",\n    \"content\":\n    {\n"
                    + "        \"id\": \"ID\",\n        \"timestamp\": TIMESTAMP,\n"
                    + "        \"account\": \"" + operator + "\",\n"
                    + "        \"action\": \"start\",\n        \"room\": \"room-7\"\n    }\n}\n" },
            { tag: "empty action list last", builder: "jsonRequestStopBehaviou", args: [sn],
              text: "{\n    \"title\": \"request_play_behavior\",\n    \"content\":\n    {\n"
                    + "        \"id\": \"ID\",\n        \"timestamp\": TIMESTAMP,\n"
                    + "        \"account\": \"" + operator + "\",\n"
                    + "        \"led_color\": 0,\n        \"txt\": \"\",\n        \"txt_dely_time\": 10,\n"
                    + "        \"face\": \"\",\n        \"action\": \"stop\",\n        \"action_list\": []\n    }\n}\n" },
            { tag: "application command", builder: "jsonRequestCurMapWithoutConnect", args: [sn],
              text: "{\n    \"title\": \"request_other_apk_command\",\n    \"content\":\n    {\n"
                    + "        \"id\": \"ID\",\n        \"timestamp\": TIMESTAMP,\n"
                    + "        \"account\": \"" + operator + "\",\n"
                    + "        \"room_no\":\"" + company + "\",\n"
                    + "        \"package_name\": \"com.yoxlaninc.movra.map\",\n"
                    + "        \"business\": \"get_curr_map\",\n        \"need_connected\": \"false\"\n    }\n}\n" }
        ]
    }

    function test_exactText(data) {
        call(data.builder, data.args)
        var message = agoraSigEngine.sent()[0]
        var content = JSON.parse(message.text).content
        compare(message.text, data.text.replace("\"ID\"", JSON.stringify(content.id))
                                       .replace("TIMESTAMP", String(content.timestamp)))
    }

    // -------------------------------------------------------------------
    // Play builders: every other kind of playback is stopped first

    function test_playStopsOtherPlaybackFirst_data() {
        return [
            { tag: "tts", builder: "jsonRequestPlayTts", args: [sn, "Hello there", "normal"],
              stops: ["behaviour", "music", "dance", "video"], title: "request_play_tts",
              content: head([["text", "Hello there"], ["mode", "normal"]]), playing: false },
            // Five stops: speech, behaviour, music, dance and video are all
            // other kinds of playback.
            { tag: "face", builder: "jsonRequestPlayFace", args: [sn, "smile"],
              stops: ["speech", "behaviour", "music", "dance", "video"], title: "request_play_face",
              content: head([["action", "smile"]]), playing: false },
            { tag: "behaviour", builder: "jsonRequestPlayBehavior",
              args: [sn, 255, "Hi", 3, "smile", ["wave", "", null, "nod", undefined, ""]],
              stops: ["speech", "music", "dance", "video"], title: "request_play_behavior",
              content: head([["led_color", 255], ["txt", "Hi"], ["txt_dely_time", 3], ["face", "smile"],
                             ["action_list", ["wave", "nod"]]]), playing: true },
            { tag: "behaviour without text", builder: "jsonRequestPlayBehavior", args: [sn, 1, "", 5, "", ["bow"]],
              stops: ["speech", "music", "dance", "video"], title: "request_play_behavior",
              content: head([["led_color", 1], ["txt_dely_time", 5], ["face", ""], ["action_list", ["bow"]]]),
              playing: true },
            { tag: "behaviour with null text", builder: "jsonRequestPlayBehavior", args: [sn, 1, null, 5, "f", []],
              stops: ["speech", "music", "dance", "video"], title: "request_play_behavior",
              content: head([["led_color", 1], ["txt_dely_time", 5], ["face", "f"], ["action_list", []]]),
              playing: true },
            { tag: "dance", builder: "jsonRequestPlayDance", args: [sn, "Swan lake"],
              stops: ["speech", "behaviour", "music", "video"], title: "request_play_dance",
              content: head([["action", "Swan lake"]]), description: "Start dancing ", playing: true },
            { tag: "music", builder: "jsonRequestPlayMusic", args: [sn, ["a.mp3", "b c.mp3"], "recycle", "now"],
              stops: ["speech", "behaviour", "dance", "video"], title: "request_play_music",
              content: head([["action", "play"], ["mode", "recycle"], ["music_list", ["a.mp3", "b c.mp3"]],
                             ["exe_time", "now"]]), description: "play music", playing: false },
            { tag: "video", builder: "jsonRequestPlayVideo", args: [sn, ["v.mp4"], "no_recycle", "next_time"],
              stops: ["speech", "behaviour", "dance", "music"], title: "request_play_video",
              content: head([["action", "play"], ["mode", "no_recycle"], ["video_list", ["v.mp4"]],
                             ["exe_time", "next_time"]]), description: "play video ", playing: false }
        ]
    }

    function test_playStopsOtherPlaybackFirst(data) {
        mainWindow.playingMovements = true
        var span = call(data.builder, data.args)
        var sent = agoraSigEngine.sent()
        compare(sent.length, data.stops.length + 1, "the stops, then the command")
        var ids = {}
        for (var i = 0; i < data.stops.length; ++i) {
            var stop = stopMessage(data.stops[i])
            var command = verifyMessage(sent[i], stop.title, stop.content, span)
            verifyDescription(command.content.id, stop.description)
            ids[command.content.id] = true
        }
        var own = verifyMessage(sent[sent.length - 1], data.title, data.content, span)
        verify(!ids[own.content.id], "every message has its own id")
        compare(Object.keys(ids).length, data.stops.length, "every stop has its own id")
        compare(span.result, own.content.id)
        verifyDescription(own.content.id, data.description)
        compare(mainWindow.playingMovements, data.playing)
    }

    function test_disconnectWithoutRobotSendsNothing() {
        compare(Movra.jsonRequestDisconnectRobot(""), "")
        compare(agoraSigEngine.events, [])
    }

    function test_faceStopSendsNothing() {
        var id = Movra.jsonRequestStopFace(sn)
        verify(/^[0-9A-F]{32}$/.test(id), id)
        compare(agoraSigEngine.events, [])
    }

    // -------------------------------------------------------------------
    // Texts typed by operators or sent by robots cannot change a command

    function test_hostileTextRoundTrips_data() {
        return hostileTexts
    }

    function test_hostileTextRoundTrips(data) {
        var t = data.text
        mainWindow.userCompany = t
        var faces = Qt.createQmlObject("import QtQuick 2.12; ListModel {}", root)
        faces.append({ face_url: t, face_feature: t })
        var file = { file_type: "Music", file_name: t, file_url: t }

        // [call, title, expected content values by key]
        var cases = [
            [function () { Movra.jsonRequestBoundRobot(sn, t) }, "request_bound_robot", { pwd: t, room_no: t }],
            [function () { Movra.jsonRequestConnectRobot(sn) }, "request_connect_robot", { room_no: t }],
            [function () { Movra.jsonRequestPlayTts(sn, t, t) }, "request_play_tts", { text: t, mode: t }],
            [function () { Movra.jsonRequestPlayBehavior(sn, 0, t + "x", 1, t, [t + "x", "b"]) },
             "request_play_behavior", { txt: t + "x", face: t, action_list: [t + "x", "b"] }],
            [function () { Movra.jsonRequestPlayMusic(sn, [t, "b"], t, t) }, "request_play_music",
             { mode: t, music_list: [t, "b"], exe_time: t }],
            [function () { Movra.jsonRequestTransport(sn, [file], "KEY") }, "request_transport", { file_list: [file] }],
            [function () { Movra.jsonRequestControlVideo(sn, 1, t, t) }, "request_control_video", { id: t, action: t }],
            [function () { Movra.jsonRequestChangeLanguage(sn, t, t) }, "request_other_apk_command",
             { room_no: t, language: t, country: t }],
            [function () { Movra.jsonRequestStartNavigation(sn, t, t) }, "request_other_apk_command",
             { map_name: t, point_name: t }],
            [function () { Movra.jsonRequestSetGreets(sn, t, "KEY") }, "request_other_apk_command", { fileUrl: t }],
            [function () { Movra.josnRequestSyncUser(sn, t, t, t, 1, 2, t, faces) }, "request_other_apk_command",
             { user: { id: t, name: t, title: t, gender: 1, status: 2, note: t,
                       face_info: [{ face_url: t, face_feature: t }] } }]
        ]
        for (var i = 0; i < cases.length; ++i) {
            agoraSigEngine.events = []
            cases[i][0]()
            var sent = agoraSigEngine.sent()
            var command = JSON.parse(sent[sent.length - 1].text)
            compare(Object.keys(command), ["title", "content"], "case " + i)
            compare(command.title, cases[i][1], "case " + i)
            for (var key in cases[i][2])
                compare(command.content[key], cases[i][2][key], "case " + i + " " + key)
        }
        faces.destroy()
    }

    // -------------------------------------------------------------------
    // REST requests

    function test_restRequest_data() {
        var points = [
            { point_name: "Dock \"A\"", point_type: "charge_position", theta: 1.57, map_x: 2.5, map_y: -1, display_x: 9 },
            { point_name: "Lobby", point_type: "normal_position", theta: 0, map_x: 1, map_y: 1 },
            { point_name: "Dock B", point_type: "charge_position", theta: "0", map_x: "3", map_y: "4" },
            { point_name: "Tour", point_type: "travel_position", theta: 0, map_x: 0, map_y: 0 }
        ]
        var md5 = "0a1b2c3d4e5f60718293a4b5c6d7e8f9"
        return [
            { tag: "verify company", builder: "jsonRequestVerifyCompany", args: ["Acme", "Acme"], method: "PUT",
              url: host + "/robot", body: JSON.stringify({ enterpriseNum: "Acme", serialNum: "Acme" }, null, 4) },
            { tag: "verify hostile company", builder: "jsonRequestVerifyCompany",
              args: ["S\\N", "\",\"serialNum\":\"x\n"], method: "PUT", url: host + "/robot",
              body: JSON.stringify({ enterpriseNum: "\",\"serialNum\":\"x\n", serialNum: "S\\N" }, null, 4) },
            { tag: "dock query", builder: "jsonRequestGetChargeInfo", args: [md5], method: "GET",
              url: host + "/cs/charge-stubs/" + md5, body: md5 },
            { tag: "dock query, digest as one segment", builder: "jsonRequestGetChargeInfo", args: ["../a b?c#"],
              method: "GET", url: host + "/cs/charge-stubs/..%2Fa%20b%3Fc%23", body: "../a b?c#" },
            { tag: "dock release", builder: "jsonRequestSetChargeStatus", args: [42, 0], method: "PUT",
              url: host + "/cs/charge-stubs/status?id=42&status=0", body: "" },
            { tag: "dock release, values encoded", builder: "jsonRequestSetChargeStatus", args: ["4&status=1", "0 #"],
              method: "PUT", url: host + "/cs/charge-stubs/status?id=4%26status%3D1&status=0%20%23", body: "" },
            { tag: "dock upload", builder: "jsonRequestUploadChargeInfo", args: [md5, points], method: "POST",
              url: host + "/cs/charge-stubs/saveStubs",
              body: JSON.stringify({ md5: md5, stubs: [
                  { md5: md5, name: "Dock \"A\"", orientate: "1.57", x: "2.5", y: "-1" },
                  { md5: md5, name: "Dock B", orientate: "0", x: "3", y: "4" }] }, null, 4) },
            { tag: "dock upload without docks", builder: "jsonRequestUploadChargeInfo", args: [md5, points.slice(1, 2)],
              method: "POST", url: host + "/cs/charge-stubs/saveStubs",
              body: "{\n    \"md5\": \"" + md5 + "\",\n    \"stubs\": []\n}" }
        ]
    }

    function test_restRequest(data) {
        var id = Movra[data.builder].apply(null, data.args)
        verify(/^[0-9A-F]{32}$/.test(id), id)
        compare(movraHttpAdm.requests.length, 1)
        var request = movraHttpAdm.requests[0]
        compare(request.id, id)
        compare(request.method, data.method)
        compare(request.url, data.url)
        compare(request.body, data.body)
    }

    function test_downloadFileReturnsItsRequestId() {
        var url = "http://127.0.0.1:8081/robot/qa.json"
        var id = Movra.downloadFile(url)
        verify(/^[0-9A-F]{32}$/.test(id), id)
        compare(movraHttpAdm.requests, [{ method: "DOWNLOAD", id: id, url: url, body: undefined }])
    }

    // -------------------------------------------------------------------
    // Text helpers

    function test_filterText_data() {
        return [
            // Quotes stay as they are: the builders' serialiser escapes them.
            { tag: "breaks, blanks and backslashes go", text: "  a\"b\\c\r\n ", result: "a\"bc" },
            { tag: "inner line breaks go", text: "one\r\ntwo", result: "onetwo" },
            { tag: "blank behind a line break trimmed", text: "one \n", result: "one" },
            { tag: "tabs and separators trimmed", text: "\t x y \u2028", result: "x y" },
            { tag: "only blanks", text: " \r\n\t ", result: "" },
            { tag: "number", text: 12, result: "12" },
            { tag: "undefined", text: undefined, result: "" },
            { tag: "null", text: null, result: "" }
        ]
    }

    function test_filterText(data) {
        compare(Movra.filterText(data.text), data.result)
    }

    // Filtered text reaches the robot exactly, on one line and without backslashes.
    function test_filteredTextReachesRobot_data() {
        return hostileTexts
    }

    function test_filteredTextReachesRobot(data) {
        var text = Movra.filterText(data.text)
        verify(!/[\r\n\\]/.test(text), text)
        Movra.jsonRequestPlayTts(sn, text, "normal")
        var sent = agoraSigEngine.sent()
        compare(JSON.parse(sent[sent.length - 1].text).content.text, text)
    }

    function test_replaceLineBreak_data() {
        return [
            { tag: "mixed", text: "  a\"b\\c\r\n ", result: "a\"bc" },
            { tag: "inner line breaks", text: "one\r\ntwo\nthree", result: "onetwothree" },
            { tag: "plain", text: "plain", result: "plain" }
        ]
    }

    function test_replaceLineBreak(data) {
        compare(Movra.replaceLineBreak(data.text), data.result)
    }

    function test_updateJsonField_data() {
        var text = "{\"map_name\": \"a\", \"version\": \"1.0\", \"n\": 1}"
        return [
            { tag: "field present", text: text, field: "version", value: "1.1",
              result: JSON.stringify({ map_name: "a", version: "1.1", n: 1 }, null, 4) },
            { tag: "field absent, re-indented", text: text, field: "other", value: "x",
              result: "{\n    \"map_name\": \"a\",\n    \"version\": \"1.0\",\n    \"n\": 1\n}" },
            { tag: "value with quotes", text: text, field: "map_name", value: "say \"x\"",
              result: JSON.stringify({ map_name: "say \"x\"", version: "1.0", n: 1 }, null, 4) },
            { tag: "nested field is not top-level", text: "{\"a\": {\"version\": 1}}", field: "version", value: 2,
              result: JSON.stringify({ a: { version: 1 } }, null, 4) },
            { tag: "not json", text: "{\"a\": ", field: "a", value: 1, result: "{\"a\": " }
        ]
    }

    function test_updateJsonField(data) {
        compare(Movra.updateJsonField(data.text, data.field, data.value), data.result)
    }

    function test_getJsonField_data() {
        return [
            { tag: "text", text: "{\"ServiceUrl\": \"http://127.0.0.1:9/x\"}", field: "ServiceUrl",
              result: "http://127.0.0.1:9/x" },
            { tag: "number", text: "{\"n\": 3}", field: "n", result: 3 },
            { tag: "absent", text: "{\"n\": 3}", field: "m", result: "" },
            { tag: "not json", text: "ServiceUrl=x", field: "ServiceUrl", result: "" },
            { tag: "array", text: "[1]", field: "0", result: "" }
        ]
    }

    function test_getJsonField(data) {
        compare(Movra.getJsonField(data.text, data.field), data.result)
    }

    function test_containsJsonIllegalChar_data() {
        return [
            { tag: "none", text: "plain \"text\"", result: -1 },
            { tag: "first backslash", text: "ab\\c\\", result: 2 },
            { tag: "empty", text: "", result: -1 }
        ]
    }

    function test_containsJsonIllegalChar(data) {
        compare(Movra.containsJsonIllegalChar(data.text), data.result)
    }

    function test_containsSpecialCharactor_data() {
        var rows = "~`!@#$%^&*+=:;\"',.?|/\\(){}[]".split("").map(function (c) {
            return { tag: "char " + c, text: "ab" + c + "cd", result: c }
        })
        return rows.concat([
            { tag: "28 characters", text: "~`!@#$%^&*+=:;\"',.?|/\\(){}[]", result: "~`!@#$%^&*+=:;\"',.?|/\\(){}[]" },
            { tag: "first run", text: "a-b_c (d)) e!", result: "(" },
            { tag: "run of several", text: "name?!.x;", result: "?!." },
            { tag: "none", text: "Room 1-A_b 会议室", result: "" },
            { tag: "empty", text: "", result: "" }
        ])
    }

    function test_containsSpecialCharactor(data) {
        compare(Movra.containsSpecialCharactor(data.text), data.result)
    }

    function test_containsDigitalNumber_data() {
        return [
            { tag: "first run", text: "ab12c345", result: "12" },
            { tag: "none", text: "abc", result: "" },
            { tag: "only digits", text: "007", result: "007" }
        ]
    }

    function test_containsDigitalNumber(data) {
        compare(Movra.containsDigitalNumber(data.text), data.result)
    }

    function test_isContained_data() {
        return [
            { tag: "present", item: "b", array: ["a", "b"], result: true },
            { tag: "loose equality", item: "1", array: [1, 2], result: true },
            { tag: "absent", item: "c", array: ["a", "b"], result: false },
            { tag: "empty", item: "a", array: [], result: false }
        ]
    }

    function test_isContained(data) {
        compare(Movra.isContained(data.item, data.array), data.result)
    }

    function test_formatInt_data() {
        return [
            { tag: "one digit", number: 7, result: "07" },
            { tag: "zero", number: 0, result: "00" },
            { tag: "ten", number: 10, result: "10" },
            { tag: "two digits", number: 12, result: "12" }
        ]
    }

    function test_formatInt(data) {
        compare(Movra.formatInt(data.number), data.result)
    }

    function test_getFormatTime_data() {
        return [
            { tag: "hours and minutes", ms: 2 * 3600000 + 35 * 60000 + 59999, hour: 2, minute: 35 },
            { tag: "under a minute", ms: 59999, hour: 0, minute: 0 },
            { tag: "many hours", ms: 30 * 3600000, hour: 30, minute: 0 },
            { tag: "negative", ms: -60000, hour: 0, minute: 0 },
            { tag: "text", ms: "3660000", hour: 1, minute: 1 }
        ]
    }

    function test_getFormatTime(data) {
        compare(Movra.getFormatTime(data.ms), { hour: data.hour, minute: data.minute })
    }

    function test_fileType_data() {
        return [
            { tag: "mp3", suffix: "mp3", result: movraConstant.file_type_music },
            { tag: "MP3", suffix: "MP3", result: movraConstant.file_type_music },
            { tag: "mp4", suffix: "mp4", result: movraConstant.file_type_video },
            { tag: "avi", suffix: "avi", result: movraConstant.file_type_video },
            { tag: "wmv", suffix: "wmv", result: movraConstant.file_type_video },
            { tag: "Mov", suffix: "Mov", result: movraConstant.file_type_video },
            { tag: "png", suffix: "png", result: movraConstant.file_type_picture },
            { tag: "JPG", suffix: "JPG", result: movraConstant.file_type_picture },
            { tag: "bmp", suffix: "bmp", result: movraConstant.file_type_picture },
            { tag: "jpeg", suffix: "jpeg", result: movraConstant.file_type_picture },
            { tag: "map", suffix: "map", result: movraConstant.file_type_map },
            { tag: "txt", suffix: "txt", result: movraConstant.file_type_null },
            { tag: "none", suffix: "", result: movraConstant.file_type_null }
        ]
    }

    function test_fileType(data) {
        compare(Movra.fileType(data.suffix), data.result)
    }

    // -------------------------------------------------------------------
    // Play lists

    function fillMedia(role, names) {
        names.forEach(function (name) {
            var entry = {}
            entry[role] = name
            mediaModel.append(entry)
        })
    }

    function test_playListNormal_data() {
        return [
            { tag: "from the middle", type: "Music", role: "music", start: "c", result: [2, 3, 0, 1] },
            { tag: "from the first", type: "Music", role: "music", start: "a", result: [0, 1, 2, 3] },
            { tag: "from the last", type: "Movies", role: "video", start: "d", result: [3, 0, 1, 2] },
            { tag: "start not listed", type: "Movies", role: "video", start: "x", result: [0, 1, 2, 3] },
            { tag: "role of the other type", type: "Movies", role: "music", start: "c", result: [0, 1, 2, 3] }
        ]
    }

    function test_playListNormal(data) {
        fillMedia(data.role, ["a", "b", "c", "d"])
        compare(Movra.playListNormal(data.type, data.start, mediaModel), data.result)
    }

    function test_playListRandom_data() {
        return [
            { tag: "start first", type: "Music", role: "music", names: ["a", "b", "c", "d", "e"], start: "d", first: 3 },
            { tag: "video start first", type: "Movies", role: "video", names: ["a", "b", "c"], start: "a", first: 0 },
            { tag: "start not listed", type: "Music", role: "music", names: ["a", "b", "c", "d"], start: "x" },
            { tag: "one item", type: "Music", role: "music", names: ["a"], start: "a", first: 0 },
            { tag: "empty", type: "Music", role: "music", names: [], start: "a" }
        ]
    }

    function test_playListRandom(data) {
        fillMedia(data.role, data.names)
        for (var round = 0; round < 20; ++round) {
            var order = Movra.playListRandom(data.type, data.start, mediaModel)
            compare(order.slice().sort(), data.names.map(function (n, i) { return i }), "a permutation")
            if (data.first !== undefined)
                compare(order[0], data.first)
        }
    }

    // -------------------------------------------------------------------
    // Look-ups and greeting models

    function test_lookUps_data() {
        return [
            { tag: "dance", fn: "findDanceByName", list: "danceList", role: "name", key: "Waltz" },
            { tag: "face", fn: "findFaceByName", list: "faceList", role: "name", key: "smile" },
            { tag: "action", fn: "findActionByName", list: "actionList", role: "name", key: "wave" },
            { tag: "greeting", fn: "findGreetModelByType", list: "greetListModel", role: "greetType", key: 21 },
            { tag: "advert by name", fn: "getAdModelByName", list: "adListModel", role: "name", key: "Summer" },
            { tag: "advert by id", fn: "getAdModelById", list: "adListModel", role: "id", key: "AD2" },
            { tag: "local talk", fn: "getTalkModelByName", list: "localTalkListModel", role: "name", key: "hours" }
        ]
    }

    function test_lookUps(data) {
        var list = mainWindow[data.list]
        compare(Movra[data.fn](data.key), null, "empty list")
        var other = typeof data.key === "number" ? data.key + 1 : data.key + "x"
        var rows = [other, data.key, data.key].map(function (key, i) {
            var row = { marker: i }
            row[data.role] = key
            return row
        })
        rows.forEach(function (row) { list.append(row) })
        var found = Movra[data.fn](data.key)
        compare(found[data.role], data.key)
        compare(found.marker, 1, "the first entry that matches")
        compare(Movra[data.fn](typeof data.key === "number" ? 99 : "absent"), null)
    }

    function test_greetingModels() {
        var greet = Movra.createGreetModel(3, 21, 1)
        compare(mainWindow.greetListModel.count, 1)
        compare([greet.id, greet.greetType, greet.setScheme, greet.schemeList.count], [3, 21, 1, 0])
        compare(Movra.findGreetModelByType(21), greet)

        var scheme0 = Movra.createSchemeModel(greet, 0)
        var scheme2 = Movra.createSchemeModel(greet, 2)
        compare(greet.schemeList.count, 2)
        compare(Movra.findSchemeModelByIdx(greet, 2), scheme2)
        compare(Movra.findSchemeModelByIdx(greet, 1), null)

        Movra.createPerformModel(scheme0.performList, { idx: 0, tts: "Hello", display_type: 2,
                                                        display_content: "/tmp/a.png", display_time: 5,
                                                        imageValid: false, action: "wave" })
        compare(performListView.currentIndex, -1, "a copied item is not made current")
        Movra.createPerformModel(scheme0.performList, null)
        var performs = scheme0.performList
        compare(performs.count, 2)
        var copied = performs.get(0)
        compare([copied.idx, copied.tts, copied.display_type, copied.display_content, copied.display_time,
                 copied.imageValid, copied.action], [0, "Hello", 2, "/tmp/a.png", 5, true, "wave"])
        var empty = performs.get(1)
        compare([empty.idx, empty.tts, empty.display_type, empty.display_content, empty.display_time,
                 empty.imageValid, empty.action], [1, "", movraConstant.display_type_null, "", 0, true, ""])
        compare(performListView.currentIndex, 1)
    }

    // -------------------------------------------------------------------
    // Media collectors

    // Files with known digests, under the data root.
    function mediaFile(name, content) {
        var path = movraPathAdm.getDirTempData() + "/" + name
        verify(movraApp.writeFile(path, content), path)
        return path
    }

    // Pages do arithmetic on the size; a type QML cannot convert arrives as {}.
    function test_fileSizeIsANumber() {
        var path = mediaFile("size.txt", "hello")
        compare(typeof movraApp.fileSize(path), "number")
        compare(movraApp.fileSize(path), 5)
        compare(movraApp.fileSize(path + ".missing"), 0)
    }

    function entry(path, md5, size, type) {
        return { id: md5, size: size, fileType: type, filePath: path, progress: 0 }
    }

    readonly property string md5abc: "900150983cd24fb0d6963f7d28e17f72"
    readonly property string md5hello: "5d41402abc4b2a76b9719d911017c592"
    readonly property string md5empty: "d41d8cd98f00b204e9800998ecf8427e"

    function test_greetMediaListsEachContentOnce() {
        var picture = mediaFile("greet.png", "abc")
        var sameContent = mediaFile("copy.jpg", "abc")
        var movie = mediaFile("greet.mp4", "hello")
        var greet = Movra.createGreetModel(0, 0, 0)
        var scheme = Movra.createSchemeModel(greet, 0)
        var performs = [
            [movraConstant.display_type_image, picture], [movraConstant.display_type_face, "smile"],
            [movraConstant.display_type_video, movie], [movraConstant.display_type_image, picture],
            [movraConstant.display_type_image, sameContent], [movraConstant.display_type_null, ""]
        ]
        performs.forEach(function (p, i) {
            Movra.createPerformModel(scheme.performList, { idx: i, tts: "", display_type: p[0], display_content: p[1],
                                                           display_time: 0, action: "" })
        })
        var other = Movra.createSchemeModel(Movra.createGreetModel(1, 1, 0), 0)
        var moreMedia = mediaFile("more.mp4", "")
        Movra.createPerformModel(other.performList, { idx: 0, tts: "", display_type: movraConstant.display_type_video,
                                                      display_content: moreMedia, display_time: 0, action: "" })
        compare(Movra.parseAllGreetMediaFiles(), [
            entry(picture, md5abc, 3, movraConstant.display_type_image),
            entry(movie, md5hello, 5, movraConstant.display_type_video),
            entry(moreMedia, md5empty, 0, movraConstant.display_type_video)])
    }

    function test_talkMediaUsesSuffixAsType() {
        var picture = mediaFile("talk.png", "abc")
        var twice = mediaFile("talk2.PNG", "abc")
        var other = mediaFile("talk.jpg", "hello")
        mainWindow.emotionUploadFiles = [picture, "", twice, other]
        var list = []
        Movra.getTalkMediaFiles(list)
        compare(list, [entry(picture, md5abc, 3, "png"), entry(other, md5hello, 5, "jpg")])
    }

    function advert(name, items) {
        mainWindow.adListModel.append({ id: "AD-" + name, name: name, latelySync: 0, adChecked: false,
                                        displayList: items.map(function (item, i) {
                                            return { idx: i, type: item[0], tts: "", fileUrl: item[1],
                                                     imageTime: 5, imageValid: true }
                                        }) })
        return mainWindow.adListModel.get(mainWindow.adListModel.count - 1)
    }

    function test_advertMedia() {
        var picture = mediaFile("ad.png", "abc")
        var song = mediaFile("ad.mp3", "hello")
        var ad = advert("Summer", [[movraConstant.display_type_imagetxt, picture], [movraConstant.display_type_face, picture],
                                   [movraConstant.display_type_mp3, song], [movraConstant.display_type_video, ""],
                                   [movraConstant.display_type_image, mediaFile("ad2.png", "")],
                                   [movraConstant.display_type_mp3, song]])
        var list = []
        Movra.parseAdMediaFiles(null, list)
        compare(list, [], "no advert, no media")
        Movra.parseAdMediaFiles(ad, list)
        compare(list, [entry(picture, md5abc, 3, movraConstant.display_type_imagetxt),
                       entry(song, md5hello, 5, movraConstant.display_type_mp3)])
    }

    function scratchDatabase() {
        var db = LocalDatabase.openDatabase(LocalStorage, "scratch_" + movraApp.createUuid(), "test")
        LocalDatabase.createTables(db, "en", "mode_loop_normal", movraApp.createUuid())
        mainWindow.localStorage = db
        return db
    }

    function test_timerMediaSharesIdsWithAdverts() {
        var db = scratchDatabase()
        var song = mediaFile("timer.mp3", "hello")
        var movie = mediaFile("timer.MP4", "abc")
        var adPicture = mediaFile("timer-ad.png", "")
        advert("Promo", [[movraConstant.display_type_imagetxt, adPicture], [movraConstant.display_type_mp3, song]])
        var rows = [
            [movraConstant.timer_music, song], [movraConstant.timer_dance, "Waltz"], [movraConstant.timer_music, ""],
            [movraConstant.timer_ad, "Promo"], [movraConstant.timer_video, movie], [movraConstant.timer_ad, "Missing"],
            [movraConstant.timer_charge, ""]
        ]
        db.transaction(function (tx) {
            rows.forEach(function (row) {
                tx.executeSql("INSERT INTO timer_settings (uuid, type, start_time, end_time, play_event, play_mode) "
                              + "VALUES (?, ?, 0, 0, ?, '1')", ["T", row[0], row[1]])
            })
        })
        var list = []
        Movra.parseTimerMediaFiles(list)
        compare(list, [entry(song, md5hello, 5, movraConstant.file_type_music),
                       entry(adPicture, md5empty, 0, movraConstant.display_type_imagetxt),
                       entry(movie, md5abc, 3, movraConstant.file_type_video)])
    }

    // -------------------------------------------------------------------
    // Quick talks

    function quickTalkRows(db) {
        var rows = []
        db.transaction(function (tx) {
            var rs = tx.executeSql("SELECT talk_id, face, action, tts FROM quick_talk_list ORDER BY id DESC")
            for (var i = 0; i < rs.rows.length; ++i)
                rows.push([rs.rows.item(i).talk_id, rs.rows.item(i).face, rs.rows.item(i).action, rs.rows.item(i).tts])
        })
        return rows
    }

    function quickTalkList() {
        var rows = []
        for (var i = 0; i < mainWindow.quickTalkListModel.count; ++i) {
            var e = mainWindow.quickTalkListModel.get(i)
            rows.push([e.id, e.face, e.action, e.tts])
        }
        return rows
    }

    function test_quickTalksStayNewestFirst() {
        var db = scratchDatabase()
        Movra.addQuickTalk("smile", "wave", "Hello")
        Movra.addQuickTalk("shy", "nod", "Say \"cheese\"")
        Movra.addQuickTalk("proud", "bow", "Bye")
        var list = quickTalkList()
        compare(list.map(function (r) { return r[3] }), ["Bye", "Say \"cheese\"", "Hello"])
        list.forEach(function (r) { verify(/^[0-9A-F]{32}$/.test(r[0]), r[0]) })
        compare(quickTalkRows(db), list, "table and list agree, newest first")

        Movra.moveQuickTalkToTop(mainWindow.quickTalkListModel.get(2))
        compare(quickTalkList().map(function (r) { return r[3] }), ["Hello", "Bye", "Say \"cheese\""])
        compare(quickTalkRows(db), quickTalkList(), "the moved talk is first after a reload")

        Movra.removeQuickTalk(mainWindow.quickTalkListModel.get(1))
        compare(quickTalkList().map(function (r) { return r[3] }), ["Hello", "Say \"cheese\""])
        compare(quickTalkRows(db), quickTalkList())

        Movra.removeQuickTalk(null)
        Movra.moveQuickTalkToTop(undefined)
        compare(quickTalkRows(db), quickTalkList(), "no entry changes nothing")
    }

    function test_moveQuickTalkOnEmptyTableChangesNothing() {
        var db = scratchDatabase()
        mainWindow.quickTalkListModel.append({ id: "A", face: "", action: "", tts: "a" })
        mainWindow.quickTalkListModel.append({ id: "B", face: "", action: "", tts: "b" })
        Movra.moveQuickTalkToTop(mainWindow.quickTalkListModel.get(1))
        compare(quickTalkList().map(function (r) { return r[0] }), ["A", "B"])
        compare(quickTalkRows(db), [])
    }
}
