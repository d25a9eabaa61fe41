import QtQuick 2.12
import "RobotCtrl.js" as RobotCtrl

// The battery dial: the upper half of a ring with a needle that turns from
// -90 degrees (empty) to 90 (full), springing to each new level.
Item {
    id: root

    // 0 to 100.
    property int level: 0

    width: 120
    height: 66

    Item {
        width: 120
        height: 64
        clip: true

        Rectangle {
            width: 120
            height: 120
            radius: 60
            color: "transparent"
            border.width: 8
            border.color: "#d8dde6"
        }
    }

    Rectangle {
        objectName: "batteryNeedle"
        x: root.width / 2 - width / 2
        y: 60 - height
        width: 4
        height: 52
        radius: 2
        color: root.level < 20 ? "#e5484d" : "#27ae60"
        transformOrigin: Item.Bottom
        rotation: RobotCtrl.needleRotation(root.level)
        Behavior on rotation { SpringAnimation { spring: 2; damping: 0.3 } }
    }
}
