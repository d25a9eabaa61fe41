import QtQuick 2.12
import MovraTest 1.0
import "../../tests/ui/main"

// Drives movra-bench-centralctrl: nine robots online, the root window logged
// in and filling the screen, central control opened from the navigation bar
// and every robot added in one batch through its chooser. The program then
// measures the tiles (bench).
Item {
    id: driver

    readonly property int robotCount: 9
    readonly property string company: "MovraCentralBench"
    readonly property int limitMs: 60000
    property var robots: []
    property var win: null
    property string phase: "robots"

    MainWindowHarness { id: fixture }

    Instantiator {
        model: driver.robotCount
        delegate: RobotSim {
            sn: "Movra.01.00000000b" + index
            name: "Hall " + (index + 1)
            company: driver.company
        }
        onObjectAdded: {
            bench.useRobot(object)
            driver.robots.push(object)
        }
    }

    function allFree() {
        var robots = win.gRbts
        for (var i = 0; i < robots.count; ++i) {
            if (robots.get(i).status !== "unlocked")
                return false
        }
        return robots.count === robotCount
    }

    function start() {
        phase = "login"
        fixture.storedDatabase(company, robots.map(function (robot) { return { sn: robot.sn, name: robot.name } }))
        win = fixture.start({})
        var screen = Qt.application.screens[0]
        win.x = screen.virtualX
        win.y = screen.virtualY
        win.width = screen.desktopAvailableWidth
        win.height = screen.desktopAvailableHeight
    }

    function addAll() {
        fixture.child("mainNavBar").doSwitchPage(4)
        var page = win.ctrlCtrlLoader.item
        fixture.find(page, "addButton").clicked()
        var box = fixture.find(page, "rbtBox")
        for (var row = 0; row < box.robotCount(); ++row)
            box.toggle(row)
        bench.adding()
        fixture.find(box.body, "chooserAddButton").clicked()
        phase = "tiles"
        if (page.videoNodes.length !== robotCount)
            bench.fail(page.videoNodes.length + " tiles after Add")
        else
            bench.watch(win, page.videoNodes.map(function (tile) { return tile.video }))
    }

    Timer {
        interval: 50
        repeat: true
        running: driver.phase !== "tiles"
        onTriggered: {
            if (driver.phase === "robots" && driver.robots.length === driver.robotCount
                    && driver.robots.every(function (robot) { return robot.online }))
                driver.start()
            else if (driver.phase === "login" && driver.allFree())
                driver.addAll()
        }
    }

    Timer {
        interval: driver.limitMs
        running: driver.phase !== "tiles"
        onTriggered: bench.fail("gave up waiting for the " + driver.phase)
    }
}
