import QtQuick
import QtQuick3D

// Rays that open on the felt, turn and fade.
Node {
    id: burst

    required property Material rays
    property int duration: 2400

    Model {
        id: disc

        property real size: 0

        y: 0.02
        eulerRotation.x: -90
        scale: Qt.vector3d(size, size, size)
        source: "#Rectangle"
        materials: [burst.rays]
    }

    ParallelAnimation {
        running: burst.visible

        NumberAnimation { target: disc; property: "size"; from: 0; to: 0.06; duration: 600; easing.type: Easing.OutCubic }
        NumberAnimation { target: burst; property: "eulerRotation.y"; from: 0; to: 50; duration: burst.duration }
        NumberAnimation { target: disc; property: "opacity"; from: 1; to: 0; duration: burst.duration; easing.type: Easing.InQuart }
    }
}
