import QtQuick 2.12
import QtTest 1.2
import MovraTest 1.0
import "../common"
import "../main"

// The robot users page against simulated robots: the stored list, loading
// pages from the robot, search and manage mode, the editor and saving.
TestCase {
    id: testCase
    name: "UserPage"
    when: windowShown

    MainWindowHarness { id: fixture }

    readonly property string company: "MovraUsersCo"

    RobotSim { id: robot; sn: "Movra.01.0000000000e1"; name: "Lobby" }
    RobotSim { id: other; sn: "Movra.01.0000000000e2"; name: "Annex" }

    SignalSpy { id: robotCommands; target: robot; signalName: "commandReceived" }
    // The content-delivery base that head images come from.
    ObjectStoreSim { id: store }
    HostileDataSim { id: hostile }
    SignalSpy { id: memberList; target: agoraSigEngine; signalName: "channelUserList" }
    // Another program holding the database's write lock.
    DatabaseLock { id: dbLock }
    StallMeter { id: stallMeter }

    property var win: null
    property var page: null

    // A face that cannot be fetched: nothing listens on the discard port.
    readonly property string deadFace: "http://127.0.0.1:9/faces/head.png"

    function user(id, name, status, extra) {
        var u = { id: String(id), name: name, title: "", gender: 0, status: status, note: "", size: 0,
                  face_info: [] }
        for (var key in extra)
            u[key] = extra[key]
        return u
    }

    function manyUsers(count) {
        var list = []
        for (var i = 1; i <= count; ++i)
            list.push(user(i, "User " + i, 3))
        return list
    }

    function initTestCase() {
        robot.company = company
        other.company = company
    }

    function init() {
        robot.failures = {}
        robot.silentCommands = []
        robot.usersPageOrder = []
        robot.usersPageSize = 10
        robot.users = []
        robot.lockedBy = ""
        tryVerify(function () { return robot.online && other.online }, 5000, "robots online")
        robotCommands.clear()
    }

    function cleanup() {
        dbLock.release()
        tryCompare(dbLock, "held", false)
        fixture.stop()
        tryCompare(fixture, "window", null)
    }

    // rows: stored rbt_user rows {sn, key, name, status}; beforeShowing runs
    // just before the users page is chosen.
    function openPage(rows, beforeShowing) {
        fixture.storedDatabase(company, [{ sn: robot.sn, name: "Lobby" }, { sn: other.sn, name: "Annex" }])
        fixture.run([["UPDATE appdata SET movra_sn = ?", [robot.sn]]].concat((rows || []).map(function (r) {
            return ["INSERT INTO rbt_user (sn, key, name, title, gender, status, note, size) VALUES (?, ?, ?, '', 0, ?, ?, 0)",
                    [r.sn, r.key, r.name, r.status, r.note || ""]]
        })))
        memberList.clear()
        win = fixture.start({})
        memberList.wait(5000)
        tryCompare(win, "movraSn", robot.sn)
        tryVerify(function () { return win.getRobotStatus(robot.sn) === "unlocked" }, 5000, "robot free")
        if (beforeShowing)
            beforeShowing()
        win.mainNavBar.doSwitchPage(2)
        page = fixture.child("userPage")
        page.timeouts.headImages = 10
        tryVerify(function () { return content() && content().objectName === "userContent" }, 5000, "user list")
        return page
    }

    function content() {
        return page.content
    }

    function part(name) {
        return fixture.find(content(), name)
    }

    function shownNames() {
        var names = []
        var model = content().shownUsers
        for (var i = 0; i < model.count; ++i)
            names.push(model.get(i).name)
        return names
    }

    function storedRows(sn) {
        return fixture.query("SELECT * FROM rbt_user WHERE sn = ? ORDER BY id", [sn])
    }

    function heard(key) {
        for (var i = 0; i < robotCommands.count; ++i) {
            if (robotCommands.signalArguments[i][1] === key)
                return true
        }
        return false
    }

    // The robot has heard everything the window sent it before now.
    function settle() {
        win.requestRobotStatus(robot.sn)
        tryVerify(function () { return heard("request_robot_status") }, 5000, "status request heard")
    }

    function waitForRelease() {
        tryVerify(function () { return heard("request_disconnect_robot") }, 5000, "robot let go")
    }

    function load() {
        mouseClick(part(content().userList.count > 0 ? "loadButton" : "noUsersLoad"))
    }

    function tile(name) {
        var grid = part("userGrid")
        // The grid makes its tiles when it is polished.
        waitForItemPolished(grid)
        var items = grid.contentItem.children
        for (var i = 0; i < items.length; ++i) {
            if (items[i].objectName === "userTile" && items[i].user.name === name)
                return items[i]
        }
        return null
    }

    // Opening -----------------------------------------------------------------

    function test_storedUsersOpenWithoutAsking() {
        openPage([{ sn: robot.sn, key: "7", name: "Ann", status: 3, note: "line one\\nline two" },
                  { sn: other.sn, key: "8", name: "Bo", status: 3 }])
        compare(shownNames(), ["Ann"])
        compare(content().userList.get(0).note, "line one\nline two")
        compare(content().userList.get(0).downloadStatus, "downloaded")
        compare(part("userCount").text, "1 in total")
        verify(!heard("get_all_users"))
    }

    function test_noStoredUsersOffersLoad() {
        openPage([])
        verify(part("noUsersPanel").visible)
        verify(!part("userGrid").visible)
    }

    // Shows count users, stored (opening the page again) or from the robot
    // in pages of 10; returns the CPU time the window's threads spent on it
    // and the longest GUI stall meanwhile, in ms.
    function showUsers(way, count) {
        var rows = []
        if (way === "stored") {
            for (var i = 1; i <= count; ++i)
                rows.push({ sn: robot.sn, key: String(i), name: "User " + i, status: 3 })
        } else {
            robot.users = manyUsers(count)
        }
        openPage(rows)
        page.timeouts.load = 60000
        stallMeter.begin()
        var start = cpuClock.windowThreadsMs()
        if (way === "stored")
            content().openFromDatabase()
        else
            load()
        tryCompare(content().userList, "count", count, 120000)
        tryCompare(win.busyShow, "running", false, 60000)
        waitForItemPolished(part("userGrid"))
        var ms = cpuClock.windowThreadsMs() - start
        var ticks = stallMeter.ticks
        tryVerify(function () { return stallMeter.ticks > ticks }, 5000, "ticking")
        stallMeter.stop()
        return { ms: ms, stall: stallMeter.longest }
    }

    // Five times the users cost about five times the work, not twenty-five
    // (each user added walked every row: 2,500 took seconds), and never hold
    // the window for long (they held it for seconds). The floor keeps the
    // clock's 10 ms ticks out of the ratio.
    function test_usersShownInLinearWork_data() {
        return [
            { tag: "opening stored users", way: "stored" },
            { tag: "loading pages of 10", way: "robot" }
        ]
    }

    function test_usersShownInLinearWork(data) {
        var few = showUsers(data.way, 500)
        cleanup()
        init()
        var many = showUsers(data.way, 2500)
        verify(many.ms <= 10 * Math.max(few.ms, 100), "2,500 users cost " + many.ms + " ms, 500 users " + few.ms + " ms")
        verify(many.stall <= 1000, "longest GUI stall " + many.stall + " ms")
    }

    // Twenty times the users hold the window about as long as the anchor, not
    // twenty times as long: no turn of the event loop works on every user
    // (the whole list was stored, and its faces read back, row by row in the
    // turn of the last page). The floor keeps a busy machine's short stalls
    // out of the ratio.
    function test_longestStallStaysFlat_data() {
        return test_usersShownInLinearWork_data()
    }

    function test_longestStallStaysFlat(data) {
        var few = showUsers(data.way, 600)
        cleanup()
        init()
        var many = showUsers(data.way, 12000)
        verify(many.stall <= 3 * Math.max(few.stall, 100),
               "12,000 users held the window " + many.stall + " ms, 600 users " + few.stall + " ms")
    }

    // Loading -------------------------------------------------------------------

    function test_loadPages_data() {
        return [
            { tag: "in order", order: [], listed: 25 },
            { tag: "repeated page", order: [1, 2, 2, 3], listed: 25 },
            { tag: "out of order", order: [2, 1, 3], listed: 25 },
            { tag: "lost page", order: [1, 3], listed: 15, timeout: true }
        ]
    }

    function test_loadPages(data) {
        robot.users = manyUsers(25)
        robot.usersPageOrder = data.order
        openPage([{ sn: robot.sn, key: "old", name: "Old", status: 3 },
                  { sn: other.sn, key: "1", name: "Other robot's", status: 3 }])
        // The pages that come are in long before either wait ends, also on a loaded machine.
        page.timeouts.load = data.timeout ? 3000 : 30000
        load()
        compare(win.busyShow.tips, "Loading users' profile")
        if (data.timeout) {
            var question = fixture.find(content(), "reloadQuestion")
            tryCompare(question, "visible", true, 10000)
            compare(question.warnContent, "Timeout! Are you sure you want to re-load?")
            verify(!fixture.find(page, "hideListButton").enabled)
        }
        tryCompare(win.busyShow, "running", false)
        tryCompare(content().userList, "count", data.listed)
        compare(part("userCount").text, data.listed + " in total")
        var ids = {}
        for (var i = 0; i < content().userList.count; ++i)
            ids[content().userList.get(i).id] = true
        compare(Object.keys(ids).length, data.listed)
        // The stored copy changes only with a complete list, and only this robot's.
        var stored = storedRows(robot.sn).map(function (r) { return r.key })
        compare(stored.length, data.timeout ? 1 : 25)
        compare(stored.indexOf("old") >= 0, !!data.timeout)
        compare(storedRows(other.sn).length, 1)
        // Complete or timed out, the robot is let go.
        waitForRelease()
    }

    function test_reloadAfterTimeout() {
        robot.users = manyUsers(3)
        robot.silentCommands = ["get_all_users"]
        openPage([])
        page.timeouts.load = 200
        load()
        var question = fixture.find(content(), "reloadQuestion")
        tryCompare(question, "visible", true)
        robot.silentCommands = []
        // The load asked again is answered: its wait is not what is tested.
        page.timeouts.load = 30000
        mouseClick(fixture.find(question, "okButton") || fixture.find(win.contentItem, "okButton"))
        tryCompare(content().userList, "count", 3)
        compare(storedRows(robot.sn).length, 3)
    }

    function test_loadNotBound() {
        robot.failures = { "get_all_users": "fail_not_bound" }
        openPage([])
        load()
        tryCompare(win.movraMsgBox, "visible", true)
        compare(win.movraMsgBox.msgTitle, "Load")
        compare(win.movraMsgBox.msgContent, "No robot. Please link a robot first")
        verify(!win.busyShow.running)
    }

    function test_rolesOrderTheTiles() {
        robot.users = [user(1, "Visitor A", 3), user(2, "Super A", 5), user(3, "Admin A", 4), user(4, "Super B", 5)]
        openPage([])
        load()
        tryCompare(content().userList, "count", 4)
        compare(shownNames(), ["Super A", "Super B", "Admin A", "Visitor A"])
    }

    // A 2 by 2 picture as text.
    readonly property string facePicture: "P3\n2 2\n255\n0 0 0\n255 255 255\n255 255 255\n0 0 0\n"

    // Head images are stored under names of the robot and user, never the
    // URL's; one that cannot be fetched no longer counts as downloading.
    function test_headImages_data() {
        return [
            { tag: "fetched", file: "faces/head.ppm", stored: true, status: "downloaded", shown: Image.Ready },
            // Stored, but refused when shown: the placeholder stays.
            { tag: "picture bomb", file: "faces/bomb.png", bomb: true, stored: true, status: "downloaded",
              shown: Image.Error },
            { tag: "not found", file: "faces/missing.ppm", stored: false, status: "failed", shown: Image.Null },
            { tag: "nobody listens", url: deadFace, stored: false, status: "failed", shown: Image.Null }
        ]
    }

    function test_headImages(data) {
        store.removeObject("faces/head.ppm")
        if (data.bomb)
            store.seedFile(data.file, hostile.writePngBomb("bomb.png", 8000, 8000))
        else if (data.stored)
            store.seedObject(data.file, facePicture)
        var url = data.url || movraApp.getRemoteUrl(data.file)
        robot.users = [user(1, "Ann", 3, { face_info: [{ face_url: url, face_feature: "f" }] })]
        openPage([])
        // Long enough to see the wait before the downloads start.
        page.timeouts.headImages = 500
        load()
        tryCompare(content().userList, "count", 1)
        verify(page.downloadingIcons())
        tryCompare(content().userList.get(0), "downloadStatus", data.status)
        verify(!page.downloadingIcons())
        var row = storedRows(robot.sn)[0]
        compare(row.face0, url)
        verify(/\/user_head_[0-9A-F]{32}$/.test(row.local_face0), row.local_face0)
        verify(row.local_face0.indexOf(movraPathAdm.getDirTempData()) === 0)
        compare(movraApp.fileExist(row.local_face0), data.stored)
        compare(content().userList.get(0).localHeadImage, data.stored ? row.local_face0 : "")
        tryCompare(fixture.find(tile("Ann"), "headPicture"), "status", data.shown)
    }

    // A load that no longer names a user takes the user's face off the disk;
    // the faces that another robot's stored users name stay.
    function test_unlistedUsersFacesLeave() {
        store.seedObject("faces/head.ppm", facePicture)
        var faces = { face_info: [{ face_url: movraApp.getRemoteUrl("faces/head.ppm"), face_feature: "f" }] }
        var kept = movraApp.filePath(movraPathAdm.getDirTempData(), "user_head_" + movraApp.md5("Annex's user"))
        verify(movraApp.writeFile(kept, facePicture))
        robot.users = [user(1, "Ann", 3, faces), user(2, "Bo", 3, faces)]
        openPage([{ sn: other.sn, key: "9", name: "Cy", status: 3 }])
        fixture.run([["UPDATE rbt_user SET local_face0 = ? WHERE sn = ?", [kept, other.sn]]])
        load()
        tryCompare(content().userList, "count", 2)
        tryVerify(function () { return !page.downloadingIcons() }, 10000, "faces stored")
        var gone = storedRows(robot.sn).map(function (row) { return row.local_face0 })
        gone.forEach(function (path) { verify(movraApp.fileExist(path), path) })

        robot.users = [user(3, "Di", 3, faces)]
        load()
        tryCompare(content().userList, "count", 1)
        tryVerify(function () { return !page.downloadingIcons() }, 10000, "face stored")
        gone.forEach(function (path) {
            tryVerify(function () { return !movraApp.fileExist(path) }, 10000, "face of a user no longer listed")
        })
        verify(movraApp.fileExist(storedRows(robot.sn)[0].local_face0))
        verify(movraApp.fileExist(kept))
    }

    // Search and manage mode -------------------------------------------------------

    function test_searchAndSelectAll() {
        robot.users = [user(1, "Anna", 3), user(2, "Hannah", 5), user(3, "Bob", 4), user(4, "Nancy", 3)]
        openPage([])
        load()
        tryCompare(content().userList, "count", 4)
        mouseClick(part("optionButton"))
        // The bar's buttons take their places at the next polish.
        waitForItemPolished(part("manageBar"))
        verify(!part("syncButton").enabled)
        part("userSearch").text = "NN"
        compare(shownNames(), ["Hannah", "Anna"])
        compare(part("userCount").text, "2 in total")
        mouseClick(part("selectAllButton"))
        var ticked = []
        for (var i = 0; i < content().userList.count; ++i) {
            if (content().userList.get(i).checked)
                ticked.push(content().userList.get(i).name)
        }
        compare(ticked, ["Anna"])
        compare(part("selectedCount").text, "1 selected")
        verify(part("syncButton").enabled)
        compare(fixture.find(tile("Hannah"), "userCheck").visible, false)
        compare(fixture.find(tile("Anna"), "userCheck").visible, true)
        // A new search shows other users: the ticks go.
        part("userSearch").text = ""
        compare(content().checkedCount, 0)
        mouseClick(part("selectAllButton"))
        compare(content().checkedCount, 3)
        mouseClick(part("backButton"))
        compare(content().checkedCount, 0)
        verify(!content().manageMode)
    }

    // Pushing ------------------------------------------------------------------------

    function pickRobot(picker, sn) {
        for (var i = 0; i < picker.robots.count; ++i) {
            if (picker.robots.get(i).rbtSN === sn)
                picker.toggleRow(i)
        }
    }

    function queuedFor(sn) {
        var items = []
        var list = win.syncPage.syncingList
        for (var i = 0; i < list.count; ++i) {
            if (list.get(i).rbtSN === sn)
                items.push(list.get(i).fileName + ":" + list.get(i).fileType)
        }
        return items
    }

    function test_pushTickedUsers() {
        robot.users = [user(1, "Ann", 3, { face_info: [{ face_url: deadFace, face_feature: "f1" }] }),
                       user(2, "Bo", 4), user(3, "Boss", 5)]
        openPage([])
        load()
        tryCompare(content().userList, "count", 3)
        mouseClick(part("optionButton"))
        waitForItemPolished(part("manageBar"))
        mouseClick(fixture.find(tile("Ann"), "userCheck"))
        mouseClick(fixture.find(tile("Bo"), "userCheck"))
        compare(content().checkedCount, 2)
        mouseClick(part("syncButton"))
        var picker = fixture.find(page, "userRobotBox")
        tryCompare(picker, "visible", true)
        compare(picker.syncType, win.movraConstant.sync_type_user)
        compare(picker.users.count, 2)
        compare(picker.users.get(0).id, "1")
        compare(picker.users.get(0).face_info.get(0).face_feature, "f1")
        pickRobot(picker, other.sn)
        mouseClick(fixture.find(picker, "pickerSync"))
        tryCompare(picker, "visible", false)
        compare(queuedFor(other.sn).sort(), ["1:Users", "2:Users"])
        verify(!content().manageMode)
        compare(content().checkedCount, 0)
    }

    function test_pushOneUser() {
        robot.users = [user(1, "Ann", 3), user(2, "Bo", 4)]
        openPage([])
        load()
        tryCompare(content().userList, "count", 2)
        tile("Bo").syncRequested()
        var picker = fixture.find(page, "userRobotBox")
        tryCompare(picker, "visible", true)
        compare(picker.users.count, 1)
        compare(picker.users.get(0).name, "Bo")
    }

    // Editor -------------------------------------------------------------------------

    function openEditor(name) {
        var t = tile(name)
        mouseClick(t)
        var info = part("userInfo")
        tryCompare(info, "visible", true)
        mouseClick(fixture.find(info, "editUser"))
        var editor = part("userEdit")
        tryCompare(editor, "visible", true)
        return editor
    }

    function test_editLimits_data() {
        return [
            { tag: "name", field: "nameField", typed: "abcdefghi", kept: "abcdefgh",
              message: "No more than 8 characters ", counter: "nameCounter", count: "8/8" },
            { tag: "title", field: "titleField", typed: "abcdef", kept: "abcde",
              message: "No more than 5 characters ", counter: "titleCounter", count: "5/5" },
            { tag: "remark", field: "remarkArea", typed: new Array(102).join("r"), kept: new Array(101).join("r"),
              message: "No more than 100 characters ", counter: "remarkCounter", count: "100/100" }
        ]
    }

    function test_editLimits(data) {
        robot.users = [user(1, "Ann", 3)]
        openPage([])
        load()
        tryCompare(content().userList, "count", 1)
        var editor = openEditor("Ann")
        var field = fixture.find(editor, data.field)
        field.text = data.typed
        compare(field.text, data.kept)
        compare(fixture.find(editor, "editMessage").text, data.message)
        compare(fixture.find(editor, data.counter).text, data.count)
        var name = fixture.find(editor, "nameField")
        name.text = ""
        verify(!fixture.find(editor, "saveUser").enabled)
    }

    function test_save_data() {
        return [
            { tag: "saved" },
            { tag: "refused", failure: "fail_inner_error", failed: true },
            { tag: "unanswered", silent: true, failed: true }
        ]
    }

    function test_save(data) {
        robot.users = [user(1, "Ann", 3, { title: "Host", face_info: [{ face_url: deadFace, face_feature: "f1" }] })]
        openPage([{ sn: other.sn, key: "1", name: "Ann on the other robot", status: 3 }])
        // Short only when the wait is what the row is about.
        page.timeouts.save = data.silent ? 300 : 30000
        load()
        tryCompare(content().userList, "count", 1)
        var editor = openEditor("Ann")
        if (data.failure)
            robot.failures = { "set_user": data.failure }
        if (data.silent)
            robot.silentCommands = ["set_user"]
        fixture.find(editor, "nameField").text = "Anna"
        fixture.find(editor, "remarkArea").text = "first\nsecond"
        mouseClick(fixture.find(editor, "gender2"))
        mouseClick(fixture.find(editor, "saveUser"))
        compare(win.busyShow.tips, "Saving")
        tryCompare(win.busyShow, "running", false)
        var stored = storedRows(robot.sn)[0]
        if (data.failed) {
            tryCompare(win.movraMsgBox, "visible", true)
            compare(win.movraMsgBox.msgTitle, "Users")
            compare(win.movraMsgBox.msgContent, "Unable to save the data")
            verify(editor.visible)
            compare(content().userList.get(0).name, "Ann")
            compare(stored.name, "Ann")
        } else {
            tryCompare(editor, "visible", false)
            var record = content().userList.get(0)
            compare(record.name, "Anna")
            compare(record.gender, 2)
            compare(record.note, "first\nsecond")
            compare(robot.users[0].name, "Anna")
            compare(robot.users[0].note, "first\nsecond")
            compare(robot.users[0].face_info[0].face_feature, "f1")
            compare(stored.name, "Anna")
            compare(stored.note, "first\\nsecond")
            compare(stored.gender, 2)
            mouseClick(tile("Anna"))
            compare(fixture.find(part("userInfo"), "infoValue4").text, "first\nsecond")
        }
        compare(storedRows(other.sn)[0].name, "Ann on the other robot")
        waitForRelease()
    }

    // The control page holds the robot: letting it go would drop that control.
    function test_robotHeldFromTheControlPageStaysHeld_data() {
        return [
            { tag: "complete load" },
            { tag: "timed-out load", lostPage: true },
            { tag: "saved", save: "success" },
            { tag: "refused save", save: "fail_inner_error" },
            { tag: "unanswered save", save: "" }
        ]
    }

    function test_robotHeldFromTheControlPageStaysHeld(data) {
        robot.users = manyUsers(data.lostPage ? 15 : 3)
        robot.usersPageOrder = data.lostPage ? [1] : []
        openPage([])
        robot.lockedBy = win.userName
        tryVerify(function () { return win.getRobotStatus(robot.sn) === "locked_by_you" }, 5000, "robot held")
        win.currentConnectedSn = robot.sn
        page.timeouts.load = data.lostPage ? 300 : 5000
        page.timeouts.save = 300
        load()
        if (data.lostPage)
            tryCompare(fixture.find(content(), "reloadQuestion"), "visible", true)
        tryCompare(win.busyShow, "running", false)
        tryVerify(function () { return content().userList.count > 0 }, 5000, "users listed")
        if (data.save !== undefined) {
            if (data.save === "")
                robot.silentCommands = ["set_user"]
            else if (data.save !== "success")
                robot.failures = { "set_user": data.save }
            var editor = openEditor("User 1")
            fixture.find(editor, "nameField").text = "Anna"
            robotCommands.clear()
            mouseClick(fixture.find(editor, "saveUser"))
            tryVerify(function () { return heard("set_user") }, 5000, "save sent")
            tryCompare(win.busyShow, "running", false)
        }
        settle()
        verify(!heard("request_disconnect_robot"))
        compare(robot.lockedBy, win.userName)
        compare(win.getRobotStatus(robot.sn), "locked_by_you")
    }

    // A store that throws (a missing table here; "database is locked" in the
    // field) ends the load; the page lock is free for the next one.
    function test_failingStoreEndsTheLoad() {
        robot.users = manyUsers(3)
        openPage([{ sn: robot.sn, key: "old", name: "Old", status: 3 }])
        fixture.run([["ALTER TABLE rbt_user RENAME TO rbt_user_away"]])
        load()
        tryCompare(win.movraMsgBox, "visible", true)
        compare(win.movraMsgBox.msgTitle, "Load")
        compare(win.movraMsgBox.msgContent, "Load failed")
        verify(!win.busyShow.running)
        verify(!content().loading)
        waitForRelease()

        fixture.run([["ALTER TABLE rbt_user_away RENAME TO rbt_user"]])
        win.movraMsgBox.visible = false
        load()
        tryCompare(win.busyShow, "running", false)
        tryCompare(content().userList, "count", 3)
        compare(storedRows(robot.sn).length, 3)
    }

    function test_loadBesideALock_data() {
        return [{ tag: "another program reads", kind: "read" }, { tag: "another program writes", kind: "write" },
                { tag: "our own import writes", kind: "own" }]
    }

    // A load the store refuses ends with its message and the stored copy
    // shown as it was; the next load stores and shows the robot's users.
    function test_loadBesideALock(data) {
        robot.users = manyUsers(3)
        openPage([{ sn: robot.sn, key: "old", name: "Old", status: 3 }])
        tryCompare(content().userList, "count", 1)
        var before = { shown: shownNames(), stored: storedRows(robot.sn) }
        dbLock.hold(fixture.databaseName(), data.kind)
        tryCompare(dbLock, "held", true, 10000)
        load()
        if (data.kind !== "read") {
            tryCompare(win.movraMsgBox, "visible", true)
            compare(win.movraMsgBox.msgContent, "Load failed")
            verify(!win.busyShow.running)
            tryCompare(content().userList, "count", 1)
            compare({ shown: shownNames(), stored: storedRows(robot.sn) }, before)
            waitForRelease()
            dbLock.release()
            tryCompare(dbLock, "held", false, 10000)
            win.movraMsgBox.visible = false
            load()
        }
        tryCompare(win.busyShow, "running", false)
        verify(!win.movraMsgBox.visible)
        tryCompare(content().userList, "count", 3)
        compare(storedRows(robot.sn).length, 3)
    }

    function lockDatabase() {
        dbLock.hold(fixture.databaseName())
        tryCompare(dbLock, "held", true, 10000)
    }

    function unlockDatabase() {
        dbLock.release()
        tryCompare(dbLock, "held", false, 10000)
    }

    // Another program holds the write lock when the robot accepts the save:
    // the busy state ends with the failure, nothing changes; once the lock is
    // gone the same save goes through.
    function test_saveWhileAnotherProgramLocksTheStore() {
        robot.users = [user(1, "Ann", 3)]
        openPage([])
        load()
        tryCompare(content().userList, "count", 1)
        tryCompare(win.busyShow, "running", false)
        var editor = openEditor("Ann")
        fixture.find(editor, "nameField").text = "Anna"
        lockDatabase()
        mouseClick(fixture.find(editor, "saveUser"))
        compare(win.busyShow.tips, "Saving")
        tryCompare(win.busyShow, "running", false)
        tryCompare(win.movraMsgBox, "visible", true)
        compare(win.movraMsgBox.msgTitle, "Users")
        compare(win.movraMsgBox.msgContent, "Unable to save the data")
        verify(editor.visible)
        compare(content().userList.get(0).name, "Ann")

        unlockDatabase()
        win.movraMsgBox.visible = false
        mouseClick(fixture.find(editor, "saveUser"))
        tryCompare(editor, "visible", false)
        verify(!win.busyShow.running)
        compare(content().userList.get(0).name, "Anna")
        compare(storedRows(robot.sn)[0].name, "Anna")
    }

    // Opening while the store cannot be read (its table gone, as in a damaged
    // file) says so instead of "No users"; a second try reads the stored
    // users. Another program's lock no longer keeps the page from reading.
    function test_openWhileTheStoreCannotBeRead() {
        openPage([{ sn: robot.sn, key: "7", name: "Ann", status: 3 }], function () {
            fixture.run([["ALTER TABLE rbt_user RENAME TO rbt_user_away"]])
        })
        tryCompare(win.movraMsgBox, "visible", true)
        compare(win.movraMsgBox.msgTitle, "Users")
        compare(win.movraMsgBox.msgContent, "Unable to read the data")
        compare(part("noUsersText").text, "Unable to read the data")
        verify(!heard("get_all_users"))

        fixture.run([["ALTER TABLE rbt_user_away RENAME TO rbt_user"]])
        win.movraMsgBox.visible = false
        mouseClick(part("noUsersLoad"))
        tryCompare(content().userList, "count", 1)
        compare(shownNames(), ["Ann"])
        verify(!part("noUsersPanel").visible)
        verify(!heard("get_all_users"))
    }

    // Faces are fetched from the web only: a robot cannot make the page copy
    // a local file into its downloads.
    function test_onlyWebFacesAreTaken_data() {
        return [
            { tag: "local file", url: "file:///etc/hostname" },
            { tag: "resource", url: "qrc:/ui/data/config.json" },
            { tag: "bare path", url: "/etc/hostname" }
        ]
    }

    function test_onlyWebFacesAreTaken(data) {
        robot.users = [user(1, "Ann", 3, { face_info: [{ face_url: data.url, face_feature: "f1" }] }),
                       user(2, "Bo", 3, { face_info: [{ face_url: deadFace, face_feature: "f2" }] })]
        openPage([])
        load()
        tryCompare(content().userList, "count", 2)
        var ann = content().userList.get(content().userList.get(0).id === "1" ? 0 : 1)
        compare(ann.face_info.count, 0)
        compare(ann.downloadStatus, "NoStart")
        var rows = storedRows(robot.sn)
        var stored = rows[0].key === "1" ? rows[0] : rows[1]
        verify(!stored.face0 && !stored.local_face0, JSON.stringify(stored))
        // The web face next to it is fetched (and fails: nobody listens).
        tryVerify(function () { return !page.downloadingIcons() }, 5000, "downloads over")
        verify(!movraApp.fileExist(content()._localHead("1", 0)))
    }

    function test_superAdminCannotBePushed() {
        robot.users = [user(1, "Boss", 5), user(2, "Ann", 3)]
        openPage([])
        load()
        tryCompare(content().userList, "count", 2)
        mouseClick(part("optionButton"))
        verify(!fixture.find(tile("Boss"), "userCheck").visible)
        verify(fixture.find(tile("Ann"), "userCheck").visible)
        verify(!tile("Boss").offersSync)
        verify(tile("Ann").offersSync)
    }

    // Status -------------------------------------------------------------------------

    function test_unavailableRobotShowsItsNotice_data() {
        return [
            { tag: "occupied", status: "locked", text: "Sorry ,the robot is controlled by another PC" },
            { tag: "offline", status: "offline", text: "Sorry ,the robot has gone offline" },
            { tag: "emergency", status: "emergency_stop", text: "Sorry,robot is at emergency stop" },
            { tag: "upgrading", status: "upgrading", text: "Sorry,robot is upgrading." },
            { tag: "E-skin", status: "e_skin", text: "Sorry, E-skin is displayed on the robot" },
            { tag: "not bound", status: "not_bound", text: "Sorry ,please re-link the robot " }
        ]
    }

    function test_unavailableRobotShowsItsNotice(data) {
        openPage([])
        win.robotStatus(robot.sn, data.status)
        tryVerify(function () { return content() && content().objectName === "rbtOffline" })
        compare(fixture.find(content(), "noticeText").text, data.text)
        win.robotStatus(robot.sn, "unlocked")
        tryVerify(function () { return content() && content().objectName === "userContent" })
    }
}
