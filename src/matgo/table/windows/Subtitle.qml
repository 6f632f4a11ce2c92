import QtQuick
import Cardroom.Matgo
import Cardroom.Shell

// Says what a lettered picture says, in any display language but Korean.
BoldLabel {
    required property string korean

    anchors.horizontalCenter: parent.horizontalCenter
    text: korean
    opacity: text === korean ? 0 : 1
    color: MatgoTheme.paper
    font.pixelSize: Theme.largeText
    leftPadding: 24
    rightPadding: 24

    Rectangle { anchors.fill: parent; z: -1; radius: height / 2; color: Qt.alpha(Theme.night, 0.9) }
}
