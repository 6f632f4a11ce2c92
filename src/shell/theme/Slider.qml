import QtQuick
import QtQuick.Templates as T
import Cardroom.Shell

// Lies flat, or with `orientation: Qt.Vertical` runs from its bottom to its top.
T.Slider {
    id: slider

    readonly property real thickness: 16

    implicitWidth: horizontal ? 480 : Theme.controlHeight
    implicitHeight: horizontal ? Theme.controlHeight : 480
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : 0.4

    background: FieldFace {
        x: (slider.width - width) / 2
        y: (slider.height - height) / 2
        width: slider.horizontal ? slider.width - slider.handle.width : slider.thickness
        height: slider.horizontal ? slider.thickness : slider.height - slider.handle.height

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width * (slider.horizontal ? slider.position : 1)
            height: parent.height * (slider.horizontal ? 1 : slider.position)
            radius: slider.thickness / 2
            color: Theme.gold
        }
    }

    handle: Rectangle {
        x: (slider.width - width) * (slider.horizontal ? slider.visualPosition : 0.5)
        y: (slider.height - height) * (slider.horizontal ? 0.5 : slider.visualPosition)
        width: 60
        height: 60
        radius: 30
        color: slider.pressed ? Theme.gold : Theme.text
        border.color: Theme.gold
        border.width: 8
    }
}
