import QtQuick
import Cardroom.Shell

// The packs that several scenes use. "Cards", "Sounds" and the like differ by table, which feeds them itself.
Item {
    AvatarSex { txtFileName: "Avatar" }
    SpriteArrayEdit { packName: "Number"; folderName: "number" }
    SpriteArrayEdit { packName: "Avata"; folderName: "avatar" }
    SpriteArrayEdit { packName: "Flag"; folderName: "flag" }
    SpriteArrayEdit { packName: "Emoji"; folderName: "emoji" }
    SpriteArrayEdit { packName: "Felt"; folderName: "felt" }
    SpriteArrayEdit { packName: "Cards1"; folderName: "cards1" }
    SpriteArrayEdit { packName: "Cards2"; folderName: "cards2" }
    SpriteArrayEdit { packName: "Cards3"; folderName: "cards3" }
    SpriteArrayEdit { packName: "Cards4"; folderName: "cards4" }
    SpriteArrayEdit { packName: "CardBack"; folderName: "card_back" }
    SpriteArrayEdit { packName: "CardBack2"; folderName: "card_back_fan" }
}
