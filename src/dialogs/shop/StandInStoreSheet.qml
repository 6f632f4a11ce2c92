import QtQuick
import QtQuick.Layouts
import Cardroom.Platform
import Cardroom.Shell

Item {
    id: holder

    // The shop's offers.
    required property var offers
    readonly property alias service: store

    objectName: "Store"
    anchors.fill: parent

    StandInStore { id: store }

    StandInSheet {
        objectName: "Panel"
        visible: store.offer !== ""
        title: "모의 스토어"
        note: "실제 스토어를 대신하는 화면입니다. 결제되지 않습니다."

        ProductTile {
            objectName: "Product"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 400
            implicitHeight: 320
            enabled: false
            offer: holder.offers.find(each => each.id === store.offer) ?? holder.offers[0]
        }

        RowLayout {
            spacing: Theme.gap

            Button { objectName: "Cancel"; Layout.fillWidth: true; text: "취소"; onClicked: store.PressCancel() }
            PrimaryButton { objectName: "Pay"; Layout.fillWidth: true; text: "모의 결제"; onClicked: store.PressPay() }
        }
    }
}
