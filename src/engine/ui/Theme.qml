pragma Singleton
import QtQuick

// Every colour and size of the game's look: a dream told in ink and lantern light. Night indigo
// and deep teal grounds, warm paper cards, old-gold lines, cinnabar for the main action.
QtObject {
    // The canvas, in logical units; the window scales it to fit.
    readonly property int canvasWidth: 960
    readonly property int canvasHeight: 540

    // Grounds.
    readonly property color night: "#161a36"
    readonly property color nightLight: "#252b57"
    readonly property color teal: "#0f3d40"
    readonly property color tealLight: "#1b5a5a"
    readonly property color letterbox: "#0b0d1f"
    readonly property color dim: "#b30b0d1f"

    // Night laid over a picture, from faint to nearly whole.
    readonly property color nightClear: "#00161a36"
    readonly property color nightHaze: "#66161a36"
    readonly property color nightVeil: "#80161a36"
    readonly property color nightPane: "#b3161a36"
    readonly property color nightGlass: "#d9161a36"

    // Paper cards.
    readonly property color paper: "#f3e6c9"
    readonly property color paperLight: "#fbf4e4"
    readonly property color paperShade: "#e2cfa6"
    readonly property color paperEdge: "#b99b66"

    // Old gold lines.
    readonly property color gold: "#c9a45c"
    readonly property color goldBright: "#ecc97c"
    readonly property color goldDeep: "#8c6d33"

    // The main action.
    readonly property color cinnabar: "#c2412a"
    readonly property color cinnabarLight: "#dd6347"
    readonly property color cinnabarDeep: "#8f2b1b"

    // Text.
    readonly property color ink: "#2b2118"
    readonly property color inkMuted: "#6e5d48"
    readonly property color moonlight: "#f4ead5"
    readonly property color moonlightMuted: "#b8b3a3"
    readonly property color warning: "#ff9b7d"

    // Item qualities 1 to 4: a cell's ground, and the light green of a green name on night.
    readonly property color qualityWhite: "#1d1f2e"
    readonly property color qualityGreen: "#2f7d4a"
    readonly property color qualityYellow: "#b08a1e"
    readonly property color qualityRed: "#a3322a"
    readonly property color qualityGreenText: "#7fd39a"

    // What a colour name in a game text stands for: a light tone on the night grounds and a deep
    // one on the paper cards, each keeping its hue, so that a red hint or a red-grade name reads
    // as red and stays legible. Names not listed are drawn as Qt knows them.
    readonly property var tagTonesOnNight: ({
        red: "#f57a5c", yellow: "#f5d76e", green: qualityGreenText, white: moonlight, blue: miss
    })
    readonly property var tagTonesOnPaper: ({
        red: cinnabar, yellow: goldDeep, green: qualityGreen, white: ink, blue: "#2f5f9e"
    })

    // Battle: the hero's HP, healing numbers and a miss.
    readonly property color heroHp: "#3fb27f"
    readonly property color heal: "#8ef0b4"
    readonly property color miss: "#bcd8ff"

    // How many window pixels a canvas unit takes, and how many device pixels; the stage keeps
    // both.
    property real canvasScale: 1
    property real pixelScale: 1
    // False while the window is hidden, when nothing is drawn.
    property bool drawing: true

    // Type sizes: never below 13 units, nor, in a window smaller than the canvas, below what
    // draws 12 pixels high at four fifths of the canvas.
    readonly property int textLeast: Math.max(13, Math.ceil(12 / Math.max(canvasScale, 0.8)))
    readonly property int textSmall: Math.max(14, textLeast)
    readonly property int textBody: 17
    readonly property int textLarge: 20
    readonly property int textHeading: 24
    readonly property int textTitle: 34
    readonly property int textDisplay: 64

    // Sizes: a tap target is never below 36.
    readonly property int tapMin: 36
    readonly property int buttonHeight: 44
    readonly property int buttonMinWidth: 120
    readonly property int titleBarHeight: 56
    readonly property int indicator: 26
    readonly property int barHeight: 18
    readonly property int icon: 64
    readonly property int cell: 84
    readonly property int radius: 8
    readonly property int radiusSmall: 4
    readonly property int line: 2
    readonly property int lineThin: 1
    readonly property int padding: 16
    readonly property int spacing: 12
    readonly property int spacingSmall: 6
    readonly property int margin: 24
    readonly property int frameInset: 10
    readonly property int pressShift: 2
    readonly property real disabledOpacity: 0.45
}
