import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import "../common"
import "../common/movra.js" as Movra
import "../common/LocalDatabase.js" as LocalDatabase
import "TalkPage.js" as TalkPage
import "TalkRules.js" as TalkRules

// The local questions and answers: the custom tab, the robot tab, and what
// both share: the import chain on the content task thread, the replace
// questions, copying, deleting, the edit dialog and the sync.
Item {
    id: talkMainPage

    property string pageTag: "userDefined"
    property string fileCopyId
    property var emotionDuplicateList: []
    property var emotionDuplicateSelection: []
    property var currentCopyModel: null
    // What the copy stores, taken from the robot's entry.
    property var _copyValues: null
    // The typical-settings page's popup loader holds the edit dialog.
    property var editLoader: typeof typicalSetting !== "undefined" ? typicalSetting.popupPageLoader : null
    property int copyProgressDelay: 1500
    // What the import left out: rows and cells, counted by the jobs.
    property var _leftOut: ({ skippedRows: 0, emptiedCells: 0 })

    readonly property alias customPage: customLoader.item
    readonly property alias robotPage: robotLoader.item
    readonly property alias robotBoxLoader: robotBoxLoader
    readonly property alias replaceBox: replaceBox
    readonly property alias warnBox: warnBox

    objectName: "talkMainPage"

    function _tr(text) {
        return text + movraTranslator.emptyString
    }

    function _message(title, text) {
        mainWindow._showMessage(movraMsgBox, title, text)
    }

    function _table() {
        return "local_emotions_" + movraTranslator.language
    }

    function _checked(model) {
        var rows = []
        for (var i = 0; i < model.count; ++i) {
            if (model.get(i).talkChecked)
                rows.push(model.get(i))
        }
        return rows
    }

    function _uncheckAll() {
        [localTalkListModel, robotTalkListModel].forEach(function (model) {
            for (var i = 0; i < model.count; ++i)
                model.setProperty(i, "talkChecked", false)
        })
    }

    function chooseTab(tag) {
        pageTag = tag
        if (tag === "fromRobot")
            robotLoader.active = true
    }

    // --- Edit dialog and robot chooser ------------------------------------------

    function openEditor(entry, copyMode) {
        if (!editLoader)
            return
        editLoader.setSource(Qt.resolvedUrl("TalkEditPage.qml"), { pageTag: pageTag, copyMode: copyMode })
        editLoader.item.init(entry)
    }

    function openRobotChooser(confirmed, cancelled) {
        robotBoxLoader.sourceComponent = robotChooser
        var box = robotBoxLoader.item
        box.confirm.connect(function (sn) {
            robotBoxLoader.sourceComponent = null
            confirmed(sn)
        })
        box.cancel.connect(cancelled)
    }

    Component {
        id: robotChooser
        SingleRobotBox {
            parentLoader: robotBoxLoader
            tipText: qsTr("Getting data again") + movraTranslator.emptyString
        }
    }

    // --- Context menu --------------------------------------------------------

    function openContextMenu(model, row) {
        contextMenu.model = model
        contextMenu.row = row
        contextMenu.popup()
    }

    function askDelete(model, row) {
        warnBox.userData = { action: "delete", model: model, names: [model.get(row).name] }
        warnBox.warnTitle = _tr(qsTr("Delete local q&a"))
        warnBox.warnContent = _tr(qsTr("Are you sure you want to delete this q&a?"))
        warnBox.visible = true
    }

    function askDeleteSelected(model) {
        var custom = model === localTalkListModel
        var names = _checked(model).map(function (entry) { return entry.name })
        if (names.length === 0) {
            _message(custom ? _tr(qsTr("Delete local Q&A")) : _tr(qsTr("Delete local q&a")),
                     custom ? _tr(qsTr("Please select the local Q&A  to delete"))
                            : _tr(qsTr("Please select the local q&a to delete")))
            return
        }
        warnBox.userData = { action: "delete", model: model, names: names }
        warnBox.warnTitle = custom ? _tr(qsTr("Delete local Q&A")) : _tr(qsTr("Delete local q&a"))
        warnBox.warnContent = (custom ? qsTr("Are you sure to delete this %1 local Q&A?")
                                      : qsTr("Are you sure you want to delete this %1 local q&a?"))
                .arg(names.length) + movraTranslator.emptyString
        warnBox.visible = true
    }

    // Removes entries by name, with their media folders; custom ones first
    // from the table, and nothing else changes when the store refuses that.
    function deleteEntries(model, names) {
        var custom = model === localTalkListModel
        var type = custom ? "userDefined" : "fromRobot"
        if (custom && !LocalDatabase.tryStore(function () { TalkPage.deleteEmotionFromDatabase(_table(), names) },
                                              function () {
            _message(_tr(qsTr("Notice")), _tr(qsTr("Operation failed")))
        }))
            return
        for (var i = model.count - 1; i >= 0; --i) {
            var entry = model.get(i)
            if (names.indexOf(entry.name) < 0)
                continue
            var folder = movraPathAdm.getDirTalkMedia(type, entry.name)
            if (folder !== "")
                yoxEmotion.removeEmotion([folder + "/" + movraApp.fileName(entry.face_image)])
            model.remove(i)
        }
    }

    QQC2.Menu {
        id: contextMenu
        objectName: "talkContextMenu"

        property var model: null
        property int row: -1
        readonly property bool custom: model === localTalkListModel

        QQC2.MenuItem {
            objectName: "editItem"
            text: qsTr("Edit") + movraTranslator.emptyString
            onTriggered: talkMainPage.openEditor(contextMenu.model.get(contextMenu.row), false)
        }
        QQC2.MenuItem {
            objectName: "deleteItem"
            text: qsTr("Delete") + movraTranslator.emptyString
            onTriggered: talkMainPage.askDelete(contextMenu.model, contextMenu.row)
        }
        QQC2.MenuItem {
            objectName: "createCopyItem"
            visible: contextMenu.custom
            height: visible ? implicitHeight : 0
            text: qsTr("Create copy") + movraTranslator.emptyString
            onTriggered: talkMainPage.openEditor(contextMenu.model.get(contextMenu.row), true)
        }
        QQC2.MenuItem {
            objectName: "copyToCustomItem"
            visible: !contextMenu.custom
            height: visible ? implicitHeight : 0
            text: qsTr("Copy to custom area") + movraTranslator.emptyString
            onTriggered: talkMainPage.copyOne(contextMenu.row)
        }
    }

    // --- Copying fetched entries into the custom list --------------------------

    function copyOne(row) {
        var entry = robotTalkListModel.get(row)
        if (Movra.getTalkModelByName(entry.name)) {
            warnBox.userData = { action: "replaceCopy", entry: entry }
            warnBox.warnTitle = _tr(qsTr("Notice"))
            warnBox.warnContent = _tr(qsTr("Q&A name <")) + entry.name + _tr(qsTr("> has existed, replace it or not?"))
            warnBox.visible = true
            return
        }
        busyShow.show(_tr(qsTr("Copying")))
        _copy(entry)
    }

    // Copies first: a custom entry of the same name is replaced only once the
    // copy is there, so a failed copy leaves the custom list as it was.
    function _copy(entry) {
        currentCopyModel = TalkPage.plainEntry(entry)
        _copyValues = TalkPage.entryValues(entry)
        pictureCopy.start(entry.face_image, movraPathAdm.getDirTalkMedia("userDefined", entry.name))
        fileCopyId = pictureCopy.taskId
    }

    // The custom entry the copy replaced leaves the list, with its picture
    // unless the copy took that very file; the folder stays, it holds the copy.
    function _removeReplaced(name, target) {
        for (var i = localTalkListModel.count - 1; i >= 0; --i) {
            var old = localTalkListModel.get(i)
            if (old.name !== name)
                continue
            if (old.face_image !== "" && old.face_image !== target)
                movraApp.removeFile(old.face_image)
            localTalkListModel.remove(i)
        }
    }

    // The row replaces the kept entry's first; a store refused leaves the
    // kept entry, its picture and the list as they were. Only then the copy
    // takes the picture's place and the list changes.
    function _copied(target) {
        var entry = currentCopyModel
        var values = _copyValues
        values.face_image = target
        if (!LocalDatabase.tryStore(function () { TalkPage.addEmotionToDatabase(_table(), values, entry.name) },
                                    function () {
            pictureCopy.discard()
            _copyFailed()
        }, busyShow.hide))
            return
        var placed = pictureCopy.place()
        _removeReplaced(entry.name, target)
        entry.face_image = target
        entry.talkChecked = false
        entry.downloadPercent = 100
        entry.downloadStatus = "success"
        entry.downloadId = ""
        localTalkListModel.append(entry)
        if (!placed)
            _copyFailed()
    }

    function _copyFailed() {
        _message(_tr(qsTr("Copy to custom area")), _tr(qsTr("Copy failed")))
    }

    function copySelected() {
        busyShow.show(_tr(qsTr("Copying")))
        var entries = _checked(robotTalkListModel)
        if (entries.length === 0) {
            busyShow.hide()
            _message(_tr(qsTr("Copy to custom area")), _tr(qsTr("Please select the robot Q&A you want to copy")))
            return
        }
        yoxEmotion.clearSourceData()
        entries.forEach(function (entry) {
            yoxEmotion.addSourceData(entry.name, TalkRules.sourceRow(TalkPage.entryValues(entry)))
        })
        _leftOut = { skippedRows: 0, emptiedCells: 0 }
        movraTaskMg.startCheckNameProcess()
    }

    TalkPictureCopy {
        id: pictureCopy
        progressDelay: talkMainPage.copyProgressDelay
        onCopied: talkMainPage._copied(target)
        onFailed: {
            busyShow.hide()
            talkMainPage._copyFailed()
        }
    }

    // --- Import and template -----------------------------------------------------

    function importWorkbook(url) {
        busyShow.show(_tr(qsTr("Importing")))
        // Every import asks its own replace questions.
        yoxEmotion.clearCoverSelection()
        yoxEmotion.setExcelFilePath(movraApp.canonicalFilePath(url))
        movraTaskMg.startParseExcelProcess()
    }

    // The folder is asked for, and written, by the native side only.
    function chooseTemplateFolder(title) {
        var folder = yoxEmotion.chooseTemplateFolder(title)
        if (folder !== "")
            exportTemplate(folder, false)
    }

    function exportTemplate(folder, replace) {
        var result = yoxEmotion.exportTemplate(folder, replace)
        if (result[0] === "success") {
            toastBox.show(movraConstant.type_info, _tr(qsTr("Template saved: %1")).arg(result[1]))
        } else if (result[0] === "fail_exists") {
            warnBox.userData = { action: "replaceTemplate", folder: folder }
            warnBox.warnTitle = _tr(qsTr("Notice"))
            warnBox.warnContent = _tr(qsTr("%1 already exists, replace it or not?")).arg(result[1])
            warnBox.visible = true
        } else {
            _message(_tr(qsTr("Template")), _tr(qsTr("Failed to save the template")))
        }
    }

    function _askReplace(index) {
        var names = emotionDuplicateList
        replaceBox.selTitle = _tr(qsTr("Notice"))
        replaceBox.selContent = _tr(qsTr("The Q&A name \"")) + names[index] + _tr(qsTr("\" exists,replace it or not?"))
        replaceBox.showForAll = index < names.length - 1
        replaceBox.userData = index
        replaceBox.visible = true
    }

    function _answered(yes, forAll) {
        emotionDuplicateSelection = TalkRules.withAnswer(emotionDuplicateSelection, emotionDuplicateList.length,
                                                         yes, forAll)
        if (emotionDuplicateSelection.length < emotionDuplicateList.length) {
            _askReplace(emotionDuplicateSelection.length)
            return
        }
        busyShow.show(_tr(qsTr("Copying")))
        yoxEmotion.setCoverSelection(emotionDuplicateList, emotionDuplicateSelection)
        movraTaskMg.startSaveDataProcess()
    }

    SelectionBox {
        id: replaceBox
        objectName: "replaceBox"
        visible: false
        onOk: talkMainPage._answered(true, forAll)
        onCancel: talkMainPage._answered(false, forAll)
    }

    function _succeeded() {
        var report = yoxEmotion.lastImportReport()
        var skipped = _leftOut.skippedRows + report.skippedRows
        var emptied = _leftOut.emptiedCells + report.emptiedCells
        if (skipped > 0 || emptied > 0)
            toastBox.show(movraConstant.type_warn,
                          qsTr("Successfully import/copy Q&A") + " "
                          + qsTr("(%1 rows skipped, %2 cells left empty)").arg(skipped).arg(emptied)
                          + movraTranslator.emptyString)
        else
            toastBox.show(movraConstant.type_info, _tr(qsTr("Successfully import/copy Q&A")))
    }

    function onStatus(type, status, msg) {
        var first = msg.length > 0 ? msg[0] : ""
        console.log("type = " + type + "  status = " + status + " msg = " + first)
        if (status !== 0)
            movraTaskMg.stopTask()
        if (status === 0) {
            switch (type) {
            case 1:
                _leftOut = yoxEmotion.lastImportReport()
                movraTaskMg.startCheckNameProcess()
                return
            case 2:
                if (msg.length === 0) {
                    yoxEmotion.clearCoverSelection()
                    movraTaskMg.startSaveDataProcess()
                    return
                }
                busyShow.hide()
                emotionDuplicateList = msg
                emotionDuplicateSelection = []
                _askReplace(0)
                return
            case 3:
                busyShow.hide()
                rbtsBox.syncType = movraConstant.sync_type_talk
                rbtsBox.visible = true
                movraTaskMg.stopTask()
                return
            case 4:
                busyShow.hide()
                _succeeded()
                movraTaskMg.stopTask()
                TalkPage.loadLocalEmotions(localTalkListModel)
                return
            }
            return
        }
        busyShow.hide()
        switch (status) {
        case 1:
            toastBox.show(movraConstant.type_error, _tr(qsTr("Failed to resolve Excel file:")) + first)
            break
        case 2:
            toastBox.show(movraConstant.type_error, _tr(qsTr("Failed to check Q&A name:")) + first)
            break
        case 3:
            _showConflicts()
            break
        case 4:
            toastBox.show(movraConstant.type_error, _tr(qsTr("Failed to save Q&A data")) + first)
            break
        }
    }

    // --- Sync ------------------------------------------------------------------

    function _syncEntries(model) {
        var entries = []
        for (var i = 0; i < model.count; ++i)
            entries.push(model.get(i))
        return entries
    }

    function sync() {
        robotBoxLoader.sourceComponent = null
        yoxEmotion.clearEmotionContent()
        mainWindow.emotionUploadItems = []
        mainWindow.emotionUploadFiles = []
        var choice = TalkRules.syncChoice(_syncEntries(localTalkListModel), _syncEntries(robotTalkListModel),
                                          function (entry) {
                                              return yoxEmotion.addEmotionContent(
                                                          [entry.name].concat(TalkPage.entryValues(entry).commands))
                                          })
        if (choice.count === 0) {
            _message(_tr(qsTr("Sync local q&a")), _tr(qsTr("Please select a local q&a before sync")))
            return
        }
        if (choice.count >= 1000) {
            _message(_tr(qsTr("Sync local q&a")), _tr(qsTr("exceed the max limit, unable to synchronize")))
            return
        }
        mainWindow.emotionUploadItems = choice.items
        movraTaskMg.startCheckContentProcess()
    }

    function _showConflicts() {
        var commands = yoxEmotion.getConflictCmds()
        var box = conflictMsgBox
        box.msgTitle = _tr(qsTr("Notice"))
        box.msgContent = ""
        box.summaryText = _tr(qsTr("Command conflict, sync failed"))
        box.summaryNumText = _tr(qsTr("Number of conflicts:")) + commands.length
        box.detailText = TalkRules.conflictDetail(_tr(qsTr("conflict details <p>")), commands.map(function (command) {
            return { command: command, names: yoxEmotion.getConflictEmotionsByCmd(command) }
        }))
        box.container.width = 430
        box.container.height = 394
        box.visible = true
    }

    // --- The one confirm box of the page -----------------------------------------

    WarnBox {
        id: warnBox
        objectName: "talkWarnBox"
        visible: false
        onOk: {
            if (userData.action === "delete") {
                talkMainPage.deleteEntries(userData.model, userData.names)
            } else if (userData.action === "replaceTemplate") {
                talkMainPage.exportTemplate(userData.folder, true)
            } else if (userData.action === "replaceCopy") {
                busyShow.show(talkMainPage._tr(qsTr("Copying")))
                talkMainPage._copy(userData.entry)
            }
        }
    }

    Connections {
        target: yoxEmotion
        function onOnEmotionOperationStatus(type, status, msg) { talkMainPage.onStatus(type, status, msg) }
    }

    Component.onCompleted: _uncheckAll()

    // --- Layout -----------------------------------------------------------------------

    Rectangle {
        anchors.fill: parent
        color: "#f5f6fa"
    }

    Rectangle {
        id: topBar
        width: parent.width
        height: 56
        color: "#ffffff"

        Row {
            anchors.left: parent.left
            anchors.leftMargin: 24
            height: parent.height
            spacing: 28
            Repeater {
                model: [
                    { tag: "userDefined", text: QT_TR_NOOP("Custom") },
                    { tag: "fromRobot", text: QT_TR_NOOP("robot side") }
                ]
                delegate: Item {
                    objectName: "tab_" + modelData.tag
                    width: tabText.implicitWidth
                    height: parent.height
                    Text {
                        id: tabText
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        font.pixelSize: 16
                        font.bold: talkMainPage.pageTag === modelData.tag
                        color: talkMainPage.pageTag === modelData.tag ? "#2f80ed" : "#3b4a5c"
                        text: qsTr(modelData.text) + movraTranslator.emptyString
                    }
                    Rectangle {
                        visible: talkMainPage.pageTag === modelData.tag
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 3
                        color: "#2f80ed"
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: talkMainPage.chooseTab(modelData.tag)
                    }
                }
            }
        }

        Text {
            anchors.right: syncButton.left
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - 420)
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: "#eb5757"
            text: qsTr("Hint: All Q&A data on the robot will be synced as default") + movraTranslator.emptyString
        }

        BoxButton {
            id: syncButton
            objectName: "syncButton"
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Sync") + movraTranslator.emptyString
            onClicked: talkMainPage.sync()
        }
    }

    Item {
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Loader {
            id: customLoader
            anchors.fill: parent
            visible: talkMainPage.pageTag === "userDefined"
            source: "LocalTalkPage.qml"
        }
        Loader {
            id: robotLoader
            anchors.fill: parent
            visible: talkMainPage.pageTag === "fromRobot"
            active: false
            source: "RobotTalkPage.qml"
        }
    }

    // Spans the window, as dialogs do.
    Loader {
        id: robotBoxLoader
        objectName: "talkRobotBoxLoader"
    }
}
