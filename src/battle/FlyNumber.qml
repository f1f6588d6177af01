import QtQuick
import "../engine/ui"

// A number that flies up from a fighter; the code sets its text and moves it.
Text {
    property color tint: Theme.moonlight
    width: 220
    horizontalAlignment: Text.AlignHCenter
    color: tint
    font.pixelSize: Theme.textHeading
    font.bold: true
    style: Text.Outline
    styleColor: Theme.night
    textFormat: Text.StyledText
}
