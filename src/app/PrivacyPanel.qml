import QtQuick
import "../engine/ui"

// What the game keeps and sends, shown when no privacy page is configured.
Panel {
    title: "隐私政策"
    cardWidth: 600
    cardHeight: 340

    Paragraph {
        objectName: "statement"
        width: parent.width
        darkText: true
        font.pixelSize: Theme.textSmall + 1
        text: "本游戏把你的进度加密保存在本机的存档文件夹中。<br>"
              + "注册与每次进入游戏时，游戏会把账号编号、角色名、设备编号（本机编号的散列值，不是编号本身）"
              + "以及角色数据发送到游戏服务器，用于排行榜、每日奖励与账号找回。<br>"
              + "只有在你使用云存档时，存档才会以加密压缩包的形式上传到文件服务器。<br>"
              + "游戏不读取你的通讯录、位置或其他应用的数据。"
    }
}
