pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Shell

// Picks one of `options`; their buttons are "List/0", "List/1", ... The list hangs below the button, so the
// drop-down must stand above whatever lies there.
Clickable {
    id: dropDown

    property list<string> options
    property int currentIndex: 0
    property string sprite
    // Above 1 the options stand in a grid.
    property alias columns: list.columns

    // The user has picked another option.
    signal activated

    function pick(index: int) {
        list.visible = false;
        if (index === currentIndex)
            return;
        currentIndex = index;
        activated();
    }

    implicitWidth: 340
    implicitHeight: Theme.controlHeight
    z: list.visible ? 1 : 0
    text: options[currentIndex] ?? ""
    onClicked: list.visible = !list.visible

    background: FieldFace {
        focused: list.visible

        Icon { x: 24; anchors.verticalCenter: parent.verticalCenter; sprite: dropDown.sprite; size: 40; color: Theme.muted }
        Icon { x: parent.width - 60; anchors.verticalCenter: parent.verticalCenter; name: "down"; size: 36 }
    }

    contentItem: Label { leftPadding: dropDown.sprite ? 84 : 24; rightPadding: 64; text: dropDown.text }

    Grid {
        id: list
        objectName: "List"
        y: parent.height + 4
        width: parent.width
        columns: 1
        spacing: 2
        visible: false

        Repeater {
            model: dropDown.options

            Button {
                required property int index
                required property string modelData

                objectName: index
                width: (list.width + list.spacing) / list.columns - list.spacing
                text: modelData
                color: index === dropDown.currentIndex ? Theme.gold : Theme.control
                onClicked: dropDown.pick(index)
            }
        }
    }
}
