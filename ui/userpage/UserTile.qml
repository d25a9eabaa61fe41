import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import "../common"
import "UserPage.js" as UserPage

// One user: head image, name and role; a click opens the details, the right
// button offers details, editing and pushing to other robots.
Item {
    id: root
    objectName: "userTile"

    property var user
    property bool manageMode: false
    readonly property bool superAdmin: UserPage.isSuperAdmin(user.status)
    readonly property bool offersSync: !superAdmin

    signal opened()
    signal editRequested()
    signal syncRequested()
    signal ticked(bool value)


    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: {
            if (mouse.button === Qt.RightButton)
                menu.popup()
            else
                root.opened()
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 8

        HeadImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            height: 100
            source: root.user.localHeadImage
            percent: root.user.downloadStatus === "downloading" ? root.user.progress : -1
        }
        Text {
            objectName: "userName"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: "#1f2d3d"
            text: root.user.name
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 12
            color: "#8592a3"
            text: UserPage.roleWord(root.user.status) + movraTranslator.emptyString
        }
    }

    MovraCheckBox {
        objectName: "userCheck"
        visible: root.manageMode && !root.superAdmin
        x: 12
        y: 8
        title: ""
        checkStatus: !!root.user.checked
        onOnBtnClicked: {
            root.ticked(checkStatus)
            checkStatus = Qt.binding(function () { return !!root.user.checked })
        }
    }

    QQC2.Menu {
        id: menu
        objectName: "userMenu"
        QQC2.MenuItem {
            text: qsTr("Details") + movraTranslator.emptyString
            onTriggered: root.opened()
        }
        QQC2.MenuItem {
            text: qsTr("Edit the profile ") + movraTranslator.emptyString
            onTriggered: root.editRequested()
        }
        QQC2.MenuItem {
            visible: root.offersSync
            height: visible ? implicitHeight : 0
            text: qsTr("Sync to robots ") + movraTranslator.emptyString
            onTriggered: root.syncRequested()
        }
    }
}
