import QtQuick 2.12
import QtTest 1.2
import "../main"

// The real root window with its map page shown, on a data root without maps.
MainWindowHarness {
    id: fixture

    property var page: null
    readonly property string packages: movraPathAdm.getDirTempData() + "/mappackages"
    readonly property string mapsDir: movraApp.path(movraMap.oldMapTempDataDir())

    function startPage() {
        movraApp.removeDir(mapsDir)
        movraApp.removeDir(packages)
        storedDatabase("MovraMapPageCo", [])
        start({})
        page = child("mapPage")
        page.importDelay = 0
        page.exportDialogDelay = 0
        window.onSwitchPage(3)
        return page
    }

    // A package of the generator's kind; returns its configuration file's URL.
    function packageUrl(kind, seed, name) {
        var dir = packages + "/" + kind + seed
        return movraApp.localUrlFilePath(name === undefined ? mapPackages.write(dir, kind, seed)
                                                            : mapPackages.writeNamed(dir, kind, seed, name))
    }

    // Every file of the maps folder with its digest.
    function mapsTree() {
        return mapPackages.snapshot(mapsDir)
    }

    function record(name) {
        for (var i = 0; i < page.gMapsModel.count; ++i) {
            if (page.gMapsModel.get(i).mapName === name)
                return page.gMapsModel.get(i)
        }
        return null
    }
}
