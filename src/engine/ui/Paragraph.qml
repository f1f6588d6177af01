import QtQuick

// Running text, wrapped; `darkText` for text on a card.
Text {
    property bool darkText: false
    color: darkText ? Theme.ink : Theme.moonlight
    font.pixelSize: Theme.textBody
    lineHeight: 1.2
    textFormat: Text.StyledText
    wrapMode: Text.Wrap
}
