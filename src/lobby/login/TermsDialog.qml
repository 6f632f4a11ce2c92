import QtQuick
import QtQuick.Layouts
import Cardroom.Shell
import Cardroom.Lobby

DialogFrame {
    readonly property alias dialog: dialog

    component Clause: FieldFace {
        property alias text: clause.text

        Layout.fillWidth: true
        implicitHeight: clause.height + 2 * clause.y

        Paragraph { id: clause; x: 24; y: 18; width: parent.width - 2 * x; color: Theme.muted; font.pixelSize: Theme.smallText }
    }

    title: "이용 약관"
    icon: "shield"
    windowWidth: 1200
    // As tall as the clauses need, however they wrap.
    windowHeight: terms.implicitHeight + Theme.headerHeight + Theme.gap + Theme.padding
    onCloseClicked: dialog.WindowClose()

    ServiceInfo { id: dialog; totalToggle: all; toggles: [service, personal] }

    ColumnLayout {
        id: terms
        anchors.fill: parent
        spacing: 12

        Toggle { id: service; objectName: "Service"; Layout.fillWidth: true; implicitHeight: Theme.controlHeight; text: "서비스 이용약관에 동의합니다"; onToggled: dialog.PressSingle() }
        Clause { text: "이 서비스는 성인만 이용할 수 있습니다. 계정을 남에게 빌려주거나 부정한 방법으로 게임을 하면 이용이 제한됩니다." }
        RowLayout {
            spacing: Theme.gap

            Toggle { id: personal; objectName: "Personal"; Layout.fillWidth: true; implicitHeight: Theme.controlHeight; text: "개인정보 수집에 동의합니다"; onToggled: dialog.PressSingle() }
            Button { objectName: "Policy"; implicitWidth: 240; text: "전문 보기"; onClicked: dialog.PressPersonalInfo() }
        }
        Clause { text: "서비스를 제공하기 위해 아이디, 닉네임, 기기 식별자와 접속 주소를 수집합니다." }
        Toggle { id: all; objectName: "All"; Layout.fillWidth: true; implicitHeight: Theme.controlHeight; text: "모두 동의합니다"; font.bold: true; onToggled: dialog.PressTotal() }
        Item { Layout.fillHeight: true; implicitHeight: Theme.gap }
        PrimaryButton { objectName: "OK"; Layout.alignment: Qt.AlignHCenter; implicitWidth: 420; text: "확인"; onClicked: dialog.PressOK() }
    }
}
