import QtQuick
import Cardroom.Shell

Item {
    anchors.fill: parent

    GAlertBox {
        id: box
        contText: message
        buttons: [alertOk, confirmOk, confirmCancel]
        windowClip: ["ui/open", "ui/close"]
        debugText: debug
    }

    Item {
        objectName: "Panel"
        anchors.fill: parent
        visible: false

        Scrim {}

        Surface {
            anchors.centerIn: parent
            width: 860
            height: content.height + 2 * Theme.padding + 24

            Column {
                id: content
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.padding
                spacing: 36

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: confirmOk.visible ? "question" : "info"
                    size: 84
                    color: Theme.gold
                }
                Paragraph {
                    id: message
                    objectName: "Text"
                    width: parent.width
                    maximumLineCount: 12
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.largeText
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    layoutDirection: Qt.RightToLeft
                    spacing: Theme.gap

                    PrimaryButton {
                        id: alertOk
                        objectName: "Close"
                        readonly property string caption: "확인"
                        onClicked: box.PressClose()
                    }
                    PrimaryButton {
                        id: confirmOk
                        objectName: "OK"
                        readonly property string caption: "확인"
                        onClicked: box.PressOK()
                    }
                    Button {
                        id: confirmCancel
                        objectName: "Cancel"
                        readonly property string caption: "취소"
                        onClicked: box.PressClose()
                    }
                }
            }
        }
    }

    Paragraph { id: debug; objectName: "Debug"; visible: false }
}
