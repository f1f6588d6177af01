/*
 * Lists and labels the entries of the game's ringBagEntity and takes single pieces out of it,
 * finding the selected entry again by item id rather than trusting the pointer.
 */
#include "growth/FragmentBag.h"

#include <fmt/format.h>

#include "state/GameData.h"

namespace dt {

std::vector<std::shared_ptr<ItemEntity>> HeldFragments(const GameData& game) {
    std::vector<std::shared_ptr<ItemEntity>> held;
    if (game.ringBagEntity.bagDic)
        for (const auto& [key, item] : *game.ringBagEntity.bagDic)
            held.push_back(item);
    return held;
}

std::string FragmentCellLabel(const ItemEntity& fragment) {
    static constexpr std::string_view kWord = "碎片";
    std::string label = fragment.itemName.Str();
    // A name that is nothing but the word is kept, so its cell is not left blank.
    if (const auto word = label.find(kWord); word != std::string::npos && label.size() > kWord.size())
        label.erase(word, kWord.size());
    return label;
}

bool ResolveItem(GameData& game, std::shared_ptr<ItemEntity>& selected) {
    if (!selected) return game.toast("未选中物品"), false;
    // A fragment used up on another screen has no entry left: promise no yield for it.
    const auto entry = GameData::FindItemByBag(game.ringBagEntity, selected->itemID);
    if (!entry || entry->itemCount < 1) return game.toast("物品数量不足"), false;
    GameData::Operation operation(game);
    game.toast(fmt::format("分解得到:{}技魂", entry->itemResolve.Get()));
    // -1 means too few pieces, 1 that some remain and the entry is saved, 2 that it is used up and
    // deleted.
    const int result = game.itemManager.SubItemByBag(*entry, 1);
    if (result == -1) return game.toast("物品数量不足"), false;
    if (result == 1) game.SaveItem(entry);
    if (result == 2) game.DelItem(*entry);
    // The selection is dropped only after the writes held, so a failed write leaves it in place.
    if (!operation.Holds()) return false;
    if (result == 2) selected.reset();
    return true;
}

}  // namespace dt
