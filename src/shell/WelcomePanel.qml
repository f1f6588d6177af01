import QtQuick
import "../engine/ui"

// The first thing a new player reads at home.
Panel {
    title: "欢迎来到踏梦录"
    cardWidth: 600
    cardHeight: 280
    closeText: "打开背包"

    Paragraph {
        objectName: "welcomeText"
        width: parent.width
        darkText: true
        text: "小花被带进了梦里，沿着那道银光，去把她找回来吧。<br>"
              + "先在<b>背包</b>里穿上系统赠送的装备，再去<b>闯关</b>打倒梦魇。"
              + "每天的<b>任务</b>和村里的两位朋友也会帮你一把。"
    }
}
