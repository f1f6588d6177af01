// The ranges that the rules rely on, kept at load. Only a hand-edited file holds a number
// outside them (a level below one, a loadout that does not exist, a count below zero); each such
// number is read as the nearest sound value, with a warning, and the game goes on. A save that
// the game wrote itself is read exactly as it is.

#include <algorithm>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/Log.h"
#include "records/Content.h"
#include "state/ExpControlScript.h"
#include "state/GameData.h"

namespace dt {

namespace {

constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMaxLong = std::numeric_limits<std::int64_t>::max();
constexpr int kStages = 34;
constexpr int kTiers = 5;
constexpr int kTopAffix = 7;

// Sets `value` into low..high, saying so when it was outside.
template <typename T>
void Bound(Masked<T>& value, T low, T high, std::string_view file, std::string_view name) {
    const T held = value;
    const T bounded = std::clamp(held, low, high);
    if (bounded == held) return;
    LogWarning("{}: {} 为 {} , 超出 {}..{} , 按 {} 读取", file, name, held, low, high, bounded);
    value = bounded;
}

template <typename T>
struct Range {
    const char* name;
    Masked<T> PlayerDataEntity::*field;
    T low;
    T high;
};

// The purse, which the rules only ever take from when enough is there, and the player's other
// numbers that the rules index or compare by.
constexpr Range<std::int64_t> kPlayerLongs[] = {
    {"glod", &PlayerDataEntity::glod, 0, kMaxLong},
    {"silver", &PlayerDataEntity::silver, 0, kMaxLong},
    {"resolve", &PlayerDataEntity::resolve, 0, kMaxLong},
    {"taskMark", &PlayerDataEntity::taskMark, 0, kMaxLong},
    {"enemyCount", &PlayerDataEntity::enemyCount, 0, kMaxLong},
    {"buyCount", &PlayerDataEntity::buyCount, 0, kMaxLong},
    {"currexp", &PlayerDataEntity::currexp, 0, kMaxLong},
};
constexpr Range<std::int32_t> kPlayerInts[] = {
    {"equipingNum", &PlayerDataEntity::equipingNum, 0, 1},
    {"vipLevel", &PlayerDataEntity::vipLevel, 0, GameData::kTopVipLevel},
    {"enemyLevel", &PlayerDataEntity::enemyLevel, 1, kTiers},
    {"level", &PlayerDataEntity::level, 1, kMaxInt},
    {"isRest", &PlayerDataEntity::isRest, 0, 1},
    {"restLevel", &PlayerDataEntity::restLevel, 0, kMaxInt},
    {"currSkillsNo", &PlayerDataEntity::currSkillsNo, 0, kMaxInt},  // renames made
};

bool IsKind(const ItemEntity& item, ItemKind kind) {
    return item.itemType == static_cast<int>(kind);
}

}  // namespace

void GameData::BoundPlayer() {
    constexpr std::string_view kFile = "Player.json";
    for (const auto& range : kPlayerLongs)
        Bound(player.*range.field, range.low, range.high, kFile, range.name);
    for (const auto& range : kPlayerInts)
        Bound(player.*range.field, range.low, range.high, kFile, range.name);
    // Once reborn, the rebirth level divides the pay of every kill; the rebirth sets it to one.
    if (player.isRest >= 1) Bound(player.restLevel, 1, kMaxInt, kFile, "restLevel");
    // With nothing to reach, every fight would be a level-up; the level's own step is the sound one.
    if (player.nextExp < 1) {
        const ExpControlScript& tables = ExpControlScript::Tables();
        const std::int64_t step = player.isRest >= 1 ? tables.GetRestNextLevelExp(player.restLevel)
                                                     : tables.GetNextLevelExp(player.level);
        Bound(player.nextExp, step, step, kFile, "nextExp");
    }
}

void GameData::BoundPiece(ItemEntity& item, std::string_view file) {
    if (IsKind(item, ItemKind::Companion)) {
        Bound(item.itemCount, std::int64_t{1}, kMaxLong, file, "itemCount");
        Bound(item.itemLevel, 1, ExpControlScript::kMaxLevel, file, "itemLevel");
        return;
    }
    if (!IsKind(item, ItemKind::Equipment)) return;
    Bound(item.itemLevel, 1, kTopQuality, file, "itemLevel");
    Bound(item.itemPowerLevel, 0, Content::POWER_MAX_LEVEL, file, "itemPowerLevel");
    Bound(item.itemEquipLevel, 0, kMaxInt, file, "itemEquipLevel");
    Bound(item.itemEquipTypes, 0, kTopAffix, file, "itemEquipTypes");
    // The growths and refinings made, each against a limit.
    Bound(item.itemUseTime, 0, kMaxInt, file, "itemUseTime");
    Bound(item.itemEquipTypesCount, 0, kMaxInt, file, "itemEquipTypesCount");
    const int slot = item.itemEquipType;
    if (slot >= 0 && slot < kEquipSlotCount) return;
    // The catalogue knows the piece's slot; a piece it does not know keeps the nearest one.
    const auto original = GetItemByID(item.itemID);
    const int known = original ? original->itemEquipType.Get() : -1;
    const int sound =
        known >= 0 && known < kEquipSlotCount ? known : std::clamp(slot, 0, kEquipSlotCount - 1);
    Bound(item.itemEquipType, sound, sound, file, "itemEquipType");
}

void GameData::BoundLoadout() {
    for (const auto slot : kEquipSlots)
        if (const auto& piece = equipEntity.*slot) BoundPiece(*piece, "MyEquips.json");
}

void GameData::BoundRecords() {
    for (const auto& [code, piece] : *equipBagEntity.bagDic)
        BoundPiece(*piece, "Equips.json");
    for (const auto& [code, companion] : *attackBagEntity.bagDic)
        BoundPiece(*companion, "AttackItem");

    // Every daily allowance and count is a number of times.
    CountManager::Fields(cmEntity, [](const char* name, auto& member) {
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, MInt>)
            Bound(member, 0, kMaxInt, "CountManager.json", name);
    });

