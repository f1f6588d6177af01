import QtQuick
import "../engine/ui"

// The lottery wheel: twelve prizes in a ring round the draw buttons; the halo runs over them and
// stops on each drawn cell.
Screen {
    title: "幸运转盘"
    showBack: true

    Item {
        id: wheel
        width: 4 * 104 + 3 * 8
        height: 4 * 90 + 3 * 6
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: 12
            Rectangle {
                id: cell
                required property int index
                // Clockwise from the top left: the top row, the right side, the bottom row, the left side.
                readonly property var place: [[0, 0], [1, 0], [2, 0], [3, 0], [3, 1], [3, 2],
                                              [3, 3], [2, 3], [1, 3], [0, 3], [0, 2], [0, 1]][index]
                property string dtTag: ""
                objectName: "cell" + index
                x: place[0] * (104 + 8)
                y: place[1] * (90 + 6)
                width: 104
                height: 90
                radius: Theme.radius
                color: dtTag === "select" ? Theme.cinnabar : dtTag === "turn" ? Theme.tealLight : Theme.night
                border.width: dtTag === "" ? Theme.line : 4
                border.color: dtTag === "" ? Theme.goldDeep : Theme.goldBright

                IconImage {
                    objectName: "icon" + cell.index
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 4
                    width: 56
                    height: 56
                }
                Text {
                    objectName: "name" + cell.index
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: Theme.moonlight
                    font.pixelSize: Theme.textLeast
                }
            }
        }

        Column {
            anchors.centerIn: parent
            spacing: Theme.spacingSmall

            Text {
                objectName: "drawTxt"
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.goldBright
                font.pixelSize: Theme.textBody
            }
            Row {
                spacing: Theme.spacingSmall
                GameButton {
                    objectName: "drawBtn"
                    primary: true
                    width: 100
                    text: "抽一次"
                }
                GameButton {
                    objectName: "drawThreeBtn"
                    width: 100
                    text: "抽三次"
                }
            }
            Toggle {
                objectName: "jumpTgl"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "跳过动画"
            }
        }
    }
}
