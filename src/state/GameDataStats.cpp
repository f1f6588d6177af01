// The player's base stats rebuilt from equipment, levels and props; the affix sets and named
// sets of the worn pieces; the bonuses of the carried assist companions.

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Text.h"
#include "records/EquipStats.h"
#include "state/GameData.h"

namespace dt {

namespace {

// The stats that the recomputation counts, by their key in `cdic`.
const std::pair<const char*, MFloat ItemEntity::*> kCheckedStats[] = {
    {"hp", &ItemEntity::itemEquipHP},   {"ak", &ItemEntity::itemEquipAk},
    {"bk", &ItemEntity::itemEquipBk},   {"bob", &ItemEntity::itemEquipBob},
    {"zoz", &ItemEntity::itemEquipZoz}, {"miss", &ItemEntity::itemEquipMiss},
    {"hpn", &ItemEntity::itemEquipHPN},
};

// Slots counted by the recomputation, in its order.
constexpr std::shared_ptr<ItemEntity> EquipingEntity::*kCheckedSlots[] = {
    &EquipingEntity::armsItem,   &EquipingEntity::clotItem,   &EquipingEntity::filed1Item,
    &EquipingEntity::filed2Item, &EquipingEntity::filed3Item, &EquipingEntity::headItem,
    &EquipingEntity::neckItem,   &EquipingEntity::ringItem,   &EquipingEntity::shoesItem,
};

// The six main slots, which alone count for affix sets.
constexpr std::shared_ptr<ItemEntity> EquipingEntity::*kAffixSlots[] = {
    &EquipingEntity::armsItem, &EquipingEntity::clotItem,  &EquipingEntity::ringItem,
    &EquipingEntity::headItem, &EquipingEntity::shoesItem, &EquipingEntity::neckItem,
};

// One stat that an affix set raises. `key` is the name under which typesAttrs sums it, so sets
// that share a key add up.
struct Bonus {
    const char* key;
    float amounts[3];  // at 3, 4 and 5 or more pieces
};
struct Affix {
    const char* name;
    std::vector<Bonus> bonuses;
};
// Affix n stands at index n - 1, so the order of the rows matters: GetTypesDes and AddTypesAttr
// look rows up by the number a piece carries in itemEquipTypes. Their checks against 7 must follow
// the number of rows.
const Affix kAffixes[] = {
    {"长生", {{"hp", {0.1F, 0.15F, 0.2F}}, {"bk", {0.1F, 0.15F, 0.2F}}}},
    {"坚固", {{"bk", {0.1F, 0.15F, 0.2F}}, {"df", {0.01F, 0.02F, 0.03F}}}},
    {"透视", {{"exp", {0.1F, 0.15F, 0.2F}}, {"hide", {0.03F, 0.06F, 0.1F}}}},
    {"富翁", {{"exp", {0.1F, 0.15F, 0.2F}}, {"sr", {0.1F, 0.15F, 0.2F}}}},
    {"突击", {{"ak", {0.1F, 0.15F, 0.2F}}, {"bk", {0.1F, 0.15F, 0.2F}}}},
    {"背刺", {{"ak", {0.1F, 0.15F, 0.2F}}, {"bob", {0.01F, 0.02F, 0.03F}}}},
    {"闪刺", {{"ak", {0.1F, 0.15F, 0.2F}}, {"miss", {0.01F, 0.02F, 0.03F}}, {"nobk", {0.01F, 0.02F, 0.03F}}}},
};

// The named sets by slot: the piece of the first set and of the second.
struct NamedSlot {
    std::shared_ptr<ItemEntity> EquipingEntity::*slot;
    // Item ids compared with the piece in this slot; an id of the set counts nowhere else.
    int first, second;
};
// One row per slot, so neither count in ComCount can pass 6, the last index of the rate tables
// below.
constexpr NamedSlot kNamedSlots[] = {
    {&EquipingEntity::clotItem, 120, 121},  {&EquipingEntity::armsItem, 220, 221},
    {&EquipingEntity::ringItem, 320, 321},  {&EquipingEntity::headItem, 420, 421},
    {&EquipingEntity::shoesItem, 510, 511}, {&EquipingEntity::neckItem, 610, 611},
};

// Rates of a named set by pieces worn (index 2..6): hit points, attack, defence, damage
// removed, defence ignored.
struct SetRow {
    float def23, def24, def25, def26, def27;
};
// Rows 0 and 1 are empty, so a single piece gives nothing. Rates left out of a row are zero: three
// pieces give 0.06 for def23 and def24 and nothing for the rest.
constexpr SetRow kFirstSet[7] = {{},
                                 {},
                                 {0.05F},
                                 {0.06F, 0.06F},
                                 {0.07F, 0.07F, 0.07F},
                                 {0.07F, 0.07F, 0.07F, 0.05F},
                                 {0.08F, 0.08F, 0.08F, 0.05F, 0.05F}};
constexpr SetRow kSecondSet[7] = {{},
                                  {},
                                  {0.1F},
                                  {0.11F, 0.11F},
                                  {0.12F, 0.12F, 0.12F},
                                  {0.12F, 0.12F, 0.12F, 0.1F},
                                  {0.13F, 0.13F, 0.13F, 0.1F, 0.1F}};

// A prop total kept as decimal text; anything else counts as nothing.
float PropTotal(const MaskedText& text) {
    return static_cast<float>(ParseInt(text.Str()).value_or(0));
}

}  // namespace

// Sets the starting values again, so that a recomputation never adds to the sums of the one
// before. It must run before AttrAdded.
void GameData::initCheckDic() {
    cdic.Set("hp", 100.0F);
    cdic.Set("ak", 30.0F);
    cdic.Set("bk", 15.0F);
    cdic.Set("bob", 0.05F);
    cdic.Set("zoz", 0.02F);
    cdic.Set("miss", 0.05F);
    // Starts at zero but still has to be set, or the previous sum would stay.
    cdic.Set("hpn", 0.0F);
}

void GameData::CheckEquipingAttr() {
    for (const auto slot : kCheckedSlots)
        if (const auto& piece = equipEntity.*slot) AttrAdded(*piece);
}

// Values of zero or below are skipped. With the starting attack of 30, a piece with 12 brings "ak"
// to 42.
void GameData::AttrAdded(const ItemEntity& item) {
    for (const auto& [key, member] : kCheckedStats)
        if (item.*member > 0) cdic[key] += item.*member;
}

// Rebuilds seven player stats from nothing: starting values, worn pieces, levels, then props. The
// results overwrite the player's fields, so running it twice gives the same stats, and what
// PlayerLoadEquip had added to these fields is replaced.
void GameData::ExceptionCheck() {
    initCheckDic();
    CheckEquipingAttr();
    if (player.level > 1) {
        // The whole level counts, not the level minus one: at level 10 an addLevelAK of 3 adds 30,
        // while level 1 adds nothing. Once isRest is 1 or more, restLevel is added to the level
        // first.
        const float n = static_cast<float>(player.isRest < 1 ? player.level.Get()
                                                             : std::int64_t{player.level} + player.restLevel);
        cdic["ak"] += player.addLevelAK * n;
        cdic["bk"] += player.addLevelBK * n;
        cdic["hp"] += player.addLevelHP * n;
    }
    cdic["ak"] += PropTotal(player.def1);
    cdic["bk"] += PropTotal(player.def2);
    cdic["hp"] += PropTotal(player.def3);

    // These three stats lose their fraction, so 142.9 is stored as 142. The rates below are small
    // fractions and must not be truncated.
    player.hp = std::trunc(cdic["hp"]);
    player.ak = std::trunc(cdic["ak"]);
    player.bk = std::trunc(cdic["bk"]);
    player.miss = cdic["miss"];
    player.bob = cdic["bob"];
    player.zoz = cdic["zoz"];
    player.initHPN = cdic["hpn"];
    SavePlayerData();
}

// Adds a piece to the player's running stats without saving. PlayerUnloadEquip undoes it with the
// same table and test, but only while the piece's values are unchanged: a worn piece must be
// unloaded before its stats change and loaded again afterwards.
void GameData::PlayerLoadEquip(const ItemEntity& item) {
    for (const EquipStat& stat : kEquipStats)
        if (item.*stat.item > 0) player.*stat.player += item.*stat.item;
}

void GameData::PlayerUnloadEquip(const ItemEntity& item) {
    for (const EquipStat& stat : kEquipStats)
        if (item.*stat.item > 0) player.*stat.player -= item.*stat.item;
}

// ---- Affix sets ----

int GameData::GetShowTypesVal() {
    return random.Range(1, 8);
}

std::string GameData::GetTypesDes(int affix) {
    // The range is checked before the index is formed; 0 and other unknown numbers give an empty
    // text.
    return affix >= 1 && affix <= 7 ? kAffixes[affix - 1].name : "";
}

// Counts all over again, so it has to run after the worn pieces change. The bonuses come last
// because the tier of a set depends on its final count.
void GameData::TypesCount() {
    types.Clear();
    for (const auto slot : kAffixSlots)
        if (const auto& piece = equipEntity.*slot) CaclTypes(*piece);
    CaclTypesCounnt();
}

void GameData::CaclTypes(const ItemEntity& item) {
    // Pieces with affix 0 are counted as well; AddTypesAttr and GetCurrTypesCount leave them out.
    ++types[item.itemEquipTypes];
}

void GameData::CaclTypesCounnt() {
    typesAttrs.Clear();
    // Six slots are counted, so at most two affixes can reach three pieces.
    for (const auto& [affix, count] : types)
        if (count > 2) AddTypesAttr(affix, count);
}

void GameData::AddTypesAttr(int affix, int count) {
    if (count < 3 || affix < 1 || affix > 7) return;
    // Three pieces use index 0, four use index 1, five and six use index 2. Four pieces of affix 1
    // thus give 0.15 to both "hp" and "bk"; three of affix 1 with three of affix 2 give "bk" 0.1 +
    // 0.1 = 0.2.
    const int tier = count >= 5 ? 2 : count - 3;
    for (const Bonus& bonus : kAffixes[affix - 1].bonuses)
        typesAttrs[bonus.key] += bonus.amounts[tier];
}

float GameData::GetAttrByTypes(const std::string& key) const {
    // Looks the key up without adding it, and a stat that no set raises reads as 0.
    const float* value = typesAttrs.Find(key);
    return value != nullptr ? *value : 0.0F;
}

// Lists each set in force on a line of its own, with its name and its count. It reads the counts
// left by TypesCount, and a plain heading stands in when no affix has three pieces.
std::string GameData::GetCurrTypesCount() const {
    std::string text;
    for (const auto& [affix, count] : types)
        if (affix != 0 && count > 2) text += GetTypesDes(affix) + std::to_string(count) + "件\r\n";
    return text.empty() ? "装备词缀" : text;
}

// Counts the two named sets apart and adds up their rows, so both can work at once. Two pieces of
// the first and three of the second give def23 = 0.05 + 0.11 = 0.16 and def24 = 0.11.
void GameData::ComCount() {
    int first = 0, second = 0;
    for (const NamedSlot& named : kNamedSlots) {
        const auto& piece = equipEntity.*named.slot;
        if (!piece) continue;
        if (piece->itemID == named.first) ++first;
        if (piece->itemID == named.second) ++second;
    }
    c110 = first;
    c120 = second;
    SetRow sum{};
    for (const SetRow& row : {kFirstSet[first], kSecondSet[second]}) {
        sum.def23 += row.def23;
        sum.def24 += row.def24;
        sum.def25 += row.def25;
        sum.def26 += row.def26;
        sum.def27 += row.def27;
    }
    // Assigned rather than added, so a recount does not pile up and taking a set off brings its
    // rates back to zero.
    player.def23 = sum.def23;
    player.def24 = sum.def24;
    player.def25 = sum.def25;
    player.def26 = sum.def26;
    player.def27 = sum.def27;
}

// ---- Assist companions ----

std::shared_ptr<ItemEntity> GameData::GetAttack(MaskedText& slot) {
    // An empty slot returns at once, so it causes no save.
    if (slot.IsNull()) return nullptr;
    const auto code = ParseInt(slot.Str());
    // Text that is no number is treated like the code of a missing companion.
    auto companion = code ? FindItemByBag(attackBagEntity, *code) : nullptr;
    if (!companion) {
        // A slot whose companion is gone is emptied for good.
        slot = std::nullopt;
        SavePlayerData();
    }
    return companion;
}

bool GameData::IsAttack(const ItemEntity& item) {
    // The three lookups run before the first comparison, so even this question may empty a stale
    // slot and save the player. The code is compared because two companions can share an id.
    for (const auto& companion : {GetAttack1(), GetAttack2(), GetAttack3()})
        if (companion && companion->itemCode == item.itemCode) return true;
    return false;
}

float GameData::CompanionValue(const ItemEntity& companion, const std::string& key, bool combined) const {
    // Both parts are fractions. With player.ak at 200, 0.06 and 0.01 make a rate of 0.07, which
    // gives 14 attack.
    const float rate = companion.itemUseAttrPer + companion.itemEquipHPN;
    if (key == "ak") return player.ak * rate;
    if (key == "bk") return player.bk * rate;
    if (key == "hp") return player.hp * rate;
    if (key == "miss" || key == "exp" || key == "bob" || key == "zoz" || key == "hpx") return rate;
    // A single "hpn" companion grows by its flat itemUseAttrVal. A combined one has only its rate
    // raised in AttackAttrAdd, so 0.02 is turned into 2 points.
    if (key == "hpn") return combined ? rate * 100 : companion.itemUseAttrVal + companion.itemEquipHPN;
    return 0.0F;
}

float GameData::GetAttrByAttack(const std::string& id, const std::string& ar) const {
    const auto code = ParseInt(id);
    const auto companion = code ? FindItemByBag(attackBagEntity, *code) : nullptr;
    // The kind must equal the key exactly, so a combined kind such as "ak,bk,hp" gives 0 here and
    // is left to GetAttacksVal. A code without a companion also gives 0, and the slot is not
    // touched.
    return companion && companion->itemUseAttr.Str() == ar ? CompanionValue(*companion, ar, false) : 0.0F;
}

float GameData::GetAttacksVal(const std::string& ar) {
    float combined = 0;
    for (const auto& companion : {GetAttack1(), GetAttack2(), GetAttack3()}) {
        if (!companion) continue;
        const int id = companion->itemID;
        // Only these three ids are counted as combined companions.
        if ((id == 813 || id == 823 || id == 833) &&
            companion->itemUseAttr.Str().find(ar) != std::string::npos)
            combined += CompanionValue(*companion, ar, true);
    }
    return combined;
}

// Sums what the carried companions give to one stat: single kinds from the slot texts, then the
// combined ones. A key outside the list ends at 0, since CompanionValue knows no other.
float GameData::AddAttackAttr(const std::string& key) {
    static const char* const kSingleKinds[] = {"ak", "bk", "hp", "miss", "exp", "bob", "zoz", "hpn", "hpx"};
    float single = 0;
    if (std::find(std::begin(kSingleKinds), std::end(kSingleKinds), key) != std::end(kSingleKinds)) {
        for (const MaskedText* slot : {&player.a1, &player.a2, &player.a3})
            if (!slot->IsNull()) single += GetAttrByAttack(slot->Str(), key);
    }
    return single + GetAttacksVal(key);
}

void GameData::AttackAttrAdd(ItemEntity& companion) {
    const std::string kind = companion.itemUseAttr.Str();
    // One step to start with and one more for every ten levels: level 9 gives 1, level 10 gives 2,
    // level 25 gives 3, which makes a rate of 0.09 or 0.03 by kind.
    const int steps = companion.itemLevel / 10 + 1;
    // The rate is set from the level, so repeated calls change nothing.
    if (kind == "ak" || kind == "bk" || kind == "hp" || kind == "exp" || kind == "ak,bk,hp")
        companion.itemUseAttrPer = steps * 0.03F;
    else if (kind == "miss" || kind == "bob" || kind == "zoz" || kind == "hpx" || kind == "bob,zoz,miss" ||
             kind == "hpn,hpx,exp")
        companion.itemUseAttrPer = steps * 0.01F;
    else if (kind == "hpn")
        companion.itemUseAttrVal += 1.0F;
}

CompanionFrame GameData::GetSpriteByAttr(const std::string& kind) {
    if (kind == "ak" || kind == "bk" || kind == "hp" || kind == "ak,bk,hp") return CompanionFrame::Base;
    if (kind == "miss" || kind == "bob" || kind == "zoz" || kind == "bob,zoz,miss")
        return CompanionFrame::Active;
    if (kind == "exp" || kind == "hpn" || kind == "hpx" || kind == "hpn,hpx,exp")
        return CompanionFrame::Final;
    return CompanionFrame::None;
}

CompanionFrame GameData::GetCurrAttackSprite(int slot) {
    // Any number other than 1 or 2 is read as the third slot. The lookup may empty a stale slot
    // and save the player.
    const auto companion = slot == 1 ? GetAttack1() : slot == 2 ? GetAttack2() : GetAttack3();
    return companion ? GetSpriteByAttr(companion->itemUseAttr.Str()) : CompanionFrame::None;
}

}  // namespace dt
