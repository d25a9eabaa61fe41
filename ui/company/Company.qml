import QtQuick 2.12
import "../common"

// The company dialog: entry mode at first start (closing it ends the
// application), edit mode from the account menu. Shown by setting
// isEditWindow and making it visible.
ModalLayer {
    id: root

    property bool isEditWindow: false
    // How long the service may take to answer the verification.
    property int answerTimeout: 60000

    title: (isEditWindow ? qsTr("Edit the company name") : qsTr("Enter a company name "))
           + movraTranslator.emptyString
    container.width: 416
    container.height: 200

    // Escape cancels an edit; at first start there is nothing to go back to.
    escapeAction: isEditWindow ? function () { root.visible = false } : null
    onCloseClicked: {
        if (isEditWindow) {
            visible = false
        } else {
            console.log("Company: closed before a company was entered, quitting")
            Qt.quit()
        }
    }

    bodyComponent: Component {
        CompanyComponent {
            dialog: root
            verifying: verifyingBox
        }
    }

    VerifyingCompany {
        id: verifyingBox
        objectName: "verifyingCompany"
    }
}
