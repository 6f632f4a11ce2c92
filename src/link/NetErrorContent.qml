import QtQuick
import Cardroom.Shell

// What the network error panel shows. It outlives changes of language, so its texts are translated whenever it
// comes up.
Item {
    id: shown

    signal reLoginClicked

    function translated(text: string): string {
        return visible ? Language.translate(text) : text;
    }

    anchors.fill: parent

    Scrim {}

    Surface {
        anchors.centerIn: parent
        width: 860
        height: content.height + 3 * Theme.padding

        Column {
            id: content
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.padding
            spacing: 32

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "link_off"; size: 112; color: Theme.red }
            Heading {
                objectName: "Title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: shown.translated("서버와의 연결이 끊어졌습니다")
            }
            Paragraph {
                objectName: "Text"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.muted
                text: shown.translated("네트워크 상태를 확인한 뒤 다시 접속해 주세요.")
            }
            PrimaryButton {
                objectName: "ReLogin"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 420
                sprite: "icons/refresh"
                text: shown.translated("다시 접속")
                onClicked: shown.reLoginClicked()
            }
        }
    }
}
