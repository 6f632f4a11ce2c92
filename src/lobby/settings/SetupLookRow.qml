pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Lobby

// The four looks of one thing at the table, under a caption.
Column {
    id: row

    property alias title: title.text
    // For each look, the sprites that stand for it.
    property var looks: []
    readonly property alias choices: choices

    width: parent.width
    spacing: 6

    Caption { id: title }
    Row {
        id: choices
        objectName: "Choices"
        spacing: 14

        Repeater {
            model: row.looks

            SetupChoice {
                id: choice

                required property int index
                required property var modelData

                objectName: index
                width: (row.width + choices.spacing) / 4 - choices.spacing
                height: 146

                Row {
                    anchors.centerIn: parent
                    spacing: -22

                    Repeater {
                        model: choice.modelData

                        Picture {
                            required property string modelData

                            width: Math.min(height * implicitWidth / implicitHeight, choice.width - 24)
                            height: 118
                            sprite: modelData
                        }
                    }
                }
            }
        }
    }
}
