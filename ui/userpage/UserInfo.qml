import QtQuick 2.12
import "../common"
import "UserPage.js" as UserPage

// "Users profile": one user's faces and details over the list.
Rectangle {
    id: root
    objectName: "userInfo"

    property ListModel users
    property string userId
    // Looked up only while shown: a lookup on every change of the list's
    // count walked it once per user added.
    readonly property var user: visible ? _find(userId) : null

    signal editRequested(string userId)

    function _find(id) {
        for (var i = 0; users && i < users.count; ++i) {
            if (users.get(i).id === id)
                return users.get(i)
        }
        return null
    }



    color: "#f5f6fa"

    MouseArea { anchors.fill: parent }

    Text {
        x: 30
        y: 20
        font.pixelSize: 18
        font.bold: true
        color: "#1f2d3d"
        text: qsTr("Users profile") + movraTranslator.emptyString
    }
    IconButton {
        objectName: "editUser"
        anchors.right: closeButton.left
        anchors.rightMargin: 12
        y: 20
        source: "../images/icon_edit.png"
        onClicked: root.editRequested(root.userId)
    }
    IconButton {
        id: closeButton
        objectName: "closeUserInfo"
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 20
        source: "../images/icon_close.png"
        onClicked: root.visible = false
    }

    Row {
        visible: root.user !== null
        x: 30
        y: 70
        spacing: 16
        HeadImage {
            width: 120
            height: 120
            source: root.user ? root.user.localHeadImage : ""
            percent: root.user && root.user.downloadStatus === "downloading" ? root.user.progress : -1
        }
        Repeater {
            model: root.user ? root.user.face_info : null
            // The first face is the head image above.
            delegate: Loader {
                active: index > 0
                sourceComponent: HeadImage {
                    width: 80
                    height: 80
                    local: false
                    source: model.face
                }
            }
        }
    }

    Grid {
        x: 30
        y: 220
        columns: 2
        columnSpacing: 20
        rowSpacing: 14
        visible: root.user !== null
        Repeater {
            // Made again in a new UI language.
            model: movraTranslator.emptyString === "" && root.user ? [
                qsTr("Name"), root.user.name,
                qsTr("Title"), root.user.title !== "" ? root.user.title : qsTr("None"),
                qsTr("Gender"), UserPage.genderWord(root.user.gender),
                qsTr("Identity"), UserPage.roleWord(root.user.status),
                qsTr("Remark"), root.user.note !== "" ? root.user.note : qsTr("None")
            ] : []
            delegate: Text {
                width: index % 2 === 0 ? 100 : 500
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: index % 2 === 0 ? "#8592a3" : "#1f2d3d"
                objectName: index % 2 === 0 ? "infoLabel" : "infoValue" + (index - 1) / 2
                text: modelData
            }
        }
    }
}
