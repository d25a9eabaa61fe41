import QtQuick 2.12
import "../common/Widgets.js" as Widgets

// One advert play-list item in words: "Image and text" with its text and
// picture, or a music or video file. zeroFollows: a picture time of 0 reads
// as following the text (the details do so, the cards show 0 s).
Column {
    id: root

    property string followText
    property bool zeroFollows: false

    signal previewPicture(string url)
    readonly property bool _imageText: model.type === movraConstant.display_type_imagetxt

    spacing: 4

    Text {
        font.pixelSize: 13
        font.bold: true
        color: "#3b4a5c"
        text: (root._imageText ? qsTr("Image and text")
               : model.type === movraConstant.display_type_mp3 ? qsTr("Audio") : qsTr("Video"))
              + movraTranslator.emptyString
    }
    Text {
        width: root.width
        maximumLineCount: 2
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: "#3b4a5c"
        text: root._imageText ? model.tts : movraApp.fileName(model.fileUrl)
    }
    Row {
        visible: root._imageText && model.fileUrl !== ""
        spacing: 8
        Image {
            id: picture
            width: 48
            height: 48
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            sourceSize: Qt.size(width, height)
            source: parent.visible ? Widgets.outsidePicture(model.fileUrl) : ""
            MouseArea {
                anchors.fill: parent
                enabled: picture.status === Image.Ready
                cursorShape: Qt.PointingHandCursor
                onClicked: root.previewPicture(model.fileUrl)
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 12
            color: "#8a97a8"
            text: (model.imageTime < 0 || (root.zeroFollows && model.imageTime === 0)) ? root.followText
                  : qsTr("Pic Delay:%1S").arg(model.imageTime) + movraTranslator.emptyString
        }
    }
}
