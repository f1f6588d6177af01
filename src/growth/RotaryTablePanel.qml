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
            RotaryCell {}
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
