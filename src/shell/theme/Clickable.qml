import QtQuick
import QtQuick.Templates as T

// A button with no look of its own: list rows, tiles, pictures.
T.AbstractButton {
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
}
