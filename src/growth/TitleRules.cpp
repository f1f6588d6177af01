/*
 * Turns a title record into the texts and colour of its row, and switches an active title on or
 * off. A switch changes the title's isAct, its loaded effect and the player's def22 together
 * within one operation, whose Holds() gives the answer after both saves.
 */
#include "growth/TitleRules.h"

#include "state/GameData.h"

namespace dt {

TitleRow DescribeTitle(const GameData& game, const TitlesEntity& title) {
    TitleRow row;
    row.name = title.titleName.Str() + (title.isMain == 1 ? "(被)" : "(主)");
    row.colourLevel = title.isDone == 1 ? 2 : 0;
    // Switched on outranks earned: a title with isDone 1 and isAct 1 ends with colour 4, not 2.
    if (title.isAct == 1) {
        row.state = "生效";
        row.colourLevel = 4;
    }
    row.bonus = GameData::GetTitlesDesc(title);
    row.progress = title.titleTypeName.Str() + game.GetTitlesExp(title);
    return row;
}

bool SwitchTitle(GameData& game, TitlesEntity* title) {
    if (title == nullptr) return false;
    // These refusals come before the operation opens, so they change no record.
    if (title->isMain == 1) return game.toast("被动技能无法切换"), false;
    if (title->isDone != 1) return game.toast("未达成称号 , 不能启用"), false;
    GameData::Operation operation(game);
    PlayerDataEntity& player = game.player;
    if (title->isAct == 1) {
        title->isAct = 0;
        game.UnLoadTitel(*title);
        player.def22 = 0;
        game.toast("已切换为 未启用");
    } else {
        // While def22 is above 0 another title is on; it must be switched off first, which sets
        // def22 back to 0.
        if (player.def22 > 0) return game.toast("当前已启用主动效果称号 , 主动效果称号只能启用一个"), false;
        title->isAct = 1;
        game.LoadTitel(*title);
        player.def22 = 1;
        game.toast("已切换为 启用");
    }
    player.title = title->titleName;
    game.SavePlayerData();
    game.SaveTitles();
    return operation.Holds();
}

}  // namespace dt
