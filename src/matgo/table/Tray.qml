import QtQuick
import Cardroom.Matgo
import Cardroom.Platform
import Cardroom.Shell

// A hollow in the mat.
Rectangle {
    color: MatgoTheme.tray
    radius: 14
    border.color: MatgoTheme.trayLine
    border.width: 2
}
