import QtQuick 2.12
import QtQuick.Dialogs 1.3
import "../common"
import "MapEditor.js" as MapEditor

// The media items of a location, or the introduction items of a tour point,
// with the buttons that add items and the file choosers. Files are copied into
// the map's folder when chosen; moves go through the worker script.
Item {
    id: root

    property ListModel items
    // Tour introduction items ("type_tts_image", "type_video") instead of
    // location media (display types 5, 3, 4).
    property bool tour: false
    property bool editable: true
    // Title of the picture chooser's refusal warning.
    property string refusalTitle: qsTr("Choose Files") + movraTranslator.emptyString
    // Title of the chooser of "Add Video&Audio" or "Add a video".
    property string mediaChooserTitle: (tour ? qsTr("Select a video") : qsTr("Choose audio/video"))
                                       + movraTranslator.emptyString
    property int _choosingFor: -1
    property string _chooserKind

    objectName: "mediaItemList"

    function _tr(text) {
        return text + movraTranslator.emptyString
    }

    function addTextPicture() {
        items.append({ idx: items.count, type: tour ? "type_tts_image" : MapEditor.typeImageText, tts: "",
                       image_url: "", image_time: 0, imageValid: true, media_url: "" })
    }

    // A chosen file's copy, or "" when the file is refused (refusal shown).
    function _accept(file, refusal, checkSize) {
        var special = MapEditor.refusedFileName(movraApp, file)
        if (special !== "") {
            showMessage(refusal, _tr(qsTr("Character %1 is not allowed.")).arg(special))
            return ""
        }
        if (checkSize && movraApp.fileSize(movraApp.canonicalFilePath(file)) > MapEditor.videoMax) {
            videoToast.show()
            return ""
        }
        return MapEditor.copyIntoMap(movraApp, movraMap, gMapViewModel.mapName, file)
    }

    // A video or music file chosen by "Add Video&Audio" or "Add a video".
    function addMediaFile(file) {
        var copy = _accept(file, _tr(qsTr("Choose Files")), true)
        if (copy === "")
            return false
        var type = tour ? "type_video" : MapEditor.isMusic(movraApp, file) ? MapEditor.typeMusic : MapEditor.typeVideo
        items.append({ idx: items.count, type: type, tts: "", image_url: "", image_time: 0, imageValid: true,
                       media_url: copy })
        return true
    }

    function setPicture(index, file) {
        var copy = _accept(file, refusalTitle, false)
        if (copy === "")
            return false
        items.setProperty(index, "image_url", copy)
        items.setProperty(index, "imageValid", movraApp.imageWidth(movraApp.canonicalFilePath(copy)) > 0)
        return true
    }

    // A replaced video or music file is taken without the name and size checks.
    function replaceFile(index, file) {
        var copy = MapEditor.copyIntoMap(movraApp, movraMap, gMapViewModel.mapName, file)
        if (copy !== "")
            items.setProperty(index, "media_url", copy)
        return copy !== ""
    }

    // The title and filter of the chooser of a kind of file.
    function chooser(kind) {
        var choosers = {
            picture: [_tr(tour ? qsTr("Choose images") : qsTr("Select a picture")), "files(*.jpg *.png *.bmp *.jpeg)"],
            media: [mediaChooserTitle,
                    tour ? "files(*.mp4 *.avi *.wmv *.mov)" : "files(*.mp4 *.avi *.wmv *.mov *.mp3)"],
            video: [_tr(qsTr("Select a video")), "files(*.mp4 *.avi *.wmv *.mov)"],
            audio: [_tr(qsTr("Select a audio")), "files(*.mp3)"]
        }
        return choosers[kind]
    }

    function choose(kind, index) {
        _chooserKind = kind
        _choosingFor = index
        fileDialog.title = chooser(kind)[0]
        fileDialog.nameFilters = [chooser(kind)[1]]
        fileDialog.open()
    }

    function _chosen(url) {
        if (_chooserKind === "picture")
            setPicture(_choosingFor, url)
        else if (_choosingFor >= 0)
            replaceFile(_choosingFor, url)
        else
            addMediaFile(url)
    }

    // The moves of the item menu and arrows, handed back by the worker.
    function sendAction(action, idx) {
        worker.sendMessage({ action: action, idx: idx })
    }

    function applyAction(reply, idx) {
        var moves = { ACTION_TOUR_DESC_DOWN: "down", ACTION_TOUR_DESC_UP: "up", ACTION_TOUR_DESC_TOP: "top",
                      ACTION_TOUR_DESC_BOTTOM: "bottom" }
        if (reply === "ACTION_TOUR_DESC_DELETE") {
            if (idx >= 0 && idx < items.count)
                items.remove(idx)
            MapEditor.renumber(items)
        } else if (moves[reply]) {
            MapEditor.applyMove(items, idx, moves[reply])
        }
    }

    // Item fields as plain objects, pictures' times as stored.
    function values() {
        var list = []
        for (var i = 0; i < items.count; ++i) {
            var item = items.get(i)
            list.push({ idx: i, type: item.type, tts: String(item.tts), image_url: String(item.image_url),
                        image_time: MapEditor.pictureTime(item.image_time), imageValid: item.imageValid,
                        media_url: String(item.media_url) })
        }
        return list
    }

    function checkError() {
        return MapEditor.mediaItemsError(values(), function (url) {
            return movraApp.imageWidth(movraApp.canonicalFilePath(url)) > 0
        }, tour)
    }

    WorkerScript {
        id: worker
        source: "MapWorker.js"
        onMessage: root.applyAction(messageObject.reply, messageObject.idx)
    }

    FileDialog {
        id: fileDialog
        folder: shortcuts.home
        onAccepted: root._chosen(fileUrl.toString())
    }

    Row {
        id: addRow
        visible: root.editable
        height: visible ? 34 : 0
        spacing: 10
        BoxButton {
            objectName: "addTextPicture"
            width: 196
            primary: false
            text: root._tr(qsTr("Add voice text & photos"))
            onClicked: root.addTextPicture()
        }
        BoxButton {
            objectName: "addMediaFile"
            width: 196
            primary: false
            text: root.tour || routeSelected ? root._tr(qsTr("Add a video")) : root._tr(qsTr("Add Video&Audio"))
            onClicked: root.choose("media", -1)
        }
    }
    Text {
        id: hint
        visible: root.editable
        anchors.top: addRow.bottom
        anchors.topMargin: 4
        font.pixelSize: 12
        color: "#8a96a3"
        text: root._tr(qsTr("The video size should be less than 100M"))
    }

    ListView {
        id: view
        objectName: "mediaItemsView"
        anchors.top: root.editable ? hint.bottom : parent.top
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        spacing: 8
        model: root.items
        delegate: MarkNodeMediaDelegate {
            width: view.width
            list: root
        }
    }
}
