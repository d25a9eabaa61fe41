import QtQuick 2.12
import QtQuick.Dialogs 1.3
import "../common"
import "../common/movra.js" as Movra
import "TypicalSettingFunc.js" as Func

// The advert editor: a name and a play list of text-and-picture, music and
// video items, on its own copy until saved; the files are copied into the
// advert's media folder first.
Rectangle {
    id: root
    objectName: "adEditPage"

    property string adId: ""
    property alias items: items
    property alias name: nameField.text
    property string tip: ""
    property alias progressDelay: mediaCopy.progressDelay
    property string _savingName: ""
    property int _pickFor: -1

    function init(ad) {
        items.clear()
        if (!ad)
            return
        adId = ad.id
        nameField.text = ad.name
        for (var i = 0; i < ad.displayList.count; ++i) {
            var item = ad.displayList.get(i)
            if (item.type === movraConstant.display_type_imagetxt && item.tts === "" && item.fileUrl === "")
                continue
            items.append({ type: item.type, tts: item.tts, fileUrl: item.fileUrl, imageTime: item.imageTime,
                           imageValid: true })
        }
    }

    function _nameChanged() {
        var bad = Movra.containsSpecialCharactor(nameField.text)
        tip = bad !== "" ? qsTr("The name of advertisement should not include special characters %1").arg(bad)
                           + movraTranslator.emptyString : ""
    }

    function addImageText() {
        items.append({ type: movraConstant.display_type_imagetxt, tts: "", fileUrl: "", imageTime: -1, imageValid: true })
    }

    // A chosen file; refused for a special character in its name.
    function addMedia(url) {
        if (Func.fileNameRefused(url, qsTr("Choose Files") + movraTranslator.emptyString,
                                 qsTr("Special character %1 is not allowed") + movraTranslator.emptyString))
            return
        var music = movraApp.suffix(url).toLowerCase() === "mp3"
        items.append({ type: music ? movraConstant.display_type_mp3 : movraConstant.display_type_video, tts: "",
                       fileUrl: url, imageTime: -1, imageValid: true })
        tip = ""
    }

    // A picture or replacement file for an item; refused for a special character in its name.
    function setFile(index, url) {
        if (Func.fileNameRefused(url, qsTr("Choose Files") + movraTranslator.emptyString,
                                 qsTr("Character %1 is not allowed.") + movraTranslator.emptyString))
            return
        items.set(index, { fileUrl: url, imageValid: true })
        tip = ""
    }

    function itemMenu(index, action) {
        var k = movraConstant
        if (action === "delete")
            items.remove(index)
        else if (action === "deletePhoto")
            items.set(index, { fileUrl: "", imageValid: true })
        else if (action === "top")
            items.move(index, 0, 1)
        else if (action === "bottom")
            items.move(index, items.count - 1, 1)
        else if (action === "replace") {
            _pickFor = index
            var type = items.get(index).type
            replaceDialog.title = (type === k.display_type_imagetxt ? qsTr("Please select a picture") : qsTr("Choose Files"))
                                  + movraTranslator.emptyString
            replaceDialog.nameFilters = [type === k.display_type_imagetxt ? "files(*.jpg *.png *.bmp *.jpeg)"
                                         : type === k.display_type_video ? "files(*.mp4 *.avi *.wmv *.mov)" : "files(*.mp3)"]
            replaceDialog.open()
        }
        tip = ""
    }

    function _paths() {
        var paths = []
        for (var i = 0; i < items.count; ++i) {
            if (items.get(i).fileUrl !== "")
                paths.push(items.get(i).fileUrl)
        }
        return paths
    }

    function _values() {
        var values = []
        for (var i = 0; i < items.count; ++i)
            values.push(items.get(i))
        return values
    }

    // Checks, copies and then stores; nothing while the tip line shows a message.
    function save() {
        if (tip !== "")
            return
        var name = Movra.filterText(nameField.text)
        tip = Func.adNameProblem(name, adId) || Func.adItemsProblem(_values())
        if (tip !== "")
            return
        _savingName = name
        var dir = movraPathAdm.getDirAdvertiseMedia(name)
        mediaCopy.start(Func.filesToCopy(_paths(), dir), dir, _store, function () {
            root.tip = qsTr("The files could not be copied. Please try again.") + movraTranslator.emptyString
        })
    }

    function _store() {
        // A refused store keeps the editor open for a second try.
        if (!Func.saveAdvert(adId, _savingName, _values()))
            return
        if (typicalSetting.pageLoader.pageIdx === movraConstant.pageNoAd)
            typicalSetting.switchToPage(movraConstant.pageAd, null)
        close()
    }

    function close() {
        typicalSetting.popupPageLoader.source = ""
    }

    color: "#80000000"

    ListModel { id: items }

    MouseArea { anchors.fill: parent }

    MediaCopy { id: mediaCopy }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 720)
        height: Math.min(parent.height - 40, 640)
        radius: 6

        Text {
            x: 20
            y: 14
            font.pixelSize: 16
            color: "#3b4a5c"
            text: (root.adId === "" ? qsTr("Create a new advertisement") : qsTr("Edit advertising information"))
                  + movraTranslator.emptyString
        }
        IconButton {
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 10
            source: "../images/icon_close.png"
            onClicked: closeWarn.visible = true
        }

        Row {
            id: nameRow
            x: 20
            y: 56
            spacing: 12
            Text {
                width: 70
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 14
                color: "#8a97a8"
                text: qsTr("Name") + movraTranslator.emptyString
            }
            TextField_14 {
                id: nameField
                objectName: "adNameField"
                width: 360
                maximumLength: 50
                placeholderText: qsTr("Please input") + movraTranslator.emptyString
                onLengthChanged: root._nameChanged()
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 13
                color: "#8a97a8"
                text: nameField.length + "/50"
            }
        }

        Row {
            id: contentBar
            x: 20
            anchors.top: nameRow.bottom
            anchors.topMargin: 16
            spacing: 12
            Text {
                width: 70
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 14
                color: "#8a97a8"
                text: qsTr("Content") + movraTranslator.emptyString
            }
            BoxButton {
                objectName: "adAddImageText"
                width: 190
                primary: false
                text: qsTr("Add voice text & photos") + movraTranslator.emptyString
                onClicked: root.addImageText()
            }
            BoxButton {
                objectName: "adAddMedia"
                width: 160
                primary: false
                text: qsTr("Add Video&Audio") + movraTranslator.emptyString
                onClicked: mediaDialog.open()
            }
        }

        Text {
            x: 102
            anchors.top: contentBar.bottom
            anchors.topMargin: 16
            visible: items.count === 0
            font.pixelSize: 14
            color: "#8a97a8"
            text: qsTr("None") + movraTranslator.emptyString
        }

        ListView {
            id: itemList
            objectName: "adEditItems"
            x: 20
            anchors.top: contentBar.bottom
            anchors.topMargin: 12
            anchors.bottom: tipLine.top
            anchors.bottomMargin: 8
            width: parent.width - 40
            clip: true
            spacing: 10
            model: items
            boundsBehavior: Flickable.StopAtBounds
            delegate: AdEditItemDelegate {
                width: itemList.width
                onChanged: root.tip = ""
                onPickPicture: root.itemMenu(index, "replace")
                onMenuChosen: root.itemMenu(index, action)
                onPreviewPicture: preview.init(url)
            }
        }

        Text {
            id: tipLine
            objectName: "adEditTip"
            x: 20
            anchors.bottom: buttons.top
            anchors.bottomMargin: 8
            width: parent.width - 40
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: "#eb5757"
            text: root.tip
        }

        Row {
            id: buttons
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            spacing: 16
            BoxButton {
                objectName: "adEditCancel"
                primary: false
                text: qsTr("Cancel") + movraTranslator.emptyString
                onClicked: root.close()
            }
            BoxButton {
                objectName: "adEditSave"
                text: qsTr("Save") + movraTranslator.emptyString
                onClicked: root.save()
            }
        }
    }

    FileDialog {
        id: mediaDialog
        title: qsTr("Choose Files") + movraTranslator.emptyString
        folder: shortcuts.desktop
        nameFilters: ["files(*.mp4 *.avi *.wmv *.mov *.mp3)"]
        onAccepted: root.addMedia(fileUrl.toString())
    }
    FileDialog {
        id: replaceDialog
        folder: shortcuts.desktop
        onAccepted: root.setFile(root._pickFor, fileUrl.toString())
    }

    ImagePreviewItem { id: preview }

    WarnBox {
        id: closeWarn
        objectName: "adCloseWarn"
        warnTitle: qsTr("Notice") + movraTranslator.emptyString
        warnContent: qsTr("Do you want to save this advertising information?") + movraTranslator.emptyString
        onOk: root.save()
        onCancel: root.close()
    }
}
