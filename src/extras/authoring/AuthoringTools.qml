import QtQuick
import Cardroom.Shell
import Cardroom.Extras

// Every authoring tool with its default values. It works on the scene that it is made in.
Item {
    objectName: "AuthoringTools"

    OutputTextTool {}
    AllStartSetting {}
    KeySoundSetting { addkeyListener: true; click: "ui/click" }
    NullTextSetting { setFont: Theme.font; fontAsset: Theme.font; fontSize: Theme.bodyText }
    UIScrollSetting { scrollBarBackSprite: "fx/shadow"; scrollBarTumbSprite: "fx/glow"; scrollRectColor: Theme.night; scrollBarWidth: 10 }
    UISetting { windowDlgPref: Component { WindowFrame {} } }
    UITextFontSetting { inputFieldTextPref: Component { TextField {} } inputFieldFont: Theme.font }
}
