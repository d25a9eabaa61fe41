import QtQuick 2.12

// A check box with a title. A click toggles checkStatus and reports the
// userData; enableStatus false only draws it disabled.
Item {
    id: root

    property string title: "unknown"
    property var userData
    property bool enableStatus: true
    property bool checkStatus: false

    signal onBtnClicked(var userData)

    function setEnable(enable) { enableStatus = enable }
    function setCheckStatus(check) { checkStatus = check }
    function getCheckStatus() { return checkStatus }
    function getEnableStatus() { return enableStatus }

    width: box.width + 8 + label.implicitWidth
    height: Math.max(box.height, label.implicitHeight)
    opacity: enableStatus ? 1.0 : 0.4

    Image {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        source: root.checkStatus ? "../images/icon_checkbox_on.png" : "../images/icon_checkbox_off.png"
    }

    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: box.right
        anchors.leftMargin: 8
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: "#3b4a5c"
        text: root.title
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            root.checkStatus = !root.checkStatus
            root.onBtnClicked(root.userData)
        }
    }
}
