import QtQuick
import Cardroom.Matgo

// A hollow in the mat.
Rectangle {
    color: MatgoTheme.tray
    radius: 14
    border.color: MatgoTheme.trayLine
    border.width: 2
}
