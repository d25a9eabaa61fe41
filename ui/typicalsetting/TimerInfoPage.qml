import QtQuick 2.12
import "../common"
import "../common/movra.js" as Movra
import "TypicalSettingFunc.js" as Func

// One timer, read only, with edit and delete.
Item {
    id: root
    objectName: "timerInfoPage"

    property var timer: null
    readonly property int _type: timer ? timer.type : -1
    readonly property bool _files: _type === movraConstant.timer_music || _type === movraConstant.timer_video
    readonly property bool _playsList: _files || _type === movraConstant.timer_ad

    function init(model) {
        timer = model
    }

    function _listTitle() {
        var k = movraConstant
        var titles = {}
        titles[k.timer_music] = qsTr("Music List")
        titles[k.timer_video] = qsTr("Video List")
        titles[k.timer_dance] = qsTr("Dance")
        titles[k.timer_ad] = qsTr("AD List")
        return (titles[_type] || "") + movraTranslator.emptyString
    }

    function _itemText(index, name) {
        if (_files)
            return Movra.formatInt(index + 1) + "  " + movraApp.completeBaseFileName(name)
        if (_type === movraConstant.timer_dance) {
            var dance = Movra.findDanceByName(name)
            return dance ? dance.title : ""
        }
        return name
    }

    function deleteTimer() {
        var index = Func.getTimerModelIndex(timer.id)
        if (!Func.deleteTimer(timer.id))
            return
        var count = mainWindow.listModelTimer.count
        if (count > 0)
            timerSetting.setCurrentTimer(Math.min(index, count - 1))
    }

    Row {
        x: parent.width - width - 20
        y: 18
        spacing: 8
        IconButton {
            objectName: "timerEditIcon"
            source: "../images/icon_edit.png"
            onClicked: timerSetting.setCurrentPage(movraConstant.pageCreateTimer, root.timer)
        }
        IconButton {
            objectName: "timerDeleteIcon"
            source: "../images/icon_delete_grey.png"
            onClicked: deleteWarn.visible = true
        }
    }

    Column {
        x: 28
        y: 24
        width: parent.width - 120
        spacing: 16

        Text {
            font.pixelSize: 18
            color: "#3b4a5c"
            text: timerSetting.getStringTimerType(root._type)
        }
        Row {
            spacing: 16
            Text {
                font.pixelSize: 14
                color: "#8a97a8"
                text: qsTr("Time") + movraTranslator.emptyString
            }
            Text {
                objectName: "timerInfoTime"
                font.pixelSize: 14
                color: "#3b4a5c"
                text: root.timer ? Func.getTiming(root.timer.startTime, root.timer.endTime).replace("-", " - ") : ""
            }
        }
        Text {
            visible: root._type === movraConstant.timer_power_on
            width: parent.width
            wrapMode: Text.Wrap
            font.pixelSize: 14
            color: "#8a97a8"
            text: qsTr("Robot will get location automatically after auto-startup on a charging pile. You could select working mode on the robot side, and robot will start working.")
                  + movraTranslator.emptyString
        }
        Text {
            visible: root._playsList || root._type === movraConstant.timer_dance
            font.pixelSize: 14
            color: "#8a97a8"
            text: root._listTitle()
        }
        Repeater {
            model: root.timer && (root._playsList || root._type === movraConstant.timer_dance) ? root.timer.playList : null
            delegate: Text {
                width: parent.width
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: "#3b4a5c"
                text: root._itemText(index, model.name)
            }
        }
        Text {
            visible: root._playsList
            font.pixelSize: 14
            color: "#8a97a8"
            text: (root.timer && root.timer.playMode === movraConstant.play_mode_random ? qsTr("Shuffle") : qsTr("List loop"))
                  + movraTranslator.emptyString
        }
    }

    WarnBox {
        id: deleteWarn
        objectName: "timerDeleteWarn"
        warnTitle: qsTr("Delete") + movraTranslator.emptyString
        warnContent: qsTr("Are you sure to delete?") + movraTranslator.emptyString
        onOk: root.deleteTimer()
    }
}
