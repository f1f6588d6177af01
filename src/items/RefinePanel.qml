import QtQuick
import "../engine/ui"

WornWorkPanel {
    title: "装备洗练"
    closeName: "closeRefineBtn"
    actionText: "洗练"
}
