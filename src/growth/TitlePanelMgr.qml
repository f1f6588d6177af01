import QtQuick
import "../engine/ui"

// The titles: each with its bonus and progress; an earned title with an active effect is
// switched on or off by a tap on its row.
Screen {
    title: "称号"
    showBack: true
    property Component row: Component {
        TitlePanel {}
    }

    Paragraph {
        id: hint
        width: parent.width
        text: "(被) 称号达成即生效；(主) 称号达成后点选启用，同时只能启用一个。"
        color: Theme.moonlightMuted
        font.pixelSize: Theme.textSmall
    }
    CellGrid {
        objectName: "content"
        anchors.top: hint.bottom
        anchors.topMargin: Theme.spacingSmall
        width: parent.width
        height: parent.height - hint.height - Theme.spacingSmall
        columns: 1
        spacing: 4
        emptyText: "还没有称号"
    }
}
