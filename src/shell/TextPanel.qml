import QtQuick
import "../engine/ui"

// One packed text on a full screen, scrolled when it is long.
Screen {
    title: titleTxt.text
    showBack: true

    Text {
        id: titleTxt
        objectName: "titleTxt"
        visible: false
    }

    Flickable {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        contentHeight: body.implicitHeight
        clip: true

        Paragraph {
            id: body
            objectName: "bodyTxt"
            width: parent.width
        }
    }
}
