import QtQuick 2.12
import "../common"
import "../common/Widgets.js" as Widgets

// The play modes of music and video; the mode in use is ticked on opening.
// itemClicked(model) gives the chosen row, its value the mode.
PopupList {
    id: root

    // The menu's text of a play mode.
    function nameOf(mode) {
        for (var i = 0; i < listModel.count; ++i) {
            if (listModel.get(i).value === mode)
                return listModel.get(i).name
        }
        return ""
    }

    width: 140
    listModel: ListModel {
        ListElement { name: qsTr("No Loop"); value: "mode_no_loop"; checked: 0 }
        ListElement { name: qsTr("Repeat"); value: "mode_loop_one"; checked: 0 }
        ListElement { name: qsTr("Shuffle"); value: "mode_loop_random"; checked: 0 }
        ListElement { name: qsTr("In order"); value: "mode_loop_normal"; checked: 0 }
    }

    onAboutToShow: {
        for (var i = 0; i < listModel.count; ++i) {
            if (listModel.get(i).value === mainWindow.movraPlayMode)
                Widgets.checkOnly(listModel, i)
        }
    }
}
