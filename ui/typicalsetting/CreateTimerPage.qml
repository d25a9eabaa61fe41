import QtQuick 2.12
import QtQuick.Dialogs 1.3
import "../common"
import "../common/movra.js" as Movra
import "TypicalSettingFunc.js" as Func
import "TimerRules.js" as TimerRules

// The timer editor. It works on its own play list until the timer is stored;
// music and video are copied into the timer's media folder first.
Item {
    id: root
    objectName: "createTimerPage"

    property string timerId: ""
    property int timerType: movraConstant.timer_null
    property int startTime: -1
    property int endTime: -1
    property int playMode: movraConstant.play_mode_loop
    property string danceName: ""
    property alias playList: playList
    property alias progressDelay: mediaCopy.progressDelay

    readonly property bool _editing: timerId !== ""
    readonly property bool _files: timerType === movraConstant.timer_music || timerType === movraConstant.timer_video
    readonly property bool _playsList: _files || timerType === movraConstant.timer_ad
    readonly property bool _fixed: TimerRules.fixedLength(movraConstant, timerType) > 0
    readonly property bool canSave: timerType !== movraConstant.timer_null && startTime >= 0 && endTime >= 0
                                    && (!_playsList || playList.count > 0)
                                    && (timerType !== movraConstant.timer_dance || danceName !== "")
    property var _afterSave: null
    // The id the timer is stored under: its own, or a new one for a new timer.
    property string _saveId: ""

    function init(model) {
        if (!model)
            return
        timerId = model.id
        timerType = model.type
        startTime = model.startTime
        endTime = model.endTime
        playMode = model.playMode
        for (var i = 0; i < model.playList.count; ++i)
            playList.append({ name: model.playList.get(i).name })
        if (timerType === movraConstant.timer_dance && playList.count > 0) {
            danceName = playList.get(0).name
            playList.clear()
        }
    }

    // A type change empties the play list and the dance; a second start-up timer is refused.
    function chooseType(type) {
        if (type === movraConstant.timer_power_on && Func.checkPowerOffTimer()) {
            mainWindow.toastBox.show(movraConstant.type_timer_warn,
                                     qsTr("There already has a start up  timer in the list <br> only one start up timer is allowed.")
                                     + movraTranslator.emptyString)
            return false
        }
        timerType = type
        playList.clear()
        danceName = ""
        return true
    }

    function _others() {
        return Func.otherTimers(timerId)
    }

    // Whether a time may be chosen for the start ("start") or the end ("end").
    function timeAllowed(which, secs) {
        if (which === "start")
            return !TimerRules.startIllegal(movraConstant, timerType, secs, _fixed ? -1 : endTime, _others())
        return !TimerRules.endIllegal(secs, startTime, _others())
    }

    function setTime(which, secs) {
        if (which === "start") {
            startTime = secs
            if (_fixed)
                endTime = TimerRules.fixedEnd(movraConstant, timerType, secs)
        } else {
            endTime = secs
        }
    }

    // Files whose base name holds a refused character stop the choice there.
    function addFiles(urls) {
        for (var i = 0; i < urls.length; ++i) {
            var path = String(urls[i])
            if (Func.fileNameRefused(path, qsTr("Choose Files") + movraTranslator.emptyString,
                                     qsTr("Character %1 is not allowed.") + movraTranslator.emptyString))
                return
            playList.append({ name: path })
        }
    }

    function _names() {
        if (timerType === movraConstant.timer_dance)
            return [danceName]
        var names = []
        for (var i = 0; i < playList.count; ++i)
            names.push(playList.get(i).name)
        return names
    }

    // Stores the timer (after copying its files) and then calls after().
    function save(after) {
        if (!canSave)
            return
        _afterSave = after || null
        if (_saveId === "")
            _saveId = _editing ? timerId : movraApp.createUuid()
        var dir = _files ? movraPathAdm.getDirTimerMedia(_saveId) : ""
        mediaCopy.start(_files ? Func.filesToCopy(_names(), dir) : [], dir, _store, _copyFailed)
    }

    function _copyFailed() {
        _afterSave = null
        mainWindow._showMessage(mainWindow.movraMsgBox, qsTr("Saving...") + movraTranslator.emptyString,
                                qsTr("The files could not be copied. Please try again.") + movraTranslator.emptyString)
    }

    function _store() {
        var index = Func.saveTimer(_saveId, timerType, startTime, endTime, playMode, _names())
        var after = _afterSave
        _afterSave = null
        if (index < 0)
            return
        timerSetting.setCurrentTimer(index)
        if (after)
            after()
    }

    function cancel() {
        if (mainWindow.listModelTimer.count === 0) {
            mainWindow.timerPageTag = movraConstant.pageNoTimerSettings
            typicalSetting.switchToPage(movraConstant.pageNoTimerSettings, null)
            return
        }
        mainWindow.timerPageTag = movraConstant.pageTimerSettings
        var index = 0
        for (var i = 0; i < mainWindow.listModelTimer.count; ++i) {
            if (mainWindow.listModelTimer.get(i).selected)
                index = i
        }
        timerSetting.setCurrentTimer(index)
    }

    ListModel { id: playList }
    ListModel { id: typeChoices }
    ListModel { id: danceChoices }

    MediaCopy { id: mediaCopy }

    Text {
        x: 28
        y: 22
        font.pixelSize: 18
        color: "#3b4a5c"
        text: (root._editing ? qsTr("Edit") : qsTr("New")) + movraTranslator.emptyString
    }

    Flickable {
        id: form
        x: 28
        y: 64
        width: parent.width - 56
        height: parent.height - y - 70
        contentHeight: fields.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: fields
            width: form.width
            spacing: 18

            // Event
            Row {
                spacing: 16
                Text {
                    width: 110
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 14
                    color: "#8a97a8"
                    text: qsTr("Event") + movraTranslator.emptyString
                }
                MovraComboBox {
                    id: typeBox
                    objectName: "timerTypeBox"
                    width: 200
                    visible: !root._editing
                    selectedValue: root.timerType >= 0 ? timerSetting.getStringTimerType(root.timerType) : ""
                    onComboBoxClicked: {
                        typeChoices.clear()
                        var k = movraConstant
                        var types = [k.timer_music, k.timer_video, k.timer_ad, k.timer_dance, k.timer_charge, k.timer_power_on]
                        types.forEach(function (type, i) {
                            typeChoices.append({ id: type, name: timerSetting.getStringTimerType(type),
                                                 checked: type === root.timerType ? 1 : 0 })
                        })
                        typePopup.open()
                    }
                    PopupList {
                        id: typePopup
                        objectName: "timerTypePopup"
                        y: typeBox.height + 4
                        width: typeBox.width
                        listModel: typeChoices
                        onItemClicked: {
                            root.chooseType(model.id)
                            close()
                        }
                        onClosed: typeBox.dropDown = false
                    }
                }
                Text {
                    visible: root._editing
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 14
                    color: "#3b4a5c"
                    text: timerSetting.getStringTimerType(root.timerType)
                }
            }

            // Start and end
            Repeater {
                model: ["start", "end"]
                delegate: Row {
                    readonly property string which: modelData
                    readonly property int value: which === "start" ? root.startTime : root.endTime
                    // An open picker lies over the rows below.
                    z: picker.visible ? 10 : 0
                    spacing: 16
                    Text {
                        width: 110
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 14
                        color: "#8a97a8"
                        text: (which === "start" ? qsTr("Start Time") : qsTr("End Time")) + movraTranslator.emptyString
                    }
                    Rectangle {
                        id: timeButton
                        objectName: which + "TimeButton"
                        visible: which === "start" || !root._fixed
                        width: 200
                        height: 34
                        radius: 4
                        border.color: picker.visible && picker.illegal ? "#eb5757" : "#c8d0da"
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            x: 10
                            font.pixelSize: 14
                            color: parent.parent.value >= 0 ? "#3b4a5c" : "#aab4c0"
                            text: parent.parent.value >= 0 ? movraApp.timing(parent.parent.value % 86400)
                                                           : qsTr("Choose") + movraTranslator.emptyString
                        }
                        IconButton {
                            visible: parent.parent.value >= 0
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            source: "../images/icon_clear.png"
                            onClicked: {
                                root.setTime(which, -1)
                                if (which === "start" && root._fixed)
                                    root.endTime = -1
                                picker.openAt(-1)
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            anchors.rightMargin: 28
                            cursorShape: Qt.PointingHandCursor
                            onClicked: picker.openAt(parent.parent.value)
                        }
                        TimerPicker {
                            id: picker
                            objectName: which + "Picker"
                            // A chosen time that breaks the overlap rules.
                            property bool illegal: false
                            function openAt(secs) {
                                init()
                                setTime(secs)
                                canSave = secs >= 0 && root.timeAllowed(which, secs)
                                illegal = secs >= 0 && !canSave
                                visible = true
                            }
                            y: timeButton.height + 4
                            z: 10
                            visible: false
                            onSelectedChanged: {
                                canSave = root.timeAllowed(which, secs)
                                illegal = !canSave
                            }
                            onOkClicked: {
                                root.setTime(which, secs)
                                visible = false
                            }
                            onCancelClicked: visible = false
                        }
                    }
                    Text {
                        visible: which === "end" && root._fixed
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 14
                        color: "#8a97a8"
                        text: (root.timerType === movraConstant.timer_charge ? qsTr("System default 20 minutes")
                                                                            : qsTr("System default 5 minutes"))
                              + movraTranslator.emptyString
                    }
                }
            }

            // Dance
            Row {
                visible: root.timerType === movraConstant.timer_dance
                spacing: 16
                Text {
                    width: 110
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 14
                    color: "#8a97a8"
                    text: qsTr("Dance") + movraTranslator.emptyString
                }
                MovraComboBox {
                    id: danceBox
                    objectName: "timerDanceBox"
                    width: 200
                    selectedValue: {
                        var dance = root.danceName !== "" ? Movra.findDanceByName(root.danceName) : null
                        return dance ? dance.title : ""
                    }
                    onComboBoxClicked: {
                        danceChoices.clear()
                        for (var i = 0; i < mainWindow.danceList.count; ++i) {
                            var dance = mainWindow.danceList.get(i)
                            danceChoices.append({ id: dance.name, name: dance.title,
                                                  checked: dance.name === root.danceName ? 1 : 0 })
                        }
                        dancePopup.open()
                    }
                    PopupList {
                        id: dancePopup
                        y: danceBox.height + 4
                        width: danceBox.width
                        listModel: danceChoices
                        onItemClicked: {
                            root.danceName = model.id
                            close()
                        }
                        onClosed: danceBox.dropDown = false
                    }
                }
            }

            // Play list
            Row {
                visible: root._playsList
                spacing: 16
                BoxButton {
                    objectName: "timerAddButton"
                    width: 80
                    primary: false
                    text: qsTr("Add") + movraTranslator.emptyString
                    onClicked: {
                        if (root.timerType === movraConstant.timer_ad)
                            adChooser.visible = true
                        else
                            fileDialog.open()
                    }
                }
                BoxButton {
                    objectName: "playModeButton"
                    width: 110
                    primary: false
                    text: (root.playMode === movraConstant.play_mode_random ? qsTr("Shuffle") : qsTr("List cycle"))
                          + movraTranslator.emptyString
                    onClicked: root.playMode = root.playMode === movraConstant.play_mode_random
                               ? movraConstant.play_mode_loop : movraConstant.play_mode_random
                }
            }
            Repeater {
                model: root._playsList ? playList : null
                delegate: Rectangle {
                    width: fields.width
                    height: 36
                    color: index % 2 ? "#ffffff" : "#f7f9fc"
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 10
                        width: parent.width - 110
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        color: "#3b4a5c"
                        text: Movra.formatInt(index + 1) + "  " + (root._files ? movraApp.completeBaseFileName(model.name)
                                                                                : model.name)
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        IconButton {
                            visible: index > 0
                            rotation: 180
                            source: "../images/icon_arrow_down.png"
                            onClicked: playList.move(index, index - 1, 1)
                        }
                        IconButton {
                            visible: index < playList.count - 1
                            source: "../images/icon_arrow_down.png"
                            onClicked: playList.move(index, index + 1, 1)
                        }
                        IconButton {
                            source: "../images/icon_delete_grey.png"
                            onClicked: playList.remove(index)
                        }
                    }
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        spacing: 16
        BoxButton {
            objectName: "timerSaveButton"
            enabled: root.canSave
            text: qsTr("Save") + movraTranslator.emptyString
            onClicked: root.save(null)
        }
        BoxButton {
            objectName: "timerCancelButton"
            primary: false
            text: qsTr("Cancel") + movraTranslator.emptyString
            onClicked: root.cancel()
        }
    }

    FileDialog {
        id: fileDialog
        title: qsTr("Choose Files") + movraTranslator.emptyString
        selectMultiple: true
        folder: shortcuts.desktop
        nameFilters: [root.timerType === movraConstant.timer_music ? "files(*.mp3)" : "files(*.mp4 *.avi *.wmv *.mov)"]
        onAccepted: root.addFiles(fileUrls)
    }

    TimerAdChooser {
        id: adChooser
        objectName: "timerAdChooser"
        onChosen: names.forEach(function (name) { playList.append({ name: name }) })
    }
}
