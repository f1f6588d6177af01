import QtQuick

// A heading; `darkText` for one on a paper card.
Text {
    property bool darkText: false
    color: darkText ? Theme.ink : Theme.moonlight
    font.pixelSize: Theme.textHeading
    font.bold: true
    textFormat: Text.StyledText
    wrapMode: Text.Wrap
}
