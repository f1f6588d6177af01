import QtQuick
import "../engine/ui"

// The usable skills, of which up to three go into battle in the order they were put into use.
Column {
    spacing: Theme.spacing

    Heading {
        text: "出战技能 (点选启用, 最多三个)"
        font.pixelSize: Theme.textLarge
    }

    Grid {
        columns: 4
        rowSpacing: Theme.spacing
        columnSpacing: Theme.spacingSmall

        Repeater {
            model: 8
            SkillActScript {}
        }
    }
}
