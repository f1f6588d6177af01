import QtQuick

WornWorkPanel {
    title: "装备洗练"
    closeName: "closeRefineBtn"
    actionText: "洗练"
}
