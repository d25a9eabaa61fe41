import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.2
import MovraTest 1.0
import "../robotpage"

// What a user sees of the real root window at its smallest and maximised:
// boxes centred on it, Escape as Cancel, the control bar and the navigation
// bar whole in every UI language, popups inside the window, the battery line
// in the current language and the web links of an installation without
// their addresses.
TestCase {
    id: testCase
    name: "WindowLayout"
    when: windowShown

    RobotPageFixture { id: fixture }

    RobotSim { id: robot; sn: "Movra.01.0000000000d1"; name: "Lobby" }

    SignalSpy { id: warnCancels; signalName: "cancel" }
    LayoutWait { id: layout; testCase: testCase }

    property var win: null
    property var view: null

    function initTestCase() {
        robot.company = fixture.company
    }

    function init() {
        movraTranslator.installTranslator("en")
        robot.lockedBy = ""
        if (!robot.online)
            robot.goOnline()
        tryVerify(function () { return robot.online }, 5000, "robot online")
        win = fixture.startWith([{ sn: robot.sn, name: "Lobby" }], robot.sn)
        tryVerify(function () {
            var item = fixture.central()
            return item && item.objectName === "robotPageCtrl" && !item.uncontrollable
        }, 5000, "control view")
        view = fixture.central()
    }

    function cleanup() {
        movraTranslator.installTranslator("en")
        fixture.stop()
        tryCompare(fixture, "window", null)
    }

    // An item's rectangle in window coordinates.
    function rectOf(item) {
        var origin = item.mapToItem(null, 0, 0)
        return { x: origin.x, y: origin.y, width: item.width, height: item.height }
    }

    function verifyInside(inner, outer, what) {
        verify(inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5
               && inner.x + inner.width <= outer.x + outer.width + 0.5
               && inner.y + inner.height <= outer.y + outer.height + 0.5,
               what + " " + JSON.stringify(inner) + " lies inside " + JSON.stringify(outer))
    }

    function setMaximized(maximized) {
        var bar = win.mainNavBar
        if (bar.showMaximized !== maximized)
            mouseClick(fixture.find(bar, "maxButton"))
        compare(bar.showMaximized, maximized)
        // Without a window manager nobody resizes the window: do as one would.
        win.width = maximized ? win.maximumWidth : win.minimumWidth
        win.height = maximized ? win.maximumHeight : win.minimumHeight
    }

    // The root window is the one that gets the keys (each test has a display of its own).
    function activate() {
        win.requestActivate()
        tryCompare(win, "active", true)
    }

    function holds(ancestor, item) {
        for (; item; item = item.parent) {
            if (item === ancestor)
                return true
        }
        return false
    }

    function connectRobot() {
        mouseClick(fixture.find(view, "connectButton"))
        tryVerify(function () { return view.robotTurnOn }, 5000, "connected")
        tryCompare(win.busyShow, "running", false)
    }

    // The first item under item (not item itself) that shows text.
    function textWith(item, text) {
        var children = item ? item.children || [] : []
        for (var i = 0; i < children.length; ++i) {
            if (children[i].text === text)
                return children[i]
            var found = textWith(children[i], text)
            if (found)
                return found
        }
        return null
    }

    // A click as a hand makes it: the release comes a moment after the press.
    function handClick(item) {
        mousePress(item)
        mouseRelease(item, item.width / 2, item.height / 2, Qt.LeftButton, Qt.NoModifier, 100)
    }

    // Each way of opening a box; returns the layer.
    readonly property var boxes: ({
        settings: function () {
            win.menuPageLoader.source = "qrc:/ui/robotpage/SettingPage.qml"
            return win.menuPageLoader.item
        },
        contact: function () {
            win.menuPageLoader.source = "qrc:/ui/robotpage/ContactUsPage.qml"
            return win.menuPageLoader.item
        },
        companyEdit: function () {
            win.company.isEditWindow = true
            win.company.visible = true
            return win.company
        },
        warn: function () {
            win.movraWarnBox.visible = true
            return win.movraWarnBox
        },
        message: function () {
            win.movraMsgBox.visible = true
            return win.movraMsgBox
        },
        busy: function () {
            win.busyShow.show("Connecting")
            return win.busyShow
        }
    })

    function test_boxesOpenCentredInTheWindow_data() {
        var rows = []
        for (var box in boxes) {
            rows.push({ tag: box + ", normal", box: box, maximized: false })
            rows.push({ tag: box + ", maximised", box: box, maximized: true })
        }
        return rows
    }

    function test_boxesOpenCentredInTheWindow(data) {
        setMaximized(data.maximized)
        var layer = boxes[data.box]()
        verify(layer && layer.visible, "box shown")
        var window = { x: 0, y: 0, width: win.width, height: win.height }
        tryVerify(function () {
            var box = rectOf(layer.container)
            return Math.abs(box.x + box.width / 2 - win.width / 2) <= 1
                    && Math.abs(box.y + box.height / 2 - win.height / 2) <= 1
        }, 2000, "box centred: " + JSON.stringify(rectOf(layer.container)) + " in " + JSON.stringify(window))
        verifyInside(rectOf(layer), window, "layer")
        compare([layer.width, layer.height], [win.width, win.height])
        verifyInside(rectOf(layer.container), window, "box")
        if (data.box === "settings")
            verifyInside(rectOf(textWith(layer, "Check for update")), rectOf(layer.container), "update button")
    }

    // The box shown first, then the window maximised (as a second start of
    // the application does it): the box moves along.
    function test_boxFollowsTheWindowWhenMaximised() {
        setMaximized(false)
        var layer = boxes.warn()
        win.mainNavBar.showMaximized = true
        movraApp.messageReceived("Wake up!")
        win.width = win.maximumWidth
        win.height = win.maximumHeight
        tryVerify(function () {
            var box = rectOf(layer.container)
            return Math.abs(box.x + box.width / 2 - win.width / 2) <= 1
        }, 2000, "box centred after maximising")
        compare(rectOf(layer).x, 0)
    }

    function test_escapeActsAsCancel_data() {
        return [
            { tag: "settings", box: "settings", closed: function () { return win.menuPageLoader.source == "" } },
            { tag: "contact", box: "contact", closed: function () { return win.menuPageLoader.source == "" } },
            { tag: "company, edit mode", box: "companyEdit", closed: function () { return !win.company.visible } },
            { tag: "question", box: "warn", closed: function () { return !win.movraWarnBox.visible } }
        ]
    }

    function test_escapeActsAsCancel(data) {
        warnCancels.target = win.movraWarnBox
        warnCancels.clear()
        var layer = boxes[data.box]()
        activate()
        verify(holds(layer, win.activeFocusItem), "the box took the keyboard focus")
        keyClick(Qt.Key_Escape)
        verify(data.closed(), "Escape closed the box")
        if (data.box === "warn")
            compare(warnCancels.count, 1)
        compare(win.userCompany, fixture.company)
    }

    // Escape while the busy indicator blocks the window does not end the wait.
    function test_escapeLeavesTheBusyIndicator() {
        var layer = boxes.busy()
        activate()
        verify(holds(layer, win.activeFocusItem), "the busy indicator took the keyboard focus")
        keyClick(Qt.Key_Escape)
        verify(win.busyShow.running)
    }

    // While the busy indicator blocks the window, the window's own controls
    // and a drag on the bar still work, at the smallest size and maximised;
    // the rest of the bar stays blocked.
    function test_busyIndicatorLeavesTheWindowControls_data() {
        var rows = []
        for (let maximized of [false, true]) {
            var size = maximized ? ", maximised" : ", smallest"
            rows.push({ tag: "close" + size, maximized: maximized, item: "closeButton", works: true,
                        done: function () { return fixture.exits === 1 } },
                      { tag: "maximise" + size, maximized: maximized, item: "maxButton", works: true,
                        done: function () { return win.mainNavBar.showMaximized !== maximized } },
                      { tag: "minimise" + size, maximized: maximized, item: "minButton", works: true,
                        done: function () { return win.visibility === Window.Minimized } },
                      { tag: "drag" + size, maximized: maximized, drag: true, works: true },
                      { tag: "page entry" + size, maximized: maximized, item: "navUsers", works: false,
                        done: function () { return win.currentPageIndex !== 0 } },
                      { tag: "account menu" + size, maximized: maximized, item: "avatar", works: false,
                        done: function () { return findChild(win.mainNavBar, "accountMenu").visible } })
        }
        return rows
    }

    function test_busyIndicatorLeavesTheWindowControls(data) {
        setMaximized(data.maximized)
        var bar = win.mainNavBar
        boxes.busy()
        if (data.drag) {
            // Between the page entries and the sync counter: the bar itself.
            var x = fixture.find(bar, "syncItem").mapToItem(bar, 0, 0).x - 40
            var y = bar.height / 2
            var from = Qt.point(win.x, win.y)
            mousePress(bar, x, y)
            mouseMove(bar, x + 20, y + 10, -1, Qt.LeftButton)
            mouseRelease(bar, x + 20, y + 10)
            tryVerify(function () { return win.x === from.x + 20 && win.y === from.y + 10 }, 5000,
                      "the window moved with the drag")
        } else {
            mouseClick(fixture.find(bar, data.item))
            compare(data.done(), data.works)
        }
        verify(win.busyShow.running)
    }

    function test_barLabelsAreWholeInEveryLanguage_data() {
        return [{ tag: "en", language: "en" }, { tag: "zh_CN", language: "zh_CN" },
                { tag: "zh_TW", language: "zh_TW" }, { tag: "zh_HK", language: "zh_HK" }]
    }

    function test_barLabelsAreWholeInEveryLanguage(data) {
        setMaximized(false)
        movraTranslator.installTranslator(data.language)
        var buttons = ["connectButton", "remoteCtrlButton", "customServiceButton", "locationButton",
                       "motionButton", "chargeButton", "powerOffButton"]
        var nav = win.mainNavBar
        var placed = buttons.map(function (name) {
            var button = fixture.find(view, name)
            return textWith(button, button.text) || button
        }).concat([fixture.find(view, "volumeItem"), fixture.find(view, "voiceText"),
                   fixture.find(nav, "navCenterControl"), fixture.find(nav, "syncItem")])
        layout.placed(placed)
        var last = null
        buttons.forEach(function (name) {
            var button = fixture.find(view, name)
            var label = textWith(button, button.text)
            verify(label, name + " shows its text")
            verify(!label.truncated, name + " label \"" + label.text + "\" is whole")
            last = button
        })
        var volume = rectOf(fixture.find(view, "volumeItem"))
        var lastRect = rectOf(last)
        verify(lastRect.x + lastRect.width <= volume.x, "the bar's actions end before the volume icon")
        var voice = rectOf(fixture.find(view, "voiceText"))
        verifyInside(voice, rectOf(view), "voice name")

        var lastItem = rectOf(fixture.find(nav, "navCenterControl"))
        verify(lastItem.x + lastItem.width <= rectOf(fixture.find(nav, "syncItem")).x,
               "the navigation items end before the sync counter")
        // The current item is drawn bold; the others keep their places.
        win.currentPageIndex = 5
        layout.placed(placed)
        compare(JSON.stringify(rectOf(fixture.find(nav, "navCenterControl"))), JSON.stringify(lastItem))
        win.currentPageIndex = 0
    }

    // The item that opens a popup and the popup: on the control view or on
    // the navigation bar.
    function popupParts(data) {
        var owner = data.onBar ? win.mainNavBar : view
        return { opener: fixture.find(owner, data.opener), popup: findChild(owner, data.popup) }
    }

    readonly property var popupRows: [
        { tag: "volume", opener: "volumeItem", popup: "voiceBar" },
        { tag: "language", opener: "languageText", popup: "languagePopup" },
        { tag: "voice", opener: "voiceText", popup: "voicePopup" },
        { tag: "account menu", opener: "avatar", popup: "accountMenu", onBar: true }
    ]

    function test_popupsStayInsideTheWindow_data() {
        return popupRows
    }

    function test_popupsStayInsideTheWindow(data) {
        setMaximized(false)
        connectRobot()
        var parts = popupParts(data)
        mouseClick(parts.opener)
        tryCompare(parts.popup, "opened", true)
        verifyInside(rectOf(parts.popup.background), rectOf(win.mainNavBar.parent), data.tag + " popup")
    }

    function test_iconsToggleTheirPopups_data() {
        return popupRows.filter(function (row) { return row.tag === "volume" || row.tag === "account menu" })
    }

    function test_iconsToggleTheirPopups(data) {
        connectRobot()
        var parts = popupParts(data)
        handClick(parts.opener)
        tryCompare(parts.popup, "opened", true)
        handClick(parts.opener)
        tryCompare(parts.popup, "opened", false)
        handClick(parts.opener)
        tryCompare(parts.popup, "opened", true)
    }

    // Smaller screens than the window's design size still hold all of it.
    function test_windowFitsTheScreen() {
        activate()
        var screen = win.screen
        verify(win.minimumWidth <= screen.desktopAvailableWidth && win.minimumHeight <= screen.desktopAvailableHeight,
               "minimum size " + win.minimumWidth + "x" + win.minimumHeight)
        tryVerify(function () {
            return win.x >= screen.virtualX && win.y >= screen.virtualY
                    && win.x + win.width <= screen.virtualX + screen.desktopAvailableWidth
                    && win.y + win.height <= screen.virtualY + screen.desktopAvailableHeight
        }, 2000, "window " + win.x + "," + win.y + " " + win.width + "x" + win.height + " on the screen")
    }

    function test_batteryLineFollowsTheLanguage() {
        var line = fixture.find(view, "batteryText")
        tryVerify(function () { return line.text.indexOf("Current: ") === 0 }, 5000, "battery line in English")
        movraTranslator.installTranslator("zh_CN")
        verify(line.text.indexOf("当前电量") === 0, "battery line in Chinese: " + line.text)
    }

    function test_webLinkWithoutAddressSaysSo_data() {
        return [
            { tag: "cloud sign-in", open: function () { mouseClick(fixture.find(win.mainNavBar, "platformLink")) } },
            { tag: "check for update", open: function () {
                var settings = boxes.settings()
                mouseClick(textWith(settings, "Check for update"))
            } }
        ]
    }

    function test_webLinkWithoutAddressSaysSo(data) {
        data.open()
        tryCompare(win.toastBox, "visible", true)
        compare(fixture.find(win.contentItem, "toastText").text, "No web address is set for this page.")
    }
}
