import QtQuick

WornWorkPanel {
    title: "装备成长"
    closeName: "closeGrowthBtn"
    actionText: "成长"
}
