import QtQuick
import Cardroom.Shell

TextField {
    icon: "coin"
    placeholderText: "금액"
    maximumLength: 13
    inputMethodHints: Qt.ImhDigitsOnly
    font.bold: length > 0
}
