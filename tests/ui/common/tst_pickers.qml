import QtQuick 2.12
import QtTest 1.2
import "qrc:/ui/common"
import "qrc:/ui/common/Widgets.js" as Widgets

MainWindowFixture {
    id: mainWindow

    TimerPicker { id: timerPicker; y: 10 }
    PopupList { id: popupList; listModel: rows }
    ListModel { id: rows }
    SpeedItem { id: speedItem; x: 600; y: 400 }
    VoiceItem { id: voiceItem; x: 700; y: 400 }
    TimeSelectButton { id: timeButton; x: 400; y: 10; userData: "start" }
    MovraCheckBox { id: checkBox; x: 400; y: 60; userData: "zh_CN" }
    MovraComboBox { id: comboBox; x: 400; y: 100 }
    SwitchButton { id: switchButton; x: 400; y: 150 }
    CameraCtrlButton { id: cameraButton; x: 400; y: 200 }

    SignalSpy { id: selectedSpy; target: timerPicker; signalName: "selectedChanged" }
    SignalSpy { id: pickerOkSpy; target: timerPicker; signalName: "okClicked" }
    SignalSpy { id: pickerCancelSpy; target: timerPicker; signalName: "cancelClicked" }
    SignalSpy { id: rowSpy; target: popupList; signalName: "itemClicked" }
    SignalSpy { id: speedSpy; target: speedItem; signalName: "onSpeedLevelClicked" }
    SignalSpy { id: volumeSpy; target: voiceItem; signalName: "onVolumeChanged" }
    SignalSpy { id: selectTimeSpy; target: timeButton; signalName: "selectTimeClicked" }
    SignalSpy { id: resetTimeSpy; target: timeButton; signalName: "resetTime" }
    SignalSpy { id: checkSpy; target: checkBox; signalName: "onBtnClicked" }
    SignalSpy { id: comboSpy; target: comboBox; signalName: "comboBoxClicked" }
    SignalSpy { id: cameraSpy; target: cameraButton; signalName: "onButtonClicked" }

    TestCase {
        name: "Pickers"
        when: windowShown

        function init() {
            [selectedSpy, pickerOkSpy, pickerCancelSpy, rowSpy, speedSpy, volumeSpy, selectTimeSpy, resetTimeSpy,
             checkSpy, comboSpy, cameraSpy].forEach(function (spy) { spy.clear() })
            timerPicker.setTime(-1)
        }

        function child(item, name) {
            var found = findChild(item, name)
            verify(found !== null, "no " + name)
            return found
        }

        function test_timerPickerSetTime_data() {
            return [
                { tag: "03:07 selects no minute", secs: 3 * 3600 + 7 * 60, hour: 3, minute: -1 },
                { tag: "13:25", secs: 13 * 3600 + 25 * 60, hour: 13, minute: 25 },
                { tag: "00:00", secs: 0, hour: 0, minute: 0 },
                { tag: "negative clears", secs: -1, hour: -1, minute: -1 }
            ]
        }

        function test_timerPickerSetTime(data) {
            timerPicker.setTime(9 * 3600 + 30 * 60)
            timerPicker.setTime(data.secs)
            compare(timerPicker.selectedHour, data.hour)
            compare(timerPicker.selectedMinute, data.minute)
        }

        function test_timerPickerNegativeTimeDisablesOk() {
            timerPicker.canSave = true
            timerPicker.setTime(-1)
            verify(!timerPicker.canSave)
            verify(!child(timerPicker, "pickerOkButton").enabled)
            mouseClick(child(timerPicker, "pickerOkButton"))
            compare(pickerOkSpy.count, 0)
        }

        function test_timerPickerReportsHourAndMinute() {
            mouseClick(child(timerPicker, "hourCell7"))
            compare(selectedSpy.count, 0)
            mouseClick(child(timerPicker, "minuteCell45"))
            compare(selectedSpy.count, 1)
            compare(selectedSpy.signalArguments[0][0], 7 * 3600 + 45 * 60)
            mouseClick(child(timerPicker, "hourCell8"))
            compare(timerPicker.selectedHour, 8)
            compare(selectedSpy.signalArguments[1][0], 8 * 3600 + 45 * 60)
            timerPicker.canSave = true
            mouseClick(child(timerPicker, "pickerOkButton"))
            compare(pickerOkSpy.signalArguments[0][0], 8 * 3600 + 45 * 60)
            mouseClick(child(timerPicker, "pickerCancelButton"))
            compare(pickerCancelSpy.count, 1)
        }

        function test_popupListHeight_data() {
            return [{ tag: "empty", rows: 0, height: 40 }, { tag: "three", rows: 3, height: 120 },
                    { tag: "ten scrolls", rows: 10, height: 300 }]
        }

        function test_popupListHeight(data) {
            rows.clear()
            for (var i = 0; i < data.rows; ++i)
                rows.append({ id: i, name: "Row " + i, checked: 0 })
            compare(popupList.height, data.height)
        }

        function test_popupListClickChecksOneRow() {
            rows.clear()
            for (var i = 0; i < 3; ++i)
                rows.append({ id: i, name: "Row " + i, checked: i === 0 ? 1 : 0 })
            popupList.open()
            var list = popupList.contentItem
            tryVerify(function () { return list.itemAtIndex(2) !== null })
            mouseClick(list.itemAtIndex(2))
            compare(rowSpy.count, 1)
            compare(rowSpy.signalArguments[0][0].id, 2)
            compare([rows.get(0).checked, rows.get(1).checked, rows.get(2).checked], [0, 0, 1])
            popupList.close()
        }

        function test_speedBarHighlightsTheCurrentLevelAndReportsAChoice() {
            mainWindow.movraSpeed = 0.4000001
            speedItem.showSpeedBar(1)
            var bar = child(speedItem, "speedBar")
            tryCompare(bar, "opened", true)
            verify(child(bar.contentItem, "speedMedium").current)
            verify(!child(bar.contentItem, "speedFast").current)
            mouseClick(child(bar.contentItem, "speedFast"))
            compare(speedSpy.count, 1)
            compare(speedSpy.signalArguments[0][0], 0.6)
            tryCompare(bar, "visible", false)
        }

        function test_voiceItemClampsAndReportsOnlyMoves() {
            voiceItem.setValue(20)
            compare(voiceItem.volume(), 15)
            voiceItem.setValue(7)
            compare(voiceItem.volume(), 7)
            compare(volumeSpy.count, 0)
            voiceItem.showVoiceBar(0)
            var bar = child(voiceItem, "voiceBar")
            tryCompare(bar, "opened", true)
            var slider = child(bar.contentItem, "volumeSlider")
            // The slider runs bottom (0) to top (15): a press at its top sets 15.
            mouseClick(slider, slider.width / 2, slider.topPadding + 1)
            verify(volumeSpy.count >= 1)
            compare(volumeSpy.signalArguments[volumeSpy.count - 1][0], 15)
            compare(voiceItem.volume(), 15)
            bar.close()
        }

        function test_timeSelectButton() {
            timeButton.selectedValue = ""
            compare(child(timeButton, "timeText").text, "Choose")
            verify(!child(timeButton, "clearButton").visible)
            mouseClick(timeButton, 20, timeButton.height / 2)
            compare(selectTimeSpy.count, 1)
            compare(selectTimeSpy.signalArguments[0][0], "start")

            timeButton.selectedValue = "08:30"
            timeButton.illegalStatus = true
            mouseClick(child(timeButton, "clearButton"))
            compare(timeButton.selectedValue, "")
            verify(!timeButton.illegalStatus)
            compare(resetTimeSpy.count, 1)
            compare(selectTimeSpy.count, 1)
        }

        function test_checkBoxTogglesAndReports() {
            checkBox.setCheckStatus(false)
            mouseClick(checkBox)
            verify(checkBox.getCheckStatus())
            compare(checkSpy.signalArguments[0][0], "zh_CN")
            mouseClick(checkBox)
            verify(!checkBox.getCheckStatus())
        }

        function test_comboBoxTogglesDropDown() {
            compare(child(comboBox, "comboText").text, "Choose")
            comboBox.setCurrentText("Music")
            compare(child(comboBox, "comboText").text, "Music")
            mouseClick(comboBox)
            compare(comboSpy.signalArguments[0][0], true)
            mouseClick(comboBox)
            compare(comboSpy.signalArguments[1][0], false)
        }

        function test_switchButtonText() {
            switchButton.checked = true
            compare(child(switchButton, "switchText").text, "ON")
            switchButton.checked = false
            compare(child(switchButton, "switchText").text, "OFF")
        }

        function test_cameraButtonTextAndReport_data() {
            return [{ tag: "closed", status: "status_close", text: "Turn off the CCTV" },
                    { tag: "open", status: "status_open", text: "Turn on the CCTV" }]
        }

        function test_cameraButtonTextAndReport(data) {
            cameraButton.initStatus(data.status)
            compare(cameraButton.text, data.text)
            mouseClick(cameraButton)
            compare(cameraSpy.signalArguments[0][0], data.status)
        }

        function test_robotLamps_data() {
            return [
                { tag: "unlocked", status: "unlocked", lamp: "free" },
                { tag: "locked_by_you", status: "locked_by_you", lamp: "controlled" },
                { tag: "locked", status: "locked", lamp: "busy" },
                { tag: "upgrading", status: "upgrading", lamp: "busy" },
                { tag: "e_skin", status: "e_skin", lamp: "busy" },
                { tag: "not_bound", status: "not_bound", lamp: "offline" },
                { tag: "offline", status: "offline", lamp: "offline" }
            ]
        }

        function test_robotLamps(data) {
            compare(Widgets.robotLamp(data.status), data.lamp)
        }

        function test_previewSizeKeepsAspectWithinTheCaps_data() {
            return [
                { tag: "small stays", w: 400, h: 300, size: { width: 400, height: 300 } },
                { tag: "wide", w: 1600, h: 600, size: { width: 800, height: 300 } },
                { tag: "tall", w: 600, h: 1200, size: { width: 300, height: 600 } },
                { tag: "not loaded", w: 0, h: 0, size: { width: 0, height: 0 } }
            ]
        }

        function test_previewSizeKeepsAspectWithinTheCaps(data) {
            compare(Widgets.previewSize(data.w, data.h, 800, 600), data.size)
        }
    }
}
