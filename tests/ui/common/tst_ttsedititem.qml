import QtQuick 2.12
import QtTest 1.2
import QtQuick.LocalStorage 2.0
import "qrc:/ui/common"
import "qrc:/ui/common/LocalDatabase.js" as LocalDatabase

MainWindowFixture {
    id: mainWindow

    TTSEditItem { id: tts; x: 20; y: 20 }

    SignalSpy { id: playSpy; target: tts; signalName: "playTalk" }
    SignalSpy { id: itemClickedSpy; target: tts; signalName: "onItemClicked" }

    ActiveWindowFocus { id: keys; testCase: ttsTest }

    TestCase {
        id: ttsTest
        name: "TTSEditItem"
        when: windowShown

        function initTestCase() {
            mainWindow.localStorage = LocalDatabase.openDatabase(LocalStorage, "scratch_" + movraApp.createUuid(),
                                                                 "test")
            LocalDatabase.createTables(mainWindow.localStorage, "en", "mode_loop_normal", movraApp.createUuid())
            faceList.append({ title: "Smile", icon: "icon_tech_face_smile.png", name: "face_smile" })
            faceList.append({ title: "Shy", icon: "icon_tech_face_shy.png", name: "face_shy" })
            actionList.append({ title: "Nod", name: "nod", desc: "nod" })
            actionList.append({ title: "Hug", name: "hug", desc: "hug" })
        }

        function init() {
            tts.setTalkData("", "", "")
            tts.setState("selected")
            playSpy.clear()
            itemClickedSpy.clear()
        }

        function child(name) {
            var found = findChild(tts, name)
            verify(found !== null, "no " + name)
            return found
        }

        function listItem(viewName, index) {
            var view = child(viewName)
            tryVerify(function () { return view.itemAtIndex(index) !== null })
            return view.itemAtIndex(index)
        }

        function test_unselectedRowOnlySelectsItself() {
            tts.setState("unselected")
            compare(tts.opacity, 0.3)
            mouseClick(child("sendButton"))
            compare(playSpy.count, 0)
            compare(itemClickedSpy.count, 1)
            compare(tts.state, "selected")
            verify(child("ttsField").activeFocus)
        }

        function test_sendActsOnTextFaceOrMotion_data() {
            return [
                { tag: "nothing", text: "", face: -1, action: -1, sent: null },
                { tag: "only a face", text: "", face: 1, action: -1,
                  sent: [0, "", 0, "face_shy", [""]] },
                { tag: "only a motion", text: "", face: -1, action: 0,
                  sent: [0, "", 0, "", ["nod"]] },
                { tag: "text trimmed", text: "  Hello  ", face: 0, action: 1,
                  sent: [0, "Hello", 0, "face_smile", ["hug"]] }
            ]
        }

        function test_sendActsOnTextFaceOrMotion(data) {
            if (data.face >= 0)
                mouseClick(listItem("faceView", data.face))
            if (data.action >= 0)
                mouseClick(listItem("actionView", data.action))
            child("ttsField").text = data.text
            mouseClick(child("sendButton"))
            if (data.sent === null) {
                compare(playSpy.count, 0)
                return
            }
            compare(playSpy.count, 1)
            var args = playSpy.signalArguments[0]
            compare([args[0], args[1], args[2], args[3], args[4]], data.sent)
        }

        function test_clickingTheChosenFaceClearsIt() {
            mouseClick(listItem("faceView", 0))
            compare(tts.currentFaceName, "face_smile")
            verify(findChild(listItem("faceView", 0), "faceMark").visible)
            mouseClick(listItem("faceView", 0))
            compare(tts.currentFaceName, "")
        }

        function test_returnReleasedSends() {
            child("ttsField").text = "Good morning"
            verify(keys.clickUntil(child("ttsField"), Qt.Key_Return, function () { return playSpy.count > 0 }),
                   "Return reached the field")
            compare(playSpy.count, 1)
            compare(playSpy.signalArguments[0][1], "Good morning")
        }

        function test_saveAddsAQuickTalkOnTop() {
            quickTalkListModel.clear()
            tts.setTalkData("face_smile", "nod", " Welcome ")
            mouseClick(child("saveButton"))
            compare(quickTalkListModel.count, 1)
            var talk = quickTalkListModel.get(0)
            compare([talk.face, talk.action, talk.tts], ["face_smile", "nod", "Welcome"])
            var stored = []
            mainWindow.localStorage.readTransaction(function (tx) {
                var rs = tx.executeSql("SELECT talk_id, tts FROM quick_talk_list")
                for (var i = 0; i < rs.rows.length; ++i)
                    stored.push([rs.rows.item(i).talk_id, rs.rows.item(i).tts])
            })
            compare(stored, [[talk.id, "Welcome"]])
        }

        function test_saveWithNothingChosenAddsNothing() {
            quickTalkListModel.clear()
            mouseClick(child("saveButton"))
            compare(quickTalkListModel.count, 0)
        }
    }
}
