import QtQuick 2.12

// The enumerations of the robot protocol and of the pages. Visitor categories,
// display types and timer types are written into the packages sent to robots
// and navigation states are what robots report, so those values are fixed.
Item {
    visible: false

    // Visitor categories of greetings. A greeting type other than the two
    // defaults is the product of the categories it covers.
    readonly property int enum_null: -1
    readonly property int enum_default_single: 0
    readonly property int enum_default_multiple: 1
    readonly property int enum_stranger: 7
    readonly property int enum_visitor: 3
    readonly property int enum_admin: 4
    readonly property int enum_superAdmin: 5

    // Display types of a performance or advert item
    readonly property int display_type_null: 0
    readonly property int display_type_face: 1
    readonly property int display_type_image: 2
    readonly property int display_type_video: 3
    readonly property int display_type_mp3: 4
    readonly property int display_type_imagetxt: 5

    // Greeting time choices
    readonly property int time_15_second: 1
    readonly property int time_30_second: 2
    readonly property int time_1_minute: 3
    readonly property int time_2_minute: 4
    readonly property int time_3_minute: 5

    // Sync types: the robot picker's mode
    readonly property int sync_type_null: 0
    readonly property int sync_type_map: 1
    readonly property int sync_type_user: 2
    readonly property int sync_type_file: 3
    readonly property int sync_type_greet: 4
    readonly property int sync_type_ad: 5
    readonly property int sync_type_timer: 6
    readonly property int sync_type_talk: 7

    readonly property int max_greet_scheme_count: 5

    // Typical-settings pages
    readonly property int pageGreet: 0
    readonly property int pageGreetNodeDetailed: 1
    readonly property int pageNoAd: 2
    readonly property int pageAd: 3
    readonly property int pageNoTimerSettings: 4
    readonly property int pageTimerSettings: 5
    readonly property int pageCreateTimer: 6
    readonly property int pageTimerInfo: 7
    readonly property int pageTalk: 8

    // File types of media files
    readonly property int file_type_null: 0
    readonly property int file_type_music: 1
    readonly property int file_type_video: 2
    readonly property int file_type_picture: 3
    readonly property int file_type_map: 4

    // Window status words
    readonly property string window_status_close: "closed"
    readonly property string window_status_max: "max"
    readonly property string window_status_min: "min"
    readonly property string window_status_normal: "normal"

    // Toast kinds
    readonly property string type_info: "Info"
    readonly property string type_warn: "warn"
    readonly property string type_error: "error"
    readonly property string type_timer_warn: "warn_with_timer"

    // Navigation states that robots report
    readonly property int nav_start: 0
    readonly property int nav_going: 1
    readonly property int nav_going_alias: 1000
    readonly property int nav_finished: 2
    readonly property int nav_cancel: 3
    readonly property int nav_obstacle: 4
    readonly property int nav_failed: 5
    readonly property int nav_conflict: 6

    // Timer types
    readonly property int timer_null: -1
    readonly property int timer_music: 0
    readonly property int timer_video: 1
    readonly property int timer_ad: 2
    readonly property int timer_dance: 3
    readonly property int timer_charge: 4
    readonly property int timer_power_on: 5

    // Play modes
    readonly property int play_mode_loop: 1
    readonly property int play_mode_random: 2

    // A display coordinate equal to this (0x7F800000, the bits of a 32-bit
    // float infinity) means that the robot has no position.
    readonly property int map_no_location: 2139095040

    // Robot states of the map view
    readonly property string robot_status_online: "online"
    readonly property string robot_status_offline: "offline"
    readonly property string robot_status_trouble: "trouble"
    readonly property string robot_status_lowPower: "lowPower"

    // Trouble keys of the map view
    readonly property string trouble_key_charge_fault: "charge_fault"
    readonly property string trouble_key_no_location: "no_location"
    readonly property string trouble_key_subscribe_position: "subscribe_position_failed"
    readonly property string trouble_key_subscribe_trouble: "subscribe_trouble_failed"
    readonly property string trouble_key_subscribe_charge: "subscribe_charge_failed"
}
