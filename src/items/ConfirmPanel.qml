import QtQuick
import "../engine/ui"

// Asks once more before a companion leaves for good.
Panel {
    title: "助战离去"
    cardWidth: 440
    cardHeight: 260
    showClose: false

    Paragraph {
        objectName: "conTxt"
        width: parent.width
        darkText: true
        horizontalAlignment: Text.AlignHCenter
        text: "助战离去后无法找回，确定吗？"
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.margin
        GameButton { objectName: "confirmBtn"; text: "确定离去"; primary: true }
        GameButton { objectName: "cancelBtn"; text: "取消" }
    }
}
