import QtQuick 2.12
import QtGraphicalEffects 1.12

// A face cut to a circle, with a placeholder until there is a picture.
Item {
    id: root

    // A local path or a display URL; empty shows the placeholder.
    property string source
    property bool local: true
    // Shown over the placeholder while loading, -1 for none.
    property int percent: -1

    readonly property string _url: source === "" ? "" : (local ? movraApp.localUrlFilePath(source) : source)

    Image {
        id: picture
        anchors.fill: parent
        visible: false
        cache: false
        fillMode: Image.PreserveAspectCrop
        source: root._url !== "" ? root._url : "../images/bg_avator.png"
    }
    Rectangle {
        id: mask
        anchors.fill: parent
        radius: width / 2
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        source: picture
        maskSource: mask
    }
    Text {
        objectName: "headPercent"
        anchors.centerIn: parent
        readonly property int shown: root.local ? root.percent : Math.round(picture.progress * 100)
        visible: shown >= 0 && shown < 100 && (root.local || picture.status === Image.Loading)
        font.pixelSize: 14
        color: "#2f80ed"
        text: shown + "%"
    }
}
