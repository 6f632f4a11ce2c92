import QtQuick
import Cardroom.Platform
import Cardroom.Shell
import Cardroom.Dialogs

// A rank, a player and an amount. A medal covers the rank's number.
ListRow {
    id: row

    property alias rankName: rank.objectName
    property alias playerName: player.objectName
    property alias amountName: amount.objectName

    component Medal: Picture {
        width: 76
        height: 76
        visible: false
    }

    ListCell { id: rank; objectName: "Text_No"; column: 0; color: Theme.muted; opacity: gold.visible || silver.visible || bronze.visible ? 0 : 1 }
    ListCell { id: player; objectName: "Text_Name"; column: 1 }
    ListCell { id: amount; objectName: "Text_Price"; column: 2; color: Theme.gold; font.bold: true }

    Medal { id: gold; objectName: "Gold"; anchors.centerIn: rank; sprite: "fx/medal_1" }
    Medal { id: silver; objectName: "Silver"; anchors.centerIn: rank; sprite: "fx/medal_2" }
    Medal { id: bronze; objectName: "Bronze"; anchors.centerIn: rank; sprite: "fx/medal_3" }
}
