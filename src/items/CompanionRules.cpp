/*
 * Applies the rules for carrying, releasing and ranking up companions and builds their display
 * texts. Each action first runs its refusals, which toast a reason and return false, then opens a
 * GameData::Operation, changes the records in memory and saves them. The player's a1, a2 and a3
 * hold the codes of the carried companions, while the companions themselves stay in
 * attackBagEntity. Release and RankUp test their conditions again when they run, because the
 * choice may have changed since a panel opened.
 */
#include "items/CompanionRules.h"

#include <array>
#include <cstdio>

#include "base/Text.h"
#include "state/GameData.h"
#include "state/NumberText.h"

namespace dt {
namespace {

struct Effect {
    const char* key;
    const char* label;
    float step;  // added to the bonus by one rank-up
    float cap;   // no rank-up once the bonus reaches it
};

// In each row the cap is a hundred times the step, so a bonus that starts at zero takes about a
// hundred rank-ups to fill.
constexpr std::array<Effect, 12> kEffects = {{
    {"ak", "<color=yellow>攻击", 0.001F, 0.1F},
    {"bk", "<color=yellow>防御", 0.001F, 0.1F},
    {"hp", "<color=yellow>气血", 0.001F, 0.1F},
    {"ak,bk,hp", "<color=yellow>攻击,防御,气血", 0.001F, 0.1F},
    {"exp", "<color=red>经验加成", 0.001F, 0.1F},
    {"miss", "<color=red>闪避", 0.0005F, 0.05F},
    {"bob", "<color=red>暴击", 0.0005F, 0.05F},
    {"zoz", "<color=red>致命", 0.0005F, 0.05F},
    {"hpx", "<color=red>初始满怒", 0.0005F, 0.05F},
    {"hpn,hpx,exp", "<color=red>初怒,满怒,经验", 0.0005F, 0.05F},
    {"bob,zoz,miss", "<color=red>暴击,致命,闪避", 0.0005F, 0.05F},
    {"hpn", "<color=red>初始怒气", 0.05F, 5.0F},
}};

// The whole key has to match, so "hpn" and "hpn,hpx,exp" are different effects. A null result
// means the key is not in the table, and callers must test for it.
const Effect* EffectOf(const ItemEntity& companion) {
    const std::string key = companion.itemUseAttr.Str();
    for (const Effect& effect : kEffects)
        if (key == effect.key) return &effect;
    return nullptr;
}

// A slot stores the companion's itemCode as decimal text, 1234 as "1234". A null slot is empty and
// matches nothing.
bool InSlot(const MaskedText& slot, const ItemEntity& companion) {
    return !slot.IsNull() && slot.Str() == std::to_string(companion.itemCode.Get());
}

}  // namespace

std::string CompanionEffectText(const ItemEntity& companion) {
    const Effect* effect = EffectOf(companion);
    if (effect == nullptr) return "";
    // This effect is a flat amount; the others are fractions shown as percentages. A base of 0.02
    // with 0.003 gained by rank-ups comes to 2.3%.
    if (std::string(effect->key) == "hpn")
        return effect->label + GeneralText(companion.itemUseAttrVal + companion.itemEquipHPN) + "</color>";
    return effect->label + GeneralText((companion.itemUseAttrPer + companion.itemEquipHPN) * 100) +
           "%</color>";
}

std::string CompanionDescription(const ItemEntity& companion, bool carried) {
    const double needed = static_cast<double>(companion.itemResolve.Get());
    // For a companion, itemSale is the experience gathered and itemResolve the experience needed:
    // 25 of 200 shows as 12.50%. A need of zero shows 0.00 instead of dividing by it.
    const double share = needed != 0 ? static_cast<double>(companion.itemSale.Get()) / needed * 100 : 0;
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.2f", share);
    return "等级: " + std::to_string(companion.itemLevel.Get()) + "\r\n" + "经验: " + percent + "% \r\n" +
           "效果: " + CompanionEffectText(companion) + "\r\n" +
           (carried ? "助战状态: 已助战" : "携带状态: 未助战") + "\r\n\r\n<color=green>" +
           companion.itemDesc.Str() + "</color>";
}

int CompanionBand(int itemID) {
    if (itemID < 820) return 1;
    if (itemID < 830) return 2;
    if (itemID < 840) return 3;
    return 0;
}

std::string CompanionLabel(const ItemEntity& companion, bool carried) {
    return std::string(carried ? "战 " : "") + std::to_string(companion.itemLevel.Get()) + " +" +
           std::to_string(companion.itemPowerLevel.Get());
}

bool CompanionRules::IsCarried(const ItemEntity& companion) const {
    const auto& player = game_.player;
    return InSlot(player.a1, companion) || InSlot(player.a2, companion) || InSlot(player.a3, companion);
}

// Takes the first empty slot in the order a1, a2, a3. The full check comes before the same-effect
// check, so with three carried the player hears that the slots are full even if the effect is also
// a duplicate.
bool CompanionRules::Carry(const std::shared_ptr<ItemEntity>& selected) {
    if (!selected) return game_.toast("未选中助战"), false;
    if (IsCarried(*selected)) return game_.toast("助战已携带中!"), false;
    auto& player = game_.player;
    const std::array<MaskedText PlayerDataEntity::*, 3> slots = {&PlayerDataEntity::a1, &PlayerDataEntity::a2,
                                                                 &PlayerDataEntity::a3};
    MaskedText* target = nullptr;
    for (const auto slot : slots)
        if ((player.*slot).IsNull()) {
            target = &(player.*slot);
            break;
        }
    if (target == nullptr) return game_.toast("助战已满!"), false;
    // Two companions count as the same when their effect keys are equal, whatever their ids. Empty
    // slots give null and are skipped.
    for (const auto& other : {game_.GetAttack1(), game_.GetAttack2(), game_.GetAttack3()})
        if (other && other->itemUseAttr.Str() == selected->itemUseAttr.Str())
            return game_.toast("相同助战只能携带一只!"), false;
    GameData::Operation operation(game_);
    *target = std::to_string(selected->itemCode.Get());
    // The success toast waits for the save, so a failed write is not announced as carried.
    if (!game_.SavePlayerData()) return false;
    game_.toast("助战 " + selected->itemName.Str() + " 已携带!");
    return true;
}

bool CompanionRules::TakeOff(const std::shared_ptr<ItemEntity>& selected) {
    if (!selected) return game_.toast("未选中助战"), false;
    auto& player = game_.player;
    // Points at the player's own field, so the reset below empties a1, a2 or a3 itself.
    MaskedText* slot = nullptr;
    for (MaskedText* candidate : {&player.a1, &player.a2, &player.a3})
        if (InSlot(*candidate, *selected)) {
            slot = candidate;
            break;
        }
    if (slot == nullptr) return game_.toast("助战未携带!"), false;
    GameData::Operation operation(game_);
    *slot = std::nullopt;
    if (!game_.SavePlayerData()) return false;
    game_.toast("助战 " + selected->itemName.Str() + " 已卸下!");
    return true;
}

bool CompanionRules::CanRankUp(const std::shared_ptr<ItemEntity>& selected) {
    if (!selected) return game_.toast("未选中助战"), false;
    if (game_.IsAttack(*selected)) return game_.toast("该助战携带中 , 请卸下后再合成!"), false;
    return true;
}

bool CompanionRules::CanRelease(const std::shared_ptr<ItemEntity>& selected) {
    if (!selected) return game_.toast("未选中助战"), false;
    if (game_.IsAttack(*selected)) return game_.toast("该助战携带中 , 无法离去!"), false;
    return true;
}

bool CompanionRules::Release(const std::shared_ptr<ItemEntity>& selected) {
    // The choice may have gone stale behind the confirmation.
    if (!selected || !game_.attackBagEntity.bagDic->Contains(selected->itemCode))
        return game_.toast("未选中助战"), false;
    if (!CanRelease(selected)) return false;
    GameData::Operation operation(game_);
    // Copies the shared pointer out of the bag, which keeps the companion alive while its entry is
    // removed.
    const auto entry = *game_.attackBagEntity.bagDic->Find(selected->itemCode);
    game_.DelItem(*entry);
    game_.attackBagEntity.bagDic->Remove(entry->itemCode);
    game_.player.name24 += 0.01F;
    game_.SavePlayerData();
    return operation.Holds();
}

std::vector<std::shared_ptr<ItemEntity>> CompanionRules::Materials(const ItemEntity& target) const {
    std::vector<std::shared_ptr<ItemEntity>> found;
    const int band = CompanionBand(target.itemID);
    if (band == 0) return found;
    // The target is left out by its code. A carried companion can still be listed here; RankUp is
    // what refuses it as material.
    for (const auto& [code, companion] : *game_.attackBagEntity.bagDic)
        if (code != target.itemCode && CompanionBand(companion->itemID) == band) found.push_back(companion);
    return found;
}

// All refusals come before the first change, so a refused rank-up costs neither silver nor
// material.
bool CompanionRules::RankUp(const std::shared_ptr<ItemEntity>& target,
                            const std::shared_ptr<ItemEntity>& material) {
    auto& player = game_.player;
    auto& bag = *game_.attackBagEntity.bagDic;
    if (!target || !bag.Contains(target->itemCode)) return game_.toast("未选中助战"), false;
    if (player.silver < kRankUpPrice) return game_.toast("银币不足!"), false;
    // The material must still be in the bag, of the target's band and not the target itself.
    const bool fits = material && material->itemCode != target->itemCode &&
                      bag.Contains(material->itemCode) && CompanionBand(target->itemID) != 0 &&
                      CompanionBand(material->itemID) == CompanionBand(target->itemID);
    if (!fits) return game_.toast("未选中助战"), false;
    if (game_.IsAttack(*target)) return game_.toast("该助战携带中 , 请卸下后再升阶!"), false;
    if (game_.IsAttack(*material)) return game_.toast("该助战携带中 , 无法消耗!"), false;
    // The cap limits what rank-ups have added in itemEquipHPN, not the companion's own base value.
    // For "ak" the refusal starts once that sum reaches 0.1.
    if (const Effect* effect = EffectOf(*target); effect && target->itemEquipHPN >= effect->cap)
        return game_.toast("该助战已升到满级"), false;
    GameData::Operation operation(game_);
    if (const Effect* effect = EffectOf(*target)) {
        target->itemEquipHPN += effect->step;
        target->itemPowerLevel = AddSaturatedInt(target->itemPowerLevel, 1);
    }
    player.silver = player.silver - kRankUpPrice;
    // The target's gain is written before the material's file goes.
    game_.SaveItem(target);
    // As in Release, the copy keeps the material alive until its code has been used to remove it.
    const auto consumed = *bag.Find(material->itemCode);
    game_.DelItem(*consumed);
    bag.Remove(consumed->itemCode);
    game_.SavePlayerData();
    game_.topBarChanged();
    return operation.Holds();
}

}  // namespace dt
