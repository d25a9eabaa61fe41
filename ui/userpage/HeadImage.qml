import QtQuick 2.12
import QtGraphicalEffects 1.12
import "../common/Widgets.js" as Widgets

// A face cut to a circle, with a placeholder until there is a picture, and
// instead of one that cannot be shown. Faces come from robots: read as
// outside pictures, at the size shown.
Item {
    id: root

    // A local path or a display URL; empty shows the placeholder.
    property string source
    property bool local: true
    // Shown over the placeholder while loading, -1 for none.
    property int percent: -1
    // How much of a remote picture has come.
    property int _fetched: 0

    onSourceChanged: _fetched = 0
    Connections {
        target: root.local ? null : pictureProgress
        function onProgress(source, percent) {
            if (source === root.source)
                root._fetched = percent
        }
    }

    Image {
        id: picture
        objectName: "headPicture"
        anchors.fill: parent
        visible: false
        // A stored face is replaced under the same name when users are loaded again.
        cache: false
        asynchronous: true
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectCrop
        source: Widgets.outsidePicture(root.source)
    }
    Image {
        id: placeholder
        anchors.fill: parent
        visible: false
        fillMode: Image.PreserveAspectCrop
        source: "../images/bg_avator.png"
    }
    Rectangle {
        id: mask
        anchors.fill: parent
        radius: width / 2
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        source: picture.status === Image.Ready ? picture : placeholder
        maskSource: mask
    }
    Text {
        objectName: "headPercent"
        anchors.centerIn: parent
        readonly property int shown: root.local ? root.percent : root._fetched
        visible: shown >= 0 && shown < 100 && (root.local || picture.status === Image.Loading)
        font.pixelSize: 14
        color: "#2f80ed"
        text: shown + "%"
    }
}
