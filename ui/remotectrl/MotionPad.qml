import QtQuick 2.12
import QtQuick.Window 2.12
import "../common"
import "../common/movra.js" as Movra
import "../robotpage/RobotCtrl.js" as RobotCtrl
import "RemoteCtrl.js" as RemoteCtrl

// The movement keys of the video pages and their buttons: W, S, A, D turn the
// robot's head camera ("Perspective"), Up, Left and Right drive it ("Move").
// A held key repeats its command; releasing it sends the command once more,
// so a tap sends one. The repeat never outlives the key: it ends when the pad
// loses the focus (a box took it), the window stops being the active one, or
// the pad is hidden, for the release may then never come.
FocusScope {
    id: root
    objectName: "motionPad"

    // The robot that moves.
    property string robot
    // The robots whose heads turn: the one robot, or all of central control's.
    property var robots: [robot]
    // Only the head keys (W, S, A, D); the chassis keys are not offered.
    property bool headOnly: false
    property int repeatInterval: 600
    // The head camera said it cannot turn further that way.
    property bool outOfRangeUp: false
    property bool outOfRangeDown: false
    property bool outOfRangeLeft: false
    property bool outOfRangeRight: false
    // The head direction last pressed, "" for none.
    property string direction: ""
    readonly property string robotExerciseMsgID: _exerciseId
    readonly property bool repeating: repeatTimer.running

    property string _exerciseId

    // Back to the first look: nothing out of range, no direction.
    function reset() {
        outOfRangeUp = outOfRangeDown = outOfRangeLeft = outOfRangeRight = false
        direction = ""
    }

    // Ends a held key without a last command.
    function stopRepeat() {
        repeatTimer.stop()
        if (RemoteCtrl.isMotionKey(mainWindow.keyPressingDown))
            mainWindow.keyPressingDown = Qt.Key_unknown
    }

    function _outOfRange(dir) {
        return { up: outOfRangeUp, down: outOfRangeDown, left: outOfRangeLeft, right: outOfRangeRight }[dir]
    }

    function _setOutOfRange(dir, value) {
        if (dir === "up")
            outOfRangeUp = value
        else if (dir === "down")
            outOfRangeDown = value
        else if (dir === "left")
            outOfRangeLeft = value
        else if (dir === "right")
            outOfRangeRight = value
    }

    function _isKey(key) {
        return headOnly ? RemoteCtrl.headKeys.hasOwnProperty(key) : RemoteCtrl.isMotionKey(key)
    }

    function _send(key) {
        var command = RemoteCtrl.motionCommand(key, mainWindow.movraSpeed)
        if (!command)
            return
        if (command.head !== undefined) {
            if (!_outOfRange(command.head))
                robots.forEach(function (sn) { Movra.jsonRequestEyeControl(sn, command.head) })
        } else {
            _exerciseId = Movra.jsonRequestRobotExercise(robot, command.vRight, command.vUp)
        }
    }

    function _chassisRefused(key) {
        if (RemoteCtrl.chassisKeys.indexOf(key) < 0 || mainWindow.chassisMotionEnabled)
            return false
        toastBox.show(movraConstant.type_timer_warn,
                      RobotCtrl.plainLines(qsTr("Chassis motion closed<br>this function was forbidden")))
        return true
    }

    function _pressed(key) {
        if (_chassisRefused(key))
            return
        var command = RemoteCtrl.motionCommand(key, 0)
        if (command.head !== undefined) {
            ;["up", "down", "left", "right"].forEach(function (dir) {
                if (dir !== command.head)
                    root._setOutOfRange(dir, false)
            })
            direction = command.head
        }
        mainWindow.keyPressingDown = key
        repeatTimer.restart()
    }

    function _released(key) {
        if (RemoteCtrl.chassisKeys.indexOf(key) >= 0 && !mainWindow.chassisMotionEnabled)
            return
        if (mainWindow.keyPressingDown !== key)
            return
        stopRepeat()
        _send(key)
    }

    function _onEyeReply(message) {
        if (message.content.result === "fail_out_of_range" && message.content.direction === direction)
            _setOutOfRange(direction, true)
    }

    function _onExerciseReply(message) {
        var text = RemoteCtrl.exerciseFailureText(message.content.result, message.content.inner_error_detail)
        if (text === "")
            return
        movesBox.msgTitle = qsTr("Robot moves") + movraTranslator.emptyString
        movesBox.msgContent = text
        movesBox.visible = true
    }

    width: headOnly ? 160 : 300
    height: 150

    Keys.onPressed: {
        if (!_isKey(event.key))
            return
        event.accepted = true
        if (!event.isAutoRepeat && !mainWindow.playingMovements)
            _pressed(event.key)
    }
    Keys.onReleased: {
        if (!_isKey(event.key))
            return
        event.accepted = true
        if (!event.isAutoRepeat && !mainWindow.playingMovements)
            _released(event.key)
    }

    onActiveFocusChanged: {
        if (!activeFocus)
            stopRepeat()
    }
    onVisibleChanged: {
        if (!visible)
            stopRepeat()
    }
    readonly property bool _windowActive: Window.active
    on_WindowActiveChanged: {
        if (!_windowActive)
            stopRepeat()
    }
    Component.onDestruction: stopRepeat()

    Timer {
        id: repeatTimer
        interval: root.repeatInterval
        repeat: true
        onTriggered: root._send(mainWindow.keyPressingDown)
    }

    MessageRoute {
        titles: ["response_eye_control", "response_robot_exercise"]
        onReceived: {
            if (message.sender !== root.robot)
                return
            if (message.title === "response_eye_control")
                root._onEyeReply(message)
            else if (message.id === root._exerciseId)
                root._onExerciseReply(message)
        }
    }

    MouseArea {
        anchors.fill: parent
        onPressed: root.forceActiveFocus()
    }

    component KeyButton: Rectangle {
        property string label
        property bool lit: false
        property bool blocked: false
        width: 40
        height: 40
        radius: 4
        color: lit ? "#2f80ed" : "#33ffffff"
        opacity: blocked ? 0.35 : 1.0
        Text {
            anchors.centerIn: parent
            font.pixelSize: 16
            font.bold: true
            color: "#ffffff"
            text: parent.label
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: 40

        Column {
            spacing: 6
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 14
                color: "#ffffff"
                text: qsTr("Perspective") + movraTranslator.emptyString
            }
            Grid {
                columns: 3
                spacing: 4
                Item { width: 40; height: 40 }
                KeyButton {
                    objectName: "keyW"; label: "W"; blocked: root.outOfRangeUp
                    lit: mainWindow.keyPressingDown === Qt.Key_W
                }
                Item { width: 40; height: 40 }
                KeyButton {
                    objectName: "keyA"; label: "A"; blocked: root.outOfRangeLeft
                    lit: mainWindow.keyPressingDown === Qt.Key_A
                }
                KeyButton {
                    objectName: "keyS"; label: "S"; blocked: root.outOfRangeDown
                    lit: mainWindow.keyPressingDown === Qt.Key_S
                }
                KeyButton {
                    objectName: "keyD"; label: "D"; blocked: root.outOfRangeRight
                    lit: mainWindow.keyPressingDown === Qt.Key_D
                }
            }
        }

        Column {
            visible: !root.headOnly
            spacing: 6
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 14
                color: "#ffffff"
                text: qsTr("Move") + movraTranslator.emptyString
            }
            Grid {
                columns: 3
                spacing: 4
                Item { width: 40; height: 40 }
                KeyButton {
                    objectName: "keyUp"; label: "\u2191"; blocked: !mainWindow.chassisMotionEnabled
                    lit: mainWindow.keyPressingDown === Qt.Key_Up
                }
                Item { width: 40; height: 40 }
                KeyButton {
                    objectName: "keyLeft"; label: "\u2190"; blocked: !mainWindow.chassisMotionEnabled
                    lit: mainWindow.keyPressingDown === Qt.Key_Left
                }
                Item { width: 40; height: 40 }
                KeyButton {
                    objectName: "keyRight"; label: "\u2192"; blocked: !mainWindow.chassisMotionEnabled
                    lit: mainWindow.keyPressingDown === Qt.Key_Right
                }
            }
        }
    }

    MsgBox { id: movesBox; objectName: "robotMovesBox" }
}
