import QtQuick
import Cardroom.Shell

Item {
    id: holder

    signal reLoginClicked

    anchors.fill: parent

    Item {
        id: panel

        // The panel outlives changes of language, so its texts are translated whenever it comes up.
        function translated(text: string): string {
            return visible ? Language.translate(text) : text;
        }

        objectName: "Panel"
        anchors.fill: parent
        visible: false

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
                    text: panel.translated("서버와의 연결이 끊어졌습니다")
                }
                Paragraph {
                    objectName: "Text"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.muted
                    text: panel.translated("네트워크 상태를 확인한 뒤 다시 접속해 주세요.")
                }
                PrimaryButton {
                    objectName: "ReLogin"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 420
                    sprite: "icons/refresh"
                    text: panel.translated("다시 접속")
                    onClicked: holder.reLoginClicked()
                }
            }
        }
    }
}
