import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import QtQuick.Dialogs 1.3
import "../common"
import "../common/LocalDatabase.js" as LocalDatabase
import "../common/movra.js" as Movra
import "../common/Widgets.js" as Widgets
import "TalkPage.js" as TalkPage
import "TalkRules.js" as TalkRules

// Creates, edits or copies one question and answer of the custom list or of
// the list fetched from a robot. Lives in the typical-settings page's popup
// loader; closing clears the loader.
ModalLayer {
    id: root

    property string pageTag: "userDefined"
    property var emotionModel: null
    property bool copyMode: false
    property string fileCopyId
    property int downloadPercent: 100
    property string downloadStatus
    property int cmdNum: commands.count
    property int ttsNum: answers.count
    property int pictureTimeout: 20000
    property int copyProgressDelay: 1500

    property string nameText
    property string tip
    property string picture
    property var face: null
    readonly property alias movements: movements
    readonly property alias commands: commands
    readonly property alias answers: answers
    // The row of the edited entry in its list, -1 for a new one.
    property int _row: -1
    property string _oldName
    property string _storedName

    readonly property string _language: movraTranslator.language
    readonly property bool _english: _language === "en"
    readonly property var _list: pageTag === "userDefined" ? localTalkListModel : robotTalkListModel

    objectName: "talkEditPage"
    visible: true
    title: (copyMode ? qsTr("Copy q&a") : _row < 0 ? qsTr("New") : qsTr("Edit")) + movraTranslator.emptyString
    container.width: 640
    container.height: Math.min(760, parent ? parent.height - 40 : 760)
    onCloseClicked: askSaveBox.visible = true

    function _tr(text) {
        return text + movraTranslator.emptyString
    }

    function _close() {
        var loader = parent
        while (loader && loader.sourceComponent === undefined)
            loader = loader.parent
        if (loader)
            loader.source = ""
        else
            root.destroy()
    }

    function _newId() {
        return movraApp.createUuid()
    }

    function setName(text) {
        var limit = TalkRules.nameLimit(_language)
        if (text.length > limit) {
            text = text.substr(0, limit)
            tip = _english ? _tr(qsTr("No more than 30 characters")) : _tr(qsTr("No more than 10 characters"))
        }
        nameText = text
    }

    function init(model) {
        movements.clear()
        commands.clear()
        answers.clear()
        if (model) {
            for (var i = 0; i < _list.count; ++i) {
                if (_list.get(i).name === model.name)
                    _row = i
            }
            _oldName = model.name
            setName(copyMode ? model.name + qsTr("copy") : model.name)
            downloadPercent = model.downloadPercent
            downloadStatus = model.downloadStatus
            picture = model.face_image
            face = model.face !== "" ? Movra.findFaceByName(model.face) : null
            for (var m = 0; m < model.actionList.count; ++m) {
                var movement = model.actionList.get(m)
                if (movement.name !== "")
                    movements.append({ id: _newId(), typeBtn: false, title: movement.title, name: movement.name,
                                       desc: movement.desc })
            }
            if (!copyMode) {
                for (var c = 0; c < model.commandList.count; ++c)
                    commands.append({ id: _newId(), cmpType: "command", text: model.commandList.get(c).command })
            }
            for (var a = 0; a < model.ttsList.count; ++a)
                answers.append({ id: _newId(), cmpType: "tts", text: model.ttsList.get(a).tts })
            emotionModel = copyMode ? null : model
            if (downloadStatus !== "success")
                watchdog.restart()
        }
        if (copyMode)
            _row = -1
        if (commands.count === 0)
            commands.append({ id: _newId(), cmpType: "command", text: "" })
        if (answers.count === 0)
            answers.append({ id: _newId(), cmpType: "tts", text: "" })
    }

    // --- Worker round trips --------------------------------------------------

    function post(action, payload) {
        var message = { action: action }
        if (typeof payload === "string")
            message.id = payload
        else
            message.model = payload
        talkWorker.sendMessage(message)
    }

    function _removeById(model, id) {
        for (var i = 0; i < model.count; ++i) {
            if (model.get(i).id === id) {
                model.remove(i)
                return
            }
        }
    }

    function _onReply(message) {
        switch (message.reply) {
        case "ACTION_ADD_ACTION":
            if (movements.count >= TalkRules.maxRows) {
                mainWindow._showMessage(movraMsgBox, _tr(qsTr("Add Motion")), _tr(qsTr("No more than 10 motions!")))
                return
            }
            movements.append(message.model)
            return
        case "ACTION_REMOVE_ACTION":
            _removeById(movements, message.id)
            return
        case "ACTION_ADD_FACE":
            face = message.model
            return
        case "ACTION_ADD_COMMAND":
            if (commands.count >= TalkRules.maxRows) {
                mainWindow._showMessage(movraMsgBox, _tr(qsTr("Add command")), _tr(qsTr("No more than 10 commands!")))
                return
            }
            commands.append(message.model)
            return
        case "ACTION_REMOVE_COMMAND":
            _removeById(commands, message.id)
            return
        case "ACTION_ADD_TTS":
            if (answers.count >= TalkRules.maxRows) {
                mainWindow._showMessage(movraMsgBox, _tr(qsTr("Add tts")), _tr(qsTr("No more than 10 ttses!")))
                return
            }
            answers.append(message.model)
            return
        case "ACTION_REMOVE_TTS":
            _removeById(answers, message.id)
            return
        }
    }

    WorkerScript {
        id: talkWorker
        source: "TalkWorker.js"
        onMessage: root._onReply(messageObject)
    }

    function addRow(kind) {
        var model = kind === "command" ? commands : answers
        if (model.count >= TalkRules.maxRows)
            return
        post(kind === "command" ? "ACTION_ADD_COMMAND" : "ACTION_ADD_TTS", { id: _newId(), cmpType: kind, text: "" })
    }

    function removeRow(kind, id) {
        post(kind === "command" ? "ACTION_REMOVE_COMMAND" : "ACTION_REMOVE_TTS", id)
    }

    // --- Picture -------------------------------------------------------------------

    function choosePicture(url) {
        var path = movraApp.canonicalFilePath(url)
        var special = Movra.containsSpecialCharactor(movraApp.completeBaseFileName(path))
        var problem = TalkRules.pictureProblem(movraApp.fileSize(path), special)
        if (problem === "specialCharacter") {
            mainWindow._showMessage(movraMsgBox, _tr(qsTr("Choose Files")),
                                    qsTr("Special characters %1 is not allowed").arg(special) + movraTranslator.emptyString)
            return
        }
        if (problem === "tooLarge") {
            mainWindow._showMessage(movraMsgBox, _tr(qsTr("Choose Files")), _tr(qsTr("The picture size is over 1M")))
            return
        }
        picture = path
        downloadPercent = 100
        downloadStatus = "success"
    }

    function removePicture() {
        picture = ""
        downloadPercent = 100
        downloadStatus = ""
        watchdog.stop()
    }

    function reloadPicture() {
        if (!emotionModel || _row < 0 || pageTag !== "fromRobot")
            return
        if (talkFetch.reloadPicture(_row) === "")
            return
        downloadStatus = "downloading"
        downloadPercent = 0
        watchdog.restart()
    }

    Timer {
        id: watchdog
        interval: root.pictureTimeout
        onTriggered: {
            if (root.downloadStatus !== "success")
                root.downloadStatus = "failed"
        }
    }

    Connections {
        target: mainWindow
        function onDownloadImageProgress(id, percent) {
            if (!root.emotionModel || id !== root.emotionModel.downloadId)
                return
            root.downloadPercent = percent
            if (percent >= 100) {
                root.downloadStatus = "success"
                root.picture = root.emotionModel.face_image
                watchdog.stop()
            }
        }
    }

    // --- Saving ------------------------------------------------------------------------

    function _texts(model) {
        var values = []
        for (var i = 0; i < model.count; ++i)
            values.push(model.get(i).text)
        return values
    }

    function _problemText(problem) {
        switch (problem) {
        case "noName": return qsTr("Please enter the title")
        case "nameExists": return qsTr("The Q&A name already exists")
        case "noRows": return qsTr("Command/Tts cannot be empty")
        case "noCommand": return qsTr("Command cannot be empty")
        case "noAnswer": return qsTr("Tts cannot be empty")
        case "repeatCommand": return qsTr("Repeat command")
        case "shortCommand": return qsTr("The command length is at least 2")
        case "shortAnswer": return qsTr("The tts length is at least 2")
        case "pictureError": return qsTr("Picture error. Please replace it.")
        }
        return ""
    }

    function save() {
        var name = Movra.filterText(nameText)
        var existing = Movra.getTalkModelByName(name)
        var editedCustom = pageTag === "userDefined" && _row >= 0 && !copyMode
        var problem = TalkRules.saveProblem({
            name: TalkRules.validName(name, _language) ? name : "",
            nameTaken: existing !== null && !(editedCustom && name === _oldName),
            commands: _texts(commands), answers: _texts(answers),
            pictureFailed: picture !== "" && downloadStatus === "failed"
        })
        tip = _tr(_problemText(problem))
        if (problem !== "")
            return false
        // Entries of this name whose picture is gone keep no stale folder.
        for (var i = 0; i < _list.count; ++i) {
            var entry = _list.get(i)
            var folder = movraPathAdm.getDirTalkMedia(pageTag, entry.name)
            if (entry.name === name && entry.face_image !== ""
                    && !movraApp.fileExist(folder + "/" + movraApp.fileName(entry.face_image)))
                yoxEmotion.removeEmotion([folder + "/" + movraApp.fileName(entry.face_image)])
        }
        _storedName = name
        pictureCopy.start(picture, movraPathAdm.getDirTalkMedia(pageTag, name))
        return true
    }

    TalkPictureCopy {
        id: pictureCopy
        progressDelay: root.copyProgressDelay
        onCopied: root._store(root._storedName, target)
    }

    // The row is stored first: a store refused leaves the list, the stored
    // entry and its picture as they were, and the dialog open for a second
    // Save. Only then the copy takes the picture's place.
    function _store(name, target) {
        var values = {
            name: name, face: face ? face.name : "", face_image: target,
            actions: _names(movements),
            commands: _texts(commands).filter(function (text) { return text !== "" }),
            answers: _texts(answers).filter(function (text) { return text !== "" })
        }
        var table = "local_emotions_" + _language
        if (pageTag === "userDefined" && !LocalDatabase.tryStore(function () {
            TalkPage.addEmotionToDatabase(table, values, _row >= 0 ? _oldName : undefined)
        }, function () {
            pictureCopy.discard()
            tip = _tr(qsTr("Unable to save the data"))
        }))
            return
        pictureCopy.place()
        fileCopyId = pictureCopy.taskId
        downloadPercent = 100
        if (picture !== "")
            downloadStatus = "success"
        var entry = {
            name: values.name, face: values.face, face_image: values.face_image,
            actionList: _movementRows(), commandList: values.commands.map(function (text) { return { command: text } }),
            ttsList: values.answers.map(function (text) { return { tts: text } }),
            downloadPercent: downloadPercent, downloadStatus: downloadStatus === "" ? "success" : downloadStatus,
            downloadId: fileCopyId
        }
        if (_row >= 0) {
            _list.set(_row, entry)
        } else {
            entry.talkChecked = false
            entry.image_name = ""
            entry.image_url = ""
            _list.append(entry)
        }
        _close()
    }

    function _names(model) {
        var names = []
        for (var i = 0; i < model.count; ++i)
            names.push(model.get(i).name)
        return names
    }

    function _movementRows() {
        var rows = []
        for (var i = 0; i < movements.count; ++i) {
            var movement = movements.get(i)
            rows.push({ title: movement.title, name: movement.name, desc: movement.desc })
        }
        return rows.length > 0 ? rows : [{ title: "", name: "", desc: "" }]
    }

    ListModel { id: movements }
    ListModel { id: commands }
    ListModel { id: answers }

    WarnBox {
        id: askSaveBox
        objectName: "askSaveBox"
        visible: false
        warnTitle: qsTr("Notice") + movraTranslator.emptyString
        warnContent: qsTr("Do you want to save the edit?") + movraTranslator.emptyString
        onOk: root.save()
        onCancel: root._close()
    }

    FileDialog {
        id: pictureDialog
        title: qsTr("Select Picture") + movraTranslator.emptyString
        nameFilters: [qsTr("files(*.jpg *.png *.bmp *.jpeg)") + movraTranslator.emptyString]
        folder: shortcuts.desktop
        selectExisting: true
        onAccepted: root.choosePicture(fileUrl.toString())
    }

    ImagePreviewItem { id: preview; visible: false }

    bodyComponent: Component {
        Flickable {
            id: form
            clip: true
            contentHeight: content.height + 80
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: content
                x: 24
                width: form.width - 48
                spacing: 14

                // Name
                Row {
                    spacing: 10
                    Text {
                        width: 90
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        color: "#3b4a5c"
                        text: qsTr("Q&A Name") + movraTranslator.emptyString
                    }
                    TextField_14 {
                        objectName: "nameField"
                        width: content.width - 170
                        validator: languageRegExp
                        placeholderText: qsTr("Please Enter") + movraTranslator.emptyString
                        text: root.nameText
                        onTextEdited: root.setName(text)
                    }
                    Text {
                        objectName: "nameCounter"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        color: "#8492a6"
                        text: root.nameText.length + "/" + TalkRules.nameLimit(root._language)
                    }
                }

                // Movements
                Row {
                    spacing: 10
                    Text {
                        width: 90
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        color: "#3b4a5c"
                        text: qsTr("Motion") + movraTranslator.emptyString
                    }
                    Flow {
                        width: content.width - 170
                        spacing: 8
                        Repeater {
                            model: movements
                            delegate: Rectangle {
                                objectName: "movementChip_" + model.name
                                width: chipText.implicitWidth + 36
                                height: 28
                                radius: 14
                                color: "#eef4fd"
                                Text {
                                    id: chipText
                                    x: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    textFormat: Text.PlainText
                                    font.pixelSize: 13
                                    color: "#2f80ed"
                                    text: model.title
                                }
                                IconButton {
                                    anchors.right: parent.right
                                    anchors.rightMargin: 6
                                    anchors.verticalCenter: parent.verticalCenter
                                    iconSize: 12
                                    source: "../images/icon_close.png"
                                    onClicked: root.post("ACTION_REMOVE_ACTION", model.id)
                                }
                            }
                        }
                        BoxButton {
                            objectName: "addMovementButton"
                            visible: movements.count < TalkRules.maxRows
                            width: 60
                            height: 28
                            primary: false
                            text: "+"
                            onClicked: actionPopup.opened ? actionPopup.close() : actionPopup.open()
                            TipPopup {
                                id: actionPopup
                                y: parent.height
                                closePolicy: QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnPressOutsideParent
                                contentItem: ActionBox {
                                    objectName: "talkActionBox"
                                    worker: talkWorker
                                    enable: movements.count < TalkRules.maxRows
                                }
                            }
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        color: "#8492a6"
                        text: movements.count + "/" + TalkRules.maxRows
                    }
                }

                // Display
                Row {
                    spacing: 10
                    Text {
                        width: 90
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        color: "#3b4a5c"
                        text: qsTr("Display") + movraTranslator.emptyString
                    }
                    Row {
                        visible: root.face === null && root.picture === ""
                        spacing: 10
                        BoxButton {
                            objectName: "faceButton"
                            width: 110
                            primary: false
                            text: qsTr("Face") + movraTranslator.emptyString
                            onClicked: facePopup.opened ? facePopup.close() : facePopup.open()
                            TipPopup {
                                id: facePopup
                                y: parent.height
                                closePolicy: QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnPressOutsideParent
                                contentItem: FaceBox {
                                    objectName: "talkFaceBox"
                                    worker: talkWorker
                                }
                            }
                            // A chosen face replaces the buttons.
                            Connections {
                                target: root
                                function onFaceChanged() { facePopup.close() }
                            }
                        }
                        BoxButton {
                            objectName: "pictureButton"
                            width: 110
                            primary: false
                            text: qsTr("Picture") + movraTranslator.emptyString
                            onClicked: pictureDialog.open()
                        }
                    }
                    Row {
                        visible: root.face !== null
                        spacing: 8
                        Image {
                            width: 28
                            height: 28
                            source: root.face && root.face.icon ? "../images/" + root.face.icon : ""
                        }
                        Text {
                            objectName: "faceText"
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            color: "#3b4a5c"
                            text: qsTr("face:") + movraTranslator.emptyString + (root.face ? root.face.title : "")
                        }
                        IconButton {
                            anchors.verticalCenter: parent.verticalCenter
                            source: "../images/icon_close.png"
                            onClicked: root.face = null
                        }
                    }
                    Row {
                        visible: root.picture !== ""
                        spacing: 8
                        Rectangle {
                            width: 80
                            height: 60
                            color: "#f5f6fa"
                            Image {
                                id: thumbnail
                                anchors.fill: parent
                                fillMode: Image.PreserveAspectFit
                                // A robot's picture, or one picked here.
                                asynchronous: true
                                sourceSize: Qt.size(width, height)
                                source: root.downloadStatus === "success" && movraApp.fileExist(root.picture)
                                        ? Widgets.outsidePicture(root.picture) : ""
                            }
                            Text {
                                anchors.centerIn: parent
                                visible: thumbnail.status !== Image.Ready
                                textFormat: Text.PlainText
                                font.pixelSize: 12
                                color: root.downloadStatus === "failed" ? "#eb5757" : "#8492a6"
                                text: (root.downloadStatus === "downloading" ? qsTr("loading...")
                                                                            : qsTr("Load failed")) + movraTranslator.emptyString
                            }
                        }
                        Column {
                            spacing: 6
                            IconButton {
                                visible: thumbnail.status === Image.Ready
                                source: "../images/icon_max.png"
                                onClicked: {
                                    preview.init(root.picture)
                                    preview.visible = true
                                }
                            }
                            IconButton {
                                objectName: "reloadPictureButton"
                                visible: root.downloadStatus === "failed"
                                source: "../images/icon_restore.png"
                                onClicked: root.reloadPicture()
                            }
                            IconButton {
                                objectName: "removePictureButton"
                                source: "../images/icon_close.png"
                                onClicked: root.removePicture()
                            }
                        }
                    }
                }

                // Commands and answers
                Repeater {
                    model: [
                        { kind: "command", rows: commands, label: QT_TR_NOOP("Command"),
                          placeholder: root._english ? QT_TR_NOOP("2-100 characters") : QT_TR_NOOP("2-30 characters"),
                          limit: TalkRules.commandLimit(root._language),
                          validator: root._english ? talkRegExpEnCmd : talkRegExpZhCmd },
                        { kind: "tts", rows: answers, label: QT_TR_NOOP("Tts"),
                          placeholder: root._english ? QT_TR_NOOP("2-600 characters") : QT_TR_NOOP("2-300 characters"),
                          limit: TalkRules.answerLimit(root._language),
                          validator: root._english ? talkRegExpEnTts : talkRegExpZhTts }
                    ]
                    delegate: Row {
                        id: section
                        property var spec: modelData
                        spacing: 10
                        Text {
                            width: 90
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            color: "#3b4a5c"
                            text: qsTr(section.spec.label) + movraTranslator.emptyString
                        }
                        Column {
                            spacing: 8
                            Repeater {
                                model: section.spec.rows
                                delegate: Row {
                                    spacing: 8
                                    TextField_14 {
                                        objectName: section.spec.kind + "Field" + index
                                        width: content.width - 200
                                        maximumLength: section.spec.limit
                                        validator: section.spec.validator
                                        placeholderText: qsTr(section.spec.placeholder) + movraTranslator.emptyString
                                        text: model.text
                                        onTextEdited: section.spec.rows.setProperty(index, "text", text)
                                    }
                                    IconButton {
                                        objectName: section.spec.kind + "Remove" + index
                                        anchors.verticalCenter: parent.verticalCenter
                                        visible: section.spec.rows.count >= 2
                                        source: "../images/icon_close.png"
                                        onClicked: root.removeRow(section.spec.kind, model.id)
                                    }
                                    BoxButton {
                                        objectName: section.spec.kind + "Add"
                                        anchors.verticalCenter: parent.verticalCenter
                                        visible: index === section.spec.rows.count - 1
                                        enabled: section.spec.rows.count < TalkRules.maxRows
                                        width: 34
                                        primary: false
                                        text: "+"
                                        onClicked: root.addRow(section.spec.kind)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Text {
        objectName: "editTip"
        parent: root.container
        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 26
        width: parent.width - 280
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: "#eb5757"
        text: root.tip
    }

    Row {
        parent: root.container
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        spacing: 12
        BoxButton {
            objectName: "cancelButton"
            primary: false
            text: qsTr("Cancel") + movraTranslator.emptyString
            onClicked: root._close()
        }
        BoxButton {
            objectName: "saveButton"
            text: qsTr("Save") + movraTranslator.emptyString
            onClicked: root.save()
        }
    }
}
