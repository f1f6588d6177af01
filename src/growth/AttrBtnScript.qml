import QtQuick
import QtQuick.Templates as T
import "../engine/ui"

// One of the three attribute stars of a custom skill: its icon lit once activated, framed while
// chosen. A tap chooses it.
T.AbstractButton {
    id: star
    required property int index
    objectName: "attr" + (index + 1)
    property string dtTag: ""
    width: 100
    height: 100

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: star.dtTag === "chosen" ? Theme.tealLight : Theme.night
        border.width: star.dtTag === "chosen" ? 3 : Theme.line
        border.color: star.dtTag === "chosen" ? Theme.cinnabarLight : Theme.goldDeep
    }

    Item {
        objectName: "diyImg" + (star.index + 1)
        property string dtTag: ""
        anchors.centerIn: parent
        width: 60
        height: 60

        IconImage {
            anchors.fill: parent
            source: "qrc:/assets/pictures/icons/items/item999.svg"
            opacity: parent.dtTag === "lit" ? 1 : 0.25
        }
    }

    Text {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: 4
        text: "属性星" + (star.index + 1)
        color: Theme.moonlight
        font.pixelSize: Theme.textSmall
    }
}
