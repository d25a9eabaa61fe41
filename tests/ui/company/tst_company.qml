import QtQuick 2.12
import QtTest 1.2
import QtQuick.LocalStorage 2.0
import "../common"
import "qrc:/ui/company"
import "qrc:/ui/company/Company.js" as Company
import "qrc:/ui/common/LocalDatabase.js" as LocalDatabase
import MovraTest 1.0

MainWindowFixture {
    id: mainWindow

    Company { id: company }

    ActiveWindowFocus { id: keys; testCase: testCase }
    // Another program holding the database's write lock.
    DatabaseLock { id: dbLock }

    Component {
        id: restComponent
        RestSim { companies: ["NewCo"] }
    }

    TestCase {
        id: testCase
        name: "Company"
        when: windowShown

        readonly property string accepted: JSON.stringify({ success: true, data: null })
        readonly property string refused: JSON.stringify({ success: false, errCode: 404, msg: "no such company" })

        property string databaseName: "scratch_" + movraApp.createUuid()

        function initTestCase() {
            mainWindow.localStorage = LocalDatabase.openDatabase(LocalStorage, databaseName, "test")
            LocalDatabase.createTables(mainWindow.localStorage, "en", "mode_loop_normal", movraApp.createUuid())
        }

        function cleanup() {
            dbLock.release()
            tryCompare(dbLock, "held", false, 10000)
        }

        function init() {
            // Long enough that a service that answers always beats it, even on
            // a busy machine; the time-out test shortens it.
            company.answerTimeout = 5000
            company.visible = false
            mainWindow.busyShow.visible = false
            mainWindow.calls = []
            mainWindow.userCompany = "OldCo"
            mainWindow.userLoginTime = 1
            Company.storeCompany(mainWindow.localStorage, "OldCo")
            faceList.clear()
        }

        // Opens the box with the keyboard focus outside its field: a change of the
        // field's focus clears the message, and the window's activation, which
        // other tests on the display may take, moves that focus.
        function open(editMode) {
            company.isEditWindow = editMode
            company.visible = true
            testCase.forceActiveFocus()
            verify(!field().activeFocus)
            return company.body
        }

        function field() { return findChild(company, "companyField") }
        function message() { return findChild(company, "companyMessage").text }
        function verifying() { return findChild(company, "verifyingCompany") }

        function storedCompany() {
            var name
            mainWindow.localStorage.readTransaction(function (tx) {
                name = tx.executeSql("SELECT company FROM user").rows.item(0).company
            })
            return name
        }

        // The REST base on a REST service that fails in this way ("none": it
        // knows NewCo only).
        function restService(fault) {
            var rest = createTemporaryObject(restComponent, testCase, { fault: fault })
            verify(rest.baseUrl !== "")
            mainWindow.yoxHostRoot = rest.baseUrl
            return rest
        }

        // Saves the name as "Save" does; returns the id of the request sent.
        function save(body, name) {
            field().text = name
            body.save()
            verify(verifying().running)
            verify(body.httpRequestId !== "")
            return body.httpRequestId
        }

        function test_typing_data() {
            return [
                { tag: "single letter", text: "A", kept: "A", canSave: true, message: "" },
                { tag: "letter, underscore, digit", text: "a_1", kept: "a_1", canSave: true, message: "" },
                { tag: "leading underscore", text: "_abc", kept: "_abc", canSave: false, message: "invalid" },
                { tag: "hyphen", text: "ab-c", kept: "ab-c", canSave: false, message: "invalid" },
                { tag: "blank", text: "ab c", kept: "ab c", canSave: false, message: "invalid" },
                { tag: "ideographs", text: "公司", kept: "公司", canSave: false, message: "invalid" },
                { tag: "empty", text: "", kept: "", canSave: false, message: "" },
                { tag: "31 characters are cut", text: "A123456789012345678901234567890",
                  kept: "A12345678901234567890123456789", canSave: true, message: "tooLong" }
            ]
        }

        function test_typing(data) {
            var check = Company.checkTyping(data.text)
            compare([check.text, check.canSave, check.message], [data.kept, data.canSave, data.message])
        }

        function test_replyOutcome_data() {
            return [
                { tag: "success", body: accepted, outcome: "accepted" },
                { tag: "success not true", body: JSON.stringify({ success: "true" }), outcome: "refused" },
                { tag: "refused", body: refused, outcome: "refused" },
                { tag: "JSON without success", body: "{}", outcome: "refused" },
                { tag: "JSON null", body: "null", outcome: "refused" },
                { tag: "empty after a network error", body: "", outcome: "invalid" },
                { tag: "HTML error page", body: "<html>502</html>", outcome: "invalid" },
                { tag: "JSON cut short", body: "{\"success\":true,\"ms", outcome: "invalid" }
            ]
        }

        function test_replyOutcome(data) {
            compare(Company.replyOutcome(data.body).outcome, data.outcome)
        }

        function test_fieldShowsTheMessagesAndSaveState_data() {
            return [
                { tag: "invalid", text: "ab c", message: "Invalid characters", canSave: false },
                { tag: "pasted 31 characters", text: "B123456789012345678901234567890",
                  message: "No more than 30 characters", canSave: true },
                { tag: "valid", text: "Movra_01", message: "", canSave: true },
                { tag: "empty", text: "", message: "", canSave: false }
            ]
        }

        function test_fieldShowsTheMessagesAndSaveState(data) {
            open(false)
            field().text = data.text
            compare(message(), data.message)
            compare(findChild(company, "saveButton").enabled, data.canSave)
            verify(field().text.length <= 30)
        }

        function test_boxOpensWithTheCompanyInEditModeOnly() {
            open(true)
            compare(field().text, "OldCo")
            verify(findChild(company, "saveButton").enabled)
            verify(findChild(company, "cancelButton").visible)
            compare(company.title, "Edit the company name")
            company.visible = false
            open(false)
            compare(field().text, "")
            verify(!findChild(company, "saveButton").enabled)
            verify(!findChild(company, "cancelButton").visible)
            compare(company.title, "Enter a company name ")
        }

        // At first start there is nothing to go back to: Escape keeps the box.
        function test_escapeInEntryModeKeepsTheBox() {
            open(false)
            field().text = "NewCo"
            tryVerify(function () { return keys.give(field()) }, 5000, "focus in the field")
            keyClick(Qt.Key_Escape)
            verify(company.visible)
            compare(field().text, "NewCo")
        }

        function test_enterValidatesWithoutSending() {
            open(false)
            field().text = "bad name"
            compare(message(), "Invalid characters")
            verify(!findChild(company, "saveButton").enabled)
            // Focusing the field clears the message; Enter brings it back.
            verify(keys.clickUntil(field(), Qt.Key_Return, function () { return message() === "Invalid characters" },
                                   function () { testCase.forceActiveFocus() }),
                   "Enter reached the box")
            verify(!verifying().running)
            compare(company.body.httpRequestId, "")
        }

        function test_notConfirmedKeepsTheDialogOpen_data() {
            var refusedText = "Please enter the company name. Call the customer service if you forgot"
            return [
                { tag: "unknown company", fault: "none", name: "OtherCo", message: refusedText },
                { tag: "service says no", fault: "success-false", name: "NewCo", message: refusedText },
                { tag: "reply not JSON", fault: "not-json", name: "NewCo", message: refusedText },
                { tag: "reply cut short", fault: "truncated-json", name: "NewCo", message: refusedText },
                // A failed transfer is told by the window's "Network error".
                { tag: "HTTP 500", fault: "http-500", name: "NewCo", message: "" },
                { tag: "HTTP 500 saying success", fault: "http-500-success", name: "NewCo", message: "" }
            ]
        }

        function test_notConfirmedKeepsTheDialogOpen(data) {
            restService(data.fault)
            open(false)
            field().text = data.name
            mouseClick(findChild(company, "saveButton"))
            verify(verifying().running)

            tryCompare(verifying(), "running", false, 5000)
            compare(message(), data.message)
            verify(company.visible)
            compare(company.body.httpRequestId, "")
            compare(storedCompany(), "OldCo")
            compare(mainWindow.userCompany, "OldCo")
            compare(mainWindow.calls.length, 0)
        }

        function test_acceptedInEntryModeStoresAndLogsIn() {
            restService("none")
            save(open(false), "NewCo")
            tryVerify(function () { return !company.visible }, 5000, "accepted")
            verify(!verifying().running)
            compare(storedCompany(), "NewCo")
            compare(mainWindow.userCompany, "NewCo")
            verify(mainWindow.userLoginTime > 1)
            verify(mainWindow.busyShow.running)
            compare(mainWindow.busyShow.tips, "Connect to network")
            compare(mainWindow.callsNamed("login")[0].args, [mainWindow.userName, "NewCo"])
            compare(mainWindow.callsNamed("channelJoin").length, 0)
            verify(faceList.count > 0)
        }

        // Another program holds the store when the company is confirmed: the
        // box stays open and says so; once the lock is gone, Save stores it.
        function test_acceptedWhileAnotherProgramLocksTheStore() {
            restService("none")
            var body = open(false)
            dbLock.hold(databaseName)
            tryCompare(dbLock, "held", true, 30000)
            save(body, "NewCo")
            tryVerify(function () { return !verifying().running }, 5000, "answered")
            verify(company.visible)
            compare([mainWindow.movraMsgBox.msgTitle, mainWindow.movraMsgBox.msgContent],
                    ["Notice", "Unable to save the data"])
            compare(mainWindow.userCompany, "OldCo")
            compare(mainWindow.calls.length, 0)
            mainWindow.movraMsgBox.visible = false

            dbLock.release()
            tryCompare(dbLock, "held", false, 10000)
            save(body, "NewCo")
            tryVerify(function () { return !company.visible }, 5000, "accepted")
            compare(storedCompany(), "NewCo")
            compare(mainWindow.userCompany, "NewCo")
        }

        // The company that the try-out script gives its robots and asks the
        // operator to enter.
        function tryOutCompany() {
            var script = movraApp.readFile(movraApp.canonicalFilePath(Qt.resolvedUrl("../../../scripts/try-movra.sh")))
            var found = /^COMPANY="([^"]*)"$/m.exec(script)
            verify(found, "the try-out script names its company")
            return found[1]
        }

        function test_tryOutCompanyIsAccepted() {
            var name = tryOutCompany()
            var rest = createTemporaryObject(restComponent, testCase, { companies: [name] })
            mainWindow.yoxHostRoot = rest.baseUrl
            var body = open(false)
            field().text = name
            compare(message(), "")
            verify(findChild(company, "saveButton").enabled)
            save(body, name)
            tryVerify(function () { return !company.visible }, 5000, "accepted")
            compare(mainWindow.callsNamed("login")[0].args, [mainWindow.userName, name])
        }

        function test_acceptedInEditModeOnlyMovesTheChannel() {
            restService("none")
            save(open(true), "NewCo")
            tryVerify(function () { return !company.visible }, 5000, "accepted")
            compare(storedCompany(), "NewCo")
            compare(mainWindow.calls.map(function (c) { return [c.name].concat(c.args) }),
                    [["channelLeave", "OldCo"], ["channelJoin", "NewCo"]])
            compare(mainWindow.userLoginTime, 1)
            verify(!mainWindow.busyShow.running)
        }

        // The service never answers; the replies come from the test.
        function test_otherRepliesAreIgnored() {
            restService("no-answer")
            var body = open(false)
            var id = save(body, "NewCo")
            movraApp.onReceivedHttpMessage(movraApp.createUuid(), accepted)
            verify(verifying().running)
            compare(storedCompany(), "OldCo")
            compare(body.httpRequestId, id)
        }

        function test_timeoutThenALateReplyChangesNothing() {
            restService("no-answer")
            company.answerTimeout = 200
            var body = open(false)
            var id = save(body, "NewCo")
            tryCompare(findChild(company, "companyMessage"), "text",
                       "Timeout! Please check the network connection.", 5000)
            verify(!verifying().running)
            compare(body.httpRequestId, "")
            movraApp.onReceivedHttpMessage(id, accepted)
            compare(storedCompany(), "OldCo")
            verify(company.visible)
            compare(mainWindow.calls.length, 0)
        }

        function test_editModeCloseAndCancelKeepTheOldCompany_data() {
            return [{ tag: "close", button: "closeButton" }, { tag: "Cancel", button: "cancelButton" },
                    { tag: "Escape", button: "Escape" }]
        }

        function test_editModeCloseAndCancelKeepTheOldCompany(data) {
            open(true)
            field().text = "OtherCo"
            if (data.button === "Escape")
                verify(keys.clickUntil(field(), Qt.Key_Escape, function () { return !company.visible }), "Escape")
            else
                mouseClick(findChild(company, data.button))
            verify(!company.visible)
            compare(mainWindow.userCompany, "OldCo")
            compare(storedCompany(), "OldCo")
        }
    }
}
