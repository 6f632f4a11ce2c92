import QtQuick
import Cardroom.Dialogs

// A table of RankRows.
ListTable {
    property string amountTitle: "상금"

    anchors.fill: parent
    emptyText: "아직 순위가 없습니다."
    emptyIcon: "ranking"
    columns: [
        { title: "순위" },
        { title: "닉네임", share: 3, align: Text.AlignLeft },
        { title: amountTitle, share: 2, align: Text.AlignRight }
    ]
}
