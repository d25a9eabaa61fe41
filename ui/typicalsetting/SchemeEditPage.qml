import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import QtQuick.Dialogs 1.3
import "../common"
import "../common/movra.js" as Movra
import "../common/Widgets.js" as Widgets
import "TypicalSettingFunc.js" as Func

// The plan editor: a list of items (speech, a face, picture or video, an
// action) on its own copy until "Save".
Rectangle {
    id: root
    objectName: "schemeEditPage"

    property int greetType: movraConstant.enum_null
    property int schemeIdx: 1
    property string mode: "mode_add"
    property alias items: items
    // Where a file dialog or a picker puts its choice.
    property int _pickFor: -1

    // A picker's choice reached the item of that position.
    signal pickApplied(int index)

    readonly property var _greet: Func.findGreetItem(greetType)
    readonly property bool _onlyDefaultPlan: (greetType === movraConstant.enum_default_single
                                              || greetType === movraConstant.enum_default_multiple)
                                             && _greet !== null && _greet.schemeList.count <= 1

    function initModel(model, type, editMode) {
        greetType = type
        mode = editMode
        items.clear()
        if (editMode === "mode_edit" && model) {
            schemeIdx = model.idx
            for (var i = 0; i < model.performList.count; ++i) {
                var p = model.performList.get(i)
                if (!Func.isEmptyPerform(p))
                    items.append({ tts: p.tts, display_type: p.display_type, display_content: p.display_content,
                                   display_time: p.display_time, action: p.action, imageValid: true, tip: "" })
            }
            return
        }
        var greet = Func.findGreetItem(type)
        schemeIdx = greet ? greet.schemeList.count + 1 : 1
        addItem()
    }

    function addItem() {
        items.append({ tts: "", display_type: movraConstant.display_type_null, display_content: "", display_time: -1,
                       action: "", imageValid: true, tip: "" })
    }

    function removeItem(index) {
        if (_onlyDefaultPlan && items.count === 1) {
            mainWindow._showMessage(mainWindow.movraMsgBox, qsTr("Notice") + movraTranslator.emptyString,
                                    qsTr("Delete all content of system default ads is not allowed.")
                                    + movraTranslator.emptyString)
            return
        }
        items.remove(index)
    }

    // A picture or video chosen for an item: refused for a special character
    // in its name, otherwise copied into the greeting media folder.
    function pickFile(index, url, displayType) {
        var title = displayType === movraConstant.display_type_image ? qsTr("Choose images") : qsTr("Select a video")
        if (Func.fileNameRefused(url, title + movraTranslator.emptyString,
                                 qsTr("Character %1 is not allowed.") + movraTranslator.emptyString))
            return
        var target = movraApp.filePath(movraPathAdm.getDirWelcomeMedia(), movraApp.fileName(url))
        if (!movraApp.copyFile(url, target))
            return
        items.set(index, { display_type: displayType, display_content: movraApp.localUrlFilePath(target),
                           display_time: displayType === movraConstant.display_type_video ? 0 : -1,
                           imageValid: true })
    }

    function save() {
        var failed = false
        var values = []
        for (var i = 0; i < items.count; ++i) {
            var item = items.get(i)
            var tip = Func.performProblem(item)
            items.setProperty(i, "tip", tip)
            failed = failed || tip !== ""
            values.push({ tts: item.tts, display_type: item.display_type, display_content: item.display_content,
                          display_time: Math.max(0, item.display_time), action: item.action,
                          imageValid: item.imageValid })
        }
        if (failed)
            return
        var result = Func.saveScheme(greetType, schemeIdx, mode, values)
        // A refused store keeps the editor open for a second try.
        if (result === "")
            return
        close()
        if (result === "removed" && !Func.findGreetItem(greetType))
            typicalSetting.switchToPage(movraConstant.pageGreet, null)
    }

    function close() {
        typicalSetting.popupPageLoader.source = ""
    }

    color: "#80000000"

    ListModel { id: items }

    // The pickers' choice for the item of _pickFor, applied when it comes back.
    WorkerScript {
        id: pickWorker
        source: "PerformNodeWorker.js"
        onMessage: {
            var choice = messageObject.model
            if (root._pickFor < 0 || root._pickFor >= items.count)
                return
            if (messageObject.reply === "ACTION_ADD_FACE")
                items.set(root._pickFor, { display_type: movraConstant.display_type_face,
                                           display_content: choice.name, display_time: 0, imageValid: true })
            else if (messageObject.reply === "ACTION_ADD_ACTION")
                items.setProperty(root._pickFor, "action", choice.name)
            root.pickApplied(root._pickFor)
        }
    }

    MouseArea { anchors.fill: parent }

    Rectangle {
        id: frame
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 760)
        height: Math.min(parent.height - 40, 640)
        radius: 6

        Text {
            x: 20
            y: 14
            font.pixelSize: 16
            color: "#3b4a5c"
            text: (root.mode === "mode_edit" ? qsTr("Edit/%1") : qsTr("Add/%1")).arg(typicalSetting.schemeName(root.schemeIdx))
                  + movraTranslator.emptyString
        }
        IconButton {
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 10
            source: "../images/icon_close.png"
            onClicked: root.close()
        }

        ListView {
            id: itemList
            objectName: "schemeItems"
            x: 20
            y: 52
            width: parent.width - 40
            height: parent.height - y - 110
            clip: true
            spacing: 12
            model: items
            boundsBehavior: Flickable.StopAtBounds
            delegate: Rectangle {
                width: itemList.width
                height: 200
                radius: 4
                border.color: "#e3e8ef"

                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    y: 6
                    IconButton {
                        visible: index > 0
                        rotation: 180
                        source: "../images/icon_arrow_down.png"
                        onClicked: items.move(index, index - 1, 1)
                    }
                    IconButton {
                        visible: index < items.count - 1
                        source: "../images/icon_arrow_down.png"
                        onClicked: items.move(index, index + 1, 1)
                    }
                    IconButton {
                        objectName: "performDelete" + index
                        source: "../images/icon_delete_grey.png"
                        onClicked: root.removeItem(index)
                    }
                }

                Column {
                    x: 12
                    y: 8
                    width: parent.width - 120
                    spacing: 8

                    Row {
                        spacing: 10
                        Text {
                            width: 70
                            font.pixelSize: 14
                            color: "#8a97a8"
                            text: qsTr("Speak") + movraTranslator.emptyString
                        }
                        QQC2.TextArea {
                            objectName: "performText" + index
                            width: 380
                            height: 56
                            wrapMode: TextEdit.Wrap
                            font.pixelSize: 14
                            placeholderText: qsTr("Input") + movraTranslator.emptyString
                            text: model.tts
                            onTextChanged: if (text !== model.tts) items.setProperty(index, "tts", text)
                            background: Rectangle { border.color: "#c8d0da"; radius: 4 }
                        }
                    }

                    Row {
                        spacing: 10
                        Text {
                            width: 70
                            font.pixelSize: 14
                            color: "#8a97a8"
                            text: qsTr("Display") + movraTranslator.emptyString
                        }
                        Text {
                            width: 240
                            anchors.verticalCenter: parent.verticalCenter
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            color: "#3b4a5c"
                            text: {
                                var k = movraConstant
                                if (model.display_type === k.display_type_face) {
                                    var face = Movra.findFaceByName(model.display_content)
                                    return face ? face.title : qsTr("invalid, pick a new one please") + movraTranslator.emptyString
                                }
                                if (model.display_type === k.display_type_image)
                                    return movraApp.fileName(model.display_content)
                                if (model.display_type === k.display_type_video)
                                    return qsTr("Video: %1").arg(movraApp.fileName(model.display_content)) + movraTranslator.emptyString
                                return qsTr("Click the right side to choose") + movraTranslator.emptyString
                            }
                        }
                        IconButton {
                            visible: model.display_type !== movraConstant.display_type_null
                            source: "../images/icon_clear.png"
                            onClicked: items.set(index, { display_type: movraConstant.display_type_null,
                                                          display_content: "", display_time: -1 })
                        }
                        BoxButton {
                            objectName: "performVideoButton" + index
                            width: 64
                            primary: false
                            text: qsTr("Video") + movraTranslator.emptyString
                            onClicked: { root._pickFor = index; videoDialog.open() }
                            // Hover only: the button keeps its clicks.
                            MouseArea {
                                id: videoHover
                                anchors.fill: parent
                                hoverEnabled: true
                                acceptedButtons: Qt.NoButton
                            }
                            QQC2.ToolTip {
                                objectName: "performVideoTip" + index
                                visible: videoHover.containsMouse
                                text: qsTr("Video documents is recommeded to be less than 30M") + movraTranslator.emptyString
                            }
                        }
                        BoxButton {
                            width: 64
                            primary: false
                            text: qsTr("Image") + movraTranslator.emptyString
                            onClicked: { root._pickFor = index; imageDialog.open() }
                        }
                        BoxButton {
                            id: faceButton
                            objectName: "performFaceButton" + index
                            width: 84
                            primary: false
                            text: qsTr("Emoji") + (facePopup.opened ? "  ×" : "  +") + movraTranslator.emptyString
                            onClicked: {
                                if (facePopup.opened) {
                                    facePopup.close()
                                    return
                                }
                                root._pickFor = index
                                faceBox.selectedFace = model.display_type === movraConstant.display_type_face
                                                       ? model.display_content : ""
                                facePopup.open()
                            }
                            TipPopup {
                                id: facePopup
                                y: faceButton.height + 4
                                closePolicy: QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnPressOutsideParent
                                contentItem: FaceBox {
                                    id: faceBox
                                    objectName: "performFaceBox"
                                    worker: pickWorker
                                }
                            }
                        }
                    }

                    Row {
                        visible: model.display_type === movraConstant.display_type_image
                        spacing: 10
                        Image {
                            id: thumbnail
                            objectName: "performThumbnail" + index
                            width: 48
                            height: 48
                            fillMode: Image.PreserveAspectFit
                            asynchronous: true
                            sourceSize: Qt.size(width, height)
                            source: parent.visible ? Widgets.outsidePicture(model.display_content) : ""
                            onStatusChanged: {
                                if (status === Image.Error || status === Image.Ready)
                                    items.setProperty(index, "imageValid", status === Image.Ready)
                            }
                            MouseArea {
                                anchors.fill: parent
                                enabled: thumbnail.status === Image.Ready
                                cursorShape: Qt.PointingHandCursor
                                onClicked: {
                                    preview.userData = index
                                    preview.init(model.display_content)
                                }
                            }
                            Text {
                                anchors.fill: parent
                                visible: thumbnail.status === Image.Error
                                wrapMode: Text.Wrap
                                font.pixelSize: 11
                                color: "#eb5757"
                                text: qsTr("Wrong picture data") + movraTranslator.emptyString
                            }
                        }
                        Text {
                            width: 70
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: 14
                            color: "#8a97a8"
                            text: qsTr("Pic Delay") + movraTranslator.emptyString
                        }
                        TextField_14 {
                            width: 80
                            placeholderText: qsTr("Input") + movraTranslator.emptyString
                            validator: IntValidator { bottom: 0; top: 60 }
                            text: model.display_time >= 0 ? String(model.display_time) : ""
                            onTextChanged: items.setProperty(index, "display_time", text === "" ? -1 : parseInt(text, 10))
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: 13
                            color: "#8a97a8"
                            text: "S  " + qsTr("Continue display time after speaking finished") + movraTranslator.emptyString
                        }
                    }

                    Row {
                        spacing: 10
                        Text {
                            width: 70
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: 14
                            color: "#8a97a8"
                            text: qsTr("Moves") + movraTranslator.emptyString
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: 14
                            color: "#3b4a5c"
                            text: {
                                if (model.action === "")
                                    return ""
                                var action = Movra.findActionByName(model.action)
                                return action ? action.title : qsTr("invalid, pick a new one please") + movraTranslator.emptyString
                            }
                        }
                        IconButton {
                            visible: model.action !== ""
                            source: "../images/icon_clear.png"
                            onClicked: items.setProperty(index, "action", "")
                        }
                        BoxButton {
                            id: actionButton
                            objectName: "performActionButton" + index
                            visible: model.action === ""
                            width: 64
                            primary: false
                            text: qsTr("Add") + movraTranslator.emptyString
                            onClicked: {
                                root._pickFor = index
                                actionPopup.open()
                            }
                            TipPopup {
                                id: actionPopup
                                y: actionButton.height + 4
                                contentItem: ActionBox {
                                    objectName: "performActionBox"
                                    worker: pickWorker
                                }
                            }
                        }
                    }

                    Connections {
                        target: root
                        function onPickApplied(applied) {
                            if (applied === index) {
                                facePopup.close()
                                actionPopup.close()
                            }
                        }
                    }

                    Text {
                        objectName: "performTip" + index
                        font.pixelSize: 13
                        color: "#eb5757"
                        text: model.tip !== "" ? model.tip
                              : (model.tts !== "" && model.display_type === movraConstant.display_type_video
                                 ? qsTr("Language and video may conflict, please use carefully") + movraTranslator.emptyString : "")
                    }
                }
            }
        }

        Text {
            x: 20
            anchors.bottom: bottomBar.top
            anchors.bottomMargin: 10
            width: parent.width - 40
            wrapMode: Text.Wrap
            font.pixelSize: 13
            color: "#8a97a8"
            text: qsTr("Notice: $name$ in the vioce  represent the user name recognized by the robot") + movraTranslator.emptyString
        }

        Row {
            id: bottomBar
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            spacing: 16
            BoxButton {
                objectName: "schemeAddItem"
                primary: false
                text: qsTr("Add") + movraTranslator.emptyString
                onClicked: root.addItem()
            }
            BoxButton {
                objectName: "schemeCancel"
                primary: false
                text: qsTr("Cancel") + movraTranslator.emptyString
                onClicked: root.close()
            }
            BoxButton {
                objectName: "schemeSave"
                text: qsTr("Save") + movraTranslator.emptyString
                onClicked: root.save()
            }
        }
    }

    ImagePreviewItem {
        id: preview
        objectName: "schemePreview"
        enableDelete: true
        onOnDeleteClicked: items.set(userData, { display_type: movraConstant.display_type_null, display_content: "",
                                                 display_time: -1, imageValid: true })
    }

    FileDialog {
        id: imageDialog
        title: qsTr("Please select a picture") + movraTranslator.emptyString
        folder: shortcuts.desktop
        nameFilters: ["files(*.jpg *.png *.bmp *.jpeg)"]
        onAccepted: root.pickFile(root._pickFor, fileUrl.toString(), movraConstant.display_type_image)
    }
    FileDialog {
        id: videoDialog
        title: qsTr("Select a video") + movraTranslator.emptyString
        folder: shortcuts.desktop
        nameFilters: ["files(*.mp4 *.avi *.wmv *.mov)"]
        onAccepted: root.pickFile(root._pickFor, fileUrl.toString(), movraConstant.display_type_video)
    }
}
