import QtQuick
import QtQuick.Layouts
import Cardroom.Shell
import Cardroom.Dialogs

DialogFrame {
    readonly property alias dialog: dialog

    component Choice: Button {
        Layout.fillWidth: true
        checkable: true
        autoExclusive: true
        color: checked ? Theme.blue : Theme.raised
        sprite: checked ? "icons/check" : ""
        spriteSize: 36
    }

    component Subject: RowLayout {
        property alias icon: icon.name
        property alias text: label.text

        spacing: 14

        Icon { id: icon; color: Theme.muted }
        Label { id: label; Layout.fillWidth: true; font.bold: true }
    }

    objectName: "SelfCare"
    title: "이용 한도 설정"
    icon: "shield"
    windowWidth: 1100
    windowHeight: 780
    onCloseClicked: dialog.WindowClose()

    SelfCareDlg {
        id: dialog
        dayUseHour: [day0, day1, day2]
        monthChargeAmount: [month0, month1, month2]
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        Subject { icon: "clock"; text: "하루 이용 시간 (시간)" }
        RowLayout {
            objectName: "Day"
            spacing: 12

            Choice { id: day0; objectName: "0"; text: "6" }
            Choice { id: day1; objectName: "1"; text: "12" }
            Choice { id: day2; objectName: "2"; text: "24" }
        }
        Caption { Layout.fillWidth: true; text: "그날 처음 로그인한 때부터 계산합니다." }

        Subject { Layout.topMargin: Theme.gap; icon: "calendar"; text: "한 달 충전 한도" }
        RowLayout {
            objectName: "Month"
            spacing: 12

            Choice { id: month0; objectName: "0"; text: "500,000" }
            Choice { id: month1; objectName: "1"; text: "600,000" }
            Choice { id: month2; objectName: "2"; text: "700,000" }
        }
        Caption { Layout.fillWidth: true; text: "한도를 넘는 구매와 충전 신청은 받지 않습니다." }

        Item { Layout.fillHeight: true }
        PrimaryButton { objectName: "Adopt"; Layout.fillWidth: true; text: "적용"; onClicked: dialog.PressAdopt() }
    }
}
