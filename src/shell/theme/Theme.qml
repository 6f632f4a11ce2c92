pragma Singleton
import QtQuick

// Every colour, size and font of the user interface. Sizes are in canvas units.
QtObject {
    // Whether the window stands upright; kept by the application's root.
    property bool portrait: false

    readonly property color night: "#0b1220"
    readonly property color surface: "#152033"
    readonly property color raised: "#1f2e47"
    readonly property color control: "#2a3d5f"
    readonly property color line: "#33476a"
    readonly property color scrim: "#c0040811"
    readonly property color text: "#f2f5fa"
    readonly property color muted: "#9aa9c2"
    // Text on gold and other light grounds.
    readonly property color ink: "#231a05"
    readonly property color gold: "#e8b84a"
    readonly property color green: "#1fa97a"
    readonly property color red: "#e5484d"
    readonly property color blue: "#3e8bff"
    readonly property color purple: "#9b6bff"

    // Noto Sans has the Mongolian letters and even digits; Hangul falls back to Nanum.
    readonly property string font: "Noto Sans"
    readonly property int smallText: 26
    readonly property int bodyText: 32
    readonly property int largeText: 38
    readonly property int titleText: 46

    readonly property int controlHeight: 88
    readonly property int headerHeight: 116
    readonly property int radius: 18
    readonly property int gap: 20
    readonly property int padding: 40

    // The text colour that reads on `ground`.
    function textOn(ground: color): color {
        const brightness = 0.3 * ground.r + 0.59 * ground.g + 0.11 * ground.b;
        return ground.a > 0.5 && brightness > 0.6 ? ink : text;
    }
}
