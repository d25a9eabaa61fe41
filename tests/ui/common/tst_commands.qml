import QtQuick 2.12
import QtTest 1.2
import "qrc:/ui/common/Commands.js" as Commands

// The builders on plain values: what goes in comes back as {id, text}, the
// text in the robots' layout.
TestCase {
    name: "Commands"

    readonly property var env: ({ id: "0123456789ABCDEF0123456789ABCDEF", timestamp: 1700000000123,
                                  account: "PC_00000000000000000000000000000001", company: "Acme \"Robots\"" })

    function keys(text) {
        return Object.keys(JSON.parse(text).content)
    }

    function test_builders_data() {
        return [
            { tag: "bind: account last, company as room", command: Commands.boundRobot(env, "p\"w"),
              title: "request_bound_robot", keys: ["id", "timestamp", "pwd", "room_no", "account"],
              values: { pwd: "p\"w", room_no: "Acme \"Robots\"" } },
            { tag: "behaviour: empty text and actions left out",
              command: Commands.playBehavior(env, 3, "", 10, "smile", ["wave", "", null]),
              title: "request_play_behavior", keys: ["id", "timestamp", "account", "led_color", "txt_dely_time",
                                                     "face", "action_list"],
              values: { action_list: ["wave"], led_color: 3 } },
            { tag: "application command without connect",
              command: Commands.apkWithoutConnect(env, Commands.packages.map, "get_curr_map"),
              title: "request_other_apk_command",
              keys: ["id", "timestamp", "account", "room_no", "package_name", "business", "need_connected"],
              values: { need_connected: "false", package_name: "com.yoxlaninc.movra.map" } }
        ]
    }

    function test_builders(data) {
        compare(data.command.id, env.id)
        var message = JSON.parse(data.command.text)
        compare(message.title, data.title)
        compare(keys(data.command.text), data.keys)
        compare(message.content.id, env.id)
        compare(message.content.timestamp, env.timestamp)
        for (var key in data.values)
            compare(message.content[key], data.values[key], key)
    }

    // The room is written without a blank after its colon, as robots expect.
    function test_roomNumberLayout() {
        var text = Commands.apk(env, Commands.packages.settings, "get_motion_setting", []).text
        verify(text.indexOf("\"room_no\":\"Acme \\\"Robots\\\"\",") >= 0, text)
        verify(/\n$/.test(text))
    }
}
