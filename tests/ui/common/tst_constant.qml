import QtQuick 2.12
import QtTest 1.2
import "qrc:/ui/common"

// The enumeration values that travel to robots or come from them, and the
// words the pages compare with: a wrong value here breaks a peer silently.
TestCase {
    id: root
    name: "Constant"

    Constant { id: movraConstant }

    function test_value_data() {
        return [
            // Visitor categories: products of them name the greeting types.
            { tag: "enum_null", value: -1 }, { tag: "enum_default_single", value: 0 },
            { tag: "enum_default_multiple", value: 1 }, { tag: "enum_stranger", value: 7 },
            { tag: "enum_visitor", value: 3 }, { tag: "enum_admin", value: 4 }, { tag: "enum_superAdmin", value: 5 },
            { tag: "display_type_null", value: 0 }, { tag: "display_type_face", value: 1 },
            { tag: "display_type_image", value: 2 }, { tag: "display_type_video", value: 3 },
            { tag: "display_type_mp3", value: 4 }, { tag: "display_type_imagetxt", value: 5 },
            { tag: "time_15_second", value: 1 }, { tag: "time_3_minute", value: 5 },
            { tag: "sync_type_null", value: 0 }, { tag: "sync_type_map", value: 1 }, { tag: "sync_type_user", value: 2 },
            { tag: "sync_type_file", value: 3 }, { tag: "sync_type_greet", value: 4 }, { tag: "sync_type_ad", value: 5 },
            { tag: "sync_type_timer", value: 6 }, { tag: "sync_type_talk", value: 7 },
            { tag: "max_greet_scheme_count", value: 5 },
            { tag: "pageGreet", value: 0 }, { tag: "pageTimerInfo", value: 7 }, { tag: "pageTalk", value: 8 },
            { tag: "file_type_null", value: 0 }, { tag: "file_type_music", value: 1 }, { tag: "file_type_video", value: 2 },
            { tag: "file_type_picture", value: 3 }, { tag: "file_type_map", value: 4 },
            { tag: "window_status_close", value: "closed" }, { tag: "window_status_max", value: "max" },
            { tag: "window_status_min", value: "min" }, { tag: "window_status_normal", value: "normal" },
            { tag: "type_info", value: "Info" }, { tag: "type_warn", value: "warn" }, { tag: "type_error", value: "error" },
            { tag: "type_timer_warn", value: "warn_with_timer" },
            { tag: "nav_start", value: 0 }, { tag: "nav_going", value: 1 }, { tag: "nav_going_alias", value: 1000 },
            { tag: "nav_finished", value: 2 }, { tag: "nav_cancel", value: 3 }, { tag: "nav_obstacle", value: 4 },
            { tag: "nav_failed", value: 5 }, { tag: "nav_conflict", value: 6 },
            { tag: "timer_null", value: -1 }, { tag: "timer_music", value: 0 }, { tag: "timer_video", value: 1 },
            { tag: "timer_ad", value: 2 }, { tag: "timer_dance", value: 3 }, { tag: "timer_charge", value: 4 },
            { tag: "timer_power_on", value: 5 },
            { tag: "play_mode_loop", value: 1 }, { tag: "play_mode_random", value: 2 },
            { tag: "map_no_location", value: 0x7F800000 },
            { tag: "robot_status_online", value: "online" }, { tag: "robot_status_offline", value: "offline" },
            { tag: "robot_status_trouble", value: "trouble" }, { tag: "robot_status_lowPower", value: "lowPower" },
            { tag: "trouble_key_charge_fault", value: "charge_fault" },
            { tag: "trouble_key_no_location", value: "no_location" },
            { tag: "trouble_key_subscribe_position", value: "subscribe_position_failed" },
            { tag: "trouble_key_subscribe_trouble", value: "subscribe_trouble_failed" },
            { tag: "trouble_key_subscribe_charge", value: "subscribe_charge_failed" }
        ]
    }

    function test_value(data) {
        compare(movraConstant[data.tag], data.value)
    }

    function test_isInvisibleAndReadOnly() {
        verify(!movraConstant.visible)
        var before = movraConstant.timer_ad
        try {
            movraConstant.timer_ad = 9
        } catch (e) {
        }
        compare(movraConstant.timer_ad, before)
    }
}
