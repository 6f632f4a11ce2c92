pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Cardroom.Shell
import Cardroom.Dialogs

// The charge and the exchange dialog: the choice of money and the notice, beside the dialog's own `fields`, the
// amount with its quick buttons and the send button.
DialogFrame {
    id: frame

    property BankDlg dialog
    // The lobby header's labels.
    property Text moneyLabel
    property Text casinoLabel
    property alias fields: fields.data
    readonly property var purses: [money, casino]
    readonly property alias notice: notice
    readonly property alias amount: amount
    readonly property alias sendButton: send

    windowWidth: 1600
    onCloseClicked: dialog.PressLobby()

    Panes {
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 700
            spacing: Theme.gap

            RowLayout {
                spacing: 12

                PurseToggle {
                    id: money
                    objectName: "Money"
                    Layout.fillWidth: true
                    checked: true
                    card.amount: frame.moneyLabel?.text ?? ""
                }
                PurseToggle {
                    id: casino
                    objectName: "Casino"
                    Layout.fillWidth: true
                    card.title: "카지노 머니"
                    card.sprite: "chip/04"
                    card.amount: frame.casinoLabel?.text ?? ""
                }
            }

            FieldFace {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Icon { id: bell; x: 28; y: 28; name: "notice"; size: 40; color: Theme.gold }
                Caption { anchors.left: bell.right; anchors.leftMargin: 14; anchors.verticalCenter: bell.verticalCenter; text: "안내" }

                ScrollList {
                    anchors.fill: parent
                    anchors.margins: 28
                    anchors.topMargin: 88

                    Paragraph { id: notice; objectName: "Notice"; width: parent.width; font.pixelSize: Theme.bodyText - 2 }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: !Theme.portrait
            Layout.preferredWidth: 740
            spacing: 14

            GridLayout { id: fields; columns: 2; columnSpacing: 12; rowSpacing: 14 }

            RowLayout {
                spacing: 12

                AmountField { id: amount; objectName: "Amount"; Layout.fillWidth: true }
                IconButton { objectName: "Reset"; name: "refresh"; onClicked: frame.dialog.PressReset() }
            }

            GridLayout {
                objectName: "Quick"
                columns: 3
                columnSpacing: 12
                rowSpacing: 12

                Repeater {
                    model: frame.dialog.quickSteps

                    Button {
                        required property int index
                        required property int modelData

                        objectName: index
                        Layout.fillWidth: true
                        implicitWidth: 200
                        implicitHeight: 80
                        text: "+" + modelData.toLocaleString(Qt.locale("en_US"), "f", 0)
                        onClicked: frame.dialog.PressSimpleButton(index)
                    }
                }
            }

            Item { Layout.fillHeight: true }

            PrimaryButton { id: send; objectName: "Send"; Layout.fillWidth: true; sprite: "icons/" + frame.icon }
        }
    }
}
