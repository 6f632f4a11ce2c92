import QtQuick

// Makes `target` spring up whenever it is shown.
NumberAnimation {
    property: "scale"
    running: (target as Item).visible
    from: 0.5
    to: 1
    duration: 260
    easing.type: Easing.OutBack
}
