import QtQuick
import "../engine/ui"

// The first thing seen: a moon over the night, and the game's name.
Screen {
    IconImage {
        id: moon
        anchors.horizontalCenter: parent.horizontalCenter
        y: 60
        width: 170
        height: 170
        source: Qt.resolvedUrl("moon.svg")
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: moon.bottom
        anchors.topMargin: 40
        spacing: Theme.spacing

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "踏梦录"
            font.pixelSize: Theme.textDisplay
            color: Theme.goldBright
        }
        Ornament {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 320
        }
        Paragraph {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "一梦入长夜 · 灯火照归途"
            color: Theme.moonlightMuted
        }
    }
}
