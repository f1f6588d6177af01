import QtQuick
import "../engine/ui"

// The mark over a stunned fighter: a cinnabar seal with the word for dazed.
Rectangle {
    width: 40
    height: 40
    radius: 20
    color: Theme.cinnabar
    border.width: Theme.line
    border.color: Theme.goldBright
    Text {
        anchors.centerIn: parent
        text: "晕"
        color: Theme.paperLight
        font.pixelSize: Theme.textLarge
        font.bold: true
    }
}
