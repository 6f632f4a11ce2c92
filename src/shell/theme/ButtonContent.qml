import QtQuick
import Cardroom.Platform
import Cardroom.Shell

// A button's picture and text, centred together. A file of its own, so that the button's part stays deferred.
Item {
    id: content

    property string sprite
    property real spriteSize
    property string text
    property real spacing
    property color color
    property font font

    Picture {
        id: picture
        readonly property real room: !content.sprite ? 0 : width + (content.text ? content.spacing : 0)

        anchors.verticalCenter: parent.verticalCenter
        x: (parent.width - room - label.contentWidth) / 2
        width: content.spriteSize
        height: content.spriteSize
        sprite: content.sprite
        color: content.sprite.startsWith("icons/") ? content.color : "white"
    }
    Label {
        id: label
        anchors.fill: parent
        anchors.leftMargin: picture.room
        horizontalAlignment: Text.AlignHCenter
        text: content.text
        color: content.color
        font: content.font
    }
}
