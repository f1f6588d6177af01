import QtQuick
import "../engine/ui"

// A new name for the custom skill, up to six characters.
Panel {
    title: "技能改名"
    cardWidth: 460
    cardHeight: 250

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spacing

        InputField {
            objectName: "nameTxt"
            width: 320
            placeholderText: "新的技能名称 (最多6个字)"
        }
        GameButton {
            objectName: "renameOkBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            primary: true
            text: "确定"
        }
    }
}
