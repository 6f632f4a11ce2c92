pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Shell

Item {
    id: holder

    anchors.fill: parent

    GLInputDlg {
        id: inputDialog
        inputPanels: [singlePc, singleMobile, multiPc, multiMobile]
        keyboardRoot: keyboardRoot
        keyboardPref: Component { ScreenKeyboard { dialog: inputDialog } }
    }

    Item {
        objectName: "Panel"
        anchors.fill: parent
        visible: false

        Scrim { box: holder }
        InputPanel { id: singlePc; objectName: "SinglePC"; dialog: inputDialog }
        InputPanel { id: singleMobile; objectName: "SingleMobile"; dialog: inputDialog; keyboardHeight: keyboardRoot.height }
        InputPanel { id: multiPc; objectName: "MultiPc"; dialog: inputDialog; multiLine: true }
        InputPanel { id: multiMobile; objectName: "MultiMobile"; dialog: inputDialog; multiLine: true; keyboardHeight: keyboardRoot.height }

        Item {
            id: keyboardRoot
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.portrait ? 620 : 520
        }
    }
}
