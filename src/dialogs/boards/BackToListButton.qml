import QtQuick
import Cardroom.Shell

Button {
    objectName: "ButtonPrev"
    anchors.bottom: parent.bottom
    width: 260
    sprite: "icons/list"
    text: "목록"
}
