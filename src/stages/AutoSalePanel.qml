import QtQuick
import "../engine/ui"

// Which equipment qualities are sold by themselves after each won fight.
Panel {
    title: "自动出售"
    cardWidth: 420
    cardHeight: 300

    Column {
        anchors.centerIn: parent
        spacing: Theme.spacing
        Toggle { objectName: "wt"; darkText: true; text: "自动出售白色装备" }
        Toggle { objectName: "gt"; darkText: true; text: "自动出售绿色装备" }
        Toggle { objectName: "yt"; darkText: true; text: "自动出售黄色装备" }
    }
}
