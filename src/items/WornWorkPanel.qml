import QtQuick
import "../engine/ui"

// Refining or growth of a worn piece: what it has now, and each cost beside what is held.
Panel {
    id: panel
    property alias actionText: actBtn.text
    property alias closeName: closeButton.objectName
    cardWidth: 520
    cardHeight: 400
    showClose: false
    takesBack: true

    Column {
        width: parent.width
        spacing: Theme.spacingSmall
        Inlay {
            Heading { objectName: "TitleTxt"; width: parent.width; font.pixelSize: Theme.textLarge }
            Paragraph { objectName: "currTypes"; color: Theme.goldBright }
            Paragraph { objectName: "typesCount" }
        }
        Paragraph { objectName: "costTxt"; width: parent.width; darkText: true; font.pixelSize: Theme.textSmall + 1 }
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.margin
        GameButton { id: actBtn; objectName: "actBtn"; primary: true }
        GameButton { id: closeButton; text: "关闭"; onClicked: panel.back() }
    }
}
