import QtQuick
import Cardroom.Platform
import Cardroom.Shell

// A small window that opens beside its button. A click anywhere else dismisses it.
Item {
    id: popup

    default property alias content: body.data
    readonly property alias window: window

    signal dismissed

    anchors.fill: parent
    visible: false

    children: [
        ScreenCover { anchors.fill: parent; onPressed: popup.dismissed() },
        Surface {
            id: window
            width: body.width + 2 * Theme.gap
            height: body.height + 2 * Theme.gap

            InputBlocker {}
            Item { id: body; x: Theme.gap; y: Theme.gap; width: childrenRect.width; height: childrenRect.height }
        }
    ]
}
