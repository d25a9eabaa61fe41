import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2
import "../common"

// The grid of cards of one tab with its batch bar ("Option" opens it).
// The tab's own top bar sits above the grid while not in batch mode.
Item {
    id: root

    property ListModel model: null
    property bool batchMode: false
    property bool selectAllFlag: false
    property bool copyOffered: false
    property alias grid: grid
    default property alias topBar: topBarArea.data

    signal deleteAsked()
    signal copyAsked()
    signal contextMenuAsked(int row)
    signal editAsked(int row)
    signal reloadAsked(int row)

    function setAllChecked(checked) {
        for (var i = 0; model && i < model.count; ++i)
            model.setProperty(i, "talkChecked", checked)
        selectAllFlag = checked && model.count > 0
    }

    function leaveBatchMode() {
        setAllChecked(false)
        batchMode = false
    }

    onBatchModeChanged: {
        if (!batchMode)
            selectAllFlag = false
    }

    Connections {
        target: root.model
        function onCountChanged() {
            if (root.model.count === 0) {
                root.selectAllFlag = false
                root.batchMode = false
            }
        }
    }

    Item {
        id: topBarArea
        visible: !root.batchMode
        width: parent.width
        height: 56
    }

    Row {
        objectName: "batchBar"
        visible: root.batchMode
        height: 56
        anchors.right: parent.right
        anchors.rightMargin: 24
        spacing: 12
        BoxButton {
            objectName: "selectAllButton"
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            primary: false
            text: (root.selectAllFlag ? qsTr("Deselect all") : qsTr("Select all")) + movraTranslator.emptyString
            onClicked: root.setAllChecked(!root.selectAllFlag)
        }
        BoxButton {
            objectName: "batchDeleteButton"
            anchors.verticalCenter: parent.verticalCenter
            primary: false
            text: qsTr("Delete") + movraTranslator.emptyString
            onClicked: root.deleteAsked()
        }
        BoxButton {
            objectName: "batchCopyButton"
            visible: root.copyOffered
            anchors.verticalCenter: parent.verticalCenter
            width: 170
            primary: false
            text: qsTr("Copy to custom area") + movraTranslator.emptyString
            onClicked: root.copyAsked()
        }
        BoxButton {
            objectName: "backButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Back") + movraTranslator.emptyString
            onClicked: root.leaveBatchMode()
        }
    }

    GridView {
        id: grid
        objectName: "talkGrid"
        anchors.fill: parent
        anchors.topMargin: 56
        anchors.leftMargin: 24
        anchors.rightMargin: 12
        clip: true
        model: root.model
        cellWidth: Math.floor(width / 2)
        cellHeight: 176
        boundsBehavior: Flickable.StopAtBounds
        QQC2.ScrollBar.vertical: ScrollBar {}
        delegate: Item {
            width: grid.cellWidth
            height: grid.cellHeight
            TalkNode {
                anchors.fill: parent
                anchors.rightMargin: 12
                anchors.bottomMargin: 12
                entry: model
                row: index
                batchMode: root.batchMode
                onContextMenuAsked: root.contextMenuAsked(row)
                onEditAsked: root.editAsked(row)
                onReloadAsked: root.reloadAsked(row)
            }
        }
    }
}
