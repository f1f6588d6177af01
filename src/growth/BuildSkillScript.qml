import QtQuick
import "../engine/ui"
import "../items"

// The custom-skill builder: three attribute stars, lit with skill stars and fed with fragments
// from the list on the right.
Panel {
    cardWidth: 820
    cardHeight: 470
    closeName: "BuildPanelClose"
    property Component cell: Component { ItemSlot { objectName: "RingSlot" } }

    Row {
        width: parent.width
        height: parent.height
        spacing: Theme.margin

        Column {
            width: 360
            spacing: Theme.spacing

            Heading {
                objectName: "titleTxt"
                width: parent.width
                darkText: true
                text: ""
            }

            Row {
                spacing: Theme.spacing

                Repeater {
                    model: 3
                    AttrBtnScript {}
                }
            }

            Paragraph {
                objectName: "starTxt"
                width: parent.width
                height: 72
                darkText: true
                text: "先选一颗属性星"
            }

            Text {
                objectName: "useCountTxt"
                color: Theme.inkMuted
                font.pixelSize: Theme.textBody
            }

            Row {
                spacing: Theme.spacing

                GameButton {
                    objectName: "ActiSkillScript"
                    text: "激活属性星"
                }
                GameButton {
                    objectName: "UseSkillItem"
                    primary: true
                    text: "使用碎片"
                }
            }
        }

        Column {
            width: 380
            spacing: Theme.spacingSmall

            CellGrid {
                objectName: "content"
                columns: 3
                width: parent.width
                // Three whole rows of cells.
                height: 3 * (Theme.cell + Theme.spacing) + Theme.spacing
                emptyText: "还没有技能碎片, 打怪、抽奖都能得到"
            }

            Paragraph {
                objectName: "showItemTxt"
                width: parent.width
                darkText: true
                font.pixelSize: Theme.textSmall + 1
                text: ""
            }
        }
    }
}
