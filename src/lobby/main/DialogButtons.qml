import QtQuick
import Cardroom.Shell

// "Cancel" and "OK" along the bottom of a dialog.
Row {
    id: row

    property alias okText: ok.text

    signal accepted
    signal cancelled

    anchors.bottom: parent.bottom
    anchors.horizontalCenter: parent.horizontalCenter
    spacing: Theme.gap

    Button { objectName: "Cancel"; text: "취소"; onClicked: row.cancelled() }
    PrimaryButton { id: ok; objectName: "OK"; width: 400; text: "확인"; onClicked: row.accepted() }
}
