pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Shell
import Cardroom.Dialogs

DialogFrame {
    title: "토너먼트 순위"
    icon: "ranking"
    windowWidth: 1000
    windowHeight: Theme.portrait ? 1200 : 920
    onCloseClicked: dialog.PressClose()

    TourRankingDlg {
        id: dialog
        root: places.content
        itemPref: Component {
            RankRow { table: places; rankName: "TextSeq"; playerName: "TextName"; amountName: "TextMoey" }
        }
    }

    RankTable { id: places }
}
