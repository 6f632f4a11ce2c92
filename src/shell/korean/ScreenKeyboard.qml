pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Shell

// The letter keyboard and the symbol keyboard. A character key is named by what it types in English, unshifted.
Item {
    id: keyboard

    required property GLInputDlg dialog
    readonly property real gap: 10
    readonly property real unit: Math.min(width - gap, 1700) / 10

    component Key: Button {
        property real units: 1

        width: keyboard.unit * units - keyboard.gap
        height: (keyboard.height - keyboard.gap) / 4 - keyboard.gap
        horizontalPadding: 4
        spriteSize: 52
        font.pixelSize: Theme.titleText
    }

    component ControlKey: Key {
        property alias does: control.eng

        objectName: does
        color: Theme.raised
        onClicked: keyboard.dialog.PressKeyBoard(control)

        WebKey { id: control; type: WebKey.Contrl }
    }

    component CharacterKeys: Repeater {
        id: keys

        property string eng
        property string kor
        property string shiftKor: kor

        model: eng.length

        Key {
            id: key

            required property int index

            objectName: keys.eng[index]
            text: keys.eng[index]
            onClicked: keyboard.dialog.PressKeyBoard(character)

            WebKey {
                id: character
                type: keys.kor ? WebKey.Normal : /\d/.test(keys.eng[key.index]) ? WebKey.Digit : WebKey.Specail
                eng: keys.eng[key.index]
                shiftEng: keys.eng[key.index].toUpperCase()
                kor: keys.kor.charAt(key.index)
                shiftKor: keys.shiftKor.charAt(key.index)
            }
        }
    }

    component KeyRow: Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: keyboard.gap
    }

    component BackKey: ControlKey { does: "back"; units: 1.5; sprite: "icons/backspace" }

    component BottomRow: KeyRow {
        property alias otherKeyboard: toggle.text

        Key { id: toggle; objectName: "toggle"; units: 1.5; color: Theme.raised; onClicked: keyboard.dialog.PressToggle123() }
        Key { objectName: "ime"; units: 1.5; color: Theme.raised; sprite: "icons/globe"; onClicked: keyboard.dialog.PressIme() }
        ControlKey { does: "space"; units: keyboard.dialog.multiLine ? 3.5 : 5; color: Theme.control }
        ControlKey { does: "newline"; units: 1.5; visible: keyboard.dialog.multiLine; sprite: "icons/enter" }
        ControlKey { does: "return"; units: 2; color: Theme.gold; sprite: "icons/check" }
    }

    component Keys: Rectangle {
        default property alias rows: column.data

        anchors.fill: parent
        color: Theme.night
        visible: false
        children: Column { id: column; y: keyboard.gap; width: parent.width; spacing: keyboard.gap }
    }

    anchors.fill: parent

    Keys {
        objectName: "Letters"

        KeyRow { CharacterKeys { eng: "qwertyuiop"; kor: "ㅂㅈㄷㄱㅅㅛㅕㅑㅐㅔ"; shiftKor: "ㅃㅉㄸㄲㅆㅛㅕㅑㅒㅖ" } }
        KeyRow { CharacterKeys { eng: "asdfghjkl"; kor: "ㅁㄴㅇㄹㅎㅗㅓㅏㅣ" } }
        KeyRow {
            Key {
                objectName: "shift"
                units: 1.5
                color: keyboard.dialog.shift ? Qt.rgba(1, 0.5, 0.5, 1) : Theme.raised
                sprite: "icons/shift"
                onClicked: keyboard.dialog.PressShift()
            }
            CharacterKeys { eng: "zxcvbnm"; kor: "ㅋㅌㅊㅍㅠㅜㅡ" }
            BackKey {}
        }
        BottomRow { otherKeyboard: "123" }
    }

    Keys {
        objectName: "Symbols"

        KeyRow { CharacterKeys { eng: "1234567890" } }
        KeyRow { CharacterKeys { eng: "@#$%&*-_()" } }
        KeyRow {
            CharacterKeys { eng: "!?.,:~+/" }
            BackKey { units: 2 }
        }
        BottomRow { otherKeyboard: "ABC" }
    }
}
