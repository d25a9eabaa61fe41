import QtQuick 2.12
import QtTest 1.2
import QtQuick.LocalStorage 2.0
import QtQuick.Window 2.12
import "qrc:/ui/common"
import "qrc:/ui/common/LocalDatabase.js" as LocalDatabase
import "qrc:/ui/common/MainWindow.js" as MainWindow
import "../common"
import "qrc:/ui/typicalsetting/TypicalSettingFunc.js" as Func
import "qrc:/ui/typicalsetting"

// The typical-settings page as an operator uses it: the left bar, the timer
// pages with their overlap rules and save warning, the greeting and advert
// pages, and what they hand to the robot picker.
MainWindowFixture {
    id: mainWindow

    property ListModel greetListModel: ListModel {}
    property ListModel adListModel: ListModel {}
    property ListModel listModelTimer: ListModel {}
    property ListModel danceList: ListModel {}
    property alias toastBox: toastBox
    property alias conflictMsgBox: conflictBox
    property alias rbtsBox: rbtsBox
    property alias mainNavBar: navBar

    signal reloadJsonFinish()

    function _showMessage(box, title, text) {
        box.msgTitle = title
        box.msgContent = text
        box.visible = true
    }

    ToastBox { id: toastBox }
    MsgBox { id: conflictBox }
    // The robot picker's side of the hand-over.
    Item {
        id: rbtsBox
        visible: false
        property int syncType: 0
        property ListModel ads: ListModel {}
    }
    Item {
        id: navBar
        function doSwitchPage(pageIdx) { mainWindow.record("doSwitchPage", arguments) }
    }

    Loader {
        id: pageLoader
        anchors.fill: parent
    }

    TestCase {
        id: pageTest
        name: "TypicalSettingPage"
        when: windowShown

        property string mediaDir

        function hm(h, m) {
            return h * 3600 + m * 60
        }

        function initTestCase() {
            var folder = "page-" + movraApp.createUuid()
            verify(movraApp.createDir(movraPathAdm.getDirTempData(), folder))
            mediaDir = movraPathAdm.getDirTempData() + "/" + folder
        }

        function cleanupTestCase() {
            movraApp.removeDir(mediaDir)
        }

        function init() {
            mainWindow.localStorage = LocalDatabase.openDatabase(LocalStorage, "scratch_" + movraApp.createUuid(), "test")
            LocalDatabase.createTables(mainWindow.localStorage, "en", "mode_loop_normal", movraApp.createUuid())
            LocalDatabase.insertDefaultRows(mainWindow.localStorage, "Hello, $name$. Welcome to here!")
            MainWindow.fillModel(mainWindow.greetListModel, MainWindow.loadGreetings(mainWindow.localStorage))
            mainWindow.adListModel.clear()
            mainWindow.listModelTimer.clear()
            mainWindow.danceList.clear()
            mainWindow.danceList.append({ idx: 0, title: "Swing", name: "dance_01" })
            setFaces(20)
            mainWindow.actionList.clear()
            mainWindow.actionList.append([{ title: "Nod", name: "nod", desc: "head" },
                                          { title: "Wave", name: "wave", desc: "arm" }])
            mainWindow.timerPageTag = -1
            mainWindow.calls = []
            rbtsBox.visible = false
            rbtsBox.ads.clear()
            mainWindow.saveTimerWarn.visible = false
            mainWindow.movraMsgBox.visible = false
            conflictBox.visible = false
            toastBox.hide()
            pageLoader.source = "qrc:/ui/typicalsetting/TypicalSettingPage.qml"
            tryVerify(function () { return page() !== null && shown() !== null })
        }

        function cleanup() {
            pageLoader.source = ""
        }

        function page() {
            return pageLoader.item
        }

        function shown() {
            return page().pageLoader.item
        }

        function popup() {
            return page().popupPageLoader.item
        }

        function entry(name) {
            return findChild(page(), name)
        }

        function file(name, content) {
            var path = mediaDir + "/" + name
            verify(movraApp.writeFile(path, content))
            return path
        }

        function addTimer(type, start, end, names) {
            return Func.saveTimer("", type, start, end, 1, names || [])
        }

        // --- Left bar and page names ------------------------------------------

        function test_leftBarLoadsThePages_data() {
            return [
                { tag: "greetings", entry: "greetItem", fill: false, page: "greetPage" },
                { tag: "no advert", entry: "adItem", fill: false, page: "noAdPage" },
                { tag: "adverts", entry: "adItem", fill: true, page: "adPage" },
                { tag: "no timer", entry: "timerItem", fill: false, page: "noTimerSetPage" },
                { tag: "timers", entry: "timerItem", fill: true, page: "timerSettingPage" }
            ]
        }

        function test_leftBarLoadsThePages(data) {
            if (data.fill) {
                Func.saveAdvert("", "Spring", [])
                addTimer(movraConstant.timer_charge, hm(7, 0), hm(7, 20))
            }
            compare(shown().objectName, "greetPage")
            mouseClick(entry(data.entry))
            compare(page().currentSelectedItem, data.entry)
            compare(shown().objectName, data.page)
        }

        function test_pageNames_data() {
            return [
                { tag: "random", fn: "schemeName", arg: 0, text: "Random" },
                { tag: "plan 5", fn: "schemeName", arg: 5, text: "Plan 5" },
                { tag: "no plan 6", fn: "schemeName", arg: 6, text: "" },
                { tag: "one person", fn: "greetName", arg: 0, text: "Set individual as default" },
                { tag: "several people", fn: "greetName", arg: 1, text: "Set Multi-peaple as Default" },
                { tag: "stranger and visitor", fn: "greetName", arg: 21, text: "Stranger/Visitor" },
                { tag: "admins", fn: "greetName", arg: 20, text: "Admin/Super Admin" },
                { tag: "three categories", fn: "greetName", arg: 84, text: "Stranger/Visitor/Admin" }
            ]
        }

        function test_pageNames(data) {
            compare(page()[data.fn](data.arg), data.text)
        }

        // --- Timers ---------------------------------------------------------------

        function openTimers() {
            mouseClick(entry("timerItem"))
            if (shown().objectName === "noTimerSetPage")
                mouseClick(findChild(shown(), "noTimerNewButton"))
            compare(shown().objectName, "timerSettingPage")
        }

        function editor() {
            return shown().timerPane.item
        }

        function newEditor() {
            openTimers()
            if (mainWindow.timerPageTag !== movraConstant.pageCreateTimer)
                mouseClick(findChild(shown(), "timerNewButton"))
            compare(editor().objectName, "createTimerPage")
            // Rows place their items when the frame is made.
            waitForRendering(editor())
            return editor()
        }

        function test_timerOverlapExamplesInTheEditor() {
            addTimer(movraConstant.timer_ad, hm(8, 0), hm(9, 0), ["A"])
            var edit = newEditor()
            verify(edit.chooseType(movraConstant.timer_music))
            verify(edit.timeAllowed("start", hm(9, 0)))
            verify(!edit.timeAllowed("start", hm(8, 30)))
            verify(!edit.timeAllowed("end", hm(8, 30)))
            edit.setTime("start", hm(7, 0))
            verify(edit.timeAllowed("end", hm(8, 0)))
            verify(!edit.timeAllowed("end", hm(10, 0)))

            Func.deleteTimer(mainWindow.listModelTimer.get(0).id)
            addTimer(movraConstant.timer_music, hm(9, 0), hm(10, 0), [file("x.mp3", "x")])
            edit = newEditor()
            verify(edit.chooseType(movraConstant.timer_charge))
            verify(edit.timeAllowed("start", hm(8, 40)))
            verify(!edit.timeAllowed("start", hm(8, 45)))
            edit.setTime("start", hm(8, 40))
            compare(edit.endTime, hm(9, 0))
        }

        function test_pickerRefusesAnIllegalTime() {
            addTimer(movraConstant.timer_ad, hm(8, 0), hm(9, 0), ["A"])
            var edit = newEditor()
            edit.chooseType(movraConstant.timer_music)
            waitForRendering(edit)
            mouseClick(findChild(edit, "startTimeButton"))
            var picker = findChild(edit, "startPicker")
            verify(picker.visible)
            waitForRendering(picker)
            mouseClick(findChild(picker, "hourCell8"))
            mouseClick(findChild(picker, "minuteCell30"))
            verify(!picker.canSave)
            mouseClick(findChild(picker, "hourCell9"))
            verify(picker.canSave)
            mouseClick(findChild(picker, "pickerOkButton"))
            compare(edit.startTime, hm(9, 30))
        }

        function test_secondPowerOnRefused() {
            addTimer(movraConstant.timer_power_on, hm(6, 0), hm(6, 5))
            var edit = newEditor()
            verify(edit.chooseType(movraConstant.timer_music))
            verify(!edit.chooseType(movraConstant.timer_power_on))
            compare(edit.timerType, movraConstant.timer_music)
            compare(toastBox.type, movraConstant.type_timer_warn)
            verify(toastBox.text.indexOf("only one start up timer is allowed.") > 0)
            // The existing one can still be edited.
            shown().setCurrentPage(movraConstant.pageCreateTimer, mainWindow.listModelTimer.get(0))
            editor().setTime("start", hm(5, 0))
            editor().save(null)
            compare(mainWindow.listModelTimer.get(0).startTime, hm(5, 0))
        }

        function test_musicTimerSavedWithItsCopies() {
            addTimer(movraConstant.timer_charge, hm(10, 0), hm(10, 20))
            var edit = newEditor()
            edit.progressDelay = 0
            edit.chooseType(movraConstant.timer_music)
            edit.addFiles([movraApp.localUrlFilePath(file("wakeup.mp3", "wake up"))])
            edit.setTime("start", hm(7, 0))
            edit.setTime("end", hm(8, 0))
            verify(edit.canSave)
            mouseClick(findChild(edit, "timerSaveButton"))
            tryCompare(mainWindow.listModelTimer, "count", 2)
            var timer = mainWindow.listModelTimer.get(0)
            compare(timer.type, movraConstant.timer_music)
            var copy = movraPathAdm.getDirTimerMedia(timer.id) + "/wakeup.mp3"
            compare(movraApp.readFile(copy), "wake up")
            compare(timer.playList.get(0).name, movraApp.localUrlFilePath(copy))
            tryCompare(mainWindow, "timerPageTag", movraConstant.pageTimerInfo)
            compare(findChild(editor(), "timerInfoTime").text, "07:00 - 08:00")
        }

        function test_refusedFileStopsTheChoice() {
            var edit = newEditor()
            edit.chooseType(movraConstant.timer_music)
            edit.addFiles([movraApp.localUrlFilePath(file("first.mp3", "1")), movraApp.localUrlFilePath(file("bad.name.mp3", "2")),
                           movraApp.localUrlFilePath(file("third.mp3", "3"))])
            compare(edit.playList.count, 1)
            compare(mainWindow.movraMsgBox.msgTitle, "Choose Files")
            compare(mainWindow.movraMsgBox.msgContent, "Character . is not allowed.")
        }

        function test_leavingTheEditorAsksFirst_data() {
            return [
                { tag: "saved", ok: true, count: 1 },
                { tag: "dropped", ok: false, count: 0 }
            ]
        }

        function test_leavingTheEditorAsksFirst(data) {
            var edit = newEditor()
            edit.progressDelay = 0
            edit.chooseType(movraConstant.timer_music)
            edit.addFiles([movraApp.localUrlFilePath(file("later.mp3", "later"))])
            edit.setTime("start", hm(7, 0))
            edit.setTime("end", hm(8, 0))
            mouseClick(entry("adItem"))
            var warn = mainWindow.saveTimerWarn
            verify(warn.visible)
            compare(warn.warnTitle, "Exit the timer edit")
            compare(warn.userData.action, "timerSwitchToAd")
            compare(shown().objectName, "timerSettingPage")
            mouseClick(findChild(warn, data.ok ? "okButton" : "cancelButton"))
            tryCompare(page(), "currentSelectedItem", "adItem")
            compare(shown().objectName, "noAdPage")
            compare(mainWindow.listModelTimer.count, data.count)
            compare(mainWindow.timerPageTag, movraConstant.pageNoTimerSettings)
        }

        function test_navigationWaitsForTheEditor_data() {
            return [
                { tag: "dropped", complete: true, ok: false, switched: true, count: 0 },
                { tag: "saved", complete: true, ok: true, switched: true, count: 1 },
                { tag: "incomplete stays", complete: false, ok: true, switched: false, count: 0 }
            ]
        }

        // The navigation bar raises the question; the timer editor answers it.
        function test_navigationWaitsForTheEditor(data) {
            var edit = newEditor()
            edit.chooseType(movraConstant.timer_charge)
            if (data.complete)
                edit.setTime("start", hm(6, 0))
            var warn = mainWindow.saveTimerWarn
            warn.userData = { action: "pageSwitchToMap" }
            warn.visible = true
            mouseClick(findChild(warn, data.ok ? "okButton" : "cancelButton"))
            compare(mainWindow.callsNamed("doSwitchPage").map(function (c) { return c.args[0] }), data.switched ? [3] : [])
            compare(mainWindow.listModelTimer.count, data.count)
            compare(mainWindow.timerPageTag, data.switched ? movraConstant.pageNoTimerSettings : movraConstant.pageCreateTimer)
        }

        function test_deletingTimers() {
            addTimer(movraConstant.timer_charge, hm(7, 0), hm(7, 20))
            addTimer(movraConstant.timer_charge, hm(8, 0), hm(8, 20))
            addTimer(movraConstant.timer_charge, hm(9, 0), hm(9, 20))
            openTimers()
            shown().setCurrentTimer(1)
            editor().deleteTimer()
            compare(findChild(editor(), "timerInfoTime").text, "09:00 - 09:20")
            editor().deleteTimer()
            compare(findChild(editor(), "timerInfoTime").text, "07:00 - 07:20")
            editor().deleteTimer()
            compare(shown().objectName, "noTimerSetPage")
        }

        function test_timerSyncHandsOverToThePicker() {
            addTimer(movraConstant.timer_charge, hm(7, 0), hm(7, 20))
            openTimers()
            mouseClick(findChild(shown(), "timerSyncButton"))
            verify(rbtsBox.visible)
            compare(rbtsBox.syncType, movraConstant.sync_type_timer)
        }

        // --- Greetings --------------------------------------------------------------

        function test_newGreetingByVisitorCategory() {
            mouseClick(findChild(shown(), "greetNewButton"))
            var chooser = findChild(shown(), "greetSelectUser")
            verify(chooser.visible)
            waitForRendering(chooser)
            mouseClick(findChild(chooser, "category7"))
            mouseClick(findChild(chooser, "category4"))
            mouseClick(findChild(chooser, "categoryOk"))
            tryVerify(function () { return popup() !== null && popup().objectName === "schemeEditPage" })
            compare(popup().greetType, 28)
            popup().items.setProperty(0, "tts", "Welcome back, $name$")
            mouseClick(findChild(popup(), "schemeSave"))
            compare(page().popupPageLoader.source.toString(), "")
            compare(mainWindow.greetListModel.count, 3)
            var greet = Func.findGreetItem(28)
            compare(greet.schemeList.get(0).performList.get(0).tts, "Welcome back, $name$")
            // Those categories are taken now.
            mouseClick(findChild(shown(), "greetNewButton"))
            verify(!findChild(chooser, "category7").enabled)
            verify(findChild(chooser, "category3").enabled)
        }

        // A real picture in the media folder, as a file URL.
        function picture(name) {
            var path = mediaDir + "/" + name
            movraApp.copyFile(movraApp.canonicalFilePath(Qt.resolvedUrl("../../../ui/images/icon_edit.png")), path)
            return movraApp.localUrlFilePath(path)
        }

        function test_planEditorChecksItsItems_data() {
            var k = movraConstant
            return [
                { tag: "face alone", item: { display_type: k.display_type_face, display_content: "happy" },
                  tip: "It is not allowed to set emoji separately" },
                { tag: "picture without delay", item: { tts: "hi", display_type: k.display_type_image,
                                                        display_content: picture("p.png"), display_time: -1 },
                  tip: "Please set the display duration" },
                { tag: "picture with delay 0", item: { tts: "hi", display_type: k.display_type_image,
                                                       display_content: picture("p.png"), display_time: 0 }, tip: "" }
            ]
        }

        function test_planEditorChecksItsItems(data) {
            page().popupPageLoader.source = "qrc:/ui/typicalsetting/SchemeEditPage.qml"
            popup().initModel(null, 35, "mode_add")
            popup().items.set(0, data.item)
            mouseClick(findChild(popup(), "schemeSave"))
            if (data.tip === "") {
                compare(page().popupPageLoader.source.toString(), "")
                verify(Func.findGreetItem(35) !== null)
            } else {
                tryVerify(function () {
                    var tip = findChild(popup(), "performTip0")
                    return tip !== null && tip.text === data.tip
                })
                compare(Func.findGreetItem(35), null)
            }
        }

        function test_videoButtonTellsTheSizeLimitOnHover() {
            page().popupPageLoader.source = "qrc:/ui/typicalsetting/SchemeEditPage.qml"
            popup().initModel(null, 35, "mode_add")
            waitForRendering(popup())
            var button = findChild(popup(), "performVideoButton0")
            var tip = null
            for (var i = 0; i < button.data.length; ++i) {
                if (button.data[i].objectName === "performVideoTip0")
                    tip = button.data[i]
            }
            verify(!tip.visible)
            mouseMove(button, button.width / 2, button.height / 2)
            tryVerify(function () { return tip.visible })
            compare(tip.text, "Video documents is recommeded to be less than 30M")
        }

        function test_picturePreviewDeletesTheDisplay() {
            page().popupPageLoader.source = "qrc:/ui/typicalsetting/SchemeEditPage.qml"
            popup().initModel(null, 35, "mode_add")
            popup().items.set(0, { tts: "hi", display_type: movraConstant.display_type_image,
                                   display_content: picture("shown.png"), display_time: 2 })
            tryCompare(popup().items.get(0), "imageValid", true)
            waitForRendering(popup())
            var thumbnail = findChild(popup(), "performThumbnail0")
            tryVerify(function () { return thumbnail.status === Image.Ready })
            mouseClick(thumbnail)
            var preview = findChild(popup(), "schemePreview")
            verify(preview.visible)
            waitForRendering(preview)
            mouseClick(findChild(preview, "previewDeleteButton"))
            compare(popup().items.get(0).display_type, movraConstant.display_type_null)
            compare(popup().items.get(0).display_content, "")
        }

        function test_sixthPlanRefused() {
            for (var i = 2; i <= 5; ++i)
                Func.saveScheme(0, i, "mode_add", [{ tts: "plan " + i, display_type: 0, display_content: "",
                                                      display_time: 0, action: "" }])
            page().switchToPage(movraConstant.pageGreetNodeDetailed, Func.findGreetItem(0))
            mouseClick(findChild(shown(), "greetAddPlan"))
            compare(toastBox.text, "Currently, only 5 schemes could be supported at most can not add more")
            compare(page().popupPageLoader.source.toString(), "")
        }

        function say(text) {
            return { tts: text, display_type: 0, display_content: "", display_time: 0, action: "" }
        }

        function test_greetingDetails() {
            page().switchToPage(movraConstant.pageGreetNodeDetailed, Func.findGreetItem(0))
            shown().deletePlan(Func.findGreetItem(0).schemeList.get(0))
            compare(mainWindow.movraMsgBox.msgContent, "The default contents is not allowed to delete")
            mainWindow.movraMsgBox.visible = false

            Func.saveScheme(21, 0, "mode_add", [say("one")])
            Func.saveScheme(21, 2, "mode_add", [say("two")])
            page().switchToPage(movraConstant.pageGreetNodeDetailed, Func.findGreetItem(21))
            compare(findChild(shown(), "greetPlanBox").selectedValue, "Random")
            shown().setScheme(2)
            compare(findChild(shown(), "greetPlanBox").selectedValue, "Plan 2")
            compare(shown()._schemes[0].idx, 2)
            var delete_ = function (idx) {
                shown().deletePlan(Func.findGreetItem(21).schemeList.get(idx))
                var warn = findChild(shown(), "greetPlanDeleteWarn")
                verify(warn.visible)
                mouseClick(findChild(warn, "okButton"))
            }
            delete_(0)
            compare(Func.findGreetItem(21).schemeList.count, 1)
            compare(Func.findGreetItem(21).setScheme, 2)
            delete_(0)
            compare(Func.findGreetItem(21), null)
            compare(shown().objectName, "greetPage")
        }

        function test_greetTimeWrittenWithEmptyTable() {
            LocalDatabase.atomicTransaction(mainWindow.localStorage, function (tx) {
                tx.executeSql("DELETE FROM function_settings")
            })
            mouseClick(findChild(shown(), "greetTimeButton"))
            var timePage = findChild(shown(), "greetTimeLoader").item
            var field = findChild(timePage, "greetFreeTimeField")
            field.text = "601"
            compare(field.text, "60")
            field.text = "45"
            mouseClick(findChild(timePage, "greetTimeSave"))
            compare(Func.greetFreeTime(), 45)
            compare(findChild(shown(), "greetTimeLoader").source.toString(), "")
        }

        function test_greetSyncHandsOverToThePicker() {
            mouseClick(findChild(shown(), "greetSyncButton"))
            verify(rbtsBox.visible)
            compare(rbtsBox.syncType, movraConstant.sync_type_greet)
        }

        // --- Face and action pickers of the plan editor ---------------------------

        function setFaces(count) {
            mainWindow.faceList.clear()
            for (var i = 0; i < count; ++i)
                mainWindow.faceList.append({ title: "Face " + i, icon: "icon_edit.png", name: "f" + i })
        }

        function openPlanEditor() {
            page().popupPageLoader.source = "qrc:/ui/typicalsetting/SchemeEditPage.qml"
            popup().initModel(null, 35, "mode_add")
            popup().items.setProperty(0, "tts", "hi")
            waitForRendering(popup())
        }

        // A picker of the first item; pickers open above the window's content.
        function overlaid(name) {
            return findChild(mainWindow.Window.window.contentItem, name)
        }

        // The face picker of the first item, opened by its button.
        function openFaces() {
            mouseClick(findChild(popup(), "performFaceButton0"))
            var box = overlaid("performFaceBox")
            tryVerify(function () { return box.visible && box.width > 0 })
            waitForRendering(box)
            return box
        }

        function facesShown(box) {
            var shown = []
            for (var i = 0; i < 30; ++i) {
                var face = findChild(box, "face_f" + i)
                if (face !== null && face.visible)
                    shown.push(face.objectName)
            }
            return shown.length
        }

        function test_faceGroupsNeedNineteenFaces_data() {
            return [
                { tag: "18 faces", count: 18, groups: false, shown: 0 },
                { tag: "19 faces", count: 19, groups: true, shown: 19 },
                { tag: "25 faces", count: 25, groups: true, shown: 25 }
            ]
        }

        function test_faceGroupsNeedNineteenFaces(data) {
            setFaces(data.count)
            openPlanEditor()
            var box = openFaces()
            compare(findChild(box, "faceGroups").visible, data.groups)
            compare(facesShown(box), data.shown)
            if (data.groups) {
                // The 19th face opens the second style.
                var tech = findChild(box, "face_f17")
                var lovely = findChild(box, "face_f18")
                verify(lovely.mapToItem(box, 0, 0).y > tech.mapToItem(box, 0, 0).y)
            }
        }

        function test_faceChosenTogglesAndReachesTheItem() {
            openPlanEditor()
            var box = openFaces()
            var tip = findChild(findChild(box, "face_f19"), "faceTip")
            verify(!tip.visible)
            // The pointer comes from outside: a move onto the face and one over it.
            mouseMove(findChild(box, "face_f19"), 10, 10)
            mouseMove(findChild(box, "face_f19"), 20, 20)
            tryVerify(function () { return tip.visible })
            compare(tip.text, "Face 19")
            mouseClick(findChild(box, "face_f19"))
            compare(box.selectedFace, "f19")
            tryCompare(popup().items.get(0), "display_content", "f19")
            compare(popup().items.get(0).display_type, movraConstant.display_type_face)
            tryVerify(function () { return !box.visible })
            box = openFaces()
            verify(findChild(findChild(box, "face_f19"), "faceChecked").visible)
            verify(!findChild(findChild(box, "face_f3"), "faceChecked").visible)
            // A second click on the chosen face takes its mark away.
            mouseClick(findChild(box, "face_f19"))
            compare(box.selectedFace, "")
            // Saving stores the face with the speech.
            tryVerify(function () { return !box.visible })
            mouseClick(findChild(popup(), "schemeSave"))
            compare(Func.findGreetItem(35).schemeList.get(0).performList.get(0).display_content, "f19")
        }

        function test_actionChosenReplacesTheItemsAction() {
            openPlanEditor()
            mouseClick(findChild(popup(), "performActionButton0"))
            var box = overlaid("performActionBox")
            tryVerify(function () { return box.visible && box.width > 0 })
            waitForRendering(box)
            mouseClick(findChild(box, "action_wave"))
            tryCompare(popup().items.get(0), "action", "wave")
            tryVerify(function () { return !box.visible })
            verify(!findChild(popup(), "performActionButton0").visible)
        }

        function test_pickersFollowTheReloadedLists() {
            openPlanEditor()
            var faces = openFaces()
            mainWindow.faceList.setProperty(0, "name", "fresh")
            mainWindow.actionList.clear()
            mainWindow.actionList.append({ title: "Bow", name: "bow", desc: "" })
            verify(findChild(faces, "face_fresh") === null)
            mainWindow.reloadJsonFinish()
            verify(findChild(faces, "face_fresh") !== null)
            setFaces(5)
            mainWindow.reloadJsonFinish()
            verify(!findChild(faces, "faceGroups").visible)
            mouseClick(findChild(popup(), "performActionButton0"))
            var actions = overlaid("performActionBox")
            tryVerify(function () { return actions !== null && actions.visible })
            verify(findChild(actions, "action_bow") !== null)
            verify(findChild(actions, "action_nod") === null)
        }

        Component {
            id: actionBoxComp
            ActionBox {}
        }
        Component {
            id: workerComp
            WorkerScript { source: "qrc:/ui/typicalsetting/PerformNodeWorker.js" }
        }
        SignalSpy { id: replies; signalName: "message" }

        function test_actionBoxPostsOnlyWhileEnabled() {
            var worker = createTemporaryObject(workerComp, mainWindow)
            replies.target = worker
            replies.clear()
            var box = createTemporaryObject(actionBoxComp, mainWindow, { worker: worker, enable: false })
            waitForRendering(box)
            verify(findChild(box, "action_nod").opacity < 1)
            mouseClick(findChild(box, "action_nod"))
            box.enable = true
            compare(findChild(box, "action_wave").opacity, 1)
            mouseClick(findChild(box, "action_wave"))
            mouseClick(findChild(box, "action_wave"))
            // The worker answers in order: a post of the dimmed click would come first.
            tryCompare(replies, "count", 2)
            var first = replies.signalArguments[0][0]
            var second = replies.signalArguments[1][0]
            compare(first.reply, "ACTION_ADD_ACTION")
            compare([first.model.title, first.model.name, first.model.desc, first.model.typeBtn],
                    ["Wave", "wave", "arm", false])
            verify(first.model.id !== "" && first.model.id !== second.model.id)
        }

        // --- Adverts --------------------------------------------------------------

        function test_newAdvertWithMedia() {
            mouseClick(entry("adItem"))
            mouseClick(findChild(shown(), "noAdNewButton"))
            var edit = popup()
            compare(edit.objectName, "adEditPage")
            edit.progressDelay = 0
            edit.name = "Spring"
            edit.addMedia(movraApp.localUrlFilePath(file("jingle.mp3", "jingle")))
            mouseClick(findChild(edit, "adAddImageText"))
            mouseClick(findChild(edit, "adEditSave"))
            tryCompare(mainWindow.adListModel, "count", 1)
            var ad = mainWindow.adListModel.get(0)
            compare(ad.displayList.count, 1)
            var copy = movraPathAdm.getDirAdvertiseMedia("Spring") + "/jingle.mp3"
            compare(movraApp.readFile(copy), "jingle")
            compare(shown().objectName, "adPage")
            compare(page().popupPageLoader.source.toString(), "")
        }

        function test_advertItemMenu() {
            mouseClick(entry("adItem"))
            mouseClick(findChild(shown(), "noAdNewButton"))
            var edit = popup()
            edit.addMedia(movraApp.localUrlFilePath(file("one.mp3", "1")))
            edit.addMedia(movraApp.localUrlFilePath(file("two.mp4", "2")))
            edit.addImageText()
            edit.items.setProperty(2, "fileUrl", picture("three.png"))
            edit.itemMenu(1, "top")
            compare([edit.items.get(0).fileUrl, edit.items.get(1).fileUrl].map(movraApp.fileName), ["two.mp4", "one.mp3"])
            edit.itemMenu(0, "bottom")
            compare(movraApp.fileName(edit.items.get(2).fileUrl), "two.mp4")
            edit.itemMenu(1, "deletePhoto")
            compare([edit.items.get(1).type, edit.items.get(1).fileUrl], [movraConstant.display_type_imagetxt, ""])
            edit.setFile(0, movraApp.localUrlFilePath(file("bad.name.mp3", "4")))
            compare(mainWindow.movraMsgBox.msgContent, "Character . is not allowed.")
            compare(movraApp.fileName(edit.items.get(0).fileUrl), "one.mp3")
            edit.itemMenu(0, "delete")
            compare(edit.items.count, 2)
        }

        function test_advertNameTips_data() {
            return [
                { tag: "full stop", name: "a.b", tip: "The name of advertisement should not include special characters ." },
                { tag: "taken", name: "Spring", tip: "The advertsing name already exists" }
            ]
        }

        function test_advertNameTips(data) {
            Func.saveAdvert("", "Spring", [])
            mouseClick(entry("adItem"))
            mouseClick(findChild(shown(), "adNewButton"))
            popup().name = data.name
            mouseClick(findChild(popup(), "adEditSave"))
            compare(findChild(popup(), "adEditTip").text, data.tip)
            compare(mainWindow.adListModel.count, 1)
        }

        function test_advertNameHoldsFiftyCharacters() {
            mouseClick(entry("adItem"))
            mouseClick(findChild(shown(), "noAdNewButton"))
            var field = findChild(popup(), "adNameField")
            field.forceActiveFocus()
            for (var i = 0; i < 51; ++i)
                keyClick(Qt.Key_A)
            compare(field.text.length, 50)
        }

        function test_deletingTickedAdvertsKeepsThoseTimersPlay() {
            Func.saveAdvert("", "Played", [])
            Func.saveAdvert("", "Free", [])
            addTimer(movraConstant.timer_ad, hm(8, 0), hm(9, 0), ["Played"])
            mouseClick(entry("adItem"))
            mouseClick(findChild(shown(), "adOptionButton"))
            mouseClick(findChild(shown(), "adSelectAllButton"))
            mouseClick(findChild(shown(), "adDeleteButton"))
            var warn = findChild(shown(), "adDeleteWarn")
            verify(warn.visible)
            mouseClick(findChild(warn, "okButton"))
            compare(mainWindow.adListModel.count, 1)
            compare(mainWindow.adListModel.get(0).name, "Played")
            verify(conflictBox.visible)
            compare(conflictBox.msgContent, "《Played》 Can't delete\n")
        }

        function test_advertSyncHandsTickedAdvertsToThePicker() {
            ["A", "B", "C"].forEach(function (name) { Func.saveAdvert("", name, []) })
            mouseClick(entry("adItem"))
            mouseClick(findChild(shown(), "adOptionButton"))
            mouseClick(findChild(shown(), "adSyncButton"))
            compare(mainWindow.movraMsgBox.msgContent, "Please select advertisements")
            verify(!rbtsBox.visible)
            mainWindow.movraMsgBox.visible = false
            mainWindow.adListModel.setProperty(2, "adChecked", true)
            mainWindow.adListModel.setProperty(0, "adChecked", true)
            mouseClick(findChild(shown(), "adSyncButton"))
            verify(rbtsBox.visible)
            compare(rbtsBox.syncType, movraConstant.sync_type_ad)
            compare([rbtsBox.ads.count, rbtsBox.ads.get(0).name, rbtsBox.ads.get(1).name], [2, "A", "C"])
        }
    }
}
