import QtQuick
import "../engine/ui"

// A hint of what the player's level has just opened.
Panel {
    title: "提示"
    cardWidth: 560
    cardHeight: 300

    Paragraph {
        objectName: "showText"
        width: parent.width
        darkText: true
        text: "继续追寻小花的线索吧！"
    }
}
