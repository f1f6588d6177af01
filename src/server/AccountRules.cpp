/*
 * Checks a rename, charges for it once the free ones are used up, and records it. The refusals
 * come before the operation opens, so a refused name changes nothing in the player.
 */
#include "server/AccountRules.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "state/GameData.h"

namespace dt::account {

namespace {
constexpr const char* kReservedNames[] = {"神秘人", "神秘组织", "小花"};
}  // namespace

std::string RenameNote() {
    return fmt::format("前 {} 次改名免费 , 之后每次 {} 金币", kFreeRenames, kRenamePrice);
}

bool Rename(GameData& game, const std::string& name) {
    if (Utf16Length(name) > kMaxNameLength) return game.toast("昵称长度不能超过5个字"), false;
    for (const char* reserved : kReservedNames)
        if (name == reserved) return game.toast("昵称不可用,请更换"), false;
    PlayerDataEntity& player = game.player;
    // The rename counter is the player record's `currSkillsNo`.
    const bool paid = player.currSkillsNo >= kFreeRenames;
    // With two free renames, counter values 0 and 1 cost nothing; from 2 on, 100 gold must be
    // there, and exactly 100 is enough.
    if (paid && player.glod < kRenamePrice) return game.toast("金币不足 , 修改失败!"), false;
    GameData::Operation operation(game);
    if (paid) {
        player.glod = player.glod - kRenamePrice;
        player.name8 = AddSaturated(player.name8.Get(), kRenamePrice);
        game.AddName8Count();
        game.topBarChanged();
    }
    player.objName = name;
    player.currSkillsNo = AddSaturatedInt(player.currSkillsNo, 1);
    game.SavePlayerData();
    return operation.Holds();
}

}  // namespace dt::account