    const std::pair<const char*, MInt ADXEntity::*> floors[] = {{"currLevel", &ADXEntity::currLevel},
                                                                {"maxLevel", &ADXEntity::maxLevel},
                                                                {"maxLevelFinal", &ADXEntity::maxLevelFinal}};
    for (const auto& [name, floor] : floors)
        Bound(adxEntity.*floor, 0, kMaxInt, "ADEnemy.json", name);

    // The pieces spent on each star of a custom skill, in all and by fragment, which a reset gives
    // back: no fragment had more spent on a star than the star took in all.
    constexpr std::string_view kSkills = "Skill/Skill";
    for (auto& [key, skill] : skillDIYDic) {
        if (!skill.skillUseCount) continue;
        for (SkillUseCountEntity& star : *skill.skillUseCount) {
            Bound(star.skillCount, 0, kMaxInt, kSkills, "skillCount");
            if (star.useMgr)
                for (auto& [id, pieces] : *star.useMgr)
                    Bound(pieces, 0, star.skillCount.Get(), kSkills, "useMgr");
        }
    }

    // A stage's number and tier follow from its id; the rules take them from the record.
    for (auto& [id, stage] : maps) {
        if (id < 1 || id > kStages * kTiers) continue;
        const int number = (id - 1) % kStages + 1;
        const int tier = (id - 1) / kStages + 1;
        Bound(stage.Mapid, number, number, "Maps.json", "Mapid");
        Bound(stage.MapLevel, tier, tier, "Maps.json", "MapLevel");
        Bound(stage.clearMapDone, 0, kMaxInt, "Maps.json", "clearMapDone");
        Bound(stage.bossDone, 0, kMaxInt, "Maps.json", "bossDone");
    }
}

}  // namespace dt
