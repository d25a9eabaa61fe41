import QtQuick 2.12
import "../common"
import "MapPage.js" as MapPage

// Names a chosen package before it is imported. The page decides; the box
// shows the page's message under the field.
ModalLayer {
    id: root

    property string proposedName
    property int mapType: 1
    property string fileUrl
    property string message
    // Save waits while the page imports the package named last.
    property bool importing: false
    // Grows with every open(): an import closes the box, or writes its
    // message, only while the box is still the one it was started from.
    property int session: 0
    // The import and the drawing started last, and who waits for them.
    property int _import: 0
    property var _imported: null
    property int _drawing: 0
    property var _drawn: null

    // The page checks and imports; it sets `message` when it refuses.
    signal saveClicked(string name)

    // Imports the package off the GUI thread (the raw map's digest and the
    // copies); done(result) follows once, later, with the map service's
    // import result. Only the import started last ends its caller's wait.
    function importPackage(name, url, done) {
        _imported = done
        _import = movraMap.startInputMap(name, url)
    }

    // Draws the display image with the configuration's walls and paths and
    // saves the drawing as PNG to target; done(ok) follows once, later: false
    // when the image does not load or the drawing cannot be saved. Only the
    // drawing started last ends its caller's wait.
    function drawDisplayImage(imageUrl, target, done) {
        _drawn = done
        _drawing = movraMap.drawDisplayImage(imageUrl, target)
    }

    Connections {
        target: movraMap
        function onMapInput(ticket, result) {
            if (ticket !== root._import || !root._imported)
                return
            var done = root._imported
            root._imported = null
            done(result)
        }
        function onDisplayImageDrawn(ticket, ok) {
            if (ticket !== root._drawing || !root._drawn)
                return
            var done = root._drawn
            root._drawn = null
            done(ok)
        }
    }

    function open(name, type, url) {
        proposedName = MapPage.proposedName(name)
        mapType = type
        fileUrl = url
        message = ""
        ++session
        visible = true
    }

    title: qsTr("Edit the name ") + movraTranslator.emptyString
    visible: false
    onCloseClicked: visible = false
    container.width: 440
    container.height: 250

    bodyComponent: Component {
        Item {
            Text {
                id: notice
                x: 24
                width: parent.width - 48
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: "#8a96a3"
                text: qsTr("Please name the map first. Map name cannot change later!") + movraTranslator.emptyString
            }
            TextField_14 {
                id: nameField
                objectName: "mapNameField"
                x: 24
                anchors.top: notice.bottom
                anchors.topMargin: 12
                width: parent.width - 48
                readOnly: root.mapType === 2
                rightPadding: 56
                text: root.proposedName
                placeholderText: qsTr("Please enter the map name") + movraTranslator.emptyString
                onTextChanged: {
                    if (text.length > MapPage.nameLimit) {
                        text = text.substring(0, MapPage.nameLimit)
                        root.message = qsTr("No more than 16 characters") + movraTranslator.emptyString
                    }
                }
                Text {
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 12
                    color: "#8a96a3"
                    text: nameField.text.length + "/" + MapPage.nameLimit
                }
            }
            Text {
                objectName: "inputMapMessage"
                x: 24
                anchors.top: nameField.bottom
                anchors.topMargin: 6
                width: parent.width - 48
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: "#eb5757"
                text: root.mapType === 2 && root.message === ""
                      ? qsTr("Name cannot be changed in map 2.0") + movraTranslator.emptyString : root.message
            }
            BoxButton {
                objectName: "inputMapSave"
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 20
                enabled: !root.importing
                text: qsTr("Save") + movraTranslator.emptyString
                onClicked: root.saveClicked(nameField.text)
            }
        }
    }
}
