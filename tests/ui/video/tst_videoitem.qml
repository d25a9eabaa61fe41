import QtQuick 2.15
import QtTest 1.2
import AVideoWidget 1.0
import MovraTest 1.0

// A simulated robot's stream in a video item, and the media events as pages see them.
TestCase {
    id: root
    name: "VideoItem"
    when: windowShown
    visible: true
    width: 320
    height: 240

    readonly property string _channel: "qml-video"

    MediaRobotSim { id: robot; channel: root._channel; uid: 18 }   // uid 18: a red picture

    AVideoWidget { id: video; anchors.fill: parent; localVideo: false; fillColor: "black" }

    SignalSpy { id: joined; target: agoraRtcEngine; signalName: "joinedChannelSuccess" }
    SignalSpy { id: decoded; target: agoraRtcEngine; signalName: "firstRemoteVideoDecoded" }
    SignalSpy { id: offline; target: agoraRtcEngine; signalName: "userOffline" }
    SignalSpy { id: lost; target: agoraRtcEngine; signalName: "connectionLost" }
    SignalSpy { id: quality; target: agoraRtcEngine; signalName: "networkQuality" }
    SignalSpy { id: leaving; target: agoraRtcEngine; signalName: "leavingChannel" }

    function _args(spy, i) {
        return Array.prototype.slice.call(spy.signalArguments[i])
    }

    function init() {
        for (const spy of [joined, decoded, offline, lost, quality, leaving])
            spy.clear()
        robot.running = true
        compare(agoraRtcEngine.joinChannel(_channel), 0)
        joined.wait(2000)
        compare(joined.signalArguments[0][0], _channel)
        compare(joined.signalArguments[0][1], agoraRtcEngine.getUId())
        decoded.wait(2000)
        compare(_args(decoded, 0).slice(0, 3), [18, 640, 480])
    }

    function cleanup() {
        agoraRtcEngine.leaveChannel()
        robot.running = false
    }

    function test_robotStreamShows() {
        compare(agoraRtcEngine.setupRemoteVideo(18, video), 0)
        compare(agoraRtcEngine.enableVideo(true), 0)
        // The lower half: below the moving bar and the counter.
        tryVerify(function () {
            const c = grabImage(video).pixel(160, 200)
            return c.r > 0.8 && c.g < 0.2 && c.b < 0.2
        }, 3000, "the robot's red picture")
    }

    function test_departures_data() {
        return [
            { tag: "robot vanished", fault: "offline", reason: 1 },
            { tag: "robot left", fault: "stop", reason: 0 },
            { tag: "connection lost", fault: "lost" },
        ]
    }

    function test_departures(data) {
        robot.injectNetworkQuality(3, 5)
        quality.wait(2000)
        compare(_args(quality, 0), [18, 3, 5])
        if (data.fault === "offline")
            robot.injectUserOffline(data.reason)
        else if (data.fault === "stop")
            robot.running = false
        else
            robot.injectConnectionLost()
        if (data.fault === "lost") {
            lost.wait(2000)
            compare(offline.count, 0)
        } else {
            offline.wait(2000)
            compare(_args(offline, 0), [18, data.reason])
        }
        compare(agoraRtcEngine.leaveChannel(), 0)
        compare(leaving.count, 1)
    }
}
