import QtQuick
import "../engine/ui"

// A floating gift that lands somewhere new each time the panel shows; the player must find and
// tap it, or turn it down with Escape or the back key. The code tags it "fragment" (a skill
// fragment, taken at once) or "video" (gold for a video).
Item {
    id: gift
    property string dtTag: ""
    readonly property bool fragment: dtTag === "fragment"
    width: Theme.canvasWidth
    height: Theme.canvasHeight
    signal back()

    Keys.onEscapePressed: gift.back()
    Keys.onBackPressed: gift.back()

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
    }
    MouseArea {
        anchors.fill: parent
    }

    GameButton {
        objectName: "btn"
        width: 96
        height: 96
        primary: true
        text: gift.fragment ? "拾取" : "看视频"

        IconImage {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            width: 48
            height: 48
            source: gift.fragment ? "qrc:/assets/pictures/icons/items/item901.svg"
                                  : "qrc:/assets/pictures/icons/menu/look.svg"
        }
    }
}
