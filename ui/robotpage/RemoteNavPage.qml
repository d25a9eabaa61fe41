import QtQuick 2.12
import QtQuick.Window 2.12
import "../common"
import "../common/movra.js" as Movra
import "../common/Widgets.js" as Widgets
import "RemoteNav.js" as RemoteNav

// "Robot Location": the map the robot uses, where it stands, its marked
// locations, and navigation to one of them with the robot's progress.
Window {
    id: root
    objectName: "remoteNavPage"

    property var model: ({})
    property int scaleValue: 50
    readonly property int scaleMin: RemoteNav.scaleMin
    readonly property int scaleMax: RemoteNav.scaleMax
    readonly property real imageScale: RemoteNav.imageScale(scaleValue)
    property string downloadId
    // The pending cloud-storage check of the display image, if any.
    property string _mapCheck
    // The ticket of the marks file being read (up to the download's bound,
    // so off the GUI thread), 0 when none is.
    property int _marksRead: 0
    readonly property string startNavId: startRequest.messageId
    readonly property string stopNavId: stopRequest.messageId
    property bool isNavigating: false
    property bool mapMissing: false
    property string navTarget

    readonly property QtObject _timeouts: robotPage.timeouts

    signal closed()

    readonly property bool _located: model.sn !== undefined
                                     && RemoteNav.hasLocation(model, movraConstant.map_no_location)
    readonly property string _deliveryBase: movraApp.getRemoteUrl("")

    flags: Qt.Window | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    minimumWidth: Math.min(960, Screen.desktopAvailableWidth)
    minimumHeight: Math.min(540, Screen.desktopAvailableHeight)
    width: minimumWidth
    height: minimumHeight
    color: "#f5f6fa"
    visible: true

    function init(mapModel) {
        model = mapModel
        busy.show("")
        mapTimer.interval = _timeouts.navigationMap
        // Cloud storage is asked off the GUI thread; the image loads once it
        // has reported the file (a silent host counts as no file).
        if (RemoteNav.isFetchableMapUrl(mapModel.map_modify, _deliveryBase))
            _mapCheck = transferFile.checkUploaded([RemoteNav.cloudName(mapModel.map_modify, _deliveryBase)])
        else
            _noMap()
    }

    function _mapChecked(present) {
        if (present) {
            mapTimer.start()
            // The robot's picture, bounded in bytes, shown as the map editor
            // shows its maps: a copy a screen needs, decoded off the GUI
            // thread, so a map as large as the import takes shows too.
            mapImage.source = Widgets.mapPicture(model.map_modify)
        } else {
            _noMap()
        }
    }

    // The robot's label climbs over the location names it would cover.
    function _robotLabelLift(x, y, width, line, size) {
        var names = []
        for (var i = 0; i < markNodes.count; ++i) {
            var node = markNodes.itemAt(i)
            if (node)
                names.push({ x: node.mark.mapX, y: node.mark.mapY, width: node.labelWidth, above: node.height / 2 })
        }
        return RemoteNav.robotLabelLift({ x: x, y: y, width: width, above: size / 2 }, names,
                                        mapImage.ratioX * imageScale, mapImage.ratioY * imageScale, line)
    }

    // Nothing will load: one notice, and no load time-out after it.
    function _noMap() {
        mapMissing = true
        mapTimer.stop()
        busy.hide()
    }

    function _mapLoaded() {
        mapTimer.stop()
        busy.hide()
        if (RemoteNav.isFetchableMapUrl(model.map_data_url, _deliveryBase))
            downloadId = transferFile.downloadFile(model.map_data_url, movraPathAdm.downloadMapJsonFilePath())
    }

    // The marks of the robot's marks file, each a location marker.
    function showMarks(points) {
        marks.clear()
        RemoteNav.marksFromPoints(points, movraApp.createUuid).forEach(function (mark) { marks.append(mark) })
    }

    function startNavigation(mark) {
        var mapName = String(model.map_name)
        var pointName = mark.markName
        startRequest.send(mainWindow.movraSn, function (sn) {
            return Movra.jsonRequestStartNavigation(sn, mapName, pointName)
        })
        startTimer.interval = _timeouts.navigationStart
        startTimer.restart()
        navTarget = pointName
        navTip.visible = true
        isNavigating = true
    }

    function cancelNavigation() {
        stopRequest.send(mainWindow.movraSn, Movra.jsonRequestStopNavigation)
    }

    function _endNavigation() {
        startTimer.stop()
        navTip.visible = false
        isNavigating = false
    }

    function _onNavigationReport(content) {
        if (content.business !== "start_navigate")
            return
        startTimer.stop()
        if (content.result !== "success") {
            startRequest.finish()
            _endNavigation()
            toast.show(movraConstant.type_error, qsTr("Failed to start navigation.") + movraTranslator.emptyString)
            return
        }
        var outcome = RemoteNav.navigationOutcome(movraConstant, content.status, content.message, {
            finished: qsTr("The navigation is successful") + movraTranslator.emptyString,
            cancelled: qsTr("Stop navigation successfully.") + movraTranslator.emptyString,
            obstacle: qsTr("There is an obstacle") + movraTranslator.emptyString,
            locateFailed: qsTr("Navigation failed.Please get the robot location firstly.") + movraTranslator.emptyString,
            unreachable: qsTr("The navigation failure, location cannot be reached") + movraTranslator.emptyString,
            conflict: qsTr("Navigation device conflict, please use navigation later") + movraTranslator.emptyString
        })
        if (outcome.hideToast)
            toast.hide()
        if (outcome.tip !== undefined)
            navTip.visible = outcome.tip
        if (outcome.navigating !== undefined)
            isNavigating = outcome.navigating
        if (outcome.navigating === false)
            startRequest.finish()
        if (outcome.move && robotMarker.item)
            robotMarker.item.updateLocation(content.display_x, content.display_y, content.display_theta)
        if (outcome.toast)
            toast.show(outcome.toast.type, outcome.toast.text)
    }

    function _zoom(delta) {
        scaleValue = RemoteNav.stepScale(scaleValue, delta)
    }

    onClosing: root.closed()

    ListModel { id: marks }

    // Progress comes on the start's id long after the start was taken: the
    // request waits without end and the start has a timer of its own.
    PendingRequest {
        id: startRequest
        titles: ["response_other_apk_command"]
        repeated: true
        onReplied: root._onNavigationReport(message.content)
        onSendFailed: root._endNavigation()
    }

    Timer {
        id: startTimer
        onTriggered: {
            startRequest.finish()
            root._endNavigation()
            toast.show(movraConstant.type_error, qsTr("Start navigation timeout") + movraTranslator.emptyString)
        }
    }

    PendingRequest {
        id: stopRequest
        titles: ["response_other_apk_command"]
        timeout: root._timeouts.navigationStop
        onReplied: {
            if (message.content.result !== "success")
                toast.show(movraConstant.type_error, qsTr("Stop navigation failed.") + movraTranslator.emptyString)
        }
        onTimedOut: {
            root._endNavigation()
            toast.show(movraConstant.type_error, qsTr("Stop navigation timeout") + movraTranslator.emptyString)
        }
    }

    Timer {
        id: mapTimer
        onTriggered: {
            busy.hide()
            toast.show(movraConstant.type_error, qsTr("Load map timeout") + movraTranslator.emptyString)
        }
    }

    Connections {
        target: transferFile
        function onUploadedChecked(requestId, presentKeys) {
            if (requestId !== root._mapCheck || requestId === "")
                return
            root._mapCheck = ""
            root._mapChecked(presentKeys.length > 0)
        }
        function onSigDownloadFinished(requestId) {
            if (requestId === root.downloadId && requestId !== "")
                root._marksRead = movraMap.startReadMarkPoints(movraPathAdm.downloadMapJsonFilePath())
        }
        function onSigDownloadError(requestId) {
            if (requestId === root.downloadId && requestId !== "")
                toast.show(movraConstant.type_error, qsTr("Request robot location timeout") + movraTranslator.emptyString)
        }
    }

    Connections {
        target: movraMap
        function onMarkPointsRead(ticket, points) {
            if (ticket !== root._marksRead)
                return
            root._marksRead = 0
            root.showMarks(points)
        }
    }

    Connections {
        target: agoraSigEngine
        function onChannelUserLeaved(account, uid) {
            if (account === mainWindow.movraSn)
                toast.show(movraConstant.type_error, qsTr("The robot has gone offline") + movraTranslator.emptyString)
        }
    }

    TitleBar {
        id: titleBar
        z: 2
        windowTitle: qsTr("Robot Location") + movraTranslator.emptyString
        onStatusChanged: {
            if (status === movraConstant.window_status_close)
                root.closed()
            else if (status === movraConstant.window_status_max)
                root.showMaximized()
            else if (status === movraConstant.window_status_min)
                root.showMinimized()
            else
                root.showNormal()
        }
        onLocationChanged: {
            root.x += deltaX
            root.y += deltaY
        }
    }

    Item {
        id: area
        objectName: "mapArea"
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true

        MouseArea {
            anchors.fill: parent
            property point pressPos
            property point imagePos
            onPressed: {
                pressPos = Qt.point(mouse.x, mouse.y)
                imagePos = Qt.point(mapImage.x, mapImage.y)
            }
            onPositionChanged: {
                mapImage.x = RemoteNav.clampPosition(imagePos.x + mouse.x - pressPos.x, mapImage.width,
                                                     area.width, root.imageScale)
                mapImage.y = RemoteNav.clampPosition(imagePos.y + mouse.y - pressPos.y, mapImage.height,
                                                     area.height, root.imageScale)
            }
            onWheel: root._zoom(wheel.angleDelta.y > 0 ? 1 : -1)
        }

        Image {
            id: mapImage
            objectName: "mapImage"
            x: (area.width - width) / 2
            y: (area.height - height) / 2
            width: area.width
            height: area.height
            fillMode: Image.PreserveAspectFit
            scale: root.imageScale
            asynchronous: true
            onStatusChanged: {
                if (status === Image.Ready)
                    root._mapLoaded()
                else if (status === Image.Error)
                    root._noMap()
            }

            // The robot's coordinates are in the picture's own pixels, not
            // in the copy's.
            readonly property var pictureSize: RemoteNav.pictureSize(root.model, sourceSize)
            readonly property real ratioX: sourceSize.width > 0 ? paintedWidth / pictureSize.width : 1
            readonly property real ratioY: sourceSize.height > 0 ? paintedHeight / pictureSize.height : 1

            // The painted picture, which the markers' coordinates refer to.
            Item {
                objectName: "markerLayer"
                x: (mapImage.width - mapImage.paintedWidth) / 2
                y: (mapImage.height - mapImage.paintedHeight) / 2
                width: mapImage.paintedWidth
                height: mapImage.paintedHeight

                Repeater {
                    id: markNodes
                    model: marks
                    delegate: LocationNode {
                        mark: model
                        navigating: root.isNavigating
                        ratioX: mapImage.ratioX
                        ratioY: mapImage.ratioY
                        zoom: root.imageScale
                        onGoClicked: root.startNavigation(mark)
                    }
                }

                Loader {
                    id: robotMarker
                    active: root._located
                    sourceComponent: RobotNode {
                        sn: String(root.model.sn)
                        mapX: Number(root.model.display_x)
                        mapY: Number(root.model.display_y)
                        mapTheta: Number(root.model.display_theta)
                        ratioX: mapImage.ratioX
                        ratioY: mapImage.ratioY
                        zoom: root.imageScale
                        labelLift: root._robotLabelLift(mapX, mapY, labelWidth, labelHeight, height)
                    }
                }
            }
        }

        Text {
            objectName: "noMapText"
            visible: root.mapMissing
            anchors.centerIn: parent
            font.pixelSize: 18
            color: "#8592a3"
            text: qsTr("No map available.") + movraTranslator.emptyString
        }
    }

    Text {
        objectName: "noLocationTip"
        visible: root.model.sn !== undefined && !root._located
        anchors.top: titleBar.bottom
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: 14
        color: "#eb5757"
        text: qsTr("No robot location information. Please get location on the robot end first")
              + movraTranslator.emptyString
    }

    Rectangle {
        id: navTip
        objectName: "navigatingTip"
        visible: false
        anchors.top: titleBar.bottom
        anchors.topMargin: 48
        anchors.horizontalCenter: parent.horizontalCenter
        width: navRow.width + 32
        height: 48
        radius: 6
        color: "#e6222b36"

        Row {
            id: navRow
            anchors.centerIn: parent
            spacing: 16
            Text {
                objectName: "navigatingText"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: "#ffffff"
                text: qsTr("navigating to %1 ...").arg(root.navTarget) + movraTranslator.emptyString
            }
            BoxButton {
                objectName: "cancelNavigation"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Cancel") + movraTranslator.emptyString
                onClicked: root.cancelNavigation()
            }
        }
    }

    // Zoom buttons and the scale bar.
    Column {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        spacing: 8

        BoxButton {
            objectName: "zoomIn"
            width: 40
            text: "+"
            onClicked: root._zoom(1)
        }
        BoxButton {
            objectName: "zoomOut"
            width: 40
            text: "-"
            onClicked: root._zoom(-1)
        }
        Column {
            Text {
                objectName: "scaleLabel"
                font.pixelSize: 12
                color: "#1f2d3d"
                text: RemoteNav.scaleLabel(root.imageScale) + qsTr("meter") + movraTranslator.emptyString
            }
            Rectangle { width: 45; height: 2; color: "#1f2d3d" }
        }
    }

    BusyShow {
        id: busy
        width: root.width
        height: root.height
    }

    ToastBox {
        id: toast
        objectName: "navToast"
        width: root.width
        height: root.height
    }
}
