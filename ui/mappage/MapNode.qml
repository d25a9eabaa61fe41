import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import "../common"
import "MapPage.js" as MapPage

// One map of the list: its display image, kind, name and menu; an overlay
// while its media are imported or after that failed.
Item {
    id: root

    property var page
    property string mapAction
    property string progressText: qsTr("Import") + movraTranslator.emptyString
    readonly property bool ready: model.status === MapPage.statusOk
    readonly property bool failed: model.status === MapPage.statusFailed
    readonly property bool importing: model.status === MapPage.statusWait || model.status === MapPage.statusUploading

    objectName: "mapNode_" + model.mapName
    width: GridView.view.cellWidth
    height: GridView.view.cellHeight

    function _startWhenWaiting() {
        if (model.status === MapPage.statusWait)
            importTimer.restart()
        else if (model.status === MapPage.statusUploading)
            progressText = "0%"
    }

    property string _status: model.status
    on_StatusChanged: _startWhenWaiting()
    Component.onCompleted: _startWhenWaiting()

    // A map just imported waits for its drawn display image to be saved.
    Timer {
        id: importTimer
        interval: root.page.importDelay
        onTriggered: root.page.importMap(model.mapName)
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: 190
        height: 154
        radius: 6
        color: "#ffffff"
        border.color: "#e4e9ef"

        Image {
            id: picture
            x: 1
            y: 1
            width: parent.width - 2
            height: 108
            fillMode: Image.PreserveAspectFit
            // Display images are large: decoded off the GUI thread, at the card's size.
            asynchronous: true
            sourceSize.width: width
            sourceSize.height: height
            source: root.ready ? MapPage.displayPicture(model.mapBeautify) : ""
            Rectangle {
                anchors.fill: parent
                visible: picture.status !== Image.Ready
                color: "#f2f5f8"
            }
        }
        Rectangle {
            visible: model.mapIsNew
            x: 8; y: 8
            width: 36; height: 18; radius: 3
            color: "#eb5757"
            Text { anchors.centerIn: parent; color: "#ffffff"; font.pixelSize: 11; text: qsTr("New") + movraTranslator.emptyString }
        }
        Text {
            x: 10
            y: 116
            font.pixelSize: 11
            color: "#2f80ed"
            text: "V" + model.mapType + ".0"
        }
        Text {
            objectName: "mapNodeName"
            x: 10
            y: 130
            width: parent.width - 50
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: "#1f2d3d"
            text: model.mapName
        }
        Text {
            objectName: "mapNodeMore"
            anchors.right: parent.right
            anchors.rightMargin: 10
            y: 118
            font.pixelSize: 20
            color: "#8a96a3"
            text: "\u2026"
            MouseArea { anchors.fill: parent; onClicked: menu.popup() }
        }
        MouseArea {
            objectName: "mapNodePicture"
            anchors.fill: picture
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: if (mouse.button === Qt.RightButton) menu.popup()
            onDoubleClicked: if (root.ready && mouse.button === Qt.LeftButton) root.page.openEditor(model.mapName)
        }
        Image {
            objectName: "mapNodeCheck"
            visible: model.mapMngStatus
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 8
            source: model.mapChecked ? "../images/icon_checkbox_on.png" : "../images/icon_checkbox_off.png"
            MouseArea { anchors.fill: parent; onClicked: model.mapChecked = !model.mapChecked }
        }

        // Media import running, or failed.
        Rectangle {
            objectName: "mapNodeOverlay"
            anchors.fill: parent
            radius: 6
            visible: root.importing || root.failed
            color: "#b3000000"
            MouseArea { anchors.fill: parent }
            Column {
                anchors.centerIn: parent
                spacing: 8
                Text {
                    objectName: "mapNodeProgress"
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    color: "#ffffff"
                    font.pixelSize: 13
                    text: root.failed ? qsTr("Import map failed.") + movraTranslator.emptyString : root.progressText
                }
                BoxButton {
                    objectName: "mapNodeRetry"
                    visible: root.failed
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 80; height: 28
                    text: qsTr("Retry") + movraTranslator.emptyString
                    onClicked: root.page.retryImport(model.mapName)
                }
                Text {
                    visible: root.failed
                    anchors.horizontalCenter: parent.horizontalCenter
                    font.pixelSize: 12
                    color: "#ffffff"
                    text: qsTr("Delete") + movraTranslator.emptyString
                    MouseArea { anchors.fill: parent; onClicked: root.page.askDelete([model.mapName]) }
                }
            }
        }
    }

    QQC2.Menu {
        id: menu
        QQC2.MenuItem {
            enabled: root.ready
            text: qsTr("Preview") + movraTranslator.emptyString
            onTriggered: root.page.openEditor(model.mapName)
        }
        QQC2.MenuItem {
            enabled: root.ready
            text: qsTr("Basic Information") + movraTranslator.emptyString
            onTriggered: root.page.showInfo(model.mapName)
        }
        QQC2.MenuItem {
            enabled: root.ready
            text: qsTr("Sync to robots ") + movraTranslator.emptyString
            onTriggered: root.page.syncMaps([model.mapName])
        }
        QQC2.MenuItem {
            enabled: root.ready
            text: qsTr("Export Map") + movraTranslator.emptyString
            onTriggered: {
                root.mapAction = "exportMap"
                root.page.chooseExport(model.mapName)
            }
        }
        QQC2.MenuItem {
            enabled: root.ready || root.failed
            text: qsTr("Delete") + movraTranslator.emptyString
            onTriggered: root.page.askDelete([model.mapName])
        }
    }
}
