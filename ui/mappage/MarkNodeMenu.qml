import QtQuick 2.12
import QtQuick.Controls 2.12 as QQC2

// The context menu of a location marker.
QQC2.Menu {
    id: root

    property var marker

    signal onEditMarkNodeClicked(string mode)

    onOnEditMarkNodeClicked: marker.onEditMarkNode(mode)

    QQC2.MenuItem {
        objectName: "menuEditLocation"
        visible: !root.marker.frozen
        height: visible ? implicitHeight : 0
        text: qsTr("Edit the location") + movraTranslator.emptyString
        onTriggered: root.onEditMarkNodeClicked("mode_edit")
    }
    QQC2.MenuItem {
        objectName: "menuDeleteLocation"
        visible: !root.marker.frozen
        height: visible ? implicitHeight : 0
        text: qsTr("Delete the Location") + movraTranslator.emptyString
        onTriggered: askWarning(qsTr("Delete the Location") + movraTranslator.emptyString,
                                qsTr("Are you sure you want to delete this location?") + movraTranslator.emptyString,
                                function () { onRemoveMark(root.marker.model) })
    }
    QQC2.MenuItem {
        objectName: "menuUnlockDock"
        visible: root.marker.locked
        height: visible ? implicitHeight : 0
        text: qsTr("Unlocking charging pile") + movraTranslator.emptyString
        onTriggered: askWarning(qsTr("Unlocking charging pile") + movraTranslator.emptyString,
                                qsTr("Please confirm that the charging pile is not occupied") + movraTranslator.emptyString,
                                function () { onUnlockChargePos(root.marker.chargeStatusModel) })
    }
}
