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
        text: "本游戏把你的进度加密保存在本机的存档文件夹里。<br>"
              + "注册和每次进入游戏时，游戏把账号编号、角色名、推荐人编号、设备编号（本机编号的散列值，"
              + "不是编号本身）和角色数据发送到游戏服务器，用于每日奖励、天梯排名和公告。<br>"
              + "只有在你使用云存档时，存档才会加密打包，连同你填写的手机号一起上传到文件服务器。<br>"
              + "游戏不读取你的通讯录、位置或其他应用的数据。"
    }
}
