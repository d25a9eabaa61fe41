import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import "../common"
import "UserPage.js" as UserPage

// "Edit": a user's name, title, gender and remark, each within its limit.
Rectangle {
    id: root
    objectName: "userEdit"

    property ListModel users
    property string userId
    property string message
    property int gender: 0
    property int status: 3

    signal saveRequested(string userId, string name, string title, int gender, string note)

    function _load() {
        for (var i = 0; users && i < users.count; ++i) {
            var user = users.get(i)
            if (user.id !== userId)
                continue
            nameField.text = user.name
            titleField.text = user.title
            remarkArea.text = user.note
            gender = Number(user.gender)
            status = Number(user.status)
        }
        message = ""
    }

    function _limitField(field, limit, text) {
        var cut = UserPage.cut(field.text, limit)
        if (cut.over) {
            field.text = cut.text
            message = text
        } else if (field.text.length <= limit) {
            message = ""
        }
    }

    function _limitRemark() {
        var cut = UserPage.cut(remarkArea.text, UserPage.remarkLimit)
        if (!cut.over) {
            message = ""
            return
        }
        var cursor = remarkArea.cursorPosition
        remarkArea.text = cut.text
        remarkArea.cursorPosition = Math.min(cursor, cut.text.length)
        message = qsTr("No more than 100 characters ") + movraTranslator.emptyString
    }


    color: "#f5f6fa"
    onVisibleChanged: {
        if (visible)
            _load()
    }

    MouseArea { anchors.fill: parent }

    Text {
        x: 30
        y: 20
        font.pixelSize: 18
        font.bold: true
        color: "#1f2d3d"
        text: qsTr("Edit") + movraTranslator.emptyString
    }
    IconButton {
        objectName: "closeUserEdit"
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 20
        source: "../images/icon_close.png"
        onClicked: root.visible = false
    }

    Grid {
        x: 30
        y: 70
        columns: 3
        columnSpacing: 16
        rowSpacing: 16
        verticalItemAlignment: Grid.AlignVCenter

        Text { text: qsTr("Name") + movraTranslator.emptyString; font.pixelSize: 14; color: "#5c6b7e" }
        TextField_14 {
            id: nameField
            objectName: "nameField"
            width: 320
            placeholderText: qsTr("Please enter the name") + movraTranslator.emptyString
            onTextChanged: root._limitField(nameField, UserPage.nameLimit,
                                            qsTr("No more than 8 characters ") + movraTranslator.emptyString)
            onActiveFocusChanged: root.message = ""
        }
        Text {
            objectName: "nameCounter"
            font.pixelSize: 12
            color: "#8592a3"
            text: nameField.text.length + "/8"
        }

        Text { text: qsTr("Title") + movraTranslator.emptyString; font.pixelSize: 14; color: "#5c6b7e" }
        TextField_14 {
            id: titleField
            objectName: "titleField"
            width: 320
            placeholderText: qsTr("Please enter") + movraTranslator.emptyString
            onTextChanged: root._limitField(titleField, UserPage.titleLimit,
                                            qsTr("No more than 5 characters ") + movraTranslator.emptyString)
            onActiveFocusChanged: root.message = ""
        }
        Text {
            objectName: "titleCounter"
            font.pixelSize: 12
            color: "#8592a3"
            text: titleField.text.length + "/5"
        }

        Text { text: qsTr("Gender") + movraTranslator.emptyString; font.pixelSize: 14; color: "#5c6b7e" }
        Row {
            spacing: 16
            Repeater {
                model: [qsTr("Secret") + movraTranslator.emptyString, qsTr("Male") + movraTranslator.emptyString,
                        qsTr("Female") + movraTranslator.emptyString]
                delegate: MovraCheckBox {
                    objectName: "gender" + index
                    title: modelData
                    checkStatus: root.gender === index
                    onOnBtnClicked: {
                        root.gender = index
                        checkStatus = Qt.binding(function () { return root.gender === index })
                    }
                }
            }
        }
        Item { width: 1; height: 1 }

        Text { text: qsTr("Identity") + movraTranslator.emptyString; font.pixelSize: 14; color: "#5c6b7e" }
        Text {
            objectName: "identityText"
            font.pixelSize: 14
            color: "#1f2d3d"
            text: UserPage.roleWord(root.status) + movraTranslator.emptyString
        }
        Item { width: 1; height: 1 }

        Text { text: qsTr("Remark") + movraTranslator.emptyString; font.pixelSize: 14; color: "#5c6b7e" }
        QQC2.TextArea {
            id: remarkArea
            objectName: "remarkArea"
            width: 320
            height: 100
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            font.pixelSize: 14
            placeholderText: qsTr("Please enter...") + movraTranslator.emptyString
            background: Rectangle { radius: 4; color: "#ffffff"; border.color: "#c8d0da" }
            onTextChanged: root._limitRemark()
            onActiveFocusChanged: root.message = ""
        }
        Text {
            objectName: "remarkCounter"
            font.pixelSize: 12
            color: "#8592a3"
            text: remarkArea.text.length + "/100"
        }
    }

    Text {
        objectName: "editMessage"
        x: 30
        anchors.bottom: buttons.top
        anchors.bottomMargin: 12
        font.pixelSize: 13
        color: "#eb5757"
        text: root.message
    }

    Row {
        id: buttons
        x: 30
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        spacing: 16
        BoxButton {
            objectName: "saveUser"
            enabled: nameField.text !== ""
            text: qsTr("Save") + movraTranslator.emptyString
            onClicked: root.saveRequested(root.userId, nameField.text, titleField.text, root.gender, remarkArea.text)
        }
        BoxButton {
            objectName: "cancelUserEdit"
            primary: false
            text: qsTr("Cancel") + movraTranslator.emptyString
            onClicked: root.visible = false
        }
    }
}
